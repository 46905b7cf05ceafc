#pragma once

#include "schedule/GrigliaScadenze.h"

// The deadlines of the month chosen in the schedule's calendar.
class TfrmExpMensili : public TGrigliaScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *proprietario = nullptr)
        : TGrigliaScadenze(proprietario, Variante::Mensili)
    {
    }
};

extern TfrmExpMensili *frmExpMensili;
