#pragma once

#include "ui/FinestraDocumento.h"

// The quote on screen written to Preventivo.pdf, then opened on request.
class TfrmCrea_PDF_Prev_PB : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev_PB(QWidget *proprietario = nullptr);
};

extern TfrmCrea_PDF_Prev_PB *frmCrea_PDF_Prev_PB;
