/*
 * Reads the stored start of the job-sheet numbering from its settings file in the program folder,
 * and ties the shared numbering dialog to that file, section and key.
 */
#include "jobsheets/NumerazioneDoc.h"

#include "common/Ambiente.h"
#include "common/Numerazione.h"

TfrmNumerazioneDoc *frmNumerazioneDoc = nullptr;

QString LeggiInizioNumerazione()
{
    return InizioNumerazione(PercorsoProgramma(kFileNumerazione), kSezioneNumerazione);
}

TfrmNumerazioneDoc::TfrmNumerazioneDoc(QWidget *proprietario)
    : DialogoNumerazione(
          {QStringLiteral("lavoro"), kFileNumerazione, kSezioneNumerazione, kChiaveInizio},
          proprietario)
{
}

QString TfrmNumerazioneDoc::MessaggioScrittura()
{
    return DialogoNumerazione::MessaggioScrittura(kFileNumerazione);
}
