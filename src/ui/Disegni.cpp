#include "ui/Disegni.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace
{
const QColor kBluScuro(0x0B, 0x2A, 0x4A);
const QColor kBlu(0x1F, 0x5F, 0x9F);
const QColor kAcciaio(0x46, 0x82, 0xB4);

// A new QPixmap holds undefined pixels, so it is filled transparent first; every area the shapes
// leave uncovered, such as the corners outside a circle or rounded rectangle, then stays
// see-through.
QPixmap tela(QSize s)
{
    QPixmap p(s);
    p.fill(Qt::transparent);
    return p;
}

// Sizes are set in pixels, not points, so text keeps the same proportion to the fixed-size
// canvases whatever the screen's DPI.
QFont carattere(int pixel, bool grassetto = true,
                const QString &famiglia = QStringLiteral("DejaVu Sans"))
{
    QFont f(famiglia);
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

void ruota(QPainter &p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xB0, 0xB8, 0xC0));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    p.setBrush(QColor(0x55, 0x5B, 0x62));
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

// Every point is a fraction of r's width and height, so the car scales to any box. The wheels,
// centred near 70% of the height with radius 0.17 h, are drawn last so they cover the body's lower
// edge.
void automobile(QPainter &p, QRectF r, const QColor &colore)
{
    const qreal w = r.width(), h = r.height();
    QPainterPath corpo;
    corpo.moveTo(r.left(), r.top() + h * 0.62);
    corpo.lineTo(r.left() + w * 0.04, r.top() + h * 0.42);
    corpo.lineTo(r.left() + w * 0.26, r.top() + h * 0.36);
    corpo.lineTo(r.left() + w * 0.38, r.top() + h * 0.12);
    corpo.lineTo(r.left() + w * 0.72, r.top() + h * 0.12);
    corpo.lineTo(r.left() + w * 0.86, r.top() + h * 0.38);
    corpo.lineTo(r.right(), r.top() + h * 0.44);
    corpo.lineTo(r.right(), r.top() + h * 0.66);
    corpo.lineTo(r.left(), r.top() + h * 0.70);
    corpo.closeSubpath();
    // The vertical gradient is lighter at the roof and darker at the sill, and it is outlined in a
    // still darker shade of the same colour.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colore.lighter(140));
    g.setColorAt(1, colore.darker(130));
    p.setPen(QPen(colore.darker(170), 1.5));
    p.setBrush(g);
    p.drawPath(corpo);
    QPainterPath vetri;
    vetri.moveTo(r.left() + w * 0.31, r.top() + h * 0.36);
    vetri.lineTo(r.left() + w * 0.41, r.top() + h * 0.17);
    vetri.lineTo(r.left() + w * 0.69, r.top() + h * 0.17);
    vetri.lineTo(r.left() + w * 0.80, r.top() + h * 0.37);
    vetri.closeSubpath();
    p.setBrush(QColor(0xCF, 0xE8, 0xFA));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.drawPath(vetri);
    // This pillar at 55% of the width splits the glass into two windows.
    p.drawLine(QPointF(r.left() + w * 0.55, r.top() + h * 0.17),
               QPointF(r.left() + w * 0.55, r.top() + h * 0.37));
    ruota(p, QPointF(r.left() + w * 0.22, r.top() + h * 0.70), h * 0.17);
    ruota(p, QPointF(r.left() + w * 0.78, r.top() + h * 0.68), h * 0.17);
}

// Draws a head of radius r with a rounded torso 3.6 r wide and 2.6 r tall, starting 1.15 r below
// the head's centre.
void persona(QPainter &p, QPointF testa, qreal r, const QColor &colore)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xC2, 0x9A));
    p.drawEllipse(testa, r, r);
    QPainterPath busto;
    busto.addRoundedRect(QRectF(testa.x() - r * 1.8, testa.y() + r * 1.15, r * 3.6, r * 2.6), r, r);
    QLinearGradient g(0, testa.y(), 0, testa.y() + r * 4);
    g.setColorAt(0, colore.lighter(130));
    g.setColorAt(1, colore.darker(130));
    p.setBrush(g);
    p.drawPath(busto);
}

// Draws a van: a cargo box over the left 64% of the width and 62% of the height, a red cab after a
// 3% gap with a window in it, and three wheels at 68% of the height.
void camion(QPainter &p, QRectF r)
{
    const qreal w = r.width(), h = r.height();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xF5, 0xF5, 0xF5));
    g.setColorAt(1, QColor(0xC8, 0xCC, 0xD0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left(), r.top(), w * 0.64, h * 0.62), 4, 4);
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    QPainterPath cab;
    cab.moveTo(r.left() + w * 0.67, r.top() + h * 0.62);
    cab.lineTo(r.left() + w * 0.67, r.top() + h * 0.18);
    cab.lineTo(r.left() + w * 0.86, r.top() + h * 0.18);
    cab.lineTo(r.right(), r.top() + h * 0.40);
    cab.lineTo(r.right(), r.top() + h * 0.62);
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(QColor(0xCF, 0xE8, 0xFA));
    p.drawRect(QRectF(r.left() + w * 0.72, r.top() + h * 0.24, w * 0.13, h * 0.14));
    p.setPen(QColor(0x1F, 0x5F, 0x9F));
    // The label's size follows the box: for the Fornitori card, h = 92 gives int(14.72) = 14 px.
    p.setFont(carattere(int(h * 0.16)));
    p.drawText(QRectF(r.left(), r.top(), w * 0.64, h * 0.62), Qt::AlignCenter,
               QStringLiteral("RICAMBI"));
    ruota(p, QPointF(r.left() + w * 0.18, r.top() + h * 0.68), h * 0.14);
    ruota(p, QPointF(r.left() + w * 0.46, r.top() + h * 0.68), h * 0.14);
    ruota(p, QPointF(r.left() + w * 0.84, r.top() + h * 0.68), h * 0.14);
}

