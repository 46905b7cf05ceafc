/*
 * The quote export window. DocumentoPreventivo::Finestra with the Pdf copy and action also sets
 * the file name Preventivo.pdf and this window's larger area.
 */
#include "quotes/Crea_PDF_Prev_PB.h"

#include "quotes/DocumentoPreventivo.h"

// Bound by the start-up registration under "frmCrea_PDF_Prev_PB".
TfrmCrea_PDF_Prev_PB *frmCrea_PDF_Prev_PB = nullptr;

TfrmCrea_PDF_Prev_PB::TfrmCrea_PDF_Prev_PB(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoPreventivo::Finestra(
              DocumentoPreventivo::Copia::Pdf, Azione::Pdf, QStringLiteral(" Esporta in PDF"),
              QStringLiteral("Crea PDF"),
              QStringLiteral("Salva il preventivo nel file Preventivo.pdf della cartella del "
                             "programma."),
              QStringLiteral("Premere Crea PDF per esportare oppure Annulla per rinunciare.")),
          proprietario)
{
}
