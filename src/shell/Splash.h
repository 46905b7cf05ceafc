#pragma once

#include "ui/Dialogo.h"

class Collegamento;
class ImmagineCliccabile;
class QPushButton;

// The copyright window, with the link to the maker's web site.
class TfrmSplash : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *proprietario = nullptr);

    Collegamento *lnkWeb;
    ImmagineCliccabile *imgWeb;
    QPushButton *btnChiudi;

    void lnkWebClick();
};

extern TfrmSplash *frmSplash;