// Draws a header band 24% of the height, then a 5 × 4 grid of cells each inset 3 px on every side,
// with the cell in row 2, column 3 filled amber. For the Scadenzario card, r is 94 × 92, giving a
// 22.08-px header and 18.8 × 17.48 cells before the inset.
void calendario(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    QRectF testa(r.left(), r.top(), r.width(), r.height() * 0.24);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawRoundedRect(testa, 6, 6);
    p.setPen(Qt::white);
    p.setFont(carattere(int(testa.height() * 0.55)));
    p.drawText(testa, Qt::AlignCenter, QStringLiteral("SCADENZE"));
    p.setPen(QColor(0x90, 0x90, 0x90));
    const qreal cw = r.width() / 5, ch = (r.height() - testa.height()) / 4;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) {
            QRectF c(r.left() + j * cw + 3, testa.bottom() + i * ch + 3, cw - 6, ch - 6);
            p.setBrush(i == 2 && j == 3 ? QColor(0xFF, 0xC1, 0x07) : QColor(0xEC, 0xF0, 0xF4));
            p.drawRect(c);
        }
}

void pneumatico(QPainter &p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    QRadialGradient g(c, r);
    g.setColorAt(0.55, QColor(0x40, 0x40, 0x40));
    g.setColorAt(1, QColor(0x10, 0x10, 0x10));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    // Sixteen tread marks 22.5° apart cover the full circle. Each is drawn after translating to
    // the centre and rotating, between save and restore so the rotations do not add up.
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 22.5);
        p.drawLine(QPointF(0, -r * 0.98), QPointF(0, -r * 0.8));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0xC6, 0xCC));
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(QColor(0x70, 0x76, 0x7C));
    // Five bolts sit 72° apart on a circle of 0.3 r, placed the same way as the tread marks.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -r * 0.3), r * 0.06, r * 0.06);
        p.restore();
    }
}

// Draws two uprights and three shelves at one, two and three thirds of the height, the last on the
// bottom edge; each shelf carries three boxes standing 2 px above it.
void scaffale(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 3));
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.drawLine(r.topRight(), r.bottomRight());
    const QColor scatole[] = {QColor(0xC8, 0x9B, 0x5E), QColor(0xA8, 0x7B, 0x4E),
                              QColor(0x1F, 0x5F, 0x9F), QColor(0xD3, 0x2F, 0x2F)};
    for (int i = 0; i < 3; ++i) {
        const qreal y = r.top() + (i + 1) * r.height() / 3;
        p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 3));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        qreal x = r.left() + 5;
        for (int k = 0; k < 3; ++k) {
            // Each box is a third of the width less 8 px, with 6 px between boxes. Odd-numbered
            // boxes are 6 px shorter, and the colour index (i + k) % 4 shifts by one per shelf, so
            // boxes stacked above each other differ.
            const qreal bw = r.width() / 3 - 8, bh = r.height() / 3 - 10 - (k % 2) * 6;
            p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
            p.setBrush(scatole[(i + k) % 4]);
            p.drawRect(QRectF(x, y - bh - 2, bw, bh));
            x += bw + 6;
        }
    }
}

void appunti(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(0x5D, 0x40, 0x37), 1.5));
    p.setBrush(QColor(0xA1, 0x7A, 0x50));
    p.drawRoundedRect(r, 6, 6);
    QRectF foglio = r.adjusted(8, 14, -8, -8);
    p.setBrush(Qt::white);
    p.drawRect(foglio);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    // The clip is centred on the board and starts 4 px above it, overlapping the top of the sheet.
    p.drawRoundedRect(QRectF(r.center().x() - 16, r.top() - 4, 32, 14), 3, 3);
    for (int i = 0; i < 5; ++i) {
        // Five rows are spread over the sheet's height less 20 px, the first 14 px below its top.
        // Each row gets a green tick at the left and a grey line running to 8 px from the right
        // edge.
        const qreal y = foglio.top() + 14 + i * (foglio.height() - 20) / 5;
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 3));
        p.drawLine(QPointF(foglio.left() + 8, y), QPointF(foglio.left() + 12, y + 5));
        p.drawLine(QPointF(foglio.left() + 12, y + 5), QPointF(foglio.left() + 20, y - 5));
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
        p.drawLine(QPointF(foglio.left() + 28, y), QPointF(foglio.right() - 8, y));
    }
}

