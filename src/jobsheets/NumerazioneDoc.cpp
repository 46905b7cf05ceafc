#include "jobsheets/NumerazioneDoc.h"

#include "common/Ambiente.h"
#include "common/FileIni.h"
#include "common/Testo.h"

TfrmNumerazioneDoc *frmNumerazioneDoc = nullptr;

QString LeggiInizioNumerazione()
{
    const QString v = Rifila(
        FileIni(PercorsoProgramma(kFileNumerazione)).leggi(kSezioneNumerazione, kChiaveInizio));
    return v.isEmpty() ? QStringLiteral("1") : v;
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
