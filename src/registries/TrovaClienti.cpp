/*
 * Sets up the shared search screen for customers and declares where a chosen customer can be
 * copied. Chiavi lists caller keys, each with a target window and the mapping from its controls to
 * customer fields. Parametri gathers the archive, row builder, search criteria, print title, those
 * keys and a header image, and the constructor passes the result to TSchermataRicerca. The key
 * given when the window is opened selects which entry of Chiavi a double-click uses.
 */
#include "registries/TrovaClienti.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

// Starts null, and nothing in this file assigns it.
TfrmTrovaClienti *frmTrovaClienti = nullptr;

QList<VoceChiave> TfrmTrovaClienti::Chiavi()
{
    // A customer's name is always surname and first name, never the company name.
    const QString nome = QStringLiteral("Cognome+Nome");
    // The "clienti" entry is built by VoceScheda from the whole TCliente layout. Every other entry
    // lists pairs of a target control and a field expression, where "+" joins several fields: for
    // example, "lavoro" fills txtIndirizzoRes with IndirizzoRes and ComuneRes together. Each
    // window takes only the fields it needs, so "flotta" gets three and "riepilogo" gets two.
    return {
        VoceScheda(QStringLiteral("clienti"), QStringLiteral("frmClienti"), TCliente()),
        {QStringLiteral("lavoro"),
         QStringLiteral("frmLavoro"),
         {{QStringLiteral("txtCliente"), nome},
          {QStringLiteral("txtIndirizzoRes"), QStringLiteral("IndirizzoRes+ComuneRes")},
          {QStringLiteral("txtRecapito"), QStringLiteral("Recapito")},
          {QStringLiteral("txtCodFisc"), QStringLiteral("CodFisc")},
          {QStringLiteral("txtVeicolo"), QStringLiteral("Veicolo")},
          {QStringLiteral("txtMarca"), QStringLiteral("Marca")},
          {QStringLiteral("txtColore"), QStringLiteral("Telaio")},
          {QStringLiteral("txtImmatricolazione"), QStringLiteral("Immatricolazione")},
          {QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione")},
          {QStringLiteral("txtTarga"), QStringLiteral("Targa")}}},
        {QStringLiteral("preventivi_pb"),
         QStringLiteral("frmPreventiviBrevi"),
         {{QStringLiteral("txtCliente"), nome},
          {QStringLiteral("txtViaCliente"), QStringLiteral("IndirizzoRes")},
          {QStringLiteral("txtCapCliente"), QStringLiteral("CapRes")},
          {QStringLiteral("txtCittaCliente"), QStringLiteral("ComuneRes")},
          {QStringLiteral("txtProvCliente"), QStringLiteral("ProvRes")},
          {QStringLiteral("txtCodFiscCliente"), QStringLiteral("CodFisc")},
          {QStringLiteral("txtIvaCliente"), QStringLiteral("PartitaIva")},
          {QStringLiteral("memVeicolo"), QStringLiteral("Veicolo")},
          {QStringLiteral("memMarca"), QStringLiteral("Marca")},
          {QStringLiteral("memColore"), QStringLiteral("Telaio")},
          {QStringLiteral("memImmatricolazione"), QStringLiteral("Immatricolazione")},
          {QStringLiteral("memAlimentazione"), QStringLiteral("Alimentazione")},
          {QStringLiteral("memTarga"), QStringLiteral("Targa")}}},
        {QStringLiteral("flotta"),
         QStringLiteral("frmFlotta"),
         {{QStringLiteral("txtConducente"), nome},
          {QStringLiteral("txtCodFisc"), QStringLiteral("CodFisc")},
          {QStringLiteral("txtRecapito"), QStringLiteral("Recapito")}}},
        {QStringLiteral("riepilogo"),
         QStringLiteral("frmMenuRiepLavoro"),
         {{QStringLiteral("txtCliente"), nome},
          {QStringLiteral("txtTarga"), QStringLiteral("Targa")}}},
    };
}

ParametriRicerca TfrmTrovaClienti::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova clienti in archivio");
    // The row builder is called without the extra argument that the recontact list passes.
    p.archivio = {kFileClienti, &TCliente(), [](const Scheda &s) { return RigaElencoClienti(s); }};
    // Each criterion is a control name, its label and the single card field it searches.
    p.criteri = {
        {QStringLiteral("txtCognome"), QStringLiteral("Cognome Cliente:"),
         QStringLiteral("Cognome")},
        {QStringLiteral("txtDitta"), QStringLiteral("Denominazione Ditta:"),
         QStringLiteral("Ditta")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
         QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
         QStringLiteral("CodFisc")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"),
         QStringLiteral("ComuneRes")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello veicolo:"),
         QStringLiteral("Marca")},
        {QStringLiteral("txtTarga"), QStringLiteral("Targa:"), QStringLiteral("Targa")},
        {QStringLiteral("txtCodiceDest"), QStringLiteral("Codice Destinatario:"),
         QStringLiteral("CodiceDest")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    p.titoloStampa = QStringLiteral("Riepilogo clienti");
    // These keys decide which window a double-click fills and which of its controls receive which
    // fields.
    p.chiavi = Chiavi();
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova clienti in archivio"),
        {QStringLiteral("Ricerca delle schede dei clienti per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

// Parametri is rebuilt for each window, so the key table is fresh every time.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
