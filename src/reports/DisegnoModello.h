#pragma once

#include "reports/ElementoReport.h"
#include "reports/ModelloReport.h"

#include <QColor>
#include <QRectF>
#include <QString>

// Lays out the objects of a fixed one-page document (job sheet, quote) in a few words each:
// the memos the fill writes, fixed captions, boxes and rules. A memo the fill writes carries
// its own name as design text, so an object the fill forgot shows up on the page.
//
//     DisegnoModello d(modello);
//     d.Memo("txtCliente", {84, 23, 103, 5}, 9, true);
//     d.Fisso("titSpettabile", "Spettabile", {84, 17, 77, 5}, 8);
class DisegnoModello
{
public:
    explicit DisegnoModello(ModelloReport &m) : m_m(m) {}

    // An empty one-page template with its name and the title and subject its PDF carries; the
    // author and creator are the same on every such document.
    static ModelloReport Vuoto(const QString &nome, const QString &titolo, const QString &soggetto);

    // Each returns the object added, for a look the arguments do not cover.
    OggettoReport &Memo(const QString &nome, const QRectF &r, double punti, bool grassetto = false,
                        Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop);
    OggettoReport &Fisso(const QString &nome, const QString &testo, const QRectF &r, double punti,
                         bool grassetto = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop);
    // A black outline, filled when sfondo is valid.
    OggettoReport &Riquadro(const QString &nome, const QRectF &r, const QColor &sfondo = {});
    OggettoReport &Orizzontale(const QString &nome, double x, double y, double lunghezza);
    OggettoReport &Verticale(const QString &nome, double x, double y, double altezza);
    OggettoReport &Aggiungi(const ElementoReport &e);

private:
    ModelloReport &m_m;
};
