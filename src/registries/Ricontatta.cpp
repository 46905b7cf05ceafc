/*
 * Sets up the shared list screen to show every customer card whose Ricontatta field equals
 * kFlagSi. Parametri gathers the archive and its row builder, the filter, sorting, print title,
 * target editor and header image, and the constructor passes the result to TSchermataElenco.
 */
#include "registries/Ricontatta.h"

#include "common/Elenchi.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

// Starts null, and nothing in this file assigns it.
TfrmRicontatta *frmRicontatta = nullptr;

ParametriElenco TfrmRicontatta::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Riepilogo clienti da ricontattare");
    // RigaElencoClienti is called with true here, while the customer search calls it without that
    // argument.
    p.archivio = {kFileClienti, &TCliente(),
                  [](const Scheda &s) { return RigaElencoClienti(s, true); }};
    // Only the exact word counts: "sì" or "SÌ" is not a ticked box.
    p.condizione = [](const Scheda &s) {
        return s.testo(QStringLiteral("Ricontatta")) == kFlagSi ? Condizione::Si : Condizione::No;
    };
    p.ordinato = true;
    p.titoloStampa = QStringLiteral("Riepilogo clienti da ricontattare");
    // Double-clicking a row opens the card in the window with this name.
    p.editor = QStringLiteral("frmClienti");
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Clienti da ricontattare"),
        {QStringLiteral("Le schede salvate con la casella \"Da ricontattare\" selezionata.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmRicontatta::TfrmRicontatta(QWidget *proprietario) : TSchermataElenco(proprietario, Parametri())
{
}
