// The export window's options: empty design rows, file widths and alignment that differ from
// the grid, numbering among the rows shown, a sort column, an archive the caller names.
#include "CelleExcel.h"

#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "ui/FinestraEsporta.h"
#include "ui/Messaggi.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace
{

QByteArray Cliente(const QString &cognome, const QString &note)
{
    Scheda s(TCliente());
    s.imposta("Cognome", cognome);
    s.imposta("Note", note);
    return s.dati();
}

void Scrivi(const QString &percorso, const QList<QByteArray> &record)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &r : record)
        f.write(r);
}

QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Surname, then the note (the sort key of the grids in time order).
FinestraEsporta::Definizione Definizione()
{
    FinestraEsporta::Definizione d;
    d.nome = "frmProvaEsporta";
    d.titolo = " Prova";
    d.archivio = kFileClienti;
    d.tracciato = &TCliente();
    d.file = "Prova.xls";
    d.foglio = "Prova";
    d.colonne = {{"Cognome", {}, 250, {"Cognome"}, true}, {"Chiave", {}, 150, {"Note"}, false}};
    return d;
}

QStringList Colonna(const GrigliaCelle *g, int c)
{
    QStringList t;
    for (int r = 0; r < g->rowCount(); ++r)
        t << g->testo(r, c);
    return t;
}

} // namespace

class TestFinestraEsporta : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> cartella;
    QList<Messaggi::Richiesta> messaggi;

    std::unique_ptr<FinestraEsporta> Apri(const FinestraEsporta::Definizione &d)
    {
        auto w = std::make_unique<FinestraEsporta>(nullptr, d);
        w->show();
        return w;
    }

