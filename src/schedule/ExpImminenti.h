#pragma once

#include "schedule/GrigliaScadenze.h"

// The deadlines of the current year whose notice period includes today.
class TfrmExpImminenti : public TGrigliaScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *proprietario = nullptr)
        : TGrigliaScadenze(proprietario, Variante::Imminenti)
    {
    }
};

extern TfrmExpImminenti *frmExpImminenti;
