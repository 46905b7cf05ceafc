/*
 * Defines the warehouse export window entirely as data. A Definizione names the window, its title
 * and help key, the archive and record layout, the output workbook and sheet, and one entry per
 * exported column. The base FinestraEsporta is built from it.
 */
#include "warehouse/ExpMagazzino.h"

#include "common/Tracciati.h"

// Global pointer to the window, null at start; nothing in this file assigns it.
TfrmExpMagazzino *frmExpMagazzino = nullptr;

FinestraEsporta::Definizione TfrmExpMagazzino::DefinizioneMagazzino()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpMagazzino");
    d.titolo = QStringLiteral(" Esporta magazzino autoricambi in Microsoft Excel");
    d.archivio = kFileMagazzino;
    // This stores the address of the object TArticolo() returns, so that object must outlive the
    // definition.
    d.tracciato = &TArticolo();
    d.file = QStringLiteral("Magazzino.xls");
    d.guida = QStringLiteral("expmagazzino");
    d.foglio = QStringLiteral("Magazzino Autoricambi");
    // Grid header, file head (when it differs), width, fields, read-only. The description
    // comes before the accessories, although the record stores them the other way round.
    d.colonne = {
        {"Codice articolo", {}, 250, {"Codice"}, true},
        {"Tipologia", {}, 250, {"Tipologia"}, true},
        {"Marca", {}, 250, {"Marca"}, true},
        {"Modello", {}, 250, {"Modello"}, true},
        {"Descrizione", {}, 400, {"Descrizione"}, true},
        {"Accessori", {}, 400, {"Accessori"}, false},
        {"Fornitore", {}, 250, {"Fornitore"}, true},
        {"Recapito preferenziale", {}, 250, {"Recapiti"}, true},
        {"Data acquisto", {}, 200, {"Data"}, true},
        {"Estremi documento di acquisto", "Estremi documento acquisto", 350, {"Documento"}, true},
        {"Modalità ordine merce", {}, 350, {"Ordine"}, true},
        {"Giacenza", {}, 200, {"Giacenza"}, true},
        {"Costo", {}, 200, {"Costo"}, true},
        {"Valore", {}, 200, {"Valore"}, true},
        {"Prezzo senza IVA", {}, 200, {"Prezzo"}, true},
        {"Perc. IVA", {}, 150, {"PercIva"}, true},
        {"Prezzo con IVA", {}, 200, {"Prezzo_con_Iva"}, true},
        {"Collocazione in magazzino", {}, 350, {"Collocazione"}, true},
        {"Consumo pneumatici", {}, 200, {"Consumo"}, false},
        {"Aderenza pneumatici", {}, 200, {"Aderenza"}, false},
        {"Rumorosità pneumatici", {}, 200, {"Rumore"}, false},
        {"Onde nere pneumatici", {}, 200, {"Onde"}, false},
        {"Note", {}, 400, {"Note"}, true},
    };
    // The 23 columns are in export order. Accessori and the four tyre values are the only five
    // whose last flag is false. Only the purchase-document column gives a file head that differs
    // from its grid header.
    return d;
}

// A fresh definition is built for each window and handed to the base constructor; the derived
// class adds nothing else.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneMagazzino())
{
}
