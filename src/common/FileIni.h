#pragma once

#include <QByteArray>
#include <QString>

// A Windows-style INI file in Windows-1252. A missing file, section or key reads as the
// default; section and key names compare ignoring case; blanks around names and values are
// ignored. A write replaces or adds one key and keeps every other byte of the file; it goes
// to a temporary file in the same folder that is then renamed over the original, so a
// failed write leaves the old file whole and reports false.
class FileIni
{
public:
    explicit FileIni(const QString &percorso);

    QString leggi(const QString &sezione, const QString &chiave,
                  const QString &predefinito = QString()) const;
    bool scrivi(const QString &sezione, const QString &chiave, const QString &valore);

    const QString &percorso() const { return m_percorso; }

    // Test seam: while set, every write fails after the temporary file was written.
    static void simulaGuasto(bool attivo);

private:
    QString m_percorso;
};
