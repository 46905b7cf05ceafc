// The arithmetic of "Calcola": row amounts, sums, VAT, rounding and unreadable values.
#include "common/TotaliPreventivo.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

// Registers the row vector as a metatype so QTest can hold it in a data column.
Q_DECLARE_METATYPE(QVector<RigaTotali>)

namespace
{
// The discount and amount default to empty and the row to not exempt; the exempt flag comes before
// the amount in the parameters.
RigaTotali R(const char *q, const char *p, const char *s = "", bool es = false,
             const char *imp = "")
{
    return {QString::fromUtf8(q), QString::fromUtf8(p), QString::fromUtf8(s),
            QString::fromUtf8(imp), es};
}

// An independent reckoning of the quote's totals, step by step as the workshop's rules give
// them, on C library conversions, for the differential test.
namespace Riscontro
{
double Leggi(const QString &t)
{
    QByteArray b = t.trimmed().toLatin1();
    b.replace(',', '.');
    return b.toDouble(); // the C locale's reading
}

// At most 15 significant digits, decimal comma, no trailing zeros.
QString Generale(double x)
{
    // For example, 18.9 becomes "18,9" and 5 becomes "5".
    return QString::number(x + 0.0, 'g', 15) // + 0.0: no "-0"
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// Half up in 80-bit precision, symmetric below zero.
double Arrotonda(double x, int n)
{
    // With n = 2, 0.125 becomes 12.5 + 0.5 = 13, truncated and divided to 0.13; -0.125 becomes
    // -0.13. v is volatile so the sum is held as a long double before truncation.
    if (x < 0) return -Arrotonda(-x, n);
    long double f = 1;
    for (int i = 0; i < n; ++i)
        f *= 10;
    volatile long double v = static_cast<long double>(x) * f + 0.5L;
    return static_cast<double>(std::trunc(static_cast<long double>(v)) / f);
}

// On a general text only two completion rules can apply.
QString Completa(QString t)
{
    // "5" becomes "5,00" and "18,9" becomes "18,90"; two or more decimals are left as they are.
    if (!t.contains(QLatin1Char(','))) return t + QStringLiteral(",00");
    if (t.at(t.size() - 2) == QLatin1Char(',')) t += QLatin1Char('0');
    return t;
}

// Holds the texts the code under test writes back: quantity, price and amount per row, the VAT
// rate, and the five totals in the order taxable, VAT, with VAT, exempt, grand total.
struct Esito {
    QStringList quant, prezzo, importi;
    QString percIva;
    QStringList totali;
};

Esito Calcola(const QVector<RigaTotali> &righe, const QString &percIva)
{
    Esito e;
    double T = 0, E = 0;
    for (const RigaTotali &r : righe) {
        QString q = r.quant, p = r.prezzo, imp = r.importo;
        // A row with both quantity and price blank is skipped: its amount text stays as given and
        // is still added to the sums.
        if (!(q.trimmed().isEmpty() && p.trimmed().isEmpty())) {
            // A blank quantity counts as 1 and a blank price as "0,00", and both are written back
            // to the row.
            if (q.trimmed().isEmpty()) q = QStringLiteral("1");
            if (p.trimmed().isEmpty()) p = QStringLiteral("0,00");
            const double d = r.sconto.trimmed().isEmpty() ? 0 : Leggi(r.sconto);
            const double g = Leggi(p) * Leggi(q);
            const double s = g * d / 100;
            const double a = g - s;
            // The amount is re-read from its 15-digit text, then rounded to 4 decimals: 9,99 less
            // 33% is 9.99 − 3.2967 = 6.6933, giving "6,6933".
            imp = Completa(Generale(Arrotonda(Leggi(Generale(a)), 4)));
        }
        e.quant << q;
        e.prezzo << p;
        e.importi << imp;
        // The sums add up the written amount texts, not the unrounded values; an empty amount
        // counts as 0.
        const double v = imp.trimmed().isEmpty() ? 0 : Leggi(imp);
        (r.esente ? E : T) += v;
    }
    // A blank rate is written back as "0".
    e.percIva = percIva.trimmed().isEmpty() ? QStringLiteral("0") : percIva;
    const double aliquota = Leggi(e.percIva);
    // VAT, the total with VAT and the grand total come from the unrounded T and E, whereas the
    // taxable and exempt totals are rounded from their 15-digit text. For example, 18.9 at 22%
    // gives 4.158 → 4,16, and 23.058 → 23,06.
    const double V = aliquota * T / 100;
    const double W = T + V;
    const double Q = W + E;
    e.totali << Completa(Generale(Arrotonda(Leggi(Generale(T)), 2)))
             << Completa(Generale(Arrotonda(V, 2))) << Completa(Generale(Arrotonda(W, 2)))
             << Completa(Generale(Arrotonda(Leggi(Generale(E)), 2)))
             << Completa(Generale(Arrotonda(Q, 2)));
    return e;
}
} // namespace Riscontro

// A decimal text with up to intere whole digits and decimali decimals.
QString Numero(QRandomGenerator &g, int intere, int decimali)
{
    // The whole part runs from 1 up to 10^intere − 1 and is never zero; it is followed by 0 to
    // decimali random decimal digits.
    QString t = QString::number(g.bounded(1, int(std::pow(10, intere))));
    const int d = g.bounded(decimali + 1);
    if (d > 0) {
        t += QLatin1Char(',');
        for (int i = 0; i < d; ++i)
            t += QChar(u'0' + g.bounded(10));
    }
    return t;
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
    void oltreIlMilione();
    void differenziale();
};

void TestTotaliPreventivo::completa_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");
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

void TestTotaliPreventivo::totali_data()
{
    QTest::addColumn<QVector<RigaTotali>>("righe");
    QTest::addColumn<QString>("iva");
    QTest::addColumn<QStringList>("importi"); // of the rows given
    QTest::addColumn<QStringList>("totali");
    QTest::newRow("sconto 10") << QVector<RigaTotali>{R("2", "10,50", "10")} << "22"
                               << QStringList{"18,90"}
                               << QStringList{"18,90", "4,16", "23,06", "0,00", "23,06"};
    QTest::newRow("quattro decimali")
        << QVector<RigaTotali>{R("1", "9,99", "33")} << "22" << QStringList{"6,6933"}
        << QStringList{"6,69", "1,47", "8,17", "0,00", "8,17"};
    // The exempt 100 goes only into the exempt total: 22% of 50 is 11, 50 + 11 = 61, and 61 + 100
    // = 161.
    QTest::newRow("esente") << QVector<RigaTotali>{R("1", "100", "", true), R("1", "50")} << "22"
                            << QStringList{"100,00", "50,00"}
                            << QStringList{"50,00", "11,00", "61,00", "100,00", "161,00"};
    // A discount above 100 gives an exact negative amount, rounded symmetrically.
    QTest::newRow("sconto 150") << QVector<RigaTotali>{R("1", "10", "150")} << "22"
                                << QStringList{"-5,00"}
                                << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
    QTest::newRow("sconto 100") << QVector<RigaTotali>{R("3", "7", "100")} << "22"
                                << QStringList{"0,00"}
                                << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // Three decimals are left as they are in the amount; in the totals, 0.125 rounds half up to
    // 0,13.
    QTest::newRow("mezzo centesimo")
        << QVector<RigaTotali>{R("1", "0,125")} << "0" << QStringList{"0,125"}
        << QStringList{"0,13", "0,00", "0,13", "0,00", "0,13"};
    // The skipped row's amount is added as it stands: 12.5 + 1 = 13.5, 10% VAT is 1.35, and the
    // total is 14.85.
    QTest::newRow("riga saltata conta il suo importo")
        << QVector<RigaTotali>{R("", "", "", false, "12,5"), R("1", "1")} << "10"
        << QStringList{"12,5", "1,00"} << QStringList{"13,50", "1,35", "14,85", "0,00", "14,85"};
    // A blank row keeps its empty amount, and the blank rate becomes 0.
    QTest::newRow("vuoto") << QVector<RigaTotali>{R("", "")} << "" << QStringList{""}
                           << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // A lone comma as the quantity reads as zero, not as an error, so the amount is 0,00.
    QTest::newRow("virgola sola vale zero")
        << QVector<RigaTotali>{R(",", "4")} << "22" << QStringList{"0,00"}
        << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
}

void TestTotaliPreventivo::totali()
{
    QFETCH(QVector<RigaTotali>, righe);
    QFETCH(QString, iva);
    QFETCH(QStringList, importi);
    QFETCH(QStringList, totali);
    Totali t;
    ValoreIllegibile errore;
    // Only the rows listed in importi have their amounts compared.
    QVERIFY(CalcolaTotali(righe, iva, t, errore));
    for (int i = 0; i < importi.size(); ++i)
        QCOMPARE(t.righe[i].importo, importi[i]);
    QCOMPARE((QStringList{t.imponibile, t.imposta, t.iva, t.esente, t.fattura}), totali);
}

void TestTotaliPreventivo::predefiniti()
{
    Totali t;
    ValoreIllegibile errore;
    // Row 0 gets price "0,00" and amount 2 × 0; row 1 gets quantity "1" and amount 7 less 10% =
    // 6,30.
    QVERIFY(CalcolaTotali({R("2", ""), R("", "7", "10")}, "", t, errore));
    QCOMPARE(t.righe[0].prezzo, QString("0,00"));
    QCOMPARE(t.righe[0].importo, QString("0,00"));
    QCOMPARE(t.righe[1].quant, QString("1"));
    QCOMPARE(t.righe[1].sconto, QString("10")); // the discount is never written
    QCOMPARE(t.righe[1].importo, QString("6,30"));
    QCOMPARE(t.percIva, QString("0"));
}

void TestTotaliPreventivo::illeggibile_data()
{
    QTest::addColumn<QVector<RigaTotali>>("righe");
    QTest::addColumn<QString>("iva");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("prefisso");
    // Row numbers start at 1; an error in the VAT rate reports row 0.
    QTest::newRow("due virgole") << QVector<RigaTotali>{R("1", "2"), R("1,,5", "2")} << "22" << 2
                                 << "txtQuant";
    QTest::newRow("prezzo con punto")
        << QVector<RigaTotali>{R("1", "2.50")} << "22" << 1 << "txtPrezzo";
    QTest::newRow("sconto lettere")
        << QVector<RigaTotali>{R("1", "2", "abc")} << "22" << 1 << "txtPercSconto";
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
    // The sentinel shows that a failed calculation leaves the totals untouched.
    t.fattura = QStringLiteral("prima");
    ValoreIllegibile errore;
    QVERIFY(!CalcolaTotali(righe, iva, t, errore));
    QCOMPARE(errore.riga, riga);
    QCOMPARE(errore.prefisso, prefisso);
    QCOMPARE(t.fattura, QString("prima"));
}

// The VAT, the total with VAT and the quote total come from the unrounded sums, not from
// their 15-digit texts: past a million that would lose a cent.
void TestTotaliPreventivo::oltreIlMilione()
{
    Totali t;
    ValoreIllegibile errore;
    // 1844.245 + 1813658.6 = 1815502.845, which rounds half up to 1815502,85.
    QVERIFY(CalcolaTotali({R("1", "1844,245", "", true), R("1", "1813658,6", "", true)}, "0", t,
                          errore));
    QCOMPARE(t.fattura, QString("1815502,85"));
}

// A few thousand random quotes against the independent reckoning: ties such as 1,005 and
// 2,675, discounts over 100, exempt rows, skipped rows that still count, odd VAT rates.
void TestTotaliPreventivo::differenziale()
{
    // A fixed seed draws the same quotes on every run, so the prova index in a warning can be
    // replayed.
    QRandomGenerator g(20240611);
    const QStringList aliquote = {"", "0", "4", "10", "22", "21,5", "7,25", "17,333", "100"};
    const QStringList pari = {"1,005", "2,675", "0,125", "1,115", "0,015", "2,345", "1844,245"};
    int differenze = 0;
    // Stops after 5 differences to limit the warnings; the final check still requires zero.
    for (int prova = 0; prova < 4000 && differenze < 5; ++prova) {
        QVector<RigaTotali> righe(30);
        for (RigaTotali &r : righe) {
            // Draws 0–2 make a skipped row (3 in 10), 3 a blank quantity, 4 a blank price, 5 a
            // price from the tie list, and 6–9 a random price.
            const int tipo = g.bounded(10);
            if (tipo < 3) {
                // Skipped: sometimes a stale amount still shown.
                if (g.bounded(3) == 0) r.importo = Numero(g, 4, 4);
                continue;
            }
            r.quant = tipo == 3 ? QString() : Numero(g, g.bounded(1, 4), 3);
            r.prezzo = tipo == 4   ? QString()
                       : tipo == 5 ? pari.at(g.bounded(int(pari.size())))
                                   : Numero(g, g.bounded(1, 8), 4);
            const int sconto = g.bounded(6);
            // The discount is blank half the time, a decimal below 100 one time in three, and a
            // whole number from 100 to 199 one time in six.
            r.sconto = sconto < 3   ? QString()
                       : sconto < 5 ? Numero(g, 2, 2)
                                    : QString::number(g.bounded(100, 200));
            // One row in four on average is exempt.
            r.esente = g.bounded(4) == 0;
        }
        const QString iva = aliquote.at(g.bounded(int(aliquote.size())));
        Totali t;
        ValoreIllegibile errore;
        QVERIFY(CalcolaTotali(righe, iva, t, errore));
        const Riscontro::Esito atteso = Riscontro::Calcola(righe, iva);
        QStringList q, p, imp;
        for (const RigaTotali &r : t.righe) {
            q << r.quant;
            p << r.prezzo;
            imp << r.importo;
        }
        const QStringList totali = {t.imponibile, t.imposta, t.iva, t.esente, t.fattura};
        if (q != atteso.quant || p != atteso.prezzo || imp != atteso.importi ||
            t.percIva != atteso.percIva || totali != atteso.totali) {
            ++differenze;
            qWarning() << "prova" << prova << "aliquota" << iva << "totali" << totali << "attesi"
                       << atteso.totali;
        }
    }
    QCOMPARE(differenze, 0);
}

QTEST_GUILESS_MAIN(TestTotaliPreventivo)
#include "tst_totalipreventivo.moc"
