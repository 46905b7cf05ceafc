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
// The print-only form of the output seam (UscitaReport): while a handler is installed, it
// receives the pages of every print in place of the dialog and the printer, and its result is
// the print's; previews and PDF files go to their devices.
using GestoreStampa =
    std::function<EsitoReport(const QList<PaginaReport> &pagine, const QString &documento)>;
void ImpostaGestoreStampa(GestoreStampa gestore); // empty restores the print dialog

// Through the output seam.
EsitoReport StampaPagine(const QList<PaginaReport> &pagine, const QString &documento,
                         QWidget *finestra);
EsitoReport StampaReport(const Report &report, QWidget *finestra);

// The print dialog and the printer themselves, past the seam.
EsitoReport StampaSuStampante(const QList<PaginaReport> &pagine, const QString &documento,
                              QWidget *finestra);
