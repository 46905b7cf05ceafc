/*
 * Builds report templates by appending objects to the held model m_m. Every shape helper ends in
 * Aggiungi, which converts an ElementoReport to an OggettoReport, appends it and returns a
 * reference so the caller can adjust it.
 */
#include "reports/DisegnoModello.h"

ModelloReport DisegnoModello::Vuoto(const QString &nome, const QString &titolo,
                                    const QString &soggetto)
{
    ModelloReport m;
    m.nome = nome;
    // The document info holds title, subject, generator name and author.
    m.info = {titolo, soggetto, QStringLiteral("FastReport"), QStringLiteral("Morvane Software")};
    return m;
}

OggettoReport &DisegnoModello::Aggiungi(const ElementoReport &e)
{
    m_m.oggetti.append(e.Oggetto());
    // The reference points into the list, so adjust it right away; a later append may move the
    // elements.
    return m_m.oggetti.last();
}

OggettoReport &DisegnoModello::Memo(const QString &nome, const QRectF &r, double punti,
                                    bool grassetto, Qt::Alignment a)
{
    // The name is also used as the memo's text.
    return Fisso(nome, nome, r, punti, grassetto, a);
}

OggettoReport &DisegnoModello::Fisso(const QString &nome, const QString &testo, const QRectF &r,
                                     double punti, bool grassetto, Qt::Alignment a)
{
    return Aggiungi(ElementoReport::Memo(nome, r, testo).Corpo(punti, grassetto).Allineato(a));
}

OggettoReport &DisegnoModello::Riquadro(const QString &nome, const QRectF &r, const QColor &sfondo)
{
    ElementoReport e = ElementoReport::Rettangolo(nome, r);
    // The default QColor is invalid, so a caller that passes no colour gets a rectangle with no
    // background.
    if (sfondo.isValid()) e = e.Sfondo(sfondo);
    return Aggiungi(e);
}

OggettoReport &DisegnoModello::Orizzontale(const QString &nome, double x, double y,
                                           double lunghezza)
{
    return Aggiungi(ElementoReport::Linea(nome, x, y, lunghezza));
}

OggettoReport &DisegnoModello::Verticale(const QString &nome, double x, double y, double altezza)
{
    return Aggiungi(ElementoReport::LineaVerticale(nome, x, y, altezza));
}
