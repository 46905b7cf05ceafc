#pragma once

#include "reports/PaginaReport.h"

#include <QRectF>

class QPainter;

// The painter back end: draws one prepared page into the rectangle (device coordinates) of
// any paint device: the preview, the printer or an image. Font sizes follow the device's
// resolution, so a page looks the same on screen and on paper.
void DisegnaPagina(QPainter &painter, const PaginaReport &pagina, const QRectF &destinazione);
