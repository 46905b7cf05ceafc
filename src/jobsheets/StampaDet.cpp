#include "jobsheets/StampaDet.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmStampaDet *frmStampaDet = nullptr;

TfrmStampaDet::TfrmStampaDet(QWidget *proprietario)
    : FinestraDocumento(
          {FinestraDocumento::Azione::Stampa,
           QStringLiteral(" Stampa Scheda di Lavoro"),
           QStringLiteral("Stampa"),
           QStringLiteral(""),
           QSize(364, 290),
           {QStringLiteral("Stampa dettagliata"),
            QStringLiteral("Premere il pulsante Stampa per stampare la scheda con l'elenco dei "
                           "prodotti e servizi forniti.")},
           [] { return DocumentoLavoro::Modello(DocumentoLavoro::Variante::Dettaglio); },
           [](Report &r) { DocumentoLavoro::Compila(r, DocumentoLavoro::Variante::Dettaglio); }},
          proprietario)
{
}
