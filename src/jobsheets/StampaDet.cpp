/*
 * The job-sheet print window that prints the sheet with its item rows. Its layout, captions and
 * action all come from DocumentoLavoro::Finestra with the Dettaglio variant and the print action.
 */
#include "jobsheets/StampaDet.h"

#include "jobsheets/DocumentoLavoro.h"

// Stays null until the start-up registration under "frmStampaDet" builds the window and binds it
// here.
TfrmStampaDet *frmStampaDet = nullptr;

TfrmStampaDet::TfrmStampaDet(QWidget *proprietario)
    : FinestraDocumento(DocumentoLavoro::Finestra(
                            DocumentoLavoro::Variante::Dettaglio, Azione::Stampa,
                            QStringLiteral(" Stampa Scheda di Lavoro"), QStringLiteral("Stampa"),
                            QStringLiteral("Stampa su carta la Scheda di Lavoro con l'elenco dei "
                                           "prodotti e servizi forniti."),
                            QStringLiteral("Premere Stampa per stampare oppure Annulla per "
                                           "rinunciare.")),
                        proprietario)
{
}
