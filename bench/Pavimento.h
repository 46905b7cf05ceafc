#pragma once

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

// The floor a file benchmark is measured against: the same bytes moved the way `cat` moves
// them, one 64 KiB buffer reused for every chunk, no decoding, no fresh allocation. Each
// benchmark times its floor in the same run, beside its own rounds, so both see the same
// machine load, and prints the floor and the ratio next to its figure.

// The benchmark's own temporary folder, removed when the program ends.
QTemporaryDir &CartellaTemporanea();

// Reads the file at percorso from offset, byte bytes (all of it when negative), in 64 KiB
// chunks into one reused buffer. Returns the bytes read.
qint64 LetturaPiana(const QString &percorso, qint64 offset = 0, qint64 byte = -1);

// Writes byte bytes to percorso (truncated) in 64 KiB chunks from one reused buffer.
// Returns the bytes written.
qint64 ScritturaPiana(const QString &percorso, qint64 byte);

// Times a benchmark's rounds and its floor side by side:
//     Confronto c(state);
//     for (auto _ : state) { c.Figura([&] { lavoro(); }); c.Lettura(percorso); }
//     c.Riporta();
// adds the counters "pavimento_ms" (the floor per round) and "rapporto" (figure / floor).
// The floor runs with the benchmark's timer paused, so the figure reported is the work alone.
class Confronto
{
public:
    explicit Confronto(benchmark::State &state) : m_state(state) {}

    template <class F> void Figura(F &&lavoro)
    {
        const auto inizio = Orologio::now();
        lavoro();
        m_figura += Secondi(inizio);
        ++m_giriFigura;
    }

    void Lettura(const QString &percorso, qint64 offset = 0, qint64 byte = -1);
    void Scrittura(const QString &percorso, qint64 byte);

    void Riporta();

private:
    using Orologio = std::chrono::steady_clock;
    static double Secondi(Orologio::time_point inizio)
    {
        return std::chrono::duration<double>(Orologio::now() - inizio).count();
    }

    benchmark::State &m_state;
    double m_figura = 0;
    double m_pavimento = 0;
    qint64 m_giriPavimento = 0;
    qint64 m_giriFigura = 0;
};
