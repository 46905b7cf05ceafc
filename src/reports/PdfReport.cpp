/*
 * Turns prepared pages into PDF bytes with libharu and can write them to a file. GeneraPdf drives
 * one Scrittore: Intestazione sets the document info, Pagina draws each page's objects in order,
 * and Contenuto saves everything to memory. libharu errors reach the writer's ErrorePdf through
 * the callback, every step checks Valido() and stops at the first error, and Contenuto then
 * returns nothing, leaving the recorded code for the message. Millimetres from the top left become
 * points from the bottom left.
 */
#include "reports/PdfReport.h"

#include "common/Win1252.h"
#include "reports/FontReport.h"
#include "reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageWriter>
#include <QPainter>

#include <hpdf.h>

namespace
{

// One millimetre is 72/25.4, about 2.835 points, so a 210 mm width becomes about 595.3 points.
constexpr double kPuntiPerMm = 72.0 / 25.4;
constexpr double kMargineTesto = OggettoReport::kMargineTesto;
constexpr const char *kCodifica = "WinAnsiEncoding";

// libharu reports errors through a callback. The default one does nothing useful and the
// usual examples longjmp out of it; we only note the first error and check it ourselves.
struct ErrorePdf {
    HPDF_STATUS codice = HPDF_OK;
    HPDF_STATUS dettaglio = 0;
};

void AnnotaErrore(HPDF_STATUS codice, HPDF_STATUS dettaglio, void *dati)
{
    auto *e = static_cast<ErrorePdf *>(dati);
    if (e->codice == HPDF_OK) {
        e->codice = codice;
        e->dettaglio = dettaglio;
    }
}

QString TestoErrore(const ErrorePdf &e)
{
    return QStringLiteral("Impossibile generare il documento PDF (errore interno 0x%1, %2).")
        .arg(qulonglong(e.codice), 4, 16, QLatin1Char('0'))
        .arg(qulonglong(e.dettaglio));
}

class Scrittore
{
public:
    // m_errore is declared before m_pdf, so it is initialised before its address reaches HPDF_New
    // as callback data; copying is deleted because the document keeps that address.
    Scrittore() : m_pdf(HPDF_New(AnnotaErrore, &m_errore)) {}
    ~Scrittore()
    {
        if (m_pdf) HPDF_Free(m_pdf);
    }
    Scrittore(const Scrittore &) = delete;
    Scrittore &operator=(const Scrittore &) = delete;

    bool Valido() const { return m_pdf && m_errore.codice == HPDF_OK; }
    const ErrorePdf &Errore() const { return m_errore; }

    void Intestazione(const InfoDocumento &info)
    {
        // Page streams stay uncompressed; each of the four info fields is set only when it is not
        // empty.
        HPDF_SetCompressionMode(m_pdf, HPDF_COMP_NONE);
        Info(HPDF_INFO_TITLE, info.titolo);
        Info(HPDF_INFO_SUBJECT, info.soggetto);
        Info(HPDF_INFO_AUTHOR, info.autore);
        Info(HPDF_INFO_CREATOR, info.creatore);
    }

    bool Pagina(const PaginaReport &pagina)
    {
        m_pagina = HPDF_AddPage(m_pdf);
        if (!m_pagina || !Valido()) return false;
        m_altezza = pagina.dimensioni.height();
        HPDF_Page_SetWidth(m_pagina, HPDF_REAL(pagina.dimensioni.width() * kPuntiPerMm));
        HPDF_Page_SetHeight(m_pagina, HPDF_REAL(m_altezza * kPuntiPerMm));
        for (const auto &o : pagina.oggetti) {
            switch (o.tipo) {
            case OggettoReport::Tipo::Memo:
                Memo(o);
                break;
            case OggettoReport::Tipo::Immagine:
                Immagine(o);
                break;
            case OggettoReport::Tipo::Linea:
                Linea(o);
                break;
            case OggettoReport::Tipo::Rettangolo:
                Rettangolo(o);
                break;
            }
            // Stops at the first object whose drawing recorded an error, leaving the rest of this
            // page and any later pages undrawn.
            if (!Valido()) return false;
        }
        return true;
    }

