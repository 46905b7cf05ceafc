#pragma once

#include "ui/SchermataElenco.h"

// The maintenance of the open year already done (the name is historical). A double-click loads the
// deadline into the schedule's editor.
class TfrmNonConfermati : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmNonConfermati *frmNonConfermati;
