#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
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
// A disk that fills up after `byte` bytes of any file, for root too: the file size limit of
// the process. Writes past it fail with EFBIG (the signal it raises is ignored meanwhile).
class DiscoPieno
{
public:
    explicit DiscoPieno(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_prima;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoPieno() { libera(); }
    void libera()
    {
        if (m_libero) return;
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
        m_libero = true;
    }

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
    bool m_libero = false;
};

QString causa(int codice)
{
    return QString::fromLocal8Bit(std::strerror(codice));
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
    void fileSpecialeRifiutato_data();
    void fileSpecialeRifiutato();
    void dispositivoSenzaSchede();
    void aggiuntaDopoDiscoPieno_data();
    void aggiuntaDopoDiscoPieno();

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
    QVERIFY(
        a.apri(lettura ? ArchivioSchede::Modo::Lettura : ArchivioSchede::Modo::LetturaScrittura));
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

void TestArchivio::fileSpecialeRifiutato_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("lettura");
    for (const char *tipo : {"fifo", "socket"}) {
        QTest::addRow("%s, sola lettura", tipo) << QString(tipo) << true;
        QTest::addRow("%s, lettura e scrittura", tipo) << QString(tipo) << false;
    }
}

// A reader that opened a FIFO would wait for a writer for ever: the list hangs.
void TestArchivio::fileSpecialeRifiutato()
{
    QFETCH(QString, tipo);
    QFETCH(bool, lettura);
    const QString p = m_dir.filePath("Clienti.pro");
    const QByteArray nome = QFile::encodeName(p);
    QFile::remove(p);
    if (tipo == "fifo") {
        QCOMPARE(mkfifo(nome.constData(), 0644), 0);
    } else {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        QVERIFY(size_t(nome.size()) < sizeof a.sun_path);
        std::memcpy(a.sun_path, nome.constData(), size_t(nome.size()));
        QCOMPARE(bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
        close(s);
    }
    ArchivioSchede a(p, 10);
    QElapsedTimer t;
    t.start();
    QVERIFY(
        !a.apri(lettura ? ArchivioSchede::Modo::Lettura : ArchivioSchede::Modo::LetturaScrittura));
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(!a.aperto());
    QVERIFY2(a.errore().contains("non è un file regolare"), qPrintable(a.errore()));
    QCOMPARE(a.conta(), 0);
    QCOMPARE(a.aggiungi(record('a')), -1);
    // Never replaced by a new archive.
    struct stat st;
    QCOMPARE(stat(nome.constData(), &st), 0);
    QVERIFY(tipo == "fifo" ? S_ISFIFO(st.st_mode) : S_ISSOCK(st.st_mode));
}

// A device opens without waiting, but reads and writes on it say what it is instead of
// failing for an unknown reason or reading as an empty archive.
void TestArchivio::dispositivoSenzaSchede()
{
    const QString pieno = m_dir.filePath("dispositivo.pro");
    QVERIFY(QFile::link("/dev/full", pieno));
    ArchivioSchede a(pieno, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.aggiungi(record('a')), -1);
    QVERIFY2(a.errore().contains("non è un file regolare"), qPrintable(a.errore()));

    const QString zeri = m_dir.filePath("zeri.pro");
    QVERIFY(QFile::link("/dev/zero", zeri));
    ArchivioSchede z(zeri, 10);
    QVERIFY(z.apri(ArchivioSchede::Modo::Lettura));
    QCOMPARE(z.conta(), 0);
    QVERIFY(!z.scorri([](qint64, const char *) { return true; }));
    QVERIFY2(z.errore().contains("non è un file regolare"), qPrintable(z.errore()));
    QCOMPARE(z.scorriTutte([](qint64, const char *) {}), 1);
}

void TestArchivio::aggiuntaDopoDiscoPieno_data()
{
    QTest::addColumn<int>("spazio");
    QTest::newRow("nessun byte della scheda") << 10;
    QTest::newRow("mezza scheda") << 15;
}

// The same object goes on after a failed append: its count is what the file holds, and
// nothing of the failed record reaches the file later to push the next ones off their
// record boundaries.
void TestArchivio::aggiuntaDopoDiscoPieno()
{
    QFETCH(int, spazio);
    const QString p = m_dir.filePath(QStringLiteral("limite%1.pro").arg(spazio));
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.aggiungi(record('a')), 1);
    {
        DiscoPieno disco{rlim_t(spazio)};
        QCOMPARE(a.aggiungi(record('b')), -1);
        QVERIFY2(a.errore().contains(causa(EFBIG)), qPrintable(a.errore()));
        QCOMPARE(a.conta(), 1);
        QCOMPARE(a.aggiungi(record('c')), -1);
        QCOMPARE(a.conta(), 1);
        QByteArray r;
        QVERIFY(a.leggi(1, r));
        QCOMPARE(r, record('a'));
    }
    QCOMPARE(a.conta(), 1);
    QCOMPARE(a.aggiungi(record('d')), 2);
    QCOMPARE(a.aggiungi(record('e')), 3);
    QVERIFY(a.scrivi(2, record('f')));
    a.chiudi();
    QCOMPARE(contenuto(p), record('a') + record('f') + record('e'));
}

QTEST_GUILESS_MAIN(TestArchivio)
#include "tst_archivio.moc"
