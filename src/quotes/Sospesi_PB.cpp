/*
 * Describes a list screen over the quote archive and hands that description to TSchermataElenco at
 * construction. All of its behaviour comes from the parameters: the title, the row filter, the
 * print title, the name of the editor form and a drawn header.
 */
#include "quotes/Sospesi_PB.h"

#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "quotes/ElencoPreventivi.h"
#include "ui/Disegni.h"

TfrmSospesi_PB *frmSospesi_PB = nullptr;

ParametriElenco TfrmSospesi_PB::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Riepilogo preventivi in sospeso");
    p.archivio = ArchivioPreventivi();
    // Only an explicit "Sì": an empty, damaged or differently spelt flag is not pending.
    p.condizione = [](const Scheda &s) {
        // The field is trimmed before the comparison, so a flag saved with surrounding spaces
        // still counts as pending.
        return Rifila(s.testo(QStringLiteral("Sospeso"))) == kFlagSi ? Condizione::Si
                                                                     : Condizione::No;
    };
    p.ordinato = false;
    p.titoloStampa = QStringLiteral("Riepilogo preventivi in sospeso");
    p.editor = QStringLiteral("frmPreventiviBrevi");
    // It has the same size, icon and colour as the header of the quote search, so the two quote
    // screens look alike.
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Preventivi in sospeso"),
        {QStringLiteral("I preventivi in archivio contrassegnati come in sospeso.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmSospesi_PB::TfrmSospesi_PB(QWidget *proprietario) : TSchermataElenco(proprietario, Parametri())
{
}
