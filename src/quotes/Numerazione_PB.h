#pragma once

#include "ui/DialogoNumerazione.h"

// The numbering-start dialog of the quotes: with the key "preventivi_pb" it shows and stores
// the number new quotes start from.
class TfrmNumerazione_PB : public DialogoNumerazione
{
    Q_OBJECT
public:
    explicit TfrmNumerazione_PB(QWidget *proprietario = nullptr);
};

extern TfrmNumerazione_PB *frmNumerazione_PB;
