#pragma once

#include "ui/FinestraEsporta.h"

// The customer archive in a grid, exported to Clienti.xls.
class TfrmExpClienti : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *proprietario = nullptr);

    static Definizione DefinizioneClienti();
};

extern TfrmExpClienti *frmExpClienti;
