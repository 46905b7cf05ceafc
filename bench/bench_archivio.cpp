// Reading a customer archive: every record read and every field decoded, next to the floor
// of a plain streaming read of the same bytes. Run from a Release build (scripts/bench.sh).
#include "Pavimento.h"
#include "common/ArchivioSchede.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// The floor alone: the same bytes read as cat reads them.
void LetturaSemplice(benchmark::State &state)
{
    const QString p = creaArchivio(cartella(), int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LetturaPiana(p));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LetturaEDecodifica(benchmark::State &state)
{
    const QString p = creaArchivio(cartella(), int(state.range(0)));
    const Tracciato &t = TCliente();
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] {
            ArchivioSchede a(p, t.dimensione());
            a.apri(ArchivioSchede::Modo::Lettura);
            qint64 totale = 0;
            a.scorri([&](qint64, const char *rec) {
                for (int c = 0; c < t.numeroCampi(); ++c)
                    totale += LeggiStringaCorta(rec + t.offset(c), t.campo(c).capacita).size();
                return true;
            });
            benchmark::DoNotOptimize(totale);
        });
        confronto.Lettura(p);
    }
    confronto.Riporta();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(LetturaSemplice)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LetturaEDecodifica)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
