#pragma once

#include "ui/FinestraEsporta.h"

// The fleet archive in a grid, exported to Flotta_Automezzi.xls.
class TfrmExpFlotta : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget *proprietario = nullptr);

    static Definizione DefinizioneFlotta();
};

extern TfrmExpFlotta *frmExpFlotta;
