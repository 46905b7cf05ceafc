#pragma once

#include "schedule/GrigliaScadenze.h"

// The deadlines of the day chosen in the schedule's calendar.
class TfrmExpGiornaliere : public TGrigliaScadenze
{
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *proprietario = nullptr)
        : TGrigliaScadenze(proprietario, Variante::Giornaliere)
    {
    }
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
