// Reading a customer archive: every record read and every field decoded, next to a plain
// read of the same bytes. Run from a Release build (scripts/bench.sh).
#include "common/ArchivioSchede.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

QString creaArchivio(QTemporaryDir &dir, int n)
{
    const QString p = dir.filePath(QStringLiteral("Clienti_%1.pro").arg(n));
    if (QFile::exists(p)) return p;
    const Tracciato &t = TCliente();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 del campo %2 è più").arg(i).arg(c));
        f.write(s.dati());
    }
    return p;
}

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

void leggiTutto(const QString &p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    QByteArray b = f.readAll();
    benchmark::DoNotOptimize(b.data());
}

void LetturaSemplice(benchmark::State &state)
{
    const QString p = creaArchivio(cartella(), int(state.range(0)));
    for (auto _ : state)
        leggiTutto(p);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LetturaEDecodifica(benchmark::State &state)
{
    const QString p = creaArchivio(cartella(), int(state.range(0)));
    const Tracciato &t = TCliente();
    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    for (auto _ : state) {
        ArchivioSchede a(p, t.dimensione());
        a.apri(ArchivioSchede::Modo::Lettura);
        qint64 totale = 0;
        a.scorri([&](qint64, const char *rec) {
            for (int c = 0; c < t.numeroCampi(); ++c)
                totale += LeggiStringaCorta(rec + t.offset(c), t.campo(c).capacita).size();
            return true;
        });
        benchmark::DoNotOptimize(totale);
    }
    const double decodifica = std::chrono::duration<double>(Orologio::now() - inizio).count() /
                              double(state.iterations());
    // The plain read of the same bytes, timed here too, so the ratio sits next to the figure.
    const int giri = 10;
    const auto prima = Orologio::now();
    for (int i = 0; i < giri; ++i)
        leggiTutto(p);
    const double semplice = std::chrono::duration<double>(Orologio::now() - prima).count() / giri;
    state.counters["lettura_semplice_ms"] = semplice * 1e3;
    state.counters["rapporto"] = semplice > 0 ? decodifica / semplice : 0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(LetturaSemplice)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LetturaEDecodifica)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
