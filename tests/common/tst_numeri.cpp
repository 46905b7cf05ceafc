/*
 * Checks the number texts the program reads and writes: a comma as decimal separator, a space as
 * the only blank, and an optional capital E exponent. Numbers are written with up to 15
 * significant digits, switching to the exponent form below 0,00001 and from 10^15 on. Each
 * behaviour has a data function whose rows drive a test that calls one function of Numeri. Round
 * trips of the double extremes and independence from a comma-using C locale are checked on their
 * own.
 */
#include "common/Numeri.h"

#include <QtTest>

#include <cfloat>
#include <clocale>
#include <cstdio>

class TestNumeri : public QObject
{
    Q_OBJECT
private slots:
    void lettura_data();
    void lettura();
    void scrittura_data();
    void scrittura();
    void arrotonda_data();
    void arrotonda();
    void importo_data();
    void importo();
    void intero_data();
    void intero();
    void estremiRiletti_data();
    void estremiRiletti();
    void localeConVirgola();
};

// A tab is not a blank and the point is not a separator. A lone comma reads as 0, an exponent
// needs digits, and a value out of double range (1E999) is refused.
void TestNumeri::lettura_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("valore");
    QTest::newRow("intero") << "12" << true << 12.0;
    QTest::newRow("decimale") << "12,5" << true << 12.5;
    QTest::newRow("spazi intorno") << "  7,25  " << true << 7.25;
    QTest::newRow("segno meno") << "-3,5" << true << -3.5;
    QTest::newRow("segno piu") << "+3" << true << 3.0;
    QTest::newRow("virgola sola") << "," << true << 0.0;
    QTest::newRow("virgola iniziale") << ",5" << true << 0.5;
    QTest::newRow("virgola finale") << "5," << true << 5.0;
    QTest::newRow("esponente") << "1,5E3" << true << 1500.0;
    QTest::newRow("esponente negativo") << "25e-1" << true << 2.5;
    QTest::newRow("vuoto") << "" << false << 0.0;
    QTest::newRow("solo spazi") << "   " << false << 0.0;
    QTest::newRow("solo segno") << "-" << false << 0.0;
    QTest::newRow("seconda virgola") << "1,2,3" << false << 0.0;
    QTest::newRow("punto") << "1.5" << false << 0.0;
    QTest::newRow("lettera finale") << "12a" << false << 0.0;
    QTest::newRow("esponente senza cifre") << "1E" << false << 0.0;
    QTest::newRow("tabulazione non e spazio") << "\t5" << false << 0.0;
    QTest::newRow("spazio interno") << "1 2" << false << 0.0;
    QTest::newRow("fuori scala") << "1E999" << false << 0.0;
}

void TestNumeri::lettura()
{
    QFETCH(QString, testo);
    QFETCH(bool, ok);
    QFETCH(double, valore);
    // Preset so a refused text can be seen to leave v untouched.
    double v = -99;
    QCOMPARE(LeggiNumero(testo, v), ok);
    if (ok)
        QCOMPARE(v, valore);
    else
        QCOMPARE(v, -99.0);
}

// Fifteen significant digits: 1/3 gives fifteen threes, and 0,1 + 0,2 gives 0,3 once rounded to 15
// digits. The exponent form has no plus sign and no leading zeros.
void TestNumeri::scrittura_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("intero") << 5.0 << "5";
    QTest::newRow("senza zeri finali") << 12.5 << "12,5";
    QTest::newRow("negativo") << -2.25 << "-2,25";
    QTest::newRow("terzo") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("15 cifre") << 123456789012.345 << "123456789012,345";
    QTest::newRow("0,1+0,2") << 0.1 + 0.2 << "0,3";
    QTest::newRow("piccolo ancora pieno") << 0.00001 << "0,00001";
    QTest::newRow("piu piccolo in esponente") << 0.000001 << "1E-6";
    QTest::newRow("esponente con decimali") << 0.0000015 << "1,5E-6";
    QTest::newRow("appena sotto 10^15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("10^15 in esponente") << 1e15 << "1E15";
    QTest::newRow("grande") << 1.5e20 << "1,5E20";
}

void TestNumeri::scrittura()
{
    QFETCH(double, valore);
    QFETCH(QString, testo);
    QCOMPARE(NumeroInTesto(valore), testo);
}

