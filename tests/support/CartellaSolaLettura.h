#pragma once

// A program folder that refuses every write, as a locked USB stick does, for root too.
//
// Its folders lose their write bits (0555) and its files too (0444). Modes alone do not stop
// root, which writes past them through the capability CAP_DAC_OVERRIDE: a process running
// with it drops it from its effective set, so the kernel checks the modes for root as for
// anyone. Capabilities belong to a thread: every file call of the program runs on the main
// thread, the one that calls Nega(). The capability stays in the permitted set, so
// Ripristina() takes it back (and gives the folder its modes back) for the clean-up.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace CartellaSolaLettura
{

inline bool CapacitaDiScrittura(bool attive)
{
    if (::geteuid() != 0) return true;
    __user_cap_header_struct testa{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dati[2] = {};
    if (::syscall(SYS_capget, &testa, dati) != 0) return false;
    const quint32 bit = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (attive)
        dati[0].effective |= bit & dati[0].permitted;
    else
        dati[0].effective &= ~bit;
    return ::syscall(SYS_capset, &testa, dati) == 0;
}

inline void Modi(const QString &cartella, bool scrivibile)
{
    const mode_t cartelle = scrivibile ? 0755 : 0555;
    const mode_t file = scrivibile ? 0644 : 0444;
    // Files first: a folder without its write bit still lets its files change mode.
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList cartelleTrovate{cartella};
    while (it.hasNext()) {
        const QString p = it.next();
        if (it.fileInfo().isDir())
            cartelleTrovate << p;
        else
            ::chmod(QFile::encodeName(p).constData(), file);
    }
    for (const QString &c : cartelleTrovate)
        ::chmod(QFile::encodeName(c).constData(), cartelle);
}

// True when neither a new file can be made in the folder nor the given file opened for
// writing: the folder really is read-only for this thread.
inline bool RifiutaScritture(const QString &cartella, const QString &fileEsistente)
{
    QFile nuovo(QDir(cartella).filePath(QStringLiteral(".prova_scrittura")));
    if (nuovo.open(QIODevice::WriteOnly)) {
        nuovo.close();
        nuovo.remove();
        return false;
    }
    QFile esistente(QDir(cartella).filePath(fileEsistente));
    return !esistente.open(QIODevice::ReadWrite);
}

// Makes the folder read-only for this thread; false when writes still get through.
inline bool Nega(const QString &cartella, const QString &fileEsistente)
{
    Modi(cartella, false);
    return CapacitaDiScrittura(false) && RifiutaScritture(cartella, fileEsistente);
}

inline void Ripristina(const QString &cartella)
{
    CapacitaDiScrittura(true);
    Modi(cartella, true);
}

} // namespace CartellaSolaLettura
