#include "ui/DisegniDialoghi.h"

#include "ui/Disegni.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{
const QColor kBluScuro(0x0B, 0x2A, 0x4A);
const QColor kBluEuro(0x1A, 0x4F, 0xB8);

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
    const qreal spessore = r * 0.26;
    QPen pen(colore, spessore, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(cerchio, 45 * 16, 270 * 16);
    pen.setWidthF(spessore * 0.75);
    p.setPen(pen);
    const qreal sx = c.x() - r * 1.45, dx = c.x() + r * 0.45;
    p.drawLine(QPointF(sx, c.y() - r * 0.22), QPointF(dx, c.y() - r * 0.22));
    p.drawLine(QPointF(sx, c.y() + r * 0.22), QPointF(dx, c.y() + r * 0.22));
}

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
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(carta.left() + carta.width() * 0.42,
                              carta.top() + 10 + i * carta.height() * 0.25,
                              carta.width() * (s == S::PartitaIva ? 0.32 : 0.48), 4));
        break;
    }
    case S::Carta: {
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
        euro(p, r.center(), r.height() * 0.22, kBluEuro);
        break;
    }
    }
    p.restore();
}
} // namespace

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
    const qreal lato = qMin<qreal>(64, d.height() - 20);
    simbolo(p, s, QRectF(16, (d.height() - lato) / 2.0, lato, lato));
    const qreal x = 16 + lato + 14;
    p.setPen(Qt::white);
    p.setFont(carattere(18));
    const qreal yTitolo = righe.isEmpty() ? 0 : 10;
    const qreal hTitolo = righe.isEmpty() ? d.height() : 28;
    p.drawText(QRectF(x, yTitolo, d.width() - x - 10, hTitolo), Qt::AlignLeft | Qt::AlignVCenter,
               titolo);
    p.setFont(carattere(11, false));
    qreal y = 40;
    for (const QString &r : righe) {
        const QRectF area(x, y, d.width() - x - 12, d.height() - y);
        const QRectF usato = p.boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, r);
        p.drawText(area, Qt::AlignLeft | Qt::TextWordWrap, r);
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
    p.drawEllipse(QRectF(0.5, 0.5, lato - 1, lato - 1));
    euro(p, QPointF(lato * 0.56, lato / 2.0), lato * 0.27, kBluEuro);
    return Disegni::Finito(p, pm);
}

QImage DisegniDialoghi::LogoPredefinito()
{
    QImage img(297, 184, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    euro(p, QPointF(160, 92), 62, kBluEuro);
    return img;
}

QImage DisegniDialoghi::LogoBianco()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
