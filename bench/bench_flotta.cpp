// The fleet on a generated archive of 10,000 vehicles (about 36 MB): the search with no
// criterion and with one, the for-sale list, the export grid and the export file, each next to
// the floor of a plain streaming read or write of the same bytes. Run from a Release build
// (scripts/bench.sh).
#include "AvvioBench.h"
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A program folder per archive size, each with its Flotta_Automezzi.pro: every field filled,
// one vehicle in eight for sale.
QString Archivio(int n)
{
    const QString cartella = CartellaTemporanea().filePath(QString::number(n));
    const QString p = QDir(cartella).filePath(kFileFlotta);
    if (QFile::exists(p)) return cartella;
    QDir().mkpath(cartella);
    static const char *marche[] = {"Fiat",    "Lancia", "Ford",  "Volkswagen",
                                   "Renault", "Toyota", "Iveco", "Piaggio"};
    static const char *modelli[] = {"Panda", "Ypsilon", "Fiesta", "Golf",
                                    "Clio",  "Yaris",   "Daily",  "Porter"};
    QRandomGenerator g(42);
    const Tracciato &t = TAutomezzo();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 di città %2").arg(i).arg(c));
        const int m = int(g.bounded(8));
        s.imposta("Marca", QString::fromLatin1(marche[m]));
        s.imposta("Modello", QString::fromLatin1(modelli[m]));
        s.imposta("Targa", QStringLiteral("AB%1CD").arg(g.bounded(1000), 3, 10, QLatin1Char('0')));
        s.imposta("Disponibile", g.bounded(8) == 0 ? kFlagSi : kFlagNo);
        f.write(s.dati());
    }
    return cartella;
}

// The floor alone: the archive read as cat reads it.
void LetturaSemplice(benchmark::State &state)
{
    const QString p = QDir(Archivio(int(state.range(0)))).filePath(kFileFlotta);
    for (auto _ : state)
        benchmark::DoNotOptimize(LetturaPiana(p));
    state.SetBytesProcessed(state.iterations() * QFileInfo(p).size());
}

void Cerca(benchmark::State &state, const QString &marca)
{
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    TfrmTrovaFlotta f;
    f.Criterio(QStringLiteral("txtMarca"))->setText(marca);
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.CercaInArchivio(); });
        righe = f.lstRecords->count();
        confronto.Lettura(QDir(cartella).filePath(kFileFlotta));
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

// Every vehicle listed: read, line built, sorted, filled.
void RicercaTutti(benchmark::State &state)
{
    Cerca(state, QString());
}

// One criterion: the makes containing "fiat" (about one in eight).
void RicercaUnCriterio(benchmark::State &state)
{
    Cerca(state, QStringLiteral("FIAT"));
}

// The for-sale list, as showing the window fills it.
void InVendita(benchmark::State &state)
{
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    TfrmDisponibili f;
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.RiempiElenco(); });
        righe = f.lstRecords->count();
        confronto.Lettura(QDir(cartella).filePath(kFileFlotta));
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

// Showing the export window: the whole archive read into the grid.
void RiempiGriglia(benchmark::State &state)
{
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([] {
            TfrmExpFlotta finestra;
            finestra.show();
            benchmark::DoNotOptimize(finestra.grdRecords->rowCount());
        });
        confronto.Lettura(QDir(cartella).filePath(kFileFlotta));
    }
    confronto.Riporta();
}

// The export command: the filled grid written as Flotta_Automezzi.xls, next to the same
// number of bytes written plainly.
void Esporta(benchmark::State &state)
{
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    TfrmExpFlotta finestra;
    MisuraEsportazione(state, finestra);
}

} // namespace

BENCHMARK(LetturaSemplice)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTutti)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaUnCriterio)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InVendita)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(RiempiGriglia)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Esporta)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv);
}
