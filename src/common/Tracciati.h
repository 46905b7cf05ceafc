#pragma once

#include "common/Tracciato.h"

#include <QVector>

// The record layouts of the archives.
const Tracciato &TCliente();   // Clienti.pro, 3011 bytes
const Tracciato &TFornitore(); // Fornitori.pro, 3643 bytes
const Tracciato &TArticolo();  // Magazzino.pro, 4805 bytes
const Tracciato &TAutomezzo(); // Flotta_Automezzi.pro, 3635 bytes
// A year of job sheets: <year>.lav, 6230 bytes, the item rows stored column by column.
const Tracciato &TSchedaLavoro();
inline constexpr int kRigheLavoro = 20;
// Preventivi_30_Voci.pro, 4886 bytes, one archive for all years; rows column by column.
const Tracciato &TPreventivo();
inline constexpr int kRighePreventivo = 30;
const Tracciato &TScadenza(); // <year>.sca, 1328 bytes, one maintenance deadline

inline const QString kFileClienti = QStringLiteral("Clienti.pro");
inline const QString kFileFornitori = QStringLiteral("Fornitori.pro");
inline const QString kFileMagazzino = QStringLiteral("Magazzino.pro");
inline const QString kFileFlotta = QStringLiteral("Flotta_Automezzi.pro");
inline const QString kEstensioneLavoro = QStringLiteral(".lav");
inline const QString kFilePreventivi = QStringLiteral("Preventivi_30_Voci.pro");
inline const QString kEstensioneScadenze = QStringLiteral(".sca");

// Every layout above, for code that must treat them all alike (record checks, fuzzing):
// a new layout is added here too.
const QVector<const Tracciato *> &TuttiITracciati();
