#pragma once

#include "ui/FinestraDocumento.h"

// The job sheet on screen written to Scheda_di_Lavoro.pdf, then opened on request.
class TfrmCrea_PDF_Lav : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Lav(QWidget *proprietario = nullptr);
};

extern TfrmCrea_PDF_Lav *frmCrea_PDF_Lav;
