#pragma once

#include "reports/OggettoReport.h"

#include <QList>
#include <QSizeF>

// One prepared page: the paper size (mm, already turned to the orientation) and the objects
// to draw, in drawing order, placed from the paper's top left corner.
struct PaginaReport {
    QSizeF dimensioni;
    QList<OggettoReport> oggetti;

    const OggettoReport *Oggetto(const QString &nome) const;
};
