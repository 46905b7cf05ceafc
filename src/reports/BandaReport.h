#pragma once

#include "reports/OggettoReport.h"

#include <QList>
#include <QString>

// A horizontal strip of a report page. The title band prints once at the top of the first
// page; the footer band at the bottom of every page. The data band holds one memo whose lines
// continue on the next page when the page is full; its height follows the number of lines, plus
// a fixed space after them.
struct BandaReport {
    enum class Tipo { Titolo, Dati, Calce };

    QString nome;
    Tipo tipo = Tipo::Titolo;
    double altezza = 0;           // mm; computed for the data band
    double spazioFinale = 0;      // mm after the data memo's last line
    QList<OggettoReport> oggetti; // geometry relative to the band's top left corner
};
