// The quote editor over an archive of 10,000 quotes (about 49 MB): "Nuovo", which counts the
// quotes, stepping to the last, saving it in place, each next to the floor of the bytes it
// moves, and "Calcola" with 30 full rows. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/PreventiviBrevi.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// One temporary folder shared by every benchmark and by the program folder set in main, created on
// the first call.
QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

QString creaArchivio(int n)
{
    const QString p = cartella().filePath(kFilePreventivi);
    // An existing archive is reused only if its size is exactly n records of 4886 bytes (10,000 →
    // 48,860,000 bytes); otherwise it is truncated and written again.
    if (QFile::exists(p) && QFile(p).size() == qint64(n) * 4886) return p;
    const Tracciato &t = TPreventivo();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < n; ++i) {
        // Flag fields get kFlagNo and every other field gets i % 97 as text, so record 100 holds
        // "3".
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, t.campo(c).tipo == TipoCampo::Flag ? kFlagNo
                                                            : QStringLiteral("%1").arg(i % 97));
        s.imposta("Data", QStringLiteral("05/03/2024"));
        f.write(s.dati());
    }
    return p;
}

TfrmPreventiviBrevi &editore()
{
    // Built once: every message answered Ok so no dialog blocks a timed click, and the form
    // registered under its name. No program folder is set here; main sets it.
    static TfrmPreventiviBrevi *e = [] {
        Messaggi::impostaRisponditore([](const Messaggi::Richiesta &) { return QMessageBox::Ok; });
        auto *f = new TfrmPreventiviBrevi;
        Finestre::registra(QStringLiteral("frmPreventiviBrevi"), f, &frmPreventiviBrevi);
        return f;
    }();
    return *e;
}

void Clic(TfrmPreventiviBrevi &e, const char *nome)
{
    e.findChild<QAbstractButton *>(QString::fromLatin1(nome))->click();
}

void Nuovo(benchmark::State &state)
{
    const QString p = creaArchivio(int(state.range(0)));
    TfrmPreventiviBrevi &e = editore();
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdNuovo"); });
        confronto.Lettura(p, 0, 4886);
    }
    confronto.Riporta();
}

void UltimoPreventivo(benchmark::State &state)
{
    const QString p = creaArchivio(int(state.range(0)));
    TfrmPreventiviBrevi &e = editore();
    // Byte offset of the last quote at a stride of 4886: 9999 × 4886 = 48,854,114 for 10,000
    // quotes.
    const qint64 ultimo = (state.range(0) - 1) * 4886;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdUltimo"); });
        confronto.Lettura(p, ultimo, 4886);
    }
    confronto.Riporta();
}

void SalvaPreventivo(benchmark::State &state)
{
    // The path is not needed here; the archive is found through the program folder.
    creaArchivio(int(state.range(0)));
    TfrmPreventiviBrevi &e = editore();
    // Stepped to the last quote once, outside the loop, so each timed save rewrites that quote.
    Clic(e, "cmdUltimo");
    const QString prova = cartella().filePath(QStringLiteral("pavimento.bin"));
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdSalva"); });
        // The floor writes 4886 bytes to a separate file, leaving the archive untouched.
        confronto.Scrittura(prova, 4886);
    }
    confronto.Riporta();
}

void Calcola(benchmark::State &state)
{
    TfrmPreventiviBrevi &e = editore();
    // All 30 rows are filled once, outside the loop: quantity 2, price 10,5 with a comma decimal,
    // and discount 10. VAT is set to 22 below.
    for (int r = 1; r <= 30; ++r) {
        ScriviNelControllo(&e, BloccoRighe::Nome(QStringLiteral("txtQuant"), r), "2");
        ScriviNelControllo(&e, BloccoRighe::Nome(QStringLiteral("txtPrezzo"), r), "10,5");
        ScriviNelControllo(&e, BloccoRighe::Nome(QStringLiteral("txtPercSconto"), r), "10");
    }
    ScriviNelControllo(&e, QStringLiteral("txtPercIva"), "22");
    // Only cmdCalcolaClick is timed. Its result goes to DoNotOptimize so the call is not dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(e.cmdCalcolaClick());
}
} // namespace

BENCHMARK(Nuovo)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(UltimoPreventivo)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SalvaPreventivo)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Calcola)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The callback points the program folder at the shared temporary folder, where the archive is
    // written.
    return EseguiBenchmarkFinestre(argc, argv, [] { ImpostaCartellaProgramma(cartella().path()); });
}
