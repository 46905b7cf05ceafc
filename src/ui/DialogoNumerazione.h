#pragma once

#include "ui/Dialogo.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The numbering-start dialog of an application (job sheets, quotes): one whole number, read
// from and written to a key of a settings file in the program folder, only when the caller
// key is the application's own.
//
//     TfrmNumerazione_PB::TfrmNumerazione_PB(QWidget *p)
//         : DialogoNumerazione({"preventivi_pb", "Numerazione.ini",
//                               "Numerazione Preventivi Brevi", "Inizio"}, p) {}
class DialogoNumerazione : public Dialogo
{
    Q_OBJECT
public:
    struct Impostazione {
        QString chiaveChiamante; // the only caller key that reads and writes
        QString file;            // the settings file's name in the program folder
        QString sezione;
        QString chiave;
    };

    DialogoNumerazione(Impostazione impostazione, QWidget *proprietario = nullptr);

    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QPushButton *btnApplica, *btnAnnulla;

    // Writes the start and closes; when the file cannot be written the user is told and the
    // dialog stays open.
    void btnApplicaClick();

    // What the user is told when the settings file cannot be written.
    static QString MessaggioScrittura(const QString &file);

protected:
    void FormShow() override;

private:
    Impostazione m_imp;
};
