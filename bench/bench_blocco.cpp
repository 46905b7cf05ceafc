// The write lock's cost: one record saved into a customer archive of 10,000 records, opened
// and closed as an editor's save does, with the lock and, in the same round, without it (the
// lock call answering as a file system without locks does). The floor is a plain write of
// the same bytes. Run from a Release build (scripts/bench.sh).
#include "Pavimento.h"

#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>

namespace
{

constexpr int kSchede = 10000;

QString Archivio()
{
    const QString p = CartellaTemporanea().filePath(QStringLiteral("Clienti.pro"));
    Scheda s(TCliente());
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < kSchede; ++i) {
        for (int c = 0; c < TCliente().numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 del campo %2").arg(i).arg(c));
        f.write(s.dati());
    }
    return p;
}

int SenzaBlocco(int, bool)
{
    errno = ENOLCK;
    return -1;
}

using Orologio = std::chrono::steady_clock;

// Arg 0 overwrites a record in the middle of the archive, arg 1 appends one (the archive is
// cut back to its 10,000 records now and then, outside the timing).
void SalvataggioScheda(benchmark::State &state)
{
    const bool aggiunta = state.range(0) == 1;
    const QString p = Archivio();
    const QString pavimento = CartellaTemporanea().filePath(QStringLiteral("pavimento.bin"));
    const int dimensione = TCliente().dimensione();
    Scheda s(TCliente());
    s.imposta("Cognome", "Rossi");
    s.imposta("Nome", "Mario");
    const QByteArray record = s.dati();
    const auto salva = [&] {
        ArchivioSchede a(p, dimensione);
        a.apri();
        const bool fatto = aggiunta ? a.aggiungi(record) > 0 : a.scrivi(kSchede / 2, record);
        a.chiudi();
        if (!fatto) state.SkipWithError("salvataggio non riuscito");
    };

    Confronto c(state);
    double conBlocco = 0, senzaBlocco = 0;
    qint64 giri = 0;
    for (auto _ : state) {
        c.Figura([&] {
            const auto inizio = Orologio::now();
            salva();
            conBlocco += std::chrono::duration<double>(Orologio::now() - inizio).count();
        });
        state.PauseTiming();
        ArchivioSchede::impostaChiamataBlocco(SenzaBlocco);
        const auto inizio = Orologio::now();
        salva();
        senzaBlocco += std::chrono::duration<double>(Orologio::now() - inizio).count();
        ArchivioSchede::impostaChiamataBlocco(nullptr);
        if (aggiunta && ++giri % 1000 == 0) QFile::resize(p, qint64(kSchede) * dimensione);
        state.ResumeTiming();
        c.Scrittura(pavimento, dimensione);
    }
    c.Riporta();
    const double n = double(state.iterations());
    state.counters["con_blocco_ms"] = conBlocco / n * 1e3;
    state.counters["senza_blocco_ms"] = senzaBlocco / n * 1e3;
    state.counters["costo_blocco_ms"] = (conBlocco - senzaBlocco) / n * 1e3;
}

} // namespace

BENCHMARK(SalvataggioScheda)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
