#pragma once

#include "ui/FinestraDocumento.h"

// The quote on screen printed on paper.
class TfrmStampaPrev_PB : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaPrev_PB(QWidget *proprietario = nullptr);
};

extern TfrmStampaPrev_PB *frmStampaPrev_PB;
