// The deadline fields read straight from a record's bytes, against the general readers, and
// the imminent state of a record and of a year's archive.
#include "common/Date.h"
#include "common/Scadenze.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"

#include <QtTest>

namespace
{
// A fixed "today" for LettoreImminenti and ContaImminenti, so the imminent cases never depend on
// the real clock: with 5 March 2024, a deadline of 05/03/2024 with a notice of 0 days falls on its
// last notice day.
const QDate kOggi(2024, 3, 5);

// Builds a record through the general Scheda writer on the TScadenza layout and returns its raw
// bytes, which each test then reads with both the fast reader and the general one.
QByteArray Scadenza(const QString &data, const QString &avviso)
{
    Scheda s(TScadenza());
    s.imposta("Data", data);
    s.imposta("Avviso", avviso);
    return s.dati();
}

// A record whose field holds exactly these bytes and this length byte.
QByteArray Grezzo(const char *campo, const QByteArray &byte, int lunghezza)
{
    const CampoGrezzo c(campo);
    // The buffer spans the whole record layout and is zero-filled, so every byte outside the
    // chosen field is zero.
    QByteArray r(TScadenza().dimensione(), '\0');
    // The length byte is set on its own and not taken from byte.size(), so a row can claim more or
    // fewer bytes than the text really holds.
    r[c.offset] = char(quint8(lunghezza));
    // Overwrites bytes in place after the length byte, leaving the record at its full size.
    r.replace(c.offset + 1, byte.size(), byte);
    return r;
}
} // namespace

