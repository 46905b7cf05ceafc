#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Pictures of the shared dialogs (checks, attachments, company logo), drawn at run time.
class DisegniDialoghi
{
public:
    enum class Simbolo { CodiceFiscale, PartitaIva, Carta, Iban, Graffetta, Logo };

    // A banner: a symbol on the left, a heading and lines of text on a blue ground.
    static QPixmap Intestazione(QSize dimensione, Simbolo s, const QString &titolo,
                                const QStringList &righe);
    static QPixmap Gomma(int lato); // the eraser icon
    static QPixmap Euro(int lato);  // the small euro icon
    // The built-in company logo: a blue euro sign on white, 297 x 184.
    static QImage LogoPredefinito();
    // The blank logo: 2 x 2 opaque white pixels.
    static QImage LogoBianco();
};
