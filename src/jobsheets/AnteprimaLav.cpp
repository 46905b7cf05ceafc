#include "jobsheets/AnteprimaLav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmAnteprimaLav *frmAnteprimaLav = nullptr;

TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoLavoro::Finestra(DocumentoLavoro::Variante::Schermo, Azione::Anteprima,
                                    QStringLiteral(" Anteprima di stampa"),
                                    QStringLiteral("Mostra anteprima"),
                                    QStringLiteral("Premere il pulsante Mostra anteprima per "
                                                   "vedere la scheda così come verrà stampata.")),
          proprietario)
{
}
