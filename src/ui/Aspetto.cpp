#include "ui/Aspetto.h"

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

void Aspetto::Sfumatura(QWidget *w, const QColor &da, const QColor &a)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, da);
    g.setColorAt(1, a);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont Aspetto::Carattere(const QString &famiglia, int pixel, bool grassetto)
{
    QFont f(famiglia);
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}
