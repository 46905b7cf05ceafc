// The quote document with all 30 rows and every field full: filled from the editor's
// controls, prepared and written as Preventivo.pdf, next to the floor of writing the same
// number of bytes plainly. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"
#include "common/Ambiente.h"
#include "common/Tracciati.h"
#include "common/Tracciato.h"
#include "quotes/DocumentoPreventivo.h"
#include "reports/Report.h"
#include "ui/Finestre.h"
#include "ui/Logo.h"
#include "ui/UscitaReport.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A stand-in editor owning every control of the quote record, each filled to its width.
void Prepara()
{
    ImpostaCartellaProgramma(CartellaTemporanea().path());
    auto *editor = new QWidget;
    for (const Campo &c : TPreventivo().campi()) {
        auto *e = new QLineEdit(editor);
        e->setObjectName(c.controllo);
        e->setText(QStringLiteral("%1 0123456789 àèé € & <x>").arg(c.controllo).left(c.capacita));
    }
    Finestre::registra(QStringLiteral("frmPreventiviBrevi"), editor);
}

void DocumentoPdf(benchmark::State &state)
{
    const QString pdf = CartellaTemporanea().filePath(QStringLiteral("Preventivo.pdf"));
    const QImage logo = CaricaLogo();
    Confronto confronto(state);
    qint64 byte = 0;
    for (auto _ : state) {
        confronto.Figura([&] {
            Report r(DocumentoPreventivo::Modello(DocumentoPreventivo::Copia::Pdf));
            r.ImpostaImmagine(QStringLiteral("imgLogo"), logo);
            DocumentoPreventivo::CompilaPreventivo(r);
            r.Prepara();
            benchmark::DoNotOptimize(UscitaReport::Pdf(r, pdf, nullptr));
        });
        byte = QFileInfo(pdf).size();
        confronto.Scrittura(pdf + QStringLiteral(".piano"), byte);
    }
    state.counters["KB"] = double(byte) / 1e3;
    confronto.Riporta();
}

} // namespace

BENCHMARK(DocumentoPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv, Prepara);
}
