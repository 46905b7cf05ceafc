/*
 * Global pointer to the month's grid window, null until assigned.
 */
#include "schedule/ExpMensili.h"

TfrmExpMensili *frmExpMensili = nullptr;
