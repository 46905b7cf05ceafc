/*
 * Draws the pictures of the dialogs at run time: header banners with a drawn symbol, a gradient
 * separator, an eraser and a euro icon, two logo images, and a strip that shows a document's way
 * from a sheet to a printer, a preview or a PDF file. Each public function fills a transparent
 * pixmap, paints it with the helpers in the anonymous namespace and hands it to Disegni::Finito,
 * so the returned pixmap no longer keeps its paint engine. The two logo functions instead return
 * plain QImages that are not passed through Finito. Each helper takes a QPainter and a target
 * rectangle and scales every shape from that rectangle, so one drawing serves any size. Readable
 * header text goes through Disegni::Scritta, but the "PDF" label is drawn directly.
 */
#include "ui/DisegniDialoghi.h"

#include "ui/Disegni.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace
{
const QColor kBluScuro(0x0B, 0x2A, 0x4A);
const QColor kBluEuro(0x1A, 0x4F, 0xB8);

// The size is set in pixels rather than points, so text keeps the same proportion to the picture
// whatever the screen's resolution.
QFont carattere(int pixel, bool grassetto = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

// The euro sign drawn as strokes, so it looks the same whatever fonts are installed.
void euro(QPainter &p, QPointF c, qreal r, const QColor &colore)
{
    // Stroke thickness is 26% of the radius: for the default logo's radius of 62 the ring is about
    // 16 px thick and the bars about 12 px.
    const qreal spessore = r * 0.26;
    QPen pen(colore, spessore, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Angles are in sixteenths of a degree: the arc starts at 45° and sweeps 270°
    // counterclockwise, leaving the opening on the right.
    p.drawArc(cerchio, 45 * 16, 270 * 16);
    pen.setWidthF(spessore * 0.75);
    p.setPen(pen);
    // The bars run from 1.45 r left of the centre to 0.45 r right of it, so they stick out past
    // the ring's left side; callers shift the centre right to balance this.
    const qreal sx = c.x() - r * 1.45, dx = c.x() + r * 0.45;
    p.drawLine(QPointF(sx, c.y() - r * 0.22), QPointF(dx, c.y() - r * 0.22));
    p.drawLine(QPointF(sx, c.y() + r * 0.22), QPointF(dx, c.y() + r * 0.22));
}

// Leaves its pen and brush set on p; callers set their own pen and brush before drawing anything
// else.
void rettangolo(QPainter &p, const QRectF &r, const QColor &bordo, const QColor &fondo,
                qreal raggio = 4)
{
    p.setPen(QPen(bordo, 2));
    p.setBrush(fondo);
    p.drawRoundedRect(r, raggio, raggio);
}

void simbolo(QPainter &p, DisegniDialoghi::Simbolo s, const QRectF &r)
{
    using S = DisegniDialoghi::Simbolo;
    // Saved and restored so the symbol's pens and brushes do not carry over into the header text
    // drawn after it.
    p.save();
    switch (s) {
    case S::CodiceFiscale:
    case S::PartitaIva: {
        // A card with a photo block and text lines.
        const QRectF carta = r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.15);
        rettangolo(p, carta, QColor(0x1B, 0x5E, 0x20), QColor(0xE8, 0xF5, 0xE9), 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x66, 0xBB, 0x6A));
        p.drawRect(
            QRectF(carta.left() + 6, carta.top() + 8, carta.width() * 0.3, carta.height() - 16));
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        // Three bars spaced a quarter of the card's height apart; the shorter bars of PartitaIva
        // are the only difference from CodiceFiscale.
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(carta.left() + carta.width() * 0.42,
                              carta.top() + 10 + i * carta.height() * 0.25,
                              carta.width() * (s == S::PartitaIva ? 0.32 : 0.48), 4));
        break;
    }
    case S::Carta: {
        // A dark band across the card and a small yellow block below it, on a blue card taking the
        // middle 64% of the height.
        const QRectF carta = r.adjusted(0, r.height() * 0.18, 0, -r.height() * 0.18);
        rettangolo(p, carta, QColor(0x0D, 0x47, 0xA1), QColor(0x42, 0x85, 0xF4), 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawRect(QRectF(carta.left(), carta.top() + carta.height() * 0.2, carta.width(),
                          carta.height() * 0.18));
        p.setBrush(QColor(0xFF, 0xD5, 0x4F));
        p.drawRoundedRect(QRectF(carta.left() + 8, carta.top() + carta.height() * 0.5, 14, 10), 2,
                          2);
        break;
    }
    case S::Iban: {
        // A bank building.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xEC, 0xEF, 0xF1));
        QPainterPath tetto;
        tetto.moveTo(r.left(), r.top() + r.height() * 0.32);
        tetto.lineTo(r.center().x(), r.top() + r.height() * 0.05);
        tetto.lineTo(r.right(), r.top() + r.height() * 0.32);
        tetto.closeSubpath();
        p.drawPath(tetto);
        // Four columns stepping by (width − 12) / 3.6: for a 64-px symbol the step is about 14.4
        // px, so the columns start at 6, 20.4, 34.8 and 49.2 and the last ends at about 55.6,
        // inside the roof.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(r.left() + 6 + i * (r.width() - 12) / 3.6,
                              r.top() + r.height() * 0.38, r.width() * 0.1, r.height() * 0.4));
        p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.82, r.width(), r.height() * 0.12));
        break;
    }
    case S::Graffetta: {
        // A paper clip: three nested rounded loops drawn as one stroke.
        QPen pen(QColor(0xCF, 0xD8, 0xDC), r.width() * 0.08, Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const qreal w = r.width(), h = r.height();
        QPainterPath g;
        // Negative sweep angles in arcTo turn clockwise, so each arc bends back into the next
        // straight side of the clip.
        g.moveTo(r.left() + w * 0.62, r.top() + h * 0.30);
        g.lineTo(r.left() + w * 0.62, r.top() + h * 0.78);
        g.arcTo(QRectF(r.left() + w * 0.38, r.top() + h * 0.66, w * 0.24, h * 0.24), 0, -180);
        g.lineTo(r.left() + w * 0.38, r.top() + h * 0.18);
        g.arcTo(QRectF(r.left() + w * 0.38, r.top() + h * 0.04, w * 0.34, h * 0.28), 180, -180);
        g.lineTo(r.left() + w * 0.72, r.top() + h * 0.84);
        g.arcTo(QRectF(r.left() + w * 0.26, r.top() + h * 0.62, w * 0.46, h * 0.36), 0, -180);
        g.lineTo(r.left() + w * 0.26, r.top() + h * 0.36);
        p.drawPath(g);
        break;
    }
    case S::Logo: {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.15), 4, 4);
        // The euro's radius is 22% of the symbol's height, which fits inside the white block's
        // 70%.
        euro(p, r.center(), r.height() * 0.22, kBluEuro);
        break;
    }
    }
    p.restore();
}
// Width of each picture of the print, preview and PDF windows for a height of 1.
qreal larghezza(DisegniDialoghi::Uscita u)
{
    using U = DisegniDialoghi::Uscita;
    switch (u) {
    case U::Foglio:
        return 0.74;
    case U::Stampante:
        return 1.2;
    case U::StampanteLente:
        return 1.32;
    case U::FilePdf:
        return 0.8;
    }
    // Reached only for a value outside the enumeration; without it that path would return nothing.
    return 1;
}
constexpr qreal kFreccia = 0.42; // the arrow between two pictures, and the gap on each side
constexpr qreal kSpazio = 0.08;

