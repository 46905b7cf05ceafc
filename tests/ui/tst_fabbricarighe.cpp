// The pieces of the editors with item rows: the toolbar built from its table and options, and
// the save's date check, which trims the text or reads it as typed as the editor asks.
#include "ui/FabbricaRighe.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/LogicaScheda.h"
#include "ui/Messaggi.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace
{
// A form with one date field and its check.
class ModuloData : public QWidget, public LogicaScheda
{
public:
    ModuloData() : LogicaScheda(this, {})
    {
        campo = new QLineEdit(this);
        campo->setObjectName(QStringLiteral("txtData"));
    }
    bool controlla(bool rifila) { return controllaData(QStringLiteral("txtData"), rifila); }
    QLineEdit *campo;
};

// The widgets a row layout holds, in order; "stretch" for a stretch.
QStringList Pezzi(QLayout *riga)
{
    QStringList v;
    for (int i = 0; i < riga->count(); ++i) {
        QLayoutItem *it = riga->itemAt(i);
        v << (it->widget() ? it->widget()->objectName() : QStringLiteral("stretch"));
    }
    return v;
}
} // namespace

class TestFabbricaRighe : public QObject
{
    Q_OBJECT
private slots:
    // One frame around the rows: the commands stand straight on their row, the navigation
    // closes the row it is given.
    void barraInCornice()
    {
        QWidget w;
        auto *v = new QVBoxLayout(&w);
        FabbricaRighe::Barra b;
        b.righe = {{{nullptr, {{"cmdNuovo", "Nuovo"}, {"cmdSalva", "Salva"}}}},
                   {{nullptr, {{"cmdStampa", "Stampa"}}}}};
        b.cornice = "shpComandi";
        b.immagine = QSize(68, 17);
        b.rigaNavigazione = 1;
        FabbricaRighe::CostruisciBarra(b, &w, v);

        QCOMPARE(v->count(), 1);
        auto *cornice = qobject_cast<QFrame *>(v->itemAt(0)->widget());
        QVERIFY(cornice);
        QCOMPARE(cornice->objectName(), QStringLiteral("shpComandi"));
        QLayout *righe = cornice->layout();
        QCOMPARE(righe->count(), 2);
        QCOMPARE(Pezzi(righe->itemAt(0)->layout()),
                 QStringList({"cmdNuovo", "cmdSalva", "stretch"}));
        QCOMPARE(Pezzi(righe->itemAt(1)->layout()),
                 QStringList({"cmdStampa", "stretch", "shpRecord"}));
        auto *nuovo = cornice->findChild<ImmagineCliccabile *>("cmdNuovo");
        QVERIFY(nuovo);
        QVERIFY(nuovo->immagine().width() <= 68 && nuovo->immagine().height() <= 17);
        QVERIFY(cornice->findChild<QLabel *>("lblPosizione"));
    }

    // Framed groups straight in the form's layout, each row closed by a stretch.
    void barraAGruppi()
    {
        QWidget w;
        auto *v = new QVBoxLayout(&w);
        FabbricaRighe::Barra b;
        b.righe = {{{"shpNuovo", {{"cmdNuovo", "Nuovo"}, {"cmdTrova", "Trova"}}},
                    {"shpStampa", {{"cmdStampa", "Stampa"}}}},
                   {{"shpEsci", {{"cmdEsci", "Esci"}}}}};
        b.immagine = QSize(60, 15);
        b.rigaNavigazione = 0;
        FabbricaRighe::CostruisciBarra(b, &w, v);

        QCOMPARE(v->count(), 2);
        QCOMPARE(Pezzi(v->itemAt(0)->layout()),
                 QStringList({"shpNuovo", "shpStampa", "stretch", "shpRecord"}));
        QCOMPARE(Pezzi(v->itemAt(1)->layout()), QStringList({"shpEsci", "stretch"}));
        auto *gruppo = w.findChild<QFrame *>("shpNuovo");
        QCOMPARE(Pezzi(gruppo->layout()), QStringList({"cmdNuovo", "cmdTrova"}));
        auto *esci = w.findChild<ImmagineCliccabile *>("cmdEsci");
        QCOMPARE(esci->parentWidget()->objectName(), QStringLiteral("shpEsci"));
        QVERIFY(esci->immagine().width() <= 60 && esci->immagine().height() <= 15);
    }

    // The date as typed or trimmed: only a refused date warns, and the focus goes there.
    void controllaData_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("rifila");
        QTest::addColumn<bool>("valida");
        QTest::newRow("data") << "05/03/2024" << false << true;
        QTest::newRow("spazi, rifilata") << " 05/03/2024 " << true << true;
        QTest::newRow("spazi, come scritta") << " 05/03/2024 " << false << false;
        QTest::newRow("giorno inesistente") << "30/02/2024" << true << false;
        QTest::newRow("vuota") << "" << true << false;
    }
    void controllaData()
    {
        QFETCH(QString, testo);
        QFETCH(bool, rifila);
        QFETCH(bool, valida);
        QStringList avvisi;
        Messaggi::impostaRisponditore([&](const Messaggi::Richiesta &r) {
            avvisi << r.testo;
            return QMessageBox::Ok;
        });
        ModuloData m;
        m.show();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        m.campo->setText(testo);
        QCOMPARE(m.controlla(rifila), valida);
        QCOMPARE(avvisi,
                 valida ? QStringList() : QStringList{LogicaScheda::MessaggioDataInesistente()});
        if (!valida) QTRY_COMPARE(QApplication::focusWidget(), m.campo);
        Messaggi::impostaRisponditore({});
    }
};

QTEST_MAIN(TestFabbricaRighe)
#include "tst_fabbricarighe.moc"
