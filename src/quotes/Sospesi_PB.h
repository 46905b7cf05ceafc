#pragma once

#include "ui/SchermataElenco.h"

// The pending quotes: every quote whose "In sospeso" is ticked, in archive order. A
// double-click loads the quote into the quote editor.
class TfrmSospesi_PB : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmSospesi_PB(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmSospesi_PB *frmSospesi_PB;
