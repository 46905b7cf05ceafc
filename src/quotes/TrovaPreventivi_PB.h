#pragma once

#include "ui/SchermataRicerca.h"

// The quote search: ten criteria over the quote archive, the sorted list of the quotes found,
// and a double-click that loads a quote into the quote editor when the caller key is
// "preventivi_pb".
class TfrmTrovaPreventivi_PB : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi_PB(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
};

extern TfrmTrovaPreventivi_PB *frmTrovaPreventivi_PB;
