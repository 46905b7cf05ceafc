// The quote lists over an archive of 10,000 quotes (about 49 MB): the search with no criterion
// and with one, the pending list, and the export, each next to the floor of a plain streaming
// read or write of the same bytes. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/ExpPreventivi_PB.h"
#include "quotes/Sospesi_PB.h"
#include "quotes/TrovaPreventivi_PB.h"
#include "ui/ListaRighe.h"

#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kPreventivi = 10000;

QString Archivio()
{
    return CartellaTemporanea().filePath(kFilePreventivi);
}

// Every text field filled, one quote in four pending.
void Prepara()
{
    ImpostaCartellaProgramma(CartellaTemporanea().path());
    static const char *clienti[] = {"Rossi Mario",   "Bianchi Anna",  "Ferrari Luca",
                                    "Esposito Sara", "Colombo Paolo", "Ricci Elena"};
    QRandomGenerator g(11);
    const Tracciato &t = TPreventivo();
    Scheda s(t);
    QFile f(Archivio());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < kPreventivi; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, t.campo(c).tipo == TipoCampo::Flag
                             ? kFlagNo
                             : QStringLiteral("%1 %2 città").arg(t.campo(c).nome).arg(i));
        s.imposta("NumFatt", QString::number(i + 1));
        s.imposta("Data", QStringLiteral("%1/%2/2024")
                              .arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                              .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')));
        s.imposta("Cliente", QString::fromLatin1(clienti[g.bounded(6)]) + QString::number(i % 97));
        s.imposta("TotFattura", QStringLiteral("%1,%2").arg(g.bounded(2000)).arg(g.bounded(100)));
        s.imposta("Sospeso", g.bounded(4) == 0 ? kFlagSi : kFlagNo);
        f.write(s.dati());
    }
}

void Cerca(benchmark::State &state, const QString &cliente)
{
    TfrmTrovaPreventivi_PB f;
    f.Criterio(QStringLiteral("txtCliente"))->setText(cliente);
    MisuraElenco(state, Archivio(), *f.lstRecords, [&] { f.CercaInArchivio(); });
}

void RicercaTutti(benchmark::State &state)
{
    Cerca(state, QString());
}

// One customer name in six.
void RicercaUnCriterio(benchmark::State &state)
{
    Cerca(state, QStringLiteral("rossi"));
}

void Sospesi(benchmark::State &state)
{
    TfrmSospesi_PB f;
    MisuraElenco(state, Archivio(), *f.lstRecords, [&] { f.RiempiElenco(); });
}

void GrigliaEsportazione(benchmark::State &state)
{
    MisuraGriglia(state, Archivio(), [] { return std::make_unique<TfrmExpPreventivi_PB>(); });
}

// Preventivi_30_Voci.xls written from the filled grid.
void Esportazione(benchmark::State &state)
{
    TfrmExpPreventivi_PB f;
    MisuraEsportazione(state, f);
}

} // namespace

BENCHMARK(RicercaTutti)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RicercaUnCriterio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Sospesi)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GrigliaEsportazione)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Esportazione)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv, Prepara);
}
