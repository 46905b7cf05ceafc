// The job-sheet year menu: the year check, what it writes into the editor and the summary
// menu, and where closing it leads.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "jobsheets/MenuLavoro.h"
#include "ui/Finestra.h"
#include "ui/ImmagineCliccabile.h"

#include <QVBoxLayout>

namespace
{
// An application window standing in for the editor or the summary menu: the labels the
// year menu writes.
class Bersaglio : public Finestra
{
public:
    // Builds one child per name, a QLineEdit for names starting with "txt" and a QLabel otherwise,
    // and gives each that name as objectName so the tests can reach it by name; for example
    // {"lblFile", "txtAnno"} gives a label followed by a line edit.
    explicit Bersaglio(const QStringList &controlli)
    {
        auto *v = new QVBoxLayout(this);
        for (const QString &c : controlli) {
            QWidget *w = c.startsWith("txt") ? static_cast<QWidget *>(new QLineEdit(this))
                                             : new QLabel(this);
            w->setObjectName(c);
            v->addWidget(w);
        }
    }

protected:
    void FormClose() override {}
};
} // namespace

class TestMenuLavoro : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // The menu under test is built once in initTestCase and shared by every test; init shows it
    // again before each one.
    TfrmMenuLavoro *m = nullptr;
    Bersaglio *avvio = nullptr, *lavoro = nullptr, *riepilogo = nullptr;

