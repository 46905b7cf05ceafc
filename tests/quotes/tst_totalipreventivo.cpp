// The arithmetic of "Calcola": row amounts, sums, VAT, rounding and unreadable values.
#include "quotes/TotaliPreventivo.h"

#include <QtTest>

// Registers QVector<RigaTotali> as a metatype so that QTest::addColumn and QFETCH can carry whole
// row lists in the data tables below.
Q_DECLARE_METATYPE(QVector<RigaTotali>)

namespace
{
// Builds one row from UTF-8 literals. The braces take quantity, price, discount, amount and then
// the exempt flag, which is not the order of R's own parameters.
RigaTotali R(const char *q, const char *p, const char *s = "", bool es = false,
             const char *imp = "")
{
    return {QString::fromUtf8(q), QString::fromUtf8(p), QString::fromUtf8(s),
            QString::fromUtf8(imp), es};
}
} // namespace

class TestTotaliPreventivo : public QObject
{
    Q_OBJECT
private slots:
    void completa_data();
    void completa();
    void totali_data();
    void totali();
    void predefiniti();
    void illeggibile_data();
    void illeggibile();
};

void TestTotaliPreventivo::completa_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    // CompletaImporto pads to two decimals and keeps longer ones: "18,9" gives "18,90", "6,6933"
    // stays as it is, and a lone comma reads as zero, giving "0,00".
    QTest::newRow("intero") << "5"
                            << "5,00";
    QTest::newRow("un decimale") << "18,9"
                                 << "18,90";
    QTest::newRow("quattro decimali") << "6,6933"
                                      << "6,6933";
    QTest::newRow("negativo") << "-5"
                              << "-5,00";
    QTest::newRow("virgola sola") << ","
                                  << "0,00";
    QTest::newRow("virgola in testa") << ",5"
                                      << "0,50";
}

void TestTotaliPreventivo::completa()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(CompletaImporto(testo), atteso);
}

// The five totals are compared in the order imponibile, imposta, iva, esente, fattura (see
// totali). Worked example for "sconto 10": 2 × 10,50 = 21,00, less 10% is 18,90; 22% of that is
// 4,158, which becomes 4,16; 18,90 + 4,16 = 23,06.
void TestTotaliPreventivo::totali_data()
{
    QTest::addColumn<QVector<RigaTotali>>("righe");
    QTest::addColumn<QString>("iva");
    QTest::addColumn<QStringList>("importi"); // of the rows given
    QTest::addColumn<QStringList>("totali");
    QTest::newRow("sconto 10") << QVector<RigaTotali>{R("2", "10,50", "10")} << "22"
                               << QStringList{"18,90"}
                               << QStringList{"18,90", "4,16", "23,06", "0,00", "23,06"};
    // 9,99 less 33% is 6,6933, kept with four decimals in the row. The VAT is 1,4725, shown as
    // 1,47. The total is 8,1658, shown as 8,17, so it is not the sum 6,69 + 1,47 = 8,16 of the
    // rounded figures.
    QTest::newRow("quattro decimali")
        << QVector<RigaTotali>{R("1", "9,99", "33")} << "22" << QStringList{"6,6933"}
        << QStringList{"6,69", "1,47", "8,17", "0,00", "8,17"};
    // The exempt row of 100 goes to esente untaxed. Only the 50 is taxed: 11,00 VAT, 61,00 total,
    // and 161,00 with the exempt part added.
    QTest::newRow("esente") << QVector<RigaTotali>{R("1", "100", "", true), R("1", "50")} << "22"
                            << QStringList{"100,00", "50,00"}
                            << QStringList{"50,00", "11,00", "61,00", "100,00", "161,00"};
    // A discount above 100 gives an exact negative amount, rounded symmetrically.
    QTest::newRow("sconto 150") << QVector<RigaTotali>{R("1", "10", "150")} << "22"
                                << QStringList{"-5,00"}
                                << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
    // A 100% discount on 3 × 7 gives zero in every total.
    QTest::newRow("sconto 100") << QVector<RigaTotali>{R("3", "7", "100")} << "22"
                                << QStringList{"0,00"}
                                << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // With VAT "0", the row amount 0,125 keeps three decimals and its half cent rounds up to 0,13
    // in each total.
    QTest::newRow("mezzo centesimo")
        << QVector<RigaTotali>{R("1", "0,125")} << "0" << QStringList{"0,125"}
        << QStringList{"0,13", "0,00", "0,13", "0,00", "0,13"};
    // A row without quantity and price keeps its amount "12,5" unpadded and still adds to the sum:
    // 12,5 + 1 = 13,50 taxable, 1,35 VAT at 10%, 14,85 total.
    QTest::newRow("riga saltata conta il suo importo")
        << QVector<RigaTotali>{R("", "", "", false, "12,5"), R("1", "1")} << "10"
        << QStringList{"12,5", "1,00"} << QStringList{"13,50", "1,35", "14,85", "0,00", "14,85"};
    // Empty quantity, price and VAT rate: the row amount stays empty and every total is zero.
    QTest::newRow("vuoto") << QVector<RigaTotali>{R("", "")} << "" << QStringList{""}
                           << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // A quantity of just a comma reads as zero, so 0 × 4 gives zero throughout.
    QTest::newRow("virgola sola vale zero")
        << QVector<RigaTotali>{R(",", "4")} << "22" << QStringList{"0,00"}
        << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
}

