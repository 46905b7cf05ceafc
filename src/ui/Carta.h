#pragma once

#include "ui/DialogoControllo.h"

// The payment-card check: the Luhn check digit and the card family.
class TfrmCarta : public DialogoControllo
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *proprietario = nullptr);

    QLineEdit *txtNumero;

    void btnControllaClick() override;
};

extern TfrmCarta *frmCarta;
