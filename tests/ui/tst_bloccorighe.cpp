// The block of item rows: built from one column table for any number of rows, with pages,
// the field table and its Return chains, the hints and the picture buttons of each row.
#include "ui/BloccoRighe.h"
#include "ui/ImmagineCliccabile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace
{
using Colonna = BloccoRighe::Colonna;

QList<Colonna> Colonne()
{
    Colonna numero{"lblNum", BloccoRighe::Tipo::Numero};
    Colonna quant{"txtQuant",       BloccoRighe::Tipo::Campo,
                  "Quant.",         60,
                  Filtro::Decimali, Normalizzatore::Importo(2, QString(), "0,00")};
    quant.nomeCampo = "Quantità";
    Colonna desc{"txtDesc", BloccoRighe::Tipo::Campo, "Descrizione:", 300, Filtro::InsiemeA};
    Colonna es{"chkEs", BloccoRighe::Tipo::Casella, "Es.", 30};
    es.suggerimento = "Esente";
    Colonna mag{"impMag", BloccoRighe::Tipo::Pulsante};
    return {numero, quant, desc, es, mag};
}
} // namespace

class TestBloccoRighe : public QObject
{
    Q_OBJECT
private slots:
    // Thirty rows on pages of ten: every control once, the right page for each row.
    void pagine()
    {
        QWidget w;
        BloccoRighe blocco(&w, Colonne(), 30, 10);
        QCOMPARE(blocco.pagine(), 3);
        for (const char *nome : {"lblNum01", "txtQuant01", "txtDesc30", "chkEs17", "impMag30"})
            QCOMPARE(w.findChildren<QWidget *>(nome).size(), 1);
        QVERIFY(!w.findChild<QWidget *>("txtQuant31"));
        QCOMPARE(w.findChild<QLabel *>("lblNum07")->text(), QString("7."));
        QCOMPARE(blocco.paginaDellaRiga(10), 0);
        QCOMPARE(blocco.paginaDellaRiga(11), 1);
        QCOMPARE(blocco.paginaDellaRiga(30), 2);
        w.show();
        blocco.mostraPagina(2);
        QVERIFY(w.findChild<QWidget *>("txtQuant25")->isVisible());
        QVERIFY(!w.findChild<QWidget *>("txtQuant05")->isVisible());
        // Without pages every row shows at once.
        QWidget v;
        BloccoRighe tutte(&v, Colonne(), 20);
        QCOMPARE(tutte.pagine(), 1);
        v.show();
        QVERIFY(v.findChild<QWidget *>("txtQuant20")->isVisible());
    }

    // The field table: row by row, each row a chain that stops on its last field; numbers
    // and buttons are not fields. The number fields carry names for warnings.
    void campi()
    {
        const auto campi = BloccoRighe::Campi(Colonne(), 3);
        QCOMPARE(campi.size(), 9);
        QCOMPARE(campi[0].controllo, QString("txtQuant01"));
        QCOMPARE(campi[0].filtro, Filtro::Decimali);
        QVERIFY(!campi[0].evidenzia);
        QVERIFY(!campi[0].invio.has_value());
        QCOMPARE(campi[2].controllo, QString("chkEs01"));
        QCOMPARE(campi[2].invio, std::optional<Invio>(Invio::Ferma));
        QCOMPARE(campi[8].controllo, QString("chkEs03"));
        const auto numerici = BloccoRighe::Numerici(Colonne(), 3);
        QCOMPARE(numerici.size(), 3);
        QCOMPARE(numerici[1].controllo, QString("txtQuant02"));
        QCOMPARE(numerici[1].nome, QString("Quantità della riga 2"));
        QCOMPARE(BloccoRighe::Riga(Colonne(), 3, "chkEs03"), 3);
        QCOMPARE(BloccoRighe::Riga(Colonne(), 3, "chkEs04"), 0);
        QCOMPARE(BloccoRighe::Riga(Colonne(), 3, "txtNote"), 0);
        const auto suggerimenti = BloccoRighe::Suggerimenti(Colonne(), 3);
        QCOMPARE(suggerimenti.size(), 3);
        QCOMPARE(suggerimenti[2].controllo, QString("chkEs03"));
    }

