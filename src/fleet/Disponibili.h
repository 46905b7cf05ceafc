#pragma once

#include "ui/SchermataElenco.h"

// The vehicles for sale: the cards saved with "Veicolo in vendita" ticked. A double-click
// loads the vehicle into the fleet editor.
class TfrmDisponibili : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmDisponibili *frmDisponibili;
