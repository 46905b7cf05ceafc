// The stock draw-down of one article rewritten in place, its stock value, the quantity
// normaliser and the article line the pickers list.
#include "common/ArchivioSchede.h"
#include "common/Elenchi.h"
#include "common/Giacenze.h"
#include "common/Numeri.h"
#include "common/Tracciati.h"

#include "ProcessiConcorrenti.h"

#include <QtTest>

namespace
{
// An article with a distinct text in every field, and the given stock and cost.
QByteArray Articolo(const QString &codice, const QString &giacenza, const QString &costo)
{
    // Each field is filled with its own name, cut to the field's capacity, so every field holds a
    // distinct text and a byte written into the wrong field shows up in the record comparisons.
    Scheda s(TArticolo());
    for (const Campo &c : TArticolo().campi())
        s.imposta(c.nome, c.nome.left(c.capacita));
    s.imposta("Codice", codice);
    s.imposta("Giacenza", giacenza);
    s.imposta("Costo", costo);
    // The value starts as 99,99, so a rewritten value can be told from the stored one; for
    // example, row "zero riscrive in forma breve" expects 6,67.
    s.imposta("Valore", "99,99");
    // The bytes of one fixed-size record; tests join several of these to build an archive file.
    return s.dati();
}

// Opening is not checked, so a missing or unreadable file reads as an empty array, and the size
// and byte comparisons that follow then fail.
QByteArray Contenuto(const QString &p)
{
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// QVERIFY returns from this helper only, so a failed open is recorded while the calling test goes
// on.
void Scrivi(const QString &p, const QByteArray &b)
{
    QFile f(p);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

// The bytes of field nome in a record.
QByteArray Campo_(const QByteArray &record, const char *nome)
{
    // The slice is capacita + 1 bytes wide, the whole slot of the field; the check in prelievo
    // finds the field's text starting at the slot's second byte.
    const int i = TArticolo().indice(nome);
    return record.mid(TArticolo().offset(i), TArticolo().campo(i).capacita + 1);
}

// A verification callback that accepts any record, for tests where the record at the position is
// not in question.
const auto kSempre = [](const Scheda &) { return true; };
} // namespace

// Registering the enum lets nienteScritto_data use it as a data column.
Q_DECLARE_METATYPE(EsitoPrelievo)

class TestGiacenze : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The archive path inside the temporary directory; init clears it before every test.
    QString m_file;

private slots:
    // Runs before each test function. archivioInaccessibile leaves an empty directory at this
    // path, and rmdir removes it so later tests can create the file; the remove and the rmdir are
    // needed only when the path already exists.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("Magazzino.pro");
        QFile::remove(m_file);
        QDir().rmdir(m_file); // left by the test of an archive that cannot be opened
    }

    // Columns: starting stock, cost, quantity drawn, expected stock text and expected value text.
    // Value = new stock × cost rounded to the cent; for example 10 - 3 = 7, and 7 × 2,5 = 17,50.
    void prelievo_data()
    {
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("nuova");
        QTest::addColumn<QString>("valore");
        QTest::newRow("10 - 3, costo 2,5") << "10"
                                           << "2,5"
                                           << "3"
                                           << "7"
                                           << "17,50";
        QTest::newRow("uguale alla giacenza") << "5"
                                              << "3,00"
                                              << "5"
                                              << "0"
                                              << "0,00";
        // 10 - 2,5 = 7,5; 7,5 × 4 = 30,00.
        QTest::newRow("decimale") << "10"
                                  << "4"
                                  << "2,5"
                                  << "7,5"
                                  << "30,00";
        // An empty or unreadable cost does not stop the draw: the stock still drops and the value
        // becomes 0,00.
        QTest::newRow("costo vuoto") << "4"
                                     << ""
                                     << "1"
                                     << "3"
                                     << "0,00";
        QTest::newRow("costo illeggibile") << "4"
                                           << "abc"
                                           << "1"
                                           << "3"
                                           << "0,00";
        // Drawing 0 still rewrites both fields: "5,0" is stored as "5", and 5 × 1,333 = 6,665
        // gives 6,67.
        QTest::newRow("zero riscrive in forma breve") << "5,0"
                                                      << "1,333"
                                                      << "0"
                                                      << "5"
                                                      << "6,67";
        // 3 × 1,333 = 3,999, which rounds to 4,00.
        QTest::newRow("arrotondato al centesimo") << "3"
                                                  << "1,333"
                                                  << "0"
                                                  << "3"
                                                  << "4,00";
        // Blanks around the stock and the quantity are ignored: 8 - 2 = 6, and 6 × 1 = 6,00.
        QTest::newRow("blank intorno") << " 8 "
                                       << "1"
                                       << " 2 "
                                       << "6"
                                       << "6,00";
    }

