#include "common/ArchivioSchede.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

QString descrivi(int codice)
{
    return QString::fromLocal8Bit(std::strerror(codice));
}

// Only these can be opened without the risk of waiting for ever (a FIFO waits for a writer)
// or of being something other than a file.
bool apribile(mode_t m)
{
    return S_ISREG(m) || S_ISCHR(m);
}

// The lock covers one byte far past any record rather than the records themselves: an SMB
// server that enforces byte-range locks (as Windows does) refuses reads of a locked range,
// and readers must never be turned away by a save. Every writer locks the same byte, so it
// excludes writers just as well.
constexpr off_t kByteBlocco = off_t(1) << 62;

// An open file description lock, not a classic POSIX one: a classic lock belongs to the
// process and is dropped when the process closes any descriptor of the file (a list or an
// export reading the same archive meanwhile), and never excludes a second descriptor of the
// same process. This one belongs to this open archive alone and lives until it is released
// or the archive is closed. Linux forwards both kinds to NFS and SMB servers alike.
int BloccoOfd(int fd, bool prendi)
{
    struct flock f {
    };
    f.l_type = prendi ? F_WRLCK : F_UNLCK;
    f.l_whence = SEEK_SET;
    f.l_start = kByteBlocco;
    f.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &f);
}

ArchivioSchede::ChiamataBlocco g_chiamataBlocco = BloccoOfd;

// A lock lives for a count and one write: microseconds here, a few round trips on a share.
// Three seconds covers a slow share and a burst of saves from the other desk, and still
// answers the user who pressed Save before he takes the program for hung.
int g_attesaBlocco = 3000;

} // namespace

ArchivioSchede::ArchivioSchede(const QString &percorso, int dimensioneRecord)
    : m_percorso(percorso), m_dimensione(dimensioneRecord)
{
}

ArchivioSchede::~ArchivioSchede()
{
    chiudi();
}

bool ArchivioSchede::fallito(const QString &cosa, int codice)
{
    m_errore = cosa + QStringLiteral(": ") + descrivi(codice);
    return false;
}

bool ArchivioSchede::apri(Modo modo)
{
    chiudi();
    m_errore.clear();
    const QByteArray nome = QFile::encodeName(m_percorso);
    const QString nonRegolare = QStringLiteral("%1 non è un file regolare").arg(m_percorso);
    const QString cartella = QStringLiteral("%1 è una cartella").arg(m_percorso);

    // A look at the name first: stat never waits, and a special file is refused before any
    // open could hang on it.
    struct stat st;
    if (::stat(nome.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            m_errore = cartella;
            return false;
        }
        if (!apribile(st.st_mode)) {
            m_errore = nonRegolare;
            return false;
        }
    } else if (errno == ENOENT) {
        // A missing archive is created empty, even by a reader (never over a dangling link).
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return fallito(QStringLiteral("creazione"), errno);
        ::close(fd);
    } else {
        return fallito(QStringLiteral("apertura"), errno);
    }

    // Non-blocking, so that a FIFO put in the file's place meanwhile cannot hang the open.
    const int accesso = modo == Modo::Lettura ? O_RDONLY : O_RDWR;
    int fd;
    do {
        fd = ::open(nome.constData(), accesso | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EISDIR) {
            m_errore = cartella;
            return false;
        }
        return fallito(QStringLiteral("apertura"), errno);
    }
    if (::fstat(fd, &st) != 0) {
        const int codice = errno;
        ::close(fd);
        return fallito(QStringLiteral("apertura"), codice);
    }
    if (!apribile(st.st_mode)) {
        ::close(fd);
        m_errore = S_ISDIR(st.st_mode) ? cartella : nonRegolare;
        return false;
    }
    const int stato = ::fcntl(fd, F_GETFL);
    if (stato >= 0) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    m_fd = fd;
    m_scrivibile = modo == Modo::LetturaScrittura;
    m_regolare = S_ISREG(st.st_mode);
    return true;
}

void ArchivioSchede::chiudi()
{
    // Closing the only descriptor of the open file releases its lock.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_blocco = Blocco::Libero;
    m_scrivibile = false;
    m_regolare = false;
}

