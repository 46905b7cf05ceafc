/*
 * The job-sheet search window. Parametri gathers everything that sets it apart from the other
 * searches: the title, the year's job-sheet archive, ten text criteria, the printed summary's
 * wording, the one receiving key and the drawn header. The constructor hands all of it to
 * TSchermataRicerca, which runs the search.
 */
#include "jobsheets/TrovaLavoro.h"

#include "common/Tracciati.h"
#include "jobsheets/ElencoLavoro.h"
#include "ui/Disegni.h"

// Filled by the start-up registration under "frmTrovaLavoro".
TfrmTrovaLavoro *frmTrovaLavoro = nullptr;

ParametriRicerca TfrmTrovaLavoro::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova Schede di Lavoro in archivio");
    p.archivio = ArchivioLavoro();
    // Each criterion is an edit's object name, the caption shown with it, and a third name that in
    // all ten entries is the edit name without its "txt" prefix.
    p.criteri = {
        {QStringLiteral("txtNumScheda"), QStringLiteral("SCHEDA DI LAVORO N."),
         QStringLiteral("NumScheda")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione (gg/mm/aaaa):"),
         QStringLiteral("Data")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cliente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtIndirizzoRes"), QStringLiteral("Indirizzo e città di residenza:"),
         QStringLiteral("IndirizzoRes")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello veicolo:"),
         QStringLiteral("Marca")},
        {QStringLiteral("txtTarga"), QStringLiteral("Targa:"), QStringLiteral("Targa")},
        {QStringLiteral("txtMeccanico"), QStringLiteral("Meccanico esecutore:"),
         QStringLiteral("Meccanico")},
        {QStringLiteral("txtStato"), QStringLiteral("Stato dei lavori:"), QStringLiteral("Stato")},
        {QStringLiteral("txtLavori"), QStringLiteral("Lavori eseguiti:"), QStringLiteral("Lavori")},
        {QStringLiteral("txtAnnotazioni"), QStringLiteral("Annotazioni:"),
         QStringLiteral("Annotazioni")},
    };
    p.titoloStampa = QStringLiteral("Riepilogo Schede di Lavoro emesse");
    p.fraseConteggio = QStringLiteral("Il presente elenco contiene ");
    // Only the key "lavoro" is listed, and it names frmLavoro as the window that receives a chosen
    // sheet. Any other caller key finds no entry.
    p.chiavi = {VoceScheda(QStringLiteral("lavoro"), QStringLiteral("frmLavoro"), TSchedaLavoro())};
    // A banner 862 by 80 pixels with the info symbol, a title, one line of text and a blue fill.
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova Schede di Lavoro"),
        {QStringLiteral("Ricerca delle schede di lavoro dell'anno per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

// Parametri is static, so the base class gets the full description before this object exists.
TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
