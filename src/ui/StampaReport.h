#pragma once

#include "reports/EsitoReport.h"
#include "reports/PaginaReport.h"

#include <QList>
#include <QString>

class QWidget;

// The print dialog and the printer themselves, past the output seam (UscitaReport): the
// dialog starts on the system's default printer with one copy of all pages; cancelling it
// prints nothing. The failure texts are returned, not shown.
EsitoReport StampaSuStampante(const QList<PaginaReport> &pagine, const QString &documento,
                              QWidget *finestra);
