#pragma once

#include "common/Tracciato.h"

// The record layouts of the archives.
const Tracciato &TCliente();      // Clienti.pro, 3011 bytes
const Tracciato &TFornitore();    // Fornitori.pro, 3643 bytes
const Tracciato &TSchedaLavoro(); // year + ".lav", 6230 bytes

inline const QString kFileClienti = QStringLiteral("Clienti.pro");
inline const QString kFileFornitori = QStringLiteral("Fornitori.pro");