// A sheet of paper of this shape with its shadow: white, thin grey edge.
void carta(QPainter &p, const QPainterPath &forma)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(forma.translated(2, 2));
    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1));
    p.setBrush(Qt::white);
    p.drawPath(forma);
}

void carta(QPainter &p, const QRectF &r)
{
    QPainterPath forma;
    forma.addRect(r);
    carta(p, forma);
}

// Rows of print on a sheet, some shorter, like text.
void righe(QPainter &p, const QRectF &r, int quante, const QColor &colore)
{
    // Pen thickness is the row pitch divided by 3.2, never under 1 px: five rows in 40 px give 8
    // px per row and a 2.5 px line.
    p.setPen(QPen(colore, qMax<qreal>(1, r.height() / (quante * 3.2))));
    for (int i = 0; i < quante; ++i) {
        const qreal y = r.top() + (i + 0.5) * r.height() / quante;
        // Rows 1, 4, 7… stop 30% short of the right edge, breaking up the block like the ends of
        // paragraphs.
        const qreal fine = r.right() - (i % 3 == 1 ? r.width() * 0.3 : 0);
        p.drawLine(QPointF(r.left(), y), QPointF(fine, y));
    }
}

void foglio(QPainter &p, const QRectF &r)
{
    // Shrunk by 1 px at the top and left and 3 px at the bottom and right, leaving room for the
    // 2-px shadow and the pen.
    const QRectF f = r.adjusted(1, 1, -3, -3);
    carta(p, f);
    const qreal w = f.width(), h = f.height();
    const auto parte = [&](qreal x, qreal y, qreal lw, qreal lh) {
        return QRectF(f.left() + x * w, f.top() + y * h, lw * w, lh * h);
    };
    // The logo and the number box, as the documents have them.
    const QRectF logo = parte(0.08, 0.06, 0.38, 0.17);
    // The euro is nudged right by 6% of the logo box to balance its bars sticking out to the left.
    euro(p, logo.center() + QPointF(logo.width() * 0.06, 0), logo.height() * 0.3, kBluEuro);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0xDE, 0xF5));
    p.drawRect(parte(0.52, 0.06, 0.40, 0.1));
    righe(p, parte(0.52, 0.19, 0.40, 0.08), 2, QColor(0x90, 0x90, 0x90));
    righe(p, parte(0.08, 0.27, 0.84, 0.06), 1, QColor(0x90, 0x90, 0x90));
    // The rows' box, then the totals.
    const QRectF tabella = parte(0.08, 0.37, 0.84, 0.40);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tabella);
    p.drawLine(QPointF(tabella.left() + tabella.width() * 0.22, tabella.top()),
               QPointF(tabella.left() + tabella.width() * 0.22, tabella.bottom()));
    righe(p, tabella.adjusted(tabella.width() * 0.28, 2, -3, -2), 5, QColor(0xB0, 0xB0, 0xB0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0xDE, 0xF5));
    p.drawRect(parte(0.08, 0.81, 0.62, 0.07));
    p.setBrush(QColor(0xFF, 0xA7, 0x26));
    p.drawRect(parte(0.70, 0.81, 0.22, 0.07));
}

