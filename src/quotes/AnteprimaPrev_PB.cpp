/*
 * The quote preview window, which shows the quote on screen as it will print. Its layout and
 * captions come from DocumentoPreventivo::Finestra with the preview copy and action.
 */
#include "quotes/AnteprimaPrev_PB.h"

#include "quotes/DocumentoPreventivo.h"

// Stays null until the start-up registration under "frmAnteprimaPrev_PB" binds it.
TfrmAnteprimaPrev_PB *frmAnteprimaPrev_PB = nullptr;

TfrmAnteprimaPrev_PB::TfrmAnteprimaPrev_PB(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoPreventivo::Finestra(
              DocumentoPreventivo::Copia::Anteprima, Azione::Anteprima,
              QStringLiteral(" Anteprima di stampa"), QStringLiteral("Mostra anteprima"),
              QStringLiteral("Mostra sullo schermo il preventivo così come verrà stampato."),
              QStringLiteral("Premere il pulsante Mostra anteprima per vedere il documento sullo "
                             "schermo prima di stamparlo su carta.")),
          proprietario)
{
}
