// The spreadsheet writer: no value puts a raw "<", ">" or "&" inside a cell, so no value can
// end a cell or open markup of its own.
#include "CelleExcel.h"
#include "Ingresso.h"

#include "common/EsportaExcel.h"

namespace
{
// Every cell's content between the cell's own tags holds only escaped markup characters.
void celleSicure(const QByteArray &file, const QByteArray &apertura, int attese)
{
    int trovate = 0;
    qsizetype da = 0;
    while ((da = file.indexOf(apertura, da)) >= 0) {
        da += apertura.size();
        const qsizetype fine = file.indexOf("</td>", da);
        VERIFICA(fine >= 0);
        const QByteArray cella = file.mid(da, fine - da);
        VERIFICA(!cella.contains('<') && !cella.contains('>'));
        for (qsizetype i = cella.indexOf('&'); i >= 0; i = cella.indexOf('&', i + 1))
            VERIFICA(cella.mid(i, 5) == "&amp;" || cella.mid(i, 4) == "&lt;" ||
                     cella.mid(i, 4) == "&gt;");
        da = fine;
        ++trovate;
    }
    VERIFICA(trovate == attese);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const QString foglio = in.testo(40);
    QVector<ColonnaExcel> colonne;
    const int nc = in.intero(0, 4);
    for (int i = 0; i < nc; ++i)
        colonne.append({in.testo(40), in.intero(-5, 500)});
    QVector<QStringList> righe;
    const int nr = in.intero(0, 4);
    for (int r = 0; r < nr; ++r) {
        QStringList riga;
        const int celle = in.intero(0, 5);
        for (int i = 0; i < celle; ++i)
            riga.append(in.testo(100));
        righe.append(riga);
    }
    // Some rows are given as the bytes a record stores, the others as texts.
    QVector<QByteArray> byte;
    for (const QStringList &riga : std::as_const(righe))
        byte.append(riga.value(0).toLatin1());
    const bool comeByte = in.intero(0, 1) == 1;
    const QByteArray file =
        ContenutoExcel(foglio, colonne, righe.size(), [&](qsizetype r, CelleRigaExcel &celle) {
            for (qsizetype i = 0; i < righe[r].size(); ++i) {
                if (i == 0 && comeByte)
                    celle.Byte(byte[r].constData(), byte[r].size());
                else
                    celle.Testo(righe[r][i]);
            }
        });

    // The sheet name sits between its own tags too.
    const qsizetype nome = file.indexOf("<x:Name>") + 8;
    const QByteArray foglioScritto = file.mid(nome, file.indexOf("</x:Name>", nome) - nome);
    VERIFICA(!foglioScritto.contains('<') && !foglioScritto.contains('>'));
    celleSicure(file, kCellaSinistra, int(nc * nr));
    int teste = 0;
    for (qsizetype i = file.indexOf("font-weight: bold;\" width="); i >= 0;
         i = file.indexOf("font-weight: bold;\" width=", i + 1)) {
        const qsizetype da = file.indexOf('>', i) + 1;
        const qsizetype fine = file.indexOf("</td>", da);
        const QByteArray cella = file.mid(da, fine - da);
        VERIFICA(!cella.contains('<') && !cella.contains('>'));
        ++teste;
    }
    VERIFICA(teste == nc);
    VERIFICA(file.endsWith("</table></body></html>"));
    return 0;
}
