#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>

class QPainter;

// The program's own pictures, drawn at run time: tiles and caption pictures of the start
// menu, title pictures, icons and the headers of the shell's windows.
class Disegni
{
public:
    enum class Soggetto {
        Flotta,
        Clienti,
        Fornitori,
        Scadenzario,
        Magazzino,
        Inventario,
        Preventivi,
        Lavoro
    };
    enum class Icona { Info, Guida, Copyright, Esci, Lucchetto, Pdf, Email, Web };

    // The picture under chiave, drawn by disegna the first time only: windows that show the
    // same picture share one copy (QPixmap is implicitly shared). Emptied when the
    // application ends.
    static QPixmap Condiviso(const QString &chiave, const std::function<QPixmap()> &disegna);
    // Ends p's drawing on pm and returns the pixels alone: a painted pixmap keeps its paint
    // engine, with the engine's buffers, as long as it lives.
    static QPixmap Finito(QPainter &p, const QPixmap &pm);

    // A text meant to be read, written into a picture in p's font and pen colour. Icons and
    // illustrations draw their letters as graphics, not through here.
    static void Scritta(QPainter &p, const QRectF &r, int allineamento, const QString &testo);
    // pm drawn into the picture p paints, at posizione, texts included.
    static void Incolla(QPainter &p, const QPointF &posizione, const QPixmap &pm);
    // pm scaled smoothly into dimensione, keeping its aspect ratio, texts included.
    static QPixmap Scalato(const QPixmap &pm, const QSize &dimensione);

    // The texts of pictures kept apart, for looking at each text over whatever it ends up
    // drawn on: from then on Scritta draws nothing, and the texts stay with the picture they
    // were written into (ScritteDi), with where and how they would have been drawn. Set
    // before any picture is made; the program never sets it.
    struct ScrittaImmagine {
        QString testo;
        QFont carattere;
        QColor colore;
        int allineamento = 0;
        QRectF rettangolo;         // in the coordinates of trasformazione
        QTransform trasformazione; // into the picture's pixels
    };
    static void TieniScritteDaParte();
    static QList<ScrittaImmagine> ScritteDi(const QPixmap &pm);

    static QPixmap Tessera(Soggetto s);              // circular photograph, 188 x 178, shared
    static QPixmap Didascalia(const QString &testo); // caption picture, 234 x 28
    static QPixmap Titolo();                         // the product name
    static QPixmap Sottotitolo(const QString &testo);
    static QPixmap RigaCopyright(const QString &testo);
    static QPixmap Simbolo(Icona i, int lato); // shared
    // A header: an icon on the left, a heading and lines of text.
    static QPixmap Intestazione(QSize dimensione, Icona i, const QString &titolo,
                                const QStringList &righe, const QColor &sfondo);
    static QPixmap Copertina(QSize dimensione);    // the copyright window's picture
    static QPixmap Informazioni(QSize dimensione); // the about window's picture

private:
    static QPixmap DisegnoTessera(Soggetto s);
    static QPixmap DisegnoSimbolo(Icona i, int lato);
};
