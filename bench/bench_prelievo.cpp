// The article picker on a warehouse of 20,000 articles: its search with no criterion (every
// article read, listed, sorted and shown) and one draw-down of an article's stock, each next
// to a plain streaming read of the same file through one reused buffer. Run from a Release
// build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"

#include "common/Ambiente.h"
#include "common/Elenchi.h"
#include "common/Giacenze.h"
#include "common/Tracciati.h"
#include "jobsheets/ImportaMagazzinoDoc.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kArticoli = 20000;

// The program folder with its Magazzino.pro, written once.
QString Magazzino()
{
    const QString p = QDir(CartellaTemporanea().path()).filePath(kFileMagazzino);
    if (QFile::exists(p)) return p;
    static const char *marche[] = {"Bosch", "Mann", "Brembo", "Valeo", "Michelin", "Pirelli"};
    static const char *tipi[] = {"Filtro olio", "Filtro aria", "Pastiglie freno",
                                 "Spazzole tergicristallo", "Pneumatico 205/55 R16"};
    QRandomGenerator g(7);
    Scheda s(TArticolo());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < kArticoli; ++i) {
        s.svuota();
        s.imposta("Codice",
                  QStringLiteral("ART-%1").arg(g.bounded(1000000), 6, 10, QLatin1Char('0')));
        s.imposta("Tipologia", QString::fromLatin1(tipi[g.bounded(5)]));
        s.imposta("Marca", QString::fromLatin1(marche[g.bounded(6)]));
        s.imposta("Descrizione", QString::fromLatin1(tipi[g.bounded(5)]) +
                                     QStringLiteral(" per auto utilitaria, confezione singola"));
        s.imposta("Costo", QStringLiteral("%1,50").arg(g.bounded(200)));
        s.imposta("Prezzo", QStringLiteral("%1,90").arg(g.bounded(300)));
        s.imposta("Giacenza", QString::number(1000000));
        s.imposta("Collocazione", QStringLiteral("Scaffale %1").arg(g.bounded(40)));
        s.imposta("Note", QStringLiteral("riordinare dal fornitore abituale"));
        f.write(s.dati());
    }
    return p;
}

// One draw-down of the last article: read, check, rewrite in place. A quantity of 0 still
// rewrites the record, and never runs out of stock however many iterations run.
void Prelievo(benchmark::State &state)
{
    const QString p = Magazzino();
    const qint64 dimensione = TArticolo().dimensione();
    Confronto c(state);
    for (auto _ : state) {
        c.Figura([&] {
            benchmark::DoNotOptimize(PrelevaGiacenza(p, kArticoli, QStringLiteral("0"),
                                                     [](const Scheda &) { return true; }));
        });
        c.Lettura(p, (kArticoli - 1) * dimensione, dimensione);
    }
    c.Riporta();
}

// The picker's search with no criterion: every article listed, sorted and shown.
void RicercaTutti(benchmark::State &state)
{
    ImpostaCartellaProgramma(QFileInfo(Magazzino()).path());
    TfrmImportaMagazzinoDoc f;
    int righe = 0;
    Confronto c(state);
    for (auto _ : state) {
        c.Figura([&] {
            f.CercaInArchivio();
            righe = f.lstRecords->count();
        });
        c.Lettura(Magazzino());
    }
    c.Riporta();
    state.counters["righe"] = righe;
}

} // namespace

BENCHMARK(Prelievo)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTutti)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv);
}
