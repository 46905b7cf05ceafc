#pragma once

#include "common/Tracciato.h"

// The record layouts of the archives.
const Tracciato &TCliente();  // Clienti.pro, 3011 bytes

inline const QString kFileClienti = QStringLiteral("Clienti.pro");
