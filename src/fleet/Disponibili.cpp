/*
 * Configures the shared list screen for vehicles for sale. It reads the fleet archive with the
 * vehicle layout and formats each row with RigaElencoAutomezzi. It keeps a record only when its
 * Disponibile field equals kFlagSi, and names frmFlotta as the editor for a chosen record.
 */
#include "fleet/Disponibili.h"

#include "common/Elenchi.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

TfrmDisponibili *frmDisponibili = nullptr;

ParametriElenco TfrmDisponibili::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Riepilogo automezzi in vendita");
    p.archivio = {kFileFlotta, &TAutomezzo(),
                  [](const Scheda &s) { return RigaElencoAutomezzi(s); }};
    // Only the exact word counts: "sì" or any other text is not a ticked box.
    p.condizione = [](const Scheda &s) {
        return s.testo(QStringLiteral("Disponibile")) == kFlagSi ? Condizione::Si : Condizione::No;
    };
    p.ordinato = true;
    p.titoloStampa = QStringLiteral("Riepilogo automezzi in vendita");
    p.editor = QStringLiteral("frmFlotta");
    // Header image of 862 by 80 pixels, with the info icon, a title and one explanatory line.
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Automezzi in vendita"),
        {QStringLiteral("Le schede salvate con la casella \"Veicolo in vendita\" selezionata.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmDisponibili::TfrmDisponibili(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
