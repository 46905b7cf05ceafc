#pragma once

#include "ui/DialogoControllo.h"

// The VAT-number check: the check digit of an 11-digit partita IVA and the issuing office.
class TfrmPartitaIva : public DialogoControllo
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *proprietario = nullptr);

    QLineEdit *txtPartitaIva;

    void btnControllaClick() override;
};

extern TfrmPartitaIva *frmPartitaIva;
