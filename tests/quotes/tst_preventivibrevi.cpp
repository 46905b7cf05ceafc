// The quote editor: company settings, numbering, "Calcola" on the form, the save checks,
// append and overwrite, stepping, pages and the keys that empty stale amounts.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/FileIni.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/PreventiviBrevi.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>

namespace
{
// Expected warning texts for the save checks, compared word for word against what the bench
// records. kDataErrata keeps its "\n\r\n\r" sequence as part of the text, so a rewording in the
// editor breaks the comparison.
const QString kCliente = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                        "il nome o la ragione sociale del cliente.");
const QString kNumero = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                       "il numero del preventivo.");
const QString kDataVuota = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                          "indicare la data del preventivo.");
const QString kDataErrata = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                           "Per poter salvare la scheda è necessario indicare "
                                           "una data valida nel formato gg/mm/anno.");
// kInserita follows a save that appends a new record; kModificata follows a save that overwrites
// the record at the current position, as salvaECarica shows.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Builds n quote records numbered 1 to n, one after another, with client, company and total
// carrying the record's number. salvaECarica relies on each record being 4886 bytes, so
// Preventivi(2) is 9772 bytes.
QByteArray Preventivi(int n)
{
    QByteArray dati;
    for (int i = 1; i <= n; ++i) {
        Scheda s(TPreventivo());
        s.imposta("NumFatt", QString::number(i));
        s.imposta("Cliente", QStringLiteral("Cliente %1").arg(i));
        s.imposta("Ditta", QStringLiteral("Ditta %1").arg(i));
        s.imposta("TotFattura", QStringLiteral("%1,00").arg(i));
        // Row 2 is marked exempt, so stepping to record 1 can show that a stored flag comes back
        // as a ticked chkEs02.
        s.imposta("Es02", kFlagSi);
        dati += s.dati();
    }
    return dati;
}

// A dialog standing in for a window of another application: it notes its key, caption and
// prefilled quantity, then closes.
struct Apertura {
    // nome is the factory name. chiave is the text of a child lblMemory label, empty when there is
    // none. titolo is the window title. quantita and targa are what the editor put into the fake's
    // two line edits before it ran.
    QString nome, chiave, titolo, quantita, targa;
};

// Registers a factory under nome that builds an empty QDialog holding only txtQuant and txtTarga,
// the two line edits the editor fills.
void FintaFinestra(const QString &nome, QList<Apertura> &aperture)
{
    // aperture is captured by reference, so the list must stay alive until every opened fake has
    // run its timer.
    Finestre::registraFabbrica(nome, [nome, &aperture](QWidget *p) -> QDialog * {
        auto *d = new QDialog(p);
        for (const char *c : {"txtQuant", "txtTarga"}) {
            auto *q = new QLineEdit(d);
            q->setObjectName(QString::fromLatin1(c));
        }
        // The zero-delay timer fires once the event loop turns, after the editor has filled the
        // fields and opened the dialog. With d as its context, it is dropped if the dialog dies
        // first. Rejecting closes the dialog so the click that opened it can return, and the next
        // click in finestreDeiServizi opens the next fake.
        QTimer::singleShot(0, d, [d, nome, &aperture] {
            // The fake creates no label of its own. A key shows up only if some other code added
            // lblMemory; otherwise the key stays empty.
            auto *m = d->findChild<QLabel *>(QStringLiteral("lblMemory"));
            aperture.append({nome, m ? m->text() : QString(), d->windowTitle(),
                             d->findChild<QLineEdit *>("txtQuant")->text(),
                             d->findChild<QLineEdit *>("txtTarga")->text()});
            d->reject();
        });
        return d;
    });
}

// The page panels that are visible, by number.
QList<int> PagineVisibili(QWidget *e)
{
    // Page numbers here are 1 to 6, while MostraPagina and paginaCorrente count from 0. At start
    // this gives {1} while paginaCorrente is 0.
    QList<int> v;
    for (int p = 1; p <= 6; ++p)
        if (Figlio<QWidget>(e, BloccoRighe::Nome("grpPage", p))->isVisible()) v << p;
    return v;
}

// The hint a control puts into the status line; "(nessuno)" when it leaves the line alone.
QString SuggerimentoDi(QWidget *e, const QString &nome)
{
    return TabellaCampi::SuggerimentoDi(e, Figlio<QWidget>(e, nome));
}

using TabellaCampi::Fuoco;
using TabellaCampi::Sorvola;
} // namespace

// A single editor instance is shared by every test function. Each function starts from the state
// that init's showing leaves, and showing clears the quote.
class TestPreventiviBrevi : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Set once in initTestCase. Nothing here deletes it; cleanupTestCase leaves that to
    // Finestre::distruggiTutte.
    TfrmPreventiviBrevi *e = nullptr;

    // Fills the three fields the save checks demand, with a date that exists, so a save made after
    // it gets past all four checks of controlliInOrdine.
    void compila()
    {
        Imposta(e, "txtCliente", "Rossi Mario");
        Imposta(e, "txtNumFatt", "7");
        Imposta(e, "txtData", "05/03/2024");
    }

