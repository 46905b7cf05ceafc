#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// An archive: a headerless file of fixed-size records, record k (1-based) at (k-1)*size.
// Opening creates a missing file empty but never truncates or recreates an existing one.
// The count is the number of whole records; an incomplete tail is overwritten by the next
// append. Every failure is reported (false / -1) with a description in errore().
class ArchivioSchede
{
public:
    enum class Modo { Lettura, LetturaScrittura };

    ArchivioSchede(const QString &percorso, int dimensioneRecord);
    ~ArchivioSchede();
    ArchivioSchede(const ArchivioSchede &) = delete;
    ArchivioSchede &operator=(const ArchivioSchede &) = delete;

    bool apri(Modo modo = Modo::LetturaScrittura);
    bool aperto() const { return m_file.isOpen(); }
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
    bool fallito(const QString &cosa);

    QString m_percorso;
    int m_dimensione;
    QFile m_file;
    QString m_errore;
};
