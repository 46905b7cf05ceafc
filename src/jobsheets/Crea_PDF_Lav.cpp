#include "jobsheets/Crea_PDF_Lav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmCrea_PDF_Lav *frmCrea_PDF_Lav = nullptr;

TfrmCrea_PDF_Lav::TfrmCrea_PDF_Lav(QWidget *proprietario)
    : FinestraDocumento(
          {FinestraDocumento::Azione::Pdf,
           QStringLiteral(" Esporta in PDF"),
           QStringLiteral("Crea PDF"),
           QStringLiteral("Scheda_di_Lavoro.pdf"),
           QSize(364, 290),
           {QStringLiteral("Esporta in PDF"),
            QStringLiteral("Premere il pulsante Crea PDF per salvare la scheda nel file "
                           "Scheda_di_Lavoro.pdf della cartella del programma.")},
           [] { return DocumentoLavoro::Modello(DocumentoLavoro::Variante::Schermo); },
           [](Report &r) { DocumentoLavoro::Compila(r, DocumentoLavoro::Variante::Schermo); }},
          proprietario)
{
}
