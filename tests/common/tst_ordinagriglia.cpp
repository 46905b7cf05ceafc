// The time order of the grids: keys of ASCII digits are ordered from their code units, which
// must agree with the collator on every pair, or the unstable sort would place rows elsewhere.
#include "common/OrdinaGriglia.h"

#include <QRandomGenerator>
#include <QtTest>

namespace
{
int Segno(int v)
{
    return (v > 0) - (v < 0);
}
} // namespace

class TestOrdinaGriglia : public QObject
{
    Q_OBJECT
private slots:
    void cifreComeIlCollatore()
    {
        QStringList chiavi{"",  "0",  "00", "0305", "03050800", "03050900",
                           "1", "10", "9",  "99",   "12312359", "01010000"};
        QRandomGenerator g(11);
        for (int i = 0; i < 200; ++i) {
            QString k;
            const int n = int(g.bounded(10));
            for (int c = 0; c < n; ++c)
                k += QChar(u'0' + g.bounded(10));
            chiavi << k;
        }
        for (const QString &a : std::as_const(chiavi))
            for (const QString &b : std::as_const(chiavi))
                QCOMPARE(Segno(a.compare(b)), Segno(ConfrontaChiaviGriglia(a, b)));
    }

    // Digit keys and other keys together: the rows end in the collator's order.
    void misto()
    {
        QVector<QStringList> righe;
        for (const char *k : {"03051000", "b", "0305", "A", "03050900", "", "a1", "03051000"})
            righe.append({QString::fromLatin1(k)});
        OrdinaGriglia(righe, 0);
        for (qsizetype r = 1; r < righe.size(); ++r)
            QVERIFY(ConfrontaChiaviGriglia(righe[r - 1][0], righe[r][0]) <= 0);
    }
};

QTEST_GUILESS_MAIN(TestOrdinaGriglia)
#include "tst_ordinagriglia.moc"