    QByteArray Contenuto()
    {
        // Saves into libharu's memory stream and copies it out in chunks; a zero-length read or an
        // error other than end of stream stops the loop, and a short copy returns empty rather
        // than truncated bytes.
        if (!Valido() || HPDF_SaveToStream(m_pdf) != HPDF_OK) return {};
        const HPDF_UINT32 dimensione = HPDF_GetStreamSize(m_pdf);
        QByteArray dati;
        dati.resize(qsizetype(dimensione));
        HPDF_UINT32 letti = 0;
        while (letti < dimensione) {
            HPDF_UINT32 n = dimensione - letti;
            const HPDF_STATUS s =
                HPDF_ReadFromStream(m_pdf, reinterpret_cast<HPDF_BYTE *>(dati.data()) + letti, &n);
            letti += n;
            if (n == 0 || (s != HPDF_OK && s != HPDF_STREAM_EOF)) break;
        }
        if (letti != dimensione) return {};
        return dati;
    }

private:
    void Info(HPDF_InfoType tipo, const QString &valore)
    {
        if (!valore.isEmpty()) HPDF_SetInfoAttr(m_pdf, tipo, TestoPdf(valore).constData());
    }

    HPDF_REAL X(double mm) const { return HPDF_REAL(mm * kPuntiPerMm); }
    // PDF puts the origin at the bottom left: on a 297 mm page, y = 10 mm becomes (297 − 10) ×
    // 2.835, about 813.5 points.
    HPDF_REAL Y(double mm) const { return HPDF_REAL((m_altezza - mm) * kPuntiPerMm); }
    HPDF_REAL L(double mm) const { return HPDF_REAL(mm * kPuntiPerMm); }

    HPDF_Font Font(const QString &famiglia, bool grassetto)
    {
        // Fonts are cached by the name FontPdf gives, so each family and weight is fetched from
        // libharu once per document; a failed lookup is not cached and returns null.
        const QByteArray nome = FontPdf(famiglia, grassetto);
        auto it = m_font.constFind(nome);
        if (it != m_font.constEnd()) return it.value();
        HPDF_Font f = HPDF_GetFont(m_pdf, nome.constData(), kCodifica);
        if (f) m_font.insert(nome, f);
        return f;
    }

    void Riempimento(const QColor &c)
    {
        HPDF_Page_SetRGBFill(m_pagina, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()),
                             HPDF_REAL(c.blueF()));
    }
    void Tratto(const QColor &c)
    {
        HPDF_Page_SetRGBStroke(m_pagina, HPDF_REAL(c.redF()), HPDF_REAL(c.greenF()),
                               HPDF_REAL(c.blueF()));
    }
    void Rettangolo(const QRectF &g)
    {
        // libharu rectangles start at their lower left corner, so the bottom edge goes through
        // Y().
        HPDF_Page_Rectangle(m_pagina, X(g.left()), Y(g.bottom()), L(g.width()), L(g.height()));
    }