void TestNumeri::arrotonda_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("atteso");
    // These hold only when x*10^n + 0.5 is formed in 80-bit precision: in plain double
    // arithmetic 2.675*100 rounds up to 267.5 and gives 2.68.
    QTest::newRow("2,675") << 2.675 << 2 << 2.67;
    QTest::newRow("1,115") << 1.115 << 2 << 1.11;
    // 1,005 is stored slightly below, so it rounds down to 1,00.
    QTest::newRow("1,005") << 1.005 << 2 << 1.0;
    QTest::newRow("0,015") << 0.015 << 2 << 0.01;
    // 0,125 is exact in a double, so the half rounds up.
    QTest::newRow("0,125 esatto va su") << 0.125 << 2 << 0.13;
    QTest::newRow("2,345") << 2.345 << 2 << 2.35;
    QTest::newRow("mezzo va su") << 2.5 << 0 << 3.0;
    QTest::newRow("quattro decimali") << 1.23456 << 4 << 1.2346;
    // In these rows a negative n gives the same result as zero decimals: 7,6 becomes 8.
    QTest::newRow("n negativo non scala") << 7.0 << -1 << 7.0;
    QTest::newRow("n negativo tronca") << 7.6 << -1 << 8.0;
    QTest::newRow("zero") << 0.0 << 2 << 0.0;
    // Negatives round symmetrically (the truncating rule would give -4,99 and -2).
    QTest::newRow("-5") << -5.0 << 2 << -5.0;
    QTest::newRow("-3 a zero decimali") << -3.0 << 0 << -3.0;
    QTest::newRow("-2,5") << -2.5 << 0 << -3.0;
    QTest::newRow("-2,4") << -2.4 << 0 << -2.0;
    QTest::newRow("-2,6") << -2.6 << 0 << -3.0;
    // -499,99 rounds to -500, so -4,9999 becomes -5,00.
    QTest::newRow("-4,9999 a due") << -4.9999 << 2 << -5.0;
}

void TestNumeri::arrotonda()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, atteso);
    QCOMPARE(Arrotonda(x, n), atteso);
}

// seVuoto is returned for empty, blank or lone-comma text, and seErrore for unreadable text. Other
// values are written with two to n decimals, rounded: 5,2567 becomes 5,26 at n = 2 and stays
// 5,2567 at n = 4.
void TestNumeri::importo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("seVuoto");
    QTest::addColumn<QString>("seErrore");
    QTest::addColumn<QString>("atteso");
    const QString z = QStringLiteral("0,00");
    QTest::newRow("vuoto") << "" << 4 << z << z << "0,00";
    QTest::newRow("spazi") << "   " << 4 << z << z << "0,00";
    QTest::newRow("virgola sola") << "," << 4 << z << z << "0,00";
    QTest::newRow(",5") << ",5" << 4 << z << z << "0,50";
    QTest::newRow("5,") << "5," << 4 << z << z << "5,00";
    QTest::newRow("5") << "5" << 4 << z << z << "5,00";
    QTest::newRow("5 con spazi") << " 5 " << 4 << z << z << "5,00";
    QTest::newRow("5,5") << "5,5" << 4 << z << z << "5,50";
    QTest::newRow("5,25") << "5,25" << 4 << z << z << "5,25";
    QTest::newRow("5,2567 a 4") << "5,2567" << 4 << z << z << "5,2567";
    QTest::newRow("5,2567 a 2") << "5,2567" << 2 << z << z << "5,26";
    QTest::newRow("1,23456") << "1,23456" << 4 << z << z << "1,2346";
    QTest::newRow("1,2,3") << "1,2,3" << 4 << z << z << "0,00";
    QTest::newRow("abc") << "abc" << 4 << z << z << "0,00";
    QTest::newRow("negativo") << "-2,5" << 2 << z << z << "-2,50";
    // With empty fallbacks, an empty rate stays empty and an unreadable one becomes empty.
    QTest::newRow("iva vuota resta vuota") << "" << 2 << ""
                                           << ""
                                           << "";
    QTest::newRow("iva 22") << "22" << 2 << ""
                            << ""
                            << "22,00";
    QTest::newRow("iva 22,456") << "22,456" << 2 << ""
                                << ""
                                << "22,46";
    QTest::newRow("iva 4,,5") << "4,,5" << 2 << ""
                              << ""
                              << "";
    // Beyond a 15-character field: the exponent form stays readable.
    QTest::newRow("10^15") << "1E15" << 2 << z << z << "1E15";
    QTest::newRow("1,5E20") << "150000000000000000000" << 4 << z << z << "1,5E20";
}