void documento(QPainter &p, QRectF r)
{
    // The page outline has its top-right corner cut 18 px both ways.
    QPainterPath f;
    f.moveTo(r.topLeft());
    f.lineTo(r.right() - 18, r.top());
    f.lineTo(r.right(), r.top() + 18);
    f.lineTo(r.bottomRight());
    f.lineTo(r.bottomLeft());
    f.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 2));
    for (int i = 0; i < 5; ++i) {
        const qreal y = r.top() + 16 + i * 12;
        // Odd rows end 30 px from the right and even rows 14 px, giving ragged line ends.
        p.drawLine(QPointF(r.left() + 10, y), QPointF(r.right() - (i % 2 ? 30 : 14), y));
    }
    // The 38-px coin sits 6 px inside the bottom-right corner, and its gradient radius of 19
    // matches its own radius.
    QRectF moneta(r.right() - 44, r.bottom() - 44, 38, 38);
    QRadialGradient g(moneta.center(), 19);
    g.setColorAt(0, QColor(0xFF, 0xE0, 0x82));
    g.setColorAt(1, QColor(0xE0, 0xA0, 0x00));
    p.setPen(QPen(QColor(0xB0, 0x80, 0x00), 1.5));
    p.setBrush(g);
    p.drawEllipse(moneta);
    p.setPen(QColor(0x6D, 0x4C, 0x00));
    p.setFont(carattere(24));
    p.drawText(moneta, Qt::AlignCenter, QStringLiteral("\u20ac"));
}

// Draws a wrench in coordinates translated to centro and rotated by angolo degrees, between save
// and restore so the caller's painter is left as it was. It has a bar of length lunghezza, an open
// ring at the +x end whose mouth is a rectangle cut from a 16-px disc, and a ring with a 6-px hole
// at the −x end.
void chiave(QPainter &p, QPointF centro, qreal lunghezza, qreal angolo, const QColor &colore)
{
    p.save();
    p.translate(centro);
    p.rotate(angolo);
    QLinearGradient g(0, -8, 0, 8);
    g.setColorAt(0, colore.lighter(150));
    g.setColorAt(1, colore.darker(140));
    p.setPen(QPen(colore.darker(180), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-lunghezza / 2, -6, lunghezza, 12), 5, 5);
    QPainterPath testa;
    testa.addEllipse(QPointF(lunghezza / 2, 0), 16, 16);
    QPainterPath bocca;
    bocca.addRect(QRectF(lunghezza / 2 + 2, -7, 20, 14));
    p.drawPath(testa.subtracted(bocca));
    QPainterPath coda;
    coda.addEllipse(QPointF(-lunghezza / 2, 0), 13, 13);
    QPainterPath foro;
    foro.addEllipse(QPointF(-lunghezza / 2, 0), 6, 6);
    p.drawPath(coda.subtracted(foro));
    p.restore();
}

