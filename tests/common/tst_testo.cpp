/*
 * Checks the shared text helpers against fixed cases: trimming and ASCII-only case change, the
 * left, right and middle cuts, digit and date validation with a date round trip, the Windows-1252
 * codec over every byte and on characters outside its code page, the password cipher both ways,
 * and the settings store the build installs. Each data function feeds its rows through QFETCH to
 * the slot of the same name. Only storeDiPrimoAccesso reads a file, the one named by
 * BRENNOMAR_STORE_INSTALLATO, so that test fails if the build has not put it in place.
 */
#include "common/Crypt.h"
#include "common/Date.h"
#include "common/FileIni.h"
#include "common/Testo.h"
#include "common/Win1252.h"

#include <QtTest>

class TestTesto : public QObject
{
    Q_OBJECT
private slots:
    void rifila_data();
    void rifila();
    void maiuscoloSoloAZ();
    void tagli_data();
    void tagli();
    void soloCifre_data();
    void soloCifre();
    void dataValida_data();
    void dataValida();
    void win1252TuttiIByte();
    void win1252Caratteri_data();
    void win1252Caratteri();
    void criptaAndata_data();
    void criptaAndata();
    void decriptaCasiLimite_data();
    void decriptaCasiLimite();
    void storeDiPrimoAccesso();
};

void TestTesto::rifila_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("spazi") << "  a b  "
                           << "a b";
    // Characters below 0x20 are stripped from both ends just like spaces.
    QTest::newRow("controlli") << QString("\t\r\n\x01x\x1f") << "x";
    // U+00A0 survives, so only spaces and ASCII control characters are trimmed.
    QTest::newRow("nbsp resta") << QString(QChar(0xA0)) + "x" << QString(QChar(0xA0)) + "x";
    QTest::newRow("solo spazi") << "   "
                                << "";
    QTest::newRow("vuoto") << ""
                           << "";
}

void TestTesto::rifila()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Rifila(in), out);
}

void TestTesto::maiuscoloSoloAZ()
{
    // Only a–z and A–Z change case: è, ß, È and digits come out as they went in.
    QCOMPARE(Maiuscolo(QStringLiteral("abc è ß z1")), QStringLiteral("ABC è ß Z1"));
    QCOMPARE(Minuscolo(QStringLiteral("ABC È Z")), QStringLiteral("abc È z"));
    QCOMPARE(RifilaMaiuscolo(QStringLiteral("  rm ")), QStringLiteral("RM"));
}

void TestTesto::tagli_data()
{
    QTest::addColumn<QString>("funzione");
    QTest::addColumn<QString>("s");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("sinistra corta") << "S"
                                    << "abcd" << 0 << 10 << "abcd";
    QTest::newRow("sinistra 2") << "S"
                                << "abcd" << 0 << 2 << "ab";
    QTest::newRow("destra 2") << "D"
                              << "abcd" << 0 << 2 << "cd";
    QTest::newRow("destra oltre") << "D"
                                  << "abcd" << 0 << 10 << "abcd";
    QTest::newRow("destra zero") << "D"
                                 << "abcd" << 0 << 0 << "";
    // The start is counted from 1: the 8th character of "12345678901" is '8', giving "890"; a
    // start past the end gives "".
    QTest::newRow("estrai 8,3") << "E"
                                << "12345678901" << 8 << 3 << "890";
    QTest::newRow("estrai fino alla fine") << "E"
                                           << "12345" << 4 << 10 << "45";
    QTest::newRow("estrai oltre") << "E"
                                  << "12345" << 6 << 1 << "";
}

void TestTesto::tagli()
{
    QFETCH(QString, funzione);
    QFETCH(QString, s);
    QFETCH(int, i);
    QFETCH(int, n);
    QFETCH(QString, atteso);
    // Every cut takes quint16 arguments, so the ints from the table are narrowed first.
    const QString r = funzione == "S"   ? Sinistra(s, quint16(n))
                      : funzione == "D" ? Destra(s, quint16(n))
                                        : Estrai(s, quint16(i), quint16(n));
    QCOMPARE(r, atteso);
}

void TestTesto::soloCifre_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("atteso");
    // The empty string counts as all digits.
    QTest::newRow("vuoto") << "" << true;
    QTest::newRow("cifre") << "0123456789" << true;
    QTest::newRow("lettera") << "12a4" << false;
    QTest::newRow("spazio") << "12 4" << false;
    // A Unicode decimal digit outside 0–9 is rejected.
    QTest::newRow("cifra araba") << QString(QChar(0x0661)) << false;
}

void TestTesto::soloCifre()
{
    QFETCH(QString, s);
    QFETCH(bool, atteso);
    QCOMPARE(SoloCifre(s), atteso);
}

void TestTesto::dataValida_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("atteso");
    QTest::newRow("normale") << "12/03/2024" << true;
    QTest::newRow("cifre singole") << "1/3/2024" << true;
    QTest::newRow("29 febbraio bisestile") << "29/02/2024" << true;
    QTest::newRow("29 febbraio non bisestile") << "29/02/2023" << false;
    QTest::newRow("31 febbraio") << "31/02/2024" << false;
    QTest::newRow("mese 13") << "01/13/2024" << false;
    QTest::newRow("anno a due cifre") << "01/01/24" << false;
    QTest::newRow("trattini") << "01-01-2024" << false;
    QTest::newRow("vuoto") << "" << false;
    // DataValida does not trim, so a leading space makes the date invalid.
    QTest::newRow("spazi") << " 01/01/2024" << false;
}

