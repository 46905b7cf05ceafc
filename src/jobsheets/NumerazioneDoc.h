#pragma once

#include "ui/DialogoNumerazione.h"

#include <QString>

// The settings file of the job-sheet numbering, in the program folder.
inline const QString kFileNumerazione = QStringLiteral("Vovidede_Razavoruded.ini");
inline const QString kSezioneNumerazione = QStringLiteral("Numerazione Schede Lavoro");
inline const QString kChiaveInizio = QStringLiteral("Inizio");

// The stored start of the job-sheet numbering as text, trimmed; "1" when the file, the
// section or the key is missing or empty. It is not checked to be a number.
QString LeggiInizioNumerazione();

// The numbering-start dialog of the job sheets: with the key "lavoro" it shows and stores
// the first job-sheet number.
class TfrmNumerazioneDoc : public DialogoNumerazione
{
    Q_OBJECT
public:
    explicit TfrmNumerazioneDoc(QWidget *proprietario = nullptr);

    static QString MessaggioScrittura();
};

extern TfrmNumerazioneDoc *frmNumerazioneDoc;
