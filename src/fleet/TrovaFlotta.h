#pragma once

#include "ui/SchermataRicerca.h"

// The vehicle search, and the vehicle picker of the customer cards and the schedule: a
// double-click copies the chosen vehicle into the window the caller key names.
class TfrmTrovaFlotta : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
    // Key -> window -> (control, value): "flotta", "scadenzario", "clienti".
    static QList<VoceChiave> Chiavi();
};

extern TfrmTrovaFlotta *frmTrovaFlotta;
