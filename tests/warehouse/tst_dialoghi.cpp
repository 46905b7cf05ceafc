// The stock and tyre-label dialogs, opened from the article card: what they show, what they
// write back into the card, and what they refuse.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/Tracciati.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Magazzino.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Each test drives the article card f inside the bench b: the card's buttons open the stock and
// tyre dialogs, and the checks read what the dialogs show and what they write back into the card's
// fields or into the saved file.
class TestDialoghi : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Built once in initTestCase and shared by every test; init shows it again before each one,
    // and only cleanupTestCase destroys it.
    TfrmMagazzino *f = nullptr;

    // Presses the card's button and runs azione on the dialog it opens; the dialog must be
    // closed by the action.
    template <class T> void conDialogo(const char *pulsante, std::function<void(T *)> azione)
    {
        // The timer is queued before the click, so it fires inside the modal dialog's own event
        // loop; when the click opens no dialog, no loop runs and visto stays false.
        bool visto = false;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
            // A failing QVERIFY here only leaves the lambda, before visto is set, so the check
            // after the click reports the failure to the test.
            QVERIFY(d);
            visto = true;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            // Makes the dialog the active window, so that the focus checks and the key clicks in
            // azione reach its fields.
            QApplication::setActiveWindow(d);
            azione(d);
            // A dialog left open is rejected, so its event loop ends and Clic returns instead of
            // blocking the whole run.
            if (d->isVisible()) {
                qWarning("dialogo rimasto aperto");
                d->reject();
            }
        });
        Clic(f, pulsante);
        QVERIFY(visto);
    }
    // Sends real key presses, so the field's filtering of typed characters applies; setText would
    // bypass it.
    static void scrivi(QLineEdit *e, const QString &t)
    {
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, t);
    }

