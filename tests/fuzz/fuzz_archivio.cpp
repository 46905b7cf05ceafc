// An archive scan over arbitrary file content and record sizes: the count, the scans and the
// single reads agree with the bytes, and an append lands on the next record boundary.
#include "Ingresso.h"

#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace
{
QString cartella()
{
    // tmpfs when there is one: a file per input is written.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                       : QDir::tempPath() + "/fuzz-XXXXXX");
    return dir.path();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    int dimensione;
    // One input in four takes the record size of a real layout when there is one; the others try
    // any size from -1 to 64, so a zero or negative size is covered too.
    const int scelta = in.intero(0, 3);
    if (scelta == 0 && !TuttiITracciati().isEmpty())
        dimensione = TuttiITracciati()
                         .at(in.intero<int>(0, int(TuttiITracciati().size()) - 1))
                         ->dimensione();
    else
        dimensione = in.intero(-1, 64);
    const QByteArray contenuto = in.resto();

    // The same file in the shared directory is overwritten by every input, so no earlier content
    // survives into this one.
    const QString percorso = cartella() + QStringLiteral("/Archivio.pro");
    {
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenuto);
    }

    ArchivioSchede a(percorso, dimensione);
    if (!a.apri(ArchivioSchede::Modo::Lettura)) abort();
    // Only whole records count: 10 bytes with size 4 give 2 records and the last 2 bytes are
    // ignored; a size of zero or less gives 0.
    const qint64 attese = dimensione > 0 ? contenuto.size() / dimensione : 0;
    VERIFICA(a.conta() == attese);

    qint64 viste = 0;
    // Records are numbered from 1, so record k starts at byte (k - 1) * dimensione of the content.
    const bool ok = a.scorri([&](qint64 k, const char *record) {
        VERIFICA(k == viste + 1);
        VERIFICA(std::memcmp(record, contenuto.constData() + (k - 1) * dimensione,
                             size_t(dimensione)) == 0);
        ++viste;
        return true;
    });
    VERIFICA(ok == (dimensione > 0));
    VERIFICA(viste == attese);
    viste = 0;
    const qint64 saltate = a.scorriTutte([&](qint64, const char *) { ++viste; });
    // With no positive size the full scan reports one skip and never calls back.
    VERIFICA(dimensione > 0 ? saltate == 0 && viste == attese : saltate == 1 && viste == 0);

    QByteArray r;
    // Positions are 1-based, so 0 and the one past the last record both fail.
    VERIFICA(!a.leggi(0, r) && !a.leggi(attese + 1, r));
    if (attese > 0) {
        VERIFICA(a.leggi(attese, r));
        VERIFICA(r == contenuto.mid((attese - 1) * dimensione, dimensione));
    }
    VERIFICA(!a.scrivi(1, QByteArray(qMax(dimensione, 0), 'x'))); // a reader never writes
    a.chiudi();

    // Appending needs a positive record size.
    if (dimensione <= 0) return 0;
    VERIFICA(a.apri());
    const QByteArray nuovo(dimensione, '\x5a');
    VERIFICA(a.aggiungi(nuovo) == attese + 1);
    VERIFICA(!a.scrivi(attese + 3, nuovo));
    a.chiudi();
    QFile f(percorso);
    VERIFICA(f.open(QIODevice::ReadOnly));
    const QByteArray dopo = f.readAll();
    // A trailing partial record is overwritten: 10 bytes with size 4 become 8 kept bytes plus the
    // new record, 12 bytes in all.
    VERIFICA(dopo == contenuto.left(attese * dimensione) + nuovo);
    return 0;
}
