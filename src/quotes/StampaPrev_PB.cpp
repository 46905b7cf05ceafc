/*
 * Passes FinestraDocumento a description built by DocumentoPreventivo: the print copy of the
 * quote, the print action, and the title, button caption and two help sentences shown to the user.
 */
#include "quotes/StampaPrev_PB.h"

#include "quotes/DocumentoPreventivo.h"

TfrmStampaPrev_PB *frmStampaPrev_PB = nullptr;

TfrmStampaPrev_PB::TfrmStampaPrev_PB(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoPreventivo::Finestra(
              DocumentoPreventivo::Copia::Stampa, Azione::Stampa,
              QStringLiteral(" Stampa preventivo"), QStringLiteral("Stampa"),
              QStringLiteral("Stampa su carta il preventivo così come appare sullo schermo."),
              QStringLiteral("Premere Stampa per stampare oppure Annulla per rinunciare.")),
          proprietario)
{
}
