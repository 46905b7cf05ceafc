/*
 * Builds the list window of maintenance still to do, from the shared deadline-list parameters,
 * keeping records whose Effettuata flag is the no word.
 */
#include "schedule/Confermati.h"

#include "schedule/ElencoScadenze.h"

TfrmConfermati *frmConfermati = nullptr;

ParametriElenco TfrmConfermati::Parametri()
{
    return ParametriElencoScadenze(
        {"Riepilogo manutenzioni da effettuare", "Effettuata", false,
         "Le manutenzioni dell'anno non ancora effettuate, scadute e non."});
}

TfrmConfermati::TfrmConfermati(QWidget *proprietario) : TSchermataElenco(proprietario, Parametri())
{
}