    void Memo(const OggettoReport &o)
    {
        const QStringList righe = o.Righe();
        // An empty memo asks for no font, so it draws at most its background.
        HPDF_Font font = righe.isEmpty() ? nullptr : Font(o.famiglia, o.grassetto);
        const double punti = o.punti;
        QList<QByteArray> testi;
        QList<double> larghezze;
        double piuLarga = 0;
        if (font)
            for (const QString &r : righe) {
                testi << TestoPdf(r);
                const HPDF_TextWidth w = HPDF_Font_TextWidth(
                    font, reinterpret_cast<const HPDF_BYTE *>(testi.last().constData()),
                    HPDF_UINT(testi.last().size()));
                // libharu measures in thousandths of the font size: 5000 units at 10 pt is 50
                // points, about 17.6 mm.
                larghezze << w.width * punti / 1000.0 / kPuntiPerMm;
                piuLarga = qMax(piuLarga, larghezze.last());
            }
        const QRectF g = o.AreaTesto(piuLarga);
        if (o.sfondo.isValid() && o.sfondo.alpha() > 0) {
            Riempimento(o.sfondo);
            Rettangolo(g);
            HPDF_Page_Fill(m_pagina);
        }
        // Reached without a font for an empty memo or when the font could not be loaded; either
        // way no text is drawn.
        if (!font) return;
        const double interlinea = o.Interlinea();
        // Alignment moves the whole block: three lines at 4.233 mm make 12.7 mm, so with a 20 mm
        // bottom they start at 20 − 0.5 − 12.7 = 6.8 mm.
        const double blocco = righe.size() * interlinea;
        double cima = g.top() + kMargineTesto;
        if (o.allineamento & Qt::AlignBottom)
            cima = g.bottom() - kMargineTesto - blocco;
        else if (o.allineamento & Qt::AlignVCenter)
            cima = g.top() + (g.height() - blocco) / 2;

        // Memos never wrap: whatever does not fit is clipped at the border.
        HPDF_Page_GSave(m_pagina);
        // The clip lives inside the saved graphics state that GRestore undoes, so it limits only
        // this memo; EndPath consumes the rectangle without painting it.
        Rettangolo(g);
        HPDF_Page_Clip(m_pagina);
        HPDF_Page_EndPath(m_pagina);
        HPDF_Page_BeginText(m_pagina);
        HPDF_Page_SetFontAndSize(m_pagina, font, HPDF_REAL(punti));
        Riempimento(o.coloreTesto);
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const QByteArray &t = testi[i];
            // An empty line still takes its slot in the line pitch; only its drawing is skipped.
            if (t.isEmpty()) continue;
            const double larghezza = larghezze[i];
            double x = g.left() + kMargineTesto;
            // Right alignment and centring use each line's measured width; a line wider than the
            // box starts left of it and is clipped.
            if (o.allineamento & Qt::AlignRight)
                x = g.right() - kMargineTesto - larghezza;
            else if (o.allineamento & Qt::AlignHCenter)
                x = g.left() + (g.width() - larghezza) / 2;
            // Line i's slot starts at cima + i × pitch; LineaDiBase turns that slot into the
            // baseline the text is placed on.
            const double base = LineaDiBase(o.famiglia, punti, cima + i * interlinea, interlinea);
            HPDF_Page_TextOut(m_pagina, X(x), Y(base), t.constData());
        }
        HPDF_Page_EndText(m_pagina);
        HPDF_Page_GRestore(m_pagina);
    }

    void Linea(const OggettoReport &o)
    {
        const QRectF g = o.geometria;
        HPDF_Page_SetLineWidth(m_pagina, L(o.spessoreLinea));
        Tratto(o.coloreLinea);
        // The line runs from the top left to the bottom right corner of its rectangle, so a height
        // of 0 gives a horizontal line.
        HPDF_Page_MoveTo(m_pagina, X(g.left()), Y(g.top()));
        HPDF_Page_LineTo(m_pagina, X(g.right()), Y(g.bottom()));
        HPDF_Page_Stroke(m_pagina);
    }

    void Rettangolo(const OggettoReport &o)
    {
        // An invalid or fully transparent colour, or a zero width, switches that part off; with
        // neither part nothing is emitted.
        const bool pieno = o.sfondo.isValid() && o.sfondo.alpha() > 0;
        const bool bordo =
            o.coloreLinea.isValid() && o.coloreLinea.alpha() > 0 && o.spessoreLinea > 0;
        if (!pieno && !bordo) return;
        if (pieno) Riempimento(o.sfondo);
        if (bordo) {
            HPDF_Page_SetLineWidth(m_pagina, L(o.spessoreLinea));
            Tratto(o.coloreLinea);
        }
        Rettangolo(o.geometria);
        if (pieno && bordo)
            HPDF_Page_FillStroke(m_pagina);
        else if (pieno)
            HPDF_Page_Fill(m_pagina);
        else
            HPDF_Page_Stroke(m_pagina);
    }

    void Immagine(const OggettoReport &o)
    {
        // An empty image or rectangle draws nothing and records no error.
        if (o.immagine.isNull() || o.geometria.isEmpty()) return;
        // JPEG has no transparency: what is transparent becomes the white of the paper.
        QImage rgb(o.immagine.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        {
            // The painter's scope closes before rgb is encoded, so the drawing is complete when
            // the writer reads it.
            QPainter p(&rgb);
            p.drawImage(0, 0, o.immagine);
        }
        HPDF_Image img = nullptr;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter scrittore(&buffer, "jpeg");
        scrittore.setQuality(95);
        if (scrittore.write(rgb)) {
            img = HPDF_LoadJpegImageFromMem(m_pdf,
                                            reinterpret_cast<const HPDF_BYTE *>(jpeg.constData()),
                                            HPDF_UINT(jpeg.size()));
        } else {
            // Without the JPEG plugin the picture still goes in, as raw samples.
            QByteArray campioni;
            // Scan lines may be padded, so each row copies exactly width × 3 bytes to give the
            // packed RGB samples the raw loader is told about.
            campioni.reserve(rgb.width() * rgb.height() * 3);
            for (int y = 0; y < rgb.height(); ++y)
                campioni.append(reinterpret_cast<const char *>(rgb.constScanLine(y)),
                                rgb.width() * 3);
            img = HPDF_LoadRawImageFromMem(
                m_pdf, reinterpret_cast<const HPDF_BYTE *>(campioni.constData()),
                HPDF_UINT(rgb.width()), HPDF_UINT(rgb.height()), HPDF_CS_DEVICE_RGB, 8);
        }
        // If neither loader gives an image the object is skipped; an error either recorded still
        // stops the page.
        if (!img) return;
        const QRectF r = o.AreaImmagine();
        HPDF_Page_DrawImage(m_pagina, img, X(r.left()), Y(r.bottom()), L(r.width()), L(r.height()));
    }

    ErrorePdf m_errore;
    HPDF_Doc m_pdf = nullptr;
    HPDF_Page m_pagina = nullptr;
    double m_altezza = 0;
    QHash<QByteArray, HPDF_Font> m_font;
};

} // namespace

