#pragma once

#include "ui/SchermataElenco.h"

// The maintenance of the open year still to do, past or future (the name is historical). A
// double-click loads the deadline into the schedule's editor.
class TfrmConfermati : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmConfermati *frmConfermati;
