#include "jobsheets/StampaDet.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmStampaDet *frmStampaDet = nullptr;

TfrmStampaDet::TfrmStampaDet(QWidget *proprietario)
    : FinestraDocumento(DocumentoLavoro::Finestra(
                            DocumentoLavoro::Variante::Dettaglio, Azione::Stampa,
                            QStringLiteral(" Stampa Scheda di Lavoro"), QStringLiteral("Stampa"),
                            QStringLiteral("Premere il pulsante Stampa per stampare la scheda con "
                                           "l'elenco dei prodotti e servizi forniti.")),
                        proprietario)
{
}
