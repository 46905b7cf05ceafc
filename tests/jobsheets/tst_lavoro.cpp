// The job-sheet editor: numbering, save checks, append and overwrite, navigation, the header
// fields, the 20 item rows and the windows it opens by name.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/FileIni.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "jobsheets/ImportaMagazzinoDoc.h"
#include "jobsheets/Lavoro.h"
#include "jobsheets/NumerazioneDoc.h"
#include "registries/TrovaClienti.h"
#include "ui/ListaRighe.h"
#include "ui/SchermataRicerca.h"

#include <QTimer>

namespace
{
// The archive's file name, resolved through b.percorso so that each test works in the bench's own
// folder; init points lblFile at it but never creates the file.
const QString kArchivio = QStringLiteral("2024.lav");

// The expected message texts are compared character for character with what the bench records, so
// these strings and the editor's own texts must match exactly, accents and line breaks included.
const QString kMarca = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la "
                                      "marca e il modello del veicolo.");
const QString kTarga = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                      "numero di targa del veicolo.");
const QString kCliente = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                        "il nome o la ragione sociale del cliente.");
const QString kNumero = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                       "il numero della Scheda di Lavoro.");
const QString kDataVuota = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                          "indicare la data della Scheda di Lavoro.");
// The "\n\r\n\r" pairs are part of the compared text, so they have to be kept exactly as written.
const QString kDataErrata = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                           "Per poter salvare la scheda è necessario indicare "
                                           "una data valida nel formato gg/mm/anno.");
// The two success texts tell an append of a new sheet (kInserita) apart from a rewrite of a sheet
// already stored (kModificata), and aggiungiESovrascrivi depends on that difference.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown by each arrow command when there is no stored sheet to step to.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// Builds n job-sheet records back to back, numbered 1..n with plates "AB1".."ABn". Record 2 alone
// gets the warranty flag "forse", which is neither yes nor no. With n of 0 the result is empty.
// The tests compare archive bytes against Schede(k) and size archives in steps of 6230 per record.
QByteArray Schede(int n)
{
    QByteArray dati;
    for (int i = 1; i <= n; ++i) {
        // A new record on each pass, so no field carries over from the previous sheet.
        Scheda s(TSchedaLavoro());
        s.imposta("NumScheda", QString::number(i));
        s.imposta("Targa", QStringLiteral("AB%1").arg(i));
        s.imposta("Garanzia", i == 2 ? QStringLiteral("forse") : kFlagSi);
        dati += s.dati();
    }
    return dati;
}

// A dialog standing in for a window of another application: it notes its key and its
// quantity and closes.
struct Aperture {
    // The text of the dialog's lblMemory label, which carries the caller's key; it is empty when
    // the label is absent.
    QStringList chiavi;
    // The text of txtQuant when the timer fires. It starts as "0" unless the opener writes into
    // it.
    QStringList quantita;
    // The window title the opener gave the dialog, checked for the numbering dialog.
    QStringList titoli;
};

// Registers a factory under nome that builds a throwaway dialog with a txtQuant preset to "0". The
// lambda captures a by reference, so its Aperture must outlive every opening. Each test therefore
// registers the factory again with {} before that local goes out of scope.
void FintaFinestra(const QString &nome, Aperture &a)
{
    Finestre::registraFabbrica(nome, [&a](QWidget *p) -> QDialog * {
        auto *d = new QDialog(p);
        auto *q = new QLineEdit(QStringLiteral("0"), d);
        q->setObjectName(QStringLiteral("txtQuant"));
        // The zero-delay timer fires once the dialog's event loop is running, after the opener has
        // set the label, quantity and title, so what gets recorded is what the editor passed in.
        // The timer is parented to d and is dropped if d is destroyed first.
        QTimer::singleShot(0, d, [d, q, &a] {
            auto *m = d->findChild<QLabel *>(QStringLiteral("lblMemory"));
            a.chiavi << (m ? m->text() : QString());
            a.quantita << q->text();
            a.titoli << d->windowTitle();
            // Rejecting ends the modal loop, so the click that opened the dialog returns.
            d->reject();
        });
        return d;
    });
}
} // namespace

