/*
 * Paints a prepared page through QPainter. DisegnaPagina converts millimetres to the device's
 * logical units and scales them into the destination rectangle. It then whitens and clips the page
 * and hands each object, by type, to one of the four drawers in the anonymous namespace. Each
 * drawer gets the same factor u (device units per mm) and multiplies every stored millimetre
 * position by it. Memo places its lines with LineaDiBase, the same baseline rule the font module
 * gives the PDF side.
 */
#include "reports/DisegnoReport.h"

#include "reports/FontReport.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace
{

// Widths are measured with the device's own metrics in device units, then divided by u so
// AreaTesto works in millimetres. The box's background is filled even when the memo has no lines.
void Memo(QPainter &p, const OggettoReport &o, double u)
{
    const QStringList righe = o.Righe();
    const QFont font = FontSchermo(o.famiglia, o.punti, o.grassetto);
    const QFontMetricsF fm(font, p.device());
    QStringList testi;
    QList<double> larghezze;
    double piuLarga = 0;
    for (const QString &r : righe) {
        testi << OggettoReport::Stampabile(r);
        larghezze << fm.horizontalAdvance(testi.last());
        piuLarga = qMax(piuLarga, larghezze.last());
    }
    const QRectF a = o.AreaTesto(piuLarga / u);
    const QRectF g(a.left() * u, a.top() * u, a.width() * u, a.height() * u);
    if (o.sfondo.isValid() && o.sfondo.alpha() > 0) p.fillRect(g, o.sfondo);
    if (righe.isEmpty()) return;
    const double interlinea = o.Interlinea() * u;
    const double margine = OggettoReport::kMargineTesto * u;
    const double blocco = righe.size() * interlinea;
    double cima = g.top() + margine;
    // The lines stack as one block. With 3 lines at a 5 mm pitch the block is 15 mm, so bottom
    // alignment starts it 15 mm plus the margin above the box's bottom. Vertical centring ignores
    // the margin.
    if (o.allineamento & Qt::AlignBottom)
        cima = g.bottom() - margine - blocco;
    else if (o.allineamento & Qt::AlignVCenter)
        cima = g.top() + (g.height() - blocco) / 2;

    p.save();
    p.setClipRect(g, Qt::IntersectClip); // memos never wrap: the rest is cut
    p.setFont(font);
    p.setPen(o.coloreTesto);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString &t = testi[i];
        if (t.isEmpty()) continue;
        const double larghezza = larghezze[i];
        double x = g.left() + margine;
        if (o.allineamento & Qt::AlignRight)
            x = g.right() - margine - larghezza;
        else if (o.allineamento & Qt::AlignHCenter)
            x = g.left() + (g.width() - larghezza) / 2;
        // The baseline is computed in millimetres from the line box's top (block top plus i
        // pitches) and then turned back into device units.
        const double base =
            LineaDiBase(o.famiglia, o.punti, cima / u + i * o.Interlinea(), o.Interlinea()) * u;
        p.drawText(QPointF(x, base), t);
    }
    p.restore();
}

// Draws from the geometry's top left to its bottom right, so a zero-height rectangle gives a
// horizontal line and a zero-width one a vertical line. Flat caps stop the stroke exactly at those
// ends instead of overhanging by half the width.
void Linea(QPainter &p, const OggettoReport &o, double u)
{
    QPen penna(o.coloreLinea, o.spessoreLinea * u);
    penna.setCapStyle(Qt::FlatCap);
    p.setPen(penna);
    p.drawLine(QPointF(o.geometria.left() * u, o.geometria.top() * u),
               QPointF(o.geometria.right() * u, o.geometria.bottom() * u));
}

void Rettangolo(QPainter &p, const OggettoReport &o, double u)
{
    const QRectF g(o.geometria.left() * u, o.geometria.top() * u, o.geometria.width() * u,
                   o.geometria.height() * u);
    // An invalid or fully transparent colour, or a zero width, draws no outline.
    const bool bordo = o.coloreLinea.isValid() && o.coloreLinea.alpha() > 0 && o.spessoreLinea > 0;
    p.setPen(bordo ? QPen(o.coloreLinea, o.spessoreLinea * u) : QPen(Qt::NoPen));
    p.setBrush(o.sfondo.isValid() ? QBrush(o.sfondo) : QBrush(Qt::NoBrush));
    p.drawRect(g);
    // The other drawers set their own pens but never a brush, so the fill is cleared here before
    // they run.
    p.setBrush(Qt::NoBrush);
}

void Immagine(QPainter &p, const OggettoReport &o, double u)
{
    const QRectF a = o.AreaImmagine();
    if (a.isEmpty()) return;
    p.drawImage(QRectF(a.left() * u, a.top() * u, a.width() * u, a.height() * u), o.immagine);
}

} // namespace

void DisegnaPagina(QPainter &painter, const PaginaReport &pagina, const QRectF &destinazione)
{
    // An empty size would make the scale below a division by zero.
    if (pagina.dimensioni.isEmpty()) return;
    // Work in the device's own logical units (dpi / 25.4 per mm), scaled to the destination:
    // point sizes then come out right for screen, printer and image alike.
    const double u = painter.device()->logicalDpiY() / 25.4;
    // Example: at 96 dpi u is about 3.78, so an A4 page is about 794 units wide; into an 800-pixel
    // destination, scala comes out at about 1.008.
    const double scala = destinazione.width() / (pagina.dimensioni.width() * u);
    painter.save();
    painter.translate(destinazione.topLeft());
    painter.scale(scala, scala);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(
        QRectF(0, 0, pagina.dimensioni.width() * u, pagina.dimensioni.height() * u));
    painter.fillRect(QRectF(0, 0, pagina.dimensioni.width() * u, pagina.dimensioni.height() * u),
                     Qt::white);
    // Objects paint in list order, so a later object covers an earlier one.
    for (const auto &o : pagina.oggetti) {
        switch (o.tipo) {
        case OggettoReport::Tipo::Memo:
            Memo(painter, o, u);
            break;
        case OggettoReport::Tipo::Immagine:
            Immagine(painter, o, u);
            break;
        case OggettoReport::Tipo::Linea:
            Linea(painter, o, u);
            break;
        case OggettoReport::Tipo::Rettangolo:
            Rettangolo(painter, o, u);
            break;
        }
    }
    painter.restore();
}
