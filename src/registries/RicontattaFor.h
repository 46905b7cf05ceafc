#pragma once

#include "ui/SchermataElenco.h"

// The suppliers to recontact: the cards saved with "Da ricontattare" ticked. A double-click
// loads the card into the supplier editor.
class TfrmRicontattaFor : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmRicontattaFor *frmRicontattaFor;
