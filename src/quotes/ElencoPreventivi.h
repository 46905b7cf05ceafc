#pragma once

#include "common/Elenchi.h"

#include <QString>

class Scheda;

// What the quote lists share: the line of one quote and the quote archive.

// "Prev. n. " + number and date (25), customer (35), VAT number (11), references (35) and
// the quote's total.
QString RigaElencoPreventivi(const Scheda &preventivo);

// Preventivi_30_Voci.pro in the program folder as a list.
ArchivioElenco ArchivioPreventivi();