void icona(QPainter &p, Disegni::Icona i, QRectF r)
{
    // Only the width is read, so r is taken as square, and every size below is a fraction of l.
    const qreal l = r.width();
    p.setRenderHint(QPainter::Antialiasing);
    // This is the common backdrop of the round icons: a shaded disc inset 1 px with a white
    // outline at least 1.5 px wide. The pen is left white for the glyph drawn next.
    auto tondo = [&](const QColor &c) {
        QRadialGradient g(r.center() - QPointF(l * 0.15, l * 0.15), l * 0.7);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(120));
        p.setPen(QPen(Qt::white, qMax(1.5, l / 20)));
        p.setBrush(g);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::white);
    };
    switch (i) {
    case Disegni::Icona::Info:
        tondo(kBlu);
        // The bold serif font is then given a pixel size of 66% of l and made italic in the block
        // below.
        p.setFont(QFont(QStringLiteral("DejaVu Serif"), -1, QFont::Bold));
        {
            QFont f = p.font();
            f.setPixelSize(int(l * 0.66));
            f.setItalic(true);
            p.setFont(f);
        }
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
        break;
    case Disegni::Icona::Guida:
        tondo(QColor(0x2E, 0x7D, 0x32));
        p.setFont(carattere(int(l * 0.62)));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Disegni::Icona::Copyright:
        tondo(QColor(0x6D, 0x4C, 0x41));
        p.setFont(carattere(int(l * 0.62), false));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("\u00a9"));
        break;
    case Disegni::Icona::Esci:
        tondo(QColor(0xC6, 0x28, 0x28));
        p.setPen(QPen(Qt::white, l / 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(l * 0.32, l * 0.32),
                   r.bottomRight() - QPointF(l * 0.32, l * 0.32));
        p.drawLine(QPointF(r.right() - l * 0.32, r.top() + l * 0.32),
                   QPointF(r.left() + l * 0.32, r.bottom() - l * 0.32));
        break;
    case Disegni::Icona::Lucchetto: {
        QRectF corpo(r.left() + l * 0.14, r.top() + l * 0.44, l * 0.72, l * 0.52);
        p.setPen(QPen(QColor(0x8A, 0x8F, 0x96), l * 0.09));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, so 0 to 180 × 16 draws the upper half of
        // the ellipse as the shackle; the two short lines carry its ends down into the body.
        p.drawArc(QRectF(r.left() + l * 0.27, r.top() + l * 0.08, l * 0.46, l * 0.62), 0, 180 * 16);
        p.drawLine(QPointF(r.left() + l * 0.27, r.top() + l * 0.39),
                   QPointF(r.left() + l * 0.27, r.top() + l * 0.46));
        p.drawLine(QPointF(r.left() + l * 0.73, r.top() + l * 0.39),
                   QPointF(r.left() + l * 0.73, r.top() + l * 0.46));
        QLinearGradient g(corpo.topLeft(), corpo.bottomLeft());
        g.setColorAt(0, QColor(0xFF, 0xD5, 0x4F));
        g.setColorAt(1, QColor(0xC7, 0x8F, 0x00));
        p.setPen(QPen(QColor(0x8D, 0x64, 0x00), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(corpo, l * 0.08, l * 0.08);
        p.setBrush(QColor(0x4E, 0x34, 0x00));
        p.setPen(Qt::NoPen);
        // The keyhole is a dot just above the body's centre with a slot below it.
        p.drawEllipse(QPointF(corpo.center().x(), corpo.center().y() - l * 0.04), l * 0.07,
                      l * 0.07);
        p.drawRect(QRectF(corpo.center().x() - l * 0.03, corpo.center().y() - l * 0.02, l * 0.06,
                          l * 0.16));
        break;
    }
    case Disegni::Icona::Pdf: {
        QRectF f(r.left() + l * 0.15, r.top() + l * 0.05, l * 0.7, l * 0.9);
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        p.setBrush(Qt::white);
        p.drawRect(f);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.setPen(Qt::NoPen);
        // The red band runs across the whole width, wider than the page, with the label centred in
        // it.
        p.drawRect(QRectF(r.left(), r.top() + l * 0.5, l, l * 0.34));
        p.setPen(Qt::white);
        p.setFont(carattere(int(l * 0.28)));
        p.drawText(QRectF(r.left(), r.top() + l * 0.5, l, l * 0.34), Qt::AlignCenter,
                   QStringLiteral("PDF"));
        break;
    }
    case Disegni::Icona::Email: {
        QRectF b(r.left() + l * 0.05, r.top() + l * 0.2, l * 0.9, l * 0.6);
        p.setPen(QPen(QColor(0x1F, 0x5F, 0x9F), l / 16));
        p.setBrush(QColor(0xFF, 0xF8, 0xE1));
        p.drawRect(b);
        // The flap's two sides meet 5% of l below the envelope's centre.
        p.drawLine(b.topLeft(), QPointF(b.center().x(), b.center().y() + l * 0.05));
        p.drawLine(b.topRight(), QPointF(b.center().x(), b.center().y() + l * 0.05));
        break;
    }
    case Disegni::Icona::Web: {
        QRadialGradient g(r.center() - QPointF(l * 0.15, l * 0.15), l * 0.7);
        g.setColorAt(0, QColor(0x81, 0xD4, 0xFA));
        g.setColorAt(1, QColor(0x01, 0x57, 0x9B));
        p.setPen(QPen(QColor(0x01, 0x3A, 0x6B), l / 20));
        p.setBrush(g);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), l / 24));
        // Draws a meridian ellipse, the equator, the axis and two parallels at 30% and 70% of the
        // height, all in translucent white.
        p.drawEllipse(QRectF(r.center().x() - l * 0.2, r.top() + 1, l * 0.4, l - 2));
        p.drawLine(QPointF(r.left() + 1, r.center().y()), QPointF(r.right() - 1, r.center().y()));
        p.drawLine(QPointF(r.center().x(), r.top() + 1), QPointF(r.center().x(), r.bottom() - 1));
        p.drawLine(QPointF(r.left() + l * 0.12, r.top() + l * 0.3),
                   QPointF(r.right() - l * 0.12, r.top() + l * 0.3));
        p.drawLine(QPointF(r.left() + l * 0.12, r.top() + l * 0.7),
                   QPointF(r.right() - l * 0.12, r.top() + l * 0.7));
        break;
    }
    }
}
} // namespace

QPixmap Disegni::Tessera(Soggetto s)
{
    // The key holds the subject's number, so each subject is drawn once and later calls get the
    // cached pixmap.
    return Condiviso(QStringLiteral("Tessera/%1").arg(int(s)), [s] { return DisegnoTessera(s); });
}

