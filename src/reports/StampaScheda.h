#pragma once

#include "reports/ModelloReport.h"
#include "reports/Report.h"

#include <QList>
#include <QString>

// One row of a record card: the title printed on the teal strip and the value beside it.
struct RigaScheda {
    QString titolo;
    QString valore;
};

// The one-page card of the record an editor shows (layout "repScheda"): the editor's title,
// up to 24 rows of title and value, and the footer with the date and time of printing. The
// texts print exactly as given: the caller trims its controls and joins them. The prepared
// card goes out through UscitaReport (print, preview, PDF file).
namespace StampaScheda
{

constexpr int kRighe = 24;

ModelloReport Modello();

// Filled and prepared; rows past the 24th are ignored, missing rows print empty.
Report Prepara(const QString &titolo, const QList<RigaScheda> &righe);

} // namespace StampaScheda
