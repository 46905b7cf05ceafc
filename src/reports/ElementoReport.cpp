/*
 * Builds OggettoReport values for templates. The factories fill only name, type and geometry
 * through Base and leave every other field at the struct's defaults. Each modifier goes through
 * Con, which copies the builder and changes only the copy, so deriving from a shared look never
 * alters it. The lambdas capture their arguments by reference, which holds because Con calls them
 * before it returns.
 */
#include "reports/ElementoReport.h"

namespace
{
OggettoReport Base(const QString &nome, OggettoReport::Tipo tipo, const QRectF &geometria)
{
    OggettoReport o;
    o.nome = nome;
    o.tipo = tipo;
    o.geometria = geometria;
    return o;
}
} // namespace

ElementoReport ElementoReport::Memo(const QString &nome, const QRectF &geometria,
                                    const QString &testo)
{
    OggettoReport o = Base(nome, OggettoReport::Tipo::Memo, geometria);
    o.testo = testo;
    return ElementoReport(o);
}

ElementoReport ElementoReport::Linea(const QString &nome, double x, double y, double lunghezza)
{
    // Lines are stored as zero-height rectangles. The painter draws them from the top left to the
    // bottom right corner, so lunghezza runs to the right of x.
    return ElementoReport(Base(nome, OggettoReport::Tipo::Linea, QRectF(x, y, lunghezza, 0)));
}

ElementoReport ElementoReport::LineaVerticale(const QString &nome, double x, double y,
                                              double altezza)
{
    // A zero-width rectangle: the line runs from y downward by altezza.
    return ElementoReport(Base(nome, OggettoReport::Tipo::Linea, QRectF(x, y, 0, altezza)));
}

ElementoReport ElementoReport::Rettangolo(const QString &nome, const QRectF &geometria)
{
    return ElementoReport(Base(nome, OggettoReport::Tipo::Rettangolo, geometria));
}

ElementoReport ElementoReport::Immagine(const QString &nome, const QRectF &geometria,
                                        const QImage &immagine)
{
    OggettoReport o = Base(nome, OggettoReport::Tipo::Immagine, geometria);
    o.immagine = immagine;
    return ElementoReport(o);
}

ElementoReport ElementoReport::Nome(const QString &nome) const
{
    return Con([&](OggettoReport &o) { o.nome = nome; });
}

ElementoReport ElementoReport::In(const QRectF &geometria) const
{
    return Con([&](OggettoReport &o) { o.geometria = geometria; });
}

ElementoReport ElementoReport::Testo(const QString &testo) const
{
    return Con([&](OggettoReport &o) { o.testo = testo; });
}

ElementoReport ElementoReport::Carattere(const QString &famiglia, double punti,
                                         bool grassetto) const
{
    return Con([&](OggettoReport &o) {
        o.famiglia = famiglia;
        o.punti = punti;
        o.grassetto = grassetto;
    });
}

// Unlike Carattere, this leaves famiglia as it is. grassetto is always overwritten, so Corpo(9) on
// a bold look makes it regular.
ElementoReport ElementoReport::Corpo(double punti, bool grassetto) const
{
    return Con([&](OggettoReport &o) {
        o.punti = punti;
        o.grassetto = grassetto;
    });
}

// The default sfondo is an invalid colour, so Colori(testo) also removes any background the look
// had.
ElementoReport ElementoReport::Colori(const QColor &testo, const QColor &sfondo) const
{
    return Con([&](OggettoReport &o) {
        o.coloreTesto = testo;
        o.sfondo = sfondo;
    });
}

ElementoReport ElementoReport::Sfondo(const QColor &sfondo) const
{
    return Con([&](OggettoReport &o) { o.sfondo = sfondo; });
}

ElementoReport ElementoReport::Allineato(Qt::Alignment allineamento) const
{
    return Con([&](OggettoReport &o) { o.allineamento = allineamento; });
}

ElementoReport ElementoReport::Interlinea(double mm) const
{
    return Con([&](OggettoReport &o) { o.interlinea = mm; });
}

ElementoReport ElementoReport::Tratto(const QColor &colore, double spessore) const
{
    return Con([&](OggettoReport &o) {
        o.coloreLinea = colore;
        o.spessoreLinea = spessore;
    });
}

// Only sets the flag; no modifier clears it, so every look derived from this one keeps it.
ElementoReport ElementoReport::AllargaAlTesto() const
{
    return Con([](OggettoReport &o) { o.allargaAlTesto = true; });
}

ElementoReport ElementoReport::InAngolo() const
{
    return Con([](OggettoReport &o) { o.immagineInAngolo = true; });
}
