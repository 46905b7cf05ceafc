// The warehouse on a generated archive of 20,000 articles (about 96 MB): the under-stock
// list, the article search with no criterion and with one, and the inventory of every type,
// each next to a plain streaming read of the same file (the floor of Pavimento.h); the export
// of the whole archive next to a plain write of the same bytes. Run from a Release build
// (scripts/bench.sh).
#include "AvvioBench.h"
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/Tracciati.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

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

constexpr int kArticoli = 20000;

// The program folder with its Magazzino.pro: articles of ten types, one in eight running out,
// every text field filled as a busy workshop fills it.
void CreaArchivio()
{
    ImpostaCartellaProgramma(CartellaTemporanea().path());
    const QString p = PercorsoProgramma(kFileMagazzino);
    if (QFileInfo(p).size() == qint64(kArticoli) * TArticolo().dimensione()) return;
    static const char *tipi[] = {"Olio motore", "Filtri olio", "Filtri aria", "Pneumatici",
                                 "Freni",       "Batterie",    "Candele",     "Lampade",
                                 "Spazzole",    "Accessori"};
    static const char *marche[] = {"Bosch",           "Pirelli", "Castrol",  "Brembo",
                                   "Magneti Marelli", "Valeo",   "Michelin", "Mann"};
    QRandomGenerator g(7);
    const Tracciato &t = TArticolo();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < kArticoli; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            if (t.campo(c).capacita >= 50)
                s.imposta(c, QStringLiteral("Testo %1 del campo %2, città").arg(i).arg(c));
        const int costo = 100 + int(g.bounded(10000));
        const int giacenza = int(g.bounded(40));
        const int soglia = g.bounded(8) == 0 ? giacenza + 1 : int(g.bounded(giacenza + 1)) - 1;
        s.imposta("Codice", QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0')));
        s.imposta("Tipologia", QString::fromLatin1(tipi[g.bounded(10)]));
        s.imposta("Marca", QString::fromLatin1(marche[g.bounded(8)]));
        s.imposta("Modello", QStringLiteral("M%1").arg(g.bounded(500)));
        s.imposta(
            "Costo",
            QStringLiteral("%1,%2").arg(costo / 100).arg(costo % 100, 2, 10, QLatin1Char('0')));
        s.imposta("Giacenza", QString::number(giacenza));
        s.imposta("Sottoscorta", QString::number(soglia));
        s.imposta("Valore", QStringLiteral("%1,%2")
                                .arg(costo * giacenza / 100)
                                .arg(costo * giacenza % 100, 2, 10, QLatin1Char('0')));
        s.imposta("Prezzo", QStringLiteral("10,00"));
        s.imposta("PercIva", QStringLiteral("22,00"));
        s.imposta("Prezzo_con_Iva", QStringLiteral("12,20"));
        f.write(s.dati());
    }
}

// Times lavoro (returning the lines it listed) against the plain read of the archive.
template <class F> void ControLettura(benchmark::State &state, F lavoro)
{
    Confronto c(state);
    int righe = 0;
    for (auto _ : state) {
        c.Figura([&] { righe = lavoro(); });
        c.Lettura(PercorsoProgramma(kFileMagazzino));
    }
    c.Riporta();
    state.counters["righe"] = righe;
}

void Sottoscorta(benchmark::State &state)
{
    CreaArchivio();
    TfrmSottoscorta f;
    ControLettura(state, [&] {
        f.RiempiElenco();
        return f.lstRecords->count();
    });
}

void Ricerca(benchmark::State &state, const QString &marca)
{
    CreaArchivio();
    TfrmTrovaMagazzino f;
    f.Criterio(QStringLiteral("txtMarca"))->setText(marca);
    ControLettura(state, [&] {
        f.CercaInArchivio();
        return f.lstRecords->count();
    });
}

// Every article listed: read, line built, sorted, filled.
void RicercaTutti(benchmark::State &state)
{
    Ricerca(state, QString());
}

// One criterion: the make "pirelli" (one article in eight).
void RicercaUnCriterio(benchmark::State &state)
{
    Ricerca(state, QStringLiteral("pirelli"));
}

// The inventory of every type: lines, total and count.
void InventarioTutti(benchmark::State &state)
{
    CreaArchivio();
    TfrmRiepilogo f;
    ControLettura(state, [&] {
        f.RiempiInventario();
        return f.lstRecords->count();
    });
}

// The export command: the grid (filled once, as on showing) written as Magazzino.xls.
void Esporta(benchmark::State &state)
{
    CreaArchivio();
    TfrmExpMagazzino f;
    MisuraEsportazione(state, f);
    state.counters["righe"] = f.grdRecords->rowCount();
}

} // namespace

BENCHMARK(Sottoscorta)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RicercaTutti)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RicercaUnCriterio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(InventarioTutti)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Esporta)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv);
}
