// The quote lists over an archive of 10,000 quotes (about 49 MB): the search with no criterion
// and with one, the pending list, and the export, each next to the floor of a plain streaming
// read or write of the same bytes. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/ExpPreventivi_PB.h"
#include "quotes/Sospesi_PB.h"
#include "quotes/TrovaPreventivi_PB.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kPreventivi = 10000;

QTemporaryDir &Cartella()
{
    static QTemporaryDir d;
    return d;
}

QString Archivio()
{
    return Cartella().filePath(kFilePreventivi);
}

// Every text field filled, one quote in four pending.
void Prepara()
{
    ImpostaCartellaProgramma(Cartella().path());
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
    Messaggi::impostaRisponditore([](const Messaggi::Richiesta &r) {
        return r.tipo == Messaggi::Tipo::Domanda && r.testo.startsWith(QStringLiteral("L'"))
                   ? QMessageBox::Yes
                   : QMessageBox::No;
    });
}

void Cerca(benchmark::State &state, const QString &cliente)
{
    TfrmTrovaPreventivi_PB f;
    f.Criterio(QStringLiteral("txtCliente"))->setText(cliente);
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.CercaInArchivio(); });
        righe = f.lstRecords->count();
        confronto.Lettura(Archivio());
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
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
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.RiempiElenco(); });
        righe = f.lstRecords->count();
        confronto.Lettura(Archivio());
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

// The grid filled from the archive, next to the plain read.
void GrigliaEsportazione(benchmark::State &state)
{
    Confronto confronto(state);
    for (auto _ : state) {
        TfrmExpPreventivi_PB f;
        confronto.Figura([&] { f.show(); });
        confronto.Lettura(Archivio());
    }
    confronto.Riporta();
}

// The export command: Preventivi_30_Voci.xls written from the filled grid, next to the same
// number of bytes written plainly.
void Esportazione(benchmark::State &state)
{
    TfrmExpPreventivi_PB f;
    f.show();
    f.cmdEsportaClick();
    const QString xls = f.PercorsoFile();
    const qint64 byte = QFileInfo(xls).size();
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.cmdEsportaClick(); });
        confronto.Scrittura(xls + QStringLiteral(".piano"), byte);
    }
    state.counters["MB"] = double(byte) / 1e6;
    confronto.Riporta();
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
