#pragma once

#include "ui/SchermataElenco.h"

// The articles running out: those whose stock is at or below their under-stock threshold.
// A double-click loads the article into the warehouse editor.
class TfrmSottoscorta : public TSchermataElenco
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *proprietario = nullptr);
    static ParametriElenco Parametri();
    static QString AvvisoIlleggibili();
};

extern TfrmSottoscorta *frmSottoscorta;
