// The block of item rows: built from one column table for any number of rows, with pages,
// the field table and its Return chains, the hints and the picture buttons of each row.
#include "ui/BloccoRighe.h"
#include "ui/ImmagineCliccabile.h"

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
