// The schedule on a generated year of 10,000 deadlines (about 13 MB): showing the form (the
// imminent check of the whole year), a save and a step of the editor, each next to the floor
// of a plain streaming read of the same bytes. Run from a Release build (scripts/bench.sh).
#include "AvvioBench.h"
#include "Pavimento.h"

#include "common/Ambiente.h"
#include "common/Tracciati.h"
#include "schedule/Scadenzario.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"
#include "ui/Suono.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// The current year's archive: n deadlines spread over the year, every field filled.
QString Archivio(int n)
{
    const QString p =
        QDir(CartellaTemporanea().path()).filePath(Oggi().toString(u"yyyy") + kEstensioneScadenze);
    if (QFile::exists(p)) return p;
    const Tracciato &t = TScadenza();
    Scheda s(t);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    const QDate inizio(Oggi().year(), 1, 1);
    for (int i = 0; i < n; ++i) {
        s.svuota();
        for (int c = 0; c < t.numeroCampi(); ++c)
            s.imposta(c, QStringLiteral("Valore %1 di città %2").arg(i).arg(c));
        const QDate d = inizio.addDays(i % 365);
        s.imposta("Data", d.toString(u"dd/MM/yyyy"));
        s.imposta("Giorno", d.toString(u"dd"));
        s.imposta("Avviso", QString::number(i % 30));
        f.write(s.dati());
    }
    return p;
}

TfrmScadenzario *Finestra()
{
    static TfrmScadenzario *f = [] {
        ImpostaCartellaProgramma(CartellaTemporanea().path());
        Messaggi::impostaRisponditore([](const Messaggi::Richiesta &) { return QMessageBox::Ok; });
        Suono::impostaRegistratore([](const QString &, const QString &) {});
        Finestre::registra(QStringLiteral("frmAvvio"), new QWidget);
        auto *w = new TfrmScadenzario;
        Finestre::registra(QStringLiteral("frmScadenzario"), w);
        return w;
    }();
    return f;
}

void Mostra(benchmark::State &state)
{
    TfrmScadenzario *f = Finestra();
    const QString p = Archivio(int(state.range(0)));
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] { f->ControllaImminenti(); });
        confronto.Lettura(p);
    }
    state.counters["MB"] = double(QFileInfo(p).size()) / 1e6;
    confronto.Riporta();
}

void SalvaEScorri(benchmark::State &state)
{
    TfrmScadenzario *f = Finestra();
    const QString p = Archivio(int(state.range(0)));
    f->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(p);
    f->NavigaArchivio(LogicaScheda::Comando::Ultimo);
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura([&] {
            f->SalvaScheda();
            f->NavigaArchivio(LogicaScheda::Comando::Indietro);
            f->NavigaArchivio(LogicaScheda::Comando::Avanti);
        });
        confronto.Lettura(p, 0, 3 * 1328);
    }
    confronto.Riporta();
}
} // namespace

BENCHMARK(Mostra)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SalvaEScorri)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return EseguiBenchmarkFinestre(argc, argv);
}
