#pragma once

#include "reports/ModelloReport.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>

// The print of a list ("Riepilogo dati"): an A4 landscape page with the list's title in a
// band at the top of the first page, the list lines in Courier New 8 pt, one memo line each,
// continuing over as many pages as they need, and the footer "Stampa eseguita in data " +
// today's date at the bottom of every page. The prepared list goes out through UscitaReport.
namespace RiepilogoDati
{

ModelloReport Modello();

// Filled and prepared.
Report Prepara(const QString &titolo, const QStringList &righe);

} // namespace RiepilogoDati
