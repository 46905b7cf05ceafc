/*
 * Opens the shared article picker for the quote's item rows. It passes the key prefix "pre_art_",
 * the row count and the editor window's name. It also passes the code, description and price
 * fields to fill, and the phrase "nel preventivo".
 */
#include "quotes/ImportaMagazzino_PB.h"

#include "common/Tracciati.h"

TfrmImportaMagazzino_PB *frmImportaMagazzino_PB = nullptr;

TfrmImportaMagazzino_PB::TfrmImportaMagazzino_PB(QWidget *proprietario)
    : TSchermataPrelievo(proprietario,
                         PrelievoRighe(QStringLiteral("pre_art_"), kRighePreventivo,
                                       QStringLiteral("frmPreventiviBrevi"),
                                       QStringLiteral("txtCodice"), QStringLiteral("txtDesc"),
                                       QStringLiteral("txtPrezzo"),
                                       QStringLiteral("nel preventivo")))
{
}