void TestTesto::dataValida()
{
    QFETCH(QString, s);
    QFETCH(bool, atteso);
    QCOMPARE(DataValida(s), atteso);
    // For a valid date, the text must also parse to a QDate, and the text made back from that date
    // must be valid again.
    if (atteso) {
        QDate d;
        QVERIFY(TestoInData(s, d));
        QCOMPARE(DataValida(DataInTesto(d)), true);
    }
}

void TestTesto::win1252TuttiIByte()
{
    QByteArray tutti(256, '\0');
    for (int i = 0; i < 256; ++i)
        tutti[i] = char(i);
    const QString testo = DecodificaWin1252(tutti);
    // Each byte decodes to exactly one character.
    QCOMPARE(testo.size(), 256);
    // Encoding the text back restores all 256 bytes, so no two bytes decode to the same character.
    QCOMPARE(CodificaWin1252(testo), tutti);
}

void TestTesto::win1252Caratteri_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("byte");
    QTest::newRow("Sì") << QStringLiteral("Sì") << QByteArray("\x53\xEC", 2);
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80", 1);
    QTest::newRow("virgolette curve") << QStringLiteral("“”") << QByteArray("\x93\x94", 2);
    // A character outside the code page becomes one '?'.
    QTest::newRow("fuori pagina") << QStringLiteral("a\u4e2db") << QByteArray("a?b");
    // A character stored as a surrogate pair also gives a single '?', not one per half.
    QTest::newRow("coppia surrogata un solo ?")
        << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
}

void TestTesto::win1252Caratteri()
{
    QFETCH(QString, testo);
    QFETCH(QByteArray, byte);
    QCOMPARE(CodificaWin1252(testo), byte);
}

void TestTesto::criptaAndata_data()
{
    QTest::addColumn<QString>("chiaro");
    QTest::addColumn<QString>("cifrato");
    // The store shipped with the program holds the first-access password in this form.
    QTest::newRow("password di primo accesso") << "QUORVIDELSAMPY"
                                               << "5D37162F6E5C44A2C9C9F7FE5AAE";
    // Empty text encrypts to empty text and decrypts back to it.
    QTest::newRow("vuota") << ""
                           << "";
}

void TestTesto::criptaAndata()
{
    QFETCH(QString, chiaro);
    QFETCH(QString, cifrato);
    QCOMPARE(CriptaPassword(chiaro), cifrato);
    QString indietro;
    QVERIFY(DecriptaPassword(cifrato, indietro));
    QCOMPARE(indietro, chiaro);

    // Every low byte survives a round trip, and only the low 8 bits are kept.
    QString tutti;
    for (int i = 1; i < 256; ++i)
        tutti += QChar(i);
    QVERIFY(DecriptaPassword(CriptaPassword(tutti), indietro));
    QCOMPARE(indietro, tutti);
    // '€' is U+20AC; keeping its low 8 bits leaves 0xAC, which is what comes back.
    QVERIFY(DecriptaPassword(CriptaPassword(QStringLiteral("€")), indietro));
    QCOMPARE(indietro, QString(QChar(0xAC)));
}

void TestTesto::decriptaCasiLimite_data()
{
    QTest::addColumn<QString>("esadecimale");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("chiaro");
    // Lowercase hex decrypts to the same text as uppercase.
    QTest::newRow("minuscole") << "5d37162f6e5c44a2c9c9f7fe5aae" << true << "QUORVIDELSAMPY";
    // A trailing unpaired hex digit is dropped rather than rejected.
    QTest::newRow("cifra dispari ignorata")
        << "5D37162F6E5C44A2C9C9F7FE5AAE7" << true << "QUORVIDELSAMPY";
    // Any non-hex character, a space included, makes decryption fail.
    QTest::newRow("non esadecimale") << "5D3Z" << false << "";
    QTest::newRow("spazio") << "5D 3" << false << "";
}

void TestTesto::decriptaCasiLimite()
{
    QFETCH(QString, esadecimale);
    QFETCH(bool, ok);
    QFETCH(QString, chiaro);
    // The sentinel shows that the output is left untouched on failure and replaced on success.
    QString out = QStringLiteral("invariato");
    QCOMPARE(DecriptaPassword(esadecimale, out), ok);
    QCOMPARE(out, ok ? chiaro : QStringLiteral("invariato"));
}

void TestTesto::storeDiPrimoAccesso()
{
    // The store the build puts into the program folder opens with the first-access password.
    const QString p = QStringLiteral(BRENNOMAR_STORE_INSTALLATO);
    QVERIFY2(QFileInfo(p).isFile(), qPrintable(p));
    const QString valore = FileIni(p).leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    // The store keeps the value in uppercase hex, the form CriptaPassword produces.
    QCOMPARE(valore, Maiuscolo(valore));
    QString chiaro;
    QVERIFY(DecriptaPassword(valore, chiaro));
    QCOMPARE(chiaro, RifilaMaiuscolo(QStringLiteral("quorvidelsampy")));
}

QTEST_GUILESS_MAIN(TestTesto)
#include "tst_testo.moc"
