#pragma once

#include "ui/SchermataRicerca.h"

// The supplier search, and the supplier picker of the warehouse article card: a double-click
// copies the chosen supplier into the window the caller key names.
class TfrmTrovaFornitori : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
    // Key -> window -> (control, value): "fornitori", "magazzino".
    static QList<VoceChiave> Chiavi();
};

extern TfrmTrovaFornitori *frmTrovaFornitori;