void stampante(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    const auto parte = [&](qreal x, qreal y, qreal lw, qreal lh) {
        return QRectF(r.left() + x * w, r.top() + y * h, lw * w, lh * h);
    };
    // The paper waiting at the back.
    const QRectF dietro = parte(0.24, 0.02, 0.52, 0.34);
    // Order matters: the waiting paper (0.02–0.36 of the height) is drawn first so the body,
    // starting at 0.28, hides its lower part.
    carta(p, dietro);
    righe(p,
          dietro.adjusted(dietro.width() * 0.14, dietro.height() * 0.2, -dietro.width() * 0.14,
                          -dietro.height() * 0.35),
          3, QColor(0xB0, 0xB0, 0xB0));
    // The body.
    const QRectF corpo = parte(0.02, 0.28, 0.96, 0.44);
    QLinearGradient g(corpo.topLeft(), corpo.bottomLeft());
    g.setColorAt(0, QColor(0xF5, 0xF7, 0xF8));
    g.setColorAt(0.55, QColor(0xCF, 0xD8, 0xDC));
    g.setColorAt(1, QColor(0x78, 0x90, 0x9C));
    p.setPen(QPen(QColor(0x45, 0x5A, 0x64), 1.5));
    p.setBrush(g);
    // The corner radius follows the height, so the body's rounding stays in proportion at any
    // size.
    p.drawRoundedRect(corpo, h * 0.07, h * 0.07);
    // The slot the sheet comes out of, the light and the keys.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x37, 0x47, 0x4F));
    p.drawRoundedRect(parte(0.16, 0.60, 0.68, 0.06), 2, 2);
    p.setBrush(QColor(0x43, 0xA0, 0x47));
    p.drawEllipse(QPointF(r.left() + w * 0.87, r.top() + h * 0.40), h * 0.035, h * 0.035);
    p.setBrush(QColor(0x90, 0xA4, 0xAE));
    for (int i = 0; i < 2; ++i)
        p.drawRoundedRect(parte(0.60 + i * 0.09, 0.37, 0.06, 0.05), 1, 1);
    // The printed sheet coming out at the front.
    QPainterPath uscito;
    // The printed sheet starts at 0.63, over the slot at 0.60–0.66, and widens towards the bottom,
    // so it seems to come out of the slot towards the viewer.
    uscito.moveTo(r.left() + w * 0.22, r.top() + h * 0.63);
    uscito.lineTo(r.left() + w * 0.78, r.top() + h * 0.63);
    uscito.lineTo(r.left() + w * 0.84, r.bottom() - 2);
    uscito.lineTo(r.left() + w * 0.16, r.bottom() - 2);
    uscito.closeSubpath();
    p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 1));
    p.setBrush(Qt::white);
    p.drawPath(uscito);
    righe(p, parte(0.26, 0.72, 0.48, 0.2), 3, QColor(0x42, 0x7A, 0xA8));
}

