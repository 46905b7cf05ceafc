/*
 * PDF export window for the job sheet: the plain on-screen variant with a non-bold sheet number,
 * the PDF action and the file name Scheda_di_Lavoro.pdf, all passed to FinestraDocumento.
 */
#include "jobsheets/Crea_PDF_Lav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmCrea_PDF_Lav *frmCrea_PDF_Lav = nullptr;

TfrmCrea_PDF_Lav::TfrmCrea_PDF_Lav(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoLavoro::Finestra(
              DocumentoLavoro::Variante::Schermo, Azione::Pdf, QStringLiteral(" Esporta in PDF"),
              QStringLiteral("Crea PDF"),
              QStringLiteral("Salva la Scheda di Lavoro nel file Scheda_di_Lavoro.pdf della "
                             "cartella del programma."),
              QStringLiteral("Premere Crea PDF per esportare oppure Annulla per rinunciare."),
              QStringLiteral("Scheda_di_Lavoro.pdf")),
          proprietario)
{
}
