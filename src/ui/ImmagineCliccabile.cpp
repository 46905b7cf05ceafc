/*
 * Paints a pixmap as a button: QAbstractButton supplies clicks and state, and this class only
 * draws the stored picture, stretched over the widget, darkening it while pressed.
 */
#include "ui/ImmagineCliccabile.h"

#include <QPainter>

ImmagineCliccabile::ImmagineCliccabile(const QString &nome, const QPixmap &immagine,
                                       QWidget *parent)
    : QAbstractButton(parent), m_immagine(immagine)
{
    setObjectName(nome);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    // For example, a 64x64 pixmap with a device pixel ratio of 2 fixes the widget at 32x32. A null
    // pixmap leaves the size free.
    if (!immagine.isNull()) setFixedSize(immagine.deviceIndependentSize().toSize());
}

void ImmagineCliccabile::impostaImmagine(const QPixmap &immagine)
{
    // The fixed size set in the constructor does not follow a new picture; the new pixmap is
    // stretched into it.
    m_immagine = immagine;
    update();
}

QSize ImmagineCliccabile::sizeHint() const
{
    return m_immagine.isNull() ? QSize(16, 16) : m_immagine.deviceIndependentSize().toSize();
}

void ImmagineCliccabile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_immagine.isNull()) p.drawPixmap(rect(), m_immagine);
    // A translucent black layer (alpha 30) over the picture shows the pressed state.
    if (isDown()) p.fillRect(rect(), QColor(0, 0, 0, 30));
}
