/*
 * Sets up the generic search screen for warehouse articles. Each of the ten criteria pairs a
 * search field's object name, its caption and the article field it is matched against. The matches
 * are read from the warehouse archive and shown as warehouse list rows. Choosing one hands it to
 * the warehouse editor.
 */
#include "warehouse/TrovaMagazzino.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;

ParametriRicerca TfrmTrovaMagazzino::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova articoli in magazzino");
    p.archivio = {kFileMagazzino, &TArticolo(),
                  [](const Scheda &s) { return RigaElencoMagazzino(s); }};
    // The third text of each criterion must be a field name of the article layout, since it
    // chooses which part of the record that box is matched against.
    p.criteri = {
        {QStringLiteral("txtCodice"), QStringLiteral("Codice articolo:"), QStringLiteral("Codice")},
        {QStringLiteral("txtTipologia"), QStringLiteral("Tipologia:"), QStringLiteral("Tipologia")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca:"), QStringLiteral("Marca")},
        {QStringLiteral("txtModello"), QStringLiteral("Modello:"), QStringLiteral("Modello")},
        {QStringLiteral("txtDescrizione"), QStringLiteral("Descrizione:"),
         QStringLiteral("Descrizione")},
        {QStringLiteral("txtAccessori"), QStringLiteral("Accessori:"), QStringLiteral("Accessori")},
        {QStringLiteral("txtFornitore"), QStringLiteral("Fornitore:"), QStringLiteral("Fornitore")},
        {QStringLiteral("txtDocumento"), QStringLiteral("Estremi documento di acquisto:"),
         QStringLiteral("Documento")},
        {QStringLiteral("txtCollocazione"), QStringLiteral("Collocazione in magazzino:"),
         QStringLiteral("Collocazione")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    p.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
    // Only the warehouse editor opens it; any other key writes nothing.
    p.chiavi = {
        VoceScheda(QStringLiteral("magazzino"), QStringLiteral("frmMagazzino"), TArticolo())};
    // The opening of the count line printed under the list.
    p.fraseConteggio = QStringLiteral("Il presente elenco contiene ");
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova articoli in magazzino"),
        {QStringLiteral("Ricerca delle schede degli articoli per contenuto.")},
        QColor(0x2E, 0x8B, 0x57));
    return p;
}

// The screen is built wholly from Parametri, made anew for each window.
TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
