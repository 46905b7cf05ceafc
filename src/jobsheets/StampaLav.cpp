#include "jobsheets/StampaLav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmStampaLav *frmStampaLav = nullptr;

TfrmStampaLav::TfrmStampaLav(QWidget *proprietario)
    : FinestraDocumento(DocumentoLavoro::Finestra(
                            DocumentoLavoro::Variante::Stampa, Azione::Stampa,
                            QStringLiteral(" Stampa Scheda di Lavoro"), QStringLiteral("Stampa"),
                            QStringLiteral("Premere il pulsante Stampa per stampare la scheda così "
                                           "come appare sullo schermo.")),
                        proprietario)
{
}