private slots:
    void initTestCase()
    {
        avvio = new Bersaglio({});
        Finestre::registra("frmAvvio", avvio);
        lavoro = new Bersaglio({"lblFile", "lblAnno"});
        Finestre::registra("frmLavoro", lavoro);
        riepilogo = new Bersaglio({"lblFile", "txtAnno", "lblAnnoInizio", "lblAnnoFine"});
        Finestre::registra("frmMenuRiepLavoro", riepilogo);
        m = new TfrmMenuLavoro;
        Finestre::registra("frmMenuLavoro", m, &frmMenuLavoro);
    }
    // The windows are torn down once, after all tests, because they are built only once.
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        for (QWidget *w : {static_cast<QWidget *>(avvio), static_cast<QWidget *>(lavoro),
                           static_cast<QWidget *>(riepilogo)})
            w->hide();
        for (const char *c : {"lblFile", "lblAnno"})
            Imposta(lavoro, c, "prima");
        lavoro->setWindowTitle("prima");
        m->mostra();
    }
    void cleanup() { b.chiudi(); }

    // Every showing puts the current year in both fields.
    void allaMostra()
    {
        // Stale values are written before hiding, so the second showing has to overwrite them; the
        // expected year is fixed at 2024 and the memory label returns to "avvio".
        m->txtAnnoLavoro->setText("1999");
        m->lblMemory->setText("lavoro");
        m->hide();
        m->mostra();
        QCOMPARE(m->txtAnnoLavoro->text(), QString("2024"));
        QCOMPARE(m->txtAnnoRiepLavoro->text(), QString("2024"));
        QCOMPARE(m->lblMemory->text(), QString("avvio"));
        QCOMPARE(m->txtAnnoLavoro->maxLength(), 4);
    }

    // A year is four ASCII digits once trimmed; anything else is refused with the warning
    // and touches no other window.
    void anno_data()
    {
        QTest::addColumn<QString>("testo");
        // Four zeros are accepted, because only the digit count and the character kind matter.
        QTest::addColumn<QString>("anno"); // empty: refused
        QTest::newRow("quattro cifre") << "2023"
                                       << "2023";
        QTest::newRow("quattro zeri") << "0000"
                                      << "0000";
        QTest::newRow("vuoto") << ""
                               << "";
        QTest::newRow("tre cifre") << "202"
                                   << "";
        // Trimming " 202" leaves three digits, so the row is refused just like "202".
        QTest::newRow("spazio davanti") << " 202"
                                        << "";
        QTest::newRow("spazio dietro") << "202 "
                                       << "";
        QTest::newRow("percorso") << "..\\a"
                                  << "";
        // These are Unicode digits but not ASCII ones, so they are refused.
        QTest::newRow("cifre non ASCII") << QString::fromUtf8("٢٠٢٤") << "";
    }
    void anno()
    {
        QFETCH(QString, testo);
        QFETCH(QString, anno);
        m->txtAnnoLavoro->setText(testo);
        m->btnApriLavoroClick();
        // Refused path: the warning is the last message, the menu stays up, and the job-sheet
        // window keeps its "prima" values and stays hidden.
        if (anno.isEmpty()) {
            QCOMPARE(b.ultimo().testo, TfrmMenuLavoro::MessaggioAnno());
            QVERIFY(m->isVisible());
            QCOMPARE(Testo(lavoro, "lblFile"), QString("prima"));
            QCOMPARE(lavoro->windowTitle(), QString("prima"));
            QVERIFY(!lavoro->isVisible());
            return;
        }
        QVERIFY(b.messaggi.isEmpty());
        // Accepted path: the file label is the test folder path of the year plus ".lav", for
        // example percorso("2023.lav") for "2023".
        QCOMPARE(Testo(lavoro, "lblFile"), b.percorso(anno + ".lav"));
        QCOMPARE(Testo(lavoro, "lblAnno"), anno);
        QCOMPARE(lavoro->windowTitle(), " Brennomar - Archivio Schede di Lavoro anno " + anno);
        QCOMPARE(m->windowTitle(), QString(" Brennomar - Emissione Schede di Lavoro"));
        QVERIFY(!m->isVisible());
        QVERIFY(lavoro->isVisible());
        QVERIFY(!avvio->isVisible());
        // Only names are passed on; no file appears on disk.
        QVERIFY(!QFile::exists(b.percorso(anno + ".lav"))); // the menu opens no archive
    }

    // The summary receives path, caption and year three times; the same check guards it.
    void riepilogoAnno()
    {
        // A path-like text fails the same year check and leaves the summary hidden.
        m->txtAnnoRiepLavoro->setText("..\\a");
        m->btnApriRiepLavoroClick();
        QCOMPARE(b.ultimo().testo, TfrmMenuLavoro::MessaggioAnno());
        QVERIFY(!riepilogo->isVisible());
        m->txtAnnoRiepLavoro->setText("2022");
        m->btnApriRiepLavoroClick();
        // The accepted year gives the summary the file path and fills all three year fields.
        QCOMPARE(Testo(riepilogo, "lblFile"), b.percorso("2022.lav"));
        for (const char *c : {"txtAnno", "lblAnnoInizio", "lblAnnoFine"})
            QCOMPARE(Testo(riepilogo, c), QString("2022"));
        QCOMPARE(riepilogo->windowTitle(),
                 QString(" Brennomar - Riepilogo Schede di Lavoro anno 2022"));
        QVERIFY(riepilogo->isVisible());
        QVERIFY(!m->isVisible());
    }

    // The close box and the exit picture lead back to the start menu.
    void chiusura()
    {
        // The close box is tried first; the start menu is then hidden again so that the exit
        // picture has to show it by itself.
        m->close();
        QVERIFY(avvio->isVisible());
        QVERIFY(!m->isVisible());
        avvio->hide();
        m->mostra();
        m->imgEsci->click();
        QVERIFY(avvio->isVisible());
        QVERIFY(!lavoro->isVisible());
    }

    // The window's table, row by row: the two year fields and their boxes and buttons.
    void tabellaCampi_data()
    {
        // Each year field contributes three rows (the field, its button and its box), followed by
        // one row for the information label.
        QTest::addColumn<RigaCampo>("riga");
        for (const auto &[campo, pulsante, riquadro, titolo] :
             {std::tuple{"txtAnnoLavoro", "btnApriLavoro", "boxLavoro",
                         "Archivio Schede di Lavoro:"},
              {"txtAnnoRiepLavoro", "btnApriRiepLavoro", "boxRiepLavoro",
               "Riepilogo Schede di Lavoro emesse:"}}) {
            RigaCampo r;
            r.controllo = campo;
            // The label name comes from the field name: "txtAnnoLavoro".mid(3) is "AnnoLavoro",
            // which gives "lblAnnoLavoro".
            r.etichetta = "lbl" + r.controllo.mid(3);
            r.didascalia = "Anno:";
            r.capacita = 4;
            r.riempi = u'1';
            // Only the digits survive typing, so "2a0,2 .4-" leaves "2024".
            r.digitato = "2a0,2 .4-";
            r.atteso = "2024";
            // Leaving the field with " 12" keeps " 12" unchanged.
            r.uscite = {{" 12", " 12"}}; // nothing done on leaving
            r.campo = true;
            r.evidenzia = false; // no highlight frame
            r.invio = pulsante;
            QTest::newRow(campo) << r;
            RigaCampo p;
            p.controllo = p.etichetta = pulsante;
            p.didascalia = "Apri";
            QTest::newRow(pulsante) << p;
            RigaCampo b;
            b.controllo = b.etichetta = riquadro;
            b.didascalia = titolo;
            QTest::newRow(riquadro) << b;
        }
        RigaCampo info;
        info.controllo = info.etichetta = "lblInformazioni";
        info.didascalia = QString::fromUtf8(
            "In questo ambiente è possibile emettere Schede di Lavoro da utilizzarsi "
            "dall'accettazione dei veicoli in officina alla loro riconsegna ai clienti.");
        QTest::newRow("lblInformazioni") << info;
    }
    void tabellaCampi()
    {
        QFETCH(RigaCampo, riga);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        QCOMPARE(m->windowTitle(), QString(" Brennomar - Emissione Schede di Lavoro"));
        // The other year field is passed with every row: txtAnnoRiepLavoro for txtAnnoLavoro, and
        // txtAnnoLavoro for all remaining rows.
        TabellaCampi::Verifica(
            m, riga, riga.controllo == "txtAnnoLavoro" ? "txtAnnoRiepLavoro" : "txtAnnoLavoro");
    }

    // The year fields take digits only; Return goes to the field's own button.
    void tasti()
    {
        // The window must be active so that key clicks reach the focused field.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        m->txtAnnoLavoro->clear();
        m->txtAnnoLavoro->setFocus();
        // The letter, the dot and the space are dropped, which leaves "2024".
        Digita(m->txtAnnoLavoro, "2a0.2 4");
        QCOMPARE(m->txtAnnoLavoro->text(), QString("2024"));
        // Return only moves the focus to the field's own button; nothing is opened.
        QTest::keyClick(m->txtAnnoLavoro, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnApriLavoro"));
        m->txtAnnoRiepLavoro->setFocus();
        QTest::keyClick(m->txtAnnoRiepLavoro, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("btnApriRiepLavoro"));
    }
};

QTEST_MAIN(TestMenuLavoro)
#include "tst_menulavoro.moc"