void lente(QPainter &p, QPointF centro, qreal raggio)
{
    // The handle first, so the ring covers its end.
    p.save();
    // In the rotated frame the handle lies along the x axis, from 0.9 to 1.9 radii out, so it
    // points down and to the right and its start is hidden under the ring.
    p.translate(centro);
    p.rotate(45);
    QLinearGradient g(0, -raggio * 0.16, 0, raggio * 0.16);
    g.setColorAt(0, QColor(0x6D, 0x4C, 0x41));
    g.setColorAt(1, QColor(0x3E, 0x27, 0x23));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(raggio * 0.9, -raggio * 0.16, raggio * 1.0, raggio * 0.32),
                      raggio * 0.12, raggio * 0.12);
    // Restored before the ring so the glass gradient and ellipse use the caller's coordinates, not
    // the rotated frame.
    p.restore();
    // The gradient's centre is moved up and left, giving the glass a highlight on that side.
    QRadialGradient vetro(centro - QPointF(raggio * 0.3, raggio * 0.3), raggio * 1.2);
    vetro.setColorAt(0, QColor(255, 255, 255, 200));
    vetro.setColorAt(1, QColor(0x81, 0xD4, 0xFA, 150));
    p.setPen(QPen(QColor(0x45, 0x5A, 0x64), raggio * 0.18));
    p.setBrush(vetro);
    p.drawEllipse(centro, raggio, raggio);
}

