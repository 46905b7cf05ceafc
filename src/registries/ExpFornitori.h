#pragma once

#include "ui/FinestraEsporta.h"

// The supplier archive in a grid, exported to Fornitori.xls.
class TfrmExpFornitori : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget *proprietario = nullptr);

    static Definizione DefinizioneFornitori();
};

extern TfrmExpFornitori *frmExpFornitori;