    // Only the stock and value bytes of the chosen record change; the file keeps its size.
    void prelievo()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, costo);
        QFETCH(QString, quantita);
        QFETCH(QString, nuova);
        QFETCH(QString, valore);
        // Three records with distinct codes, so any change to a neighbour of the middle record is
        // caught.
        const QByteArray primo = Articolo("A1", "1", "1");
        const QByteArray secondo = Articolo("B2", giacenza, costo);
        const QByteArray terzo = Articolo("C3", "9", "9");
        Scrivi(m_file, primo + secondo + terzo);

        Scheda scritto(TArticolo());
        // Position 2 picks the middle record, because positions count from 1 (position 0 is
        // refused in nienteScritto). The fifth argument receives the record as it was written.
        QCOMPARE(PrelevaGiacenza(m_file, 2, quantita, kSempre, &scritto), EsitoPrelievo::Fatto);
        const QByteArray dopo = Contenuto(m_file);
        // The file keeps its size, and the first and third records stay byte for byte, so the
        // write touches only the middle record.
        QCOMPARE(dopo.size(), primo.size() * 3);
        QCOMPARE(dopo.left(primo.size()), primo);
        QCOMPARE(dopo.mid(2 * primo.size()), terzo);

        // The expected record is the original bytes of the second record with only Giacenza and
        // Valore set. It must match both the file and the record handed back through scritto.
        Scheda atteso(TArticolo(), secondo);
        atteso.imposta("Giacenza", nuova);
        atteso.imposta("Valore", valore);
        QCOMPARE(dopo.mid(primo.size(), primo.size()), atteso.dati());
        QCOMPARE(scritto.dati(), atteso.dati());
        // The bytes outside the two fields are those read, not a re-encoding of them.
        QByteArray fuori = dopo.mid(primo.size(), primo.size());
        QByteArray prima = secondo;
        for (const char *nome : {"Giacenza", "Valore"}) {
            const int i = TArticolo().indice(nome);
            const int o = TArticolo().offset(i), n = TArticolo().campo(i).capacita + 1;
            fuori.replace(o, n, QByteArray(n, 'x'));
            prima.replace(o, n, QByteArray(n, 'x'));
        }
        QCOMPARE(fuori, prima);
        // Reads the stock straight from the raw bytes, from the slot's second byte, without going
        // through Scheda.
        QCOMPARE(Campo_(dopo.mid(primo.size()), "Giacenza").mid(1, nuova.size()), nuova.toLatin1());
    }

    // Bytes past a field's text stay as they were in the other fields, even when not zero.
    void altriByteIntatti()
    {
        QByteArray r = Articolo("A1", "10", "2");
        const int note = TArticolo().offset(TArticolo().indice("Note"));
        r[note + 200] = 'Z'; // garbage after the text of Note
        Scrivi(m_file, r);
        // A one-record file: drawing 1 from a stock of 10 must leave 9.
        QCOMPARE(PrelevaGiacenza(m_file, 1, "1", kSempre), EsitoPrelievo::Fatto);
        const QByteArray dopo = Contenuto(m_file);
        QCOMPARE(dopo.at(note + 200), 'Z');
        QCOMPARE(Scheda(TArticolo(), dopo).testo("Giacenza"), QStringLiteral("9"));
    }

    // Every row must be refused with the file unchanged. A quantity above the stock (6 > 5), a
    // negative quantity, and texts that are empty, use a point or are words are each reported with
    // their own outcome. A callback that rejects, or a position of 0 or past the second record,
    // gives SchedaCambiata.
    void nienteScritto_data()
    {
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<bool>("verificata");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<EsitoPrelievo>("esito");
        QTest::newRow("oltre la giacenza")
            << "5"
            << "6" << true << 1 << EsitoPrelievo::GiacenzaInsufficiente;
        QTest::newRow("quantità negativa") << "5"
                                           << "-1" << true << 1 << EsitoPrelievo::QuantitaNegativa;
        QTest::newRow("quantità vuota") << "5"
                                        << "" << true << 1 << EsitoPrelievo::QuantitaIlleggibile;
        QTest::newRow("quantità con il punto")
            << "5"
            << "1.5" << true << 1 << EsitoPrelievo::QuantitaIlleggibile;
        QTest::newRow("giacenza illeggibile")
            << "cinque"
            << "1" << true << 1 << EsitoPrelievo::GiacenzaIlleggibile;
        QTest::newRow("giacenza vuota") << ""
                                        << "1" << true << 1 << EsitoPrelievo::GiacenzaIlleggibile;
        QTest::newRow("scheda cambiata") << "5"
                                         << "1" << false << 1 << EsitoPrelievo::SchedaCambiata;
        QTest::newRow("posizione oltre la fine")
            << "5"
            << "1" << true << 3 << EsitoPrelievo::SchedaCambiata;
        QTest::newRow("posizione zero") << "5"
                                        << "1" << true << 0 << EsitoPrelievo::SchedaCambiata;
    }

    void nienteScritto()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, quantita);
        QFETCH(bool, verificata);
        QFETCH(int, posizione);
        QFETCH(EsitoPrelievo, esito);
        const QByteArray prima = Articolo("A1", giacenza, "2") + Articolo("B2", "7", "1");
        Scrivi(m_file, prima);
        // Records whether PrelevaGiacenza called the callback.
        bool chiamata = false;
        const auto verifica = [&](const Scheda &s) {
            chiamata = true;
            // Accepts only when the record found at the position has code A1, and only when the
            // row sets verificata.
            return verificata && s.testo("Codice") == "A1";
        };
        QCOMPARE(PrelevaGiacenza(m_file, posizione, quantita, verifica), esito);
        // The whole file is byte-identical after every refused draw.
        QCOMPARE(Contenuto(m_file), prima);
        // An unreadable stock is reported only after the callback has run, so the record is
        // checked before its stock is parsed.
        if (esito == EsitoPrelievo::GiacenzaIlleggibile) QVERIFY(chiamata);
    }

    // A new stock or value with more digits than its field would be stored cut (an exponent
    // form losing its exponent): the draw-down is refused and nothing is written.
    void risultatoTroppoLungo_data()
    {
        // Each row's draw would give a stock or a value too long for its field. In the first row,
        // the remaining stock times a cost near 1,8 needs an exponent form with more digits than
        // fit. In the second, 1000000 - 0,000000001 = 999999,999999999 has 16 characters, while a
        // cost of 0 keeps the value short.
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("costo");
        QTest::newRow("valore con l'esponente") << "9,7453140114E28"
                                                << "1"
                                                << "1,7976931348623";
        QTest::newRow("giacenza con 16 caratteri") << "1000000"
                                                   << "0,000000001"
                                                   << "0";
    }

    void risultatoTroppoLungo()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, quantita);
        QFETCH(QString, costo);
        // A single record; the refusal must leave it unchanged byte for byte.
        const QByteArray prima = Articolo("A1", giacenza, costo);
        Scrivi(m_file, prima);
        QCOMPARE(PrelevaGiacenza(m_file, 1, quantita, kSempre),
                 EsitoPrelievo::RisultatoTroppoLungo);
        QCOMPARE(Contenuto(m_file), prima);
    }

    // An archive that cannot be opened is reported and never created or emptied.
    void archivioInaccessibile()
    {
        // A directory sits at the archive path, so it cannot be opened as a file. The check after
        // the draw makes sure it was neither removed nor replaced by a file.
        QVERIFY(QDir().mkpath(m_file));
        QCOMPARE(PrelevaGiacenza(m_file, 1, "1", kSempre), EsitoPrelievo::ErroreArchivio);
        QVERIFY(QFileInfo(m_file).isDir());
    }

    // Two workstations drawing from one article at the same time: both draws count.
    void dueBanchiPrelevano()
    {
        // The second record must come through both workers untouched.
        const QByteArray altro = Articolo("B2", "7", "1");
        Scrivi(m_file, Articolo("A1", "10000", "2") + altro);
        // Each worker makes 300 draws from position 1 and checks the code is A1. It stops and
        // reports failure at the first draw that is not Fatto.
        const auto banco = [this](const QString &quantita) {
            for (int i = 0; i < 300; ++i) {
                const auto stesso = [](const Scheda &s) { return s.testo("Codice") == "A1"; };
                if (PrelevaGiacenza(m_file, 1, quantita, stesso) != EsitoPrelievo::Fatto)
                    return false;
            }
            return true;
        };
        // avvia registers the two workers, via starts them, and the test requires attendi to
        // report success for both.
        ProcessiConcorrenti banchi;
        banchi.avvia([&] { return banco("1"); });
        banchi.avvia([&] { return banco("2,5"); });
        banchi.via();
        QVERIFY(banchi.attendi());
        const QByteArray dopo = Contenuto(m_file);
        // The first record spans the first dimensione() bytes of the file.
        const Scheda a1(TArticolo(), dopo.left(TArticolo().dimensione()));
        // 300 × 1 + 300 × 2,5 = 1050 drawn, so 10000 - 1050 = 8950. A draw lost between the two
        // workers would leave a higher stock.
        QCOMPARE(a1.testo("Giacenza"), QStringLiteral("8950")); // 10000 - 300 - 750
        // 8950 × 2 = 17900,00, so the value matches the final stock.
        QCOMPARE(a1.testo("Valore"), QStringLiteral("17900,00"));
        QCOMPARE(dopo.mid(TArticolo().dimensione()), altro);
    }

    // A lock another workstation keeps beyond the wait: nothing is drawn or written.
    void bloccoTenutoAltrove()
    {
        const QByteArray prima = Articolo("A1", "10", "2");
        Scrivi(m_file, prima);
        // The current lock wait is saved, then shortened, so the draw gives up while the other
        // process still holds the lock.
        const int attesa = ArchivioSchede::attesaBlocco();
        ArchivioSchede::impostaAttesaBlocco(100);
        ProcessiConcorrenti altro;
        altro.avvia([&] {
            // The other process opens and locks the archive, signals the test, then holds the lock
            // until the test calls fine.
            ArchivioSchede a(m_file, TArticolo().dimensione());
            if (!a.apri() || !a.blocca()) return false;
            altro.segnala();
            altro.aspettaFine();
            return true;
        });
        altro.via();
        // The draw is tried only once the lock is known to be held.
        QVERIFY(altro.aspettaSegnale());
        const EsitoPrelievo esito = PrelevaGiacenza(m_file, 1, "1", kSempre);
        altro.fine();
        const bool finito = altro.attendi();
        // The wait is restored before any check: a failing QVERIFY returns at once and would
        // otherwise leave the short wait set for later tests.
        ArchivioSchede::impostaAttesaBlocco(attesa);
        QVERIFY(finito);
        QCOMPARE(esito, EsitoPrelievo::ErroreArchivio);
        QCOMPARE(Contenuto(m_file), prima);
        // Once the other process has released the lock, the same draw succeeds.
        QCOMPARE(PrelevaGiacenza(m_file, 1, "1", kSempre), EsitoPrelievo::Fatto);
    }

    // Value = cost × stock rounded to two decimals. An empty, zero or unreadable operand gives
    // 0,00.
    void valoreGiacenza_data()
    {
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("valore");
        QTest::newRow("12,5 x 3") << "12,5"
                                  << "3"
                                  << "37,50";
        QTest::newRow("1,333 x 3") << "1,333"
                                   << "3"
                                   << "4,00";
        // 0,125 is exact in a double, so the half cent rounds up to 0,13.
        QTest::newRow("mezzo centesimo in su") << "0,125"
                                               << "1"
                                               << "0,13";
        // 0,015 is stored slightly below the half cent, so it rounds down to 0,01.
        QTest::newRow("sotto la metà nel double") << "0,015"
                                                  << "1"
                                                  << "0,01";
        QTest::newRow("costo vuoto") << ""
                                     << "3"
                                     << "0,00";
        QTest::newRow("giacenza vuota") << "2"
                                        << ""
                                        << "0,00";
        QTest::newRow("giacenza zero") << "2,5"
                                       << "0"
                                       << "0,00";
        QTest::newRow("illeggibile") << "x"
                                     << "3"
                                     << "0,00";
    }
    void valoreGiacenza()
    {
        QFETCH(QString, costo);
        QFETCH(QString, giacenza);
        QFETCH(QString, valore);
        QCOMPARE(ValoreGiacenza(costo, giacenza), valore);
    }

    // "Calcola" and "Scorpora": the result, the defaults of empty texts, a text that is not a
    // number (named, nothing changed) and readable values that allow no result (all reset).
    void prezzi_data()
    {
        // scorporo chooses ScorporoIva over PrezzoConIva. esito is the CalcoloPrezzi outcome as an
        // int. campo names the field reported as unreadable.
        QTest::addColumn<bool>("scorporo");
        QTest::addColumn<QStringList>("prima"); // price, rate, price with VAT
        QTest::addColumn<int>("esito");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QStringList>("dopo");
        const auto riga = [](const char *nome, bool scorporo, QStringList prima, int esito,
                             const char *campo, QStringList dopo) {
            QTest::newRow(nome) << scorporo << prima << esito << QString(campo) << dopo;
        };
        const int fatto = CalcoloPrezzi::Fatto, illeggibile = CalcoloPrezzi::Illeggibile,
                  nonValidi = CalcoloPrezzi::ValoriNonValidi;
        // The texts every field gets when readable values give no result, and also when all three
        // are empty.
        const QStringList azzerati = {"0,00", "0", "0,00"};
        // 10 × 1,22 = 12,20.
        riga("calcola 10 al 22", false, {"10", "22", ""}, fatto, "", {"10", "22", "12,20"});
        // 9,99 × 1,22 = 12,1878, written as 12,19.
        riga("calcola al centesimo", false, {"9,99", "22", "1"}, fatto, "",
             {"9,99", "22", "12,19"});
        riga("calcola vuoti", false, {"", " ", ""}, fatto, "", azzerati);
        // A rate of -100 multiplies by 0, so the price with VAT is 0,00.
        riga("calcola a -100", false, {"10", "-100", "5"}, fatto, "", {"10", "-100", "0,00"});
        // The product overflows, so all three fields are reset.
        riga("calcola oltre i numeri", false, {"1E300", "1E10", "0"}, nonValidi, "", azzerati);
        // Both price and rate are unreadable, but only Prezzo is named, and no text changes.
        riga("calcola prezzo illeggibile", false, {"1,2,3", "x", "1"}, illeggibile, "Prezzo",
             {"1,2,3", "x", "1"});
        riga("calcola aliquota illeggibile", false, {"", "ventidue", ""}, illeggibile, "PercIva",
             {"", "ventidue", ""});
        riga("calcola con IVA illeggibile", false, {"10", "22", "1.5"}, illeggibile,
             "Prezzo_con_Iva", {"10", "22", "1.5"});
        // Removing VAT ignores the unreadable price: 12,20 / 1,22 = 10,00, and the rate is
        // rewritten as 22.
        riga("scorpora 12,20 al 22,00", true, {"x", "22,00", "12,20"}, fatto, "",
             {"10,00", "22", "12,20"});
        // 100 / 1,22 = 81,967…, written as 81,97.
        riga("scorpora 100 al 22", true, {"", "22", "100"}, fatto, "", {"81,97", "22", "100"});
        // 5 / (1 - 0,5) = 10,00.
        riga("scorpora a -50", true, {"", "-50", "5"}, fatto, "", {"10,00", "-50", "5"});
        riga("scorpora vuoti", true, {"", "", ""}, fatto, "", azzerati);
        // Every spelling of a rate of -100 would divide by zero, so each is refused and all fields
        // are reset.
        for (const char *cento : {"-100", "-100,00", " -100 ", "-1E2", "-100,0000"})
            riga(qPrintable(QStringLiteral("scorpora a ") + cento), true, {"10,00", cento, "12,20"},
                 nonValidi, "", azzerati);
        riga("scorpora zero a -100", true, {"", "-100", "0"}, nonValidi, "", azzerati);
        riga("scorpora oltre i numeri", true, {"", "-99,9999999999", "1E300"}, nonValidi, "",
             azzerati);
        riga("scorpora aliquota illeggibile", true, {"", "-100a", "12"}, illeggibile, "PercIva",
             {"", "-100a", "12"});
        riga("scorpora con IVA illeggibile", true, {"", "-100", "12a"}, illeggibile,
             "Prezzo_con_Iva", {"", "-100", "12a"});
    }
    void prezzi()
    {
        QFETCH(bool, scorporo);
        QFETCH(QStringList, prima);
        // The three texts in the order price, rate, price with VAT.
        const PrezziArticolo p{prima[0], prima[1], prima[2]};
        const CalcoloPrezzi c = scorporo ? ScorporoIva(p) : PrezzoConIva(p);
        // QTEST compares each result with the data column of that name.
        QTEST(int(c.esito), "esito");
        QTEST(c.campo, "campo");
        QTEST(QStringList({c.prezzi.prezzo, c.prezzi.percIva, c.prezzi.prezzoConIva}), "dopo");
    }

    // Quantities drop trailing and leading zeros, gain a 0 before a leading comma and round to
    // four decimals (1,23456 gives 1,2346). An unreadable text gives the fallback passed in, and
    // empty or blank text comes back as it was.
    void quantita_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("2,50") << "2,50"
                              << "2,5";
        QTest::newRow("007") << "007"
                             << "7";
        QTest::newRow(",5") << ",5"
                            << "0,5";
        QTest::newRow("virgola sola") << ","
                                      << "0";
        QTest::newRow("quattro decimali") << "1,23456"
                                          << "1,2346";
        QTest::newRow("lettere") << "abc"
                                 << "ERR";
        QTest::newRow("punto") << "1.5"
                               << "ERR";
        QTest::newRow("vuoto") << ""
                               << "";
        QTest::newRow("blank") << "  "
                               << "  ";
    }
    void quantita()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(NormalizzaQuantita(testo, "ERR"), atteso);
    }

    void rigaElencoArticoli()
    {
        Scheda s(TArticolo());
        s.imposta("Codice", " AB-12 ");
        s.imposta("Descrizione", QString(50, u'd'));
        s.imposta("Prezzo", "12,50");
        s.imposta("Giacenza", "7");
        // The code is trimmed and padded to 30 characters (5 + 25), then come two spaces and the
        // description cut to 45 of its 50 characters. Next comes "  Prezzo: " with the price
        // padded to 15 characters (5 + 10), and last "  Giacenza: " with the stock.
        const QString r = RigaElencoArticoli(s);
        QCOMPARE(r, QStringLiteral("AB-12") + QString(25, u' ') + "  " + QString(45, u'd') +
                        "  Prezzo: 12,50" + QString(10, u' ') + "  Giacenza: 7");
        s.imposta("Giacenza", "");
        // 30 + 2 + 45 + 10 + 15 + 12 = 114: with an empty stock the label stays and nothing
        // follows it.
        QCOMPARE(RigaElencoArticoli(s).size(), 114);
    }
};

// Builds main around a QCoreApplication, with no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestGiacenze)
#include "tst_giacenze.moc"
