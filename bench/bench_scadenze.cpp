// The schedule on a generated year of 10,000 deadlines (about 13 MB): the three lists, the
// imminent, day and month grids filled and sorted, and the year export, each next to the
// floor of a plain streaming read of the same bytes; and the grid sort alone on growing
// sizes, which should grow as n log n. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/OrdinaGriglia.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "schedule/Confermati.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

const QDate kOggi(2024, 6, 15);

// 2024.sca with n deadlines spread over the year at random times, the program folder and
// clock set, and a stand-in schedule form naming the archive in lblFile.
QString Archivio(int n)
{
    const QString cartella = CartellaTemporanea().filePath(QString::number(n));
    const QString p = QDir(cartella).filePath(QStringLiteral("2024.sca"));
    ImpostaCartellaProgramma(cartella);
    ImpostaOrologio(QDateTime(kOggi, QTime(9, 0)));
    if (!Finestre::trova(QStringLiteral("frmScadenzario"))) {
        auto *w = new QWidget;
        auto *l = new QLabel(w);
        l->setObjectName(QStringLiteral("lblFile"));
        Finestre::registra(QStringLiteral("frmScadenzario"), w);
    }
    Finestre::trova(QStringLiteral("frmScadenzario"))
        ->findChild<QLabel *>(QStringLiteral("lblFile"))
        ->setText(p);
    if (QFile::exists(p)) return p;
    QDir().mkpath(cartella);
    static const char *mesi[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                 "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                 "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    QRandomGenerator g(42);
    const Tracciato &t = TScadenza();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 & città %2").arg(i).arg(c));
        const QDate d = QDate(2024, 1, 1).addDays(int(g.bounded(366)));
        const QString hh = QStringLiteral("%1").arg(g.bounded(24), 2, 10, QLatin1Char('0'));
        const QString mm = QStringLiteral("%1").arg(g.bounded(60), 2, 10, QLatin1Char('0'));
        s.imposta("Giorno", d.toString(QStringLiteral("dd")));
        s.imposta("Mese", QString::fromLatin1(mesi[d.month() - 1]));
        s.imposta("Anno", QStringLiteral("2024"));
        s.imposta("Data", d.toString(QStringLiteral("dd/MM/yyyy")));
        s.imposta("OreApp", hh);
        s.imposta("MinutiApp", mm);
        s.imposta("Ora", hh + QLatin1Char(':') + mm);
        s.imposta("Avviso", QString::number(g.bounded(60)));
        s.imposta("DaConfermare", g.bounded(4) == 0 ? kFlagSi : kFlagNo);
        s.imposta("Effettuata", g.bounded(2) == 0 ? kFlagSi : kFlagNo);
        f.write(s.dati());
    }
    return p;
}

void LetturaSemplice(benchmark::State &state)
{
    const QString p = Archivio(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LetturaPiana(p));
    state.SetBytesProcessed(state.iterations() * QFileInfo(p).size());
}

// The to-do list, as showing the window fills it.
void DaEffettuare(benchmark::State &state)
{
    const QString p = Archivio(int(state.range(0)));
    TfrmConfermati f;
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.RiempiElenco(); });
        righe = f.lstRecords->count();
        confronto.Lettura(p);
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

// Showing a grid window: the year read, filtered, sorted and put into the grid.
template <class Finestra> void Griglia(benchmark::State &state)
{
    const QString p = Archivio(int(state.range(0)));
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] {
            Finestra finestra;
            finestra.show();
            righe = finestra.grdRecords->rowCount();
        });
        confronto.Lettura(p);
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

// The year's export: the grid of every deadline written as Scadenzario_Manutenzioni.xls.
void EsportaAnno(benchmark::State &state)
{
    Archivio(int(state.range(0)));
    TfrmExpScadenzario finestra;
    finestra.show();
    MisuraEsportazione(state, finestra);
}

// The time-order sort alone on n rows of 21 cells.
void Ordina(benchmark::State &state)
{
    const int n = int(state.range(0));
    QRandomGenerator g(7);
    QVector<QStringList> righe(n);
    for (int r = 0; r < n; ++r) {
        righe[r] = QStringList(21, QStringLiteral("x"));
        righe[r][20] = QStringLiteral("%1").arg(g.bounded(100000000), 8, 10, QLatin1Char('0'));
    }
    for (auto _ : state) {
        state.PauseTiming();
        QVector<QStringList> copia = righe;
        state.ResumeTiming();
        OrdinaGriglia(copia, 20);
        benchmark::DoNotOptimize(copia.data());
    }
    state.SetComplexityN(n);
}

} // namespace

BENCHMARK(LetturaSemplice)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(DaEffettuare)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Griglia, TfrmExpImminenti)->Arg(10000)->Unit(benchmark::kMillisecond);
// With 0 deadlines: what building and showing the window costs without any record.
BENCHMARK_TEMPLATE(Griglia, TfrmExpGiornaliere)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Griglia, TfrmExpMensili)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Griglia, TfrmExpScadenzario)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(EsportaAnno)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Ordina)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv);
}
