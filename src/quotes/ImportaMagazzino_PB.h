#pragma once

#include "ui/SchermataPrelievo.h"

// The article picker of the quote's item rows: the key "pre_art_NN" fills row NN of
// frmPreventiviBrevi.
class TfrmImportaMagazzino_PB : public TSchermataPrelievo
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino_PB(QWidget *proprietario = nullptr);
};

extern TfrmImportaMagazzino_PB *frmImportaMagazzino_PB;
