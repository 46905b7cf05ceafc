// The job-sheet lists: the line, the not-returned list, the search, the loads into the editor
// and the export of the year.
#include "ProvaLavoro.h"

#include "common/Elenchi.h"
#include "jobsheets/DaRiconsegnare.h"
#include "jobsheets/ElencoLavoro.h"
#include "jobsheets/ExpLavoro.h"
#include "jobsheets/TrovaLavoro.h"
#include "ui/ListaRighe.h"

#include <QPushButton>

// A Qt Test case: Qt Test runs init before and cleanup after every private slot, so each test
// starts on a freshly prepared bench with a new editor, and each slot ending in _data feeds rows
// to the slot of the same name.
class TestElenchiLavoro : public QObject
{
    Q_OBJECT
    BancoElenchi m_banco;
    // The editor the lists load a sheet into; tests read its controls by name through testo() to
    // see which record a double-click brought in.
    FinestraFinta *m_editor = nullptr;

private slots:
    void init()
    {
        // The bench is prepared before the editor is made from it, so the editor starts on this
        // test's bench.
        m_banco.prepara();
        m_editor = EditorLavoro(m_banco);
    }
    // Closing the bench after every test keeps one test's archive and messages from reaching the
    // next.
    void cleanup() { m_banco.chiudi(); }

    void riga();
    void testiFissi();
    void daRiconsegnareInOrdineDiArchivio();
    void daRiconsegnareCaricaConPosizione();
    void daRiconsegnareArchivioMancante();
    void ricerca_data();
    void ricerca();
    void ricercaCaricaSoloConChiaveLavoro_data();
    void ricercaCaricaSoloConChiaveLavoro();
    void esportazione();
};

// One sheet's listed line, built from fixed-width slots that trim and then pad or cut each value.
void TestElenchiLavoro::riga()
{
    // Recapito and Marca are longer than their slots, so the expected line shows them cut.
    const Scheda s(TSchedaLavoro(),
                   SchedaLavoro("12", "05/03/2024", "  Rossi Mario  ", "AB123CD", " 150,00 ",
                                kFlagNo,
                                {{"Marca", "Alfa Romeo Giulietta 1.6 JTDm Distinctive"},
                                 {"Recapito", "333 1234567 8901"}}));
    // Worked widths: the number and date slot is 34 characters (27 of text plus 7 blanks), and the
    // client slot is 30 ("  " + "Rossi Mario" trimmed + 17 blanks). "333 1234567 8901" is cut to
    // 14 characters, the car to 24, and the plate is padded to 12. " 150,00 " is trimmed after
    // "Tot. €".
    QCOMPARE(RigaElencoLavoro(s), QStringLiteral("Scheda n. 12 del 05/03/2024       "
                                                 "  Rossi Mario                 "
                                                 "  Tel. 333 1234567 89"
                                                 "  Alfa Romeo Giulietta 1.6"
                                                 "  Targa: AB123CD     "
                                                 "  Tot. € 150,00"));
}

