/*
 * Describes the export window for the job-sheet archive. DefinizioneLavoro fills one Definizione
 * with the window name and title, the source of the archive path, the record layout, the output
 * file, the help key, the sheet name and one column per exported field. The constructor passes
 * that definition to FinestraEsporta, and this file adds no behaviour of its own.
 */
#include "jobsheets/ExpLavoro.h"

#include "common/Tracciati.h"
#include "jobsheets/ElencoLavoro.h"

// Starts null, and nothing in this file assigns it.
TfrmExpLavoro *frmExpLavoro = nullptr;

// Builds a new definition on every call, so each window gets its own copy of the column list.
FinestraEsporta::Definizione TfrmExpLavoro::DefinizioneLavoro()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpLavoro");
    d.titolo = QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel");
    // The function is stored uncalled, so the archive path is not fixed when the definition is
    // built.
    d.percorsoArchivio = PercorsoArchivioLavoro;
    // Takes the address of what TSchedaLavoro returns, so that object must outlive every window
    // built from this definition.
    d.tracciato = &TSchedaLavoro();
    d.file = QStringLiteral("Schede_di_Lavoro.xls");
    d.guida = QStringLiteral("explavoro");
    d.foglio = QStringLiteral("Riepilogo Schede di Lavoro");
    // Nothing to show means no rows at all.
    d.righeProgetto = 0;
    // Grid header, file head (when it differs), grid width, fields, read-only, file width.
    d.colonne = {
        {"Scheda di Lavoro n.", "Scheda n.", 160, {"NumScheda"}, true},
        {"Data emissione", {}, 120, {"Data"}, true},
        {"Modalità di pagamento", {}, 250, {"Pagamento"}, true},
        {"Marca e modello veicolo", {}, 250, {"Marca"}, true},
        {"Targa", {}, 200, {"Targa"}, true},
        {"Livello carburante", {}, 200, {"Carburante"}, true},
        {"Km percorsi", {}, 200, {"Km"}, true},
        {"Scadenza tagliando", {}, 200, {"Tagliando"}, true},
        {"Livelli olio", {}, 250, {"Olio"}, true},
        {"Cognome e nome Cliente", {}, 250, {"Cliente"}, true},
        {"Codice fiscale", {}, 200, {"CodFisc"}, true, 250},
        {"Telefono preferenziale", {}, 250, {"Recapito"}, true},
        {"Indirizzo e città", {}, 300, {"IndirizzoRes"}, true},
        {"Data accettazione veicolo", {}, 200, {"DataAccetta"}, true, 250},
        {"Luogo intervento", {}, 250, {"Luogo"}, true},
        {"Meccanico esecutore", {}, 250, {"Meccanico"}, true},
        {"Anomalie segnalate dal Cliente", {}, 350, {"Anomalie"}, true, 400},
        {"Controlli effettuati", {}, 350, {"Controlli"}, true, 400},
        {"Lavori eseguiti", {}, 350, {"Lavori"}, true, 400},
        {"Ricambi e materiali utilizzati", {}, 350, {"Ricambi"}, false, 400},
        {"Raccomandazioni per il Cliente", {}, 350, {"Raccomandazioni"}, false, 400},
        {"Stato dei lavori", {}, 250, {"Stato"}, false},
        {"Annotazioni", {}, 350, {"Annotazioni"}, false, 400},
        // An empty invoice reference still shows the euro sign and the total.
        {"Estremi ricevuta o fattura",
         {},
         250,
         {"Fattura", "TotFattura"},
         false,
         0,
         Allineamento::Sinistra,
         [](const QStringList &v) { return v.join(QStringLiteral(" \u20ac ")); }},
        {"Data riconsegna veicolo", {}, 200, {"DataRiconsegna"}, false, 250},
    };
    // The invoice column joins Fattura and TotFattura with " € ": "n. 12" and "150,00" give "n. 12
    // € 150,00", and an empty reference gives " € 150,00". A column with a sixth value is wider in
    // the file than in the grid, for example Codice fiscale at 200 on screen and 250 in the file.
    return d;
}

TfrmExpLavoro::TfrmExpLavoro(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneLavoro())
{
}
