#include "common/EsportaExcel.h"

#include "common/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace
{

// The file is built in a buffer written through a pointer: an export of 10,000 records is
// about 18 MB, and per-cell temporaries would cost several times the write itself. Writing
// to a file, the buffer is a small one emptied into the file whenever it fills: a fresh
// buffer as large as the file would cost a page fault per 4 KB, more than the write itself.
class Uscita
{
public:
    explicit Uscita(qsizetype stima, QFile *file = nullptr) : m_file(file)
    {
        m_dati.resize(file ? kBlocco : qMax<qsizetype>(stima, 4096));
    }

    void testo(const char *t, qsizetype n)
    {
        char *p = spazio(n);
        memcpy(p, t, size_t(n));
        m_pos += n;
    }
    template <qsizetype N> void testo(const char (&t)[N]) { testo(t, N - 1); }
    void numero(int n) { testo(QByteArray::number(n)); }
    void testo(const QByteArray &b) { testo(b.constData(), b.size()); }

    // A cell of Windows-1252 bytes: trimmed of bytes up to 0x20 (the characters up to
    // U+0020), "&", "<", ">" escaped, the rest copied.
    void cella(const char *t, qsizetype n)
    {
        qsizetype a = 0;
        qsizetype b = n;
        while (a < b && quint8(t[a]) <= 0x20)
            ++a;
        while (b > a && quint8(t[b - 1]) <= 0x20)
            --b;
        char *p = spazio((b - a) * 5);
        char *const inizio = p;
        for (qsizetype i = a; i < b; ++i) {
            switch (t[i]) {
            case '&':
                memcpy(p, "&amp;", 5);
                p += 5;
                break;
            case '<':
                memcpy(p, "&lt;", 4);
                p += 4;
                break;
            case '>':
                memcpy(p, "&gt;", 4);
                p += 4;
                break;
            default:
                *p++ = t[i];
            }
        }
        m_pos += p - inizio;
    }

    // A cell text: trimmed of characters up to U+0020, Windows-1252 ("?" outside the code
    // page, one per surrogate pair), "&", "<", ">" escaped.
    void cella(const QString &s)
    {
        const QChar *c = s.constData();
        qsizetype a = 0;
        qsizetype b = s.size();
        while (a < b && c[a].unicode() <= 0x20)
            ++a;
        while (b > a && c[b - 1].unicode() <= 0x20)
            --b;
        char *p = spazio((b - a) * 5); // "&amp;" is the longest a character can become
        char *const inizio = p;
        for (qsizetype i = a; i < b; ++i) {
            const char16_t u = c[i].unicode();
            if (u < 0x80) {
                switch (u) {
                case u'&':
                    memcpy(p, "&amp;", 5);
                    p += 5;
                    break;
                case u'<':
                    memcpy(p, "&lt;", 4);
                    p += 4;
                    break;
                case u'>':
                    memcpy(p, "&gt;", 4);
                    p += 4;
                    break;
                default:
                    *p++ = char(u);
                }
                continue;
            }
            if (c[i].isHighSurrogate() && i + 1 < b && c[i + 1].isLowSurrogate()) ++i;
            *p++ = CarattereWin1252(c[i]);
        }
        m_pos += p - inizio;
    }

    QByteArray fine()
    {
        m_dati.resize(m_pos);
        return std::move(m_dati);
    }

    // Writing to a file: what is left in the buffer goes out; false when any write failed.
    bool scarica()
    {
        if (m_file && m_pos > 0) {
            m_ok = m_ok && m_file->write(m_dati.constData(), m_pos) == m_pos;
            m_pos = 0;
        }
        return m_ok;
    }

private:
    static constexpr qsizetype kBlocco = 512 * 1024;

    char *spazio(qsizetype n)
    {
        if (m_pos + n > m_dati.size()) {
            scarica();
            if (m_pos + n > m_dati.size()) m_dati.resize(qMax(m_dati.size() * 2, m_pos + n));
        }
        return m_dati.data() + m_pos;
    }

    QFile *m_file;
    QByteArray m_dati;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

void Scrivi(Uscita &out, const QString &foglio, const QVector<ColonnaExcel> &colonne,
            qsizetype righe, const FonteRigheExcel &riga);

FonteRigheExcel DaVettore(const QVector<QStringList> &righe)
{
    return [&righe](qsizetype r, CelleRigaExcel &celle) {
        for (const QString &c : righe[r])
            celle.Testo(c);
    };
}

// Writes one row's cells as they come, each in its column's cell.
class RigaUscita final : public CelleRigaExcel
{
public:
    RigaUscita(Uscita &out, const QVector<ColonnaExcel> &colonne) : m_out(out), m_colonne(colonne)
    {
    }

    void Testo(const QString &cella) override
    {
        if (apri()) chiudi(cella);
    }
    void Byte(const char *dati, qsizetype n) override
    {
        if (apri()) chiudi(dati, n);
    }

    // Completes the row with empty cells.
    void Fine()
    {
        while (apri())
            m_out.testo("</td>");
        m_colonna = 0;
    }

private:
    bool apri()
    {
        if (m_colonna >= m_colonne.size()) return false;
        // x:str keeps every cell text in Excel only; LibreOffice needs its own text format
        // on each cell, or it reads "00100" as 100 and "=1+1" as a formula.
        if (m_colonne[m_colonna].allineamento == Allineamento::Destra)
            m_out.testo("<td style=\"text-align: right;\" sdnum=\"1040;0;@\">");
        else
            m_out.testo("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">");
        ++m_colonna;
        return true;
    }
    template <typename... Cella> void chiudi(const Cella &...cella)
    {
        m_out.cella(cella...);
        m_out.testo("</td>");
    }

    Uscita &m_out;
    const QVector<ColonnaExcel> &m_colonne;
    qsizetype m_colonna = 0;
};

} // namespace

QByteArray ContenutoExcel(const QString &foglio, const QVector<ColonnaExcel> &colonne,
                          qsizetype righe, const FonteRigheExcel &riga)
{
    Uscita out(1024 + (righe + 1) * (colonne.size() * 80 + 16));
    Scrivi(out, foglio, colonne, righe, riga);
    return out.fine();
}

QByteArray ContenutoExcel(const QString &foglio, const QVector<ColonnaExcel> &colonne,
                          const QVector<QStringList> &righe)
{
    return ContenutoExcel(foglio, colonne, righe.size(), DaVettore(righe));
}

namespace
{
void Scrivi(Uscita &out, const QString &foglio, const QVector<ColonnaExcel> &colonne,
            qsizetype righe, const FonteRigheExcel &fonte)
{
    out.testo("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
              "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
              "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    out.testo("<head>");
    out.testo("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    out.testo("<!--[if gte mso 9]><xml>");
    out.testo("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
    out.testo("<x:Name>");
    out.cella(foglio);
    out.testo("</x:Name>");
    out.testo("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
              "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>");
    out.testo(
        "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios>");
    out.testo("</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>");
    out.testo("</xml><![endif]--></head><body><table x:str>");
    out.testo("<tr>");
    for (const ColonnaExcel &c : colonne) {
        out.testo("<td style=\"text-align: left; font-weight: bold;\" width=");
        out.numero(c.larghezza);
        out.testo(">");
        out.cella(c.intestazione);
        out.testo("</td>");
    }
    out.testo("</tr>");
    RigaUscita riga(out, colonne);
    for (qsizetype r = 0; r < righe; ++r) {
        out.testo("<tr>");
        fonte(r, riga);
        riga.Fine();
        out.testo("</tr>");
    }
    out.testo("</table></body></html>");
}
} // namespace

bool ScriviExcel(const QString &percorso, const QString &foglio,
                 const QVector<ColonnaExcel> &colonne, const QVector<QStringList> &righe)
{
    return ScriviExcel(percorso, foglio, colonne, righe.size(), DaVettore(righe));
}

bool ScriviExcel(const QString &percorso, const QString &foglio,
                 const QVector<ColonnaExcel> &colonne, qsizetype righe, const FonteRigheExcel &riga)
{
    if (QFileInfo(percorso).isDir()) return false;
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    Uscita out(0, &f);
    Scrivi(out, foglio, colonne, righe, riga);
    if (!out.scarica() || !f.flush()) return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}
