// The job-sheet editor over a year of 10,000 sheets (about 62 MB): "Nuovo", which counts the
// sheets, stepping to the last sheet, and saving it in place, each next to the floor of the
// bytes it moves. Run from a Release build (scripts/bench.sh).
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "jobsheets/Lavoro.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// One temporary folder shared by every benchmark in the run, created on the first call; by default
// QTemporaryDir removes it when destroyed at exit.
QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

QString creaAnno(int n)
{
    // The name is 2000 + n % 1000, so n = 10000 gives 2000.lav; sizes with the same n % 1000 share
    // one file, and an existing file is returned without checking its size.
    const QString p = cartella().filePath(QStringLiteral("%1.lav").arg(2000 + n % 1000));
    if (QFile::exists(p)) return p;
    const Tracciato &t = TSchedaLavoro();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    // The sheet is not cleared between records, so only the text fields and Data are rewritten for
    // each one.
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < t.numeroCampi(); ++c)
            if (t.campo(c).tipo == TipoCampo::Testo)
                s.imposta(c, QStringLiteral("Valore %1 del campo %2 è più").arg(i).arg(c));
        s.imposta("Data", QStringLiteral("05/03/2024"));
        f.write(s.dati());
    }
    return p;
}

TfrmLavoro &editore(const QString &archivio)
{
    // Built once on the first call: program folder set, every message answered Ok so no dialog
    // blocks a timed click, and the form registered under its name.
    static TfrmLavoro *e = [] {
        ImpostaCartellaProgramma(cartella().path());
        Messaggi::impostaRisponditore([](const Messaggi::Richiesta &) { return QMessageBox::Ok; });
        auto *f = new TfrmLavoro;
        Finestre::registra(QStringLiteral("frmLavoro"), f, &frmLavoro);
        return f;
    }();
    // Written on every call, so each benchmark points the editor at its own archive.
    ScriviNelControllo(e, QStringLiteral("lblFile"), archivio);
    return *e;
}

void Clic(TfrmLavoro &e, const char *nome)
{
    // The name must match an existing button child of the form.
    e.findChild<QAbstractButton *>(QString::fromLatin1(nome))->click();
}

void Nuovo(benchmark::State &state)
{
    const QString p = creaAnno(int(state.range(0)));
    TfrmLavoro &e = editore(p);
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdNuovo"); });
        confronto.Lettura(p, 0, 6230);
    }
    confronto.Riporta();
}

void UltimaScheda(benchmark::State &state)
{
    const QString p = creaAnno(int(state.range(0)));
    TfrmLavoro &e = editore(p);
    // Byte offset of the last sheet at a stride of 6230: with 10,000 sheets, 9999 × 6230 =
    // 62,293,770.
    const qint64 ultima = (state.range(0) - 1) * 6230;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdUltimo"); });
        confronto.Lettura(p, ultima, 6230);
    }
    confronto.Riporta();
}

void SalvaScheda(benchmark::State &state)
{
    const QString p = creaAnno(int(state.range(0)));
    TfrmLavoro &e = editore(p);
    // Stepped to the last sheet once, outside the loop, so each timed save rewrites that sheet.
    Clic(e, "cmdUltimo");
    const QString prova = cartella().filePath(QStringLiteral("pavimento.bin"));
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { Clic(e, "cmdSalva"); });
        // The floor writes to a separate file, leaving the archive untouched.
        confronto.Scrittura(prova, 6230);
    }
    confronto.Riporta();
}
} // namespace

BENCHMARK(Nuovo)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(UltimaScheda)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SalvaScheda)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Set before QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Responder, windows and folder are reset before app and the static folder are destroyed.
    Messaggi::impostaRisponditore({});
    Finestre::distruggiTutte();
    ImpostaCartellaProgramma({});
    return 0;
}
