// The job-sheet summary: the filter's checks and composed dates, the list by period,
// customer and plate, its total, unreadable sheets, and the fixed-list combos.
#include "ProvaLavoro.h"

#include "jobsheets/MenuRiepLavoro.h"
#include "jobsheets/RiepLavoro.h"
#include "ui/ListaRighe.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// Drives the job-sheet summary through its filter window. Before each test, init gives a fresh
// bench with five sheets in the test archive and a new registered filter window set to year 2024.
// Criteri fills the filter's customer, plate and date labels and points its file label at the
// archive. A TfrmRiepLavoro built after that takes those criteria when shown. Numeri turns the
// summary's rows back into sheet numbers. The bench records messages and prints so tests can count
// them. Periodo and Criteri write through m_menu, so init must run first.
class TestRiepilogoLavoro : public QObject
{
    Q_OBJECT
    BancoElenchi m_banco;
    TfrmMenuRiepLavoro *m_menu = nullptr;

    // Sets the combos' edit text directly rather than by keys, which the combos refuse, so the
    // filter checks can be fed empty or lower-case day and month texts.
    void Periodo(const QString &gi, const QString &mi, const QString &gf, const QString &mf)
    {
        m_menu->txtGiornoInizio->setEditText(gi);
        m_menu->txtMeseInizio->setEditText(mi);
        m_menu->txtGiornoFine->setEditText(gf);
        m_menu->txtMeseFine->setEditText(mf);
    }
    // The criteria as the filter hands them over.
    void Criteri(const QString &cliente, const QString &targa, const QString &dal,
                 const QString &al)
    {
        m_menu->txtCliente->setText(cliente);
        m_menu->txtTarga->setText(targa);
        m_menu->lblDataInizio->setText(dal);
        m_menu->lblDataFine->setText(al);
        // The summary reads the archive named here, so every criteria set targets the test year's
        // archive.
        m_menu->lblFile->setText(m_banco.percorso(kAnnoProva));
    }
    static QStringList Numeri(const TfrmRiepLavoro &r)
    {
        QStringList n;
        for (const RigaElenco &riga : r.lstRecords->Righe())
            n << riga.testo.mid(10, riga.testo.indexOf(" del ") - 10);
        return n;
    }

private slots:
    void init()
    {
        m_banco.prepara();
        m_menu = new TfrmMenuRiepLavoro;
        Finestre::registra(QStringLiteral("frmMenuRiepLavoro"), m_menu, &frmMenuRiepLavoro);
        m_menu->txtAnno->setText("2024");
        // Sheet 3 (28/02) and sheet 1 (01/04) sit just outside March. The customers vary in case
        // and word order so the customer match can be told apart.
        m_banco.scrivi(kAnnoProva,
                       {SchedaLavoro("2", "01/03/2024", "Rossi Mario", "AB123CD", "10,50"),
                        SchedaLavoro("10", "31/03/2024", "ROSSI ANNA", "ZZ999", "20,25"),
                        SchedaLavoro("1", "01/04/2024", "Rossi Mario", "AB123CD", "5"),
                        SchedaLavoro("3", "28/02/2024", "Mario Rossi", "AB1", "1"),
                        SchedaLavoro("4", "15/03/2024", "Verdi", "AB777", "0,1")});
    }
    void cleanup() { m_banco.chiudi(); }

    void testiFissi();
    void riepilogo_data();
    void riepilogo();
    void schedeIlleggibili();
    void stampa();
    void controlliDelFiltro_data();
    void controlliDelFiltro();
    void visualizzaApreIlRiepilogo();
    void comboSoloDallElenco();
};