private slots:
    void initTestCase()
    {
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        // Shown once here so the window exists and has a layout before the first init shows it
        // through the bench.
        e->mostra();
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        b.mostra(e);
        // Focus checks with Fuoco need the window to be active, so init waits for activation
        // before any test runs.
        QVERIFY(QTest::qWaitForWindowActive(e));
        // Cleared after showing so each test counts only the messages it causes itself.
        b.messaggi.clear();
    }
    void cleanup() { b.chiudi(); }

    // Showing reads the company from the settings and clears the quote, keeping the company.
    void mostraLeggeLaDitta()
    {
        // The company settings are written before showing the editor again, so the values at the
        // end can only have come from the file.
        FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QVERIFY(ini.scrivi(kSezioneDitta, "Nome", "Officina Città €"));
        QVERIFY(ini.scrivi(kSezioneDitta, "Aliquota Iva", "22"));
        compila();
        Imposta(e, "txtQuant05", "3");
        // The position and the page are set to values that showing must reset. Page 3 here is the
        // fourth page, since MostraPagina counts from 0.
        Imposta(e, "lblPosizione", "4");
        e->MostraPagina(3);
        b.mostra(e);
        QCOMPARE(Testo(e, "txtDitta"), QString("Officina Città €"));
        QCOMPARE(Testo(e, "txtPercIva"), QString("22"));
        QCOMPARE(Testo(e, "txtCliente"), QString());
        QCOMPARE(Testo(e, "txtQuant05"), QString());
        QCOMPARE(Testo(e, "lblPosizione"), QString());
        QCOMPARE(e->righe().paginaCorrente(), 0);
        QCOMPARE(Fuoco(), QString("txtCliente"));
        // "Nuovo" leaves the company alone too.
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtDitta"), QString("Officina Città €"));
    }

    // Closing writes the thirteen settings; they come back on the next showing.
    void impostazioniAndataERitorno()
    {
        // The leading and trailing spaces are expected to be trimmed when closing stores the bank,
        // as the read-back below shows.
        Imposta(e, "txtBanca", "  Banca Popolare dell'Emilia ");
        Imposta(e, "txtCittaDitta", "Forlì");
        Imposta(e, "txtIban", "IT60X0542811101000000123456");
        e->close();
        const FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QCOMPARE(ini.leggi(kSezioneDitta, "Banca Appoggio"), QString("Banca Popolare dell'Emilia"));
        // The raw bytes hold ì as the single byte 0xEC, so the file is written in a one-byte
        // encoding and not in UTF-8.
        QVERIFY(b.leggi(kFileNumerazionePreventivi).contains("Forl\xEC"));
        // The field is emptied before showing again, so the bank read back can only come from the
        // settings file.
        Imposta(e, "txtBanca", QString());
        b.mostra(e);
        QCOMPARE(Testo(e, "txtBanca"), QString("Banca Popolare dell'Emilia"));
        QCOMPARE(Testo(e, "txtCittaDitta"), QString("Forlì"));
        QVERIFY(b.messaggi.isEmpty());
    }

    // A settings file that cannot be written: a message, the window still closes.
    void impostazioniNonScrivibili()
    {
        // A directory at the settings file's path makes writing the file fail, which triggers the
        // one message that names Numerazione.ini.
        QVERIFY(QDir().mkpath(b.percorso(kFileNumerazionePreventivi)));
        e->close();
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.messaggi.first().testo.contains("Numerazione.ini"));
        QVERIFY(!e->isVisible());
    }

    // A failed write leaves the old file whole.
    void impostazioniVecchieConservate()
    {
        FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QVERIFY(ini.scrivi(kSezioneDitta, "Nome", "Vecchia"));
        const QByteArray prima = b.leggi(kFileNumerazionePreventivi);
        Imposta(e, "txtDitta", "Nuova");
        // The fault is switched off again right after the close and before any check, so a failing
        // comparison cannot leave later tests with writes that always fail.
        FileIni::simulaGuasto(true);
        e->close();
        FileIni::simulaGuasto(false);
        QCOMPARE(b.leggi(kFileNumerazionePreventivi), prima);
        QCOMPARE(b.messaggi.size(), 1);
    }

    void numeroProposto_data()
    {
        // "-" means no Inizio key is written. The proposed number works out as the start plus the
        // count of whole records, with a start of 1 when the key is missing. For example, start
        // 100 with 7 records gives 107, no key with 0 records gives 1, and start 0 with 0 records
        // gives 0.
        QTest::addColumn<QString>("inizio"); // "-": no key
        QTest::addColumn<int>("preventivi");
        QTest::addColumn<QString>("numero");
        QTest::newRow("primo uso") << "-" << 0 << "1";
        QTest::newRow("100 e 7") << "100" << 7 << "107";
        QTest::newRow("zero") << "0" << 0 << "0";
        QTest::newRow("coda incompleta") << "-" << 2 << "3";
    }
    void numeroProposto()
    {
        QFETCH(QString, inizio);
        QFETCH(int, preventivi);
        QFETCH(QString, numero);
        if (inizio != "-")
            QVERIFY(FileIni(b.percorso(kFileNumerazionePreventivi))
                        .scrivi(kSezioneNumerazionePreventivi, "Inizio", inizio));
        QByteArray dati = Preventivi(preventivi);
        // Three bytes, fewer than a record, are added after two records. They are not counted, so
        // the proposed number is 3.
        if (QTest::currentDataTag() == QLatin1String("coda incompleta")) dati += "abc";
        // The archive is written only when there are records. The existence check below then shows
        // that Nuovo creates the archive when it is missing.
        if (preventivi) QVERIFY(b.scrivi(kFilePreventivi, dati));
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtNumFatt"), numero);
        // Nuovo fills the date from the clock, the same text impOggi writes in oggi.
        QCOMPARE(Testo(e, "txtData"), QString("05/03/2024"));
        QVERIFY(QFile::exists(b.percorso(kFilePreventivi)));
        QVERIFY(b.messaggi.isEmpty());
    }

    void inizioNonNumerico()
    {
        QVERIFY(FileIni(b.percorso(kFileNumerazionePreventivi))
                    .scrivi(kSezioneNumerazionePreventivi, "Inizio", "abc"));
        Imposta(e, "txtCliente", "Rossi");
        Clic(e, "cmdNuovo");
        // A start that is not numeric turns Nuovo into the access warning. The client is still
        // cleared, but no number or date is proposed.
        QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioAccesso());
        QCOMPARE(Testo(e, "txtCliente"), QString());
        QCOMPARE(Testo(e, "txtNumFatt"), QString());
        QCOMPARE(Testo(e, "txtData"), QString());
    }

    // "Calcola" on the form: amounts, defaults and totals in their labels.
    void calcolaSulModulo()
    {
        // Worked case. Row 1 is 1 × 100 and exempt, so it goes to txtTotEsente as 100,00. Row 28
        // has a price but no quantity, so the quantity defaults to 1 and the amount is 50,00,
        // which is taxable. Tax at 22% is 11,00, txtTotIva holds taxable plus tax, 61,00, and the
        // total is 61,00 + 100,00 = 161,00.
        Imposta(e, "txtPercIva", "22");
        Imposta(e, "txtQuant01", "1");
        Imposta(e, "txtPrezzo01", "100");
        Figlio<QCheckBox>(e, "chkEs01")->setChecked(true);
        Imposta(e, "txtPrezzo28", "50");
        // cmdCalcolaClick reports success as true; valoreIlleggibile relies on it returning false.
        QVERIFY(e->cmdCalcolaClick());
        QCOMPARE(Testo(e, "txtQuant28"), QString("1"));
        QCOMPARE(Testo(e, "txtImporto01"), QString("100,00"));
        QCOMPARE(Testo(e, "txtImporto28"), QString("50,00"));
        QCOMPARE(Testo(e, "txtTotImponibile"), QString("50,00"));
        QCOMPARE(Testo(e, "txtTotImposta"), QString("11,00"));
        QCOMPARE(Testo(e, "txtTotIva"), QString("61,00"));
        QCOMPARE(Testo(e, "txtTotEsente"), QString("100,00"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("161,00"));
    }

    // An unreadable value: a warning naming row and field, focus there on its page, the
    // totals kept, and a save stops.
    void valoreIlleggibile()
    {
        compila();
        Imposta(e, "txtPercIva", "22");
        Imposta(e, "txtQuant01", "2");
        Imposta(e, "txtPrezzo01", "10");
        // The first calculation stores totals to keep: 2 × 10 = 20,00, plus 22% tax of 4,40, gives
        // 24,40.
        QVERIFY(e->cmdCalcolaClick());
        Imposta(e, "txtPrezzo17", "1,,5");
        b.messaggi.clear();
        // "1,,5" cannot be read as a number, so the calculation stops. It warns with the field and
        // row, moves focus to txtPrezzo17 and shows page 3 (counted from 0), where row 17 sits.
        QVERIFY(!e->cmdCalcolaClick());
        const Messaggio m = b.ultimo();
        QVERIFY(m.testo.contains("Prezzo"));
        QVERIFY(m.testo.contains("riga 17"));
        QCOMPARE(Fuoco(), QString("txtPrezzo17"));
        QCOMPARE(e->righe().paginaCorrente(), 3);
        QCOMPARE(Testo(e, "txtTotFattura"), QString("24,40"));
        // Row 17's quantity stays empty instead of taking the default 1, so the calculation stops
        // before it writes any row.
        QCOMPARE(Testo(e, "txtQuant17"), QString()); // nothing written
        // Leaving the price turns it into "0,00"; a damaged stored amount still stops a save.
        Imposta(e, "txtPrezzo17", QString());
        // A stored amount that cannot be read also stops the save, through the calculation the
        // save runs first. The warning names row 9, the old totals stay, and no record is written.
        Imposta(e, "txtImporto09", "1x");
        Clic(e, "cmdSalva");
        QVERIFY(b.ultimo().testo.contains("riga 9"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("24,40"));
        QVERIFY(!QFile::exists(b.percorso(kFilePreventivi)) || b.leggi(kFilePreventivi).isEmpty());
    }

    void controlliInOrdine_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("campo");
        // Each case leaves the earlier fields valid or not so that exactly one check decides. The
        // order is client, number, empty date, then a date that does not exist. Spaces count as
        // empty. With the number and date both empty, the number's warning comes first.
        QTest::newRow("tutto vuoto") << ""
                                     << ""
                                     << "" << kCliente << "txtCliente";
        QTest::newRow("cliente di spazi") << "   "
                                          << "1"
                                          << "01/01/2024" << kCliente << "txtCliente";
        QTest::newRow("numero") << "Rossi"
                                << ""
                                << "" << kNumero << "txtNumFatt";
        QTest::newRow("data di spazi") << "Rossi"
                                       << "1"
                                       << "  " << kDataVuota << "txtData";
        QTest::newRow("31 febbraio") << "Rossi"
                                     << "1"
                                     << "31/02/2024" << kDataErrata << "txtData";
    }
    void controlliInOrdine()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, messaggio);
        QFETCH(QString, campo);
        Imposta(e, "txtCliente", cliente);
        Imposta(e, "txtNumFatt", numero);
        Imposta(e, "txtData", data);
        Clic(e, "cmdSalva");
        // Exactly one message means the checks stop at the first failure and do not pile up
        // warnings.
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.ultimo().testo, messaggio);
        QCOMPARE(Fuoco(), campo);
        QVERIFY(b.leggi(kFilePreventivi).isEmpty());
    }

    // An amount too long for its 10 characters is refused, naming it; nothing written.
    void importoTroppoLungo()
    {
        compila();
        // 999999 × 99999 = 99998900001, which is 14 characters once written with ",00". That is
        // more than the 10 the amount of row 1 can hold, so the save is refused.
        Imposta(e, "txtQuant01", "999999");
        Imposta(e, "txtPrezzo01", "99999");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioNumeroLungo("Importo della riga 1", 10));
        QVERIFY(b.leggi(kFilePreventivi).isEmpty());
    }

    // Save appends, then overwrites; stepping loads the stored texts as stored.
    void salvaECarica()
    {
        // Two records are already there, so this save appends a third and the position becomes 3.
        QVERIFY(b.scrivi(kFilePreventivi, Preventivi(2)));
        compila();
        Imposta(e, "txtPercIva", "22");
        // Worked row. 2 × 10,50 = 21,00, less 10% is 18,90. Tax at 22% of 18,90 is 4,158, and the
        // total 23,058 comes to 23,06 at two decimals.
        Imposta(e, "txtQuant30", "2");
        Imposta(e, "txtPrezzo30", "10,50");
        Imposta(e, "txtPercSconto30", "10");
        Imposta(e, "txtDesc30", "Filtro olio");
        // The "In sospeso" box is stored in the record's Sospeso field as kFlagSi.
        Figlio<QCheckBox>(e, "chkSaldata")->setChecked(true);
        Imposta(e, "memTarga", "AB123CD");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kInserita);
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        QByteArray dati = b.leggi(kFilePreventivi);
        QCOMPARE(dati.size(), 3 * 4886);
        // The third record starts at byte 2 × 4886, the two records before it being whole.
        const Scheda s(TPreventivo(), dati.mid(2 * 4886));
        QCOMPARE(s.testo("Importo30"), QString("18,90"));
        QCOMPARE(s.testo("TotFattura"), QString("23,06"));
        QCOMPARE(s.testo("Sospeso"), kFlagSi);
        // An exempt box left unticked is stored as kFlagNo, not left blank.
        QCOMPARE(s.testo("Es01"), kFlagNo);
        QCOMPARE(s.testo("Targa"), QString("AB123CD"));
        QCOMPARE(s.testo("Desc30"), QString("Filtro olio"));

        Imposta(e, "txtNote", "seconda");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        // The second save overwrites record 3 in place, so the file stays three records long.
        QCOMPARE(b.leggi(kFilePreventivi).size(), 3 * 4886);

        Clic(e, "cmdPrimo");
        QCOMPARE(Testo(e, "lblPosizione"), QString("1"));
        QCOMPARE(Testo(e, "txtCliente"), QString("Cliente 1"));
        // The company shown comes from the stored record, not from the settings read on showing.
        QCOMPARE(Testo(e, "txtDitta"), QString("Ditta 1"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("1,00"));
        QVERIFY(Figlio<QCheckBox>(e, "chkEs02")->isChecked());
        Clic(e, "cmdAvanti");
        QCOMPARE(Testo(e, "txtCliente"), QString("Cliente 2"));
        Clic(e, "cmdUltimo");
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        // The notes "seconda" in record 3 prove the overwrite went to the current record and not
        // to a new one.
        QCOMPARE(Testo(e, "txtNote"), QString("seconda"));
        QCOMPARE(Testo(e, "txtImporto30"), QString("18,90"));
        QCOMPARE(Testo(e, "memTarga"), QString("AB123CD"));
        Clic(e, "cmdIndietro");
        QCOMPARE(Testo(e, "lblPosizione"), QString("2"));
    }

    // An incomplete tail is no record: the next append writes over it.
    void codaIncompleta()
    {
        // 100 stray bytes follow two whole records. The append goes to position 3 and writes over
        // them, leaving exactly three records and no trace of the tail.
        QVERIFY(b.scrivi(kFilePreventivi, Preventivi(2) + QByteArray(100, 'x')));
        compila();
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kInserita);
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        QCOMPARE(b.leggi(kFilePreventivi).size(), 3 * 4886);
    }

    // A damaged record loads without a crash and is saved again with sound totals.
    void recordDanneggiato()
    {
        // A record made entirely of 0xFF bytes. Loading it must not crash, and clearing every
        // quantity, price and amount lets the calculation run clean before the save overwrites it.
        QByteArray dati(4886, '\xFF');
        QVERIFY(b.scrivi(kFilePreventivi, dati));
        Clic(e, "cmdPrimo");
        compila();
        Imposta(e, "txtPercIva", "22");
        for (int r = 1; r <= 30; ++r) {
            Imposta(e, BloccoRighe::Nome("txtQuant", r), QString());
            Imposta(e, BloccoRighe::Nome("txtPrezzo", r), QString());
            Imposta(e, BloccoRighe::Nome("txtImporto", r), QString());
        }
        Clic(e, "cmdSalva");
        // The save overwrites record 1 in place, so the whole file still parses as one record, now
        // with a total of 0,00.
        QCOMPARE(b.ultimo().testo, kModificata);
        const Scheda s(TPreventivo(), b.leggi(kFilePreventivi));
        QCOMPARE(s.testo("TotFattura"), QString("0,00"));
    }

    // Any key in a row's numbers empties its amount and the totals; the rate the totals.
    void tastiSvuotanoGliImporti()
    {
        // Rows 12 and 13 each come to 1 × 5 = 5,00.
        Imposta(e, "txtQuant12", "1");
        Imposta(e, "txtPrezzo12", "5");
        Imposta(e, "txtQuant13", "1");
        Imposta(e, "txtPrezzo13", "5");
        QVERIFY(e->cmdCalcolaClick());
        // Page 2, counted from 0, shows rows 11 to 15, so row 12's discount field can take the
        // key.
        e->MostraPagina(2);
        QTest::keyClick(Figlio<QWidget>(e, "txtPercSconto12"), Qt::Key_5);
        // A key in row 12 empties only row 12's amount and the totals; row 13 keeps its 5,00.
        QCOMPARE(Testo(e, "txtImporto12"), QString());
        QCOMPARE(Testo(e, "txtImporto13"), QString("5,00"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString());
        QVERIFY(e->cmdCalcolaClick());
        // Even a cursor key in the rate empties the totals, but the row amounts stay. Row 12 is
        // now 5,00 less 5%, that is 4,75.
        QTest::keyClick(Figlio<QWidget>(e, "txtPercIva"), Qt::Key_Left);
        QCOMPARE(Testo(e, "txtTotImponibile"), QString());
        QCOMPARE(Testo(e, "txtImporto12"), QString("4,75"));
    }

    // Six pages of five rows; a row's fields are limited as every other row's.
    void pagine()
    {
        QCOMPARE(e->righe().pagine(), 6);
        // Rows go five to a page and pages count from 0, so row 18 is on page (18 - 1) / 5 = 3.
        QCOMPARE(e->righe().paginaDellaRiga(18), 3);
        // Each page's forward and back arrows carry the page's letter, A for the first page up to
        // F for the sixth.
        Clic(e, "imgAvanti_A");
        QCOMPARE(e->righe().paginaCorrente(), 1);
        Clic(e, "imgIndietro_B");
        QCOMPARE(e->righe().paginaCorrente(), 0);
        // These maximum lengths apply to the fields of every row. Typing 70 digits must stop at
        // the limit, with row 18 shown on page 3 first.
        const std::pair<const char *, int> limiti[] = {
            {"txtQuant18", 6}, {"txtDesc18", 55}, {"txtPrezzo18", 10}, {"txtPercSconto18", 6}};
        e->MostraPagina(3);
        for (const auto &[nome, limite] : limiti) {
            auto *w = Figlio<QLineEdit>(e, nome);
            w->setFocus();
            Digita(w, QString(70, QLatin1Char('1')));
            QCOMPARE(w->text().size(), limite);
        }
    }

    void cancellaDitta()
    {
        Imposta(e, "txtDitta", "Officina");
        Imposta(e, "txtLibero02", "riga");
        Imposta(e, "txtBanca", "Banca");
        // Clears the company fields, including the free line txtLibero02, but leaves the bank.
        // Focus goes back to txtDitta.
        Clic(e, "btnCancDitta");
        QCOMPARE(Testo(e, "txtDitta"), QString());
        QCOMPARE(Testo(e, "txtLibero02"), QString());
        QCOMPARE(Testo(e, "txtBanca"), QString("Banca"));
        QCOMPARE(Fuoco(), QString("txtDitta"));
    }

    // The services open by name with their keys; the row picker gets its row and quantity.
    void finestreDeiServizi()
    {
        QList<Apertura> aperture;
        for (const char *n :
             {"frmTrovaPreventivi_PB", "frmSospesi_PB", "frmNumerazione_PB", "frmDatiVeicolo_PB",
              "frmImportaMagazzino_PB", "frmTrovaClienti", "frmExpPreventivi_PB"})
            FintaFinestra(QString::fromLatin1(n), aperture);
        // The spaces around the quantity are trimmed before it goes into the picker's txtQuant,
        // which reads "3".
        Imposta(e, "txtQuant12", " 3 ");
        Imposta(e, "memTarga", "AB123CD");
        Clic(e, "cmdTrova");
        Clic(e, "cmdSospese");
        Clic(e, "cmdNumerazione");
        Clic(e, "cmdDatiComputer");
        // Row 12 is on page 2 counted from 0, so that page is shown before its import picture is
        // clicked.
        e->MostraPagina(2);
        Clic(e, "impMag12");
        Clic(e, "impCliente");
        Clic(e, "cmdEsporta");
        // Each fake closes itself before its click returns, so the seven entries follow the order
        // of the clicks.
        QCOMPARE(aperture.size(), 7);
        QCOMPARE(aperture[0].chiave, QString("preventivi_pb"));
        // The list of pending quotes opens with no key.
        QCOMPARE(aperture[1].chiave, QString());
        // The title is compared with its leading space.
        QCOMPARE(aperture[2].titolo, QString(" Impostazione inizio numerazione preventivi"));
        QCOMPARE(aperture[3].targa, QString("AB123CD"));
        QCOMPARE(aperture[4].chiave, QString("pre_art_12"));
        QCOMPARE(aperture[4].quantita, QString("3"));
        // The client import opens with the same key as the quote search.
        QCOMPARE(aperture[5].chiave, QString("preventivi_pb"));
        QCOMPARE(aperture[6].nome, QString("frmExpPreventivi_PB"));
    }

    // Every command's hint, word for word; a panel behind them empties the bar.
    void suggerimenti_data()
    {
        // An empty phrase means hovering the control empties the status line. That is not the same
        // as "(nessuno)", which means the line is left alone.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("frase");
        const std::pair<const char *, const char *> frasi[] = {
            {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
            {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
            {"cmdTrova", "Trova un preventivo in archivio."},
            {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
            {"cmdStampa", "Stampa il preventivo corrente."},
            {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
            {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
            {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdCalcola", "Effettua il calcolo dei totali."},
            {"btnCancDitta", "Cancella i dati della Ditta emittente."},
            {"btnCodFiscDitta", "Controlla il codice fiscale."},
            {"btnCodFiscCliente", "Controlla il codice fiscale."},
            {"btnIvaDitta", "Controlla il numero di partita IVA."},
            {"btnIvaCliente", "Controlla il numero di partita IVA."},
            {"btnLogo", "Carica il logo della Ditta emittente."},
            {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
            {"chkSaldata", "Contrassegna come preventivo in sospeso."},
            {"panDitta", ""},
            {"panCliente", ""},
            {"panNumFattura", ""},
        };
        for (const auto &[controllo, frase] : frasi)
            QTest::newRow(controllo) << QString(controllo) << QString::fromUtf8(frase);
    }
    void suggerimenti()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, frase);
        QCOMPARE(SuggerimentoDi(e, controllo), frase);
    }

    // The row pages: one visible, grey first back and last forward arrow, each active arrow
    // shows its page alone and focuses its first quantity; loading keeps the page, clearing
    // brings back the first.
    void pagineEFrecce()
    {
        // The first page, 1 here, is shown and focus starts on the client field.
        QCOMPARE(PagineVisibili(e), QList<int>{1});
        QCOMPARE(Fuoco(), QString("txtCliente"));
        QVERIFY(!Figlio<QWidget>(e, "imgIndietro_A")->isEnabled());
        QVERIFY(!Figlio<QWidget>(e, "imgAvanti_F")->isEnabled());
        QCOMPARE(Testo(e, "titProdotti_C"), QString("PRODOTTI E SERVIZI FORNITI"));
        // There are no controls with these two names; the lettered arrows are the only way to turn
        // the page.
        QVERIFY(!e->findChild<QWidget *>("panPagina1"));
        QVERIFY(!e->findChild<QWidget *>("btnPaginaAvanti"));
        const char *lettere = "ABCDEF";
        for (int p = 1; p <= 5; ++p) {
            const QString avanti = QStringLiteral("imgAvanti_") + QLatin1Char(lettere[p - 1]);
            QVERIFY(Figlio<QWidget>(e, avanti)->isEnabled());
            Clic(e, avanti);
            QCOMPARE(PagineVisibili(e), QList<int>{p + 1});
            // Moving forward from page p focuses the first quantity of page p + 1, which is row p
            // × 5 + 1. For example, from page 2 focus goes to row 11.
            QCOMPARE(Fuoco(), BloccoRighe::Nome("txtQuant", p * 5 + 1));
            QCOMPARE(SuggerimentoDi(e, avanti), QString("Visualizza i prossimi cinque articoli."));
        }
        // The grey forward arrow of the last page does nothing.
        Clic(e, "imgAvanti_F"); // grey: nothing
        QCOMPARE(PagineVisibili(e), QList<int>{6});
        for (int p = 6; p >= 2; --p) {
            const QString indietro = QStringLiteral("imgIndietro_") + QLatin1Char(lettere[p - 1]);
            Clic(e, indietro);
            QCOMPARE(PagineVisibili(e), QList<int>{p - 1});
            // Going back from page p focuses the first row of page p - 1, which is row (p - 2) × 5
            // + 1. For example, from page 2 focus goes to row 1.
            QCOMPARE(Fuoco(), BloccoRighe::Nome("txtQuant", (p - 2) * 5 + 1));
            QCOMPARE(SuggerimentoDi(e, indietro),
                     QString("Visualizza i cinque articoli precedenti."));
        }
        Clic(e, "imgIndietro_A");
        QCOMPARE(PagineVisibili(e), QList<int>{1});
        // Panels and headings under the rows leave the status line empty.
        QCOMPARE(SuggerimentoDi(e, "grpPage01"), QString());
        QCOMPARE(SuggerimentoDi(e, "titProdotti_A"), QString());

        // Loading a quote keeps page 4 with the loaded rows; "Nuovo" shows page 1.
        Scheda s(TPreventivo());
        // A record whose only row is 17 sits on page 4, counted from 1.
        s.imposta("Quant17", "4");
        QVERIFY(b.scrivi(kFilePreventivi, s.dati()));
        Clic(e, "imgAvanti_A");
        Clic(e, "imgAvanti_B");
        Clic(e, "imgAvanti_C");
        QCOMPARE(PagineVisibili(e), QList<int>{4});
        Clic(e, "cmdPrimo");
        // Loading a record keeps the page the user was on.
        QCOMPARE(PagineVisibili(e), QList<int>{4});
        QCOMPARE(Testo(e, "txtQuant17"), QString("4"));
        Clic(e, "cmdNuovo");
        // Nuovo goes back to page 1 and puts focus on the client field.
        QCOMPARE(PagineVisibili(e), QList<int>{1});
        QCOMPARE(Fuoco(), QString("txtCliente"));
    }

    // "Calcola" runs first in a save: its defaults and totals stand when a check refuses.
    void salvaCalcolaPrima()
    {
        // The client is left empty, so the save is refused. Before that refusal, the calculation
        // it runs first has already set the rate to "0", made the amount 2 × 3 = 6,00, and written
        // totals with no tax.
        Imposta(e, "txtPercIva", QString());
        Imposta(e, "txtNumFatt", "5");
        Imposta(e, "txtData", "01/02/2024");
        Imposta(e, "txtQuant01", "2");
        Imposta(e, "txtPrezzo01", "3");
        Clic(e, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.ultimo().testo, kCliente);
        QCOMPARE(Testo(e, "txtPercIva"), QString("0"));
        QCOMPARE(Testo(e, "txtImporto01"), QString("6,00"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("6,00"));
        QCOMPARE(Testo(e, "txtTotImposta"), QString("0,00"));
        QVERIFY(b.leggi(kFilePreventivi).isEmpty());
    }

    // An archive that cannot be opened: a warning for the first record and the save, an
    // error for the last record.
    void accessoNegato()
    {
        // A directory at the archive's path means the archive cannot be opened.
        QVERIFY(QDir().mkpath(b.percorso(kFilePreventivi)));
        compila();
        const std::pair<const char *, Messaggi::Tipo> casi[] = {
            {"cmdPrimo", Messaggi::Tipo::Avviso},
            {"cmdSalva", Messaggi::Tipo::Avviso},
            {"cmdUltimo", Messaggi::Tipo::Errore}};
        // The first record and the save give a warning, the last record gives an error. Each
        // command adds exactly one message, and the position stays empty throughout.
        for (const auto &[comando, tipo] : casi) {
            b.messaggi.clear();
            Clic(e, comando);
            QCOMPARE(b.messaggi.size(), 1);
            const Messaggio m = b.ultimo();
            QCOMPARE(m.testo, LogicaScheda::MessaggioAccesso());
            QVERIFY2(m.tipo == tipo, comando);
        }
        QCOMPARE(Testo(e, "lblPosizione"), QString());
    }

    // Two fields cut their text back to their length when a key is released in them.
    void tagliAlRilascio()
    {
        auto *prezzo = Figlio<QLineEdit>(e, "txtPrezzo02");
        prezzo->setFocus();
        // On leaving, the typed price gains a second decimal and becomes "12345678,50", 11
        // characters. A later key release cuts it back to the 10 that the price holds.
        Digita(prezzo, "12345678,5");
        Figlio<QWidget>(e, "txtCodice02")->setFocus();
        QCOMPARE(prezzo->text(), QString("12345678,50"));
        prezzo->setFocus();
        QTest::keyClick(prezzo, Qt::Key_Left);
        QCOMPARE(prezzo->text(), QString("12345678,5"));
        auto *altro = Figlio<QLineEdit>(e, "txtPrezzo05");
        // A text put in by code rather than typed is not cut by a key release; txtPrezzo05 keeps
        // all 11 characters.
        altro->setText("12345678,50");
        altro->setFocus();
        QTest::keyClick(altro, Qt::Key_Left);
        QCOMPARE(altro->text(), QString("12345678,50"));
        e->MostraPagina(1);
        auto *sconto = Figlio<QLineEdit>(e, "txtPercSconto10");
        // Seven characters go into the discount, whose limit is 6. After the key release it reads
        // "0,0000".
        sconto->setText("0,00005");
        sconto->setFocus();
        QTest::keyClick(sconto, Qt::Key_Right);
        QCOMPARE(sconto->text(), QString("0,0000"));
    }

    // The header fields, row by row: caption, key filter and upper-casing as typed, the rule
    // on leaving, alignment, highlight, Return target and no hint of their own.
    void testata_data()
    {
        QTest::addColumn<RigaCampo>("riga");
        struct Riga {
            const char *campo, *didascalia, *digitato, *atteso, *caricato, *uscito;
            bool centrato;
            const char *invio;
        };
        // A mixed text of symbols, a space, a comma, a minus and a digit. The free-text header
        // fields must accept it unchanged.
        const char *l = "a&è ,-1";
        // The fields ask different things of what is typed. The provinces are upper-cased. The VAT
        // numbers keep only digits, so "1a ,-2" becomes "12". The tax codes and the IBAN drop
        // spaces and upper-case, so "rss mra" becomes "RSSMRA". On leaving, txtDitta keeps its
        // trailing space, while txtProvCliente trims " to" and upper-cases it to "TO". Return
        // moves through the fields in a ring that goes from txtNote back to txtDitta.
        const Riga righe[] = {
            {"txtDitta", "Ditta emittente:", l, l, "to ", "to ", false, "txtViaDitta"},
            {"txtViaDitta", "Via e numero civico:", l, l, "to", "to", false, "txtCapDitta"},
            {"txtCapDitta", "CAP:", l, l, "to", "to", false, "txtCittaDitta"},
            {"txtCittaDitta", "Città:", l, l, "to", "to", false, "txtProvDitta"},
            {"txtProvDitta", "Prov.", "to", "TO", "to", "to", false, "txtIvaDitta"},
            {"txtIvaDitta", "Partita IVA:", "1a ,-2", "12", "to", "to", false, "txtCodFiscDitta"},
            {"txtCodFiscDitta", "Codice fiscale:", "rss mra", "RSSMRA", "to", "to", false,
             "txtLibero01"},
            {"txtLibero01", "Campo libero 1:", l, l, "to", "to", false, "txtLibero02"},
            {"txtLibero02", "Campo libero 2:", l, l, "to", "to", false, "txtCliente"},
            {"txtCliente", "Cognome e nome o ragione sociale cliente:", l, l, "to", "to", false,
             "txtViaCliente"},
            {"txtViaCliente", "Via e numero civico:", l, l, "to", "to", false, "txtCapCliente"},
            {"txtCapCliente", "CAP:", l, l, "to", "to", false, "txtCittaCliente"},
            {"txtCittaCliente", "Città:", l, l, "to", "to", false, "txtProvCliente"},
            {"txtProvCliente", "Prov.", "mi", "MI", " to", "TO", false, "txtIvaCliente"},
            {"txtIvaCliente", "Partita IVA:", "1a ,-2", "12", "to", "to", false,
             "txtCodFiscCliente"},
            {"txtCodFiscCliente", "Codice fiscale:", "rss mra", "RSSMRA", "to", "to", false,
             "txtRiferimenti"},
            {"txtRiferimenti", "Riferimenti:", l, l, "to", "to", false, "txtNumFatt"},
            {"txtNumFatt", "Preventivo n.", l, l, "to", "to", true, "txtData"},
            {"txtData", "Data emissione:", l, l, "to", "to", true, "txtPagamento"},
            {"txtPagamento", "Pagamento:", l, l, "to", "to", false, "txtBanca"},
            {"txtBanca", "Banca d'appoggio:", l, l, "to", "to", false, "txtIban"},
            {"txtIban", "IBAN:", " x", "X", "to", "to", false, "txtNote"},
            {"txtNote", "NOTE:", l, l, "to", "to", false, "txtDitta"},
        };
        for (const Riga &r : righe) {
            RigaCampo c;
            c.controllo = r.campo;
            c.etichetta = TabellaCampi::kCompagno;
            c.didascalia = QString::fromUtf8(r.didascalia);
            c.allineamento = r.centrato ? Qt::AlignHCenter : Qt::AlignLeft;
            c.campo = c.evidenzia = true;
            c.digitato = QString::fromUtf8(r.digitato);
            c.atteso = QString::fromUtf8(r.atteso);
            c.invio = r.invio;
            // Each field has one leaving case, made of the loaded text and the text expected after
            // focus moves away.
            c.uscite = {{r.caricato, r.uscito}};
            QTest::newRow(r.campo) << c;
        }
    }
    void testata()
    {
        QFETCH(RigaCampo, riga);
        using namespace TabellaCampi;
        QWidget *w = Figlio<QWidget>(e, riga.controllo);
        QVERIFY(w);
        VerificaDidascalia(e, riga);
        VerificaAllineamento(w, riga);
        VerificaSuggerimento(e, w, riga);
        // Typing, with the highlight lit while the field has the focus and only then.
        VerificaEvidenza(e, w, riga, nullptr);
        VerificaDigitazione(w, riga);
        // Return moves along the ring and leaves the text as it was.
        VerificaInvio(e, w, riga);
        QCOMPARE(Testo(e, riga.controllo), riga.atteso);
        // A text that did not come from typing, left.
        VerificaUscite(w, riga,
                       Figlio<QWidget>(e, riga.controllo == "txtDitta" ? "txtNote" : "txtDitta"));
    }

    // The item rows, all 30 by their columns: page, caption, alignment, key filter, the
    // rule on leaving, highlight, Return along the row, and what a key empties.
    void righe_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("colonna");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("allineamento");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<QString>("caricato");
        QTest::addColumn<QString>("uscito");
        QTest::addColumn<QString>("invio");
        QTest::addColumn<bool>("svuota");
        const QString desc = QString::fromUtf8("è&/<>£\u0080e'€°ß");
        struct Colonna {
            const char *prefisso, *didascalia;
            int allineamento;
            QString digitato, atteso;
            const char *caricato, *uscito, *invio;
            bool svuota;
        };
        // The number columns drop letters, dots, minus signs and spaces as they are typed, so
        // "1a.-,5 " becomes "1,5". Leaving the price rounds it to four decimals, "1,23456" to
        // "1,2346". Quantity and discount drop trailing zeros or a bare comma, "5," to "5" and
        // "2,50" to "2,5". The description's key filter refuses some of the typed characters.
        // Return goes to the next column of the same row.
        const Colonna colonne[] = {
            {"txtQuant", "Quant.", Qt::AlignHCenter, "1a.-,5 ", "1,5", "5,", "5", "txtCodice",
             true},
            {"txtCodice", "Codice articolo:", Qt::AlignLeft, QString::fromUtf8("è&/x"),
             QString::fromUtf8("è&/x"), " ab ", " ab ", "txtDesc", false},
            {"txtDesc", "Descrizione:", Qt::AlignLeft, desc, QString::fromUtf8("e'€°ß"), " ab ",
             " ab ", "txtPrezzo", false},
            {"txtPrezzo", "Prezzo:", Qt::AlignRight, "1a.-,5 ", "1,5", "1,23456", "1,2346",
             "txtPercSconto", true},
            {"txtPercSconto", "% Sc.", Qt::AlignHCenter, "1a.-,5 ", "1,5", "2,50", "2,5", "chkEs",
             true},
        };
        for (int r = 1; r <= 30; ++r)
            for (const Colonna &c : colonne)
                QTest::addRow("%s%02d", c.prefisso, r)
                    << r << QString(c.prefisso) << QString::fromUtf8(c.didascalia) << c.allineamento
                    << c.digitato << c.atteso << QString(c.caricato) << QString(c.uscito)
                    << QString(c.invio) << c.svuota;
    }
    void righe()
    {
        QFETCH(int, riga);
        QFETCH(QString, colonna);
        QFETCH(QString, didascalia);
        QFETCH(int, allineamento);
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        QFETCH(QString, caricato);
        QFETCH(QString, uscito);
        QFETCH(QString, invio);
        QFETCH(bool, svuota);
        // The page counts from 0, so rows 1 to 5 are on page 0 and row 30 is on page 5.
        const int pagina = (riga - 1) / 5;
        const QString nome = BloccoRighe::Nome(colonna, riga);
        auto *w = Figlio<QLineEdit>(e, nome);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), BloccoRighe::Nome("grpPage", pagina + 1));
        const QString lettera(QChar(u'A' + pagina));
        // The column heading's name is "tit" plus the column name without its "txt" prefix, then
        // the page letter. For example, row 7's price heading is "titPrezzo_B".
        const QString titolo = QStringLiteral("tit") + colonna.mid(3) + "_" + lettera;
        QCOMPARE(Testo(e, titolo), didascalia);
        auto *intestazione = Figlio<QLabel>(e, titolo);
        QCOMPARE(intestazione->font().family(), QString("Verdana"));
        // Dark blue, at the left edge of the column whatever the alignment of its values.
        QCOMPARE(intestazione->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x8B));
        QCOMPARE(intestazione->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QVERIFY(w->alignment() & Qt::Alignment(allineamento));
        const CarattereCampo verdana12{"Verdana", 12, true};
        TabellaCampi::VerificaCarattere(w, verdana12);
        TabellaCampi::VerificaCarattere(Figlio<QWidget>(e, BloccoRighe::Nome("lblNum", riga)),
                                        verdana12);
        e->MostraPagina(pagina);
        // The page is shown first, so the heading's left edge and the field's are compared where
        // the user sees them.
        QCOMPARE(intestazione->mapTo(e, QPoint(0, 0)).x(), w->mapTo(e, QPoint(0, 0)).x());
        QCOMPARE(SuggerimentoDi(e, nome), QString("(nessuno)"));

        const QString importo = BloccoRighe::Nome("txtImporto", riga);
        // The row's amount and the total are filled first, so the test can tell whether typing in
        // this column empties them.
        Imposta(e, importo, "9,00");
        Imposta(e, "txtTotFattura", "9,00");
        Imposta(e, nome, QString());
        w->setFocus();
        // The highlight is named "eff" plus the field name without "txt", for example
        // "effQuant07"; it is lit only while the field has focus.
        const QString evidenza = QStringLiteral("eff") + nome.mid(3);
        QVERIFY(Figlio<QWidget>(e, evidenza)->isVisible());
        Digita(w, digitato);
        QCOMPARE(w->text(), atteso);
        QCOMPARE(Testo(e, importo).isEmpty(), svuota);
        QCOMPARE(Testo(e, "txtTotFattura").isEmpty(), svuota);
        QTest::keyClick(w, Qt::Key_Return);
        // Return moves to the next column of the same row. The discount moves on to that row's
        // exempt box.
        QCOMPARE(Fuoco(), BloccoRighe::Nome(invio, riga));
        QVERIFY(!Figlio<QWidget>(e, evidenza)->isVisible());
        // The rule on leaving, on a text that did not come from typing.
        Imposta(e, nome, caricato);
        w->setFocus();
        Figlio<QWidget>(e, "txtCliente")->setFocus();
        QCOMPARE(w->text(), uscito);
    }

    // The VAT rate: centred, highlighted, decimal keys that empty the totals but no row
    // amount, Return to the notes, four decimals at most on leaving.
    void aliquota()
    {
        auto *w = Figlio<QLineEdit>(e, "txtPercIva");
        QVERIFY(w->alignment() & Qt::AlignHCenter);
        TabellaCampi::VerificaCarattere(w, CarattereCampo{"Verdana", 12, true});
        Imposta(e, "txtImporto03", "9,00");
        Imposta(e, "txtTotIva", "9,00");
        w->clear();
        w->setFocus();
        QVERIFY(Figlio<QWidget>(e, "effPercIva")->isVisible());
        // "2a2,-5." becomes "22,5" as typed. A key in the rate empties the totals but not row 3's
        // amount.
        Digita(w, "2a2,-5.");
        QCOMPARE(w->text(), QString("22,5"));
        QCOMPARE(Testo(e, "txtTotIva"), QString());
        QCOMPARE(Testo(e, "txtImporto03"), QString("9,00"));
        w->setText("22,00");
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(Fuoco(), QString("txtNote"));
        QVERIFY(!Figlio<QWidget>(e, "effPercIva")->isVisible());
        // Leaving through Return drops the useless decimals, so "22,00" becomes "22".
        QCOMPARE(w->text(), QString("22"));
    }

    // The row pictures and boxes keep their hints on every row.
    void suggerimentiRighe()
    {
        for (int r = 1; r <= 30; ++r) {
            // The row's page is shown so its box and picture are visible when the hint is read.
            e->MostraPagina((r - 1) / 5);
            QCOMPARE(SuggerimentoDi(e, BloccoRighe::Nome("chkEs", r)),
                     QString("Contrassegna come articolo esente da IVA."));
            QCOMPARE(SuggerimentoDi(e, BloccoRighe::Nome("impMag", r)),
                     QString("Importa i dati dell'articolo dal magazzino."));
        }
        QCOMPARE(SuggerimentoDi(e, "impCliente"),
                 QString("Importa i dati del cliente e del veicolo dall'archivio anagrafico."));
        QCOMPARE(SuggerimentoDi(e, "impOggi"), QString("Inserisci la data corrente."));
    }

    // The today's-date picture writes the clock's date over what was there, nothing more.
    void oggi()
    {
        Imposta(e, "txtData", "01/01/2000");
        Figlio<QWidget>(e, "txtRiferimenti")->setFocus();
        Clic(e, "impOggi");
        // The picture overwrites the old date without taking focus, so focus stays on
        // txtRiferimenti and the date's highlight stays dark.
        QCOMPARE(Testo(e, "txtData"), QString("05/03/2024"));
        QCOMPARE(Fuoco(), QString("txtRiferimenti"));
        QVERIFY(!Figlio<QWidget>(e, "effData")->isVisible());
    }

    // Tab: the header, the shown page's rows, the rate, the notes, "In sospeso"; the pages
    // after the first follow "In sospeso".
    void ordineTab_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("da");
        QTest::addColumn<QString>("a");
        // Pages count from 0. On the first page Tab goes from the header into row 1. From its last
        // exempt box it goes to the rate, then to Calcola, the notes and "In sospeso". On a later
        // page Tab goes from the IBAN straight to the rate, and "In sospeso" leads into that
        // page's first row, here row 6.
        QTest::newRow("IBAN, pagina 1") << 0 << "txtIban"
                                        << "txtQuant01";
        QTest::newRow("fine della pagina 1") << 0 << "chkEs05"
                                             << "txtPercIva";
        QTest::newRow("aliquota") << 0 << "txtPercIva"
                                  << "cmdCalcola";
        QTest::newRow("Calcola") << 0 << "cmdCalcola"
                                 << "txtNote";
        QTest::newRow("note") << 0 << "txtNote"
                              << "chkSaldata";
        QTest::newRow("IBAN, pagina 2") << 1 << "txtIban"
                                        << "txtPercIva";
        QTest::newRow("In sospeso, pagina 2") << 1 << "chkSaldata"
                                              << "txtQuant06";
        QTest::newRow("riga 7") << 1 << "txtPercSconto07"
                                << "chkEs07";
    }
    void ordineTab()
    {
        QFETCH(int, pagina);
        QFETCH(QString, da);
        QFETCH(QString, a);
        e->MostraPagina(pagina);
        QWidget *w = Figlio<QWidget>(e, da);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(Fuoco(), a);
    }

    // A long hint does not move or narrow the notes.
    void barraFerma()
    {
        // Pending layout events are flushed so the positions compared are settled ones and not
        // leftovers from an earlier test.
        QApplication::sendPostedEvents();
        auto *note = Figlio<QWidget>(e, "txtNote");
        QWidget *titolo = nullptr;
        // The notes heading has no name to search for, so it is found by its caption.
        for (QLabel *l : e->findChildren<QLabel *>())
            if (l->text() == QLatin1String("NOTE:")) titolo = l;
        QVERIFY(titolo);
        const QRect primaNote = note->geometry(), primaTitolo = titolo->geometry();
        for (const char *comando : {"cmdNumerazione", "cmdAnteprima", "cmdEsporta", "impCliente"}) {
            Sorvola(Figlio<QWidget>(e, comando));
            // Each of these commands has a hint longer than 30 characters. After flushing the
            // layout again, neither the notes nor their heading may have moved or changed size.
            QVERIFY(Testo(e, "panInfo").size() > 30);
            QApplication::sendPostedEvents();
            QCOMPARE(note->geometry(), primaNote);
            QCOMPARE(titolo->geometry(), primaTitolo);
        }
    }

    void guida()
    {
        const GuidaLetta g = LeggiGuidaAperta(e);
        QCOMPARE(g.argomento, QString("Emissione di preventivi."));
        // The help text must have exactly seven blank-line breaks written as "\r\n\r\n".
        QCOMPARE(g.testo.count("\r\n\r\n"), 7);
    }
};

QTEST_MAIN(TestPreventiviBrevi)
#include "tst_preventivibrevi.moc"