void filePdf(QPainter &p, const QRectF &r)
{
    const qreal w = r.width(), h = r.height();
    // The sheet is inset 10% of the width on each side, with 2–3 px taken off for the shadow.
    const QRectF f(r.left() + w * 0.1, r.top() + 1, w * 0.8 - 2, h - 3);
    // The folded corner is square, 30% of the sheet's width, so the fold line is a diagonal.
    const qreal orecchia = f.width() * 0.3;
    QPainterPath forma;
    forma.moveTo(f.topLeft());
    forma.lineTo(f.right() - orecchia, f.top());
    forma.lineTo(f.right(), f.top() + orecchia);
    forma.lineTo(f.bottomRight());
    forma.lineTo(f.bottomLeft());
    forma.closeSubpath();
    carta(p, forma);
    QPainterPath piega;
    piega.moveTo(f.right() - orecchia, f.top());
    piega.lineTo(f.right() - orecchia, f.top() + orecchia);
    piega.lineTo(f.right(), f.top() + orecchia);
    piega.closeSubpath();
    p.setBrush(QColor(0xE0, 0xE0, 0xE0));
    p.drawPath(piega);
    // The text rows start below the folded corner, at 1.2 times its size.
    righe(p,
          QRectF(f.left() + f.width() * 0.14, f.top() + orecchia * 1.2, f.width() * 0.72, h * 0.24),
          3, QColor(0xB0, 0xB0, 0xB0));
    // The band reaches past the sheet's left edge, as file icons show it.
    const QRectF banda(r.left(), f.top() + h * 0.56, w * 0.78, h * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.drawRoundedRect(banda, 2, 2);
    p.setPen(Qt::white);
    // Font size is 62% of the band's height, never below 6 px; the label is drawn as graphics, so
    // it is not among the texts Scritta keeps apart.
    p.setFont(carattere(qMax(6, int(banda.height() * 0.62))));
    p.drawText(banda, Qt::AlignCenter, QStringLiteral("PDF"));
}

void freccia(QPainter &p, const QRectF &r)
{
    // a is half the arrow's width: the shaft is 0.56a thick and the head 1.4a tall and 0.8a long.
    // With a height of 100 the arrow is 42 wide, so a = 21, the shaft is about 11.8 px and the
    // head 29.4 px tall.
    const qreal y = r.center().y(), a = r.width() * 0.5;
    QPainterPath f;
    f.moveTo(r.left(), y - a * 0.28);
    f.lineTo(r.right() - a * 0.8, y - a * 0.28);
    f.lineTo(r.right() - a * 0.8, y - a * 0.7);
    f.lineTo(r.right(), y);
    f.lineTo(r.right() - a * 0.8, y + a * 0.7);
    f.lineTo(r.right() - a * 0.8, y + a * 0.28);
    f.lineTo(r.left(), y + a * 0.28);
    f.closeSubpath();
    QLinearGradient g(0, y - a * 0.7, 0, y + a * 0.7);
    g.setColorAt(0, QColor(0x42, 0x7A, 0xA8).lighter(140));
    g.setColorAt(1, QColor(0x42, 0x7A, 0xA8).darker(120));
    p.setPen(QPen(kBluScuro, 1));
    p.setBrush(g);
    p.drawPath(f);
}

void uscita(QPainter &p, DisegniDialoghi::Uscita u, const QRectF &r)
{
    using U = DisegniDialoghi::Uscita;
    // Saved and restored so each picture's pens and brushes do not affect the next arrow.
    p.save();
    switch (u) {
    case U::Foglio:
        foglio(p, r);
        break;
    case U::Stampante:
        stampante(p, r);
        break;
    case U::StampanteLente: {
        const qreal h = r.height();
        // The printer fills the top-left 82% in both directions and the lens, with a radius of a
        // quarter of the height, sits 0.46 h from the right edge at mid height, over the printer's
        // right side.
        stampante(p, QRectF(r.left(), r.top(), r.width() * 0.82, h * 0.82));
        lente(p, QPointF(r.right() - h * 0.46, r.top() + h * 0.5), h * 0.25);
        break;
    }
    case U::FilePdf:
        filePdf(p, r);
        break;
    }
    p.restore();
}
} // namespace

// Picture widths are summed as multiples of the height, plus an arrow and two gaps between
// neighbours. For {Foglio, FilePdf} at height 100: 0.74 + 0.42 + 0.16 + 0.8 = 2.12, so 212 px; the
// sheet covers 0–74, the arrow 82–124 and the PDF file 132–212.
QPixmap DisegniDialoghi::Percorso(const QList<Uscita> &uscite, int altezza)
{
    qreal w = 0;
    for (qsizetype i = 0; i < uscite.size(); ++i)
        w += larghezza(uscite[i]) + (i ? kFreccia + 2 * kSpazio : 0);
    // At least 1×1, so an empty list or a zero height still makes a valid pixmap that simply stays
    // transparent.
    QPixmap pm(qMax(1, qCeil(w * altezza)), qMax(1, altezza));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    qreal x = 0;
    for (qsizetype i = 0; i < uscite.size(); ++i) {
        if (i) {
            x += kSpazio * altezza;
            freccia(p, QRectF(x, 0, kFreccia * altezza, altezza));
            x += (kFreccia + kSpazio) * altezza;
        }
        const qreal l = larghezza(uscite[i]) * altezza;
        uscita(p, uscite[i], QRectF(x, 0, l, altezza));
        x += l;
    }
    return Disegni::Finito(p, pm);
}

