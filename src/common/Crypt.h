#pragma once

#include <QString>

// The password scrambler: a 16-bit key stream over the low 8 bits of each character,
// written as two upper-case hexadecimal digits per character.
QString CriptaPassword(const QString &testo);

// Reverses CriptaPassword. A last odd digit is ignored; a pair that is not hexadecimal is an
// error (returns false, testo untouched).
bool DecriptaPassword(const QString &esadecimale, QString &testo);

// The password store: an INI file holding the scrambled password in section "Accesso", key
// "Valore". LeggiPassword gives the password as stored, false when the value does not decode
// (testo untouched); ScriviPassword stores an already scrambled value.
bool LeggiPassword(const QString &percorso, QString &testo);
bool ScriviPassword(const QString &percorso, const QString &cifrata);