QPixmap Disegni::DisegnoTessera(Soggetto s)
{
    QPixmap pm = tela(QSize(188, 178));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 174-px circle sits 7 px from the left and 2 px from the top, so the shadow shifted 2 px
    // right and down still fits: its bottom reaches 2 + 174 + 2 = 178, the canvas height.
    const QRectF cerchio(7, 2, 174, 174);
    const QPointF c = cerchio.center();

    // Shadow, then the picture clipped to the circle, then a white ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(cerchio.translated(2, 2));
    QPainterPath bordo;
    bordo.addEllipse(cerchio);
    // The painter state is saved so the ring drawn after restore is not cut by the clip.
    p.save();
    p.setClipPath(bordo);
    QColor cielo, terra;
    switch (s) {
    case Soggetto::Flotta:
        cielo = QColor(0x81, 0xC7, 0xF5);
        terra = QColor(0x5D, 0x6D, 0x7E);
        break;
    case Soggetto::Clienti:
        cielo = QColor(0xE3, 0xF2, 0xFD);
        terra = QColor(0x90, 0xCA, 0xF9);
        break;
    case Soggetto::Fornitori:
        cielo = QColor(0xB3, 0xE5, 0xFC);
        terra = QColor(0x78, 0x90, 0x9C);
        break;
    case Soggetto::Scadenzario:
        cielo = QColor(0xFF, 0xF3, 0xE0);
        terra = QColor(0xFF, 0xCC, 0x80);
        break;
    case Soggetto::Magazzino:
        cielo = QColor(0xEF, 0xEB, 0xE9);
        terra = QColor(0xBC, 0xAA, 0xA4);
        break;
    case Soggetto::Inventario:
        cielo = QColor(0xE8, 0xF5, 0xE9);
        terra = QColor(0xA5, 0xD6, 0xA7);
        break;
    case Soggetto::Preventivi:
        cielo = QColor(0xFF, 0xF8, 0xE1);
        terra = QColor(0xFF, 0xE0, 0x82);
        break;
    case Soggetto::Lavoro:
        cielo = QColor(0xEC, 0xEF, 0xF1);
        terra = QColor(0x90, 0xA4, 0xAE);
        break;
    }
    QLinearGradient sfondo(cerchio.topLeft(), cerchio.bottomLeft());
    sfondo.setColorAt(0, cielo);
    // The sky colour runs to 62%, then the ground colour starts at 63%; stops one hundredth apart
    // give a sharp horizon.
    sfondo.setColorAt(0.62, cielo.darker(105));
    sfondo.setColorAt(0.63, terra);
    sfondo.setColorAt(1, terra.darker(120));
    p.fillRect(cerchio, sfondo);

    switch (s) {
    case Soggetto::Flotta:
        p.setPen(QPen(Qt::white, 3, Qt::DashLine));
        p.drawLine(QPointF(cerchio.left(), c.y() + 55), QPointF(cerchio.right(), c.y() + 55));
        automobile(p, QRectF(c.x() - 72, c.y() - 30, 144, 80), QColor(0xC6, 0x28, 0x28));
        break;
    case Soggetto::Clienti:
        persona(p, QPointF(c.x() - 32, c.y() - 22), 17, QColor(0x1F, 0x5F, 0x9F));
        persona(p, QPointF(c.x() + 32, c.y() - 22), 17, QColor(0x2E, 0x7D, 0x32));
        // The middle figure, larger and lower, is drawn last so it stands in front of the two
        // beside it.
        persona(p, QPointF(c.x(), c.y() - 8), 20, QColor(0x37, 0x47, 0x4F));
        break;
    case Soggetto::Fornitori:
        camion(p, QRectF(c.x() - 70, c.y() - 36, 140, 92));
        break;
    case Soggetto::Scadenzario:
        calendario(p, QRectF(c.x() - 58, c.y() - 56, 94, 92));
        pneumatico(p, QPointF(c.x() + 40, c.y() + 36), 34);
        break;
    case Soggetto::Magazzino:
        scaffale(p, QRectF(c.x() - 60, c.y() - 58, 120, 116));
        break;
    case Soggetto::Inventario:
        appunti(p, QRectF(c.x() - 46, c.y() - 56, 92, 116));
        break;
    case Soggetto::Preventivi:
        documento(p, QRectF(c.x() - 46, c.y() - 56, 92, 112));
        break;
    case Soggetto::Lavoro:
        chiave(p, c, 100, 45, QColor(0x90, 0xA4, 0xAE));
        chiave(p, c, 100, -45, QColor(0xB0, 0xBE, 0xC5));
        break;
    }
    // A soft highlight on the upper half, like a glossy photograph.
    QLinearGradient lucido(cerchio.topLeft(), QPointF(cerchio.left(), c.y()));
    // The highlight fades from alpha 90 at the top to nothing at the centre line, covering the
    // upper half only.
    lucido.setColorAt(0, QColor(255, 255, 255, 90));
    lucido.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(cerchio.left(), cerchio.top(), cerchio.width(), cerchio.height() / 2),
               lucido);
    p.restore();
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(Qt::NoBrush);
    // The 5-px white ring is inset 2.5 px, half its width, so the stroke lies wholly inside the
    // circle; a 1-px outline then follows the circle's own edge.
    p.drawEllipse(cerchio.adjusted(2.5, 2.5, -2.5, -2.5));
    p.setPen(QPen(kAcciaio.darker(130), 1));
    p.drawEllipse(cerchio);
    return Finito(p, pm);
}

