// The customer search on generated archives: every record listed, one criterion, and a
// double-click loading its record into the customer editor, next to a plain read of the
// same file. The list is filled for real, sorted, in an offscreen widget. Run from a Release
// build (scripts/bench.sh).
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "registries/Clienti.h"
#include "registries/TrovaClienti.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

QTemporaryDir &Cartella()
{
    static QTemporaryDir d;
    return d;
}

// A program folder per archive size, each with its Clienti.pro.
QString Archivio(int n)
{
    const QString cartella = Cartella().filePath(QString::number(n));
    const QString p = QDir(cartella).filePath(kFileClienti);
    if (QFile::exists(p)) return cartella;
    QDir().mkpath(cartella);
    static const char *cognomi[] = {"Rossi",  "Russo",    "Ferrari", "Esposito", "Bianchi",
                                    "Romano", "Colombo",  "Ricci",   "Marino",   "Greco",
                                    "Bruno",  "Gallo",    "Conti",   "De Luca",  "Mancini",
                                    "Costa",  "Giordano", "Rizzo",   "Lombardi", "Moretti"};
    static const char *nomi[] = {"Mario", "Anna",  "Luca",  "Giulia", "Marco",
                                 "Sara",  "Paolo", "Elena", "Andrea", "Chiara"};
    static const char *marche[] = {"Fiat Panda",  "Fiat Punto",      "Lancia Ypsilon",
                                   "Ford Fiesta", "Volkswagen Golf", "Renault Clio",
                                   "Toyota Yaris"};
    QRandomGenerator g(42);
    const Tracciato &t = TCliente();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < n; ++i) {
        s.svuota();
        s.imposta("Cognome",
                  QString::fromLatin1(cognomi[g.bounded(20)]) + QString::number(g.bounded(1000)));
        s.imposta("Nome", QString::fromLatin1(nomi[g.bounded(10)]));
        s.imposta("Recapito",
                  QStringLiteral("0543 %1").arg(g.bounded(1000000), 6, 10, QLatin1Char('0')));
        s.imposta("Marca", QString::fromLatin1(marche[g.bounded(7)]));
        s.imposta("Targa", QStringLiteral("AB%1CD").arg(g.bounded(1000), 3, 10, QLatin1Char('0')));
        s.imposta("ComuneRes", QStringLiteral("Forlì"));
        s.imposta("Email", QStringLiteral("cliente%1@esempio.it").arg(i));
        s.imposta("Note", QStringLiteral("cliente dal %1, preferisce essere chiamato la mattina")
                              .arg(1990 + g.bounded(30)));
        s.imposta("Ricontatta", g.bounded(10) == 0 ? kFlagSi : kFlagNo);
        f.write(s.dati());
    }
    return cartella;
}

// The customer editor as the load target, created once.
void Editor()
{
    if (Finestre::trova(QStringLiteral("frmClienti"))) return;
    Finestre::registra(QStringLiteral("frmAvvio"), new QWidget);
    frmClienti = new TfrmClienti;
    Finestre::registra(QStringLiteral("frmClienti"), frmClienti);
}

void LetturaSemplice(benchmark::State &state)
{
    const QString p = QDir(Archivio(int(state.range(0)))).filePath(kFileClienti);
    for (auto _ : state) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        benchmark::DoNotOptimize(b.data());
    }
    state.SetComplexityN(state.range(0));
}

void Cerca(benchmark::State &state, const QString &cognome)
{
    ImpostaCartellaProgramma(Archivio(int(state.range(0))));
    TfrmTrovaClienti f;
    f.Criterio(QStringLiteral("txtCognome"))->setText(cognome);
    int righe = 0;
    for (auto _ : state) {
        f.CercaInArchivio();
        righe = f.lstRecords->count();
    }
    state.counters["righe"] = righe;
    state.SetComplexityN(state.range(0));
}

// Every record listed: read, line built, sorted, filled.
void RicercaTutti(benchmark::State &state)
{
    Cerca(state, QString());
}

// One criterion: the surnames containing "rossi" (about one in twenty).
void RicercaUnCriterio(benchmark::State &state)
{
    Cerca(state, QStringLiteral("ROSSI"));
}

// A double-click on a line: the record found again and loaded into the editor.
void CaricaRiga(benchmark::State &state)
{
    ImpostaCartellaProgramma(Archivio(int(state.range(0))));
    Editor();
    TfrmTrovaClienti f;
    f.lblMemory()->setText(QStringLiteral("clienti"));
    f.CercaInArchivio();
    f.lstRecords->Seleziona(f.lstRecords->count() / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.CaricaSelezionata());
}

} // namespace

BENCHMARK(LetturaSemplice)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTutti)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(RicercaUnCriterio)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CaricaRiga)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
