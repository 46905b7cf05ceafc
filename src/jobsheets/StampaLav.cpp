/*
 * The job-sheet print window that prints the sheet as it appears on screen. Layout, captions and
 * action come from DocumentoLavoro::Finestra with the Stampa variant and the print action.
 */
#include "jobsheets/StampaLav.h"

#include "jobsheets/DocumentoLavoro.h"

// Stays null until the start-up registration under "frmStampaLav" builds the window and binds it
// here.
TfrmStampaLav *frmStampaLav = nullptr;

TfrmStampaLav::TfrmStampaLav(QWidget *proprietario)
    : FinestraDocumento(DocumentoLavoro::Finestra(
                            DocumentoLavoro::Variante::Stampa, Azione::Stampa,
                            QStringLiteral(" Stampa Scheda di Lavoro"), QStringLiteral("Stampa"),
                            QStringLiteral("Stampa su carta la Scheda di Lavoro così come appare "
                                           "sullo schermo."),
                            QStringLiteral("Premere Stampa per stampare oppure Annulla per "
                                           "rinunciare.")),
                        proprietario)
{
}
