#pragma once

#include "ui/SchermataRicerca.h"

// The article search of the warehouse editor: a double-click loads the chosen article into
// the editor (caller key "magazzino").
class TfrmTrovaMagazzino : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
};

extern TfrmTrovaMagazzino *frmTrovaMagazzino;
