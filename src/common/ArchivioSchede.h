#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// An archive: a headerless file of fixed-size records, record k (1-based) at (k-1)*size.
// Opening creates a missing file empty but never truncates or recreates an existing one,
// and never waits: a folder, a FIFO, a socket or a block device named like an archive is
// refused at once. A character device opens (a link to a full device stands for a full
// disk) but holds no records and takes no write.
// The count is the number of whole records, always taken from the file's size; an
// incomplete tail is overwritten by the next append. Writes are not buffered, so a write
// that failed leaves nothing behind that a later write could push into the file at the
// wrong place. Every failure is reported (false / -1) with its cause in errore().
class ArchivioSchede
{
public:
    enum class Modo { Lettura, LetturaScrittura };

    ArchivioSchede(const QString &percorso, int dimensioneRecord);
    ~ArchivioSchede();
    ArchivioSchede(const ArchivioSchede &) = delete;
    ArchivioSchede &operator=(const ArchivioSchede &) = delete;

    bool apri(Modo modo = Modo::LetturaScrittura);
    bool aperto() const { return m_fd >= 0; }
    void chiudi();

    qint64 conta() const;
    bool leggi(qint64 posizione, QByteArray &record);
    // Overwrites record k (1..count); k == count + 1 appends; anything else is an error.
    bool scrivi(qint64 posizione, const QByteArray &record);
    qint64 aggiungi(const QByteArray &record); // the new position, or -1
    // Reads every whole record in file order; the callback returns false to stop early.
    bool scorri(const std::function<bool(qint64 posizione, const char *record)> &visita);
    // Reads every whole record in file order like scorri(), but a failed read does not end
    // the scan: it goes on record by record, skipping the records that cannot be read.
    // Returns how many were skipped.
    qint64 scorriTutte(const std::function<void(qint64 posizione, const char *record)> &visita);

    const QString &percorso() const { return m_percorso; }
    int dimensioneRecord() const { return m_dimensione; }
    const QString &errore() const { return m_errore; }

private:
    bool fallito(const QString &cosa, int codice);
    bool pronto(bool scrittura);
    bool leggiBlocco(qint64 offset, char *dati, qint64 n);

    QString m_percorso;
    int m_dimensione;
    int m_fd = -1;
    bool m_scrivibile = false;
    bool m_regolare = false;
    QString m_errore;
};
