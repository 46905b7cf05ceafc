// The job-sheet services over a year of 10,000 sheets (about 62 MB): the search with no
// criterion and with one, the not-returned list, the whole year's summary and the export,
// each next to the floor of a plain streaming read or write of the same bytes; and the
// document's PDF. Run from a Release build (scripts/bench.sh).
#include "MisureFinestre.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "jobsheets/DaRiconsegnare.h"
#include "jobsheets/DocumentoLavoro.h"
#include "jobsheets/ExpLavoro.h"
#include "jobsheets/MenuRiepLavoro.h"
#include "jobsheets/RiepLavoro.h"
#include "jobsheets/TrovaLavoro.h"
#include "reports/Report.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/UscitaReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr int kSchede = 10000;

QString Archivio()
{
    return CartellaTemporanea().filePath(QStringLiteral("2024.lav"));
}

// The year's archive, every field filled, and the windows the services read it through.
void Prepara()
{
    static bool fatto = false;
    if (fatto) return;
    fatto = true;
    ImpostaCartellaProgramma(CartellaTemporanea().path());
    static const char *clienti[] = {"Rossi Mario",   "Bianchi Anna",  "Ferrari Luca",
                                    "Esposito Sara", "Colombo Paolo", "Ricci Elena"};
    QRandomGenerator g(7);
    const Tracciato &t = TSchedaLavoro();
    Scheda s(t);
    QFile f(Archivio());
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < kSchede; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            if (t.campo(c).tipo == TipoCampo::Testo)
                s.imposta(c, QStringLiteral("%1 %2 città").arg(t.campo(c).nome).arg(i));
        s.imposta("NumScheda", QString::number(i + 1));
        s.imposta("Data", QStringLiteral("%1/%2/2024")
                              .arg(1 + g.bounded(28), 2, 10, QLatin1Char('0'))
                              .arg(1 + g.bounded(12), 2, 10, QLatin1Char('0')));
        s.imposta("Cliente", QString::fromLatin1(clienti[g.bounded(6)]) + QString::number(i % 97));
        s.imposta("TotFattura", QStringLiteral("%1,%2").arg(g.bounded(2000)).arg(g.bounded(100)));
        s.imposta("Garanzia", kFlagNo);
        s.imposta("Riconsegnato", g.bounded(5) == 0 ? kFlagNo : kFlagSi);
        f.write(s.dati());
    }
    f.close();

    auto *editor = new QWidget;
    auto *lblFile = new QLabel(Archivio(), editor);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    for (const Campo &c : t.campi())
        (new QLineEdit(c.controllo, editor))->setObjectName(c.controllo);
    Finestre::registra(QStringLiteral("frmLavoro"), editor);
    Finestre::registra(QStringLiteral("frmAvvio"), new QWidget);
    frmMenuRiepLavoro = new TfrmMenuRiepLavoro;
    Finestre::registra(QStringLiteral("frmMenuRiepLavoro"), frmMenuRiepLavoro);
    frmMenuRiepLavoro->lblDataInizio->setText(QStringLiteral("01/01/2024"));
    frmMenuRiepLavoro->lblDataFine->setText(QStringLiteral("31/12/2024"));
    frmMenuRiepLavoro->lblFile->setText(Archivio());
}

void Cerca(benchmark::State &state, const QString &cliente)
{
    Prepara();
    TfrmTrovaLavoro f;
    f.Criterio(QStringLiteral("txtCliente"))->setText(cliente);
    MisuraElenco(state, Archivio(), *f.lstRecords, [&] { f.CercaInArchivio(); });
}

void RicercaTutte(benchmark::State &state)
{
    Cerca(state, QString());
}

// One customer name in six.
void RicercaUnCriterio(benchmark::State &state)
{
    Cerca(state, QStringLiteral("rossi"));
}

void NonRiconsegnati(benchmark::State &state)
{
    Prepara();
    TfrmDaRiconsegnare f;
    MisuraElenco(state, Archivio(), *f.lstRecords, [&] { f.RiempiElenco(); });
}

void RiepilogoAnno(benchmark::State &state)
{
    Prepara();
    TfrmRiepLavoro f;
    MisuraElenco(state, Archivio(), *f.lstRecords, [&] { f.CostruisciRiepilogo(); });
}

// The grid filled from the archive, next to the plain read.
void GrigliaEsportazione(benchmark::State &state)
{
    Prepara();
    MisuraGriglia(state, Archivio(), [] { return std::make_unique<TfrmExpLavoro>(); });
}

// The export command: Schede_di_Lavoro.xls written from the filled grid, next to the same
// number of bytes written plainly.
void Esportazione(benchmark::State &state)
{
    Prepara();
    TfrmExpLavoro f;
    MisuraEsportazione(state, f);
}

// The plain document filled from the editor, prepared and written as Scheda_di_Lavoro.pdf.
void DocumentoPdf(benchmark::State &state)
{
    Prepara();
    const QString pdf = CartellaTemporanea().filePath(QStringLiteral("Scheda_di_Lavoro.pdf"));
    for (auto _ : state) {
        Report r(DocumentoLavoro::Modello(DocumentoLavoro::Variante::Schermo));
        DocumentoLavoro::Compila(r, DocumentoLavoro::Variante::Schermo);
        r.Prepara();
        benchmark::DoNotOptimize(UscitaReport::Pdf(r, pdf, nullptr));
    }
    state.counters["KB"] = double(QFileInfo(pdf).size()) / 1e3;
}

} // namespace

BENCHMARK(RicercaTutte)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RicercaUnCriterio)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NonRiconsegnati)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RiepilogoAnno)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GrigliaEsportazione)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Esportazione)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DocumentoPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Finestre::distruggiTutte();
    ImpostaCartellaProgramma({});
    return 0;
}