// Only the first importi.size() rows of t.righe are checked; the totals are compared as one list.
void TestTotaliPreventivo::totali()
{
    QFETCH(QVector<RigaTotali>, righe);
    QFETCH(QString, iva);
    QFETCH(QStringList, importi);
    QFETCH(QStringList, totali);
    Totali t;
    ValoreIllegibile errore;
    QVERIFY(CalcolaTotali(righe, iva, t, errore));
    for (int i = 0; i < importi.size(); ++i)
        QCOMPARE(t.righe[i].importo, importi[i]);
    QCOMPARE((QStringList{t.imponibile, t.imposta, t.iva, t.esente, t.fattura}), totali);
}

// Defaults written back into the rows: an empty price becomes "0,00" and an empty quantity "1". In
// the second row, 1 × 7 less 10% gives 6,30. An empty VAT rate becomes "0".
void TestTotaliPreventivo::predefiniti()
{
    Totali t;
    ValoreIllegibile errore;
    QVERIFY(CalcolaTotali({R("2", ""), R("", "7", "10")}, "", t, errore));
    QCOMPARE(t.righe[0].prezzo, QString("0,00"));
    QCOMPARE(t.righe[0].importo, QString("0,00"));
    QCOMPARE(t.righe[1].quant, QString("1"));
    QCOMPARE(t.righe[1].sconto, QString("10")); // the discount is never written
    QCOMPARE(t.righe[1].importo, QString("6,30"));
    QCOMPARE(t.percIva, QString("0"));
}

// riga is the 1-based row of the unreadable value, or 0 for the VAT rate, which belongs to no row;
// prefisso is the control name that errore must report.
void TestTotaliPreventivo::illeggibile_data()
{
    QTest::addColumn<QVector<RigaTotali>>("righe");
    QTest::addColumn<QString>("iva");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("prefisso");
    // The second row's quantity "1,,5" has two commas, so the error names row 2 even though row 1
    // is readable.
    QTest::newRow("due virgole") << QVector<RigaTotali>{R("1", "2"), R("1,,5", "2")} << "22" << 2
                                 << "txtQuant";
    QTest::newRow("prezzo con punto")
        << QVector<RigaTotali>{R("1", "2.50")} << "22" << 1 << "txtPrezzo";
    QTest::newRow("sconto lettere")
        << QVector<RigaTotali>{R("1", "2", "abc")} << "22" << 1 << "txtPercSconto";
    // A row without quantity or price is read by its amount, so "x" there is reported on
    // txtImporto.
    QTest::newRow("importo danneggiato")
        << QVector<RigaTotali>{R("", "", "", false, "x")} << "22" << 1 << "txtImporto";
    QTest::newRow("aliquota") << QVector<RigaTotali>{R("1", "2")} << "ventidue" << 0
                              << "txtPercIva";
}

// An unreadable value names its row and field and gives no result at all.
void TestTotaliPreventivo::illeggibile()
{
    QFETCH(QVector<RigaTotali>, righe);
    QFETCH(QString, iva);
    QFETCH(int, riga);
    QFETCH(QString, prefisso);
    Totali t;
    // A sentinel in fattura: if it survives the failing call, CalcolaTotali wrote no partial
    // result into t.
    t.fattura = QStringLiteral("prima");
    ValoreIllegibile errore;
    QVERIFY(!CalcolaTotali(righe, iva, t, errore));
    QCOMPARE(errore.riga, riga);
    QCOMPARE(errore.prefisso, prefisso);
    QCOMPARE(t.fattura, QString("prima"));
}

// No widgets are used, so the test runs with a GUI-less application object.
QTEST_GUILESS_MAIN(TestTotaliPreventivo)
#include "tst_totalipreventivo.moc"
