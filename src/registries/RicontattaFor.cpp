/*
 * Sets up the shared list screen to show every supplier card whose Ricontatta field equals
 * kFlagSi. Parametri collects the archive, row builder, filter, sorting, print title, target
 * editor and header, and the constructor hands them to TSchermataElenco.
 */
#include "registries/RicontattaFor.h"

#include "common/Elenchi.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

// Starts null, and nothing in this file assigns it.
TfrmRicontattaFor *frmRicontattaFor = nullptr;

ParametriElenco TfrmRicontattaFor::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Riepilogo fornitori da ricontattare");
    p.archivio = {kFileFornitori, &TFornitore(),
                  [](const Scheda &s) { return RigaElencoFornitori(s, true); }};
    // This is an exact comparison, so any other spelling or case of the flag counts as not ticked.
    p.condizione = [](const Scheda &s) {
        return s.testo(QStringLiteral("Ricontatta")) == kFlagSi ? Condizione::Si : Condizione::No;
    };
    p.ordinato = true;
    p.titoloStampa = QStringLiteral("Riepilogo fornitori da ricontattare");
    // Double-clicking a row opens the card in frmFornitori.
    p.editor = QStringLiteral("frmFornitori");
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Fornitori da ricontattare"),
        {QStringLiteral("Le schede salvate con la casella \"Da ricontattare\" selezionata.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
