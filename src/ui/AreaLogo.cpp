/*
 * Keeps an image and paints it scaled into the widget with its proportions kept, centred on a
 * white fill.
 */
#include "ui/AreaLogo.h"

#include <QPainter>

AreaLogo::AreaLogo(const QString &nome, QWidget *parent) : QWidget(parent)
{
    setObjectName(nome);
}

void AreaLogo::impostaImmagine(const QImage &immagine)
{
    m_immagine = immagine;
    update();
}

void AreaLogo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (m_immagine.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize s = m_immagine.size();
    // For example, a 200x100 image in a 100x100 widget scales to 100x50 and is drawn from y 25,
    // leaving white above and below.
    s.scale(size(), Qt::KeepAspectRatio);
    const QRect r(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.drawImage(r, m_immagine);
}
