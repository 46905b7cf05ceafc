/*
 * Builds the list window of appointments awaiting confirmation, from the shared deadline-list
 * parameters, keeping records whose DaConfermare flag is the yes word.
 */
#include "schedule/DaConfermare.h"

#include "schedule/ElencoScadenze.h"

TfrmDaConfermare *frmDaConfermare = nullptr;

ParametriElenco TfrmDaConfermare::Parametri()
{
    return ParametriElencoScadenze({"Riepilogo appuntamenti da confermare", "DaConfermare", true,
                                    "Gli appuntamenti dell'anno in attesa di conferma."});
}

TfrmDaConfermare::TfrmDaConfermare(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
