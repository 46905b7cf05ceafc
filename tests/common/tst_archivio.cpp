#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"

#include <QtTest>

#include "ProcessiConcorrenti.h"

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

// The i-th record of writer w: the first bytes say who and which, and every other byte
// follows from them, so a record made of two writes, or of a write and older bytes, is
// caught.
QByteArray RecordDi(int w, int i, int n)
{
    QByteArray r(n, Qt::Uninitialized);
    char *d = r.data();
    std::memcpy(d, &w, sizeof w);
    std::memcpy(d + sizeof w, &i, sizeof i);
    for (int j = int(sizeof w + sizeof i); j < n; ++j)
        d[j] = char((w * 131 + i * 7 + j) % 251);
    return r;
}
// Who wrote a whole record, or false for a record that is not whole.
bool Autore(const char *r, int n, int &w, int &i)
{
    std::memcpy(&w, r, sizeof w);
    std::memcpy(&i, r + sizeof w, sizeof i);
    return w >= 1 && w <= 2 && i >= 0 && std::memcmp(r, RecordDi(w, i, n).constData(), n) == 0;
}

// Saves as an editor does: the archive opened, written once and closed for every record.
bool Aggiunte(const QString &p, int n, int w, int quante)
{
    for (int i = 0; i < quante; ++i) {
        ArchivioSchede a(p, n);
        if (!a.apri() || a.aggiungi(RecordDi(w, i, n)) < 1) return false;
    }
    return true;
}
bool Sovrascritture(const QString &p, int n, int w, int quante, int schede)
{
    for (int i = 0; i < quante; ++i) {
        ArchivioSchede a(p, n);
        if (!a.apri() || !a.scrivi(1 + i % schede, RecordDi(w, i, n))) return false;
    }
    return true;
}

// The lock call standing for a file system that answers every lock with one error.
int g_erroreBlocco = 0;
int BloccoCheFallisce(int, bool)
{
    errno = g_erroreBlocco;
    return -1;
}
} // namespace

class TestArchivio : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup()
    {
        ArchivioSchede::impostaAttesaBlocco(m_attesa);
        ArchivioSchede::impostaChiamataBlocco(nullptr);
    }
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
    void dueProcessiScrivono_data();
    void dueProcessiScrivono();
    void bloccoTenutoDaAltroProcesso();
    void bloccoDellArchivioNonDelProcesso();
    void bloccoNonSupportato_data();
    void bloccoNonSupportato();

private:
    QTemporaryDir m_dir;
    const int m_attesa = ArchivioSchede::attesaBlocco();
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

void TestArchivio::dueProcessiScrivono_data()
{
    QTest::addColumn<bool>("sovrascrive");
    QTest::newRow("due aggiungono") << false;
    QTest::newRow("uno sovrascrive, l'altro aggiunge") << true;
}

// Two workstations saving at the same moment, each save opening the archive anew: every
// record lands whole at a position of its own. Meanwhile a reader, taking no lock, never
// reads the tail of an append still being written as a record.
void TestArchivio::dueProcessiScrivono()
{
    QFETCH(bool, sovrascrive);
    const QString p = m_dir.filePath(sovrascrive ? "sovrascritte.pro" : "aggiunte.pro");
    const int n = TCliente().dimensione(); // records across page boundaries
    constexpr int kQuante = 2000, kEsistenti = 200;
    QFile::remove(p);
    if (sovrascrive) {
        QByteArray prima;
        for (int i = 0; i < kEsistenti; ++i)
            prima += RecordDi(2, 100000 + i, n);
        scriviFile(p, prima);
    }
    const int gia = sovrascrive ? kEsistenti : 0;

    ProcessiConcorrenti processi;
    processi.avvia([&] { return Aggiunte(p, n, 1, kQuante); });
    processi.avvia([&] {
        return sovrascrive ? Sovrascritture(p, n, 2, kQuante, kEsistenti)
                           : Aggiunte(p, n, 2, kQuante);
    });
    processi.via();
    bool interi = true;
    while (processi.inCorso() && interi) {
        ArchivioSchede lettore(p, n);
        QVERIFY(lettore.apri(ArchivioSchede::Modo::Lettura));
        // A record being overwritten in place may be read half old by a reader that races
        // that very write; the file itself is checked afterwards.
        QVERIFY(lettore.scorri([&](qint64 k, const char *r) {
            int w, i;
            if (k > gia && !Autore(r, n, w, i)) {
                interi = false;
                qWarning("scheda %lld letta a metà", k);
            }
            return interi;
        }));
    }
    QVERIFY(processi.attendi());
    QVERIFY(interi);

    const QByteArray dopo = contenuto(p);
    const int attese = sovrascrive ? kEsistenti + kQuante : 2 * kQuante;
    QCOMPARE(dopo.size(), qsizetype(attese) * n);
    int prossima[3] = {0, 0, 0};
    for (int k = 1; k <= attese; ++k) {
        int w, i;
        QVERIFY2(Autore(dopo.constData() + (k - 1) * n, n, w, i), qPrintable(QString::number(k)));
        if (k <= gia) {
            // The last overwrite of each position is the one that stays.
            QCOMPARE(w, 2);
            QCOMPARE(i, kQuante - kEsistenti + k - 1);
            continue;
        }
        // Each writer's appends, in its own order, none lost or doubled.
        QCOMPARE(i, prossima[w]);
        ++prossima[w];
    }
    QCOMPARE(prossima[1], kQuante);
    QCOMPARE(prossima[2], sovrascrive ? 0 : kQuante);
}

