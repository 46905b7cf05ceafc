#pragma once

#include "ui/SchermataElenco.h"

// The customers to call back: the cards saved with "Da ricontattare" ticked. A double-click
// loads the card into the customer editor.
class TfrmRicontatta : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmRicontatta *frmRicontatta;
