// The customer search on generated archives: every record listed, one criterion, and a
// double-click loading its record into the customer editor, each next to the floor of a
// plain streaming read of the same bytes. The list is filled for real, sorted, in an offscreen
// widget. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"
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

// A program folder per archive size, each with its Clienti.pro.
QString Archivio(int n)
{
    const QString cartella = CartellaTemporanea().filePath(QString::number(n));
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

// The floor alone: the archive read as cat reads it.
void LetturaSemplice(benchmark::State &state)
{
    const QString p = QDir(Archivio(int(state.range(0)))).filePath(kFileClienti);
    for (auto _ : state)
        benchmark::DoNotOptimize(LetturaPiana(p));
    state.SetComplexityN(state.range(0));
}

void Cerca(benchmark::State &state, const QString &cognome)
{
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    TfrmTrovaClienti f;
    f.Criterio(QStringLiteral("txtCognome"))->setText(cognome);
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f.CercaInArchivio(); });
        righe = f.lstRecords->count();
        confronto.Lettura(QDir(cartella).filePath(kFileClienti));
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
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
    const QString cartella = Archivio(int(state.range(0)));
    ImpostaCartellaProgramma(cartella);
    Editor();
    TfrmTrovaClienti f;
    f.lblMemory()->setText(QStringLiteral("clienti"));
    f.CercaInArchivio();
    f.lstRecords->Seleziona(f.lstRecords->count() / 2);
    // Its floor: one record's bytes read from the middle of the archive.
    const qint64 dim = TCliente().dimensione();
    const qint64 offset = state.range(0) / 2 * dim;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { benchmark::DoNotOptimize(f.CaricaSelezionata()); });
        confronto.Lettura(QDir(cartella).filePath(kFileClienti), offset, dim);
    }
    confronto.Riporta();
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
    return EseguiBenchmarkFinestre(argc, argv);
}
