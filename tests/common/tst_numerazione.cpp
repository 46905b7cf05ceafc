// The number a new job sheet or quote proposes: the start read from its INI file, plus the
// records already stored.
#include "common/Numerazione.h"

#include <QtTest>

#include <limits>

namespace
{
// The section both INI tests read. Row "non numero tenuto" spells it in lower case and the key in
// upper case, and the key is still found.
const QString kSezione = QStringLiteral("Numerazione Schede Lavoro");

void Scrivi(const QString &p, const QByteArray &b)
{
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}
} // namespace

class TestNumerazione : public QObject
{
    Q_OBJECT
private slots:
    // The proposed number is start + records stored, where an empty start counts as 1 and blanks
    // are ignored: "  100 " + 4 = 104, "-5" + 2 = -3. A start that is not a whole number, a
    // negative count or a sum past the qint64 maximum gives no number: 1 + (max - 1) = max is
    // accepted, while 2 + (max - 1) is refused.
    void proposto_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<qint64>("schede");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("numero");
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("vuoto vale 1") << "" << qint64(0) << true << qint64(1);
        QTest::newRow("spazi") << "  100 " << qint64(4) << true << qint64(104);
        QTest::newRow("zero") << "0" << qint64(3) << true << qint64(3);
        QTest::newRow("negativo") << "-5" << qint64(2) << true << qint64(-3);
        QTest::newRow("non numero") << "12a" << qint64(0) << false << qint64(0);
        QTest::newRow("decimale") << "1,5" << qint64(0) << false << qint64(0);
        QTest::newRow("somma al limite") << "1" << max - 1 << true << max;
        QTest::newRow("somma oltre") << "2" << max - 1 << false << qint64(0);
        QTest::newRow("conteggio negativo") << "1" << qint64(-1) << false << qint64(0);
    }
    void proposto()
    {
        QFETCH(QString, inizio);
        QFETCH(qint64, schede);
        QFETCH(bool, ok);
        QFETCH(qint64, numero);
        // Preset so the test can see that a refused call leaves n untouched.
        qint64 n = -42;
        QCOMPARE(NumeroProposto(inizio, schede, n), ok);
        QCOMPARE(n, ok ? numero : qint64(-42));
    }

    // The start as stored, trimmed; 1 when the file, section or key is missing or blank.
    void inizio_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("inizio");
        // CRLF line ends and the blanks around the value are accepted.
        QTest::newRow("chiave") << QByteArray("[Numerazione Schede Lavoro]\r\nInizio= 250 \r\n")
                                << "250";
        QTest::newRow("chiave vuota")
            << QByteArray("[Numerazione Schede Lavoro]\nInizio=\n") << "1";
        QTest::newRow("altra sezione")
            << QByteArray("[Numerazione Preventivi Brevi]\nInizio=9\n") << "1";
        // An unreadable start is returned as stored rather than replaced by 1.
        QTest::newRow("non numero tenuto")
            << QByteArray("[numerazione schede lavoro]\nINIZIO=abc\n") << "abc";
        QTest::newRow("file vuoto") << QByteArray() << "1";
    }
    void inizio()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, inizio);
        QTemporaryDir dir;
        Scrivi(dir.filePath("n.ini"), ini);
        QCOMPARE(InizioNumerazione(dir.filePath("n.ini"), kSezione), inizio);
        // A missing file gives the default start of 1.
        QCOMPARE(InizioNumerazione(dir.filePath("manca.ini"), kSezione), QString("1"));
    }

    // "Nuovo": the start plus the whole records of the archive; no number when the start is
    // not one or the archive cannot be opened.
    void nuovo()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("n.ini"), archivio = dir.filePath("2024.lav");
        Scrivi(ini, "[Numerazione Schede Lavoro]\nInizio=100\n");
        // Three whole 10-byte records plus 4 leftover bytes, which do not count: 100 + 3 = 103.
        Scrivi(archivio, QByteArray(3 * 10 + 4, 'x'));
        NumeroNuovo n = ProponiNumero(ini, kSezione, archivio, 10);
        QVERIFY(n.ok);
        QCOMPARE(n.inizio, QString("100"));
        QCOMPARE(n.numero, qint64(103));

        // The start is not a number, so there is no proposal, but the text read is still returned.
        Scrivi(ini, "[Numerazione Schede Lavoro]\nInizio=cento\n");
        n = ProponiNumero(ini, kSezione, archivio, 10);
        QVERIFY(!n.ok);
        QCOMPARE(n.inizio, QString("cento"));

        // The archive path is a directory, so it cannot be opened, and the section is missing, so
        // the start falls back to 1.
        QVERIFY(QDir(dir.path()).mkdir("cartella.lav"));
        n = ProponiNumero(ini, QStringLiteral("altra"), dir.filePath("cartella.lav"), 10);
        QVERIFY(!n.ok);
        QCOMPARE(n.inizio, QString("1"));
    }
};

QTEST_GUILESS_MAIN(TestNumerazione)
#include "tst_numerazione.moc"
