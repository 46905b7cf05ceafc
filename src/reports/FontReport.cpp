/*
 * Maps template font families to screen fonts and to the standard PDF fonts, and computes the
 * baseline that both back ends share.
 */
#include "reports/FontReport.h"

#include "common/Testo.h"

QString FamigliaSchermo(const QString &famiglia)
{
    // Families are compared in lower case, so "ARIAL" maps too; a family with no mapping is passed
    // on unchanged.
    const QString f = Minuscolo(famiglia);
    if (f == QLatin1String("arial")) return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("courier new")) return QStringLiteral("Liberation Mono");
    if (f == QLatin1String("verdana") || f == QLatin1String("tahoma"))
        return QStringLiteral("DejaVu Sans");
    return famiglia;
}

QFont FontSchermo(const QString &famiglia, double punti, bool grassetto)
{
    QFont font(FamigliaSchermo(famiglia));
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    // Unhinted outlines keep the text's width the same at every zoom and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning, a line's width is the plain sum of its glyph advances.
    font.setKerning(false);
    return font;
}

QByteArray FontPdf(const QString &famiglia, bool grassetto)
{
    const QString f = Minuscolo(famiglia);
    // Any family that begins with "courier", not only Courier New, gets Courier.
    if (f.startsWith(QLatin1String("courier"))) return grassetto ? "Courier-Bold" : "Courier";
    return grassetto ? "Helvetica-Bold" : "Helvetica";
}

MetricaVerticale MetricaFont(const QString &famiglia)
{
    if (Minuscolo(famiglia).startsWith(QLatin1String("courier")))
        return {0.833, 0.300}; // Courier New, Liberation Mono
    return {0.905, 0.212};     // Arial, Liberation Sans, Helvetica
}

double LineaDiBase(const QString &famiglia, double punti, double cima, double interlinea)
{
    const MetricaVerticale m = MetricaFont(famiglia);
    const double mm = punti * 25.4 / 72.0;
    // Example: Arial 10 pt is 3.528 mm, and ascent plus descent is 3.941 mm. In a 5 mm box the top
    // gap is 0.530 mm, so the baseline sits 0.530 + 3.193 = 3.722 mm below cima.
    return cima + (interlinea - (m.ascendente + m.discendente) * mm) / 2 + m.ascendente * mm;
}
