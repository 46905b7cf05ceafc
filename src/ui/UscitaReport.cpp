/*
 * Routes every report output (print, preview, PDF) through one request object and an optional
 * installed handler. Stampa, Anteprima and Pdf build a request from the report and call Esegui.
 * Esegui calls Invia and shows any failure. Invia picks the handler or Predefinita, which
 * dispatches to the printer, the modal preview or the PDF writer.
 */
#include "ui/UscitaReport.h"

#include "reports/PdfReport.h"
#include "reports/Report.h"
#include "ui/AnteprimaReport.h"
#include "ui/ErroriReport.h"
#include "ui/StampaReport.h"

namespace
{
UscitaReport::Gestore &gestore()
{
    static UscitaReport::Gestore g;
    return g;
}

UscitaReport::Richiesta RichiestaDi(UscitaReport::Tipo tipo, const Report &report,
                                    const QString &percorso = {},
                                    const OpzioniAnteprima &anteprima = {})
{
    // The pages are read from the report when the request is built, with the model's name as the
    // document title and its info for the PDF.
    return {tipo,     report.Pagine(), report.Modello().nome, report.Modello().info,
            percorso, anteprima};
}
} // namespace

void UscitaReport::ImpostaGestore(Gestore g)
{
    gestore() = std::move(g);
}

EsitoReport UscitaReport::Invia(const Richiesta &richiesta, QWidget *finestra)
{
    EsitoReport esito =
        gestore() ? gestore()(richiesta, finestra) : Predefinita(richiesta, finestra);
    // A successful PDF result that names no file, as a handler's may, gets the requested path, so
    // callers can rely on esito.percorso.
    if (richiesta.tipo == Tipo::Pdf && esito.Riuscito() && esito.percorso.isEmpty())
        esito.percorso = richiesta.percorso;
    return esito;
}

EsitoReport UscitaReport::Esegui(const Richiesta &richiesta, QWidget *finestra)
{
    const EsitoReport esito = Invia(richiesta, finestra);
    // Only a failure is shown; a cancelled output returns quietly.
    if (esito.stato == EsitoReport::Stato::Fallito) SegnalaErroreReport(finestra, esito.errore);
    return esito;
}

EsitoReport UscitaReport::Predefinita(const Richiesta &richiesta, QWidget *finestra)
{
    switch (richiesta.tipo) {
    case Tipo::Stampa:
        return StampaSuStampante(richiesta.pagine, richiesta.documento, finestra);
    case Tipo::Anteprima: {
        AnteprimaReport anteprima(richiesta.pagine, richiesta.documento, finestra,
                                  richiesta.anteprima);
        // The preview gives no outcome of its own, so closing it always yields a default-built
        // result.
        anteprima.exec();
        return {};
    }
    case Tipo::Pdf:
        return ScriviPdf(richiesta.pagine, richiesta.info, richiesta.percorso);
    }
    // Reached only for a tipo value outside the three enumerators.
    return {};
}

EsitoReport UscitaReport::Stampa(const Report &report, QWidget *finestra)
{
    return Esegui(RichiestaDi(Tipo::Stampa, report), finestra);
}

EsitoReport UscitaReport::Anteprima(const Report &report, QWidget *finestra,
                                    const OpzioniAnteprima &opzioni)
{
    return Esegui(RichiestaDi(Tipo::Anteprima, report, {}, opzioni), finestra);
}

EsitoReport UscitaReport::Pdf(const Report &report, const QString &percorso, QWidget *finestra)
{
    return Esegui(RichiestaDi(Tipo::Pdf, report, percorso), finestra);
}

QString UscitaReport::DomandaApertura()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                          "Si vuole aprire il file?");
}
