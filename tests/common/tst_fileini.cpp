/*
 * Tests FileIni, which reads and writes settings files. Reads ignore case and surrounding blanks
 * and decode Windows-1252; writes change only the lines they touch and keep the CRLF endings,
 * comments, byte order mark and other text. Each test gets a fresh temporary folder from init. The
 * failure cases then check that the file keeps its old bytes and is the only file left in the
 * folder. FileIni::simulaGuasto and CartellaSolaLettura::CapacitaDiScrittura switch a failure on
 * for one write and are switched back before any check, so a failed check cannot leave them set
 * for the tests that follow.
 */
#include "CartellaSolaLettura.h"
#include "common/FileIni.h"

#include <QtTest>

namespace
{
// An open failure is not checked, so a missing file yields an empty array.
QByteArray contenuto(const QString &p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void scriviFile(const QString &p, const QByteArray &b)
{
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// As another program writes it: CRLF, blanks around "=", mixed case, comments, a key
// with blanks, values with commas and a Windows-1252 byte.
const QByteArray kEsterno = "; impostazioni\r\n"
                            "[Aliquote IVA]\r\n"
                            "Aliquota 1 = 22,00\r\n"
                            "Aliquota 2=10,00\r\n"
                            "  aliquota 3 =4,00  \r\n"
                            "\r\n"
                            "[Ditta Emittente]\r\n"
                            "Ragione=Officina Rossi \xE8 figli\r\n"
                            "Citt\xE0=Forl\xEC\r\n";
} // namespace

class TestFileIni : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // reset destroys the previous test's folder and its files and creates a new folder before
        // each test slot.
        m_tmp.reset(new QTemporaryDir);
        QVERIFY(m_tmp->isValid());
    }
    void lettura_data();
    void lettura();
    void mancanteDaPredefinito();
    void scritturaConservaIlResto();
    void scritturaNuovaChiaveESezione();
    void scritturaFileNuovo();
    void scritturaFallitaLasciaIntatto();
    void piuChiaviInUnaScrittura();
    void fileInSolaLettura();
    void collegamentiEDispositivi();
    void valoreSuUnaSolaRiga();
    void fileConBom();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestFileIni::lettura_data()
{
    QTest::addColumn<QString>("sezione");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("valore");
    QTest::newRow("chiave con spazi") << "Aliquote IVA"
                                      << "Aliquota 1"
                                      << "22,00";
    QTest::newRow("senza spazi") << "Aliquote IVA"
                                 << "Aliquota 2"
                                 << "10,00";
    // Section and key names match regardless of case, and "  aliquota 3 =4,00  " is read with its
    // blanks trimmed.
    QTest::newRow("maiuscole diverse") << "ALIQUOTE iva"
                                       << "ALIQUOTA 3"
                                       << "4,00";
    // The byte after "Rossi " is decoded from Windows-1252, and so is the accented key below.
    QTest::newRow("windows-1252") << "Ditta Emittente"
                                  << "Ragione"
                                  << "Officina Rossi è figli";
    QTest::newRow("chiave accentata") << "Ditta Emittente"
                                      << "Città"
                                      << "Forlì";
    // The key exists only under another section, so the default is returned.
    QTest::newRow("chiave di altra sezione") << "Ditta Emittente"
                                             << "Aliquota 1"
                                             << "nessuno";
}

void TestFileIni::lettura()
{
    QFETCH(QString, sezione);
    QFETCH(QString, chiave);
    QFETCH(QString, valore);
    const QString p = m_tmp->filePath("Quadrivel.ini");
    scriviFile(p, kEsterno);
    QCOMPARE(FileIni(p).leggi(sezione, chiave, QStringLiteral("nessuno")), valore);
}

void TestFileIni::mancanteDaPredefinito()
{
    QCOMPARE(FileIni(m_tmp->filePath("non_esiste.ini")).leggi("A", "B", "def"),
             QStringLiteral("def"));
    // A folder in place of the file is read like a missing file.
    QDir().mkpath(m_tmp->filePath("cartella.ini"));
    QCOMPARE(FileIni(m_tmp->filePath("cartella.ini")).leggi("A", "B", "def"),
             QStringLiteral("def"));
}

void TestFileIni::scritturaConservaIlResto()
{
    const QString p = m_tmp->filePath("esterno.ini");
    scriviFile(p, kEsterno);
    FileIni ini(p);
    // The section name given in lower case still finds the existing section.
    QVERIFY(ini.scrivi("aliquote iva", "Aliquota 2", "5,00"));
    QByteArray atteso = kEsterno;
    // Only the value on that one line changes; the comment, the blank line, the other keys with
    // their spacing and the CRLF endings stay byte for byte.
    atteso.replace("Aliquota 2=10,00", "Aliquota 2=5,00");
    QCOMPARE(contenuto(p), atteso);
    QCOMPARE(ini.leggi("Aliquote IVA", "Aliquota 2"), QStringLiteral("5,00"));
}

void TestFileIni::scritturaNuovaChiaveESezione()
{
    const QString p = m_tmp->filePath("nuove.ini");
    scriviFile(p, kEsterno);
    FileIni ini(p);
    QVERIFY(ini.scrivi("Aliquote IVA", "Aliquota 4", "0,00"));
    QVERIFY(ini.scrivi("Numerazione Schede Lavoro", "Inizio", "15"));
    QByteArray atteso = kEsterno;
    // A new key goes right after the last key line of its section, before the blank line, and a
    // new section is appended at the end with CRLF.
    atteso.replace("aliquota 3 =4,00  \r\n", "aliquota 3 =4,00  \r\nAliquota 4=0,00\r\n");
    atteso += "[Numerazione Schede Lavoro]\r\nInizio=15\r\n";
    QCOMPARE(contenuto(p), atteso);
    QCOMPARE(ini.leggi("Numerazione Schede Lavoro", "Inizio"), QStringLiteral("15"));
}

void TestFileIni::scritturaFileNuovo()
{
    const QString p = m_tmp->filePath("unins000.dll");
    FileIni ini(p);
    // A missing file is created with the section, the key and CRLF endings.
    QVERIFY(ini.scrivi("Accesso", "Valore", "5D37"));
    QCOMPARE(contenuto(p), QByteArray("[Accesso]\r\nValore=5D37\r\n"));
    QVERIFY(ini.scrivi("Accesso", "Valore", "€"));
    // € is stored as the single byte that Windows-1252 gives it.
    QCOMPARE(contenuto(p), QByteArray("[Accesso]\r\nValore=\x80\r\n"));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestFileIni::scritturaFallitaLasciaIntatto()
{
    const QString p = m_tmp->filePath("intatto.ini");
    scriviFile(p, kEsterno);
    // simulaGuasto is static, so it is switched off before the QVERIFY lines; a failing check
    // returns at once and would otherwise leave every later write failing.
    FileIni::simulaGuasto(true);
    const bool ok = FileIni(p).scrivi("Aliquote IVA", "Aliquota 1", "99,00");
    FileIni::simulaGuasto(false);
    QVERIFY(!ok);
    QCOMPARE(contenuto(p), kEsterno);
    // No temporary copy stays behind after the failed write.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A file where the folder should be, and a folder where the file should be.
    scriviFile(m_tmp->filePath("file"), "x");
    // The parent path is a file, so the folder cannot exist.
    QVERIFY(!FileIni(m_tmp->filePath("file/a.ini")).scrivi("A", "B", "C"));
    QDir().mkpath(m_tmp->filePath("dir.ini"));
    QVERIFY(!FileIni(m_tmp->filePath("dir.ini")).scrivi("A", "B", "C"));
}

// Several keys go in one write: the same bytes as one write each, and a failure keeps every
// old value, never the first keys new and the rest old.
void TestFileIni::piuChiaviInUnaScrittura()
{
    const QString uno = m_tmp->filePath("uno.ini"), tutte = m_tmp->filePath("tutte.ini");
    scriviFile(uno, kEsterno);
    scriviFile(tutte, kEsterno);
    // "Iban" is not in the file, so the batch also has to append a key.
    const QList<std::pair<QString, QString>> valori = {
        {"Ragione", "Officina Bianchi"}, {"Citt\u00e0", "Cesena"}, {"Iban", "IT60X"}};
    for (const auto &[k, v] : valori)
        QVERIFY(FileIni(uno).scrivi("Ditta Emittente", k, v));
    QVERIFY(FileIni(tutte).scrivi("Ditta Emittente", valori));
    // The batch write must produce the same bytes as three single writes.
    QCOMPARE(contenuto(tutte), contenuto(uno));

    const QByteArray prima = contenuto(tutte);
    FileIni::simulaGuasto(true);
    const bool ok = FileIni(tutte).scrivi(
        "Ditta Emittente", {{"Ragione", "Nuova"}, {"Citt\u00e0", "Rimini"}, {"Iban", "IT00"}});
    FileIni::simulaGuasto(false);
    QVERIFY(!ok);
    QCOMPARE(contenuto(tutte), prima);
}

// A read-only file (as copied from a locked medium) is not replaced through its writable
// folder: the write fails and the file keeps its bytes, for root too.
void TestFileIni::fileInSolaLettura()
{
    const QString p = m_tmp->filePath("bloccato.ini");
    scriviFile(p, kEsterno);
    QVERIFY(QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ReadOther));
    // Write capability is dropped just before the write and restored right after it, before the
    // checks, and both calls are expected to succeed.
    QVERIFY(CartellaSolaLettura::CapacitaDiScrittura(false));
    const bool ok = FileIni(p).scrivi("Aliquote IVA", "Aliquota 1", "99,00");
    QVERIFY(CartellaSolaLettura::CapacitaDiScrittura(true));
    QVERIFY(!ok);
    QCOMPARE(contenuto(p), kEsterno);
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestFileIni::collegamentiEDispositivi()
{
    // A link to a device: nothing is read from it and a write fails, leaving the link.
    const QString pieno = m_tmp->filePath("pieno.ini");
    QVERIFY(QFile::link("/dev/full", pieno));
    QCOMPARE(FileIni(pieno).leggi("Accesso", "Valore", "def"), QStringLiteral("def"));
    QVERIFY(!FileIni(pieno).scrivi("Accesso", "Valore", "00"));
    // The link still points at the device afterwards, so the failed write did not replace the link
    // with a file.
    QCOMPARE(QFileInfo(pieno).symLinkTarget(), QStringLiteral("/dev/full"));

    // A link to a settings file: the file is rewritten, the link stays a link.
    const QString vero = m_tmp->filePath("vero.ini");
    scriviFile(vero, kEsterno);
    const QString link = m_tmp->filePath("link.ini");
    QVERIFY(QFile::link(vero, link));
    // The write goes through the link and lands in vero.ini.
    QVERIFY(FileIni(link).scrivi("Aliquote IVA", "Aliquota 2", "5,00"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FileIni(vero).leggi("Aliquote IVA", "Aliquota 2"), QStringLiteral("5,00"));

    // A link to nothing is not turned into a file.
    const QString rotto = m_tmp->filePath("rotto.ini");
    QVERIFY(QFile::link(m_tmp->filePath("manca.ini"), rotto));
    QVERIFY(!FileIni(rotto).scrivi("A", "B", "C"));
    QVERIFY(!QFileInfo::exists(m_tmp->filePath("manca.ini")));
}

void TestFileIni::valoreSuUnaSolaRiga()
{
    const QString p = m_tmp->filePath("righe.ini");
    FileIni ini(p);
    // Each CR and LF in the value becomes a blank, so "\r\n" turns into two blanks and the value
    // cannot start a new line or section.
    QVERIFY(ini.scrivi("Ditta Emittente", "Ragione", "Rossi\r\n[Accesso]\r\nValore=00"));
    QCOMPARE(contenuto(p),
             QByteArray("[Ditta Emittente]\r\nRagione=Rossi  [Accesso]  Valore=00\r\n"));
    // [Accesso] stays inside the value, so no such section exists and the default is returned.
    QCOMPARE(ini.leggi("Accesso", "Valore", "nessuno"), QStringLiteral("nessuno"));
}

void TestFileIni::fileConBom()
{
    const QString p = m_tmp->filePath("bom.ini");
    scriviFile(p, "\xEF\xBB\xBF[Accesso]\r\nValore=5D37\r\n");
    // The byte order mark is skipped when reading and kept at the start of the file when writing.
    QCOMPARE(FileIni(p).leggi("Accesso", "Valore"), QStringLiteral("5D37"));
    QVERIFY(FileIni(p).scrivi("Accesso", "Valore", "AB"));
    QCOMPARE(contenuto(p), QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=AB\r\n"));
}

QTEST_GUILESS_MAIN(TestFileIni)
#include "tst_fileini.moc"
