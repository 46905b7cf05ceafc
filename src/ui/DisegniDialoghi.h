#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures of the shared dialogs (checks, attachments, company logo, the print, preview and
// PDF windows), drawn at run time.
class DisegniDialoghi
{
public:
    enum class Simbolo { CodiceFiscale, PartitaIva, Carta, Iban, Graffetta, Logo };
    // What the print, preview and PDF windows show of their operation.
    enum class Uscita {
        Foglio,         // the document: a sheet with the logo, boxes and rows
        Stampante,      // a printer with a sheet coming out
        StampanteLente, // the printer under a magnifying glass
        FilePdf         // a file with a folded corner and the PDF band
    };

    // A banner: a symbol on the left, a heading and lines of text on a blue ground.
    static QPixmap Intestazione(QSize dimensione, Simbolo s, const QString &titolo,
                                const QStringList &righe);
    static QPixmap Gomma(int lato); // the eraser icon
    static QPixmap Euro(int lato);  // the small euro icon
    // The pictures in a row, altezza high, an arrow between one and the next.
    static QPixmap Percorso(const QList<Uscita> &uscite, int altezza);
    // A thin bar fading from steel blue to white, left to right.
    static QPixmap Separatore(QSize dimensione);
    // The built-in company logo: a blue euro sign on white, 297 x 184.
    static QImage LogoPredefinito();
    // The blank logo: 2 x 2 opaque white pixels.
    static QImage LogoBianco();
};
