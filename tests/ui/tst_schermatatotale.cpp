// The list with a total: the running total's reading, the filter and total shown with the
// count following the lines, and the print closing with the total under its checks.
#include "ProvaElenchi.h"

#include "ui/ListaRighe.h"
#include "ui/SchermataConElenco.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace
{

// Total-form parameters whose two messages vary per case: stampaVuota is said when the print finds
// no lines, domanda is asked before printing a list with lines; empty strings show neither, as the
// first stampa_data row checks.
ParametriTotale Parametri(const QString &stampaVuota, const QString &domanda)
{
    ParametriTotale p;
    p.titolo = QStringLiteral(" Prova");
    p.titoloStampa = QStringLiteral("Prova - Filtro: ");
    p.area = QSize(900, 600);
    p.blocco.posizionato = false;
    p.totale.filtro = {QStringLiteral("Filtro:"), QStringLiteral("Tutto.")};
    p.totale.somma = {QStringLiteral("infSomma"), QStringLiteral("Somma:"),
                      QStringLiteral("lblSomma"),
                      [](double t) { return QStringLiteral("= ") + QString::number(t); }};
    // The count reads prefix, number, suffix: two lines give "Righe: 2.".
    p.totale.conteggio = {QStringLiteral("panInfo"), QStringLiteral("Righe: "),
                          QStringLiteral(".")};
    // The print closes with the separator, then each caption followed by the trimmed text of the
    // control named beside it.
    p.totale.stampa = {QStringLiteral("--"),
                       {{QStringLiteral("NOTA: "), QStringLiteral("lblNota")},
                        {QStringLiteral("SOMMA: "), QStringLiteral("lblSomma")}},
                       stampaVuota,
                       domanda};
    return p;
}

// A member: lines and their values, and one label of its own the print names.
class ProvaTotale : public TSchermataTotale
{
public:
    // Adds lblNota under Pannello() so the print's NOTA caption finds a control; its padding shows
    // that the print trims it to "una nota".
    explicit ProvaTotale(const QString &stampaVuota = {}, const QString &domanda = {})
        : TSchermataTotale(nullptr, Parametri(stampaVuota, domanda))
    {
        auto *nota = new QLabel(QStringLiteral("  una nota  "), Pannello());
        nota->setObjectName(QStringLiteral("lblNota"));
    }

    // Lists only lines whose value Somma can read, each with its 1-based index as position: values
    // "1,5", "x", "2" for b, a, c keep b and c and total 3.5.
    void Riempi(const QStringList &righe, const QStringList &valori)
    {
        QVector<RigaElenco> r;
        double totale = 0;
        for (int i = 0; i < righe.size(); ++i)
            if (Somma(totale, valori.at(i))) r.append({righe.at(i), i + 1});
        lstRecords->Riempi(std::move(r), true);
        MostraTotale(totale);
    }
};

} // namespace

class TestSchermataTotale : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

