#pragma once

#include "reports/EsitoReport.h"
#include "reports/PaginaReport.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class Report;

// Printing always goes through the print dialog, which starts on the system's default printer
// with one copy of all pages; cancelling it prints nothing. The failure texts are returned,
// not shown.
//
// The print seam: while a handler is installed, it receives the prepared pages in place of
// the dialog and the printer, and its result is the print's.
using GestoreStampa =
    std::function<EsitoReport(const QList<PaginaReport> &pagine, const QString &documento)>;
void ImpostaGestoreStampa(GestoreStampa gestore); // empty restores the print dialog

EsitoReport StampaPagine(const QList<PaginaReport> &pagine, const QString &documento,
                         QWidget *finestra);
EsitoReport StampaReport(const Report &report, QWidget *finestra);
