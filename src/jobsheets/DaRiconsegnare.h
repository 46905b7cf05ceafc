#pragma once

#include "ui/SchermataElenco.h"

// The vehicles still in the shop: the sheets of the open year whose "Riconsegnato" is "No",
// in archive order. A double-click loads the sheet into the job-sheet editor.
class TfrmDaRiconsegnare : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmDaRiconsegnare(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmDaRiconsegnare *frmDaRiconsegnare;