QPixmap DisegniDialoghi::Separatore(QSize d)
{
    // The pixmap is at least 1×1, but the gradient fills only d, so a zero size leaves that one
    // pixel transparent.
    QPixmap pm(d.expandedTo(QSize(1, 1)));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QLinearGradient g(0, 0, d.width(), 0);
    g.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
    g.setColorAt(1, Qt::white);
    p.fillRect(QRect(QPoint(0, 0), d), g);
    return Disegni::Finito(p, pm);
}

QPixmap DisegniDialoghi::Intestazione(QSize d, Simbolo s, const QString &titolo,
                                      const QStringList &righe)
{
    QPixmap pm(d);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, d.width(), 0);
    g.setColorAt(0, kBluScuro);
    g.setColorAt(1, kBluScuro.lighter(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(QPointF(0, 0), d).adjusted(4, 4, -4, -4), 8, 8);
    // The symbol's side is the height minus 20, never more than 64: a 60-px header gives a 40-px
    // symbol centred 10 px from the top, and the text then starts at 16 + 40 + 14 = 70.
    const qreal lato = qMin<qreal>(64, d.height() - 20);
    simbolo(p, s, QRectF(16, (d.height() - lato) / 2.0, lato, lato));
    const qreal x = 16 + lato + 14;
    p.setPen(Qt::white);
    p.setFont(carattere(18));
    // Without lines the title is centred vertically over the whole height; with lines it takes a
    // 28-px band from y = 10 and the lines start at y = 40.
    const qreal yTitolo = righe.isEmpty() ? 0 : 10;
    const qreal hTitolo = righe.isEmpty() ? d.height() : 28;
    Disegni::Scritta(p, QRectF(x, yTitolo, d.width() - x - 10, hTitolo),
                     Qt::AlignLeft | Qt::AlignVCenter, titolo);
    p.setFont(carattere(11, false));
    qreal y = 40;
    for (const QString &r : righe) {
        const QRectF area(x, y, d.width() - x - 12, d.height() - y);
        // The wrapped height is measured separately, so y advances by the same amount even when
        // Scritta draws nothing because texts are kept apart.
        const QRectF usato = p.boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, r);
        Disegni::Scritta(p, area, Qt::AlignLeft | Qt::TextWordWrap, r);
        y += usato.height() + 2;
    }
    return Disegni::Finito(p, pm);
}

QPixmap DisegniDialoghi::Gomma(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn around the centre and turned 35° counterclockwise; the body is 90% of the side long
    // and 42% wide, split 58% red and 42% blue.
    p.translate(lato / 2.0, lato / 2.0);
    p.rotate(-35);
    const qreal w = lato * 0.9, h = lato * 0.42;
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xE5, 0x73, 0x73));
    p.drawRoundedRect(QRectF(-w / 2, -h / 2, w * 0.58, h), 2, 2);
    p.setBrush(QColor(0x42, 0x7A, 0xC8));
    p.drawRoundedRect(QRectF(-w / 2 + w * 0.58, -h / 2, w * 0.42, h), 2, 2);
    return Disegni::Finito(p, pm);
}

QPixmap DisegniDialoghi::Euro(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::white);
    // Inset by half a pixel so the 1-px outline stays fully inside the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, lato - 1, lato - 1));
    // The centre is at 56% of the width because the euro's bars reach further left than its ring
    // reaches right.
    euro(p, QPointF(lato * 0.56, lato / 2.0), lato * 0.27, kBluEuro);
    return Disegni::Finito(p, pm);
}

QImage DisegniDialoghi::LogoPredefinito()
{
    // An opaque white 297×184 image with the euro drawn at (160, 92) with a radius of 62, set
    // right of the middle for the same reason as the icon.
    QImage img(297, 184, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    euro(p, QPointF(160, 92), 62, kBluEuro);
    return img;
}

QImage DisegniDialoghi::LogoBianco()
{
    // A 2×2 image of opaque white.
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
