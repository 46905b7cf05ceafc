/*
 * Implements the plain read and write floors and Confronto's floor rounds. Both floors go through
 * one static 64 KiB buffer. Confronto keeps figure and floor seconds and round counts apart, and
 * Riporta turns them into per-round averages.
 */
#include "Pavimento.h"

#include <QFile>

#include <array>

namespace
{
constexpr qint64 kBlocco = 64 * 1024;

// The one buffer every floor reads into and writes from.
char *Buffer()
{
    static std::array<char, kBlocco> b{};
    return b.data();
}
} // namespace

qint64 LetturaPiana(const QString &percorso, qint64 offset, qint64 byte)
{
    QFile f(percorso);
    // Unbuffered: each read goes straight to the system into our buffer, as cat does.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return -1;
    if (offset > 0 && !f.seek(offset)) return -1;
    char *b = Buffer();
    qint64 letti = 0;
    // With a negative byte the loop stops only when read returns 0 or an error; byte 100000 asks
    // for 65536, then 34464.
    while (byte < 0 || letti < byte) {
        const qint64 chiesti = byte < 0 ? kBlocco : qMin(kBlocco, byte - letti);
        const qint64 n = f.read(b, chiesti);
        if (n <= 0) break;
        letti += n;
        benchmark::DoNotOptimize(b);
    }
    benchmark::ClobberMemory();
    return letti;
}

qint64 ScritturaPiana(const QString &percorso, qint64 byte)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return -1;
    const char *b = Buffer();
    qint64 scritti = 0;
    while (scritti < byte) {
        // Writes whatever the shared buffer holds; a short or failed write ends the loop, and the
        // returned count shows how far it got.
        const qint64 n = f.write(b, qMin(kBlocco, byte - scritti));
        if (n <= 0) break;
        scritti += n;
    }
    f.close();
    return scritti;
}

void Confronto::Lettura(const QString &percorso, qint64 offset, qint64 byte)
{
    // The benchmark's timer is paused so the floor stays out of the reported time, while Orologio
    // still measures it.
    m_state.PauseTiming();
    const auto inizio = Orologio::now();
    LetturaPiana(percorso, offset, byte);
    m_pavimento += Secondi(inizio);
    ++m_giriPavimento;
    m_state.ResumeTiming();
}

void Confronto::Scrittura(const QString &percorso, qint64 byte)
{
    m_state.PauseTiming();
    const auto inizio = Orologio::now();
    ScritturaPiana(percorso, byte);
    m_pavimento += Secondi(inizio);
    ++m_giriPavimento;
    m_state.ResumeTiming();
}

void Confronto::Riporta()
{
    // With no rounds on either side the counters stay unset instead of dividing by zero; a 30 ms
    // figure over a 10 ms floor gives rapporto 3.
    if (m_giriFigura == 0 || m_giriPavimento == 0) return;
    const double figura = m_figura / double(m_giriFigura);
    const double pavimento = m_pavimento / double(m_giriPavimento);
    m_state.counters["pavimento_ms"] = pavimento * 1e3;
    m_state.counters["rapporto"] = pavimento > 0 ? figura / pavimento : 0;
}

QTemporaryDir &CartellaTemporanea()
{
    static QTemporaryDir d;
    return d;
}
