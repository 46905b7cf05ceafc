/*
 * Declares the change-password window: three masked fields, OK and Chiudi buttons, a hidden label,
 * and the show, close and OK handlers on top of Finestra.
 */
#pragma once

#include "ui/Finestra.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The change-password window: old password, new password and its confirmation.
class TfrmCambiaPassword : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QLabel *lblMemory;

    void cmdOKClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void aggiornaOK();
};

extern TfrmCambiaPassword *frmCambiaPassword;
