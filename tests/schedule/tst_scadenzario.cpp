// The maintenance schedule: the imminent rule and its check on every showing (notice, button
// and sound), the year to open, the editor's save checks in their order, navigation and
// duplicate, the vehicle import from the fleet, the card, and the real sound player.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "fleet/TrovaFlotta.h"
#include "schedule/Scadenzario.h"
#include "ui/ListaRighe.h"
#include "ui/Suono.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>

namespace
{
// Today on the bench's clock is 05/03/2024.
const QDate kOggi(2024, 3, 5);

// Builds one record in the TScadenza layout with only the date, the notice days and the plate set,
// and returns its raw bytes. The notice is a string so a test can store a value that is not a
// number, such as "x".
QByteArray Scadenza(const QString &data, const QString &avviso,
                    const QString &targa = QStringLiteral("AB123CD"))
{
    Scheda s(TScadenza());
    s.imposta("Data", data);
    s.imposta("Avviso", avviso);
    s.imposta("Targa", targa);
    return s.dati();
}

// Joins records back to back, in the given order, into the bytes of one archive. This works
// because an archive is a plain run of fixed-size records, 1328 bytes each as salvaERiscrive
// shows.
QByteArray Unisci(const QList<QByteArray> &record)
{
    QByteArray b;
    for (const QByteArray &r : record)
        b += r;
    return b;
}
} // namespace

// Every test shares one editor and one bench. The bench is prepared again before each test, and
// the editor is closed after each one.
class TestScadenzario : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Set once in initTestCase and reused by every test; cleanup closes it and cleanupTestCase
    // destroys all windows.
    TfrmScadenzario *f = nullptr;
    // Each entry is the recorder's action followed by the file name alone, trimmed. A play gives
    // "riproduci Avviso.mp3", and a stop with an empty path gives just "ferma".
    QStringList suoni;

    // Fills every field that the save checks require with a valid set, giving 09/04/2024 at 08:30
    // with 7 days' notice once 2024 is open. controlli then spoils one of these fields.
    void compila()
    {
        Imposta(f, "txtGiorno", "09");
        Imposta(f, "txtMese", "Aprile");
        Imposta(f, "txtOreApp", "08");
        Imposta(f, "txtMinutiApp", "30");
        Imposta(f, "txtAvviso", "7");
        Imposta(f, "txtVeicolo", "Autovettura");
        Imposta(f, "txtMarca", "Fiat");
        Imposta(f, "txtModello", "Panda");
        Imposta(f, "txtTarga", "AB123CD");
        Imposta(f, "txtManutenzione", "Tagliando");
    }
    // Types a year into the start panel and presses Apri, which opens the editor on that year's
    // archive "<anno>.sca" when the year is accepted.
    void apri(const QString &anno = "2024")
    {
        Imposta(f, "txtAnno", anno);
        Clic(f, "btnApri");
    }
    // isHidden reads the widget's own hidden flag, so these helpers answer even while the form
    // itself is closed.
    bool presenti() const { return !f->findChild<QLabel *>("imgPresenti")->isHidden(); }
    bool assenti() const { return !f->findChild<QLabel *>("imgAssenti")->isHidden(); }
    bool ok() const { return f->findChild<QWidget *>("btnOK")->isEnabled(); }