void TestNumeri::importo()
{
    QFETCH(QString, testo);
    QFETCH(int, n);
    QFETCH(QString, seVuoto);
    QFETCH(QString, seErrore);
    QFETCH(QString, atteso);
    const QString r = NormalizzaImporto(testo, n, seVuoto, seErrore);
    QCOMPARE(r, atteso);
    // Normalising again changes nothing: the result reads back as the same value.
    QCOMPARE(NormalizzaImporto(r, n, seVuoto, seErrore), r);
}

// Rounds to a whole number, with halves away from zero: 2,5 gives 3 and -3,6 gives -4. Empty or
// unreadable text gives the default passed in.
void TestNumeri::intero_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("vuoto") << ""
                           << "0";
    QTest::newRow("7") << "7"
                       << "7";
    QTest::newRow("2,5") << "2,5"
                         << "3";
    QTest::newRow("2,49") << "2,49"
                          << "2";
    QTest::newRow("3,6") << "3,6"
                         << "4";
    QTest::newRow("virgola sola") << ","
                                  << "0";
    QTest::newRow("x") << "x"
                       << "0";
    QTest::newRow("negativo") << "-3,6"
                              << "-4";
}

void TestNumeri::intero()
{
    QFETCH(QString, testo);
    QFETCH(QString, atteso);
    QCOMPARE(NormalizzaIntero(testo, QStringLiteral("0")), atteso);
}

void TestNumeri::estremiRiletti_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");
    // The row expects …231 rather than …232, the 15-digit rounding of 1,7976931348623157E308,
    // which would lie past the largest double.
    QTest::newRow("massimo") << DBL_MAX << "1,79769313486231E308";
    QTest::newRow("meno il massimo") << -DBL_MAX << "-1,79769313486231E308";
    QTest::newRow("vicino al massimo") << std::nextafter(DBL_MAX, 0.0) << "1,79769313486231E308";
    QTest::newRow("sotto la soglia arrotonda") << 1.7976931348623e308 << "1,7976931348623E308";
    QTest::newRow("minimo normale") << DBL_MIN << "2,2250738585072E-308";
    // The smallest denormal must also come back as a nonzero text that reads again.
    QTest::newRow("minimo denormale")
        << std::numeric_limits<double>::denorm_min() << "4,94065645841247E-324";
}

// Every text the program writes reads back, as the finite value nearest to it.
void TestNumeri::estremiRiletti()
{
    QFETCH(double, valore);
    QFETCH(QString, testo);
    QCOMPARE(NumeroInTesto(valore), testo);
    double v = 0;
    QVERIFY(LeggiNumero(testo, v));
    QVERIFY(std::isfinite(v));
    // Writing the reread value again gives the same text, so the round trip is stable.
    QCOMPARE(NumeroInTesto(v), testo);
    const QString importo = NormalizzaImporto(testo, 2, "0,00", "errore");
    // The same text normalised as an amount must still be readable.
    QVERIFY(LeggiNumero(importo, v));
}

// A desktop whose number format has a decimal comma (the program takes the locale from the
// environment) must not change the texts written or read.
void TestNumeri::localeConVirgola()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Builds an Italian locale into the temporary directory, and LOCPATH makes the C library look
    // there. Where localedef is missing or fails, the test is skipped.
    QProcess::execute("localedef", {"-i", "it_IT", "-f", "UTF-8", dir.filePath("it_IT.UTF-8")});
    if (!QFileInfo(dir.filePath("it_IT.UTF-8")).exists())
        QSKIP("localedef cannot build the it_IT locale here");
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    const bool impostato = setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
    char prova[16];
    // Shows the C library itself now writes 1,5, so the checks below run under a real comma
    // locale.
    std::snprintf(prova, sizeof prova, "%.1f", 1.5);
    const QByteArray comeScrive(prova);

    // All writing and reading happens while the comma locale is active. Results are kept and
    // checked only after the "C" locale is restored, so a failing check cannot leave the process
    // in the comma locale.
    const QString dodici = NumeroInTesto(12.5), grande = NumeroInTesto(1.5e20);
    double v = 0, w = 0;
    const bool letto = LeggiNumero("12,5", v) && LeggiNumero("1,5E20", w);
    const QString importo = NormalizzaImporto("7,1", 2, "0,00", "errore");
    setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");

    QVERIFY(impostato);
    QCOMPARE(comeScrive, QByteArray("1,5")); // the fixture really is a comma locale
    QCOMPARE(dodici, QString("12,5"));
    QCOMPARE(grande, QString("1,5E20"));
    QVERIFY(letto);
    QCOMPARE(v, 12.5);
    QCOMPARE(w, 1.5e20);
    QCOMPARE(importo, QString("7,10"));
}

QTEST_GUILESS_MAIN(TestNumeri)
#include "tst_numeri.moc"
