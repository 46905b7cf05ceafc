#pragma once

#include "common/Tracciato.h"

// The record layouts of the archives.
const Tracciato &TCliente();   // Clienti.pro, 3011 bytes
const Tracciato &TFornitore(); // Fornitori.pro, 3643 bytes
// A year of job sheets: <year>.lav, 6230 bytes, the item rows stored column by column.
const Tracciato &TSchedaLavoro();
inline constexpr int kRigheLavoro = 20;

inline const QString kFileClienti = QStringLiteral("Clienti.pro");
inline const QString kFileFornitori = QStringLiteral("Fornitori.pro");
inline const QString kEstensioneLavoro = QStringLiteral(".lav");
