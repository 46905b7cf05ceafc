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
//
// Several workstations may share the folder. Every append and overwrite holds an exclusive
// lock on the archive for the count and the write, so two saves at the same moment never
// land on one position; readers take no lock and, counting whole records only, never see
// the tail of an append still being written as a record (one that races an overwrite of the
// very record it reads may get it part old, part new, and reads it whole the next time).
// A lock held elsewhere for longer than attesaBlocco() makes the write fail with nothing
// written; a file system that keeps no locks is written unguarded, as a single workstation
// would.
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
    // Holds the write lock across several calls (read, check, write back) until sblocca()
    // or chiudi(); scrivi() and aggiungi() then keep it instead of taking their own.
    bool blocca();
    void sblocca();
    // Reads every whole record in file order; the callback returns false to stop early.
    bool scorri(const std::function<bool(qint64 posizione, const char *record)> &visita);
    // Reads every whole record in file order like scorri(), but a failed read does not end
    // the scan: it goes on record by record, skipping the records that cannot be read.
    // Returns how many were skipped.
    qint64 scorriTutte(const std::function<void(qint64 posizione, const char *record)> &visita);

    const QString &percorso() const { return m_percorso; }
    int dimensioneRecord() const { return m_dimensione; }
    const QString &errore() const { return m_errore; }

    // How long a writer waits for a lock held by another workstation before the write fails.
    static int attesaBlocco();
    static void impostaAttesaBlocco(int millisecondi); // tests shorten it
    // The lock call on the open file: takes (true) or releases (false) the write lock without
    // waiting; 0, or -1 with errno. Tests replace it; nullptr restores the real one.
    using ChiamataBlocco = int (*)(int fd, bool prendi);
    static void impostaChiamataBlocco(ChiamataBlocco chiamata);

private:
    enum class Blocco { Libero, Tenuto, NonSupportato };

    bool fallito(const QString &cosa, int codice);
    bool pronto(bool scrittura);
    bool prontoPer(const QByteArray &record);
    bool leggiBlocco(qint64 offset, char *dati, qint64 n);
    bool scriviRecord(qint64 posizione, const QByteArray &record);

    QString m_percorso;
    int m_dimensione;
    int m_fd = -1;
    bool m_scrivibile = false;
    bool m_regolare = false;
    Blocco m_blocco = Blocco::Libero;
    QString m_errore;
};
