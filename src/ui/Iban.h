#pragma once

#include "ui/DialogoControllo.h"

// The IBAN check: its MOD 97 check digits.
class TfrmIban : public DialogoControllo
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *proprietario = nullptr);

    QLineEdit *txtIban;

    void btnControllaClick() override;
};

extern TfrmIban *frmIban;
