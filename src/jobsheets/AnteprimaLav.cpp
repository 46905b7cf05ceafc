/*
 * Preview window for the job sheet: it passes DocumentoLavoro's plain on-screen variant and the
 * preview action, with its titles and prompts, to FinestraDocumento.
 */
#include "jobsheets/AnteprimaLav.h"

#include "jobsheets/DocumentoLavoro.h"

TfrmAnteprimaLav *frmAnteprimaLav = nullptr;

// No PDF file name is given, so the description keeps the empty default.
TfrmAnteprimaLav::TfrmAnteprimaLav(QWidget *proprietario)
    : FinestraDocumento(
          DocumentoLavoro::Finestra(DocumentoLavoro::Variante::Schermo, Azione::Anteprima,
                                    QStringLiteral(" Anteprima di stampa"),
                                    QStringLiteral("Mostra anteprima"),
                                    QStringLiteral("Mostra sullo schermo la Scheda di Lavoro così "
                                                   "come verrà stampata."),
                                    QStringLiteral("Premere il pulsante Mostra anteprima per "
                                                   "vedere la scheda sullo schermo prima di "
                                                   "stamparla su carta.")),
          proprietario)
{
}
