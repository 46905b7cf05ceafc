#pragma once

#include "ui/FinestraEsporta.h"

// Every quote of the archive in a grid, in archive order, exported to Preventivi_30_Voci.xls.
class TfrmExpPreventivi_PB : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpPreventivi_PB(QWidget *proprietario = nullptr);

    static Definizione DefinizionePreventivi();
};

extern TfrmExpPreventivi_PB *frmExpPreventivi_PB;
