/*
 * Sets up the shared search screen for suppliers and the places a chosen supplier can be copied
 * to. Chiavi pairs each caller key with a target window and its control-to-field mapping.
 * Parametri collects the archive, row builder, criteria, print title, keys and header, and the
 * constructor hands them to TSchermataRicerca. The editor opens this search with "fornitori"; the
 * article card uses "magazzino".
 */
#include "registries/TrovaFornitori.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

// Starts null, and nothing in this file assigns it.
TfrmTrovaFornitori *frmTrovaFornitori = nullptr;

QList<VoceChiave> TfrmTrovaFornitori::Chiavi()
{
    return {
        VoceScheda(QStringLiteral("fornitori"), QStringLiteral("frmFornitori"), TFornitore()),
        // An article takes the supplier's name, contact and ordering method, not its position.
        {QStringLiteral("magazzino"),
         QStringLiteral("frmMagazzino"),
         {{QStringLiteral("txtFornitore"), QStringLiteral("Ditta")},
          {QStringLiteral("txtRecapiti"), QStringLiteral("Recapito")},
          {QStringLiteral("txtOrdine"), QStringLiteral("Ordine")}}},
    };
}

ParametriRicerca TfrmTrovaFornitori::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova fornitori in archivio");
    // The row builder is called without the flag that the recontact list passes.
    p.archivio = {kFileFornitori, &TFornitore(),
                  [](const Scheda &s) { return RigaElencoFornitori(s); }};
    // Each criterion names a control, its label and the one field it matches against.
    p.criteri = {
        {QStringLiteral("txtDitta"), QStringLiteral("Denominazione Ditta:"),
         QStringLiteral("Ditta")},
        {QStringLiteral("txtTitolare"), QStringLiteral("Titolare o responsabile:"),
         QStringLiteral("Titolare")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
         QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
         QStringLiteral("CodFisc")},
        {QStringLiteral("txtIndirizzoRes"), QStringLiteral("Via / Piazza e numero civico:"),
         QStringLiteral("IndirizzoRes")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Città:"), QStringLiteral("ComuneRes")},
        {QStringLiteral("txtArticoli"), QStringLiteral("Articoli forniti:"),
         QStringLiteral("Articoli")},
        {QStringLiteral("txtOfferte"), QStringLiteral("Offerte e sconti:"),
         QStringLiteral("Offerte")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    p.titoloStampa = QStringLiteral("Riepilogo fornitori");
    // These keys decide where a double-click sends the chosen supplier.
    p.chiavi = Chiavi();
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova fornitori in archivio"),
        {QStringLiteral("Ricerca delle schede dei fornitori per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
