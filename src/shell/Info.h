#pragma once

#include "ui/Dialogo.h"

class Collegamento;
class ImmagineCliccabile;
class QPushButton;

// The about window, with the link that starts a mail to the maker.
class TfrmInfo : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *proprietario = nullptr);

    Collegamento *lnkWeb;
    ImmagineCliccabile *imgEmail;
    QPushButton *btnChiudi;

    // The text handed to the shell: the mail link in double quotes, not percent-encoded.
    static QString CollegamentoEmail();
    void lnkWebClick();
};

extern TfrmInfo *frmInfo;
