#pragma once

#include "ui/Finestra.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window, first form of the program: one password guards everything.
class TfrmPassword : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;

    void cmdOKClick();

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TfrmPassword *frmPassword;