// A lock that another workstation keeps beyond the wait: the write fails with its cause and
// nothing is written; readers go on meanwhile; once released, writing works again.
void TestArchivio::bloccoTenutoDaAltroProcesso()
{
    const QString p = m_dir.filePath("tenuto.pro");
    scriviFile(p, record('a') + record('b'));
    ArchivioSchede::impostaAttesaBlocco(300);

    ProcessiConcorrenti altro;
    altro.avvia([&] {
        ArchivioSchede a(p, 10);
        if (!a.apri() || !a.blocca()) return false;
        altro.segnala();
        altro.aspettaFine();
        return true;
    });
    altro.via();
    QVERIFY(altro.aspettaSegnale());

    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QElapsedTimer t;
    t.start();
    QCOMPARE(a.aggiungi(record('c')), -1);
    QVERIFY(t.elapsed() >= 290);
    QVERIFY(t.elapsed() < 3000);
    QVERIFY2(a.errore().contains("in uso da un'altra postazione"), qPrintable(a.errore()));
    ArchivioSchede::impostaAttesaBlocco(20);
    QVERIFY(!a.scrivi(1, record('c')));
    QVERIFY(!a.scrivi(3, record('c')));
    QVERIFY(!a.blocca());
    QCOMPARE(contenuto(p), record('a') + record('b'));

    ArchivioSchede lettore(p, 10);
    QVERIFY(lettore.apri(ArchivioSchede::Modo::Lettura));
    QByteArray r;
    QVERIFY(lettore.leggi(2, r));
    QCOMPARE(r, record('b'));

    altro.fine();
    QVERIFY(altro.attendi());
    QCOMPARE(a.aggiungi(record('c')), 3);
    QVERIFY(a.scrivi(1, record('d')));
    a.chiudi();
    QCOMPARE(contenuto(p), record('d') + record('b') + record('c'));
}

// The lock belongs to the open archive: a second archive of the same process waits for it
// like another workstation, and closing some other descriptor of the file does not drop it.
void TestArchivio::bloccoDellArchivioNonDelProcesso()
{
    const QString p = m_dir.filePath("stesso.pro");
    scriviFile(p, record('a'));
    ArchivioSchede::impostaAttesaBlocco(50);
    ArchivioSchede primo(p, 10);
    QVERIFY(primo.apri());
    QVERIFY(primo.blocca());
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        ArchivioSchede lettore(p, 10);
        QVERIFY(lettore.apri(ArchivioSchede::Modo::Lettura));
    } // both closed here
    ArchivioSchede secondo(p, 10);
    QVERIFY(secondo.apri());
    QCOMPARE(secondo.aggiungi(record('b')), -1);
    // The holder writes under its own lock, several times.
    QCOMPARE(primo.aggiungi(record('c')), 2);
    QVERIFY(primo.scrivi(1, record('d')));
    QCOMPARE(secondo.aggiungi(record('b')), -1);
    primo.sblocca();
    QCOMPARE(secondo.aggiungi(record('b')), 3);
    QVERIFY(secondo.blocca());
    primo.chiudi(); // closing another archive releases nothing of this one's
    QVERIFY(primo.apri());
    QCOMPARE(primo.aggiungi(record('e')), -1);
    secondo.chiudi();
    QCOMPARE(primo.aggiungi(record('e')), 4);
    primo.chiudi();
    QCOMPARE(contenuto(p), record('d') + record('c') + record('b') + record('e'));
}

void TestArchivio::bloccoNonSupportato_data()
{
    QTest::addColumn<int>("codice");
    QTest::addColumn<bool>("scrive");
    QTest::newRow("ENOLCK") << ENOLCK << true;
    QTest::newRow("EINVAL") << EINVAL << true;
    QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << true;
    QTest::newRow("EIO") << EIO << false;
    QTest::newRow("EBADF") << EBADF << false;
}

// A file system without locks is written as before, unguarded; any other failure of the
// lock is a failed write, with nothing written.
void TestArchivio::bloccoNonSupportato()
{
    QFETCH(int, codice);
    QFETCH(bool, scrive);
    const QString p = m_dir.filePath(QStringLiteral("senza%1.pro").arg(codice));
    scriviFile(p, record('a'));
    g_erroreBlocco = codice;
    ArchivioSchede::impostaChiamataBlocco(BloccoCheFallisce);
    ArchivioSchede a(p, 10);
    QVERIFY(a.apri());
    QCOMPARE(a.aggiungi(record('b')), scrive ? 2 : -1);
    QCOMPARE(a.scrivi(1, record('c')), scrive);
    QCOMPARE(a.blocca(), scrive);
    if (!scrive) QVERIFY2(a.errore().contains(causa(codice)), qPrintable(a.errore()));
    a.chiudi();
    QCOMPARE(contenuto(p), scrive ? record('c') + record('b') : record('a'));
}

QTEST_GUILESS_MAIN(TestArchivio)
#include "tst_archivio.moc"
