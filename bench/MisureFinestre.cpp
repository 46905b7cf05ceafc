/*
 * Times list filling, grid filling and exporting through Confronto, pairing each round with a
 * plain read of the archive or a plain write of the exported size. The grid and export measures
 * replace the message answerer so no dialog waits for a user, and reset it with an empty answerer
 * when they end.
 */
#include "MisureFinestre.h"

#include "Pavimento.h"
#include "ui/FinestraEsporta.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"

#include <QFileInfo>

void MisuraElenco(benchmark::State &state, const QString &archivio, const ListaRighe &lista,
                  const std::function<void()> &riempi)
{
    int righe = 0;
    Confronto confronto(state);
    for (auto _ : state) {
        confronto.Figura(riempi);
        // Read outside Figura, so counting is not part of the figure; only the last round's count
        // reaches the counter.
        righe = lista.count();
        confronto.Lettura(archivio);
    }
    state.counters["righe"] = righe;
    confronto.Riporta();
}

void MisuraGriglia(benchmark::State &state, const QString &archivio,
                   const std::function<std::unique_ptr<FinestraEsporta>()> &crea)
{
    Messaggi::impostaRisponditore([](const Messaggi::Richiesta &) { return QMessageBox::Ok; });
    Confronto confronto(state);
    for (auto _ : state) {
        // The window is built outside Figura, so the figure covers only show(), which fills the
        // grid.
        const std::unique_ptr<FinestraEsporta> f = crea();
        confronto.Figura([&] { f->show(); });
        confronto.Lettura(archivio);
    }
    confronto.Riporta();
    Messaggi::impostaRisponditore({});
}

void MisuraEsportazione(benchmark::State &state, FinestraEsporta &f)
{
    // Yes to "export now?", no to "open it?".
    Messaggi::impostaRisponditore([](const Messaggi::Richiesta &r) {
        return r.tipo == Messaggi::Tipo::Domanda && r.testo.startsWith(QStringLiteral("L'"))
                   ? QMessageBox::Yes
                   : QMessageBox::No;
    });
    f.show();
    // An untimed first export creates the file, so its size is known to size the floor's write.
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
    Messaggi::impostaRisponditore({});
}
