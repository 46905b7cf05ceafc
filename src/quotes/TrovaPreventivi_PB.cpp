/*
 * Describes the quote search and hands it to TSchermataRicerca at construction. The description
 * holds the quote archive, ten text criteria, the title and count phrase of the printed list, one
 * caller key bound to the quote editor, and a drawn header.
 */
#include "quotes/TrovaPreventivi_PB.h"

#include "common/Tracciati.h"
#include "quotes/ElencoPreventivi.h"
#include "ui/Disegni.h"

TfrmTrovaPreventivi_PB *frmTrovaPreventivi_PB = nullptr;

ParametriRicerca TfrmTrovaPreventivi_PB::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova preventivi in archivio");
    p.archivio = ArchivioPreventivi();
    // Builds one criterion from a field name. "NumFatt" gives the control "txtNumFatt", the label
    // as written, and the field "NumFatt". The field name is read as Latin-1 and the label as
    // UTF-8, so an accented label such as "Città:" keeps its letter.
    const auto criterio = [](const char *campo, const char *etichetta) {
        const QString c = QString::fromLatin1(campo);
        return CriterioRicerca{QStringLiteral("txt") + c, QString::fromUtf8(etichetta), c};
    };
    // The list order is the order in which the criteria are passed to the search screen.
    p.criteri = {
        criterio("NumFatt", "Preventivo n."),    criterio("Data", "Data emissione (gg/mm/aaaa):"),
        criterio("Cliente", "Cliente:"),         criterio("ViaCliente", "Via e numero civico:"),
        criterio("CittaCliente", "Città:"),      criterio("Pagamento", "Pagamento:"),
        criterio("IvaCliente", "Partita IVA:"),  criterio("CodFiscCliente", "Codice fiscale:"),
        criterio("Riferimenti", "Riferimenti:"), criterio("Note", "Note:"),
    };
    p.titoloStampa = QStringLiteral("Riepilogo preventivi emessi");
    p.fraseConteggio = QStringLiteral("Il presente elenco contiene ");
    // This is the only caller key. It binds "preventivi_pb" to the editor form
    // "frmPreventiviBrevi" and to the quote record layout TPreventivo.
    p.chiavi = {VoceScheda(QStringLiteral("preventivi_pb"), QStringLiteral("frmPreventiviBrevi"),
                           TPreventivo())};
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova preventivi"),
        {QStringLiteral("Ricerca dei preventivi in archivio per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmTrovaPreventivi_PB::TfrmTrovaPreventivi_PB(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
