/*
 * Builds the export setup for the customer archive and hands it to the shared export window.
 * DefinizioneClienti fills one Definizione with the window name, title, archive, record layout,
 * output file, help key, sheet name and column list. The constructor passes that value straight to
 * the FinestraEsporta base, so the grid and the export are both driven by what the base reads from
 * it.
 */
#include "registries/ExpClienti.h"

#include "common/Tracciati.h"

// Starts null, and nothing in this file assigns it.
TfrmExpClienti *frmExpClienti = nullptr;

FinestraEsporta::Definizione TfrmExpClienti::DefinizioneClienti()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpClienti");
    d.titolo = QStringLiteral(" Esporta archivio clienti in Microsoft Excel");
    d.archivio = kFileClienti;
    // The definition keeps the address of what TCliente() returns, so that call must yield an
    // lvalue.
    d.tracciato = &TCliente();
    d.file = QStringLiteral("Clienti.xls");
    d.guida = QStringLiteral("expclienti");
    d.foglio = QStringLiteral("Riepilogo Clienti");
    // Grid header, file head (when it differs), width, fields, read-only.
    d.colonne = {
        {"Cognome e nome cliente", {}, 250, {"Cognome", "Nome"}, true},
        {"Denominazione Ditta", {}, 250, {"Ditta"}, true},
        {"Sesso", {}, 150, {"Sesso"}, true},
        {"Telefono preferenziale", {}, 250, {"Recapito"}, true},
        {"Indirizzo di residenza", {}, 300, {"IndirizzoRes"}, true},
        {"Comune di residenza", {}, 250, {"ComuneRes", "ProvRes"}, false},
        {"CAP", {}, 180, {"CapRes"}, true},
        {"Tel. casa", {}, 250, {"TelCasa"}, true},
        {"Tel. ufficio", {}, 250, {"TelUff"}, true},
        {"Tel. cellulare", {}, 250, {"TelCel"}, true},
        {"Indirizzo PEC", {}, 250, {"Pec"}, true},
        {"E-mail", {}, 250, {"Email"}, true},
        {"Codice fiscale", {}, 250, {"CodFisc"}, true},
        {"Partita IVA", {}, 250, {"PartitaIva"}, false},
        {"Carta di credito n.", {}, 300, {"Carta"}, true},
        {"IBAN", {}, 300, {"Iban"}, false},
        {"Tipo veicolo", {}, 250, {"Veicolo"}, false},
        {"Marca e modello", {}, 250, {"Marca"}, false},
        {"Telaio", {}, 250, {"Telaio"}, true},
        {"Data immatricolazione", "Anno immatricolazione", 200, {"Immatricolazione"}, false},
        {"Alimentazione", {}, 250, {"Alimentazione"}, true},
        {"Targa", {}, 200, {"Targa"}, true},
        {"Questioni in sospeso", {}, 300, {"Questioni"}, false},
        {"Note", {}, 300, {"Note"}, false},
        {"Codice Destinatario", {}, 200, {"CodiceDest"}, false},
    };
    // Two columns join two fields each: surname with name, and municipality with province. Only
    // the registration column has its own file head, so the grid shows a date heading while the
    // file shows a year heading.
    return d;
}

// The definition is built by a static call in the initializer, so it is ready before the base
// constructor uses it.
TfrmExpClienti::TfrmExpClienti(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneClienti())
{
}
