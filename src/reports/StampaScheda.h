#pragma once

#include "reports/EsitoReport.h"
#include "reports/ModelloReport.h"
#include "reports/Report.h"

#include <QList>
#include <QString>

class QWidget;

// One row of a record card: the title printed on the teal strip and the value beside it.
struct RigaScheda {
    QString titolo;
    QString valore;
};

// The one-page card of the record an editor shows (layout "repScheda"): the editor's title,
// up to 24 rows of title and value, and the footer with the date and time of printing. The
// texts print exactly as given: the caller trims its controls and joins them.
namespace StampaScheda
{

constexpr int kRighe = 24;

ModelloReport Modello();

// Filled and prepared; rows past the 24th are ignored, missing rows print empty.
Report Prepara(const QString &titolo, const QList<RigaScheda> &righe);

// Print through the print dialog; a failure is shown by the report layer and returned.
EsitoReport Stampa(QWidget *finestra, const QString &titolo, const QList<RigaScheda> &righe);
void Anteprima(QWidget *finestra, const QString &titolo, const QList<RigaScheda> &righe);

// Writes program folder + nomeFile ("Cliente.pdf"), replacing it. On failure the error is
// shown and the result says so; on success esito.percorso holds the file written, and the
// caller asks DomandaApertura() and opens the quoted path unless the answer is No.
EsitoReport EsportaPdf(QWidget *finestra, const QString &titolo, const QList<RigaScheda> &righe,
                       const QString &nomeFile);
QString DomandaApertura();

} // namespace StampaScheda
