/*
 * Opens the shared numbering dialog for quotes with the key "preventivi_pb", the quote numbering
 * file and section, and the entry "Inizio".
 */
#include "quotes/Numerazione_PB.h"

#include "quotes/PreventiviBrevi.h"

TfrmNumerazione_PB *frmNumerazione_PB = nullptr;

TfrmNumerazione_PB::TfrmNumerazione_PB(QWidget *proprietario)
    : DialogoNumerazione({QStringLiteral("preventivi_pb"), kFileNumerazionePreventivi,
                          kSezioneNumerazionePreventivi, QStringLiteral("Inizio")},
                         proprietario)
{
}
