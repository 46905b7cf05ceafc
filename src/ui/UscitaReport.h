#pragma once

#include "reports/EsitoReport.h"
#include "reports/ModelloReport.h"
#include "reports/PaginaReport.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class Report;

// How the preview window opens: its zoom and whether it fills the screen.
struct OpzioniAnteprima {
    static constexpr double kPaginaIntera = 0;
    static constexpr double kLarghezzaPagina = -1;

    double zoom = kPaginaIntera; // a factor of the paper's real size (1 is 100 %) or a fitting
    bool ingrandita = false;     // maximised

    static OpzioniAnteprima AlNaturale() { return {1.0, true}; } // 100 %, maximised
    bool operator==(const OpzioniAnteprima &) const = default;
};

// Where prepared pages go out: the printer (through the print dialog), the preview window or
// a PDF file. Every output passes through one seam, so a test sees the pages of a preview or
// a PDF as well as of a print:
//
//     UscitaReport::ImpostaGestore([&](const UscitaReport::Richiesta &r, QWidget *w) {
//         uscite.append(r);                                    // record the pages
//         return UscitaReport::Predefinita(r, w);              // and write the file too
//     });
class UscitaReport
{
public:
    enum class Tipo { Stampa, Anteprima, Pdf };

    struct Richiesta {
        Tipo tipo = Tipo::Stampa;
        QList<PaginaReport> pagine;
        QString documento;  // the report's name: the print job's and the preview's
        InfoDocumento info; // written into a PDF
        QString percorso;   // the PDF file
        OpzioniAnteprima anteprima;
    };

    // The seam: while a gestore is installed it receives every output in place of the
    // device, and its result is the output's. Empty restores the devices.
    using Gestore = std::function<EsitoReport(const Richiesta &richiesta, QWidget *finestra)>;
    static void ImpostaGestore(Gestore gestore);

    // The output through the seam; a failure is returned, not shown.
    static EsitoReport Invia(const Richiesta &richiesta, QWidget *finestra);
    // The same, with a failure shown as an error message (ErroriReport).
    static EsitoReport Esegui(const Richiesta &richiesta, QWidget *finestra);
    // The device itself, past the seam: a gestore may hand a request on to it.
    static EsitoReport Predefinita(const Richiesta &richiesta, QWidget *finestra);

    // A prepared report to the print dialog, the preview window (modal, returns when it is
    // closed) or the PDF file percorso (replaced; on success esito.percorso is the file).
    static EsitoReport Stampa(const Report &report, QWidget *finestra);
    static EsitoReport Anteprima(const Report &report, QWidget *finestra,
                                 const OpzioniAnteprima &opzioni = {});
    static EsitoReport Pdf(const Report &report, const QString &percorso, QWidget *finestra);

    // The question asked after a document was written to PDF, and only then.
    static QString DomandaApertura();
};
