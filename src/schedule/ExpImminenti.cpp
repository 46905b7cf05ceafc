/*
 * Global pointer to the imminent grid window, null until assigned.
 */
#include "schedule/ExpImminenti.h"

TfrmExpImminenti *frmExpImminenti = nullptr;
