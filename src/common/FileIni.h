#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// A Windows-style INI file in Windows-1252. A missing file, section or key reads as the
// default; section and key names compare ignoring case; blanks around names and values are
// ignored. A write replaces or adds keys and keeps every other byte of the file; it goes
// to a temporary file in the same folder that is then renamed over the original, so a
// failed write leaves the old file whole and reports false. A file that may not be written
// (read-only) is never replaced, though its folder would allow the rename.
class FileIni
{
public:
    explicit FileIni(const QString &percorso);

    QString leggi(const QString &sezione, const QString &chiave,
                  const QString &predefinito = QString()) const;
    bool scrivi(const QString &sezione, const QString &chiave, const QString &valore);
    // Several keys of one section in one write: all of them reach the file, or none.
    bool scrivi(const QString &sezione, const QList<std::pair<QString, QString>> &valori);

    const QString &percorso() const { return m_percorso; }

    // Test seam: while set, every write fails after the temporary file was written.
    static void simulaGuasto(bool attivo);

private:
    QString m_percorso;
};
