/*
 * Builds the export setup for the supplier archive and passes it to the shared export window.
 * DefinizioneFornitori fills one Definizione with the window name, title, archive, record layout,
 * output file, help key and sheet name, then lists the columns. The constructor hands that value
 * to the FinestraEsporta base, which reads it to build the grid and write Fornitori.xls.
 */
#include "registries/ExpFornitori.h"

#include "common/Tracciati.h"

// Starts null, and nothing in this file assigns it.
TfrmExpFornitori *frmExpFornitori = nullptr;

FinestraEsporta::Definizione TfrmExpFornitori::DefinizioneFornitori()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpFornitori");
    d.titolo = QStringLiteral(" Esporta archivio fornitori in Microsoft Excel");
    d.archivio = kFileFornitori;
    // The definition stores the address of what TFornitore() returns, not a copy of the layout.
    d.tracciato = &TFornitore();
    d.file = QStringLiteral("Fornitori.xls");
    d.guida = QStringLiteral("expfornitori");
    d.foglio = QStringLiteral("Riepilogo Fornitori");
    // Head (grid and file alike), width, fields, read-only.
    d.colonne = {
        {"Denominazione Ditta", {}, 250, {"Ditta"}, true},
        {"Titolare o responsabile", {}, 250, {"Titolare"}, true},
        {"Recapito preferenziale", {}, 250, {"Recapito"}, true},
        {"Indirizzo", {}, 300, {"IndirizzoRes"}, true},
        {QStringLiteral("Città"), {}, 250, {"ComuneRes", "ProvRes"}, false},
        {"CAP", {}, 150, {"CapRes"}, false},
        {QStringLiteral("Modalità di pagamento"), {}, 250, {"Pagamento"}, true},
        {"Tel. casa", {}, 250, {"TelCasa"}, true},
        {"Tel. ufficio", {}, 250, {"TelUff"}, true},
        {"Tel. cellulare", {}, 250, {"TelCel"}, true},
        {"Fax", {}, 250, {"Fax"}, true},
        {"E-mail", {}, 250, {"Email"}, true},
        {"Codice fiscale", {}, 250, {"CodFisc"}, true},
        {"Partita IVA", {}, 250, {"PartitaIva"}, false},
        {"Carta di credito n.", {}, 300, {"Carta"}, true},
        {"Scadenza", {}, 150, {"ScadeCarta"}, false},
        {"IBAN", {}, 300, {"Iban"}, false},
        {"Articoli forniti", {}, 300, {"Articoli"}, false},
        {"Offerte e sconti", {}, 300, {"Offerte"}, false},
        {QStringLiteral("Modalità di ordine merce"), {}, 300, {"Ordine"}, true},
        {"Questioni in sospeso", {}, 300, {"Questioni"}, false},
        {"Note", {}, 300, {"Note"}, false},
    };
    // No column has a separate file head, so grid and file titles always match. The city column
    // joins the municipality and province fields.
    return d;
}

// The definition is built before the base constructor runs, because it comes from a static call in
// the initializer.
TfrmExpFornitori::TfrmExpFornitori(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneFornitori())
{
}
