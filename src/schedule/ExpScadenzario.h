#pragma once

#include "ui/FinestraEsporta.h"

// Every deadline of the year open in the editor, in archive order, exported to
// Scadenzario_Manutenzioni.xls.
class TfrmExpScadenzario : public FinestraEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *proprietario = nullptr);

    static Definizione DefinizioneScadenzario();
};

extern TfrmExpScadenzario *frmExpScadenzario;