QByteArray TestoPdf(const QString &testo)
{
    return CodificaWin1252(OggettoReport::Stampabile(testo));
}

QByteArray GeneraPdf(const QList<PaginaReport> &pagine, const InfoDocumento &info, QString *errore)
{
    // A page list with no pages is refused with its own message before libharu is started.
    if (pagine.isEmpty()) {
        if (errore) *errore = QStringLiteral("Il documento da esportare non contiene pagine.");
        return {};
    }
    Scrittore s;
    // Contenuto runs whatever failed; it returns empty when an error was recorded, and that first
    // error becomes the message.
    if (s.Valido()) {
        s.Intestazione(info);
        for (const auto &p : pagine)
            if (!s.Pagina(p)) break;
    }
    QByteArray dati = s.Contenuto();
    if (dati.isEmpty() && errore) *errore = TestoErrore(s.Errore());
    return dati;
}

EsitoReport ScriviPdf(const QList<PaginaReport> &pagine, const InfoDocumento &info,
                      const QString &percorso)
{
    QString errore;
    const QByteArray dati = GeneraPdf(pagine, info, &errore);
    if (dati.isEmpty()) return EsitoReport::Fallito(errore);

    const QString nome = QDir::toNativeSeparators(percorso);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return EsitoReport::Fallito(
            QStringLiteral("Impossibile creare il file %1.\r\nIl file potrebbe essere aperto in "
                           "un altro programma, oppure la cartella non consente la scrittura.")
                .arg(nome));
    bool scritto = f.write(dati) == dati.size() && f.flush();
    f.close();
    scritto = scritto && f.error() == QFileDevice::NoError;
    if (!scritto)
        return EsitoReport::Fallito(
            QStringLiteral("Impossibile scrivere il file %1.\r\nIl disco potrebbe essere pieno "
                           "o non più raggiungibile.")
                .arg(nome));
    EsitoReport esito;
    esito.percorso = percorso;
    return esito;
}

EsitoReport ScriviPdf(const Report &report, const QString &percorso)
{
    // Uses the pages of the last Prepara(); before any, the list is empty and the no-pages message
    // comes back.
    return ScriviPdf(report.Pagine(), report.Modello().info, percorso);
}