    // Pages with arrows: panels by number, a strip per page whose first back and last
    // forward arrows are inactive; an active arrow shows its page alone and focuses its first
    // field; the active arrows have hints, the grey ones none.
    void pagineConFrecce()
    {
        BloccoRighe::Pagine pp;
        pp.righe = 10;
        pp.pannello = "grpPage";
        pp.indietro = "imgIndietro_";
        pp.avanti = "imgAvanti_";
        pp.suggerimentoIndietro = "Indietro";
        pp.suggerimentoAvanti = "Avanti";
        pp.titolo = "TITOLO";
        pp.nomeTitolo = "titStriscia_";
        pp.fuoco = "txtQuant";
        QWidget w;
        BloccoRighe blocco(&w, Colonne(), 30, pp);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto pagina = [&](int n) {
            return w.findChild<QWidget *>(BloccoRighe::Nome("grpPage", n));
        };
        QVERIFY(pagina(1) && pagina(3) && !pagina(4));
        QCOMPARE(w.findChild<QWidget *>("txtQuant15")->parentWidget(), pagina(2));
        QCOMPARE(w.findChild<QLabel *>("titStriscia_B")->text(), QString("TITOLO"));
        QCOMPARE(w.findChild<QLabel *>("titQuant_C")->text(), QString("Quant."));
        auto *primaIndietro = w.findChild<ImmagineCliccabile *>("imgIndietro_A");
        auto *ultimaAvanti = w.findChild<ImmagineCliccabile *>("imgAvanti_C");
        QVERIFY(primaIndietro && !primaIndietro->isEnabled());
        QVERIFY(ultimaAvanti && !ultimaAvanti->isEnabled());
        QVERIFY(pagina(1)->isVisible() && !pagina(2)->isVisible());
        w.findChild<ImmagineCliccabile *>("imgAvanti_A")->click();
        QVERIFY(!pagina(1)->isVisible() && pagina(2)->isVisible() && !pagina(3)->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>("txtQuant11"));
        w.findChild<ImmagineCliccabile *>("imgAvanti_B")->click();
        QCOMPARE(blocco.paginaCorrente(), 2);
        ultimaAvanti->click();
        QCOMPARE(blocco.paginaCorrente(), 2);
        w.findChild<ImmagineCliccabile *>("imgIndietro_C")->click();
        QCOMPARE(blocco.paginaCorrente(), 1);
        QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>("txtQuant11"));

        QStringList suggeriti;
        for (const Suggerimento &x : BloccoRighe::Suggerimenti(Colonne(), 30, pp))
            if (x.controllo.startsWith("img")) suggeriti << x.controllo + "=" + x.frase;
        QCOMPARE(suggeriti, QStringList({"imgAvanti_A=Avanti", "imgAvanti_B=Avanti",
                                         "imgIndietro_B=Indietro", "imgIndietro_C=Indietro"}));
        QVERIFY(blocco.sfondi().contains("titStriscia_A"));
        QVERIFY(blocco.sfondi().contains("shpAvanti_C"));
    }

    // The column titles follow their columns' alignment unless the pages give one alignment
    // and a colour for every title.
    void titoli()
    {
        auto titolo = [](QWidget &w, const char *nome) {
            return w.findChild<QLabel *>(QString(nome) + "_B");
        };
        BloccoRighe::Pagine pp;
        pp.righe = 10;
        pp.indietro = "imgIndietro_";
        pp.avanti = "imgAvanti_";
        pp.nomeTitolo = "titStriscia_";
        QList<Colonna> colonne = Colonne();
        colonne[1].allineamento = Qt::AlignRight | Qt::AlignVCenter;
        QWidget propri;
        BloccoRighe secondoColonna(&propri, colonne, 30, pp);
        QVERIFY(titolo(propri, "titQuant")->alignment() & Qt::AlignRight);
        QVERIFY(titolo(propri, "titEs")->alignment() & Qt::AlignHCenter);

        pp.allineamentoTitoli = Qt::AlignLeft | Qt::AlignVCenter;
        pp.coloreTitoli = QColor(0x00, 0x00, 0x8B);
        QWidget dati;
        BloccoRighe uniformi(&dati, colonne, 30, pp);
        for (const char *nome : {"titQuant", "titDesc", "titEs"}) {
            QLabel *t = titolo(dati, nome);
            QVERIFY2(t->alignment() & Qt::AlignLeft, nome);
            QCOMPARE(t->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x8B));
        }

        // Each title stands over its column at any width, a column wider than its design
        // (a sample value) included.
        colonne[1].campione = "1234567,8901";
        for (const int larghezza : {300, 1200}) {
            QWidget w;
            BloccoRighe blocco(&w, colonne, 30, pp);
            w.resize(larghezza, 400);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (const char *c : {"Quant", "Desc"}) {
                auto *t = w.findChild<QWidget *>(QString("tit%1_A").arg(c));
                auto *f = w.findChild<QWidget *>(QString("txt%1%2").arg(c, "01"));
                QCOMPARE(t->mapTo(&w, QPoint()).x(), f->mapTo(&w, QPoint()).x());
            }
        }
    }

    // A column may light the highlight of its fields; by default none does.
    void evidenzia()
    {
        QList<Colonna> colonne = Colonne();
        colonne[1].evidenzia = true;
        const auto campi = BloccoRighe::Campi(colonne, 1);
        QVERIFY(campi[0].evidenzia);
        QVERIFY(!campi[1].evidenzia);
    }

    // The buttons of a column call the handler with their row.
    void pulsanti()
    {
        QWidget w;
        BloccoRighe blocco(&w, Colonne(), 30, 10);
        QList<int> righe;
        blocco.collegaPulsanti("impMag", [&](int r) { righe << r; });
        w.findChild<ImmagineCliccabile *>("impMag07")->click();
        w.findChild<ImmagineCliccabile *>("impMag30")->click();
        QCOMPARE(righe, QList<int>({7, 30}));
    }
};

QTEST_MAIN(TestBloccoRighe)
#include "tst_bloccorighe.moc"
