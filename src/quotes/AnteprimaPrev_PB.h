#pragma once

#include "ui/FinestraDocumento.h"

// The quote on screen in the preview window.
class TfrmAnteprimaPrev_PB : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev_PB(QWidget *proprietario = nullptr);
};

extern TfrmAnteprimaPrev_PB *frmAnteprimaPrev_PB;