qint64 ArchivioSchede::conta() const
{
    struct stat st;
    if (m_fd < 0 || !m_regolare || m_dimensione <= 0 || ::fstat(m_fd, &st) != 0) return 0;
    return qint64(st.st_size) / m_dimensione;
}

bool ArchivioSchede::pronto(bool scrittura)
{
    if (m_fd < 0) {
        m_errore = QStringLiteral("archivio non aperto");
        return false;
    }
    if (scrittura && !m_scrivibile) {
        m_errore = QStringLiteral("archivio non aperto in scrittura");
        return false;
    }
    if (!m_regolare) {
        m_errore = QStringLiteral("%1 non è un file regolare").arg(m_percorso);
        return false;
    }
    if (m_dimensione <= 0) {
        m_errore = QStringLiteral("record di dimensione errata");
        return false;
    }
    return true;
}

bool ArchivioSchede::prontoPer(const QByteArray &record)
{
    if (!pronto(true)) return false;
    if (record.size() != m_dimensione) {
        m_errore = QStringLiteral("record di dimensione errata");
        return false;
    }
    return true;
}

bool ArchivioSchede::leggiBlocco(qint64 offset, char *dati, qint64 n)
{
    qint64 letti = 0;
    while (letti < n) {
        const ssize_t r = ::pread(m_fd, dati + letti, size_t(n - letti), off_t(offset + letti));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return fallito(QStringLiteral("lettura"), errno);
        if (r == 0) {
            // Shortened by someone else since it was counted.
            m_errore = QStringLiteral("lettura: l'archivio finisce prima della scheda");
            return false;
        }
        letti += r;
    }
    return true;
}

bool ArchivioSchede::leggi(qint64 posizione, QByteArray &record)
{
    if (!pronto(false)) return false;
    if (posizione < 1 || posizione > conta()) {
        m_errore = QStringLiteral("posizione %1 fuori dall'archivio").arg(posizione);
        return false;
    }
    QByteArray b(m_dimensione, Qt::Uninitialized);
    if (!leggiBlocco((posizione - 1) * m_dimensione, b.data(), m_dimensione)) return false;
    record = b;
    return true;
}

int ArchivioSchede::attesaBlocco()
{
    return g_attesaBlocco;
}

void ArchivioSchede::impostaAttesaBlocco(int millisecondi)
{
    g_attesaBlocco = qMax(0, millisecondi);
}

void ArchivioSchede::impostaChiamataBlocco(ChiamataBlocco chiamata)
{
    g_chiamataBlocco = chiamata ? chiamata : BloccoOfd;
}

bool ArchivioSchede::blocca()
{
    if (!pronto(true)) return false;
    if (m_blocco != Blocco::Libero) return true;
    using Orologio = std::chrono::steady_clock;
    const auto limite = Orologio::now() + std::chrono::milliseconds(g_attesaBlocco);
    auto pausa = std::chrono::microseconds(500);
    for (;;) {
        if (g_chiamataBlocco(m_fd, true) == 0) {
            m_blocco = Blocco::Tenuto;
            return true;
        }
        const int codice = errno;
        if (codice == EINTR) continue;
        if (codice == ENOLCK || codice == EINVAL || codice == EOPNOTSUPP) {
            // A share that keeps no locks is written as before, unguarded, rather than made
            // read-only: the folder keeps working as it did for a single workstation.
            m_blocco = Blocco::NonSupportato;
            return true;
        }
        if (codice != EAGAIN && codice != EACCES) return fallito(QStringLiteral("blocco"), codice);
        const auto adesso = Orologio::now();
        if (adesso >= limite) {
            m_errore = QStringLiteral("blocco: l'archivio è in uso da un'altra postazione da "
                                      "oltre %1 ms")
                           .arg(g_attesaBlocco);
            return false;
        }
        std::this_thread::sleep_for(std::min<Orologio::duration>(pausa, limite - adesso));
        pausa = std::min(pausa * 2, std::chrono::microseconds(20000));
    }
}