// The fixed texts of the not-returned list and of the search, as their own windows give them.
void TestElenchiLavoro::testiFissi()
{
    TfrmDaRiconsegnare d;
    TfrmTrovaLavoro t;
    QCOMPARE(d.windowTitle(), QString(" Riepilogo veicoli non riconsegnati"));
    QCOMPARE(t.windowTitle(), QString(" Trova Schede di Lavoro in archivio"));
    QCOMPARE(d.Parametri().titoloStampa, QString("Riepilogo veicoli non riconsegnati"));
    QCOMPARE(t.Parametri().titoloStampa, QString("Riepilogo Schede di Lavoro emesse"));
    // Both windows are checked through the TSchermataConElenco base, which holds the three help
    // lines and the three buttons.
    for (TSchermataConElenco *f :
         {static_cast<TSchermataConElenco *>(&d), static_cast<TSchermataConElenco *>(&t)}) {
        QCOMPARE(f->lblRigo01->text(),
                 QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda "
                                   "in elenco da cercare e premere il pulsante Trova."));
        QCOMPARE(f->lblRigo02->text(),
                 QString("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                         "ricerca, fare di nuovo clic su Trova."));
        QCOMPARE(f->lblRigo03->text(),
                 QString("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
        QCOMPARE(f->btnTrova->text(), QString("Trova"));
        QCOMPARE(f->btnStampa->text(), QString("Stampa"));
        QCOMPARE(f->btnChiudi->text(), QString("Chiudi"));
    }
    // The list shows no count; the search its own before and after a search.
    QVERIFY(!d.findChild<QLabel *>("lblTrovate"));
    QCOMPARE(t.lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
    QCOMPARE(t.btnCerca->text(), QString("Cerca"));
    QCOMPARE(t.btnAnnulla->text(), QString("Chiudi"));
    QCOMPARE(t.lblAttendere->text(), QString("Ricerca schede in corso. Attendere..."));
    // The expected captions are in the order of t.txtCriteri, so a reordered criterion list fails
    // here.
    const QStringList criteri = {"SCHEDA DI LAVORO N.",
                                 "Data emissione (gg/mm/aaaa):",
                                 "Cliente:",
                                 QString::fromUtf8("Indirizzo e città di residenza:"),
                                 "Marca e modello veicolo:",
                                 "Targa:",
                                 "Meccanico esecutore:",
                                 "Stato dei lavori:",
                                 "Lavori eseguiti:",
                                 "Annotazioni:"};
    QStringList didascalie;
    // Each caption label is found by swapping the control's three-letter prefix for "tit", so
    // "txtCliente" looks up "titCliente".
    for (const QLineEdit *c : t.txtCriteri)
        didascalie << t.findChild<QLabel *>("tit" + c->objectName().mid(3))->text();
    QCOMPARE(didascalie, criteri);
}

// Only an explicit "No" is listed, in the order of the archive, not by line text.
void TestElenchiLavoro::daRiconsegnareInOrdineDiArchivio()
{
    // Flags, in archive order: kFlagNo, kFlagSi, " No " padded, empty, and lowercase "no". Only
    // records 1 and 3 are listed, so padding is tolerated but case is not. Sorting by text would
    // put "Scheda n. 10" before "Scheda n. 2"; the list keeps archive order instead.
    m_banco.scrivi(kAnnoProva, {SchedaLavoro("2", "01/02/2024", "Zeta", "ZZ1", "1", kFlagNo),
                                SchedaLavoro("3", "01/02/2024", "Bianchi", "BB1", "1", kFlagSi),
                                SchedaLavoro("10", "01/02/2024", "Alfa", "AA1", "1", " No "),
                                SchedaLavoro("4", "01/02/2024", "Vuoto", "VV1", "1", ""),
                                SchedaLavoro("1", "01/02/2024", "Neri", "NN1", "1", "no")});
    TfrmDaRiconsegnare f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral(" Riepilogo veicoli non riconsegnati"));
    const QVector<RigaElenco> righe = f.lstRecords->Righe();
    QCOMPARE(righe.size(), 2);
    QVERIFY(righe[0].testo.startsWith("Scheda n. 2 del"));
    // posizione is the record's 1-based place in the archive, not its row in the list.
    QCOMPARE(righe[0].posizione, 1);
    QVERIFY(righe[1].testo.startsWith("Scheda n. 10 del"));
    QCOMPARE(righe[1].posizione, 3);
    QVERIFY(m_banco.messaggi.isEmpty());
}

// A double-click puts every field into the editor, flags by the flag rule, and the position;
// a sheet returned later with the same line is not the one loaded.
void TestElenchiLavoro::daRiconsegnareCaricaConPosizione()
{
    // Every text field is filled with its own name cut to its capacity, except the fields shown in
    // the line. This way the loaded record can be told apart from its twin, which has the same
    // line but empty fields.
    QHash<QString, QString> tutti;
    for (const Campo &c : TSchedaLavoro().campi())
        if (c.tipo == TipoCampo::Testo) tutti.insert(c.nome, c.nome.left(c.capacita));
    for (const char *mostrato :
         {"NumScheda", "Data", "Cliente", "Recapito", "Marca", "Targa", "TotFattura"})
        tutti.remove(QString::fromLatin1(mostrato));
    tutti["Carburante"] = "Quasi vuoto";
    tutti["Es07"] = kFlagSi;
    tutti["Garanzia"] = "??";
    // Record 4 gives the same line as record 2. Record 3 is flagged returned, so only records 1, 2
    // and 4 are listed; the sheet built without a flag counts as not returned.
    const QByteArray uguale = SchedaLavoro("7", "01/02/2024", "Rossi", "AB1", "5,00", kFlagNo);
    m_banco.scrivi(kAnnoProva,
                   {SchedaLavoro("1", "01/02/2024", "Altro", "XX1", "1"),
                    SchedaLavoro("7", "01/02/2024", "Rossi", "AB1", "5,00", kFlagNo, tutti),
                    SchedaLavoro("7", "01/02/2024", "Rossi", "AB1", "5,00", kFlagSi,
                                 {{"Lavori", "restituita"}}),
                    uguale});
    TfrmDaRiconsegnare f;
    f.show();
    QCOMPARE(f.lstRecords->count(), 3);
    // Row 1 is the line that records 2 and 4 share.
    f.lstRecords->Seleziona(1);
    f.lstRecordsDblClick();
    // Equal listed lines load the later listed one: record 4, never the returned record 3.
    QCOMPARE(m_editor->testo("lblPosizione"), QStringLiteral("4"));
    QCOMPARE(m_editor->testo("txtLavori"), QString());

    // The archive changed under the list: the last record giving the line wins.
    f.show();
    // The list is not rebuilt here. The old line now matches only record 3, and the load takes it
    // even though that record is flagged returned.
    m_banco.riscrivi(kAnnoProva, 4, SchedaLavoro("8", "01/02/2024", "Verdi", "CC1", "1"));
    f.lstRecords->Seleziona(1);
    f.lstRecordsDblClick();
    QCOMPARE(m_editor->testo("lblPosizione"), QStringLiteral("3"));
    QCOMPARE(m_editor->testo("txtLavori"), QStringLiteral("restituita"));

    // The show that follows rebuilds the list: record 3 no longer carries a flag word of its own,
    // so four lines appear.
    m_banco.riscrivi(kAnnoProva, 3, SchedaLavoro("9", "01/02/2024", "Gialli", "DD1", "1"));
    f.show();
    QCOMPARE(f.lstRecords->count(), 4);
    qobject_cast<QCheckBox *>(m_editor->findChild<QWidget *>("chkGaranzia"))->setChecked(true);
    f.lstRecords->Seleziona(1);
    f.lstRecordsDblClick();
    // Only record 2 still gives this line, so it is the one loaded, with all its filled fields.
    QCOMPARE(m_editor->testo("lblPosizione"), QStringLiteral("2"));
    QCOMPARE(m_editor->testo("txtColore"), QStringLiteral("Telaio"));
    QCOMPARE(m_editor->testo("txtCarburante"), QStringLiteral("Quasi vuoto"));
    QCOMPARE(m_editor->testo("txtDescrizione20"), QStringLiteral("Descrizione20"));
    QCOMPARE(m_editor->testo("lblDesc03"), QStringLiteral("Desc03"));
    QCOMPARE(m_editor->testo("chkEs07"), QStringLiteral("Sì"));
    QCOMPARE(m_editor->testo("chkRiconsegnato"), QStringLiteral("No"));
    // A flag that is neither word leaves the box as it was.
    QCOMPARE(m_editor->testo("chkGaranzia"), QStringLiteral("Sì"));
    // A successful load hides the list window.
    QVERIFY(!f.isVisible());
}

// With no archive file, showing the list creates one and lists nothing; Trova on the empty list
// raises exactly one message.
void TestElenchiLavoro::daRiconsegnareArchivioMancante()
{
    TfrmDaRiconsegnare f;
    f.show();
    QCOMPARE(f.lstRecords->count(), 0);
    QVERIFY(QFile::exists(m_banco.percorso(kAnnoProva)));
    f.btnTrovaClick();
    QCOMPARE(m_banco.messaggi.size(), 1);
    QCOMPARE(m_banco.messaggi.first().testo,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// Sorted by line text, the four sheets come out as 1, 10, 2, 3. "ROSS" matches both "Rossi Anna"
// and "Mario Rossi". "rossi " keeps its trailing blank, so it matches only "Rossi Anna". "/03/"
// matches the two March dates.
void TestElenchiLavoro::ricerca_data()
{
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<QStringList>("numeri");
    QTest::newRow("nessun criterio: tutte, in ordine di testo")
        << "txtNumScheda"
        << "" << QStringList{"1", "10", "2", "3"};
    QTest::newRow("solo spazi: ignorato") << "txtCliente"
                                          << "  " << QStringList{"1", "10", "2", "3"};
    QTest::newRow("data di marzo") << "txtData"
                                   << "/03/" << QStringList{"10", "3"};
    QTest::newRow("numero contenuto") << "txtNumScheda"
                                      << "1" << QStringList{"1", "10"};
    QTest::newRow("maiuscole A-Z ignorate") << "txtCliente"
                                            << "ROSS" << QStringList{"10", "2"};
    QTest::newRow("spazio finale conta") << "txtCliente"
                                         << "rossi " << QStringList{"2"};
    QTest::newRow("annotazioni con simboli") << "txtAnnotazioni"
                                             << "<a&b>" << QStringList{"3"};
}

// The sheets whose filled criteria all match, sorted by line text; a blank criterion
// alongside a filled one changes nothing.
void TestElenchiLavoro::ricerca()
{
    QFETCH(QString, controllo);
    QFETCH(QString, criterio);
    QFETCH(QStringList, numeri);
    m_banco.scrivi(kAnnoProva, {SchedaLavoro("2", "01/02/2024", "Rossi Anna", "AA1", "1"),
                                SchedaLavoro("10", "15/03/2024", "Mario Rossi", "BB1", "1"),
                                SchedaLavoro("3", "20/03/2024", "Verdi", "CC1", "1", kFlagSi,
                                             {{"Annotazioni", "x <a&b> y"}}),
                                SchedaLavoro("1", "02/01/2024", "Bianchi", "DD1", "1")});
    TfrmTrovaLavoro f;
    f.show();
    f.Criterio(controllo)->setText(criterio);
    // A blank-only criterion is set on another control in every row, to show it takes no part.
    f.Criterio("txtMeccanico")->setText("   ");
    QVERIFY(f.CercaInArchivio());
    QStringList trovati;
    for (const RigaElenco &r : f.lstRecords->Righe())
        trovati << r.testo.mid(10, r.testo.indexOf(" del ") - 10);
    QCOMPARE(trovati, numeri);
    QCOMPARE(f.lblTrovate->text(),
             QStringLiteral("Il presente elenco contiene %1 schede.").arg(numeri.size()));
}

void TestElenchiLavoro::ricercaCaricaSoloConChiaveLavoro_data()
{
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<QString>("posizione");
    QTest::newRow("lavoro") << " lavoro "
                            << "2";
    // The key is trimmed but compared case-sensitively. "Lavoro" loads nothing, and the editor
    // keeps its starting text.
    QTest::newRow("altra chiave") << "Lavoro"
                                  << "prima";
}

void TestElenchiLavoro::ricercaCaricaSoloConChiaveLavoro()
{
    QFETCH(QString, chiave);
    QFETCH(QString, posizione);
    m_banco.scrivi(kAnnoProva, {SchedaLavoro("1", "01/02/2024", "Bianchi", "DD1", "1"),
                                SchedaLavoro("2", "01/02/2024", "Rossi", "AA1", "9,50")});
    TfrmTrovaLavoro f;
    f.lblMemory()->setText(chiave);
    f.show();
    // "aa" matches plate "AA1" regardless of case, so row 0 is record 2.
    f.Criterio("txtTarga")->setText("aa");
    QVERIFY(f.CercaInArchivio());
    f.lstRecords->Seleziona(0);
    f.lstRecordsDblClick();
    QCOMPARE(m_editor->testo("lblPosizione"), posizione);
    QVERIFY(!f.isVisible());
}

// The grid in archive order with the joined invoice cell; the file with its own heads and
// widths, trimmed and escaped cells; edits of the editable columns reach the file only.
void TestElenchiLavoro::esportazione()
{
    m_banco.scrivi(kAnnoProva, {SchedaLavoro("5", "01/02/2024", "A & B <srl>", "AA1", "150,00",
                                             kFlagSi, {{"Fattura", "Ric. 12"}, {"CodFisc", "RSS"}}),
                                SchedaLavoro("4", "02/02/2024", "Rossi", "BB1", "20,00")});
    // The archive bytes are captured before the export window opens, to prove later that nothing
    // was written back.
    const QByteArray prima = Contenuto(m_banco.percorso(kAnnoProva));
    TfrmExpLavoro f;
    f.show();
    QCOMPARE(f.grdRecords->rowCount(), 2);
    QCOMPARE(f.grdRecords->columnCount(), 26);
    // Column 0 holds the archive position and column 1 the sheet number. Row 1 holding sheet "4"
    // confirms archive order, not sorted order.
    QCOMPARE(f.grdRecords->testo(0, 0), QStringLiteral("1"));
    QCOMPARE(f.grdRecords->testo(1, 1), QStringLiteral("4"));
    // Column 24 joins Fattura, " € " and the total. The second sheet has no Fattura, so its cell
    // starts with a blank.
    QCOMPARE(f.grdRecords->testo(0, 24), QStringLiteral("Ric. 12 € 150,00"));
    QCOMPARE(f.grdRecords->testo(1, 24), QStringLiteral(" € 20,00"));
    QVERIFY(!f.grdRecords->modificabile(0, 19));
    QVERIFY(f.grdRecords->modificabile(0, 20));
    // Column 23 is edited in the grid only; the file check below shows the archive never sees it.
    f.grdRecords->scrivi(1, 23, "nota <nuova>");

    const QByteArray xls = f.ContenutoGriglia();
    QVERIFY(xls.contains("Scheda n."));
    // The file's head uses the short "Scheda n." wording of the list lines.
    QVERIFY(!xls.contains("Scheda di Lavoro n."));
    QVERIFY(xls.contains("A &amp; B &lt;srl&gt;"));
    QVERIFY(xls.contains("nota &lt;nuova&gt;"));
    // In the file, the € of the grid appears as the single byte 0x80, and the cell's blank before
    // the total is dropped.
    QVERIFY(xls.contains(">\x80 20,00<"));
    QVERIFY(xls.contains("Riepilogo Schede di Lavoro"));
    QCOMPARE(Contenuto(m_banco.percorso(kAnnoProva)), prima);
}

// Qt Test's macro supplies main, which builds the application and runs every slot of the class.
QTEST_MAIN(TestElenchiLavoro)
#include "tst_elenchilavoro.moc"
