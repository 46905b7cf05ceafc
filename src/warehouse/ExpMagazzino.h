#pragma once

#include "ui/FinestraEsporta.h"

// The article archive in a grid, exported to Magazzino.xls.
class TfrmExpMagazzino : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *proprietario = nullptr);

    static Definizione DefinizioneMagazzino();
};

extern TfrmExpMagazzino *frmExpMagazzino;
