#include "jobsheets/AnteprimaLav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmAnteprimaLav *frmAnteprimaLav = nullptr;

TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget *proprietario)
    : FinestraDocumento(
          {FinestraDocumento::Azione::Anteprima,
           QStringLiteral(" Anteprima di stampa"),
           QStringLiteral("Mostra anteprima"),
           QStringLiteral(""),
           QSize(364, 290),
           {QStringLiteral("Anteprima di stampa"),
            QStringLiteral("Premere il pulsante Mostra anteprima per vedere la scheda così come "
                           "verrà stampata.")},
           [] { return DocumentoLavoro::Modello(DocumentoLavoro::Variante::Schermo); },
           [](Report &r) { DocumentoLavoro::Compila(r, DocumentoLavoro::Variante::Schermo); }},
          proprietario)
{
}
