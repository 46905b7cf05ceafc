#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

// One named object of a report page. Geometry is in millimetres: in a template it is relative
// to the area inside the page margins (or to its band), on a prepared page it is relative to
// the paper's top left corner. A memo prints its text literally, one line per line break, never
// wrapped and clipped to its rectangle.
struct OggettoReport {
    enum class Tipo { Memo, Immagine, Linea, Rettangolo };

    static constexpr double kMargineTesto = 0.5; // mm between a memo's border and its text

    QString nome;
    Tipo tipo = Tipo::Memo;
    QRectF geometria; // mm; a horizontal line has height 0

    // Memo text and its look.
    QString testo;
    QString famiglia = QStringLiteral("Arial"); // the design family; back ends map it
    double punti = 10;
    bool grassetto = false;
    QColor coloreTesto = Qt::black;
    QColor sfondo; // invalid: no background
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop;
    double interlinea = 0; // mm between baselines; 0: 1.2 times the font size
    // The memo grows to the right as far as its widest line needs, so that line is never cut.
    bool allargaAlTesto = false;

    // Lines and rectangle borders.
    QColor coloreLinea = Qt::black;
    double spessoreLinea = 0.26; // mm (one pixel at 96 dpi)

    QImage immagine;
    // The picture is fitted from the rectangle's top left corner instead of centred.
    bool immagineInAngolo = false;

    double Interlinea() const { return interlinea > 0 ? interlinea : punti * 1.2 * 25.4 / 72.0; }
    // The memo's text split at line breaks (CR LF, LF or CR); an empty text has no line.
    QStringList Righe() const;

    // Where both back ends draw the picture: scaled to fit the rectangle, proportions kept.
    QRectF AreaImmagine() const;
    // The memo's box as both back ends clip it, given the width (mm) of its widest line.
    QRectF AreaTesto(double larghezzaRiga) const;

    // A line as both back ends draw it: control characters become blanks.
    static QString Stampabile(const QString &riga);
};
