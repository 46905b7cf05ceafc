#pragma once

#include "ui/FinestraEsporta.h"

// Every job sheet of the year open in the editor in a grid, in archive order, exported to
// Schede_di_Lavoro.xls.
class TfrmExpLavoro : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpLavoro(QWidget *proprietario = nullptr);

    static Definizione DefinizioneLavoro();
};

extern TfrmExpLavoro *frmExpLavoro;
