#include "common/EsportaExcel.h"

#include "common/Testo.h"
#include "common/Win1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray cella(const QString &testo)
{
    QByteArray b = CodificaWin1252(Rifila(testo));
    if (b.contains('&') || b.contains('<') || b.contains('>')) {
        b.replace("&", "&amp;");
        b.replace("<", "&lt;");
        b.replace(">", "&gt;");
    }
    return b;
}

} // namespace

QByteArray ContenutoExcel(const QString &foglio, const QVector<ColonnaExcel> &colonne,
                          const QVector<QStringList> &righe)
{
    QByteArray out;
    out.reserve(1024 + righe.size() * colonne.size() * 48);
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    out += "<head>";
    out += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    out += "<!--[if gte mso 9]><xml>";
    out += "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
    out += "<x:Name>" + cella(foglio) + "</x:Name>";
    out += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>";
    out += "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>";
    out += "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>";
    out += "</xml><![endif]--></head><body><table x:str>";
    out += "<tr>";
    for (const ColonnaExcel &c : colonne)
        out += "<td style=\"text-align: left; font-weight: bold;\" width=" +
               QByteArray::number(c.larghezza) + ">" + cella(c.intestazione) + "</td>";
    out += "</tr>";
    for (const QStringList &riga : righe) {
        out += "<tr>";
        for (qsizetype i = 0; i < colonne.size(); ++i)
            out += "<td style=\"text-align: left;\">" +
                   (i < riga.size() ? cella(riga[i]) : QByteArray()) + "</td>";
        out += "</tr>";
    }
    out += "</table></body></html>";
    return out;
}

bool ScriviExcel(const QString &percorso, const QString &foglio,
                 const QVector<ColonnaExcel> &colonne, const QVector<QStringList> &righe)
{
    if (QFileInfo(percorso).isDir())
        return false;
    const QByteArray contenuto = ContenutoExcel(foglio, colonne, righe);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (f.write(contenuto) != contenuto.size() || !f.flush())
        return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}
