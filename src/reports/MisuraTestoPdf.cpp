/*
 * Measures text widths through a libharu document that is kept only for its font metrics. The
 * error handler does nothing, and a missing document or font yields a width of 0.
 */
#include "reports/MisuraTestoPdf.h"

#include "reports/FontReport.h"
#include "reports/PdfReport.h"

#include <hpdf.h>

namespace
{
void IgnoraErrore(HPDF_STATUS, HPDF_STATUS, void *) {}
} // namespace

MisuraTestoPdf::MisuraTestoPdf() : m_pdf(HPDF_New(IgnoraErrore, nullptr)) {}

MisuraTestoPdf::~MisuraTestoPdf()
{
    if (m_pdf) HPDF_Free(static_cast<HPDF_Doc>(m_pdf));
}

double MisuraTestoPdf::Larghezza(const QString &testo, const QString &famiglia, double punti,
                                 bool grassetto) const
{
    if (!m_pdf || testo.isEmpty()) return 0;
    HPDF_Font font = HPDF_GetFont(static_cast<HPDF_Doc>(m_pdf),
                                  FontPdf(famiglia, grassetto).constData(), "WinAnsiEncoding");
    if (!font) return 0;
    const QByteArray t = TestoPdf(testo);
    const HPDF_TextWidth w = HPDF_Font_TextWidth(
        font, reinterpret_cast<const HPDF_BYTE *>(t.constData()), HPDF_UINT(t.size()));
    // The width comes in thousandths of the font size: 5000 at 10 pt is 50 pt, about 17.64 mm.
    return w.width * punti / 1000.0 * 25.4 / 72.0;
}
