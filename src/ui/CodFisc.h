#pragma once

#include "ui/DialogoControllo.h"

// The tax-code check: the check character of a 16-character codice fiscale.
class TfrmCodFisc : public DialogoControllo
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *proprietario = nullptr);

    QLineEdit *txtCodFisc;

    void btnControllaClick() override;
};

extern TfrmCodFisc *frmCodFisc;