private slots:
    // Registers the editor under its form name and through the global pointer, so code that
    // reaches the form that way acts on f. importaVeicolo relies on this when the fleet picker
    // fills f's fields.
    void initTestCase() { f = RegistraEditore<TfrmScadenzario>("frmScadenzario", &frmScadenzario); }
    void cleanupTestCase()
    {
        // Leaves the sound hook empty at the end, the same state lettoreVero sets up for the real
        // back end.
        Suono::impostaRegistratore({});
        Finestre::distruggiTutte();
    }
    // Each test starts from a prepared bench folder and an empty sound log. Sound calls are logged
    // rather than played, and the real sound file sits in the bench folder, where the notice looks
    // for it.
    void init()
    {
        b.prepara();
        suoni.clear();
        Suono::impostaRegistratore([this](const QString &a, const QString &p) {
            suoni << (a + " " + QFileInfo(p).fileName()).trimmed();
        });
        // QFINDTESTDATA resolves the resource relative to the test's source, so the copy works
        // from any build folder.
        QFile::copy(QFINDTESTDATA("../../resources/Avviso.mp3"), b.percorso("Avviso.mp3"));
    }
    // Closing the form stops any notice sound, which avvisoAdOgniApertura sees as a final "ferma".
    void cleanup()
    {
        f->close();
        b.chiudi();
    }

    // A deadline is imminent when today lies between the deadline minus the notice days and the
    // deadline itself. For example, 15/03 with 10 days' notice opens on 05/03, which counts, but
    // with 9 days it opens on 06/03. Past deadlines and invalid dates never count.
    void regola_data()
    {
        QTest::addColumn<QDate>("scadenza");
        QTest::addColumn<int>("avviso");
        QTest::addColumn<bool>("imminente");
        QTest::newRow("oggi, preavviso 0") << kOggi << 0 << true;
        QTest::newRow("ieri") << kOggi.addDays(-1) << 30 << false;
        QTest::newRow("tra 10, preavviso 10") << kOggi.addDays(10) << 10 << true;
        QTest::newRow("tra 10, preavviso 9") << kOggi.addDays(10) << 9 << false;
        QTest::newRow("domani, preavviso 0") << kOggi.addDays(1) << 0 << false;
        QTest::newRow("data non valida") << QDate() << 5 << false;
    }
    void regola()
    {
        QFETCH(QDate, scadenza);
        QFETCH(int, avviso);
        QFETCH(bool, imminente);
        // Passing the bench's day rather than the real clock keeps every row fixed.
        QCOMPARE(ScadenzaImminente(scadenza, avviso, kOggi), imminente);
    }

    // Every showing runs the check again: the notice, the button and the sound follow it.
    void avvisoAdOgniApertura()
    {
        // On a fresh bench there is no archive yet, so the showing reports no deadlines, keeps OK
        // disabled and plays nothing.
        b.mostra(f);
        QVERIFY(assenti() && !presenti() && !ok());
        QVERIFY(suoni.isEmpty());
        QVERIFY(QFileInfo::exists(b.percorso("2024.sca"))); // created empty by the check
        QCOMPARE(Testo(f, "txtAnno"), QString("2024"));
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Scadenzario Manutenzioni"));

        // Another year's deadline in its window raises nothing: only this year is read.
        b.scrivi("2025.sca", Scadenza("06/03/2025", "999"));
        // The check runs on each showing, so the form is closed and shown again to pick up the new
        // archive.
        f->close();
        b.mostra(f);
        QVERIFY(!presenti());

        // 10/03 with 5 days' notice opens on 05/03, which is today, so the deadline is imminent.
        b.scrivi("2024.sca", Scadenza("10/03/2024", "5"));
        f->close();
        b.mostra(f);
        QVERIFY(presenti() && !assenti() && ok());
        QCOMPARE(suoni, QStringList{"riproduci Avviso.mp3"});
        f->close();
        // Closing the form stops the sound.
        QCOMPARE(suoni.last(), QString("ferma"));
        b.mostra(f);
        // Showing the form again plays the sound a second time, so the count across both showings
        // is two.
        QCOMPARE(suoni.count("riproduci Avviso.mp3"), 2);
    }

    // A damaged record between two imminent ones is skipped and reported once; the others
    // still raise the notice.
    void recordIlleggibile()
    {
        // The first record is imminent (today, 0 days). The second has a date that does not exist,
        // the third has a notice that is not a number, and the fourth is imminent (tomorrow, 2
        // days). That gives two of each kind.
        b.scrivi("2024.sca", Unisci({Scadenza("05/03/2024", "0"), Scadenza("31/02/2024", "1"),
                                     Scadenza("07/03/2024", "x"), Scadenza("06/03/2024", "2")}));
        // Reads the archive straight from its path, as of the bench's day, without showing the
        // form.
        const EsitoImminenti e = ContaImminenti(b.percorso("2024.sca"), kOggi);
        QVERIFY(e.letto);
        QCOMPARE(e.imminenti, 2);
        QCOMPARE(e.illeggibili, 2);
        // The first showing's messages are cleared so that only the second showing's messages are
        // counted. That showing goes through the form's own mostra.
        b.mostra(f);
        f->close();
        b.messaggi.clear();
        f->mostra();
        QVERIFY(presenti() && ok());
        // One message covers both damaged records.
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.messaggi[0].testo.startsWith(
            "Attenzione: alcune schede dell'archivio non sono leggibili"));
        // Each of the two showings played once.
        QCOMPARE(suoni.count("riproduci Avviso.mp3"), 2);
    }

    // A year's archive that is a folder: the access message, no notice change, nothing made.
    void archivioCartella()
    {
        // A folder where the year's archive should be, so the check can neither read a file there
        // nor create one.
        QDir(b.cartella->path()).mkdir("2024.sca");
        b.mostra(f);
        f->close();
        b.messaggi.clear();
        f->mostra();
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].tipo, Messaggi::Tipo::Errore);
        // The folder is left as it was, not replaced by a file.
        QVERIFY(QFileInfo(b.percorso("2024.sca")).isDir());
        QVERIFY(suoni.isEmpty());
    }

    // A missing sound file: the notice shows and nothing plays.
    void suonoMancante()
    {
        // Without the sound file the notice still shows; only the play is skipped.
        QFile::remove(b.percorso("Avviso.mp3"));
        b.scrivi("2024.sca", Scadenza("05/03/2024", "0"));
        b.mostra(f);
        QVERIFY(presenti());
        QVERIFY(suoni.isEmpty());
    }

    // Only a year of exactly four digits is accepted. A leading blank, a path or nothing are all
    // refused.
    void anno_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("2024") << "2024" << true;
        QTest::newRow("202") << "202" << false;
        QTest::newRow("blank 202") << " 202" << false;
        QTest::newRow("percorso") << "..\\a" << false;
        QTest::newRow("vuoto") << "" << false;
    }
    void anno()
    {
        QFETCH(QString, anno);
        QFETCH(bool, accettato);
        b.mostra(f);
        // A snapshot of the folder before opening. For 2024 the check at showing has already
        // created 2024.sca, so an accepted year leaves the listing unchanged too.
        const QStringList prima =
            QDir(b.cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        apri(anno);
        QCOMPARE(f->EditorVisibile(), accettato);
        if (accettato) {
            QVERIFY(b.messaggi.isEmpty());
            QCOMPARE(f->windowTitle(), " Brennomar - Scadenzario Manutenzioni anno " + anno);
            QCOMPARE(Testo(f, "lblAnno"), anno);
            // The label shows the full path of the archive inside the bench folder.
            QCOMPARE(Testo(f, "lblFile"), b.percorso(anno + ".sca"));
        } else {
            QCOMPARE(b.ultimo().testo,
                     QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        }
        QCOMPARE(QDir(b.cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 prima);
    }

    // Each row spoils a single field of an otherwise valid card and gives the exact message
    // expected. The two date rows join their two sentences with "\n\r\n\r".
    void controlli_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("messaggio");
        const QString p = "Attenzione: per salvare la scheda è necessario indicare ";
        QTest::newRow("giorno") << "txtGiorno"
                                << "" << p + "il giorno della scadenza.";
        // A one-digit day such as "9" is refused even though the number itself is valid.
        QTest::newRow("giorno corto") << "txtGiorno"
                                      << "9" << p + "il giorno della scadenza usando due cifre.";
        QTest::newRow("mese") << "txtMese"
                              << " " << p + "il mese della scadenza.";
        QTest::newRow("ora") << "txtOreApp"
                             << "" << p + "l'ora dell'appuntamento.";
        QTest::newRow("minuti") << "txtMinutiApp"
                                << "" << p + "i minuti dell'ora dell'appuntamento.";
        QTest::newRow("ora corta") << "txtOreApp"
                                   << "8" << p + "l'ora dell'appuntamento usando due cifre.";
        QTest::newRow("avviso") << "txtAvviso"
                                << "" << p + "i giorni di preavviso.";
        QTest::newRow("veicolo") << "txtVeicolo"
                                 << "" << p + "il tipo di veicolo.";
        QTest::newRow("targa") << "txtTarga"
                               << "" << p + "il numero di targa del veicolo.";
        QTest::newRow("manutenzione") << "txtManutenzione"
                                      << "" << p + "il tipo di manutenzione da effettuare.";
        QTest::newRow("mese fuori elenco")
            << "txtMese"
            << "Aprilee"
            << "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la "
               "scheda è necessario indicare una data valida.";
        // With the month left as Aprile by compila, day 31 gives 31/04/2024, which does not exist.
        QTest::newRow("data inesistente")
            << "txtGiorno"
            << "31"
            << "Attenzione: la data 31/04/2024 non esiste.\n\r\n\rPer poter salvare la scheda è "
               "necessario indicare una data valida.";
    }
    // Each failing check stops the save with its message and writes nothing.
    void controlli()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valore);
        QFETCH(QString, messaggio);
        b.mostra(f);
        apri();
        compila();
        // Typed into a combo that no longer has the focus, so its exit rule has run.
        f->findChild<QWidget *>("txtNote")->setFocus();
        Imposta(f, campo, valore);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, messaggio);
        // The archive stays empty, so a refused save writes no bytes.
        QCOMPARE(b.leggi("2024.sca").size(), 0);
        // No position is shown, so the card was never stored.
        QCOMPARE(Testo(f, "lblPosizione"), QString());
    }

    // A first save appends, a second rewrites in place; the bytes follow the layout.
    void salvaERiscrive()
    {
        b.mostra(f);
        apri();
        compila();
        // The month is stored as typed, in lower case, while the date is still built as
        // 09/04/2024.
        Imposta(f, "txtMese", "aprile");
        // An empty cost is saved as "0,00".
        Imposta(f, "txtCosto", "");
        f->findChild<QCheckBox *>("chkEffettuata")->setChecked(true);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata salvata in archivio."));
        // Positions count from 1, so the first appended record is position 1.
        QCOMPARE(Testo(f, "lblPosizione"), QString("1"));
        const QByteArray r = b.leggi("2024.sca");
        // Exactly one record of 1328 bytes.
        QCOMPARE(r.size(), 1328);
        const Scheda s(TScadenza(), r);
        QCOMPARE(s.testo("Data"), QString("09/04/2024"));
        QCOMPARE(s.testo("Ora"), QString("08:30"));
        QCOMPARE(s.testo("Anno"), QString("2024"));
        QCOMPARE(s.testo("Mese"), QString("aprile"));
        QCOMPARE(s.testo("Costo"), QString("0,00"));
        QCOMPARE(s.testo("Effettuata"), kFlagSi);
        QCOMPARE(s.testo("DaConfermare"), kFlagNo);
        Imposta(f, "txtNote", "richiamare");
        // At position 1 the save overwrites that record in place: the archive stays 1328 bytes
        // instead of growing to 2656.
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo,
                 QString("Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."));
        QCOMPARE(b.leggi("2024.sca").size(), 1328);
        QCOMPARE(Scheda(TScadenza(), b.leggi("2024.sca")).testo("Note"), QString("richiamare"));
    }

    // Duplicate keeps all but date and time; the copy is appended; the arrows step through.
    void duplicaENaviga()
    {
        b.mostra(f);
        apri();
        // With no saved card yet, Duplica only warns.
        Clic(f, "cmdDuplica");
        QVERIFY(b.ultimo().testo.startsWith("Attenzione: la duplicazione di una scheda"));
        compila();
        Clic(f, "cmdSalva");
        Clic(f, "cmdDuplica");
        QVERIFY(b.ultimo().testo.startsWith("E' ora possibile apportare"));
        // The duplicate clears the day and month, resets the hours to "00", keeps the plate and
        // clears the position, so its save appends.
        QCOMPARE(Testo(f, "txtGiorno"), QString());
        QCOMPARE(Testo(f, "txtMese"), QString());
        QCOMPARE(Testo(f, "txtOreApp"), QString("00"));
        QCOMPARE(Testo(f, "txtTarga"), QString("AB123CD"));
        QCOMPARE(Testo(f, "lblPosizione"), QString());
        Imposta(f, "txtGiorno", "10");
        Imposta(f, "txtMese", "Maggio");
        Imposta(f, "txtOreApp", "09");
        Clic(f, "cmdSalva");
        // The copy lands after the first record: position 2 and two records' worth of bytes.
        QCOMPARE(Testo(f, "lblPosizione"), QString("2"));
        QCOMPARE(b.leggi("2024.sca").size(), 2 * 1328);
        Clic(f, "cmdPrimo");
        QCOMPARE(Testo(f, "txtGiorno"), QString("09"));
        QCOMPARE(Testo(f, "lblData"), QString("09/04/2024"));
        b.messaggi.clear();
        // Going back from the first record stays there and shows no message.
        Clic(f, "cmdIndietro");
        QVERIFY(b.messaggi.isEmpty());
        Clic(f, "cmdAvanti");
        QCOMPARE(Testo(f, "txtMese"), QString("Maggio"));
        // Going forward from the last record likewise stays at position 2 without a message.
        Clic(f, "cmdAvanti");
        QVERIFY(b.messaggi.isEmpty());
        QCOMPARE(Testo(f, "lblPosizione"), QString("2"));
        Clic(f, "cmdNuovo");
        // A new card starts with its defaults and keeps the open year.
        QCOMPARE(Testo(f, "txtCosto"), QString("0,00"));
        QCOMPARE(Testo(f, "txtMinutiApp"), QString("00"));
        QCOMPARE(Testo(f, "lblAnno"), QString("2024"));
        // From a new card without a position, Avanti goes to record 1.
        Clic(f, "cmdAvanti");
        QCOMPARE(Testo(f, "lblPosizione"), QString("1"));
    }

    // Every row of the editor's field table and of the controls beside the fields, and the
    // start panel's year, against the window.
    void tabellaCampi_data()
    {
        // One row for each control checked against the window: the editor's fields, its buttons
        // and captions, and the start panel.
        QTest::addColumn<RigaCampo>("riga");
        // A mix of letters, an accented letter, symbols, a digit and spaces. A free field keeps
        // its first capacita characters, so a capacity of 2 gives "ab".
        const QString libero = QStringLiteral("ab è&/°< 1 ");
        // Control name, caption text and maximum length, in the order Enter moves through them.
        const std::tuple<const char *, const char *, int> campi[] = {
            {"txtGiorno", "Giorno:", 2},
            {"txtMese", "Mese:", 10},
            {"txtOreApp", "Ore:", 2},
            {"txtMinutiApp", "Minuti:", 2},
            {"txtAvviso", "Avvisa n.", 3},
            {"txtConducente", "Proprietario o responsabile:", 50},
            {"txtCodFisc", "Codice fiscale:", 16},
            {"txtRecapito", "Recapito preferenziale:", 50},
            {"txtVeicolo", "Tipo veicolo:", 50},
            {"txtMarca", "Marca:", 50},
            {"txtModello", "Modello:", 50},
            {"txtColore", "Colore:", 50},
            {"txtAlimentazione", "Alimentazione:", 50},
            {"txtTarga", "Targa:", 30},
            {"txtManutenzione", "Tipo manutenzione:", 50},
            {"txtDettagli", "Dettagli intervento:", 250},
            {"txtOfficina", "Ricambi sostituiti:", 250},
            {"txtCosto", "Costo intervento:", 15},
            {"txtContatto", "Meccanico esecutore:", 50},
            {"txtNote", "Note:", 250},
        };
        // Zero-padded two-digit numbers, for example numeri(0, 3) gives 00, 01, 02, 03.
        auto numeri = [](int da, int a) {
            QStringList l;
            for (int i = da; i <= a; ++i)
                l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            return l;
        };
        const int n = int(std::size(campi));
        for (int i = 0; i < n; ++i) {
            const auto &[nome, didascalia, capacita] = campi[i];
            RigaCampo r;
            r.controllo = nome;
            // The caption's name is the control's name with "tit" in place of its first three
            // letters, so txtGiorno gives titGiorno.
            r.etichetta = "tit" + r.controllo.mid(3);
            r.didascalia = QString::fromUtf8(didascalia);
            r.capacita = capacita;
            r.campo = true;
            r.evidenzia = true;
            // Enter moves to the next row's control and wraps around at the end: for the 20th row,
            // (19 + 1) % 20 = 0, so txtNote leads back to txtGiorno.
            r.invio = std::get<0>(campi[(i + 1) % n]);
            r.digitato = libero;
            r.atteso = libero.left(capacita);
            // Pairs of text set before leaving the field and text expected after; for free fields
            // the spaces are kept.
            r.uscite = {{" a b ", " a b "}};
            // The first four rows are the day, month, hour and minute combos.
            if (i < 4) {
                // A value only from the list: typing inserts nothing, leaving keeps an item.
                r.capacita = 0;
                r.digitato = "1a ";
                r.atteso = "";
                r.voci = i == 0   ? numeri(1, 31)
                         : i == 1 ? QStringList{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                "Settembre", "Ottobre",  "Novembre", "Dicembre"}
                         : i == 2 ? numeri(0, 23)
                                  : numeri(0, 59);
                // Leaving keeps a list item, such as the fifth one ("05" or "Maggio"), and keeps
                // an empty text. It clears anything else: "32" for the day, "gennaio" for the
                // month since case matters, "24" for the hour, "60" for the minutes, and "x".
                r.uscite = {{r.voci.at(4), r.voci.at(4)},
                            {"", ""},
                            {i == 1   ? "gennaio"
                             : i == 2 ? "24"
                             : i == 3 ? "60"
                                      : "32",
                             ""},
                            {"x", ""}};
            }
            // Only digits get into the notice field, so "1a,2 -" becomes "12".
            if (r.controllo == "txtAvviso") {
                r.riempi = u'1';
                r.digitato = "1a,2 -";
                r.atteso = "12";
                r.allineamento = Qt::AlignHCenter;
            }
            // Spaces are dropped and Latin letters are uppercased, while "è" is kept as typed: "
            // rss mra è " becomes "RSSMRAè".
            if (r.controllo == "txtCodFisc" || r.controllo == "txtTarga") {
                r.digitato = QStringLiteral(" rss mra è ");
                r.atteso = QStringLiteral("RSSMRAè");
            }
            // Only digits and the comma are accepted, so "1a2.,5- " becomes "12,5". On leaving,
            // the value gets at least two decimals and at most four, rounding "1,23456" to
            // "1,2346". An empty, blank or bare-comma value, or one with two commas, becomes
            // "0,00".
            if (r.controllo == "txtCosto") {
                r.riempi = u'1';
                r.digitato = "1a2.,5- ";
                r.atteso = "12,5";
                r.uscite = {{"", "0,00"},         {"  ", "0,00"},        {",", "0,00"},
                            {"7", "7,00"},        {",5", "0,50"},        {"12,5", "12,50"},
                            {"12,345", "12,345"}, {"1,23456", "1,2346"}, {"1,2,3", "0,00"}};
            }
            QTest::newRow(nome) << r;
        }

        // A row that checks only a control's tooltip.
        auto controllo = [](const QString &nome, const QString &suggerimento) {
            RigaCampo r;
            r.controllo = nome;
            r.suggerimento = suggerimento;
            return r;
        };
        const std::pair<const char *, const char *> suggerimenti[] = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda "
                           "duplicando i dati correnti."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdImporta", "Importa i dati dal parco automezzi."},
            {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
            {"cmdDaEffettuare",
             "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
            {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"btnCodFisc", "Controlla il codice fiscale."},
        };
        for (const auto &[nome, frase] : suggerimenti)
            QTest::newRow(nome) << controllo(nome, QString::fromUtf8(frase));
        // Check boxes carry their caption themselves, so the control is also its own caption.
        for (const auto &[nome, testo, frase] :
             {std::tuple{"chkDaConfermare", "Appuntamento da confermare",
                         "Spunta questa casella per annotare che l'appuntamento è in attesa di "
                         "conferma."},
              {"chkEffettuata", "Manutenzione effettuata",
               "Spunta questa casella per annotare che la manutenzione è stata effettuata."}}) {
            RigaCampo r = controllo(nome, QString::fromUtf8(frase));
            r.etichetta = nome;
            r.didascalia = QString::fromUtf8(testo);
            QTest::newRow(nome) << r;
        }
        // Plain captions beside the date, time and notice fields.
        for (const auto &[nome, testo] : {std::pair{"titDataScadenza", " Data scadenza: "},
                                          {"titOraAppuntamento", " Ora appuntamento: "},
                                          {"titAvvisoGiorni", "giorni prima della scadenza."}}) {
            RigaCampo r;
            r.controllo = r.etichetta = nome;
            r.didascalia = QString::fromUtf8(testo);
            QTest::newRow(nome) << r;
        }

        // Rows that check only the background of these two controls.
        for (const QString nome : {"panInfo", "lblPosizione"}) {
            RigaCampo r;
            r.controllo = nome;
            r.sfondo = true;
            QTest::newRow(qPrintable(nome + " sfondo")) << r;
        }

        // The start panel.
        RigaCampo anno;
        anno.controllo = "txtAnno";
        anno.capacita = 4;
        anno.riempi = u'1';
        anno.campo = true;
        anno.invio = "btnApri";
        anno.digitato = "2a0,2 4.";
        anno.atteso = "2024";
        anno.pannello = "avvio";
        QTest::newRow("txtAnno") << anno;
        // Captions of the start panel, checked with the editor closed.
        for (const auto &[nome, testo] :
             {std::pair{"btnApri", "Apri"},
              {"btnOK", "OK"},
              {"btnGiorno", "SCADENZE DEL GIORNO"},
              {"btnMese", "SCADENZE DEL MESE"},
              {"imgPresenti", "Ci sono scadenze"},
              {"imgAssenti", "Non ci sono scadenze"},
              {"titArchivio", "Accedi all'archivio annuale per inserire o modificare le scadenze."},
              {"lblArchivio", "Indicare l'anno solare e premere Apri."},
              {"titImminenti", "Visualizza le scadenze imminenti."},
              {"lblImminenti", "Premere OK per ottenere l'elenco delle scadenze."}}) {
            RigaCampo r;
            r.controllo = r.etichetta = nome;
            r.didascalia = QString::fromUtf8(testo);
            r.pannello = "avvio";
            QTest::newRow(nome) << r;
        }
    }
    void tabellaCampi()
    {
        QFETCH(RigaCampo, riga);
        // The stand-in start menu must not lie over the form the mouse is moved on.
        Finestre::trova("frmAvvio")->hide();
        b.mostra(f);
        // Editor rows need a year open; start panel rows are checked before any year is opened.
        if (riga.pannello.isEmpty()) apri();
        QCOMPARE(f->EditorVisibile(), riga.pannello.isEmpty());
        // A control to move the focus to, which is never the row's own control: txtDettagli itself
        // uses txtNote instead.
        const QString altrove = riga.pannello == "avvio"          ? "btnApri"
                                : riga.controllo == "txtDettagli" ? "txtNote"
                                                                  : "txtDettagli";
        TabellaCampi::Verifica(f, riga, altrove);
        // A failed table check ends the row before the extra checks.
        if (QTest::currentTestFailed()) return;
        if (riga.controllo == "btnCodFisc") {
            // Digits alone are a VAT number; anything else, or nothing, a tax code.
            QCOMPARE(TabellaCampi::ControlloCodice(f, " 01234567890 "),
                     QStringList({"TfrmPartitaIva", "01234567890"}));
            QCOMPARE(TabellaCampi::ControlloCodice(f, " RSSMRA80A01H501U "),
                     QStringList({"TfrmCodFisc", "RSSMRA80A01H501U"}));
            QCOMPARE(TabellaCampi::ControlloCodice(f, ""), QStringList({"TfrmCodFisc", ""}));
        }
        // Only the combo rows go on to the key test.
        if (riga.voci.isEmpty()) return;
        // Backspace or Delete empties the whole combo text.
        auto *c = Figlio<QComboBox>(f, riga.controllo);
        for (const Qt::Key tasto : {Qt::Key_Backspace, Qt::Key_Delete}) {
            c->setFocus();
            c->setEditText(riga.voci.at(2));
            // With the cursor after the first character, either key would normally remove a single
            // character; the combo empties the whole text instead.
            c->lineEdit()->setCursorPosition(1);
            QTest::keyClick(QApplication::focusWidget(), tasto);
            QCOMPARE(c->currentText(), QString());
        }
    }

    // The form keeps within its size with the editor shown, so no field lies off screen.
    void dimensione()
    {
        b.mostra(f);
        apri();
        QVERIFY(f->EditorVisibile());
        const QSize minimo = f->minimumSizeHint();
        // The minimum size hint must fit within 1016 by 713; on failure the actual size is
        // printed.
        QVERIFY2(minimo.width() <= 1016 && minimo.height() <= 713,
                 qPrintable(QStringLiteral("%1 x %2").arg(minimo.width()).arg(minimo.height())));
    }

    // After "Duplica" only the day is lit, also once the message's own window has come and
    // gone, and the next field entered is the only one lit.
    void duplicaUnaSolaEvidenza()
    {
        b.mostra(f);
        apri();
        compila();
        Clic(f, "cmdSalva");
        QCOMPARE(Testo(f, "lblPosizione"), QString("1"));
        // Lists the visible widgets whose names start with "eff", which are the field highlights.
        auto accesi = [this] {
            QStringList l;
            for (QWidget *w : f->findChildren<QWidget *>())
                if (w->objectName().startsWith("eff") && !w->isHidden()) l << w->objectName();
            return l;
        };
        auto *marca = Figlio<QLineEdit>(f, "txtMarca");
        marca->setFocus();
        // Typing in Marca lights its highlight and no other.
        QTest::keyClick(marca, Qt::Key_X);
        QCOMPARE(accesi(), QStringList{"effMarca"});
        // The information takes the focus into a window of its own, as the real box does.
        Messaggi::impostaRisponditore([](const Messaggi::Richiesta &r) {
            QMessageBox box(QMessageBox::Information, QString(), r.testo, QMessageBox::Ok);
            // The zero-delay timer runs once exec has started the box's loop. The check comes
            // after accept, so the box always closes even when it never became active.
            QTimer::singleShot(0, &box, [&box] {
                const bool attiva = QTest::qWaitForWindowActive(&box);
                box.accept();
                QVERIFY(attiva);
            });
            box.exec();
            return QMessageBox::Ok;
        });
        Clic(f, "cmdDuplica");
        // Activation is handed back to the form, and pending events are flushed, so the focus is
        // restored before the highlights are read.
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCoreApplication::processEvents();
        QCOMPARE(Testo(f, "lblPosizione"), QString());
        QCOMPARE(TabellaCampi::Fuoco(), QString("txtGiorno"));
        QCOMPARE(accesi(), QStringList{"effGiorno"});
        // A mouse focus reason, as from a click, moves the single highlight to Note.
        Figlio<QWidget>(f, "txtNote")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(accesi(), QStringList{"effNote"});

        // Left through "Esci" and opened again: only the day, where "Apri" puts the focus.
        Clic(f, "cmdEsci");
        QVERIFY(!f->isVisible());
        b.mostra(f);
        apri();
        QCOMPARE(TabellaCampi::Fuoco(), QString("txtGiorno"));
        QCOMPARE(accesi(), QStringList{"effGiorno"});
    }

    // A combo keeps only a text from its own list when the focus leaves it.
    void comboFuoriElenco()
    {
        b.mostra(f);
        apri();
        auto *ore = f->findChild<QComboBox *>("txtOreApp");
        ore->setFocus();
        // "24" is outside the hour list of 00 to 23.
        ore->setEditText("24");
        f->findChild<QWidget *>("txtAvviso")->setFocus();
        QCOMPARE(ore->currentText(), QString());
    }

    // The fleet picker with the key "scadenzario" writes the nine vehicle and owner fields
    // and leaves the position.
    void importaVeicolo()
    {
        // One fleet record with the nine fields: the plate gets its own value and every other
        // field gets its name plus "_v".
        Scheda v(TAutomezzo());
        const QStringList campi = {"Veicolo", "Marca",      "Modello", "Colore",  "Alimentazione",
                                   "Targa",   "Conducente", "CodFisc", "Recapito"};
        for (const QString &c : campi)
            v.imposta(c, c == "Targa" ? "XY999ZZ" : c + "_v");
        b.scrivi(kFileFlotta, v.dati());
        b.mostra(f);
        apri();
        // A position is preset so the test can show that the import leaves it untouched.
        Imposta(f, "lblPosizione", "3");
        TfrmTrovaFlotta t;
        // The key in lblMemory selects the schedule as the picker's target.
        t.lblMemory()->setText("scadenzario");
        QVERIFY(t.CercaInArchivio());
        // Selecting the first row and double-clicking it carries the record into the editor.
        t.lstRecords->Seleziona(0);
        t.lstRecordsDblClick();
        for (const QString &c : campi) {
            const QString controllo = "txt" + c;
            QCOMPARE(Testo(f, controllo), c == "Targa" ? QString("XY999ZZ") : c + "_v");
        }
        QCOMPARE(Testo(f, "lblPosizione"), QString("3"));
    }

    // The card is filled from the controls, unsaved edits included.
    void scheda()
    {
        b.mostra(f);
        apri();
        compila();
        // The card is read before any save, so it reflects only what compila typed.
        const auto r = f->RigheScheda();
        QCOMPARE(r.size(), 24);
        // The date is shown with the month's name: 09 Aprile 2024.
        QCOMPARE(r[0], (std::pair<QString, QString>{"Data scadenza:", "09 Aprile 2024"}));
        QCOMPARE(r[1], (std::pair<QString, QString>{"Ora appuntamento:", "08:30"}));
        QCOMPARE(r[2], (std::pair<QString, QString>{"Giorni preavviso:", "7"}));
        QCOMPARE(r[14].first, QString("Ricambi sostituiti:"));
        // The cost was never typed, so the card shows its default "0,00".
        QCOMPARE(r[15], (std::pair<QString, QString>{"Costo intervento:", "0,00"}));
        QCOMPARE(r[18], (std::pair<QString, QString>{"Appuntamento da confermare:", "No"}));
        // The last row is a blank pair.
        QCOMPARE(r[23], (std::pair<QString, QString>{" ", " "}));
        // Printing adds one entry to the bench's print log.
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe.size(), 1);
    }

    // The help of the editor and of the start panel: its topic and its ten paragraphs.
    void guida()
    {
        b.mostra(f);
        // The start panel's help opens from imgGuida; its paragraphs are separated by blank CRLF
        // lines.
        const GuidaLetta avvio = LeggiGuidaAperta(f, "imgGuida");
        QCOMPARE(avvio.argomento, QString("Applicazione Scadenzario Manutenzioni."));
        QCOMPARE(avvio.testo.split("\r\n\r\n").size(), 10);
        apri();
        // The editor's help carries the same text as the start panel's.
        QCOMPARE(LeggiGuidaAperta(f).testo, avvio.testo);
    }

    // The warning with the real sound back end, on the real file and on a file that is not
    // a sound: playing it, a second warning over the first and stopping it all come back
    // cleanly, and nothing stays loaded after the stop.
    void lettoreVero_data()
    {
        QTest::addColumn<bool>("vero");
        QTest::newRow("Avviso.mp3") << true;
        QTest::newRow("non un suono") << false;
    }
    void lettoreVero()
    {
        QFETCH(bool, vero);
        // The player is a module of its own: it must be found.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("brennomar_suono")));
        // An empty hook sends calls to the real back end instead of the log.
        Suono::impostaRegistratore({});
        // 4000 bytes of "x" under the same name, a file that is not a sound.
        if (!vero) b.scrivi("Avviso.mp3", QByteArray(4000, 'x'));
        Suono::riproduci(b.percorso("Avviso.mp3"));
        // The player counts as loaded right after the call, even for a file the back end will
        // refuse.
        QVERIFY(Suono::caricato());
        QTest::qWait(300); // the back end loads and starts, or gives up on the file
        // A second play is started over the first.
        Suono::riproduci(b.percorso("Avviso.mp3"));
        QVERIFY(Suono::caricato());
        QTest::qWait(100);
        // A stop unloads the player, whether the file played or was refused.
        Suono::ferma();
        QVERIFY(!Suono::caricato());
        Suono::ferma(); // a second stop finds nothing to stop
        QVERIFY(!Suono::caricato());
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
