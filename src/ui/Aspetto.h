#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// Shared looks of the windows.
class Aspetto
{
public:
    // A vertical gradient from da (top) to a (bottom) as the widget's background.
    static void Sfumatura(QWidget *w, const QColor &da, const QColor &a);
    // A font by family, pixel size and weight ("Verdana" 14 bold for the password fields).
    static QFont Carattere(const QString &famiglia, int pixel, bool grassetto = false);
};