private slots:
    void init() { banco.prepara(); }
    void cleanup() { banco.chiudi(); }

    void somma_data()
    {
        QTest::addColumn<double>("prima");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("letto");
        QTest::addColumn<double>("dopo");
        QTest::newRow("virgola") << 1.0 << "2,5" << true << 3.5;
        QTest::newRow("spazi intorno") << 0.0 << " 7 " << true << 7.0;
        QTest::newRow("negativo") << 2.0 << "-5" << true << -3.0;
        QTest::newRow("vuoto") << 1.0 << "" << false << 1.0;
        QTest::newRow("non un numero") << 1.0 << "abc" << false << 1.0;
        // 1e308 plus 1e308 overflows a double, so the value is refused and the total stays 1e308.
        QTest::newRow("oltre il massimo") << 1e308 << "1E308" << false << 1e308;
    }

    // A value that cannot be read, or that the total cannot hold, leaves the total as it was.
    void somma()
    {
        QFETCH(double, prima);
        QFETCH(QString, testo);
        QFETCH(bool, letto);
        QFETCH(double, dopo);
        double totale = prima;
        // Somma returns whether the text was read, and adds it to the total in place only then.
        QCOMPARE(TSchermataTotale::Somma(totale, testo), letto);
        QCOMPARE(totale, dopo);
    }

    // The filter shown trimmed or as "none"; the total and the count follow the lines listed,
    // and go back to nothing.
    void filtroTotaleEConteggio()
    {
        ProvaTotale f;
        // Before any filter or total: "Tutto." for the filter, "0,00" aligned right for the total,
        // "Righe: 0." for the count.
        QCOMPARE(f.titTipologia->text(), QStringLiteral("Tutto."));
        QCOMPARE(f.valTotale->text(), QStringLiteral("0,00"));
        QVERIFY(f.valTotale->alignment() & Qt::AlignRight);
        QCOMPARE(f.panConteggio->text(), QStringLiteral("Righe: 0."));
        QCOMPARE(f.findChild<QLabel *>("infSomma"), f.infTotale);
        QCOMPARE(f.infTotale->text(), QStringLiteral("Somma:"));

        // "  olio " shows trimmed; a blank filter falls back to "Tutto.".
        f.MostraFiltro(QStringLiteral("  olio "));
        QCOMPARE(f.titTipologia->text(), QStringLiteral("olio"));
        f.MostraFiltro(QStringLiteral("   "));
        QCOMPARE(f.titTipologia->text(), QStringLiteral("Tutto."));

        // "x" cannot be read, so a is dropped and the total is 1.5 + 2 = 3.5 over two lines.
        f.Riempi({"b", "a", "c"}, {"1,5", "x", "2"});
        QCOMPARE(f.lstRecords->Testi(), (QStringList{"b", "c"}));
        QCOMPARE(f.valTotale->text(), QStringLiteral("= 3.5"));
        QCOMPARE(f.panConteggio->text(), QStringLiteral("Righe: 2."));
        // AzzeraTotale puts both the total and the count back to their empty readings.
        f.AzzeraTotale();
        QCOMPARE(f.valTotale->text(), QStringLiteral("0,00"));
        QCOMPARE(f.panConteggio->text(), QStringLiteral("Righe: 0."));
    }

    void stampa_data()
    {
        QTest::addColumn<QString>("vuota");
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<QMessageBox::StandardButton>("risposta");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<bool>("stampata");
        QTest::newRow("vuota senza controlli")
            << ""
            << "" << QStringList{} << QMessageBox::Ok << QStringList{} << true;
        // With an empty list the notice is said and nothing prints, even though the answer is Yes,
        // and the question is never asked.
        QTest::newRow("vuota con avviso")
            << "Niente."
            << "Stampo?" << QStringList{} << QMessageBox::Yes << QStringList{"Niente."} << false;
        // With lines the question is asked; No stops the print, while Yes in the next row lets it
        // through.
        QTest::newRow("domanda: no")
            << "Niente."
            << "Stampo?" << QStringList{"a"} << QMessageBox::No << QStringList{"Stampo?"} << false;
        QTest::newRow("domanda: sì")
            << "Niente."
            << "Stampo?" << QStringList{"a"} << QMessageBox::Yes << QStringList{"Stampo?"} << true;
    }

    // The print: the title with the filter shown, the lines, the separator, each closing
    // caption with its control's trimmed text; an empty list and the question as set.
    void stampa()
    {
        QFETCH(QString, vuota);
        QFETCH(QString, domanda);
        QFETCH(QStringList, righe);
        QFETCH(QMessageBox::StandardButton, risposta);
        QFETCH(QStringList, messaggi);
        QFETCH(bool, stampata);
        QStringList chiesti;
        // Every message shown is recorded by its text and answered with the case's button.
        Messaggi::impostaRisponditore([&](const Messaggi::Richiesta &r) {
            chiesti << r.testo;
            return risposta;
        });
        ProvaTotale f(vuota, domanda);
        f.MostraFiltro(QStringLiteral(" olio "));
        // Each line is worth 2, so the closing total is twice the number of lines.
        f.Riempi(righe, QStringList(righe.size(), QStringLiteral("2")));
        f.btnStampa->click();
        QCOMPARE(chiesti, messaggi);
        QCOMPARE(banco.stampe.size(), stampata ? 1 : 0);
        if (!stampata) return;
        // The title is the print title followed by the filter as shown, "olio".
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Prova - Filtro: olio"));
        // For the one line "a" the summary reads "a", "--", "NOTA: una nota", "SOMMA: = 2".
        const QStringList attese =
            righe +
            QStringList{"--", "NOTA: una nota", "SOMMA: = " + QString::number(2 * righe.size())};
        QCOMPARE(banco.stampe[0][0].Oggetto("txtRiepilogo")->testo.split('\n'), attese);
    }

    // Nothing is loaded on a double-click and the window stays open.
    void doppioClicSenzaEffetto()
    {
        ProvaTotale f;
        f.show();
        f.Riempi({"a"}, {"1"});
        f.lstRecords->Seleziona(0);
        // CaricaSelezionata reports false for a selected line, and the double-click that follows
        // leaves the window shown.
        QVERIFY(!f.CaricaSelezionata());
        const QRect r = f.lstRecords->RettangoloRiga(0);
        QTest::mouseDClick(f.lstRecords->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(f.isVisible());
        f.close();
    }
};

QTEST_MAIN(TestSchermataTotale)
#include "tst_schermatatotale.moc"