private slots:
    void init()
    {
        cartella = std::make_unique<QTemporaryDir>();
        ImpostaCartellaProgramma(cartella->path());
        messaggi.clear();
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            return r.tipo == Messaggi::Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    void cleanup()
    {
        Messaggi::impostaRisponditore({});
        ImpostaCartellaProgramma({});
        cartella.reset();
    }

    // An empty archive leaves as many empty rows as the window asks for, none included, and
    // the export writes exactly those rows.
    void righeProgetto_data()
    {
        QTest::addColumn<int>("righe");
        QTest::newRow("nessuna") << 0;
        QTest::newRow("tre") << 3;
        QTest::newRow("dieci, come sempre") << int(FinestraEsporta::kRigheProgetto);
    }
    void righeProgetto()
    {
        QFETCH(int, righe);
        FinestraEsporta::Definizione d = Definizione();
        d.righeProgetto = righe;
        auto w = Apri(d);
        QCOMPARE(w->grdRecords->rowCount(), righe);
        QCOMPARE(w->ContenutoGriglia().count("<tr>"), righe + 1);
        QVERIFY(messaggi.isEmpty());
    }

    // The file carries its own widths and right-aligned cells; the grid keeps its widths.
    void larghezzaEAllineamentoDelFile()
    {
        Scrivi(cartella->filePath(kFileClienti), {Cliente("Rossi", "12,50")});
        FinestraEsporta::Definizione d = Definizione();
        d.colonne[0].larghezzaFile = 70;
        d.colonne[1].allineamento = Allineamento::Destra;
        auto w = Apri(d);
        QCOMPARE(w->grdRecords->columnWidth(1), 250);
        QCOMPARE(w->grdRecords->columnWidth(2), 150);
        const QByteArray c = w->ContenutoGriglia();
        QVERIFY(c.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=70>"
                           "Cognome</td><td style=\"text-align: left; font-weight: bold;\" "
                           "width=150>Chiave</td></tr>"));
        QVERIFY(
            c.contains("<tr>" + CellaExcel("Rossi") + kCellaDestra + "12,50</td></tr></table>"));
    }

    // A composed column builds its cell from the trimmed field values; the others still join
    // theirs with one blank.
    void colonnaComposta()
    {
        Scrivi(cartella->filePath(kFileClienti), {Cliente(" Rossi ", "nota"), Cliente("", "")});
        FinestraEsporta::Definizione d = Definizione();
        d.colonne.append({"Insieme", {}, 200, {"Cognome", "Note"}});
        d.colonne.last().componi = [](const QStringList &v) {
            return "C: " + v.value(0) + "  N: " + v.value(1);
        };
        auto w = Apri(d);
        QCOMPARE(Colonna(w->grdRecords, 3), (QStringList{"C: Rossi  N: nota", "C:   N: "}));
        QCOMPARE(Colonna(w->grdRecords, 1), (QStringList{"Rossi", ""}));
        QVERIFY(w->ContenutoGriglia().contains(">C:   N:</td>"));
    }

    // "N." counts the rows shown, in archive order, or gives each record's position.
    void numerazione_data()
    {
        QTest::addColumn<bool>("progressivo");
        QTest::addColumn<QStringList>("numeri");
        QTest::newRow("posizione") << false << QStringList{"1", "3", "4"};
        QTest::newRow("progressivo") << true << QStringList{"1", "2", "3"};
    }
    void numerazione()
    {
        QFETCH(bool, progressivo);
        QFETCH(QStringList, numeri);
        Scrivi(cartella->filePath(kFileClienti),
               {Cliente("A", "1"), Cliente("Fuori", "2"), Cliente("B", "3"), Cliente("C", "4")});
        FinestraEsporta::Definizione d = Definizione();
        d.numerazione = progressivo ? FinestraEsporta::Numerazione::Progressivo
                                    : FinestraEsporta::Numerazione::Posizione;
        d.lettore = [](const char *record, QStringList &valori) {
            const QString cognome =
                LeggiStringaCorta(record + TCliente().offset(TCliente().indice("Cognome")),
                                  TCliente().campo(TCliente().indice("Cognome")).capacita);
            if (cognome == "Fuori") return FinestraEsporta::Lettura::Esclusa;
            valori = {cognome, QString()};
            return FinestraEsporta::Lettura::Riga;
        };
        auto w = Apri(d);
        QCOMPARE(Colonna(w->grdRecords, 0), numeri);
        QCOMPARE(Colonna(w->grdRecords, 1), (QStringList{"A", "B", "C"}));
    }

    // Rows are sorted by their key once filled: each number moves with its row, equal keys
    // end as the sort leaves them, the file follows the screen, and an edit does not re-sort.
    void ordinamento()
    {
        Scrivi(cartella->filePath(kFileClienti),
               {Cliente("Nove", "03070900"), Cliente("Otto e mezza", "03070830"),
                Cliente("Dieci a", "03071000"), Cliente("Dieci b", "03071000"),
                Cliente("Corta", "0307")});
        FinestraEsporta::Definizione d = Definizione();
        d.numerazione = FinestraEsporta::Numerazione::Progressivo;
        d.colonnaOrdine = 2;
        auto w = Apri(d);
        GrigliaCelle *g = w->grdRecords;
        QCOMPARE(Colonna(g, 1),
                 (QStringList{"Corta", "Otto e mezza", "Nove", "Dieci b", "Dieci a"}));
        QCOMPARE(Colonna(g, 0), (QStringList{"5", "2", "1", "4", "3"}));

        g->scrivi(0, 2, "99999999");
        QCOMPARE(Colonna(g, 1).first(), QString("Corta"));
        const QByteArray c = w->ContenutoGriglia();
        QVERIFY(c.indexOf(">Corta<") < c.indexOf(">Otto e mezza<"));
        QVERIFY(c.contains(">99999999<"));
        QVERIFY(c.indexOf(">Dieci b<") < c.indexOf(">Dieci a<"));
    }

    // The grid's header keeps the size a table view's own header gives the same captions,
    // after a refill and a font change too, and takes clicks as that one does.
    void intestazioneComeTabella()
    {
        Scrivi(cartella->filePath(kFileClienti), {Cliente("Rossi", "1"), Cliente("Verdi", "2")});
        auto w = Apri(Definizione());
        GrigliaCelle *g = w->grdRecords;
        const auto misuraPiana = [g] {
            QTableView t;
            t.setFont(g->font());
            t.setModel(g->model());
            return t.horizontalHeader()->sizeHint();
        };
        QCOMPARE(g->horizontalHeader()->sizeHint(), misuraPiana());
        QVERIFY(g->horizontalHeader()->sectionsClickable());
        w->hide();
        w->show();
        QCOMPARE(g->horizontalHeader()->sizeHint(), misuraPiana());
        QFont grande = g->font();
        grande.setPointSize(grande.pointSize() + 10);
        g->setFont(grande);
        QCOMPARE(g->horizontalHeader()->sizeHint(), misuraPiana());
    }

    // A year's archive outside the program folder, named when the window is shown; the file
    // still goes to the program folder.
    void archivioDelChiamante()
    {
        QTemporaryDir anni;
        Scrivi(anni.filePath("2025.sca"), {Cliente("Rossi", "x"), Cliente("Verdi", "y")});
        QString anno = "2024";
        FinestraEsporta::Definizione d = Definizione();
        d.righeProgetto = 0;
        d.percorsoArchivio = [&] { return anni.filePath(anno + ".sca"); };
        FinestraEsporta w(nullptr, d);
        anno = "2025";
        w.show();
        QCOMPARE(Colonna(w.grdRecords, 1), (QStringList{"Rossi", "Verdi"}));
        QVERIFY(!QFile::exists(anni.filePath("2024.sca")));
        QVERIFY(!QFile::exists(cartella->filePath(kFileClienti)));
        w.cmdEsportaClick();
        QVERIFY(Leggi(cartella->filePath("Prova.xls")).contains(">Verdi<"));
    }

    // Cells read straight from the archive's bytes: a typed cell replaces only itself, shows
    // at once even in the row just painted, and reaches the file but never the archive.
    void cellaScrittaSuRigaLetta()
    {
        Scrivi(cartella->filePath(kFileClienti),
               {Cliente(QString::fromUtf8("Forlì & <figli>"), "a"), Cliente("Verdi", "b")});
        const QByteArray archivio = Leggi(cartella->filePath(kFileClienti));
        auto w = Apri(Definizione());
        GrigliaCelle *g = w->grdRecords;
        QCOMPARE(g->testo(0, 2), QString("a")); // the row is now the one kept decoded
        g->scrivi(0, 2, "nuova");
        QCOMPARE(g->testo(0, 2), QString("nuova"));
        QCOMPARE(g->testo(0, 1), QString::fromUtf8("Forlì & <figli>"));
        QCOMPARE(Colonna(g, 2), (QStringList{"nuova", "b"}));
        w->cmdEsportaClick();
        const QByteArray file = Leggi(cartella->filePath("Prova.xls"));
        QVERIFY(file.contains(">nuova<"));
        QVERIFY(file.contains(">b<"));
        QCOMPARE(Leggi(cartella->filePath(kFileClienti)), archivio);
    }
};

QTEST_MAIN(TestFinestraEsporta)
#include "tst_finestraesporta.moc"
