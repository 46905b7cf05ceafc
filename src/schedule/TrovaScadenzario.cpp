/*
 * Builds the search settings for the maintenance schedule archive and hands them to
 * TSchermataRicerca through the constructor. Parametri gathers the window title, the archive, ten
 * search criteria, the print title and count phrase, the caller key and a header picture. Each
 * criterion links an editor control name, the label shown to the user and the archive field it
 * searches.
 */
#include "schedule/TrovaScadenzario.h"

#include "common/Tracciati.h"
#include "schedule/ElencoScadenze.h"
#include "ui/Disegni.h"

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

ParametriRicerca TfrmTrovaScadenzario::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova scadenze manutenzioni in archivio");
    p.archivio = ArchivioScadenzario();
    // Control and field names are plain ASCII and go through fromLatin1, while labels may hold
    // accented text and are read as UTF-8.
    auto criterio = [](const char *controllo, const char *etichetta, const char *campo) {
        return CriterioRicerca{QString::fromLatin1(controllo), QString::fromUtf8(etichetta),
                               QString::fromLatin1(campo)};
    };
    // Each entry lists the control name, then the on-screen label, then the record field, in that
    // order.
    p.criteri = {
        criterio("txtData", "Data scadenza (gg/mm/aaaa):", "Data"),
        criterio("txtOra", "Ora appuntamento (hh:mm):", "Ora"),
        criterio("txtConducente", "Proprietario o responsabile:", "Conducente"),
        criterio("txtCodFisc", "Codice fiscale:", "CodFisc"),
        criterio("txtManutenzione", "Tipo manutenzione:", "Manutenzione"),
        criterio("txtTarga", "Targa veicolo:", "Targa"),
        criterio("txtMarca", "Marca:", "Marca"),
        criterio("txtModello", "Modello:", "Modello"),
        criterio("txtDettagli", "Dettagli intervento:", "Dettagli"),
        criterio("txtNote", "Note:", "Note"),
    };
    p.titoloStampa = QStringLiteral("Riepilogo scadenze manutenzioni");
    p.fraseConteggio = QStringLiteral("Il presente elenco contiene ");
    // The capital S tells this search from the vehicle picker's "scadenzario".
    p.chiavi = {
        VoceScheda(QStringLiteral("Scadenzario"), QStringLiteral("frmScadenzario"), TScadenza())};
    // The header is drawn at 862 by 80 pixels with the info icon and a blue backdrop.
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova scadenze in archivio"),
        {QStringLiteral("Ricerca delle scadenze dell'anno aperto per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

// Parametri is static, so the settings are ready before the base class is built.
TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
