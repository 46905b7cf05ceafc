// The customer export to Clienti.xls and the record card PDF, each next to the floor of a
// plain streaming write of the same number of bytes. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/Tracciati.h"
#include "registries/ExpClienti.h"
#include "reports/PdfReport.h"
#include "reports/StampaScheda.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

// n customers with every field filled, accented letters included.
void CreaClienti(int n)
{
    const QString p = PercorsoProgramma(kFileClienti);
    if (QFileInfo(p).size() == qint64(n) * TCliente().dimensione()) return;
    const Tracciato &t = TCliente();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < n; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 di città %2").arg(i).arg(c));
        f.write(s.dati());
    }
}

// The export command: the grid (already filled) written as Clienti.xls, next to the same
// number of bytes written plainly in the same rounds.
void EsportaClienti(benchmark::State &state)
{
    const int n = int(state.range(0));
    CreaClienti(n);
    TfrmExpClienti finestra;
    MisuraEsportazione(state, finestra);
}

// Showing the window: the whole archive read into the grid.
void RiempiGriglia(benchmark::State &state)
{
    const int n = int(state.range(0));
    CreaClienti(n);
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([] {
            TfrmExpClienti finestra;
            finestra.show();
            benchmark::DoNotOptimize(finestra.grdRecords->rowCount());
        });
        confronto.Lettura(PercorsoProgramma(kFileClienti));
    }
    confronto.Riporta();
    state.SetItemsProcessed(state.iterations() * n);
}

QList<RigaScheda> RigheCarta()
{
    QList<RigaScheda> r;
    for (int k = 1; k <= StampaScheda::kRighe; ++k)
        r.append({QStringLiteral("Campo numero %1:").arg(k),
                  QStringLiteral("Valore è più lungo € %1 con qualche parola").arg(k)});
    return r;
}

// One record card: filled, prepared and written as Cliente.pdf.
void SchedaPdf(benchmark::State &state)
{
    const QList<RigaScheda> righe = RigheCarta();
    const QString pdf = PercorsoProgramma(QStringLiteral("Cliente.pdf"));
    auto scrivi = [&] {
        const Report r = StampaScheda::Prepara(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), righe);
        const EsitoReport e = ScriviPdf(r, pdf);
        benchmark::DoNotOptimize(e.stato);
    };
    scrivi();
    const qint64 byte = QFileInfo(pdf).size();
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura(scrivi);
        confronto.Scrittura(pdf + QStringLiteral(".piano"), byte);
    }
    state.counters["KB"] = double(byte) / 1e3;
    confronto.Riporta();
}

} // namespace

namespace
{
// The file's content alone, built from the same 10,000 grid rows, without writing it.
void ContenutoClienti(benchmark::State &state)
{
    CreaClienti(10000);
    TfrmExpClienti finestra;
    finestra.show();
    // Its floor: the same number of bytes written plainly, what the export then costs at least.
    const qint64 byte = finestra.ContenutoGriglia().size();
    const QString piano = PercorsoProgramma(QStringLiteral("Contenuto.piano"));
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { benchmark::DoNotOptimize(finestra.ContenutoGriglia().size()); });
        confronto.Scrittura(piano, byte);
    }
    confronto.Riporta();
}
} // namespace

BENCHMARK(EsportaClienti)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RiempiGriglia)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ContenutoClienti)->Unit(benchmark::kMillisecond);
BENCHMARK(SchedaPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv, [] { ImpostaCartellaProgramma(cartella().path()); });
}