// The summary window's fixed texts before it is filled.
void TestRiepilogoLavoro::testiFissi()
{
    TfrmRiepLavoro r;
    QCOMPARE(r.windowTitle(), QString(" Brennomar - Riepilogo Schede di Lavoro"));
    const std::pair<QWidget *, const char *> testi[] = {
        {r.lblTipologia, "Cliente selezionato:"},
        {r.titTipologia, "- - -"},
        {r.infIntervallo, "Intervallo selezionato:"},
        {r.lblIntervallo, "Dal gg/mm/aaaa al gg/mm/aaaa"},
        {r.infTotKmPercorsi, "Totale importi fatturati:"},
        {r.lblTotCosti, "0,00"},
        {r.btnTrova, "Trova"},
        {r.btnStampa, "Stampa riepilogo"},
        {r.btnEsci, "Esci"},
    };
    // The table holds only labels and push buttons, so a widget that is not a QLabel is read as a
    // QPushButton.
    for (const auto &[w, testo] : testi) {
        const QString t = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                    : static_cast<QPushButton *>(w)->text();
        QCOMPARE(t, QString::fromUtf8(testo));
    }
    QVERIFY(r.lblTotCosti->alignment() & Qt::AlignRight);
    QCOMPARE(r.findChild<QLabel *>("lblRigo01")->text(),
             QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda in "
                               "elenco da cercare e premere il pulsante Trova."));
    QCOMPARE(r.findChild<QLabel *>("lblRigo02")->text(),
             QString("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                     "ricerca, fare di nuovo clic su Trova."));
}

void TestRiepilogoLavoro::riepilogo_data()
{
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("targa");
    QTest::addColumn<QString>("dal");
    QTest::addColumn<QString>("al");
    QTest::addColumn<QStringList>("numeri");
    QTest::addColumn<QString>("totale");
    // Both 01/03 and 31/03 are kept while 28/02 and 01/04 are not. Rows sort as text, so "10"
    // precedes "2". The total is 20,25 + 10,50 + 0,1 = 30,85.
    QTest::newRow("marzo, tutti: estremi inclusi, ordine di testo")
        << ""
        << ""
        << "01/03/2024"
        << "31/03/2024" << QStringList{"10", "2", "4"} << "30,85";
    // "ross" matches ROSSI ANNA and Rossi Mario in any case; Verdi drops out: 20,25 + 10,50 =
    // 30,75.
    QTest::newRow("cliente ross") << "ross"
                                  << ""
                                  << "01/03/2024"
                                  << "31/03/2024" << QStringList{"10", "2"} << "30,75";
    // The leading space is kept for matching, so only "Mario Rossi", where a space precedes Rossi,
    // qualifies: sheet 3, total 1,00.
    QTest::newRow("spazio iniziale") << " rossi"
                                     << ""
                                     << "01/01/2024"
                                     << "31/12/2024" << QStringList{"3"} << "1,00";
    // Over the whole year, plate "ab1" keeps AB123CD (sheets 1 and 2) and AB1 (sheet 3) but drops
    // ZZ999: 5 + 10,50 + 1 = 16,50.
    QTest::newRow("cliente e targa") << "rossi"
                                     << "ab1"
                                     << "01/01/2024"
                                     << "31/12/2024" << QStringList{"1", "2", "3"} << "16,50";
    // A customer of blanks acts as no customer, so only plate AB777 selects. Its total 0,1 is
    // shown with two decimals as 0,10.
    QTest::newRow("solo spazi ignorati") << "  "
                                         << "ab7"
                                         << "01/03/2024"
                                         << "31/03/2024" << QStringList{"4"} << "0,10";
    // No match leaves the list empty and the total at 0,00.
    QTest::newRow("nessuna") << "bianchi"
                             << ""
                             << "01/01/2024"
                             << "31/12/2024" << QStringList{} << "0,00";
}

void TestRiepilogoLavoro::riepilogo()
{
    QFETCH(QString, cliente);
    QFETCH(QString, targa);
    QFETCH(QString, dal);
    QFETCH(QString, al);
    QFETCH(QStringList, numeri);
    QFETCH(QString, totale);
    // The criteria must be in the filter before the summary is built, because it takes them when
    // shown.
    Criteri(cliente, targa, dal, al);
    TfrmRiepLavoro r;
    r.show();
    QCOMPARE(Numeri(r), numeri);
    QCOMPARE(r.lblTotCosti->text(), totale);
    QCOMPARE(r.lblIntervallo->text(), "Dal   " + dal + "   al   " + al);
    // The heading shows the trimmed customer, or "- - -" when it is blank.
    QCOMPARE(r.titTipologia->text(), cliente.trimmed().isEmpty() ? "- - -" : cliente.trimmed());
    // Lets any queued message arrive before checking that none was raised.
    QApplication::processEvents();
    QVERIFY(m_banco.messaggi.isEmpty());
}

// A date or a total that cannot be read leaves that sheet out of the list and the total;
// the rest is read and the user is told once.
void TestRiepilogoLavoro::schedeIlleggibili()
{
    // Sheet 2's date 31/02 does not exist and sheet 3's total "1.000" is not read. The rossi
    // filter keeps sheets 1 and 4: 10,50 + 0,2 = 10,70.
    m_banco.scrivi(kAnnoProva, {SchedaLavoro("1", "02/03/2024", "Rossi", "A1", "10,50"),
                                SchedaLavoro("2", "31/02/2024", "Rossi", "A2", "100"),
                                SchedaLavoro("3", "03/03/2024", "Rossi", "A3", "1.000"),
                                SchedaLavoro("4", "04/03/2024", "Rossi", "A4", "0,2"),
                                SchedaLavoro("5", "illeggibile", "Bianchi", "B1", "x")});
    Criteri("rossi", "", "01/03/2024", "31/03/2024");
    TfrmRiepLavoro r;
    r.show();
    QCOMPARE(Numeri(r), (QStringList{"1", "4"}));
    QCOMPARE(r.lblTotCosti->text(), QStringLiteral("10,70"));
    // QTRY_COMPARE because the warning may only appear once events run, and several bad sheets
    // must still give exactly one message.
    QTRY_COMPARE(m_banco.messaggi.size(), 1);
    QVERIFY(m_banco.messaggi.first().testo.startsWith(
        "Attenzione: alcune schede dell'archivio non sono leggibili"));
}

void TestRiepilogoLavoro::stampa()
{
    // Plate "zz" in March selects only sheet 10, so the printed total is 20,25.
    Criteri("", "zz", "01/03/2024", "31/03/2024");
    TfrmRiepLavoro r;
    r.show();
    const QStringList righe = r.RigheStampa();
    QCOMPARE(righe.size(), 4);
    QCOMPARE(righe.at(1), QStringLiteral("- - - - - - - - - - - - - - - -"));
    QCOMPARE(righe.at(2),
             QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024"));
    QCOMPARE(righe.at(3), QStringLiteral("TOTALE IMPORTI FATTURATI:  € 20,25"));
    // Printing first asks for confirmation; the bench's reply lets it through, giving one message
    // and one print.
    r.btnStampaClick();
    QCOMPARE(m_banco.messaggi.size(), 1);
    QCOMPARE(m_banco.messaggi.first().testo,
             QStringLiteral("Si vuole stampare il presente riepilogo?"));
    QCOMPARE(m_banco.stampe.size(), 1);

    // A summary with no rows refuses to print. It asks nothing, adds only the refusal message, and
    // leaves the print count at 1.
    Criteri("nessuno", "", "01/03/2024", "31/03/2024");
    TfrmRiepLavoro vuoto;
    vuoto.show();
    vuoto.btnStampaClick();
    QCOMPARE(m_banco.messaggi.size(), 2);
    QCOMPARE(m_banco.messaggi.last().testo,
             QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene "
                            "nessuna voce."));
    QCOMPARE(m_banco.stampe.size(), 1);
}

void TestRiepilogoLavoro::controlliDelFiltro_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<QStringList>("periodo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("fuoco");
    // The suffix appended to every "date does not exist" message, after the \n\r\n\r separator.
    const QString dopo = "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una "
                         "data valida.";
    QTest::newRow("anno corto") << "202" << QStringList{"01", "Marzo", "02", "Marzo"}
                                << "Attenzione: indicare l'anno solare utilizzando quattro cifre."
                                << "txtAnno";
    // Four characters but not four digits: a leading space does not count as a digit.
    QTest::newRow("anno con spazio") << " 202" << QStringList{"01", "Marzo", "02", "Marzo"}
                                     << "Attenzione: indicare l'anno solare utilizzando quattro "
                                        "cifre."
                                     << "txtAnno";
    QTest::newRow("giorno di inizio")
        << "2024" << QStringList{"", "Marzo", "02", "Marzo"}
        << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
           "cascata."
        << "txtGiornoInizio";
    QTest::newRow("mese di fine")
        << "2024" << QStringList{"01", "Marzo", "02", ""}
        << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseFine";
    // The month text "febbraio" in lower case is still taken as February, and 31/02 is rejected as
    // an impossible start date.
    QTest::newRow("31 febbraio") << "2024" << QStringList{"31", "febbraio", "02", "Marzo"}
                                 << "Attenzione: la data 31/02/2024 di inizio intervallo non "
                                    "esiste." +
                                        dopo
                                 << "txtGiornoInizio";
    // 2023 is not a leap year, so 29/02/2023 fails as the end date.
    QTest::newRow("29 febbraio non bisestile")
        << "2023" << QStringList{"01", "Gennaio", "29", "Febbraio"}
        << "Attenzione: la data 29/02/2023 di fine intervallo non esiste." + dopo
        << "txtGiornoFine";
    // An empty focus column means the focus stays where it was, on txtCliente, as checked below.
    QTest::newRow("fine prima dell'inizio")
        << "2024" << QStringList{"15", "Marzo", "14", "Marzo"}
        << "Attenzione: la data di fine intervallo (14/03/2024) non può essere anteriore a "
           "quella di inizio intervallo (15/03/2024).\n\r\n\rPer poter visualizzare il "
           "riepilogo è necessario indicare un intervallo di tempo valido."
        << "";
}

void TestRiepilogoLavoro::controlliDelFiltro()
{
    QFETCH(QString, anno);
    QFETCH(QStringList, periodo);
    QFETCH(QString, messaggio);
    QFETCH(QString, fuoco);
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    m_menu->txtAnno->setText(anno);
    Periodo(periodo[0], periodo[1], periodo[2], periodo[3]);
    // The file label, the focus and the wait label are preset so the test can check that a refused
    // request leaves the file untouched and hides the wait label.
    m_menu->lblFile->setText("precedente");
    m_menu->txtCliente->setFocus();
    m_menu->lblAttendere->show();
    QVERIFY(!m_menu->btnVisualizzaClick());
    QCOMPARE(m_banco.messaggi.size(), 1);
    QCOMPARE(m_banco.messaggi.first().testo, messaggio);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             fuoco.isEmpty() ? QStringLiteral("txtCliente") : fuoco);
    QVERIFY(m_menu->lblAttendere->isHidden());
    QCOMPARE(m_menu->lblFile->text(), QStringLiteral("precedente"));
}

