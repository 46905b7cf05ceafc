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

    // Lines and rectangle borders.
    QColor coloreLinea = Qt::black;
    double spessoreLinea = 0.26; // mm (one pixel at 96 dpi)

    QImage immagine;

    double Interlinea() const { return interlinea > 0 ? interlinea : punti * 1.2 * 25.4 / 72.0; }
    // The memo's text split at line breaks (CR LF, LF or CR); an empty text has no line.
    QStringList Righe() const;

    // A line as both back ends draw it: control characters become blanks.
    static QString Stampabile(const QString &riga);
};
