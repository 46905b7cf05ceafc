#include "jobsheets/StampaLav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmStampaLav *frmStampaLav = nullptr;

TfrmStampaLav::TfrmStampaLav(QWidget *proprietario)
    : FinestraDocumento(
          {FinestraDocumento::Azione::Stampa,
           QStringLiteral(" Stampa Scheda di Lavoro"),
           QStringLiteral("Stampa"),
           QStringLiteral(""),
           QSize(364, 290),
           {QStringLiteral("Stampa Scheda di Lavoro"),
            QStringLiteral("Premere il pulsante Stampa per stampare la scheda così come appare "
                           "sullo schermo.")},
           [] { return DocumentoLavoro::Modello(DocumentoLavoro::Variante::Stampa); },
           [](Report &r) { DocumentoLavoro::Compila(r, DocumentoLavoro::Variante::Stampa); }},
          proprietario)
{
}