// A valid request names the archive of the year typed here and opens the summary, which
// creates a missing archive and reads its criteria from the filter.
void TestRiepilogoLavoro::visualizzaApreIlRiepilogo()
{
    m_menu->show();
    m_menu->txtAnno->setText("2025");
    Periodo("15", "marzo", "15", "MARZO");
    QStringList visti;
    // btnVisualizzaClick blocks in the summary's modal loop, so this zero timer fires inside it.
    // It reads the summary and clicks Esci to let the call return.
    QTimer::singleShot(0, [&] {
        auto *r = qobject_cast<TfrmRiepLavoro *>(QApplication::activeModalWidget());
        QVERIFY(r);
        visti << r->lblIntervallo->text() << r->lblTotCosti->text()
              << QString::number(r->lstRecords->count());
        r->btnEsci->click();
    });
    QVERIFY(m_menu->btnVisualizzaClick());
    // The file label now names the archive of the year typed, 2025.
    QCOMPARE(m_menu->lblFile->text(), m_banco.percorso("2025.lav"));
    QCOMPARE(visti, (QStringList{"Dal   15/03/2025   al   15/03/2025", "0,00", "0"}));
    // Opening the summary created the missing 2025 archive.
    QVERIFY(QFile::exists(m_banco.percorso("2025.lav")));
    QVERIFY(m_menu->lblAttendere->isHidden());
}

// Keys cannot type into a day or month combo; Backspace empties it whole.
void TestRiepilogoLavoro::comboSoloDallElenco()
{
    m_menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    QComboBox *mese = m_menu->txtMeseInizio;
    mese->setFocus();
    mese->setCurrentIndex(2);
    // A letter, a digit and Down all leave the chosen month in place.
    QTest::keyClick(mese, Qt::Key_A);
    QTest::keyClick(mese, Qt::Key_1);
    QTest::keyClick(mese, Qt::Key_Down);
    QCOMPARE(mese->currentText(), QStringLiteral("Marzo"));
    QTest::keyClick(mese, Qt::Key_Backspace);
    QCOMPARE(mese->currentText(), QString());
    // Return moves the focus from the start month to the end day.
    QTest::keyClick(mese, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), m_menu->txtGiornoFine);
    // Month names are matched after trimming and in any case; a truncated name gives an empty
    // result.
    QCOMPARE(TfrmMenuRiepLavoro::NumeroMese(" DICEMBRE "), QStringLiteral("12"));
    QCOMPARE(TfrmMenuRiepLavoro::NumeroMese("Dicembr"), QString());
}

QTEST_MAIN(TestRiepilogoLavoro)
#include "tst_riepilogolavoro.moc"
