/*
 * Paints the prepared pages stacked vertically on a grey desk, each centred horizontally with a
 * dark shadow, at a scale in pixels per millimetre. The size hint and the painting lay pages out
 * the same way: a border above, below and between the sheets, the widest sheet setting the width.
 * Setting the scale resizes the widget to that hint.
 */
#include "ui/FogliAnteprima.h"

#include "reports/DisegnoReport.h"

#include <QPaintEvent>
#include <QPainter>

FogliAnteprima::FogliAnteprima(QList<PaginaReport> pagine, QWidget *parent)
    : QWidget(parent), m_pagine(std::move(pagine))
{
    setAutoFillBackground(false);
}

void FogliAnteprima::ImpostaScala(double pixelPerMm)
{
    // Out-of-range scales are clamped, so 100 becomes 40 and 0 becomes 0.2.
    m_scala = qBound(0.2, pixelPerMm, 40.0);
    resize(sizeHint());
    update();
}

QSizeF FogliAnteprima::PaginaPiuGrande() const
{
    QSizeF s(0, 0);
    for (const auto &p : m_pagine)
        s = s.expandedTo(p.dimensioni);
    // With no pages, or only sizes that are empty, the result is 210×297 mm.
    return s.isEmpty() ? QSizeF(210, 297) : s;
}

QSize FogliAnteprima::sizeHint() const
{
    double larghezza = 0;
    double altezza = kBordo;
    // For two 210×297 pages at 2 px/mm, the width is 420 + 32 = 452 and the height is 16 + (594 +
    // 16) × 2 = 1236.
    for (const auto &p : m_pagine) {
        larghezza = qMax(larghezza, p.dimensioni.width() * m_scala);
        altezza += p.dimensioni.height() * m_scala + kBordo;
    }
    return QSize(int(larghezza) + 2 * kBordo, int(altezza));
}

void FogliAnteprima::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    double y = kBordo;
    for (const auto &pagina : m_pagine) {
        const QSizeF s = pagina.dimensioni * m_scala;
        const QRectF foglio((width() - s.width()) / 2, y, s.width(), s.height());
        y += s.height() + kBordo;
        // y has already moved on, so skipped sheets keep the later ones in place. The 4-pixel
        // widening covers the shadow.
        if (!foglio.adjusted(0, 0, 4, 4).intersects(event->rect())) continue;
        p.fillRect(foglio.translated(3, 3), QColor(0x40, 0x40, 0x40));
        DisegnaPagina(p, pagina, foglio);
    }
}
