#pragma once

#include "reports/EsitoReport.h"
#include "reports/ModelloReport.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>

class QWidget;

// The print of a list ("Riepilogo dati"): an A4 landscape page with the list's title in a
// band at the top of the first page, the list lines in Courier New 8 pt, one memo line each,
// continuing over as many pages as they need, and the footer "Stampa eseguita in data " +
// today's date at the bottom of every page.
namespace RiepilogoDati
{

ModelloReport Modello();

// Filled and prepared.
Report Prepara(const QString &titolo, const QStringList &righe);

// Print through the print dialog; a failure is shown by the report layer and returned.
EsitoReport Stampa(QWidget *finestra, const QString &titolo, const QStringList &righe);
void Anteprima(QWidget *finestra, const QString &titolo, const QStringList &righe);

} // namespace RiepilogoDati