// Drives one TfrmLavoro created once for the whole run. Before every test function, init gives it
// a fresh bench and a cleared sheet. cleanup closes the bench, and cleanupTestCase releases every
// window.
class TestLavoro : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // The editor under test. It is registered with Finestre in initTestCase and released through
    // Finestre::distruggiTutte.
    TfrmLavoro *e = nullptr;

    // Fills the five fields that the save checks require, with values that pass every check. Tests
    // start from this and then blank or change one field.
    void compila()
    {
        Imposta(e, "txtMarca", "Fiat Panda");
        Imposta(e, "txtTarga", "AB123CD");
        Imposta(e, "txtCliente", "Rossi Mario");
        Imposta(e, "txtNumScheda", "7");
        // The same date that impData stamps in these tests, so a proposed or stamped date compares
        // equal to it.
        Imposta(e, "txtData", "05/03/2024");
    }
    // The name of the focused control (pointers of a focus that moved compare poorly).
    static QString fuoco()
    {
        // focusWidget is null when no widget has focus, and the name is then empty.
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

private slots:
    // One editor shown for the whole run. Test functions share it, so each must leave nothing that
    // init cannot reset.
    void initTestCase()
    {
        e = new TfrmLavoro;
        Finestre::registra("frmLavoro", e, &frmLavoro);
        e->mostra();
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    // The steps run in order: a fresh bench, the archive path, an active window, then a show-time
    // reset.
    void init()
    {
        b.prepara();
        Imposta(e, "lblFile", b.percorso(kArchivio));
        e->activateWindow();
        // Focus comparisons through fuoco() need an active window; without one, focusWidget can
        // stay null.
        QVERIFY(QTest::qWaitForWindowActive(e));
        e->AllaMostra(); // what every showing does
        // Cleared after AllaMostra so that each test counts only the messages its own actions
        // raise.
        b.messaggi.clear();
    }
    void cleanup() { b.chiudi(); }

    // Showing clears the sheet: no number, total "0,00", panel hidden, focus on the vehicle.
    void allaMostra()
    {
        // Every kind of state is dirtied first (fields, position, panel, combo) so that each
        // assertion shows AllaMostra resetting it.
        compila();
        Imposta(e, "lblPosizione", "3");
        e->MostraDettagli(true);
        Figlio<QComboBox>(e, "txtStato")->setCurrentIndex(2);
        e->AllaMostra();
        QCOMPARE(Testo(e, "txtNumScheda"), QString());
        QCOMPARE(Testo(e, "txtMarca"), QString());
        QCOMPARE(Testo(e, "txtTotFattura"), QString("0,00"));
        QCOMPARE(Testo(e, "lblPosizione"), QString());
        QCOMPARE(Figlio<QComboBox>(e, "txtStato")->currentIndex(), -1);
        QVERIFY(!e->DettagliVisibili());
        QCOMPARE(fuoco(), QString("txtVeicolo"));
        // Showing alone does not create the archive; only commands that open it do, as
        // numeroProposto shows.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
    }

    // "Nuovo": the numbering start (1 when missing) plus the sheets stored, and today's date.
    void numeroProposto_data()
    {
        // "-" means no numbering file and "dir" a folder in its place. Any other value is written
        // verbatim as the settings file.
        QTest::addColumn<QString>("ini"); // "-": no file, "dir": a folder in its place
        QTest::addColumn<QByteArray>("archivio");
        QTest::addColumn<QString>("numero");
        // Worked: with start 100 and three whole records the proposal is 100 + 3 = 103. A missing
        // or blank start counts as 1, so two records give 3, and no settings with no archive give
        // 1.
        QTest::newRow("senza impostazioni") << "-" << QByteArray() << "1";
        QTest::newRow("inizio 100 e tre schede") << "[Numerazione Schede Lavoro]\r\nInizio=100\r\n"
                                                 << Schede(3) << "103";
        QTest::newRow("inizio vuoto") << "[Numerazione Schede Lavoro]\r\nInizio= \r\n"
                                      << Schede(2) << "3";
        QTest::newRow("impostazioni sono una cartella") << "dir" << Schede(1) << "2";
        // Only whole records count: two records plus 100 stray bytes still give 1 + 2 = 3.
        QTest::newRow("coda incompleta non contata")
            << "-" << Schede(2) + QByteArray(100, 'x') << "3";
        // "1O" ends in a letter O, not a zero. The start cannot be read, so no number is proposed
        // and the access error is raised.
        QTest::newRow("inizio illeggibile") << "[Numerazione Schede Lavoro]\r\nInizio=1O\r\n"
                                            << Schede(3) << "";
        // The largest signed 64-bit value; adding the stored record would overflow it, so no
        // number is proposed.
        QTest::newRow("inizio troppo grande")
            << "[Numerazione Schede Lavoro]\r\nInizio=9223372036854775807\r\n"
            << Schede(1) << "";
    }
    void numeroProposto()
    {
        QFETCH(QString, ini);
        QFETCH(QByteArray, archivio);
        QFETCH(QString, numero);
        // A folder at the settings path keeps the settings from being read as a file, and the
        // start then counts as 1.
        if (ini == "dir")
            QVERIFY(QDir().mkdir(b.percorso(kFileNumerazione)));
        else if (ini != "-")
            QVERIFY(b.scrivi(kFileNumerazione, ini.toLatin1()));
        // Empty archive data means no file is written, which lets the check at the end show that
        // Nuovo creates it.
        if (!archivio.isEmpty()) QVERIFY(b.scrivi(kArchivio, archivio));
        // Leftover text and an open panel, to show that Nuovo clears the sheet as showing does.
        Imposta(e, "txtMarca", "resto");
        e->MostraDettagli(true);
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtNumScheda"), numero);
        QCOMPARE(Testo(e, "txtMarca"), QString());
        QVERIFY(!e->DettagliVisibili());
        // On failure there is exactly one message, an error with the access text. Number and date
        // stay empty.
        if (numero.isEmpty()) {
            // The sheet stays cleared, without number and date.
            QCOMPARE(b.messaggi.size(), 1);
            QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Errore));
            QCOMPARE(b.messaggi[0].testo, LogicaScheda::MessaggioAccesso());
            QCOMPARE(Testo(e, "txtData"), QString());
        } else {
            QVERIFY(b.messaggi.isEmpty());
            QCOMPARE(Testo(e, "txtData"), QString("05/03/2024"));
        }
        QCOMPARE(fuoco(), QString("txtVeicolo"));
        // The archive now exists, untouched.
        QVERIFY(QFile::exists(b.percorso(kArchivio)));
        // Nuovo creates a missing archive but never changes its bytes; for the no-archive row both
        // sides are empty.
        QCOMPARE(b.leggi(kArchivio), archivio);
    }

    // An archive that cannot be opened: the access message, as an error for "Nuovo" and the
    // arrows but the first, as a warning for the first and for a save, which keeps the form.
    void archivioInaccessibile()
    {
        // A folder where the archive file belongs makes every command that opens the archive fail.
        QVERIFY(QDir().mkdir(b.percorso(kArchivio)));
        // Each command with the kind of message it must raise. cmdPrimo and cmdSalva warn; the
        // other four report an error.
        const QList<std::pair<const char *, Messaggi::Tipo>> comandi = {
            {"cmdNuovo", Messaggi::Tipo::Errore},    {"cmdPrimo", Messaggi::Tipo::Avviso},
            {"cmdIndietro", Messaggi::Tipo::Errore}, {"cmdAvanti", Messaggi::Tipo::Errore},
            {"cmdUltimo", Messaggi::Tipo::Errore},   {"cmdSalva", Messaggi::Tipo::Avviso}};
        // compila runs before each command so that cmdSalva passes the field checks and actually
        // reaches the archive, and so that what Nuovo cleared is filled again.
        for (const auto &[comando, tipo] : comandi) {
            compila();
            Clic(e, comando);
            QCOMPARE(b.messaggi.size(), 1);
            QCOMPARE(int(b.messaggi[0].tipo), int(tipo));
            QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioAccesso());
        }
        // After the last command, the failed save, the form keeps its fields and has no stored
        // position.
        QCOMPARE(Testo(e, "txtMarca"), QString("Fiat Panda"));
        QCOMPARE(Testo(e, "lblPosizione"), QString());
    }

    // The required fields in their order, then the date; each stop hides the panel, focuses
    // the field and writes nothing.
    void controlliInOrdine_data()
    {
        // The fields listed here are overwritten with two blanks, so a text of spaces alone must
        // count as empty.
        QTest::addColumn<QStringList>("vuoti");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("campo");
        // The order of the checks. Each early row blanks its field and every field after it, so
        // only the first one may be reported; tutti.mid(1), for example, blanks Targa onward and
        // expects kTarga.
        const QStringList tutti = {"txtMarca", "txtTarga", "txtCliente", "txtNumScheda", "txtData"};
        QTest::newRow("marca prima di tutto") << tutti << "" << kMarca << "txtMarca";
        QTest::newRow("targa") << tutti.mid(1) << "" << kTarga << "txtTarga";
        QTest::newRow("cliente") << tutti.mid(2) << "" << kCliente << "txtCliente";
        // Here the date is given, so the number is the only field missing.
        QTest::newRow("numero") << QStringList{"txtNumScheda"} << "05/03/2024" << kNumero
                                << "txtNumScheda";
        QTest::newRow("data vuota") << QStringList{"txtData"} << "" << kDataVuota << "txtData";
        // 31/02/2024 is not a real day, and a two-digit year is refused. Single-digit day and
        // month pass, and that row is saved.
        QTest::newRow("data inesistente")
            << QStringList() << "31/02/2024" << kDataErrata << "txtData";
        QTest::newRow("anno di due cifre")
            << QStringList() << "01/03/24" << kDataErrata << "txtData";
        // An empty campo marks the row whose save must pass.
        QTest::newRow("giorno e mese di una cifra")
            << QStringList() << "1/3/2024" << kInserita << "";
    }
    void controlliInOrdine()
    {
        QFETCH(QStringList, vuoti);
        QFETCH(QString, data);
        QFETCH(QString, messaggio);
        QFETCH(QString, campo);
        compila();
        // The row's date replaces the one from compila before the blanks are written.
        Imposta(e, "txtData", data);
        for (const QString &c : vuoti)
            Imposta(e, c, "  ");
        e->MostraDettagli(true);
        Clic(e, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].testo, messaggio);
        if (campo.isEmpty()) {
            // A passing save into a missing archive writes exactly one record of 6230 bytes.
            QCOMPARE(b.leggi(kArchivio).size(), 6230);
            QVERIFY(e->DettagliVisibili()); // a save that passes leaves the panel alone
            return;
        }
        // A failed check gives a warning, hides the panel, focuses the failing field and creates
        // no archive.
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QVERIFY(!e->DettagliVisibili());
        QCOMPARE(fuoco(), QString(campo));
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
    }

    // A new sheet is appended (over an incomplete tail), then rewritten at its place; an
    // empty total is saved as "0,00".
    void aggiungiESovrascrivi()
    {
        // Seven whole records followed by 50 stray bytes. The new sheet must take position 8 over
        // that tail, leaving exactly eight records.
        QVERIFY(b.scrivi(kArchivio, Schede(7) + QByteArray(50, 'x')));
        compila();
        // A total of blanks is shown and stored as "0,00" after the save.
        Imposta(e, "txtTotFattura", " ");
        Figlio<QCheckBox>(e, "chkRiconsegnato")->setChecked(true);
        // Sixty characters into a field of capacity 50 (see capacita below); the stored record
        // keeps the first 50.
        Imposta(e, "txtCliente", QString(60, QLatin1Char('R')));
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kInserita);
        QCOMPARE(Testo(e, "lblPosizione"), QString("8"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("0,00"));
        QByteArray dati = b.leggi(kArchivio);
        // 8 × 6230 bytes: the seven old records plus the new one, with the 50 tail bytes gone.
        QCOMPARE(dati.size(), 8 * 6230);
        // The records already stored are left byte for byte as they were.
        QCOMPARE(dati.left(7 * 6230), Schede(7));
        Scheda s(TSchedaLavoro(), dati.mid(7 * 6230));
        QCOMPARE(s.testo("TotFattura"), QString("0,00"));
        QCOMPARE(s.testo("Riconsegnato"), kFlagSi);
        QCOMPARE(s.testo("Cliente"), QString(50, QLatin1Char('R')));

        // The sheet now has position 8, so a second save rewrites record 8 (kModificata) and the
        // file keeps its size.
        Imposta(e, "txtKm", "120000");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        QCOMPARE(Testo(e, "lblPosizione"), QString("8"));
        dati = b.leggi(kArchivio);
        QCOMPARE(dati.size(), 8 * 6230);
        QCOMPARE(Scheda(TSchedaLavoro(), dati.mid(7 * 6230)).testo("Km"), QString("120000"));

        // A sheet loaded from the archive and saved rewrites that record.
        Clic(e, "cmdPrimo");
        Imposta(e, "txtMarca", "Lancia");
        Imposta(e, "txtCliente", "Bianchi");
        Imposta(e, "txtData", "01/01/2024");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        dati = b.leggi(kArchivio);
        QCOMPARE(dati.size(), 8 * 6230);
        QCOMPARE(Scheda(TSchedaLavoro(), dati.left(6230)).testo("Marca"), QString("Lancia"));
    }

    // The arrows over an archive of three, from each state.
    void navigazione_data()
    {
        // The position before the click; empty means a sheet that has never been saved.
        QTest::addColumn<QString>("posizione");
        QTest::addColumn<QString>("comando");
        // An empty attesa means nothing is loaded: the position and the marker number both stay.
        QTest::addColumn<QString>("attesa"); // "" : nothing shown
        // From an unsaved sheet, cmdPrimo, cmdIndietro and cmdAvanti all load record 1, while
        // cmdUltimo loads record 3.
        QTest::newRow("primo da nuova") << ""
                                        << "cmdPrimo"
                                        << "1";
        QTest::newRow("indietro da nuova") << ""
                                           << "cmdIndietro"
                                           << "1";
        QTest::newRow("avanti da nuova") << ""
                                         << "cmdAvanti"
                                         << "1";
        QTest::newRow("ultimo da nuova") << ""
                                         << "cmdUltimo"
                                         << "3";
        // At either end, stepping past the edge does nothing and raises no message.
        QTest::newRow("indietro dalla prima") << "1"
                                              << "cmdIndietro"
                                              << "";
        QTest::newRow("avanti dalla prima") << "1"
                                            << "cmdAvanti"
                                            << "2";
        QTest::newRow("indietro dall'ultima") << "3"
                                              << "cmdIndietro"
                                              << "2";
        QTest::newRow("avanti dall'ultima") << "3"
                                            << "cmdAvanti"
                                            << "";
        QTest::newRow("primo dall'ultima") << "3"
                                           << "cmdPrimo"
                                           << "1";
    }
    void navigazione()
    {
        QFETCH(QString, posizione);
        QFETCH(QString, comando);
        QFETCH(QString, attesa);
        // Schede numbers records 1..3, so the number loaded equals the position loaded.
        QVERIFY(b.scrivi(kArchivio, Schede(3)));
        // A marker that survives only when no record replaces the sheet.
        Imposta(e, "txtNumScheda", "in corso");
        Imposta(e, "lblPosizione", posizione);
        e->MostraDettagli(true);
        Clic(e, comando);
        QVERIFY(b.messaggi.isEmpty());
        // When a record loads, position and number must both equal attesa, because Schede numbers
        // records by position.
        QCOMPARE(Testo(e, "lblPosizione"), attesa.isEmpty() ? posizione : attesa);
        QCOMPARE(Testo(e, "txtNumScheda"), attesa.isEmpty() ? QString("in corso") : attesa);
        QVERIFY(e->DettagliVisibili()); // stepping leaves the panel alone
    }

    // An empty archive: the information, and "Avanti" forgets the position. A flag that is
    // neither "Sì" nor "No" leaves its box as it was.
    void archivioVuotoEFlag()
    {
        // init leaves no archive file, so every arrow reports kVuoto. Only cmdAvanti also clears
        // the position; the other three keep "2".
        for (const char *c : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
            Imposta(e, "lblPosizione", "2");
            Clic(e, c);
            QCOMPARE(b.ultimo().testo, kVuoto);
            QCOMPARE(Testo(e, "lblPosizione"), QString(c == QString("cmdAvanti") ? "" : "2"));
        }
        // Record 1 carries the warranty flag kFlagSi and record 2 carries "forse".
        QVERIFY(b.scrivi(kArchivio, Schede(2)));
        auto *garanzia = Figlio<QCheckBox>(e, "chkGaranzia");
        Clic(e, "cmdPrimo");
        QVERIFY(garanzia->isChecked());
        // Loading "forse" leaves the box checked as record 1 set it, while the other fields, such
        // as the plate AB2, still load.
        Clic(e, "cmdAvanti"); // record 2 holds "forse"
        QVERIFY(garanzia->isChecked());
        QCOMPARE(Testo(e, "txtTarga"), QString("AB2"));
    }

    // The header: the ring, the total's filter and normaliser, upper-casing, the stamps.
    void intestazione()
    {
        // Return moves focus around a ring. The last field, txtOlio, wraps to txtNumScheda, and
        // txtOraRiconsegna goes on to txtVeicolo, in the order of anello below.
        auto *olio = Figlio<QLineEdit>(e, "txtOlio");
        olio->setFocus();
        QTest::keyClick(olio, Qt::Key_Return);
        QCOMPARE(fuoco(), QString("txtNumScheda"));
        auto *ora = Figlio<QLineEdit>(e, "txtOraRiconsegna");
        ora->setFocus();
        QTest::keyClick(ora, Qt::Key_Return);
        QCOMPARE(fuoco(), QString("txtVeicolo"));

        auto *totale = Figlio<QLineEdit>(e, "txtTotFattura");
        totale->setFocus();
        totale->clear();
        // The typing filter drops letters and the dot: "1a2.,5" becomes "12,5".
        Digita(totale, "1a2.,5");
        QCOMPARE(totale->text(), QString("12,5"));
        // Return from the total moves to txtDataRiconsegna. Leaving the field pads it to two
        // decimals, so "12,5" becomes "12,50".
        QTest::keyClick(totale, Qt::Key_Return);
        QCOMPARE(fuoco(), QString("txtDataRiconsegna"));
        QCOMPARE(totale->text(), QString("12,50"));
        totale->setFocus();
        totale->clear();
        // Moving focus away from an emptied total turns it into "0,00".
        Figlio<QLineEdit>(e, "txtKm")->setFocus();
        QCOMPARE(totale->text(), QString("0,00"));

        auto *targa = Figlio<QLineEdit>(e, "txtTarga");
        targa->setFocus();
        // The plate is upper-cased and the space is dropped: "ab1 " becomes "AB1".
        Digita(targa, "ab1 ");
        QCOMPARE(targa->text(), QString("AB1"));

        // A stamp overwrites whatever the field holds with the date "05/03/2024" or the time
        // "09:07" that these tests expect for now.
        Imposta(e, "txtData", "vecchia");
        Clic(e, "impData");
        QCOMPARE(Testo(e, "txtData"), QString("05/03/2024"));
        Clic(e, "impOraAccetta");
        QCOMPARE(Testo(e, "txtOraAccetta"), QString("09:07"));
        // Focus stays on txtTarga after both stamp clicks.
        QCOMPARE(fuoco(), targa->objectName()); // a stamp takes no focus

        // A combo stores any text.
        Figlio<QComboBox>(e, "txtStato")->setEditText("In attesa ricambi");
        QCOMPARE(e->SchedaDaControlli().testo("Stato"), QString("In attesa ricambi"));
    }

    // The rows: normalisers on leaving, filters, the chain that stops on the exempt box.
    void normalizzatoriRighe_data()
    {
        // campo is the row field, testo the text set directly, and atteso what remains after focus
        // leaves.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // Quantity: blanks stay empty, 2 becomes 2,00, 0,126 rounds to 0,13, and the unreadable
        // ",,1" becomes 0,00. Price keeps 7,125 as it is and pads 10 to 10,00; the discount pads
        // 12,5 to 12,50.
        QTest::newRow("quantità vuota resta vuota") << "txtQuant03"
                                                    << "  "
                                                    << "";
        QTest::newRow("quantità intera") << "txtQuant03"
                                         << "2"
                                         << "2,00";
        QTest::newRow("quantità arrotondata") << "txtQuant03"
                                              << "0,126"
                                              << "0,13";
        QTest::newRow("quantità illeggibile") << "txtQuant03"
                                              << ",,1"
                                              << "0,00";
        QTest::newRow("prezzo con quattro decimali") << "txtPrezzo03"
                                                     << "7,125"
                                                     << "7,125";
        QTest::newRow("prezzo intero") << "txtPrezzo03"
                                       << "10"
                                       << "10,00";
        QTest::newRow("sconto") << "txtPercSconto03"
                                << "12,5"
                                << "12,50";
    }
    void normalizzatoriRighe()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        // Rows can take focus only while the panel is shown.
        Clic(e, "btnDettagli");
        auto *w = Figlio<QLineEdit>(e, campo);
        w->setFocus();
        // setText skips the typing filter, so only the normaliser that runs on leaving is
        // exercised.
        w->setText(testo);
        // Moving focus to another row field is what runs the normaliser.
        Figlio<QLineEdit>(e, "txtCodice03")->setFocus();
        QCOMPARE(w->text(), atteso);
    }

    // Opening the panel focuses txtQuant01. Return then walks row 5 from quantity to the exempt
    // box and stops there. Each row field filters what is typed in its own way, and closing the
    // panel hands focus back to btnDettagli.
    void tastiRighe()
    {
        Clic(e, "btnDettagli");
        QVERIFY(e->DettagliVisibili());
        QCOMPARE(fuoco(), QString("txtQuant01"));
        const QStringList catena = {"txtQuant05",  "txtCodice05",     "txtDescrizione05",
                                    "txtPrezzo05", "txtPercSconto05", "chkEs05"};
        Figlio<QWidget>(e, catena[0])->setFocus();
        for (int i = 1; i < catena.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(fuoco(), catena[i]);
        }
        // Return on chkEs05 keeps focus where it is, because the chain ends at the exempt box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fuoco(), QString("chkEs05"));

        auto *quant = Figlio<QLineEdit>(e, "txtQuant05");
        // Quantity keeps digits and the comma ("1.a,5" becomes "1,5"). Description drops '/' and
        // 'è', while code keeps every character.
        Digita(quant, "1.a,5");
        QCOMPARE(quant->text(), QString("1,5"));
        auto *desc = Figlio<QLineEdit>(e, "txtDescrizione05");
        Digita(desc, QStringLiteral("Olio/è 5W30"));
        QCOMPARE(desc->text(), QString("Olio 5W30"));
        auto *codice = Figlio<QLineEdit>(e, "txtCodice05");
        Digita(codice, QStringLiteral("A/è-1"));
        QCOMPARE(codice->text(), QStringLiteral("A/è-1"));

        // Closing hides the panel and returns focus to the button that opened it.
        Clic(e, "btnChiudi");
        QVERIFY(!e->DettagliVisibili());
        QCOMPARE(fuoco(), QString("btnDettagli"));
    }

    // The rows are stored column by column; a number that does not fit its field is refused
    // naming the field, with the row shown; a cut that keeps the value is stored.
    void righeSalvate_data()
    {
        // avviso is the field name that must appear in quotes in the refusal; when it is empty the
        // save must pass and the stored text must equal salvato.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("avviso"); // empty: saved
        QTest::addColumn<QString>("salvato");
        // Quantity has capacity 6, so 123456 fits and 1234567 is refused as "Quantità della riga
        // 3". Price has capacity 10: 12345678,50 is 11 characters, and dropping its trailing zero
        // gives "12345678,5", which fits without changing the value. 123456789,50 stays too long
        // either way.
        QTest::newRow("quantità di sei cifre") << "txtQuant03"
                                               << "123456"
                                               << ""
                                               << "123456";
        QTest::newRow("quantità che non entra") << "txtQuant03"
                                                << "1234567"
                                                << "Quantità della riga 3"
                                                << "";
        QTest::newRow("prezzo dal magazzino che non entra") << "txtPrezzo17"
                                                            << "123456789,50"
                                                            << "Prezzo unitario della riga 17"
                                                            << "";
        QTest::newRow("prezzo dal magazzino che entra") << "txtPrezzo17"
                                                        << "12345678,50"
                                                        << ""
                                                        << "12345678,5";
        // The header total also has capacity 10, and 11 digits are refused as "Importo totale".
        QTest::newRow("totale che non entra") << "txtTotFattura"
                                              << "12345678901"
                                              << "Importo totale"
                                              << "";
    }
    void righeSalvate()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, avviso);
        QFETCH(QString, salvato);
        compila();
        // A code in row 2 and the exempt box in row 20 give known bytes for checking the
        // column-by-column layout.
        Imposta(e, "txtCodice02", "FLT-1");
        Figlio<QCheckBox>(e, "chkEs20")->setChecked(true);
        auto *w = Figlio<QLineEdit>(e, campo);
        w->setText(testo);
        // Focus sits in the field, so the save takes focus away and the field's normaliser runs
        // before the checks.
        w->setFocus(); // the save leaves it, so its normaliser runs first
        Clic(e, "cmdSalva");
        if (!avviso.isEmpty()) {
            QCOMPARE(b.messaggi.size(), 1);
            QVERIFY2(b.messaggi[0].testo.contains("\"" + avviso + "\""),
                     qPrintable(b.messaggi[0].testo));
            // A refused row field shows the panel so that it can be focused; the header total
            // leaves the panel hidden.
            QCOMPARE(e->DettagliVisibili(), campo != "txtTotFattura");
            QCOMPARE(fuoco(), w->objectName());
            QVERIFY(!QFile::exists(b.percorso(kArchivio)));
            return;
        }
        QCOMPARE(b.ultimo().testo, kInserita);
        const QByteArray dati = b.leggi(kArchivio);
        const Scheda s(TSchedaLavoro(), dati);
        // mid(3) strips the "txt" prefix to get the record field's name, so txtQuant03 becomes
        // Quant03.
        QCOMPARE(s.testo(campo.mid(3)), salvato);
        // Row 2's code lies one 21-byte slot past the codes column at 2764: a length byte, here 5,
        // followed by "FLT-1".
        QCOMPARE(dati.mid(2764 + 21, 6), QByteArray("\x05"
                                                    "FLT-1"));
        // Row 20's exempt flag lies 19 slots of 3 bytes past its column start and must hold
        // exactly these three bytes.
        QCOMPARE(dati.mid(4664 + 19 * 3, 3), QByteArray("\x02\x53\xEC", 3));
    }

    // The windows opened by name: the row's picker with its key and quantity, the customer
    // picker and the numbering dialog with the key "lavoro"; each launcher hides the panel.
    void finestreAperte()
    {
        // Fake dialogs for every window the editor opens by name, all recording into the same
        // Aperture.
        Aperture a;
        FintaFinestra("frmImportaMagazzinoDoc", a);
        FintaFinestra("frmTrovaClienti", a);
        FintaFinestra("frmNumerazioneDoc", a);
        FintaFinestra("frmTrovaLavoro", a);
        Clic(e, "btnDettagli");
        // The blanks around the quantity are trimmed before it reaches the picker. Row 12 has no
        // quantity and shows "0".
        Imposta(e, "txtQuant05", " 3,00 ");
        Clic(e, "impMag05");
        Clic(e, "impMag12");
        // The row pickers leave the panel shown. Their key is "lav_art_" plus the two-digit row.
        QVERIFY(e->DettagliVisibili());
        QCOMPARE(a.chiavi, QStringList({"lav_art_05", "lav_art_12"}));
        QCOMPARE(a.quantita, QStringList({"3,00", "0"}));
        // Cleared so that the loop below records only the toolbar launchers.
        a = {};
        // Each of these opens its window with the key "lavoro" and hides the panel first. The
        // numbering dialog, second in the list, gets a title with a leading space.
        for (const char *c : {"cmdImporta", "cmdNumerazione", "cmdTrova"}) {
            e->MostraDettagli(true);
            Clic(e, c);
            QVERIFY(!e->DettagliVisibili());
        }
        QCOMPARE(a.chiavi, QStringList({"lavoro", "lavoro", "lavoro"}));
        QCOMPARE(a.titoli[1], QString(" Impostazione inizio numerazione Schede di Lavoro"));
        // Windows of the next issue are silent while they are not in the program.
        Clic(e, "cmdEsporta");
        Clic(e, "btnStampa");
        QVERIFY(b.messaggi.isEmpty());
        // The factories capture the local a by reference. They are registered again with {} so
        // later tests never reach a dialog that writes into a dead Aperture.
        for (const char *n :
             {"frmImportaMagazzinoDoc", "frmTrovaClienti", "frmNumerazioneDoc", "frmTrovaLavoro"})
            Finestre::registraFabbrica(n, {});
    }

    // The road of a row from the warehouse: the real picker, opened from row 5 with its
    // quantity, draws the stock and fills code, description and price of that row only.
    void rigaDalMagazzino()
    {
        // One stock item with 10 in stock at cost 2,5. After 3 are drawn, 7 remain, valued 7 × 2,5
        // = 17,50.
        Scheda articolo(TArticolo());
        articolo.imposta("Codice", "FLT-9");
        articolo.imposta("Descrizione", "Filtro olio");
        articolo.imposta("Prezzo", "12,50");
        articolo.imposta("Costo", "2,5");
        articolo.imposta("Giacenza", "10");
        QVERIFY(b.scrivi(kFileMagazzino, articolo.dati()));
        // The real picker class goes under the name the editor opens, in place of a fake dialog.
        Finestre::registraFabbrica<TfrmImportaMagazzinoDoc>("frmImportaMagazzinoDoc");
        Clic(e, "btnDettagli");
        Imposta(e, "txtQuant05", "3,00");
        Imposta(e, "txtPercSconto05", "5,00");
        QString chiave, quantita;
        // The zero-delay timer runs inside the modal loop the click starts. It finds the picker as
        // the active modal widget, reads its key and quantity, searches the stock, selects the
        // first record and confirms.
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<TfrmImportaMagazzinoDoc *>(QApplication::activeModalWidget());
            QVERIFY(f);
            chiave = f->ChiaveChiamante();
            quantita = f->txtQuant->text();
            QVERIFY(f->CercaInArchivio());
            f->lstRecords->Seleziona(0);
            f->btnAggiornaClick();
        });
        Clic(e, "impMag05");
        // Cleared straight away so that later tests do not open the real picker.
        Finestre::registraFabbrica("frmImportaMagazzinoDoc", {});
        QCOMPARE(chiave, QString("lav_art_05"));
        QCOMPARE(quantita, QString("3,00"));
        QCOMPARE(Testo(e, "txtCodice05"), QString("FLT-9"));
        QCOMPARE(Testo(e, "txtDescrizione05"), QString("Filtro olio"));
        QCOMPARE(Testo(e, "txtPrezzo05"), QString("12,50"));
        // Quantity and discount keep what was typed, and row 4 stays empty, so only row 5 is
        // filled.
        QCOMPARE(Testo(e, "txtQuant05"), QString("3,00"));
        QCOMPARE(Testo(e, "txtPercSconto05"), QString("5,00"));
        QCOMPARE(Testo(e, "txtCodice04"), QString());
        const Scheda dopo(TArticolo(), b.leggi(kFileMagazzino));
        // 10 in stock minus the 3 drawn.
        QCOMPARE(dopo.testo("Giacenza"), QString("7"));
        QCOMPARE(dopo.testo("Valore"), QString("17,50"));
    }

    // The customer picker's key fills the customer and the vehicle, and nothing else.
    void clienteDalPicker()
    {
        // Number and position are set to show that the customer data leaves them as they are.
        Imposta(e, "txtNumScheda", "5");
        Imposta(e, "lblPosizione", "2");
        Scheda c(TCliente());
        c.imposta("Cognome", "Rossi");
        c.imposta("Nome", "Mario");
        c.imposta("IndirizzoRes", "Via Roma 1");
        c.imposta("ComuneRes", "Forlì");
        c.imposta("CodFisc", "RSSMRA80A01D704X");
        c.imposta("Targa", "AB123CD");
        c.imposta("Marca", "Fiat Panda");
        // The customer record is written under the key "lavoro", and the editor fills its customer
        // and vehicle fields from it.
        QVERIFY(ScriviSchedaPerChiave("lavoro", TfrmTrovaClienti::Chiavi(), c, 9));
        QCOMPARE(Testo(e, "txtCliente"), QString("Rossi Mario"));
        // Street and town are joined with one space.
        QCOMPARE(Testo(e, "txtIndirizzoRes"), QStringLiteral("Via Roma 1 Forlì"));
        QCOMPARE(Testo(e, "txtCodFisc"), QString("RSSMRA80A01D704X"));
        QCOMPARE(Testo(e, "txtTarga"), QString("AB123CD"));
        QCOMPARE(Testo(e, "txtMarca"), QString("Fiat Panda"));
        QCOMPARE(Testo(e, "txtNumScheda"), QString("5"));
        QCOMPARE(Testo(e, "lblPosizione"), QString("2"));
    }

    // Every row of the header's field table, of the 20 item rows and of the controls beside
    // them, against the window.
    void tabellaCampi_data()
    {
        // One RigaCampo per control, each checked against the live window by
        // TabellaCampi::Verifica.
        QTest::addColumn<RigaCampo>("riga");
        // A mix of letters, accents, symbols and spaces that the free header fields keep in full,
        // only cut to their capacity.
        const QString libero = QStringLiteral("ab è&/°< 1 ");
        // For the tax code and the plate the text is upper-cased, its blanks are dropped and 'è'
        // is kept, giving "RSSMRAè".
        const QString maiuscolo = QStringLiteral(" rss mra è ");
        // The Return ring: each field's invio is the next one, and the last, txtOlio, wraps to
        // txtNumScheda.
        const QString anello[] = {"txtNumScheda",      "txtData",
                                  "txtPagamento",      "txtCliente",
                                  "txtCodFisc",        "txtRecapito",
                                  "txtIndirizzoRes",   "txtDataAccetta",
                                  "txtOraAccetta",     "txtLuogo",
                                  "txtMeccanico",      "txtAnomalie",
                                  "txtControlli",      "txtLavori",
                                  "txtRicambi",        "txtRaccomandazioni",
                                  "txtStato",          "txtAnnotazioni",
                                  "txtFattura",        "txtTotFattura",
                                  "txtDataRiconsegna", "txtOraRiconsegna",
                                  "txtVeicolo",        "txtMarca",
                                  "txtColore",         "txtImmatricolazione",
                                  "txtAlimentazione",  "txtTarga",
                                  "txtCarburante",     "txtKm",
                                  "txtTagliando",      "txtOlio"};
        // Captions of the tit labels, by the same index as anello.
        const QString didascalie[] = {"Scheda di Lavoro n.",
                                      "Data emissione:",
                                      "Modalità di pagamento:",
                                      "Cognome e nome cliente:",
                                      "Codice fiscale:",
                                      "Telefono preferenziale:",
                                      "Indirizzo e città di residenza:",
                                      "Data accettazione veicolo:",
                                      "Ora:",
                                      "Luogo intervento:",
                                      "Meccanico esecutore:",
                                      "Anomalie segnalate dal cliente:",
                                      "Controlli effettuati:",
                                      "Lavori eseguiti:",
                                      "Ricambi e materiali utilizzati:",
                                      "Raccomandazioni per il cliente:",
                                      "Stato dei lavori:",
                                      "Annotazioni:",
                                      "Numero e data ricevuta o fattura:",
                                      "Importo totale:",
                                      "Data riconsegna veicolo:",
                                      "Ora:",
                                      "Tipo veicolo:",
                                      "Marca e modello:",
                                      "Telaio:",
                                      "Data immatricolazione:",
                                      "Alimentazione:",
                                      "Targa:",
                                      "Livello carburante:",
                                      "Km percorsi:",
                                      "Scadenza tagliando:",
                                      "Livelli olio:"};
        // Maximum lengths, by the same index as anello; for example txtOraAccetta takes 5
        // characters, enough for "09:07", and txtTotFattura takes 10.
        const int capacita[] = {30,  20,  50,  50,  16,  50, 120, 20, 5,  50, 50,
                                250, 250, 250, 250, 250, 50, 250, 50, 10, 20, 5,
                                50,  50,  50,  30,  50,  30, 50,  30, 30, 120};
        for (int i = 0; i < 32; ++i) {
            RigaCampo r;
            r.controllo = anello[i];
            r.etichetta = "tit" + r.controllo.mid(3);
            r.didascalia = didascalie[i];
            r.capacita = capacita[i];
            r.campo = true;
            r.evidenzia = true;
            r.invio = anello[(i + 1) % 32];
            r.digitato = libero;
            // libero has 11 characters, so a field of capacity 5 such as txtOraAccetta expects "ab
            // è&".
            r.atteso = libero.left(r.capacita); // no filter, no upper-casing
            // Text set, then what must remain after leaving; free fields keep their blanks.
            r.uscite = {{" a b ", " a b "}};
            if (r.controllo == "txtCodFisc" || r.controllo == "txtTarga") {
                r.digitato = maiuscolo;
                r.atteso = QStringLiteral("RSSMRAè");
                r.riempi = u'X';
            }
            if (r.controllo == "txtTotFattura") {
                r.digitato = "1a2.,5- ";
                r.atteso = "12,5";
                r.riempi = u'1';
                // Blanks, nothing or a lone comma become 0,00, and 12 becomes 12,00. 7,125 is
                // kept, 1,2,3 cannot be read and becomes 0,00, and 10,00001 becomes 10,00.
                r.uscite = {{"", "0,00"},         {"  ", "0,00"},     {",", "0,00"},
                            {"12", "12,00"},      {"7,125", "7,125"}, {"1,2,3", "0,00"},
                            {"10,00001", "10,00"}};
                r.allineamento = Qt::AlignRight;
            }
            // The entries each combo lists.
            if (r.controllo == "txtCarburante")
                r.voci = QStringList{"Riserva", "1/4", "Metà", "3/4", "Pieno"};
            if (r.controllo == "txtLuogo") r.voci = QStringList{"Sede officina", "Su strada"};
            if (r.controllo == "txtStato")
                r.voci = QStringList{"Non pronto", "Non riparabile", "Riparato", "Revisionato"};
            QTest::newRow(qPrintable(r.controllo)) << r;
        }

        // The pictures and boxes of the header and the toolbar's hints.
        auto controllo = [](const QString &nome, const QString &suggerimento) {
            RigaCampo r;
            r.controllo = nome;
            r.suggerimento = suggerimento;
            return r;
        };
        // A date stamp targets the field named "txt" plus its own name without "imp".
        for (const QString nome : {"impData", "impDataAccetta", "impDataRiconsegna"}) {
            RigaCampo r = controllo(nome, "Inserisci la data corrente.");
            r.bersaglio = "txt" + nome.mid(3);
            r.dopoClic = "05/03/2024";
            QTest::newRow(qPrintable(nome)) << r;
        }
        for (const QString nome : {"impOraAccetta", "impOraRiconsegna"}) {
            RigaCampo r = controllo(nome, "Indica l'ora corrente.");
            r.bersaglio = "txt" + nome.mid(3);
            r.dopoClic = "09:07";
            QTest::newRow(qPrintable(nome)) << r;
        }
        // The hint of each toolbar command and of the tax-code button.
        const std::pair<const char *, const char *> suggerimenti[] = {
            {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
            {"cmdSalva", "Salva o aggiorna la Scheda di Lavoro corrente."},
            {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
            {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
            {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
            {"cmdTrova", "Trova una Scheda di Lavoro in archivio."},
            {"cmdImporta",
             "Importa i dati del cliente e del veicolo dall'archivio anagrafico dei clienti."},
            {"cmdRiconsegnati", "Visualizza il riepilogo dei veicoli non riconsegnati ai clienti."},
            {"cmdNumerazione",
             "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
            {"cmdEsporta",
             "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
            {"cmdStampa", "Stampa la Scheda di Lavoro corrente."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente."},
            {"cmdPDF", "Esporta la Scheda di Lavoro corrente in formato PDF."},
            {"cmdAllega", "Allega file alla Scheda di Lavoro corrente."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"btnCodFisc", "Controlla il codice fiscale."},
        };
        for (const auto &[nome, frase] : suggerimenti)
            QTest::newRow(nome) << controllo(nome, QString::fromUtf8(frase));
        // The two boxes and btnDettagli carry their caption on the control itself, so the label is
        // the control.
        for (const auto &[nome, testo, frase] :
             {std::tuple{"chkGaranzia", "Garanzia", "Indica che il veicolo è in garanzia."},
              {"chkRiconsegnato", "Riconsegnato",
               "Indica che il veicolo è stato riconsegnato al cliente."},
              {"btnDettagli", "Elenco prodotti e servizi forniti",
               "Visualizza l'elenco dettagliato dei prodotti e servizi forniti."}}) {
            RigaCampo r = controllo(nome, QString::fromUtf8(frase));
            r.etichetta = nome;
            r.didascalia = QString::fromUtf8(testo);
            QTest::newRow(nome) << r;
        }
        // These live on the item panel, so tabellaCampi opens the panel before checking them.
        for (const auto &[nome, testo, frase] :
             {std::tuple{"btnChiudi", "Chiudi",
                         "Chiudi la schermata dei prodotti e servizi forniti."},
              {"btnStampa", "Stampa",
               "Stampa la Scheda di Lavoro con l'elenco dettagliato dei prodotti e servizi "
               "forniti."}}) {
            RigaCampo r = controllo(nome, QString::fromUtf8(frase));
            r.etichetta = nome;
            r.didascalia = QString::fromUtf8(testo);
            r.pannello = "dettagli";
            QTest::newRow(nome) << r;
        }

        // Checked only for their background. titDettagli lives on the panel.
        for (const QString nome : {"panInfo", "titDettagli"}) {
            RigaCampo r;
            r.controllo = nome;
            r.sfondo = true;
            r.pannello = nome == "titDettagli" ? "dettagli" : "";
            QTest::newRow(qPrintable(nome)) << r;
        }

        // The item rows, all twenty, from the row table.
        for (const auto &[nome, titolo] : {std::pair{"titQuant", "Quant."},
                                           {"titCodice", "Codice articolo:"},
                                           {"titDesc", "Descrizione:"},
                                           {"titPrezzo", "Prezzo unitario:"},
                                           {"titPercSconto", "% Sc."},
                                           {"titEs", "Es."}}) {
            RigaCampo r;
            r.controllo = r.etichetta = nome;
            r.didascalia = QString::fromUtf8(titolo);
            r.pannello = "dettagli";
            QTest::newRow(nome) << r;
        }
        // Twenty rows whose numbers are padded to two digits, "01" through "20".
        for (int n = 1; n <= 20; ++n) {
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            // A row field with its capacity and the field Return moves to. An empty segue makes
            // Return stay put.
            auto riga = [&](const QString &prefisso, int cap, const QString &segue) {
                RigaCampo r;
                r.controllo = prefisso + nn;
                r.capacita = cap;
                r.campo = true;
                r.evidenzia = false; // the rows light nothing
                r.invio = segue.isEmpty() ? r.controllo : segue + nn;
                r.pannello = "dettagli";
                return r;
            };
            RigaCampo numero;
            numero.controllo = numero.etichetta = "lblNum" + nn;
            numero.didascalia = QString::number(n) + ".";
            numero.pannello = "dettagli";
            QTest::newRow(qPrintable(numero.controllo)) << numero;

            // Quantity holds 6 characters and Return moves on to the code.
            RigaCampo r = riga("txtQuant", 6, "txtCodice");
            r.riempi = u'1';
            r.digitato = "1.a,5 -";
            r.atteso = "1,5";
            r.uscite = {
                {"  ", ""}, {"2", "2,00"}, {"1,5", "1,50"}, {"0,126", "0,13"}, {",,1", "0,00"}};
            r.allineamento = Qt::AlignHCenter;
            QTest::newRow(qPrintable(r.controllo)) << r;

            // The code keeps every character, '/', 'è' and '&' included.
            r = riga("txtCodice", 20, "txtDescrizione");
            r.digitato = r.atteso = QStringLiteral("A/è-1 &");
            r.uscite = {{" a ", " a "}};
            r.allineamento = Qt::AlignLeft;
            QTest::newRow(qPrintable(r.controllo)) << r;

            r = riga("txtDescrizione", 55, "txtPrezzo");
            // The description drops '/', 'è', '&', '<', '>', '£' and '€' but keeps apostrophes and
            // '°'.
            r.digitato = QStringLiteral("Olio/è&<>£€ 5W30 'x'°");
            r.atteso = QStringLiteral("Olio 5W30 'x'°");
            r.uscite = {{" a ", " a "}};
            r.allineamento = Qt::AlignLeft;
            QTest::newRow(qPrintable(r.controllo)) << r;

            r = riga("txtPrezzo", 10, "txtPercSconto");
            r.riempi = u'1';
            r.digitato = "7,125x.";
            r.atteso = "7,125";
            // Unlike the header total, an empty price stays empty.
            r.uscite = {{"", ""}, {"10", "10,00"}, {"12,5", "12,50"}, {"7,125", "7,125"}};
            r.allineamento = Qt::AlignRight;
            QTest::newRow(qPrintable(r.controllo)) << r;

            r = riga("txtPercSconto", 6, "chkEs");
            r.riempi = u'1';
            r.digitato = "1,5.%";
            r.atteso = "1,5";
            r.uscite = {{" ", ""}, {"12,5", "12,50"}};
            r.allineamento = Qt::AlignHCenter;
            QTest::newRow(qPrintable(r.controllo)) << r;

            // Reset, so nothing from the discount row leaks into the exempt box.
            r = RigaCampo();
            r.controllo = r.etichetta = "chkEs" + nn;
            r.didascalia = QString(); // no caption of its own
            r.campo = true;
            r.invio = r.controllo; // the chain ends here
            r.suggerimento = "Contrassegna come articolo esente da IVA.";
            r.pannello = "dettagli";
            QTest::newRow(qPrintable(r.controllo)) << r;

            r = RigaCampo();
            r.controllo = "impMag" + nn;
            r.suggerimento = "Importa i dati dell'articolo dal magazzino.";
            r.pannello = "dettagli";
            QTest::newRow(qPrintable(r.controllo)) << r;
        }
    }
    // Opens the panel for panel controls and checks that visibility matches. altrove is a field on
    // the same side that differs from the control being checked, used to move focus away.
    void tabellaCampi()
    {
        QFETCH(RigaCampo, riga);
        const bool dettagli = riga.pannello == "dettagli";
        if (dettagli) Clic(e, "btnDettagli");
        QCOMPARE(e->DettagliVisibili(), dettagli);
        const QString altrove =
            dettagli ? (riga.controllo == "txtCodice20" ? "txtCodice19" : "txtCodice20")
                     : (riga.controllo == "txtKm" ? "txtOlio" : "txtKm");
        TabellaCampi::Verifica(e, riga, altrove);
        // Stops once Verifica has failed, so the extra checks do not pile up failures.
        if (QTest::currentTestFailed()) return;
        if (riga.controllo.startsWith("impMag")) {
            // The row's picker: its key and the row's quantity.
            Aperture a;
            FintaFinestra("frmImportaMagazzinoDoc", a);
            const QString n = riga.controllo.mid(6);
            // The quantity is passed trimmed; once emptied it shows as "0".
            Imposta(e, "txtQuant" + n, " 3,00 ");
            Clic(e, riga.controllo);
            Imposta(e, "txtQuant" + n, "");
            Clic(e, riga.controllo);
            Finestre::registraFabbrica("frmImportaMagazzinoDoc", {});
            QCOMPARE(a.chiavi, QStringList({"lav_art_" + n, "lav_art_" + n}));
            QCOMPARE(a.quantita, QStringList({"3,00", "0"}));
        }
        // The input is trimmed first. Digits alone open TfrmPartitaIva, while anything else, or
        // nothing, opens TfrmCodFisc.
        if (riga.controllo == "btnCodFisc") {
            // Digits alone are a VAT number; anything else, or nothing, a tax code.
            QCOMPARE(TabellaCampi::ControlloCodice(e, " 01234567890 "),
                     QStringList({"TfrmPartitaIva", "01234567890"}));
            QCOMPARE(TabellaCampi::ControlloCodice(e, " RSSMRA80A01H501U "),
                     QStringList({"TfrmCodFisc", "RSSMRA80A01H501U"}));
            QCOMPARE(TabellaCampi::ControlloCodice(e, ""), QStringList({"TfrmCodFisc", ""}));
        }
        // Opening the panel focuses the first quantity, and closing it focuses btnDettagli.
        if (riga.controllo == "btnDettagli") {
            Clic(e, "btnDettagli");
            QVERIFY(e->DettagliVisibili());
            QCOMPARE(TabellaCampi::Fuoco(), QString("txtQuant01"));
        }
        if (riga.controllo == "btnChiudi") {
            Clic(e, "btnChiudi");
            QVERIFY(!e->DettagliVisibili());
            QCOMPARE(TabellaCampi::Fuoco(), QString("btnDettagli"));
        }
    }

    // The hints of the rows and the stamps reach the hint bar.
    void suggerimenti()
    {
        // Hovering a control shows its hint in panInfo: first a row's picker with the panel open,
        // then a date stamp after it closes.
        auto *info = Figlio<QLabel>(e, "panInfo");
        Clic(e, "btnDettagli");
        QTest::mouseMove(Figlio<QWidget>(e, "impMag07"));
        QCOMPARE(info->text(), QString("Importa i dati dell'articolo dal magazzino."));
        Clic(e, "btnChiudi");
        QTest::mouseMove(Figlio<QWidget>(e, "impDataRiconsegna"));
        QCOMPARE(info->text(), QString("Inserisci la data corrente."));
    }
};

// QTEST_MAIN creates the application the widgets need and runs every private slot in order.
QTEST_MAIN(TestLavoro)
#include "tst_lavoro.moc"
