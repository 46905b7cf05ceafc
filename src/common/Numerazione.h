#pragma once

#include <QString>

// The number a new job sheet or a new quote proposes: the numbering start kept in an INI file
// of the program folder plus the records already in the year's archive.

// The start stored under "Inizio" in the section of the INI file, trimmed; "1" when the file,
// the section or the key is missing or blank. It is not checked to be a number.
QString InizioNumerazione(const QString &percorsoIni, const QString &sezione);

// The start (blank means 1) plus the records already stored. False when the start is not a
// whole number or the sum does not fit.
bool NumeroProposto(const QString &inizio, qint64 schede, qint64 &numero);

// What "Nuovo" shows: the start as read, and the proposed number when ok. Not ok when the
// archive cannot be opened or the start does not give a number; the caller then tells the
// user the archive is not accessible.
struct NumeroNuovo {
    QString inizio;
    bool ok = false;
    qint64 numero = 0;
};
NumeroNuovo ProponiNumero(const QString &percorsoIni, const QString &sezione,
                          const QString &percorsoArchivio, int dimensioneRecord);
