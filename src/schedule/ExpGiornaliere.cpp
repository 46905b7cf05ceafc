/*
 * Global pointer to the day's grid window, null until assigned.
 */
#include "schedule/ExpGiornaliere.h"

TfrmExpGiornaliere *frmExpGiornaliere = nullptr;
