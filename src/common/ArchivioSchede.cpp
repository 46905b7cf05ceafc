#include "common/ArchivioSchede.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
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

bool ArchivioSchede::scrivi(qint64 posizione, const QByteArray &record)
{
    if (!pronto(true)) return false;
    if (record.size() != m_dimensione) {
        m_errore = QStringLiteral("record di dimensione errata");
        return false;
    }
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
    const qint64 posizione = conta() + 1;
    return scrivi(posizione, record) ? posizione : -1;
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
