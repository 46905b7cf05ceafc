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
    // A font by family, size in points and weight ("Verdana" 14 bold for the password
    // fields): the sizes the windows are designed with are points.
    static QFont Carattere(const QString &famiglia, qreal punti, bool grassetto = false);
    // The same with the size in pixels, for text painted into a picture of a fixed pixel size.
    static QFont CaratterePixel(const QString &famiglia, int pixel, bool grassetto = false);
    // Paints on w (a QFrame without a frame shape) the background and border that the style
    // sheet foglio draws on a QFrame, and keeps w's contents inside that border. A sheet set on
    // w itself would put every widget inside w under the style-sheet style, which keeps rule
    // caches for each one: here one hidden frame per distinct sheet carries it and is drawn
    // in w's place.
    static void Foglio(QWidget *w, const QString &foglio);
    // The text colour of a label or any widget drawing with its window text.
    static void ColoreTesto(QWidget *w, const QColor &colore);
    // A plain background of colore over the whole widget.
    static void Fondo(QWidget *w, const QColor &colore);
    // The width a line edit, editable combo or label needs to show testo whole in its own
    // font, frame and margins included.
    static int LarghezzaPer(const QWidget *w, const QString &testo);
    // Keeps w at least as wide as campione needs (LarghezzaPer); nothing for an empty one.
    static void LargoPer(QWidget *w, const QString &campione);
    // w's own font in bold, its letters spaced by spaziatura pixels.
    static void Grassetto(QWidget *w, int spaziatura = 0);
};
