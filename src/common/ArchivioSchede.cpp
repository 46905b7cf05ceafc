#include "common/ArchivioSchede.h"

#include <QFileInfo>

ArchivioSchede::ArchivioSchede(const QString &percorso, int dimensioneRecord)
    : m_percorso(percorso), m_dimensione(dimensioneRecord), m_file(percorso)
{
}

ArchivioSchede::~ArchivioSchede()
{
    chiudi();
}

bool ArchivioSchede::fallito(const QString &cosa)
{
    m_errore = cosa + QStringLiteral(": ") + m_file.errorString();
    return false;
}

bool ArchivioSchede::apri(Modo modo)
{
    chiudi();
    m_errore.clear();
    const QFileInfo info(m_percorso);
    if (info.exists() && info.isDir()) {
        m_errore = QStringLiteral("%1 è una cartella").arg(m_percorso);
        return false;
    }
    if (!info.exists()) {
        // A missing archive is created empty, even by a reader.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fallito(QStringLiteral("creazione"));
        m_file.close();
    }
    const QIODevice::OpenMode m = modo == Modo::Lettura ? QIODevice::OpenMode(QIODevice::ReadOnly)
                                                        : QIODevice::OpenMode(QIODevice::ReadWrite);
    if (!m_file.open(m | QIODevice::ExistingOnly)) return fallito(QStringLiteral("apertura"));
    return true;
}

void ArchivioSchede::chiudi()
{
    if (m_file.isOpen()) m_file.close();
}

qint64 ArchivioSchede::conta() const
{
    if (!m_file.isOpen() || m_dimensione <= 0) return 0;
    return m_file.size() / m_dimensione;
}

bool ArchivioSchede::leggi(qint64 posizione, QByteArray &record)
{
    if (!m_file.isOpen()) {
        m_errore = QStringLiteral("archivio non aperto");
        return false;
    }
    if (posizione < 1 || posizione > conta()) {
        m_errore = QStringLiteral("posizione %1 fuori dall'archivio").arg(posizione);
        return false;
    }
    if (!m_file.seek((posizione - 1) * m_dimensione))
        return fallito(QStringLiteral("posizionamento"));
    QByteArray b = m_file.read(m_dimensione);
    if (b.size() != m_dimensione) return fallito(QStringLiteral("lettura"));
    record = b;
    return true;
}

bool ArchivioSchede::scrivi(qint64 posizione, const QByteArray &record)
{
    if (!m_file.isOpen() || !m_file.isWritable()) {
        m_errore = QStringLiteral("archivio non aperto in scrittura");
        return false;
    }
    if (record.size() != m_dimensione) {
        m_errore = QStringLiteral("record di dimensione errata");
        return false;
    }
    const qint64 n = conta();
    if (posizione < 1 || posizione > n + 1) {
        m_errore = QStringLiteral("posizione %1 oltre la fine dell'archivio").arg(posizione);
        return false;
    }
    if (!m_file.seek((posizione - 1) * m_dimensione))
        return fallito(QStringLiteral("posizionamento"));
    if (m_file.write(record) != m_dimensione) return fallito(QStringLiteral("scrittura"));
    if (!m_file.flush()) return fallito(QStringLiteral("scrittura"));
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
    if (!m_file.isOpen() || m_dimensione <= 0) return 1;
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
    if (!m_file.isOpen()) {
        m_errore = QStringLiteral("archivio non aperto");
        return false;
    }
    if (m_dimensione <= 0) {
        m_errore = QStringLiteral("record di dimensione errata");
        return false;
    }
    const qint64 n = conta();
    if (!m_file.seek(0)) return fallito(QStringLiteral("posizionamento"));
    // Read in blocks of whole records: one system call per block, not per record.
    const qint64 perBlocco = qMax<qint64>(1, (1 << 20) / m_dimensione);
    QByteArray blocco;
    qint64 k = 0;
    while (k < n) {
        const qint64 quanti = qMin(perBlocco, n - k);
        blocco.resize(quanti * m_dimensione);
        if (m_file.read(blocco.data(), blocco.size()) != blocco.size())
            return fallito(QStringLiteral("lettura"));
        for (qint64 i = 0; i < quanti; ++i)
            if (!visita(k + i + 1, blocco.constData() + i * m_dimensione)) return true;
        k += quanti;
    }
    return true;
}
