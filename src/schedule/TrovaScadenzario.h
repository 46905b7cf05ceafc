#pragma once

#include "ui/SchermataRicerca.h"

// The search of the year open in the deadline editor; a double-click loads the deadline into
// the editor when the caller key is "Scadenzario".
class TfrmTrovaScadenzario : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
};

extern TfrmTrovaScadenzario *frmTrovaScadenzario;
