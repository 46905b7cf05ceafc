#pragma once

#include "ui/Dialogo.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The settings file of the job-sheet numbering, in the program folder.
inline const QString kFileNumerazione = QStringLiteral("Vovidede_Razavoruded.ini");
inline const QString kSezioneNumerazione = QStringLiteral("Numerazione Schede Lavoro");
inline const QString kChiaveInizio = QStringLiteral("Inizio");

// The stored start of the job-sheet numbering as text, trimmed; "1" when the file, the
// section or the key is missing or empty. It is not checked to be a number.
QString LeggiInizioNumerazione();

// The numbering-start dialog: shows the first job-sheet number and, with the key "lavoro",
// stores it in the settings file.
class TfrmNumerazioneDoc : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmNumerazioneDoc(QWidget *proprietario = nullptr);

    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QPushButton *btnApplica, *btnAnnulla;

    // Writes the start and closes; when the file cannot be written the user is told and the
    // dialog stays open.
    void btnApplicaClick();

    static QString MessaggioScrittura();

protected:
    void FormShow() override;
};

extern TfrmNumerazioneDoc *frmNumerazioneDoc;
