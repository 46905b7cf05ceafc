/*
 * Offers to open a newly written file on the desktop, and chains that offer to PDF output of a
 * report, so the question follows only a successful write.
 */
#include "ui/AperturaFile.h"

#include "ui/Messaggi.h"
#include "ui/Shell.h"
#include "ui/UscitaReport.h"

bool ProponiApertura(const QString &percorso, const QString &domanda, QWidget *finestra)
{
    if (!Messaggi::Domanda(domanda, finestra)) return false;
    TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
    return true;
}

bool CreaPdfEApri(const Report &report, const QString &percorso, QWidget *finestra)
{
    const EsitoReport esito = UscitaReport::Pdf(report, percorso, finestra);
    // The path offered is the one the result reports, esito.percorso, not the argument.
    return esito.Riuscito() &&
           ProponiApertura(esito.percorso, UscitaReport::DomandaApertura(), finestra);
}
