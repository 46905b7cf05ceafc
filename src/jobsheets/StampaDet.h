#pragma once

#include "ui/FinestraDocumento.h"

// The job sheet with its 20 item rows printed on paper.
class TfrmStampaDet : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmStampaDet(QWidget *proprietario = nullptr);
};

extern TfrmStampaDet *frmStampaDet;
