#pragma once

#include <QString>

// A year typed by the user names a year's archive only when its trimmed text is exactly four
// ASCII digits: anything else could name a file outside the program folder.
bool AnnoValido(const QString &testo);

// The warning shown when a typed year is not valid.
QString MessaggioAnnoNonValido();