QPixmap Disegni::Didascalia(const QString &testo)
{
    QPixmap pm = tela(QSize(234, 28));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 28);
    g.setColorAt(0, QColor(0x2B, 0x6C, 0xB0));
    g.setColorAt(1, kBluScuro);
    p.setPen(QPen(QColor(0x0B, 0x2A, 0x4A), 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1-px outline on whole pixels, and a radius of 13 on a 27-px
    // height rounds the ends into a pill.
    p.drawRoundedRect(QRectF(0.5, 0.5, 233, 27), 13, 13);
    p.setPen(Qt::white);
    QFont f = carattere(13);
    QFontMetrics fm(f);
    // The font shrinks from 13 px one pixel at a time until the text is at most 220 px wide,
    // leaving 7 px each side of the 234-px pill. It never goes below 8 px, so text still too wide
    // at that size is used at 8 px anyway.
    while (fm.horizontalAdvance(testo) > 220 && f.pixelSize() > 8) {
        f.setPixelSize(f.pixelSize() - 1);
        fm = QFontMetrics(f);
    }
    p.setFont(f);
    // The caption goes through Scritta, so it can be kept apart like any other text.
    Scritta(p, QRectF(0, 0, 234, 28), Qt::AlignCenter, testo);
    return Finito(p, pm);
}

QPixmap Disegni::Titolo()
{
    QPixmap pm = tela(QSize(560, 86));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = carattere(70);
    f.setItalic(true);
    QPainterPath testo;
    // The wordmark is a filled path, not text, so it never goes through Scritta and is always
    // painted.
    testo.addText(0, 0, f, QStringLiteral("Brennomar"));
    const QRectF b = testo.boundingRect();
    // This moves the path so its bounding box is centred in 560 × 86; subtracting b.left() and
    // b.top() removes the offset that text paths carry from their baseline origin.
    testo.translate(QPointF((560 - b.width()) / 2 - b.left(), (86 - b.height()) / 2 - b.top()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow sits 3 px down and right and is drawn first, so the gradient letters cover it.
    p.drawPath(testo.translated(3, 3));
    QLinearGradient g(0, 0, 0, 86);
    g.setColorAt(0, QColor(0x5E, 0x9E, 0xD6));
    g.setColorAt(0.5, kBlu);
    g.setColorAt(1, kBluScuro);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(g);
    p.drawPath(testo);
    return Finito(p, pm);
}

QPixmap Disegni::Sottotitolo(const QString &testo)
{
    QPixmap pm = tela(QSize(900, 48));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kBluScuro);
    QFont f = carattere(17, false);
    f.setItalic(true);
    p.setFont(f);
    // Long text wraps within the 900 × 48 box instead of running off it.
    Scritta(p, QRectF(0, 0, 900, 48), Qt::AlignCenter | Qt::TextWordWrap, testo);
    return Finito(p, pm);
}

QPixmap Disegni::RigaCopyright(const QString &testo)
{
    QFont f = carattere(13, false);
    QFontMetrics fm(f);
    // The canvas is sized to the text's advance plus 8 px, so the line is never cut; the height is
    // fixed at 22.
    QPixmap pm = tela(QSize(fm.horizontalAdvance(testo) + 8, 22));
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kBluScuro);
    p.setFont(f);
    Scritta(p, pm.rect(), Qt::AlignCenter, testo);
    return Finito(p, pm);
}

QPixmap Disegni::Simbolo(Icona i, int lato)
{
    // The key holds both icon and side, so each size is painted once at its own resolution rather
    // than scaled from another.
    return Condiviso(QStringLiteral("Simbolo/%1/%2").arg(int(i)).arg(lato),
                     [i, lato] { return DisegnoSimbolo(i, lato); });
}

QPixmap Disegni::DisegnoSimbolo(Icona i, int lato)
{
    QPixmap pm = tela(QSize(lato, lato));
    QPainter p(&pm);
    icona(p, i, QRectF(0, 0, lato, lato));
    return Finito(p, pm);
}

QPixmap Disegni::Intestazione(QSize dimensione, Icona i, const QString &titolo,
                              const QStringList &righe, const QColor &sfondo)
{
    QPixmap pm = tela(dimensione);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The band darkens towards the text side, so that its white text reads all along it.
    QLinearGradient g(0, 0, dimensione.width(), 0);
    g.setColorAt(0, sfondo.darker(115));
    g.setColorAt(1, sfondo.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(QPointF(0, 0), dimensione).adjusted(6, 6, -6, -6), 10, 10);
    // The icon is at most 64 px and leaves at least 14 px above and below. At height 96 it is 64
    // px with its top at (96 − 64) / 2 = 16, and the text starts at x = 20 + 64 + 16 = 100.
    const int lato = qMin(64, dimensione.height() - 28);
    icona(p, i, QRectF(20, (dimensione.height() - lato) / 2.0, lato, lato));
    const qreal x = 20 + lato + 16;
    p.setPen(Qt::white);
    const qreal larghezza = dimensione.width() - x - 14;
    // Heading and lines form one block, centred in the height like the icon.
    p.setFont(carattere(12, false));
    QList<qreal> altezze;
    // Lines are measured first, in their own 12-px font, to size the whole block: 36 for the
    // heading, plus each line's height and 6 px of spacing. One 15-px line gives 36 + 21 = 57, so
    // at height 96 the heading's 40-px box starts at (96 − 57) / 2 = 19.5 and the line at 59.5.
    qreal blocco = righe.isEmpty() ? 0 : 40 - 4;
    for (const QString &r : righe) {
        const qreal h = p.boundingRect(QRectF(0, 0, larghezza, dimensione.height()),
                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, r)
                            .height();
        altezze << h;
        blocco += h + 6;
    }
    p.setFont(carattere(22));
    // Without lines, the heading's box is the full height and its text is centred vertically. With
    // lines, the box starts at least 12 px from the top, even when the block is taller than the
    // band.
    const qreal hTitolo = righe.isEmpty() ? dimensione.height() : 40;
    const qreal yTitolo = righe.isEmpty() ? 0 : qMax<qreal>(12, (dimensione.height() - blocco) / 2);
    Scritta(p, QRectF(x, yTitolo, dimensione.width() - x - 12, hTitolo),
            Qt::AlignLeft | Qt::AlignVCenter, titolo);
    p.setFont(carattere(12, false));
    qreal y = yTitolo + 40;
    for (int n = 0; n < righe.size(); ++n) {
        Scritta(p, QRectF(x, y, larghezza, dimensione.height() - y),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, righe[n]);
        // Each line starts where the previous one's measured height plus 6 px ends.
        y += altezze[n] + 6;
    }
    return Finito(p, pm);
}

QPixmap Disegni::Copertina(QSize d)
{
    QPixmap pm = tela(d);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, d.height());
    g.setColorAt(0, QColor(0x4E, 0x34, 0x2E));
    g.setColorAt(1, QColor(0x79, 0x55, 0x48));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The whole canvas is filled as a rounded brown card, and the car and wrench sit at fixed
    // offsets from its right edge.
    p.drawRoundedRect(QRectF(QPointF(0, 0), d), 14, 14);
    automobile(p, QRectF(d.width() - 250, 40, 220, 120), QColor(0x1F, 0x5F, 0x9F));
    chiave(p, QPointF(d.width() - 140, 220), 120, -20, QColor(0xB0, 0xBE, 0xC5));
    // The 560 × 86 wordmark is scaled to 360 px wide, about 55 px tall, and drawn with drawPixmap,
    // since it carries no recorded texts.
    p.drawPixmap(30, 70, Titolo().scaledToWidth(360, Qt::SmoothTransformation));
    p.setPen(Qt::white);
    p.setFont(carattere(16, false));
    Scritta(p, QRectF(34, 140, 380, 60), Qt::AlignLeft | Qt::TextWordWrap,
            QStringLiteral("Software per autofficine meccaniche"));
    p.setFont(carattere(15));
    Scritta(p, QRectF(30, d.height() - 110, d.width() - 60, 30), Qt::AlignLeft,
            QStringLiteral("Copyright \u00a9 2024 Morvane Software"));
    p.setFont(carattere(13, false));
    Scritta(p, QRectF(30, d.height() - 80, d.width() - 60, 30), Qt::AlignLeft,
            QStringLiteral("Tutti i diritti riservati - www.morvanesoftware.it"));
    return Finito(p, pm);
}

