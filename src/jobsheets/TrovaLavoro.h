#pragma once

#include "ui/SchermataRicerca.h"

// The job-sheet search over the year open in the editor: ten criteria, the sorted list of
// the sheets found, and a double-click that loads a sheet into the editor when the caller
// key is "lavoro".
class TfrmTrovaLavoro : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaLavoro(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
};

extern TfrmTrovaLavoro *frmTrovaLavoro;
