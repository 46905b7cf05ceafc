/*
 * Reads the help text files and turns them into the pages of a printable manual written as PDF.
 * Leggi splits one file into a topic and paragraphs, and LeggiCartella collects a whole folder's
 * files. Impagina wraps each paragraph with ACapo, measuring in the PDF fonts so the wrap matches
 * the printed widths. It then hands the lines to Impaginatore, which tracks the vertical position
 * and opens a new page when one fills. Scrivi passes the finished pages and the document
 * information to ScriviPdf.
 */
#include "reports/Guida.h"

#include "common/Testo.h"
#include "reports/ElementoReport.h"
#include "reports/MisuraTestoPdf.h"
#include "reports/PdfReport.h"

#include <QDir>
#include <QFile>

namespace
{

const QString kFamiglia = QStringLiteral("Arial");
const QColor kCremisi(0xDC, 0x14, 0x3C);
const QColor kBlu(0x00, 0x00, 0x8B);
constexpr double kLarghezza = 210;
constexpr double kAltezza = 297;
constexpr double kSinistra = 20;
constexpr double kUtile = kLarghezza - 2 * kSinistra;
constexpr double kCima = 20;
constexpr double kFondo = 277; // the text ends here
constexpr double kPiede = 282; // page number
constexpr double kMargineTesto = OggettoReport::kMargineTesto;

constexpr double kPuntiTitolo = 16;
constexpr double kPuntiTesto = 11;
// About 5.63 mm: 11 pt times 1.45 is 15.95 pt, times 25.4 / 72.
constexpr double kInterlineaTesto = ElementoReport::MmDiPunti(kPuntiTesto * 1.45);

OggettoReport Memo(const QRectF &g, const QString &testo, double punti, bool grassetto,
                   const QColor &colore, Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop)
{
    return ElementoReport::Memo({}, g, testo)
        .Carattere(kFamiglia, punti, grassetto)
        .Colori(colore)
        .Allineato(allineamento);
}

OggettoReport Linea(double y, const QColor &colore)
{
    return ElementoReport::Linea({}, kSinistra, y, kUtile).Tratto(colore, 0.4);
}

// Greedy word wrap to the width, measured in the PDF font; a word longer than a whole line
// is cut where the line ends.
QStringList ACapo(const QString &paragrafo, double larghezza, double punti, bool grassetto,
                  const MisuraTestoPdf &misura)
{
    auto entra = [&](const QString &t) {
        return misura.Larghezza(t, kFamiglia, punti, grassetto) <= larghezza;
    };
    QStringList righe;
    QString riga;
    // Splitting on single spaces with empty parts skipped collapses runs of blanks and drops
    // leading and trailing ones; tabs stay part of a word.
    const QStringList parole = paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString parola : parole) {
        const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
        if (entra(prova)) {
            riga = prova;
            continue;
        }
        if (!riga.isEmpty()) righe.append(riga);
        riga.clear();
        // Cuts the longest prefix that fits. At least one character is always taken, even if it
        // alone is too wide, so each pass shortens the word; the remainder starts the next line.
        while (!entra(parola)) {
            qsizetype n = 1;
            while (n < parola.size() && entra(parola.left(n + 1)))
                ++n;
            righe.append(parola.left(n));
            parola = parola.mid(n);
        }
        riga = parola;
    }
    if (!riga.isEmpty()) righe.append(riga);
    return righe;
}

// Keeps the running y (mm) for the last page of the list. NuovaPagina must be called before Righe
// or Aggiungi, since both append to pagine.last().
class Impaginatore
{
public:
    explicit Impaginatore(QList<PaginaReport> &pagine) : m_pagine(pagine) {}

    void NuovaPagina()
    {
        PaginaReport p;
        p.dimensioni = QSizeF(kLarghezza, kAltezza);
        m_pagine.append(p);
        m_y = kCima;
    }

    // Lines of one look, moved to the next page when the page is full.
    void Righe(const QStringList &righe, double punti, bool grassetto, const QColor &colore,
               double interlinea)
    {
        qsizetype i = 0;
        while (i < righe.size()) {
            // How many whole lines fit above kFondo; the tiny epsilon keeps an exact fit from
            // rounding down. Example: at y 20 with the 5.63 mm pitch, 257 / 5.63 gives 45 lines.
            qsizetype quante = qsizetype((kFondo - m_y) / interlinea + 1e-9);
            if (quante <= 0) {
                NuovaPagina();
                continue;
            }
            quante = qMin(quante, righe.size() - i);
            // One memo per run of lines on a page. Its height adds the top and bottom text margins
            // so the last line is not clipped, while y advances by the lines alone.
            OggettoReport o =
                Memo(QRectF(kSinistra, m_y, kUtile, quante * interlinea + 2 * kMargineTesto),
                     righe.mid(i, quante).join(QLatin1Char('\n')), punti, grassetto, colore);
            o.interlinea = interlinea;
            m_pagine.last().oggetti.append(o);
            m_y += quante * interlinea;
            i += quante;
        }
    }

