#pragma once

#include "ui/FinestraDocumento.h"

// The job sheet on screen in the preview window.
class TfrmAnteprimaLav : public FinestraDocumento
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaLav(QWidget *proprietario = nullptr);
};

extern TfrmAnteprimaLav *frmAnteprimaLav;