QPixmap Disegni::Informazioni(QSize d)
{
    QPixmap pm = tela(d);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPixmap testa =
        Intestazione(QSize(d.width(), 96), Icona::Info,
                     QStringLiteral("Informazioni sul programma"), {}, QColor(0x26, 0x32, 0x38));
    // The banner is pasted with Incolla so that, when texts are kept apart, its heading is carried
    // into this picture at its position.
    Incolla(p, QPointF(0, 0), testa);
    p.drawPixmap((d.width() - 400) / 2, 110, Titolo().scaledToWidth(400, Qt::SmoothTransformation));
    // The window's gradient runs from black: the dark lines stand on a light card of their own.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 235));
    // The card is sized for ten 22-px rows plus 16 px, running from 182 to 418, while the rows run
    // from 190 to 410.
    p.drawRoundedRect(QRectF(24, 182, d.width() - 48, 10 * 22 + 16), 12, 12);
    p.setPen(QColor(0x21, 0x21, 0x21));
    p.setFont(carattere(15, false));
    const QStringList righe = {
        QStringLiteral("Software per autofficine meccaniche"),
        QStringLiteral("Versione 1.0"),
        QString(),
        QStringLiteral("Schede di lavoro, preventivi, scadenzario manutenzioni,"),
        QStringLiteral("anagrafiche clienti e fornitori, magazzino autoricambi,"),
        QStringLiteral("inventario merce e parco automezzi."),
        QString(),
        QStringLiteral("Copyright \u00a9 2024 Morvane Software"),
        QString(),
        QStringLiteral("Per informazioni e assistenza scrivere a:"),
    };
    qreal y = 190;
    for (const QString &r : righe) {
        // Empty strings leave a blank 22-px row.
        Scritta(p, QRectF(10, y, d.width() - 20, 22), Qt::AlignHCenter, r);
        y += 22;
    }
    return Finito(p, pm);
}

namespace
{
QHash<QString, QPixmap> &Condivisi()
{
    // This function-local static is built on first use and cleared by the post-routine that
    // Condiviso registers.
    static QHash<QString, QPixmap> c;
    return c;
}
} // namespace