    void Spazio(double mm) { m_y += mm; }
    double Y() const { return m_y; }
    void Aggiungi(const OggettoReport &o) { m_pagine.last().oggetti.append(o); }

private:
    QList<PaginaReport> &m_pagine;
    double m_y = kCima;
};

} // namespace

TestoGuida Guida::Leggi(const QByteArray &utf8)
{
    QString testo = QString::fromUtf8(utf8);
    if (testo.startsWith(QChar(0xFEFF))) testo.remove(0, 1);
    // CR LF is replaced before lone CR; otherwise each CR LF would become two line breaks.
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList righe = testo.split(QLatin1Char('\n'));
    TestoGuida t;
    // split always yields at least one element, so first() holds even for empty input.
    t.argomento = righe.first();
    for (qsizetype i = 1; i < righe.size(); ++i)
        if (!Rifila(righe[i]).isEmpty()) t.paragrafi.append(righe[i]);
    return t;
}

QList<TestoGuida> Guida::LeggiCartella(const QString &cartella, QStringList *scartati)
{
    QStringList nomi = QDir(cartella).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // removeAll reports whether the general file was present, and only then is it moved to the
    // front.
    if (nomi.removeAll(kFileGenerale) > 0) nomi.prepend(kFileGenerale);
    QList<TestoGuida> argomenti;
    for (const QString &nome : std::as_const(nomi)) {
        QFile f(QDir(cartella).filePath(nome));
        TestoGuida a;
        // A file that cannot be opened leaves the topic empty and is discarded like a file without
        // a topic.
        if (f.open(QIODevice::ReadOnly)) a = Leggi(f.readAll());
        if (Rifila(a.argomento).isEmpty()) {
            if (scartati) scartati->append(nome);
            continue;
        }
        bool ripetuto = false;
        for (const auto &b : std::as_const(argomenti))
            ripetuto = ripetuto || (b.argomento == a.argomento && b.paragrafi == a.paragrafi);
        if (!ripetuto) argomenti.append(a);
    }
    return argomenti;
}

QList<PaginaReport> Guida::Impagina(const QList<TestoGuida> &argomenti)
{
    QList<PaginaReport> pagine;
    Impaginatore imp(pagine);
    MisuraTestoPdf misura;
    const double larghezzaTesto = kUtile - 2 * kMargineTesto;

    // Title page.
    imp.NuovaPagina();
    imp.Aggiungi(Memo(QRectF(kSinistra, 95, kUtile, 16), QStringLiteral("Brennomar"), 32, true,
                      kCremisi, Qt::AlignCenter));
    imp.Aggiungi(Linea(115, kCremisi));
    imp.Aggiungi(Memo(QRectF(kSinistra, 120, kUtile, 12),
                      QStringLiteral("Guida all'utilizzo del software"), 20, false, kBlu,
                      Qt::AlignCenter));

    // The word wrap takes the words of the texts: blanks at a line's ends do not print.
    for (const TestoGuida &a : argomenti) {
        imp.NuovaPagina();
        const double interlineaTitolo = ElementoReport::MmDiPunti(kPuntiTitolo * 1.3);
        imp.Righe(ACapo(a.argomento, larghezzaTesto, kPuntiTitolo, true, misura), kPuntiTitolo,
                  true, kCremisi, interlineaTitolo);
        imp.Spazio(1.5);
        imp.Aggiungi(Linea(imp.Y(), kCremisi));
        imp.Spazio(5);
        for (const QString &p : a.paragrafi) {
            imp.Righe(ACapo(p, larghezzaTesto, kPuntiTesto, false, misura), kPuntiTesto, false,
                      Qt::black, kInterlineaTesto);
            // One blank line of the body pitch separates consecutive paragraphs.
            imp.Spazio(kInterlineaTesto);
        }
    }

    const qsizetype totale = pagine.size();
    // Numbering starts at 2 because the title page counts in the total but gets no number.
    for (qsizetype n = 2; n <= totale; ++n)
        pagine[n - 1].oggetti.append(Memo(QRectF(kSinistra, kPiede, kUtile, 6),
                                          QStringLiteral("Pagina %1 di %2").arg(n).arg(totale), 9,
                                          false, QColor(0x50, 0x50, 0x50), Qt::AlignCenter));
    return pagine;
}

// The title, subject, author and creator are fixed strings.
EsitoReport Guida::Scrivi(const QList<TestoGuida> &argomenti, const QString &percorso)
{
    InfoDocumento info;
    info.titolo = QStringLiteral("Brennomar - Guida all'utilizzo del software");
    info.soggetto = QStringLiteral("Guida all'utilizzo del software");
    info.autore = QStringLiteral("Morvane Software");
    info.creatore = QStringLiteral("Morvane Software");
    return ScriviPdf(Impagina(argomenti), info, percorso);
}
