/*
 * Describes the quote export window and hands that description to the shared export window. The
 * description names the archive, its record layout, the output file, the help key, the sheet name
 * and the columns. Each column ties a grid header to one record field by name, with its widths
 * and, for some, a read-only flag and alignment. The rows are numbered as they are shown.
 */
#include "quotes/ExpPreventivi_PB.h"

#include "common/Tracciati.h"

// Starts null; nothing in this file assigns it.
TfrmExpPreventivi_PB *frmExpPreventivi_PB = nullptr;

// Builds a fresh description on each call; the constructor calls it to get the argument it passes
// to FinestraEsporta.
FinestraEsporta::Definizione TfrmExpPreventivi_PB::DefinizionePreventivi()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpPreventivi_PB");
    d.titolo = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
    // The quote editor saves to this same archive with this same record layout, so the grid lists
    // what the editor saved.
    d.archivio = kFilePreventivi;
    d.tracciato = &TPreventivo();
    d.file = QStringLiteral("Preventivi_30_Voci.xls");
    d.guida = QStringLiteral("exppreventivi_pb");
    d.foglio = QStringLiteral("Riepilogo preventivi");
    // Column "N." counts the rows shown.
    d.numerazione = Numerazione::Progressivo;
    // Only the amount and rate columns pass this, so they alone are right-aligned in the file.
    constexpr auto destra = Allineamento::Destra;
    // Grid header, file head (when it differs), grid width, fields, read-only, file width,
    // alignment of the file's cells. The totals, the notes and the flag may be edited in the
    // grid before exporting.
    d.colonne = {
        {"Preventivo n.", {}, 160, {"NumFatt"}},
        {"Data emissione", {}, 120, {"Data"}},
        {"Ditta emittente", {}, 250, {"Ditta"}},
        {"Città", {}, 250, {"CittaDitta"}},
        {"Partita IVA", {}, 150, {"IvaDitta"}},
        {"Codice fiscale", {}, 150, {"CodFiscDitta"}},
        {"Cognome e nome o ragione sociale Cliente", "Cognome e nome Cliente", 250, {"Cliente"}},
        {"Via e numero civico", {}, 250, {"ViaCliente"}},
        {"CAP", {}, 100, {"CapCliente"}, true, 70},
        {"Città", {}, 250, {"CittaCliente"}},
        {"Prov.", {}, 50, {"ProvCliente"}},
        {"Partita IVA Cliente", {}, 150, {"IvaCliente"}},
        {"Codice fiscale Cliente", {}, 150, {"CodFiscCliente"}},
        {"Riferimenti", {}, 250, {"Riferimenti"}},
        {"Pagamento", {}, 250, {"Pagamento"}},
        {"Banca d'appoggio", {}, 250, {"Banca"}},
        {"IBAN", {}, 250, {"Iban"}},
        {"Totale imponibile", {}, 150, {"TotImponibile"}, true, 0, destra},
        {"% IVA", {}, 100, {"PercIva"}, true, 0, destra},
        {"Totale imposta", {}, 150, {"TotImposta"}, false, 0, destra},
        {"Totale IVA inclusa", {}, 150, {"TotIva"}, false, 0, destra},
        {"Totale esente", {}, 150, {"TotEsente"}, false, 0, destra},
        {"TOTALE PREVENTIVO", {}, 150, {"TotFattura"}, false, 0, destra},
        {"Note", {}, 350, {"Note"}, false},
        {"In sospeso", {}, 100, {"Sospeso"}, false},
    };
    return d;
}

// The description is built and passed before the base class exists, so nothing of this object's
// own state can go into it.
TfrmExpPreventivi_PB::TfrmExpPreventivi_PB(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizionePreventivi())
{
}