private slots:
    void initTestCase() { f = RegistraEditore("frmMagazzino", &frmMagazzino); }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        b.mostra(f);
    }
    void cleanup() { b.chiudi(); }

    // The card's stock "12" seeds the dialog: the addend starts at "0" and the total at "12". The
    // card's " Pirelli " reaches the tyre dialog trimmed.
    void aspetto()
    {
        Imposta(f, "txtGiacenza", "12");
        conDialogo<TfrmGiacenza>("btnSottrai", [this](TfrmGiacenza *d) {
            QCOMPARE(d->windowTitle(), QString(" Aggiornamento giacenza"));
            QCOMPARE(d->lblAggiunta->text(), QString("Quantità da sottrarre:"));
            QCOMPARE(d->txtGiacenza->text(), QString("12"));
            QCOMPARE(d->txtAggiunta->text(), QString("0"));
            QCOMPARE(d->txtTotale->text(), QString("12"));
            QVERIFY(d->txtTotale->isReadOnly());
            // A screenshot is saved only when the capture directory is named in the environment.
            if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
                d->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/giacenza.png");
            d->btnChiudi->click();
        });
        Imposta(f, "txtMarca", " Pirelli ");
        conDialogo<TfrmDatiPneumatici>("btnPneumatici", [](TfrmDatiPneumatici *d) {
            QCOMPARE(d->windowTitle(), QString(" Dati pneumatici"));
            QCOMPARE(d->txtMarca->text(), QString("Pirelli"));
            QVERIFY(d->txtMarca->hasFocus());
            // Seven consumption classes and three wave entries, with no class chosen when the
            // dialog opens.
            QCOMPARE(d->txtConsumo->count(), 7);
            QCOMPARE(d->txtOnde->count(), 3);
            QCOMPARE(d->txtConsumo->currentText(), QString());
            if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
                d->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/pneumatici.png");
            d->btnAnnulla->click();
        });
    }

    // What "Applica e chiudi" and "Annulla" leave on the card's stock.
    void giacenza_data()
    {
        QTest::addColumn<QString>("scheda");   // the card's stock before
        QTest::addColumn<QString>("pulsante"); // + or -
        QTest::addColumn<QString>("attuale");  // typed into the dialog's stock; empty: as is
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<bool>("calcola"); // "Calcola totale" first
        QTest::addColumn<bool>("applica");
        QTest::addColumn<QString>("totale");
        QTest::addColumn<QString>("risultato");
        // The total is worked out on "Applica e chiudi" too: 12 + 5 gives 17 even though "Calcola
        // totale" is never pressed.
        QTest::newRow("12 + 5 senza calcolare") << "12"
                                                << "btnAggiungi"
                                                << ""
                                                << "5" << false << true << "17"
                                                << "17";
        // The result may go below zero: 2 - 5 = -3.
        QTest::newRow("2 - 5 negativo") << "2"
                                        << "btnSottrai"
                                        << ""
                                        << "5" << true << true << "-3"
                                        << "-3";
        // "Calcola totale" shows 7 in the dialog, but "Annulla" leaves the card at 2.
        QTest::newRow("annulla dopo il calcolo") << "2"
                                                 << "btnAggiungi"
                                                 << ""
                                                 << "5" << true << false << "7"
                                                 << "2";
        // A blank card stock reaches the dialog as 0 and stays 0 on the card even after "Annulla".
        QTest::newRow("vuota diventa 0 anche se annullata") << " "
                                                            << "btnAggiungi"
                                                            << ""
                                                            << "5" << false << false << "0"
                                                            << "0";
        // A stock typed into the dialog replaces the card's: 20 + 0 gives 20.
        QTest::newRow("giacenza riscritta") << "12"
                                            << "btnAggiungi"
                                            << "20"
                                            << "0" << false << true << "20"
                                            << "20";
        // A fractional stock left untouched stays fractional: 2,5 + 1 = 3,5.
        QTest::newRow("2,5 non arrotondato") << "2,5"
                                             << "btnAggiungi"
                                             << ""
                                             << "1" << true << true << "3,5"
                                             << "3,5";
        // Retyping 2,5 and then leaving the field rounds it to 3, so the total is 3 + 1 = 4.
        QTest::newRow("2,5 arrotondato uscendo") << "2,5"
                                                 << "btnAggiungi"
                                                 << "2,5"
                                                 << "1" << true << true << "4"
                                                 << "4";
    }
    void giacenza()
    {
        QFETCH(QString, scheda);
        QFETCH(QString, pulsante);
        QFETCH(QString, attuale);
        QFETCH(QString, quantita);
        QFETCH(bool, calcola);
        QFETCH(bool, applica);
        QFETCH(QString, totale);
        Imposta(f, "txtGiacenza", scheda);
        conDialogo<TfrmGiacenza>(qPrintable(pulsante), [&](TfrmGiacenza *d) {
            // The dialog opens with the focus on its stock field.
            QVERIFY(d->txtGiacenza->hasFocus());
            if (!attuale.isEmpty()) {
                // Typed into the stock field, which is then left.
                d->txtGiacenza->setText(attuale);
                // Moving the focus with a Tab reason runs the field's leave handling; the rounding
                // row depends on it.
                d->txtAggiunta->setFocus(Qt::TabFocusReason);
            }
            d->txtAggiunta->setText(quantita);
            if (calcola) {
                d->btnTotale->click();
                QCOMPARE(d->txtTotale->text(), totale);
            }
            (applica ? d->btnAggiorna : d->btnChiudi)->click();
        });
        // No row raises a message box, including the negative and the cancelled ones.
        QCOMPARE(b.messaggi.size(), 0);
        // Compares against the "risultato" column directly, which is why that column is not
        // fetched.
        QTEST(Testo(f, "txtGiacenza"), "risultato");
    }

    // A stock that cannot be read: a warning naming the field and nothing reset. The card's
    // own stock is refused before the dialog opens (leaving the dialog's field would make it
    // 0); a stock typed into the dialog keeps the dialog open.
    void giacenzaIlleggibile()
    {
        // A stock the card cannot read stops the button before any dialog opens.
        Imposta(f, "txtGiacenza", "12 pezzi");
        Clic(f, "btnAggiungi");
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(b.ultimo().testo,
                 QString("Attenzione: il campo \"Giacenza\" non contiene un valore numerico "
                         "valido.\r\n\r\nCorreggere la giacenza prima di aggiornarla."));
        // The focus returns to the card's stock field, and its text is left as typed.
        QVERIFY(Figlio<QLineEdit>(f, "txtGiacenza")->hasFocus());
        QCOMPARE(Testo(f, "txtGiacenza"), QString("12 pezzi"));

        Imposta(f, "txtGiacenza", "12");
        conDialogo<TfrmGiacenza>("btnAggiungi", [this](TfrmGiacenza *d) {
            // The dialog's own stock is checked on "Applica e chiudi": the dialog stays open with
            // a single warning, and the total keeps its earlier 12.
            d->txtGiacenza->setText("1,2,3");
            d->txtAggiunta->setText("5");
            d->btnAggiorna->click();
            QVERIFY(d->isVisible());
            QCOMPARE(b.messaggi.size(), 1);
            QCOMPARE(b.messaggi[0].testo,
                     QString("Attenzione: il campo \"Giacenza attuale\" non contiene un valore "
                             "numerico valido.\r\n\r\nCorreggere il valore prima di calcolare "
                             "il totale."));
            QVERIFY(d->txtGiacenza->hasFocus());
            QCOMPARE(d->txtGiacenza->text(), QString("1,2,3"));
            QCOMPARE(d->txtAggiunta->text(), QString("5"));
            QCOMPARE(d->txtTotale->text(), QString("12"));
            d->btnChiudi->click();
        });
        // "Annulla" after the refusal leaves the card's stock as it was.
        QCOMPARE(Testo(f, "txtGiacenza"), QString("12"));
    }

    // Return moves through the two fields to "Calcola totale"; a field holding more than 15
    // characters starts again from the next digit; letters never arrive.
    void campiGiacenza()
    {
        conDialogo<TfrmGiacenza>("btnAggiungi", [](TfrmGiacenza *d) {
            // Return leads from the stock field to the addend and then to "Calcola totale".
            d->txtGiacenza->setFocus();
            QTest::keyClick(d->txtGiacenza, Qt::Key_Return);
            QVERIFY(d->txtAggiunta->hasFocus());
            QTest::keyClick(d->txtAggiunta, Qt::Key_Return);
            QVERIFY(d->btnTotale->hasFocus());
            scrivi(d->txtAggiunta, "12a,5");
            // Typed through keys, both the letter and the comma are dropped.
            QCOMPARE(d->txtAggiunta->text(), QString("125"));
            // At 16 characters the next digit starts the field over, leaving only "7".
            d->txtAggiunta->setText("1234567890123456");
            QTest::keyClicks(d->txtAggiunta, "7");
            QCOMPARE(d->txtAggiunta->text(), QString("7"));
            // At 15 characters one more digit is still appended, giving 16.
            d->txtAggiunta->setText("123456789012345");
            QTest::keyClicks(d->txtAggiunta, "6");
            QCOMPARE(d->txtAggiunta->text(), QString("1234567890123456"));
            // An emptied field becomes "0" when the focus leaves it.
            d->txtAggiunta->clear();
            d->btnTotale->setFocus(Qt::TabFocusReason);
            QCOMPARE(d->txtAggiunta->text(), QString("0"));
            d->btnChiudi->click();
        });
    }

    // A stock the dialog made negative is saved as a whole number with its value.
    void giacenzaNegativaSalvata()
    {
        Imposta(f, "txtCodice", "A1");
        Imposta(f, "txtCosto", "2,50");
        Imposta(f, "txtGiacenza", "2");
        conDialogo<TfrmGiacenza>("btnSottrai", [](TfrmGiacenza *d) {
            scrivi(d->txtAggiunta, "5");
            d->btnAggiorna->click();
        });
        // 2 - 5 on the card gives -3, while the stored value is only worked out on saving.
        QCOMPARE(Testo(f, "txtGiacenza"), QString("-3"));
        QCOMPARE(Testo(f, "txtValore"), QString("0,00")); // not until saved
        Clic(f, "cmdSalva");
        const Scheda s(TArticolo(), b.leggi("Magazzino.pro"));
        QCOMPARE(s.testo("Giacenza"), QString("-3"));
        // The saved value is stock times cost: -3 × 2,50 = -7,50.
        QCOMPARE(s.testo("Valore"), QString("-7,50"));
    }

    // The tyre dialog: the six values go back trimmed on "Applica e chiudi" only; the card
    // then saves them and shows them again with no list entry chosen.
    void pneumatici()
    {
        Imposta(f, "txtCodice", "P1");
        Imposta(f, "txtMarca", "Pirelli");
        Imposta(f, "txtModello", "P Zero");
        conDialogo<TfrmDatiPneumatici>("btnPneumatici", [](TfrmDatiPneumatici *d) {
            QCOMPARE(d->txtModello->text(), QString("P Zero"));
            // A change followed by "Annulla" leaves the card's make untouched.
            d->txtMarca->setText("Michelin");
            d->btnAnnulla->click();
        });
        QCOMPARE(Testo(f, "txtMarca"), QString("Pirelli"));

        conDialogo<TfrmDatiPneumatici>("btnPneumatici", [](TfrmDatiPneumatici *d) {
            // The surrounding spaces here and in the noise value are trimmed on the way back to
            // the card.
            d->txtMarca->setText(" Michelin ");
            d->txtConsumo->setCurrentIndex(d->txtConsumo->findText("C"));
            d->txtAderenza->setEditText("A+");
            d->txtRumore->setText(" 71 ");
            d->txtOnde->setEditText("2");
            d->btnApplica->click();
        });
        QCOMPARE(Testo(f, "txtMarca"), QString("Michelin"));
        QCOMPARE(Testo(f, "memConsumo"), QString("C"));
        QCOMPARE(Testo(f, "memAderenza"), QString("A+"));
        QCOMPARE(Testo(f, "memRumore"), QString("71"));
        QCOMPARE(Testo(f, "memOnde"), QString("2"));
        Clic(f, "cmdSalva");
        // Reads back the file the save wrote, to check that the tyre values reached it.
        const Scheda s(TArticolo(), b.leggi("Magazzino.pro"));
        QCOMPARE(s.testo("Consumo"), QString("C"));
        QCOMPARE(s.testo("Marca"), QString("Michelin"));

        conDialogo<TfrmDatiPneumatici>("btnPneumatici", [](TfrmDatiPneumatici *d) {
            // Reopened after the save, the class shows as text only: no list entry is selected.
            QCOMPARE(d->txtConsumo->currentText(), QString("C"));
            QCOMPARE(d->txtConsumo->currentIndex(), -1);
            // The Return ring closes on the make.
            d->txtOnde->setFocus();
            QTest::keyClick(d->txtOnde, Qt::Key_Return);
            QVERIFY(d->txtMarca->hasFocus());
            d->btnAnnulla->click();
        });
    }

    // The stock dialog's control table, row by row: the text it is designed with, alignment,
    // bold face, read-only, where Tab leads; for the two fields also what typing a sample
    // leaves, where Return leads and what leaving makes of it. Neither field is highlighted.
    void tabellaGiacenza_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("allineamento"); // fields only
        QTest::addColumn<bool>("solaLettura");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("campione"); // empty: not typed into
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("invio");
        QTest::addColumn<QString>("uscito");
        // Trailing columns default to empty, so labels and buttons give only their text, read-only
        // flag and Tab target.
        auto riga = [](const char *c, const char *testo, const char *alli, bool sola,
                       const char *tab, const char *camp = "", const char *dig = "",
                       const char *inv = "", const char *usc = "") {
            QTest::newRow(c) << QString(c) << QString::fromUtf8(testo) << QString(alli) << sola
                             << QString(tab) << QString(camp) << QString(dig) << QString(inv)
                             << QString(usc);
        };
        riga("lblGiacenza", "Giacenza attuale:", "", false, "");
        // Typing "1a2,5-" into the stock keeps only "125"; Return moves on to the addend and the
        // value survives the leaving.
        riga("txtGiacenza", "0", "destra", false, "txtAggiunta", "1a2,5-", "125", "txtAggiunta",
             "125");
        riga("lblAggiunta", "Quantità da aggiungere:", "", false, "");
        // An empty sample leaves the addend blank, and leaving it turns it into "0".
        riga("txtAggiunta", "0", "destra", false, "btnTotale", "", "", "btnTotale", "0");
        riga("btnTotale", "Calcola totale", "", false, "txtTotale");
        riga("txtTotale", "0", "destra", true, "btnAggiorna");
        riga("btnAggiorna", "Applica e chiudi", "", false, "btnChiudi");
        // "*" names no Tab target; the row only checks that the button can take the focus by Tab.
        riga("btnChiudi", "Annulla", "", false, "*");
    }
    void tabellaGiacenza()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, tab);
        QFETCH(QString, campione);
        using namespace TabellaCampi;
        // The dialog is built directly with the card as its parent, without going through the
        // card's buttons, so the card's values play no part.
        TfrmGiacenza d(f);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QApplication::setActiveWindow(&d);
        QWidget *w = d.findChild<QWidget *>(controllo);
        QVERIFY(w);
        if (auto *l = qobject_cast<QLabel *>(w)) QTEST(l->text(), "testo");
        if (auto *p = qobject_cast<QAbstractButton *>(w)) QTEST(p->text(), "testo");
        if (QLineEdit *e = Linea(w)) {
            QTEST(e->text(), "testo");
            QTEST(Allineamento(w), "allineamento");
            // Every field of this dialog is in bold, the read-only total included.
            QVERIFY(e->font().bold());
            QTEST(e->isReadOnly(), "solaLettura");
        }
        if (tab == "*") {
            QVERIFY(w->focusPolicy() & Qt::TabFocus);
        } else if (!tab.isEmpty()) {
            w->setFocus(Qt::TabFocusReason);
            QCOMPARE(FuocoDopo(w, Qt::Key_Tab), tab);
        }
        // Labels, buttons and the read-only total end here; only editable fields go on to typing.
        if (!Linea(w) || Linea(w)->isReadOnly()) return;
        w->setFocus(Qt::MouseFocusReason);
        // Even with the focus on it, no highlight rectangle is lit in this dialog.
        QCOMPARE(Evidenziati(&d), QStringList());
        Riscrivi(w, campione);
        QTEST(TestoDi(w), "digitato");
        QTEST(FuocoDopo(w, Qt::Key_Return), "invio");
        QTEST(TestoDi(w), "uscito");
        QCOMPARE(Evidenziati(&d), QStringList());
    }

    // The tyre dialog's field table, row by row: caption, longest text, list entries, free
    // text typed as it is, the highlight lit only while the field has the focus, the Return
    // ring and the tab order, and a list selection cleared whenever a combo takes the focus.
    void tabellaPneumatici_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QString>("invio");
        QTest::addColumn<QString>("tab");
        // The seven classes offered by both the consumption and the grip lists.
        const QStringList classi = {"A", "B", "C", "D", "E", "F", "G"};
        QTest::newRow("txtMarca") << "txtMarca"
                                  << "Marca:" << 250 << QStringList() << "txtModello"
                                  << "txtModello";
        QTest::newRow("txtModello") << "txtModello"
                                    << "Modello:" << 250 << QStringList() << "txtConsumo"
                                    << "txtConsumo";
        QTest::newRow("txtConsumo") << "txtConsumo"
                                    << "Consumo:" << 12 << classi << "txtAderenza"
                                    << "txtAderenza";
        QTest::newRow("txtAderenza") << "txtAderenza"
                                     << "Aderenza:" << 12 << classi << "txtRumore"
                                     << "txtRumore";
        QTest::newRow("txtRumore")
            << "txtRumore" << QString::fromUtf8("Rumorosità:") << 12 << QStringList() << "txtOnde"
            << "txtOnde";
        // Return wraps from the waves back to the make, while Tab leaves for "Applica e chiudi".
        QTest::newRow("txtOnde") << "txtOnde"
                                 << "Onde nere:" << 12 << QStringList{"1", "2", "3"} << "txtMarca"
                                 << "btnApplica";
    }
    void tabellaPneumatici()
    {
        QFETCH(QString, controllo);
        QFETCH(int, lunghezza);
        QFETCH(QStringList, voci);
        QFETCH(QString, invio);
        using namespace TabellaCampi;
        TfrmDatiPneumatici d(f);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QApplication::setActiveWindow(&d);
        QWidget *w = d.findChild<QWidget *>(controllo);
        QVERIFY(w && Linea(w));
        QTEST(Didascalia(&d, controllo), "didascalia");
        // The noise field carries a "dB" label on its own line, to its right.
        if (controllo == "txtRumore") {
            auto *db = d.findChild<QLabel *>("lblDecibel");
            QVERIFY(db && db->text() == "dB" && Accanto(w, db));
        }
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            QStringList lette;
            for (int i = 0; i < c->count(); ++i)
                lette << c->itemText(i);
            QCOMPARE(lette, voci);
            // Choosing the second entry and then giving the combo the focus clears the selection
            // but keeps the text, e.g. "B" stays shown with index -1.
            c->setCurrentIndex(1);
            const QString scelta = c->currentText();
            w->setFocus(Qt::TabFocusReason);
            QCOMPARE(c->currentIndex(), -1);
            QCOMPARE(c->currentText(), scelta);
        } else {
            QVERIFY(voci.isEmpty());
        }
        w->setFocus(Qt::MouseFocusReason);
        // The highlight is named by the field without "txt": the focus on txtMarca lights effMarca
        // alone.
        QCOMPARE(Evidenziati(&d), QStringList{"eff" + controllo.mid(3)});
        // Letters, accents and symbols typed into any field arrive unchanged.
        const QString libero = QString::fromUtf8("A+ è&/°1");
        Riscrivi(w, libero);
        QCOMPARE(TestoDi(w), libero);
        QTEST(FuocoDopo(w, Qt::Key_Return), "invio");
        // After Return the highlight has moved to the field that took the focus.
        QCOMPARE(Evidenziati(&d), QStringList{"eff" + invio.mid(3)});
        QCOMPARE(TestoDi(w), libero);
        w->setFocus(Qt::MouseFocusReason);
        QTEST(FuocoDopo(w, Qt::Key_Tab), "tab");
        // Filling to the field's limit and typing one more character at the end leaves the length
        // at lunghezza.
        Linea(w)->setText(QString(lunghezza, QLatin1Char('x')));
        w->setFocus(Qt::MouseFocusReason);
        Linea(w)->end(false);
        Digita(w, QStringLiteral("y"));
        QCOMPARE(TestoDi(w).size(), lunghezza);
    }
};

// Builds the test executable's main, which runs every private slot of TestDialoghi in declaration
// order.
QTEST_MAIN(TestDialoghi)
#include "tst_dialoghi.moc"