class TestScadenze : public QObject
{
    Q_OBJECT
private slots:
    // The fast date reader gives what the general reader gives on the decoded field.
    void data_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QDate>("data");
        // Every row keeps a notice of "0" so that only the date text varies.
        const auto r = [](const char *t) { return Scadenza(QString::fromLatin1(t), "0"); };
        QTest::newRow("comune") << r("05/03/2024") << true << QDate(2024, 3, 5);
        QTest::newRow("cifre singole") << r("5/3/2024") << true << QDate(2024, 3, 5);
        QTest::newRow("giorno inesistente") << r("31/02/2024") << false << QDate();
        QTest::newRow("29 febbraio") << r("29/02/2024") << true << QDate(2024, 2, 29);
        QTest::newRow("anno zero") << r("01/01/0000") << false << QDate();
        QTest::newRow("giorno zero") << r("00/01/2024") << false << QDate();
        QTest::newRow("trattini") << r("05-03-2024") << false << QDate();
        QTest::newRow("anno a due cifre") << r("05/03/24") << false << QDate();
        QTest::newRow("segno") << r("+5/03/2024") << false << QDate();
        QTest::newRow("vuoto") << r("") << false << QDate();
        // Ten bytes, a control byte, the date and a tab, all counted by the length; both readers
        // must still give 5 March 2024, so the control bytes around the text are dropped.
        QTest::newRow("controlli intorno") << Grezzo("Data",
                                                     "\x01"
                                                     "5/3/2024\t",
                                                     10)
                                           << true << QDate(2024, 3, 5);
        // A length of 255 is more than the field holds, yet the row expects the date read, so an
        // oversized length byte must not make the record unreadable.
        QTest::newRow("lunghezza oltre la capacita")
            << Grezzo("Data", "05/03/2024", 255) << true << QDate(2024, 3, 5);
        // A length of 9 cuts the text to "05/03/202", a three-digit year that both readers reject.
        QTest::newRow("lunghezza che taglia")
            << Grezzo("Data", "05/03/2024", 9) << false << QDate();
        // The ninth byte counted by the length is not ASCII, and both readers must reject the
        // field.
        QTest::newRow("byte non ASCII") << Grezzo("Data", "5/3/2024\x85", 9) << false << QDate();
    }
    void data()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, ok);
        QFETCH(QDate, data);
        const CampoGrezzo campo("Data");
        QDate letta, generale;
        // Both readers must agree on success; the dates are compared only when ok, since nothing
        // is asserted about them on failure.
        QCOMPARE(DataDelRecord(campo, record.constData(), letta), ok);
        // campo(...) decodes the field to text, which goes through the general date parser.
        QCOMPARE(TestoInData(campo(record.constData()), generale), ok);
        if (ok) {
            QCOMPARE(letta, data);
            QCOMPARE(generale, data);
        }
    }

    // The fast number reader gives what toInt gives on the decoded field.
    void intero_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("valore");
        // The date stays fixed and valid so that only the notice text varies.
        const auto r = [](const char *t) { return Scadenza("05/03/2024", QString::fromLatin1(t)); };
        QTest::newRow("cifre") << r("30") << true << 30;
        QTest::newRow("zeri davanti") << r("007") << true << 7;
        QTest::newRow("spazio dentro") << r("1 2") << false << 0;
        QTest::newRow("meno") << r("-3") << true << -3;
        QTest::newRow("piu") << r("+4") << true << 4;
        QTest::newRow("lettera") << r("x") << false << 0;
        QTest::newRow("vuoto") << r("") << false << 0;
        // A non-ASCII byte after the digit is not trimmed, so toInt fails and the fast reader must
        // fail too.
        QTest::newRow("spazio duro") << Grezzo("Avviso", "5\xa0", 2) << false << 0;
        QTest::newRow("puntini") << Grezzo("Avviso", "5\x85", 2) << false << 0;
    }
    void intero()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, ok);
        QFETCH(int, valore);
        const CampoGrezzo campo("Avviso");
        // -99 is checked only on success, where the reader must have overwritten it with the
        // expected value.
        int letto = -99;
        QCOMPARE(InteroDelRecord(campo, record.constData(), letto), ok);
        bool generale = false;
        // toInt accepts a leading sign and leading zeros but not an inner space; the fast reader
        // must match it row by row.
        const int atteso = campo(record.constData()).toInt(&generale);
        QCOMPARE(generale, ok);
        if (ok) QCOMPARE(letto, valore);
        if (ok) QCOMPARE(atteso, valore);
    }

    void stato_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<int>("stato");
        const int si = int(StatoScadenza::Imminente), no = int(StatoScadenza::Lontana),
                  rotta = int(StatoScadenza::Illeggibile);
        QTest::newRow("oggi, preavviso 0") << "05/03/2024"
                                           << "0" << si;
        // 5 March plus 10 days is 15 March, so a notice of 10 reaches the deadline exactly; a
        // notice of 9 reaches only 14 March.
        QTest::newRow("ultimo giorno del preavviso") << "15/03/2024"
                                                     << "10" << si;
        QTest::newRow("un giorno prima del preavviso") << "15/03/2024"
                                                       << "9" << no;
        // A deadline already past is not imminent, whatever its notice.
        QTest::newRow("ieri") << "04/03/2024"
                              << "30" << no;
        // A negative notice makes the record unreadable rather than distant.
        QTest::newRow("preavviso negativo") << "05/03/2024"
                                            << "-1" << rotta;
        QTest::newRow("preavviso illeggibile") << "05/03/2024"
                                               << "tre" << rotta;
        QTest::newRow("data illeggibile") << "31/02/2024"
                                          << "3" << rotta;
        // 31 December 2024 is 301 days after 5 March, well within 999.
        QTest::newRow("preavviso di 999 giorni") << "31/12/2024"
                                                 << "999" << si;
    }
    void stato()
    {
        QFETCH(QString, data);
        QFETCH(QString, avviso);
        QFETCH(int, stato);
        const QByteArray r = Scadenza(data, avviso);
        QCOMPARE(int(LettoreImminenti()(r.constData(), kOggi)), stato);
    }

    // The count over a year: each record by its state; an archive that cannot be opened is
    // said so.
    void conta()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath("2024.sca");
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An archive is records laid back to back. Against 5 March: notice 0 on the day itself is
        // imminent, "x" is unreadable, 7 March with 2 days is imminent, 1 March is past. That
        // gives 2 imminent and 1 unreadable.
        f.write(Scadenza("05/03/2024", "0") + Scadenza("06/03/2024", "x") +
                Scadenza("07/03/2024", "2") + Scadenza("01/03/2024", "9"));
        f.close();
        const EsitoImminenti e = ContaImminenti(p, kOggi);
        QVERIFY(e.letto);
        QCOMPARE(e.imminenti, 2);
        QCOMPARE(e.illeggibili, 1);

        // A folder bearing an archive's name cannot be read as a file, so letto is false and
        // nothing is counted.
        QVERIFY(QDir(dir.path()).mkdir("2025.sca"));
        const EsitoImminenti cartella = ContaImminenti(dir.filePath("2025.sca"), kOggi);
        QVERIFY(!cartella.letto);
        QCOMPARE(cartella.imminenti, 0);
    }
};

QTEST_GUILESS_MAIN(TestScadenze)
#include "tst_scadenze.moc"
