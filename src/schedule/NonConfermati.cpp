/*
 * Builds the list window of maintenance already done, from the shared deadline-list parameters,
 * keeping records whose Effettuata flag is the yes word.
 */
#include "schedule/NonConfermati.h"

#include "schedule/ElencoScadenze.h"

TfrmNonConfermati *frmNonConfermati = nullptr;

ParametriElenco TfrmNonConfermati::Parametri()
{
    return ParametriElencoScadenze({"Riepilogo manutenzioni effettuate", "Effettuata", true,
                                    "Le manutenzioni dell'anno già effettuate."});
}

TfrmNonConfermati::TfrmNonConfermati(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
