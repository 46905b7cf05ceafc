#include "common/FileIni.h"

#include "common/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

bool g_guasto = false;

bool spazio(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A file saved as UTF-8 by a text editor may begin with a byte order mark; it is not part of
// the first line's name.
QByteArray senzaBom(const QByteArray &riga)
{
    return riga.startsWith("\xEF\xBB\xBF") ? riga.mid(3) : riga;
}

// One line per key: a line break inside a name or value would split the line and plant a
// stray key or section in the file.
QByteArray inUnaRiga(QByteArray b)
{
    b.replace('\r', ' ');
    b.replace('\n', ' ');
    return b;
}

QByteArray rifilaByte(const QByteArray &b)
{
    qsizetype a = 0, z = b.size();
    while (a < z && spazio(b[a]))
        ++a;
    while (z > a && spazio(b[z - 1]))
        --z;
    return b.mid(a, z - a);
}

// Section name of a "[name]" line, or a null array for any other line.
QByteArray nomeSezione(const QByteArray &riga)
{
    const QByteArray r = rifilaByte(senzaBom(riga));
    if (r.size() < 2 || r[0] != '[') return QByteArray();
    const qsizetype fine = r.indexOf(']');
    if (fine < 0) return QByteArray();
    QByteArray n = rifilaByte(r.mid(1, fine - 1));
    if (n.isNull()) n = QByteArray("");
    return n;
}

bool chiaveDi(const QByteArray &riga, QByteArray &chiave, QByteArray &valore)
{
    const QByteArray r = rifilaByte(senzaBom(riga));
    if (r.isEmpty() || r[0] == ';') return false;
    const qsizetype uguale = r.indexOf('=');
    if (uguale <= 0) return false;
    chiave = rifilaByte(r.left(uguale));
    valore = rifilaByte(r.mid(uguale + 1));
    return true;
}

bool stessoNome(const QByteArray &a, const QString &b)
{
    return DecodificaWin1252(a).compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

struct Righe {
    QList<QByteArray> righe; // each line with its own terminator, exactly as in the file
};

Righe dividi(const QByteArray &testo)
{
    Righe r;
    qsizetype inizio = 0;
    while (inizio < testo.size()) {
        qsizetype nl = testo.indexOf('\n', inizio);
        const qsizetype fine = nl < 0 ? testo.size() : nl + 1;
        r.righe.append(testo.mid(inizio, fine - inizio));
        inizio = fine;
    }
    return r;
}

QByteArray terminatore(const QByteArray &riga)
{
    if (riga.endsWith("\r\n")) return "\r\n";
    if (riga.endsWith('\n')) return "\n";
    return QByteArray();
}

// Whether the file itself may be written, asked of the file system the way a write would be
// (an open that neither truncates nor changes anything).
bool scrivibile(const QString &percorso)
{
    const int fd = ::open(QFile::encodeName(percorso).constData(),
                          O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Replaces or adds one key of a section in the lines, keeping every other byte.
void imposta(Righe &r, const QString &sezione, const QString &chiave, const QString &valore)
{
    const QByteArray eol = r.righe.isEmpty() || terminatore(r.righe.first()).isEmpty()
                               ? QByteArray("\r\n")
                               : terminatore(r.righe.first());
    const QByteArray nuova =
        inUnaRiga(CodificaWin1252(chiave)) + '=' + inUnaRiga(CodificaWin1252(valore));

    qsizetype sezioneAt = -1, chiaveAt = -1, ultimaPiena = -1;
    for (qsizetype i = 0; i < r.righe.size(); ++i) {
        const QByteArray s = nomeSezione(r.righe[i]);
        if (!s.isNull()) {
            if (sezioneAt >= 0) break; // the section ended
            if (stessoNome(s, sezione)) {
                sezioneAt = i;
                ultimaPiena = i;
            }
            continue;
        }
        if (sezioneAt < 0) continue;
        if (!rifilaByte(r.righe[i]).isEmpty()) ultimaPiena = i;
        QByteArray k, v;
        if (chiaveDi(r.righe[i], k, v) && stessoNome(k, chiave)) {
            chiaveAt = i;
            break;
        }
    }

    if (chiaveAt >= 0) {
        QByteArray t = terminatore(r.righe[chiaveAt]);
        r.righe[chiaveAt] = nuova + t;
    } else {
        if (!r.righe.isEmpty() && terminatore(r.righe.last()).isEmpty()) r.righe.last() += eol;
        if (sezioneAt >= 0) {
            QByteArray &dopo = r.righe[ultimaPiena];
            if (terminatore(dopo).isEmpty()) dopo += eol;
            r.righe.insert(ultimaPiena + 1, nuova + eol);
        } else {
            r.righe.append('[' + inUnaRiga(CodificaWin1252(sezione)) + ']' + eol);
            r.righe.append(nuova + eol);
        }
    }
}

} // namespace

FileIni::FileIni(const QString &percorso) : m_percorso(percorso) {}

void FileIni::simulaGuasto(bool attivo)
{
    g_guasto = attivo;
}

QString FileIni::leggi(const QString &sezione, const QString &chiave,
                       const QString &predefinito) const
{
    // Only a regular file is read: a folder or a device (which may never end) reads as missing.
    QFile f(m_percorso);
    if (!QFileInfo(m_percorso).isFile() || !f.open(QIODevice::ReadOnly)) return predefinito;
    const Righe r = dividi(f.readAll());
    bool dentro = false;
    for (const QByteArray &riga : r.righe) {
        const QByteArray s = nomeSezione(riga);
        if (!s.isNull()) {
            dentro = stessoNome(s, sezione);
            continue;
        }
        QByteArray k, v;
        if (dentro && chiaveDi(riga, k, v) && stessoNome(k, chiave)) return DecodificaWin1252(v);
    }
    return predefinito;
}

bool FileIni::scrivi(const QString &sezione, const QString &chiave, const QString &valore)
{
    return scrivi(sezione, {{chiave, valore}});
}

bool FileIni::scrivi(const QString &sezione, const QList<std::pair<QString, QString>> &valori)
{
    // A link is followed: the file it points to is rewritten and the link stays. A settings
    // file can only be a regular file; anything else (a folder, a device) refuses the write.
    QString destinazione = m_percorso;
    if (QFileInfo(m_percorso).isSymLink()) {
        destinazione = QFileInfo(m_percorso).canonicalFilePath();
        if (destinazione.isEmpty()) return false; // a link to nothing
    }
    QByteArray vecchio;
    {
        QFile f(destinazione);
        const QFileInfo fi(destinazione);
        if (fi.exists() && !fi.isFile()) return false;
        // A read-only file keeps its bytes, as an archive does: the rename below would
        // replace it all the same.
        if (fi.exists() && !scrivibile(destinazione)) return false;
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) return false;
            vecchio = f.readAll();
        }
    }
    Righe r = dividi(vecchio);
    for (const auto &[chiave, valore] : valori)
        imposta(r, sezione, chiave, valore);

    QByteArray testo;
    for (const QByteArray &riga : r.righe)
        testo += riga;

    // Write the whole new text beside the old file, then rename it over: a failure at any
    // point leaves the old file as it was.
    const QFileInfo info(destinazione);
    QTemporaryFile tmp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                       QStringLiteral(".XXXXXX"));
    tmp.setAutoRemove(true);
    if (!tmp.open()) return false;
    tmp.setPermissions(info.exists() ? QFile(destinazione).permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // On disk before the rename, so a power cut leaves either the old file or the new one.
    if (tmp.write(testo) != testo.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0)
        return false;
    tmp.close();
    if (g_guasto) return false;
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return false;
    tmp.setAutoRemove(false);
    return true;
}
