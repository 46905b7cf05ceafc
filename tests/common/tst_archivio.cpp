#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"

#include <QtTest>

namespace {
QByteArray record(char c, int n = 10)
{
    return QByteArray(n, c);
}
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
} // namespace

class TestArchivio : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void creaFileMancante_data();
    void creaFileMancante();
    void aggiungiESovrascrivi();
    void codaIncompleta();
    void posizioneOltreLaFine();
    void aperturaImpossibile();
    void scritturaFallita();
    void lettoreNonScrive();
    void scorriTutti();

private:
    QTemporaryDir m_dir;
};

void TestArchivio::creaFileMancante_data()
{
    QTest::addColumn<bool>("lettura");
    QTest::newRow("lettura e scrittura") << false;
    QTest::newRow("sola lettura") << true;
}

void TestArchivio::creaFileMancante()
{
    QFETCH(bool, lettura);
    const QString p = m_dir.filePath(lettura ? "r.pro" : "rw.pro");
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri(lettura ? ArchivioSchede::Modo::Lettura : ArchivioSchede::Modo::LetturaScrittura));
    QCOMPARE(a.conta(), 0);
    a.chiudi();
    QVERIFY(QFileInfo::exists(p));
    QCOMPARE(QFileInfo(p).size(), 0);
}

void TestArchivio::aggiungiESovrascrivi()
{
    const QString p = m_dir.filePath("a.pro");
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.aggiungi(record('a')), 1);
    QCOMPARE(a.aggiungi(record('b')), 2);
    QVERIFY(a.scrivi(1, record('c')));
    QVERIFY(a.scrivi(3, record('d'))); // count + 1 appends
    QCOMPARE(a.conta(), 3);
    QByteArray r;
    QVERIFY(a.leggi(2, r));
    QCOMPARE(r, record('b'));
    a.chiudi();
    QCOMPARE(contenuto(p), record('c') + record('b') + record('d'));

    // Reopening never truncates.
    QVERIFY(a.apri());
    QCOMPARE(a.conta(), 3);
}

void TestArchivio::codaIncompleta()
{
    const QString p = m_dir.filePath("coda.pro");
    scriviFile(p, record('a') + record('b') + QByteArray("xyz"));
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.conta(), 2);
    QByteArray r;
    QVERIFY(!a.leggi(3, r));
    QCOMPARE(a.aggiungi(record('c')), 3);
    a.chiudi();
    QCOMPARE(contenuto(p), record('a') + record('b') + record('c'));
}

void TestArchivio::posizioneOltreLaFine()
{
    // Another workstation may have shortened nothing, but a stale position must never
    // leave a gap of garbage in the file.
    const QString p = m_dir.filePath("oltre.pro");
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    a.aggiungi(record('a'));
    QVERIFY(!a.scrivi(3, record('z')));
    QVERIFY(!a.scrivi(0, record('z')));
    QVERIFY(!a.scrivi(1, record('z', 9))); // wrong size
    QVERIFY(!a.errore().isEmpty());
    a.chiudi();
    QCOMPARE(contenuto(p), record('a'));
}

void TestArchivio::aperturaImpossibile()
{
    const QString p = m_dir.filePath("cartella.pro");
    QVERIFY(QDir().mkpath(p)); // a folder where the file should be
    ArchivioSchede a(p, 10);
    QVERIFY(!a.apri());
    QVERIFY(!a.apri(ArchivioSchede::Modo::Lettura));
    QVERIFY(!a.errore().isEmpty());
    QByteArray r;
    QVERIFY(!a.leggi(1, r));
    QCOMPARE(a.aggiungi(record('a')), -1);

    // A file where the program folder should be: the archive cannot be created.
    scriviFile(m_dir.filePath("file"), "x");
    ArchivioSchede b(m_dir.filePath("file/Clienti.pro"), 10);
    QVERIFY(!b.apri());
}

void TestArchivio::scritturaFallita()
{
    const QString p = m_dir.filePath("pieno.pro");
    QVERIFY(QFile::link("/dev/full", p));
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.aggiungi(record('a')), -1);
    QVERIFY(!a.errore().isEmpty());
}

void TestArchivio::lettoreNonScrive()
{
    const QString p = m_dir.filePath("lettore.pro");
    scriviFile(p, record('a'));
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri(ArchivioSchede::Modo::Lettura));
    QVERIFY(!a.scrivi(1, record('b')));
    a.chiudi();
    QCOMPARE(contenuto(p), record('a'));
}

void TestArchivio::scorriTutti()
{
    const QString p = m_dir.filePath("clienti.pro");
    const int n = TCliente().dimensione();
    QByteArray tutto;
    for (int i = 0; i < 700; ++i) // more than one read block
        tutto += QByteArray(n, char('A' + i % 26));
    tutto += "coda";
    scriviFile(p, tutto);
    ArchivioSchede a(p, n);
    QVERIFY(a.apri(ArchivioSchede::Modo::Lettura));
    qint64 visti = 0;
    bool ordinati = true;
    QVERIFY(a.scorri([&](qint64 pos, const char *rec) {
        ordinati = ordinati && pos == visti + 1 && rec[0] == char('A' + visti % 26) &&
                   rec[n - 1] == rec[0];
        ++visti;
        return true;
    }));
    QVERIFY(ordinati);
    QCOMPARE(visti, 700);

    visti = 0;
    QVERIFY(a.scorri([&](qint64, const char *) { return ++visti < 5; }));
    QCOMPARE(visti, 5);

    // A layout of no bytes is refused, not divided by.
    ArchivioSchede vuoto(p, 0);
    QVERIFY(vuoto.apri(ArchivioSchede::Modo::Lettura));
    QVERIFY(!vuoto.scorri([](qint64, const char *) { return true; }));
    QVERIFY(!vuoto.errore().isEmpty());
}

QTEST_GUILESS_MAIN(TestArchivio)
#include "tst_archivio.moc"
