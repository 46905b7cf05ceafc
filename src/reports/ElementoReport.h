#pragma once

#include "reports/OggettoReport.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

// Builds the objects of a report template, so that a template states only what differs from
// the defaults (an Arial 10 memo, black, no background, left and top; black lines of one
// pixel). Every change returns a new builder, so a look can be shared and varied:
//
//     const ElementoReport barra =
//         ElementoReport::Memo({}, {}).Corpo(9).Colori(Qt::white,
//         kAcciaio).Allineato(Qt::AlignCenter);
//     m.oggetti.append(barra.Nome("titCliente").In({1, 43, 188, 5.8}).Testo("DATI CLIENTE"));
class ElementoReport
{
public:
    // Millimetres of n units of 1/96 inch, the unit of stored template positions.
    static constexpr double Pixel(double n) { return n * (25.4 / 96.0); }
    // Millimetres of a font size or line pitch given in points.
    static constexpr double MmDiPunti(double punti) { return punti * 25.4 / 72; }

    static ElementoReport Memo(const QString &nome, const QRectF &geometria,
                               const QString &testo = {});
    // A horizontal line from (x, y), lunghezza mm long.
    static ElementoReport Linea(const QString &nome, double x, double y, double lunghezza);
    // A vertical line from (x, y) down, altezza mm long.
    static ElementoReport LineaVerticale(const QString &nome, double x, double y, double altezza);
    // A black outline, transparent inside until Sfondo() fills it.
    static ElementoReport Rettangolo(const QString &nome, const QRectF &geometria);
    static ElementoReport Immagine(const QString &nome, const QRectF &geometria,
                                   const QImage &immagine = {});

    [[nodiscard]] ElementoReport Nome(const QString &nome) const;
    [[nodiscard]] ElementoReport In(const QRectF &geometria) const;
    [[nodiscard]] ElementoReport Testo(const QString &testo) const;
    [[nodiscard]] ElementoReport Carattere(const QString &famiglia, double punti,
                                           bool grassetto = false) const;
    // The size in points, the family kept.
    [[nodiscard]] ElementoReport Corpo(double punti, bool grassetto = false) const;
    [[nodiscard]] ElementoReport Colori(const QColor &testo, const QColor &sfondo = {}) const;
    [[nodiscard]] ElementoReport Sfondo(const QColor &sfondo) const;
    [[nodiscard]] ElementoReport Allineato(Qt::Alignment allineamento) const;
    [[nodiscard]] ElementoReport Interlinea(double mm) const;
    // The colour and width (mm) of a line or of a rectangle's outline; no colour: no outline.
    [[nodiscard]] ElementoReport Tratto(const QColor &colore, double spessore = 0.26) const;

    // A memo that grows to the right to hold its widest line.
    [[nodiscard]] ElementoReport AllargaAlTesto() const;
    // A picture fitted from the top left corner instead of centred.
    [[nodiscard]] ElementoReport InAngolo() const;

    const OggettoReport &Oggetto() const { return m_oggetto; }
    operator OggettoReport() const { return m_oggetto; }

private:
    explicit ElementoReport(OggettoReport o) : m_oggetto(std::move(o)) {}
    template <class Cambio> ElementoReport Con(Cambio cambia) const
    {
        ElementoReport e = *this;
        cambia(e.m_oggetto);
        return e;
    }

    OggettoReport m_oggetto;
};
