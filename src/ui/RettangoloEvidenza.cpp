/*
 * Draws a field's focus highlight as a sibling widget stacked behind it, kept 4 units larger on
 * every side by filtering the field's move and resize events; di finds the existing one by name or
 * creates it.
 */
#include "ui/RettangoloEvidenza.h"

#include "ui/Protezione.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

RettangoloEvidenza::RettangoloEvidenza(QWidget *campo)
    : QWidget(campo->parentWidget()), m_campo(campo)
{
    // "eff" plus the field's name without its first three characters: "txtNome" gives "effNome",
    // the name di looks for.
    setObjectName(QStringLiteral("eff") + campo->objectName().mid(3));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    segui();
    campo->installEventFilter(this);
}

QWidget *RettangoloEvidenza::di(QWidget *campo)
{
    const QString nome = QStringLiteral("eff") + campo->objectName().mid(3);
    if (QWidget *p = campo->parentWidget()) {
        if (auto *w = p->findChild<QWidget *>(nome, Qt::FindDirectChildrenOnly)) return w;
    }
    // Without a parent there is no sibling to place behind the field.
    if (!campo->parentWidget()) return nullptr;
    return new RettangoloEvidenza(campo);
}

void RettangoloEvidenza::segui()
{
    setGeometry(m_campo->geometry().adjusted(-4, -4, 4, 4));
    stackUnder(m_campo);
}

bool RettangoloEvidenza::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == m_campo && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        Protetto([this] { segui(); }, m_campo);
    // Always false: the field still handles its own move and resize events.
    return false;
}

void RettangoloEvidenza::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient bordo(r.topLeft(), r.bottomLeft());
    bordo.setColorAt(0, QColor(255, 215, 0));
    bordo.setColorAt(1, Qt::white);
    p.setPen(QPen(QBrush(bordo), 2));
    p.setBrush(QColor(255, 255, 0));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
}
