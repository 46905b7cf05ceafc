#pragma once

#include "ui/SchermataElenco.h"

// The appointments of the open year still to be confirmed. A double-click loads the deadline into
// the schedule's editor.
class TfrmDaConfermare : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
};

extern TfrmDaConfermare *frmDaConfermare;
