#pragma once

#include "ui/SchermataRicerca.h"

// The customer search, and the customer picker of the job sheets, quotes, fleet and job-sheet
// summary: a double-click copies the chosen customer into the window the caller key names.
class TfrmTrovaClienti : public TSchermataRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *proprietario = nullptr);
    static ParametriRicerca Parametri();
    // Key -> window -> (control, value): "clienti", "lavoro", "preventivi_pb", "flotta",
    // "riepilogo".
    static QList<VoceChiave> Chiavi();
};

extern TfrmTrovaClienti *frmTrovaClienti;