namespace
{
// The flag is off by default, so Scritta paints directly and no texts are recorded.
// TieniScritteDaParte turns it on, and nothing turns it off.
bool g_scritteDaParte = false;

// The texts kept apart: while a picture is painted, by the device painted on; once it is
// finished, by the picture's cache key (which its shared copies keep).
QHash<const QPaintDevice *, QList<Disegni::ScrittaImmagine>> &ScritteInCorso()
{
    static QHash<const QPaintDevice *, QList<Disegni::ScrittaImmagine>> s;
    return s;
}
QHash<qint64, QList<Disegni::ScrittaImmagine>> &ScritteFinite()
{
    static QHash<qint64, QList<Disegni::ScrittaImmagine>> s;
    return s;
}

// pm's texts moved by dove into the picture p paints.
void Aggiungi(QPainter &p, const QPixmap &pm, const QTransform &dove)
{
    for (Disegni::ScrittaImmagine s : Disegni::ScritteDi(pm)) {
        // The order matters: first the text's own placement inside pm, then pm's placement, then
        // the painter's current transform, matching how the pasted pixmap itself is drawn.
        s.trasformazione = s.trasformazione * dove * p.combinedTransform();
        // Records are appended to the target device's list, which that picture's Finito moves onto
        // the finished pixmap.
        ScritteInCorso()[p.device()].append(s);
    }
}
} // namespace

QPixmap Disegni::Finito(QPainter &p, const QPixmap &pm)
{
    // The records are taken, not just read, so no entry stays keyed by the device's address after
    // this painting is done.
    const QList<ScrittaImmagine> scritte = ScritteInCorso().take(p.device());
    // The painter is ended before pm is copied, so the copy holds everything painted.
    p.end();
    // The copy has its own cache key, under which the texts are filed; later shared copies of it
    // keep that key and so find the same texts.
    QPixmap finito = pm.copy();
    if (!scritte.isEmpty()) ScritteFinite().insert(finito.cacheKey(), scritte);
    return finito;
}

void Disegni::Scritta(QPainter &p, const QRectF &r, int allineamento, const QString &testo)
{
    if (!g_scritteDaParte) {
        p.drawText(r, allineamento, testo);
        return;
    }
    // Nothing is drawn here. The text is recorded with the painter's font, pen colour and full
    // transform, so it can be redrawn later exactly where it would have appeared.
    ScritteInCorso()[p.device()].append(
        {testo, p.font(), p.pen().color(), allineamento, r, p.combinedTransform()});
}

void Disegni::Incolla(QPainter &p, const QPointF &posizione, const QPixmap &pm)
{
    p.drawPixmap(posizione, pm);
    if (g_scritteDaParte) Aggiungi(p, pm, QTransform::fromTranslate(posizione.x(), posizione.y()));
}

QPixmap Disegni::Scalato(const QPixmap &pm, const QSize &dimensione)
{
    // KeepAspectRatio may leave s smaller than dimensione in one direction, so the factors below
    // come from the actual sizes: 560 × 86 scaled into 280 × 280 becomes 280 × 43, with factors
    // 0.5 and 0.5.
    const QPixmap s = pm.scaled(dimensione, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QList<ScrittaImmagine> scritte = ScritteDi(pm);
    // With no records, or a source with a zero side, the plain scaled copy is returned.
    if (scritte.isEmpty() || pm.width() == 0 || pm.height() == 0) return s;
    const QTransform scala =
        QTransform::fromScale(qreal(s.width()) / pm.width(), qreal(s.height()) / pm.height());
    // The records are filed under s's own key, each with the scale applied after its existing
    // transform.
    QList<ScrittaImmagine> &copia = ScritteFinite()[s.cacheKey()];
    for (ScrittaImmagine t : scritte) {
        t.trasformazione = t.trasformazione * scala;
        copia.append(t);
    }
    return s;
}

void Disegni::TieniScritteDaParte()
{
    // Call this before painting the pictures whose texts are wanted; pictures already finished or
    // cached keep no records.
    g_scritteDaParte = true;
}

QList<Disegni::ScrittaImmagine> Disegni::ScritteDi(const QPixmap &pm)
{
    // Outside the kept-apart mode, every pixmap has an empty list, and an unknown key also yields
    // an empty list.
    return g_scritteDaParte ? ScritteFinite().value(pm.cacheKey()) : QList<ScrittaImmagine>{};
}

QPixmap Disegni::Condiviso(const QString &chiave, const std::function<QPixmap()> &disegna)
{
    QHash<QString, QPixmap> &c = Condivisi();
    // A hit returns the cached pixmap, which shares its data with the entry in the cache.
    if (const auto i = c.constFind(chiave); i != c.constEnd()) return *i;
    // Pixmaps go with the application that made them.
    static const bool svuotata = [] {
        // qAddPostRoutine runs its function while the QCoreApplication is destroyed, which empties
        // the cache; the static initializer makes this registration happen once, on the first
        // miss.
        qAddPostRoutine([] { Condivisi().clear(); });
        return true;
    }();
    Q_UNUSED(svuotata);
    // The picture is drawn only on a miss and then stored, so a key is not drawn again unless the
    // cache is cleared.
    const QPixmap pm = disegna();
    c.insert(chiave, pm);
    return pm;
}