void ArchivioSchede::sblocca()
{
    // Should the release fail, closing the archive releases the lock all the same.
    if (m_blocco == Blocco::Tenuto && m_fd >= 0) {
        const int rilasciato = g_chiamataBlocco(m_fd, false);
        Q_UNUSED(rilasciato);
    }
    m_blocco = Blocco::Libero;
}

bool ArchivioSchede::scrivi(qint64 posizione, const QByteArray &record)
{
    if (!prontoPer(record)) return false;
    const bool proprio = m_blocco == Blocco::Libero;
    if (proprio && !blocca()) return false;
    const bool scritto = scriviRecord(posizione, record);
    if (proprio) sblocca();
    return scritto;
}

// Under the lock: the count and the write.
bool ArchivioSchede::scriviRecord(qint64 posizione, const QByteArray &record)
{
    const qint64 n = conta();
    if (posizione < 1 || posizione > n + 1) {
        m_errore = QStringLiteral("posizione %1 oltre la fine dell'archivio").arg(posizione);
        return false;
    }
    // Straight to the file at the record's own offset: nothing is held back in a buffer, and
    // the file position of an earlier failure plays no part.
    const qint64 inizio = (posizione - 1) * m_dimensione;
    qint64 scritti = 0;
    while (scritti < m_dimensione) {
        const ssize_t w = ::pwrite(m_fd, record.constData() + scritti,
                                   size_t(m_dimensione - scritti), off_t(inizio + scritti));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            const int codice = w < 0 ? errno : ENOSPC;
            // A failed append leaves no piece of itself behind; should even that fail, the
            // piece is an incomplete tail that the next append overwrites.
            if (posizione == n + 1) {
                const int troncato = ::ftruncate(m_fd, off_t(inizio));
                Q_UNUSED(troncato);
            }
            return fallito(QStringLiteral("scrittura"), codice);
        }
        scritti += w;
    }
    return true;
}

qint64 ArchivioSchede::aggiungi(const QByteArray &record)
{
    if (!prontoPer(record)) return -1;
    // The count that gives the new position is taken under the lock, or another workstation
    // appending at the same moment would write at the same position.
    const bool proprio = m_blocco == Blocco::Libero;
    if (proprio && !blocca()) return -1;
    const qint64 posizione = conta() + 1;
    const bool scritto = scriviRecord(posizione, record);
    if (proprio) sblocca();
    return scritto ? posizione : -1;
}

qint64 ArchivioSchede::scorriTutte(const std::function<void(qint64, const char *)> &visita)
{
    qint64 ultima = 0;
    if (scorri([&](qint64 k, const char *record) {
            ultima = k;
            visita(k, record);
            return true;
        }))
        return 0;
    if (m_fd < 0 || !m_regolare || m_dimensione <= 0) return 1;
    // A block that failed: go on record by record from the first record not yet seen.
    qint64 saltate = 0;
    const qint64 n = conta();
    QByteArray record;
    for (qint64 k = ultima + 1; k <= n; ++k) {
        if (leggi(k, record))
            visita(k, record.constData());
        else
            ++saltate;
    }
    return saltate;
}

bool ArchivioSchede::scorri(const std::function<bool(qint64, const char *)> &visita)
{
    if (!pronto(false)) return false;
    const qint64 n = conta();
    // Read in blocks of whole records: one system call per block, not per record. A block
    // of about 64 KB stays in the processor's cache and is reused by the allocator from one
    // scan to the next, where a larger one would be fresh memory at every scan.
    const qint64 perBlocco = qMax<qint64>(1, (64 << 10) / m_dimensione);
    QByteArray blocco;
    qint64 k = 0;
    while (k < n) {
        const qint64 quanti = qMin(perBlocco, n - k);
        blocco.resize(quanti * m_dimensione);
        if (!leggiBlocco(k * m_dimensione, blocco.data(), blocco.size())) return false;
        for (qint64 i = 0; i < quanti; ++i)
            if (!visita(k + i + 1, blocco.constData() + i * m_dimensione)) return true;
        k += quanti;
    }
    return true;
}
