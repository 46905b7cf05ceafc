// Field behaviours declared as a table and attached to a small form.
#include "ui/Comportamenti.h"
#include "ui/Messaggi.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Types one character as the keyboard would, accented ones included.
void digita(QWidget *w, const QString &testo)
{
    // Each character is sent as a press and release of Qt::Key_unknown that carries only the text.
    // A filter therefore has to judge by the character itself, not by a key code.
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// The form has a frame, shpSfondo, over its top 600 by 400 pixels that holds the stacked fields
// and both combos. txtLibero sits outside the behaviour table. cmdSalva and the hint label panInfo
// are placed below the frame. Each row of the table sets a field's filter, its transforms and its
// next control. The Return ring runs from txtCifre to txtProvRes and back to txtCifre, and
// txtPercIva also leads to txtCifre.
class Modulo : public QWidget
{
public:
    Modulo()
    {
        resize(600, 500);
        sfondo = new QFrame(this);
        sfondo->setObjectName("shpSfondo");
        sfondo->setGeometry(0, 0, 600, 400);
        int y = 10;
        // The lambda captures y by reference, so each field is placed 34 pixels below the one
        // before. The combos then share the last y.
        auto campo = [&](const char *nome) {
            auto *e = new QLineEdit(sfondo);
            e->setObjectName(nome);
            e->setGeometry(20, y, 200, 24);
            y += 34;
            return e;
        };
        cifre = campo("txtCifre");
        decimale = campo("txtDecimale");
        insiemeA = campo("txtInsiemeA");
        insiemeB = campo("txtInsiemeB");
        digitazione = campo("txtDigitazione");
        rilascio = campo("txtRilascio");
        email = campo("txtEmail");
        intero = campo("txtIntero");
        capacita = campo("txtCapacita");
        prov = new QComboBox(sfondo);
        prov->setObjectName("txtProvRes");
        prov->setEditable(true);
        // The province combo is editable but adds no items and offers no completion, so its text
        // is only what is typed or set. Index -1 starts it with no choice made.
        prov->setInsertPolicy(QComboBox::NoInsert);
        prov->setCompleter(nullptr);
        prov->addItems({"MI", "RM", "TO"});
        prov->setCurrentIndex(-1);
        prov->setGeometry(20, y, 80, 24);
        iva = new QComboBox(sfondo);
        iva->setObjectName("txtPercIva");
        iva->addItems({"22,00", "10,00", "4,00"});
        iva->setGeometry(120, y, 80, 24);
        libero = new QLineEdit(sfondo);
        libero->setObjectName("txtLibero");
        libero->setGeometry(300, 10, 200, 24);
        cmdSalva = new QPushButton("Salva", this);
        cmdSalva->setObjectName("cmdSalva");
        cmdSalva->setGeometry(20, 420, 100, 30);
        // The button takes no focus, so clicking it or pressing Return never moves the focus off
        // the field being edited.
        cmdSalva->setFocusPolicy(Qt::NoFocus);
        panInfo = new QLabel("Pronto per archiviare una nuova scheda...", this);
        panInfo->setObjectName("panInfo");
        panInfo->setGeometry(0, 470, 600, 30);

        using F = Filtro;
        using T = Trasformazione;
        ApplicaComportamenti(
            this,
            {
                {.controllo = "txtCifre", .successivo = "txtDecimale", .filtro = F::Cifre},
                {.controllo = "txtDecimale",
                 .successivo = "txtInsiemeA",
                 .filtro = F::Decimali,
                 .normalizza = Normalizzatore::Importo(4, "0,00", "0,00")},
                {.controllo = "txtInsiemeA", .successivo = "txtInsiemeB", .filtro = F::InsiemeA},
                {.controllo = "txtInsiemeB", .successivo = "txtDigitazione", .filtro = F::InsiemeB},
                {.controllo = "txtDigitazione",
                 .successivo = "txtRilascio",
                 .inDigitazione = T::RifilaMaiuscolo},
                {.controllo = "txtRilascio", .successivo = "txtEmail", .alRilascio = T::Maiuscolo},
                {.controllo = "txtEmail",
                 .successivo = "txtIntero",
                 .alRilascio = T::Rifila,
                 .inUscita = T::Rifila},
                {.controllo = "txtIntero",
                 .successivo = "txtCapacita",
                 .normalizza = Normalizzatore::Intero("0")},
                {.controllo = "txtCapacita", .successivo = "txtProvRes", .capacita = 5},
                {.controllo = "txtProvRes",
                 .successivo = "txtCifre",
                 .filtro = F::InsiemeB,
                 .inDigitazione = T::RifilaMaiuscolo,
                 .inUscita = T::RifilaMaiuscolo,
                 .azzeraScelta = true},
                {.controllo = "txtPercIva",
                 .successivo = "txtCifre",
                 .filtro = F::Decimali,
                 .azzeraScelta = true,
                 .normalizza = Normalizzatore::Importo(2, "", "")},
            });
        // cmdSalva gets its hint. shpSfondo is named as background: barraSuggerimenti shows that
        // the bar empties when the pointer is over it.
        ApplicaSuggerimenti(this, {{"cmdSalva", "Salva la scheda corrente."}}, {"shpSfondo"});
    }
    QFrame *sfondo;
    QLineEdit *cifre, *decimale, *insiemeA, *insiemeB, *digitazione, *rilascio, *email, *intero,
        *capacita, *libero;
    QComboBox *prov, *iva;
    QPushButton *cmdSalva;
    QLabel *panInfo;
};
} // namespace

class TestComportamenti : public QObject
{
    Q_OBJECT
    Modulo *m = nullptr;

    void entra(QWidget *w)
    {
        w->setFocus(Qt::MouseFocusReason);
        QVERIFY(w->hasFocus());
    }

private slots:
    // Each test gets a new form and waits until the window is active, because key events and focus
    // only reach a widget in the active window.
    void init()
    {
        m = new Modulo;
        m->show();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
    }
    void cleanup()
    {
        delete m;
        m = nullptr;
        // The message answerer is reset so that a test which set one does not leave it for the
        // next test.
        Messaggi::impostaRisponditore({});
    }

    // "1a2,3." keeps only "123". Backspace removes the 3. Two Left presses put the caret before
    // the 1, and Delete removes it, leaving "2". Right moves the caret back to the end, so 9 gives
    // "29".
    void cifreAmmetteSoloCifreETastiDiModifica()
    {
        entra(m->cifre);
        digita(m->cifre, "1a2,3.");
        QCOMPARE(m->cifre->text(), QString("123"));
        QTest::keyClick(m->cifre, Qt::Key_Backspace);
        QCOMPARE(m->cifre->text(), QString("12"));
        QTest::keyClick(m->cifre, Qt::Key_Left);
        QTest::keyClick(m->cifre, Qt::Key_Left);
        QTest::keyClick(m->cifre, Qt::Key_Delete);
        QCOMPARE(m->cifre->text(), QString("2"));
        QTest::keyClick(m->cifre, Qt::Key_Right);
        digita(m->cifre, "9");
        QCOMPARE(m->cifre->text(), QString("29"));
        // Home and End are swallowed: the caret stays where it was.
        QTest::keyClick(m->cifre, Qt::Key_Home);
        digita(m->cifre, "7");
        QCOMPARE(m->cifre->text(), QString("297"));
        // A shortcut such as paste is swallowed too.
        QTest::keyClick(m->cifre, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m->cifre->text(), QString("297"));
    }

    // Tab and Backtab are let through even in a digits-only field, so the focus moves along the
    // chain in both directions.
    void tabPassaSempre()
    {
        entra(m->cifre);
        QTest::keyClick(m->cifre, Qt::Key_Tab);
        QVERIFY(!m->cifre->hasFocus());
        QCOMPARE(QApplication::focusWidget(), m->decimale);
        QTest::keyClick(m->decimale, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), m->cifre);
    }

    void decimaliAmmetteLaVirgola()
    {
        entra(m->decimale);
        digita(m->decimale, "1,5.a-");
        QCOMPARE(m->decimale->text(), QString("1,5"));
    }

    // inA and inB mean the character is blocked in that set, so the field stays empty. The degree
    // sign is blocked only in set B. The last block of characters is accepted by both sets.
    void insiemiBloccati_data()
    {
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<bool>("inA");
        QTest::addColumn<bool>("inB");
        QTest::newRow("e grave") << QString::fromUtf8("è") << true << true;
        QTest::newRow("E acute") << QString::fromUtf8("É") << true << true;
        QTest::newRow("u diaeresis") << QString::fromUtf8("ü") << true << true;
        QTest::newRow("ampersand") << "&" << true << true;
        QTest::newRow("slash") << "/" << true << true;
        QTest::newRow("less") << "<" << true << true;
        QTest::newRow("euro") << QString::fromUtf8("€") << true << true;
        QTest::newRow("pound") << QString::fromUtf8("£") << true << true;
        QTest::newRow("c cedilla") << QString::fromUtf8("Ç") << true << true;
        QTest::newRow("n tilde") << QString::fromUtf8("ñ") << true << true;
        QTest::newRow("degree") << QString::fromUtf8("°") << false << true;
        QTest::newRow("plain e") << "e" << false << false;
        QTest::newRow("apostrophe") << "'" << false << false;
        QTest::newRow("double quote") << "\"" << false << false;
        QTest::newRow("backslash") << "\\" << false << false;
        QTest::newRow("a tilde") << QString::fromUtf8("ã") << false << false;
        QTest::newRow("o tilde") << QString::fromUtf8("Õ") << false << false;
        QTest::newRow("a ring") << QString::fromUtf8("å") << false << false;
        QTest::newRow("sharp s") << QString::fromUtf8("ß") << false << false;
        QTest::newRow("A with ring upper") << QString::fromUtf8("Å") << false << false;
    }
    void insiemiBloccati()
    {
        QFETCH(QString, carattere);
        QFETCH(bool, inA);
        QFETCH(bool, inB);
        entra(m->insiemeA);
        digita(m->insiemeA, carattere);
        QCOMPARE(m->insiemeA->text().isEmpty(), inA);
        entra(m->insiemeB);
        digita(m->insiemeB, carattere);
        QCOMPARE(m->insiemeB->text().isEmpty(), inB);
    }

    // Every code point from 0 to 0xFFFF is checked, and the blocked characters are counted for
    // each set: 50 for A and 51 for B.
    void insiemiContano50e51Caratteri()
    {
        int a = 0, b = 0;
        for (int u = 0; u < 0x10000; ++u) {
            a += CarattereBloccato(QChar(u), Filtro::InsiemeA);
            b += CarattereBloccato(QChar(u), Filtro::InsiemeB);
        }
        QCOMPARE(a, 50);
        QCOMPARE(b, 51);
    }

    // Text committed by an input method passes through the same rules as typed text. è is dropped
    // in set B, é is dropped in the digits field, and "aà " becomes "Aà": the a is upper-cased, à
    // stays small and the trailing blank is trimmed.
    void testoCompostoPassaGliStessiFiltri()
    {
        auto componi = [](QWidget *w, const QString &t) {
            QInputMethodEvent e;
            e.setCommitString(t);
            QApplication::sendEvent(w, &e);
        };
        entra(m->insiemeB);
        componi(m->insiemeB, QString::fromUtf8("è"));
        componi(m->insiemeB, "e");
        QCOMPARE(m->insiemeB->text(), QString("e"));
        entra(m->cifre);
        componi(m->cifre, "7");
        componi(m->cifre, QString::fromUtf8("é"));
        QCOMPARE(m->cifre->text(), QString("7"));
        entra(m->digitazione);
        componi(m->digitazione, QString::fromUtf8("aà "));
        QCOMPARE(m->digitazione->text(), QString::fromUtf8("Aà"));
    }

    // In a set-filtered field, Home is not swallowed as it is in the digits field. The caret moves
    // to the start, so x ends up before "ab".
    void tastiSenzaCarattereNeiCampiConInsieme()
    {
        entra(m->insiemeB);
        digita(m->insiemeB, "ab");
        QTest::keyClick(m->insiemeB, Qt::Key_Home);
        digita(m->insiemeB, "x");
        QCOMPARE(m->insiemeB->text(), QString("xab"));
    }

    // A single blank typed into an empty field vanishes at once.
    void rifilaEMaiuscoloInDigitazione()
    {
        entra(m->digitazione);
        digita(m->digitazione, " ");
        QCOMPARE(m->digitazione->text(), QString());
        digita(m->digitazione, QString::fromUtf8("aè "));
        // The trailing blank vanishes at once; è stays small.
        QCOMPARE(m->digitazione->text(), QString::fromUtf8("Aè"));
        digita(m->digitazione, "b");
        QTest::keyClick(m->digitazione, Qt::Key_Left);
        digita(m->digitazione, " ");
        // A blank typed between two characters stays.
        QCOMPARE(m->digitazione->text(), QString::fromUtf8("Aè B"));
        // "b" makes "AèB". Left puts the caret between è and B, and the blank typed there gives
        // "Aè B" with the caret at 3.
        QCOMPARE(m->digitazione->cursorPosition(), 3);
        QTest::keyClick(m->digitazione, Qt::Key_End);
        // The last change signal carries the final text.
        QSignalSpy cambi(m->digitazione, &QLineEdit::textChanged);
        digita(m->digitazione, "c");
        QVERIFY(!cambi.isEmpty());
        QCOMPARE(cambi.last().at(0).toString(), QString::fromUtf8("Aè BC"));
    }

    // The upper-casing happens on key release and trims nothing, so the leading and trailing
    // blanks of " mè " stay.
    void maiuscoloAlRilascioSenzaRifilare()
    {
        entra(m->rilascio);
        digita(m->rilascio, QString::fromUtf8(" mè "));
        QCOMPARE(m->rilascio->text(), QString::fromUtf8(" Mè "));
    }

    void emailRifilataAlRilascioEInUscita()
    {
        entra(m->email);
        digita(m->email, "Ab@c.it ");
        QCOMPARE(m->email->text(), QString("Ab@c.it"));
        m->email->setText("  X@y.it  ");
        entra(m->intero);
        QCOMPARE(m->email->text(), QString("X@y.it"));
    }

    // A leading blank is trimmed and the text is upper-cased while typing. è is blocked by set B,
    // so "MI" does not change.
    void provinciaCombo()
    {
        entra(m->prov);
        digita(m->prov, " mi");
        QCOMPARE(m->prov->currentText(), QString("MI"));
        digita(m->prov, QString::fromUtf8("è"));
        QCOMPARE(m->prov->currentText(), QString("MI"));
        // Leaving it upper-cases and trims what code or paste left there.
        m->prov->setEditText(" rm");
        entra(m->cifre);
        QCOMPARE(m->prov->currentText(), QString("RM"));
        // Entering and leaving again still runs the exit transform, even on text that is not one
        // of the items.
        m->prov->setEditText("xx");
        entra(m->prov);
        entra(m->cifre);
        QCOMPARE(m->prov->currentText(), QString("XX"));
    }

    // On entry the chosen item is dropped (the index becomes -1) but its text stays. No
    // currentIndexChanged signal is sent.
    void azzeraSceltaLasciaIlTesto()
    {
        m->prov->setCurrentIndex(1);
        QCOMPARE(m->prov->currentText(), QString("RM"));
        QSignalSpy indice(m->prov, &QComboBox::currentIndexChanged);
        entra(m->prov);
        QCOMPARE(m->prov->currentIndex(), -1);
        QCOMPARE(m->prov->currentText(), QString("RM"));
        QVERIFY(indice.isEmpty());
    }

    // Importo(4, "0,00", "0,00") turns empty or unreadable text into "0,00". It pads "12" to
    // "12,00" and rounds 1,23456 to 1,2346. Intero("0") rounds 2,5 up to 3 and turns unreadable
    // text into "0".
    void normalizzatoriInUscita_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("importo vuoto") << "txtDecimale"
                                       << ""
                                       << "0,00";
        QTest::newRow("importo intero") << "txtDecimale"
                                        << "12"
                                        << "12,00";
        QTest::newRow("importo virgola iniziale") << "txtDecimale"
                                                  << ",5"
                                                  << "0,50";
        QTest::newRow("importo 4 decimali") << "txtDecimale"
                                            << "1,23456"
                                            << "1,2346";
        QTest::newRow("importo illeggibile") << "txtDecimale"
                                             << "1,2,3"
                                             << "0,00";
        QTest::newRow("intero vuoto") << "txtIntero"
                                      << ""
                                      << "0";
        QTest::newRow("intero arrotondato") << "txtIntero"
                                            << "2,5"
                                            << "3";
        QTest::newRow("intero illeggibile") << "txtIntero"
                                            << "x"
                                            << "0";
    }
    void aliquotaInCombo_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("vuota resta vuota") << ""
                                           << "";
        QTest::newRow("intera") << "22"
                                << "22,00";
        QTest::newRow("arrotondata a 2") << "22,456"
                                         << "22,46";
        QTest::newRow("illeggibile svuotata") << "4,,5"
                                              << "";
    }
    // The letters, dot and minus added after the value are blocked by the decimal filter, so the
    // typed text is only the value. Return moves on to txtCifre, the successivo of txtPercIva, and
    // normalises on the way out. The item count stays at 3, so nothing was inserted.
    void aliquotaInCombo()
    {
        // The VAT combo: typed through the decimal filter, normalised to two decimals on
        // leaving; empty stays empty and an unreadable text empties it.
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QVERIFY(m->iva->isEditable());
        entra(m->iva);
        m->iva->setEditText(QString());
        digita(m->iva, testo + "a.-");
        QCOMPARE(m->iva->currentText(), testo);
        QTest::keyClick(m->iva, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m->cifre);
        QCOMPARE(m->iva->currentText(), atteso);
        QCOMPARE(m->iva->count(), 3);
    }

    // The text is set without keys and then the focus moves to txtLibero. That exit alone runs the
    // field's normaliser.
    void normalizzatoriInUscita()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        auto *e = m->findChild<QLineEdit *>(campo);
        entra(e);
        e->setText(testo);
        entra(m->libero);
        QCOMPARE(e->text(), atteso);
    }

    // A focus loss because the window went inactive, or because a popup opened, does not count as
    // leaving the field. "5" is not padded to "5,00", and the field's highlight stays lit.
    void uscitaVersoUnMessaggioNonNormalizza()
    {
        entra(m->decimale);
        m->decimale->setText("5");
        QFocusEvent fuori(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m->decimale, &fuori);
        QCOMPARE(m->decimale->text(), QString("5"));
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(m->decimale, &popup);
        QCOMPARE(m->decimale->text(), QString("5"));
        auto *eff = m->findChild<QWidget *>("effDecimale");
        QVERIFY(eff && eff->isVisible());
    }

    // The highlight is a sibling of its field with a 4 pixel margin on every side. Only the
    // focused field's highlight is shown, and it moves when the field moves.
    void evidenziaSoloIlCampoConIlFuoco()
    {
        auto *effCifre = m->findChild<QWidget *>("effCifre");
        auto *effProv = m->findChild<QWidget *>("effProvRes");
        QVERIFY(effCifre);
        QVERIFY(effProv);
        QCOMPARE(effCifre->parentWidget(), m->cifre->parentWidget());
        QCOMPARE(effCifre->geometry(), m->cifre->geometry().adjusted(-4, -4, 4, 4));
        entra(m->cifre);
        QVERIFY(effCifre->isVisible());
        QVERIFY(!effProv->isVisible());
        entra(m->prov);
        QVERIFY(!effCifre->isVisible());
        QVERIFY(effProv->isVisible());
        // The rectangle follows its field.
        m->cifre->move(40, 60);
        QCOMPARE(effCifre->geometry(), m->cifre->geometry().adjusted(-4, -4, 4, 4));
    }

    // Focus that moves inside a window while another window is in front reaches no field as
    // an exit: the field left that way must still go dark when its window is back, so that
    // only the focused field is lit.
    void evidenzaLasciataDaUnAltraFinestra_data()
    {
        QTest::addColumn<QString>("ritorno"); // where the focus is when the form is back
        QTest::addColumn<QStringList>("accese");
        QTest::newRow("altro campo") << "txtInsiemeA" << QStringList{"effInsiemeA"};
        QTest::newRow("stesso campo") << "txtCifre" << QStringList{"effCifre"};
        QTest::newRow("campo senza evidenza") << "txtLibero" << QStringList{};
        QTest::newRow("combo") << "txtProvRes" << QStringList{"effProvRes"};
    }
    // The focus is set on ritorno while the other window is in front, so the form sees no exit
    // from txtCifre. Once the form is back, only the highlight of ritorno may be lit. txtLibero
    // has no highlight, so no highlight is lit in that case.
    void evidenzaLasciataDaUnAltraFinestra()
    {
        QFETCH(QString, ritorno);
        QFETCH(QStringList, accese);
        entra(m->cifre);
        digita(m->cifre, "12");
        QWidget altra;
        altra.resize(100, 100);
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        // Still its window's focus widget, lit behind the other window.
        QVERIFY(m->findChild<QWidget *>("effCifre")->isVisible());
        // A click into an inactive window, or a command run while it is behind another one.
        m->findChild<QWidget *>(ritorno)->setFocus(Qt::MouseFocusReason);
        altra.hide();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        QWidget *qui = m->findChild<QWidget *>(ritorno);
        QVERIFY(QApplication::focusWidget() == qui ||
                qui->isAncestorOf(QApplication::focusWidget()));
        QStringList lit;
        for (QWidget *w : m->findChildren<QWidget *>())
            if (w->objectName().startsWith("eff") && w->isVisible()) lit << w->objectName();
        QCOMPARE(lit, accese);
        // Leaving without a normaliser run: the left field keeps its text as typed.
        QCOMPARE(m->cifre->text(), QString("12"));
    }

    // Return and Enter alternate. Both move the focus along the ring from txtCifre to txtProvRes
    // and back to txtCifre. Passing through leaves "12" as it was.
    void invioPercorreLAnello()
    {
        const QList<QWidget *> anello = {m->cifre,       m->decimale, m->insiemeA, m->insiemeB,
                                         m->digitazione, m->rilascio, m->email,    m->intero,
                                         m->capacita,    m->prov};
        entra(m->cifre);
        m->cifre->setText("12");
        for (int i = 0; i < anello.size(); ++i) {
            QWidget *qui = anello[i];
            QCOMPARE(QApplication::focusWidget(), qui);
            QTest::keyClick(qui, i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), m->cifre);
        QCOMPARE(m->cifre->text(), QString("12"));
    }

    // A capacity of 5 cuts "abcdefg" to "abcde" while typing. setText is not limited, so all 10
    // digits stay.
    void capacitaLimitaSoloLaDigitazione()
    {
        entra(m->capacita);
        digita(m->capacita, "abcdefg");
        QCOMPARE(m->capacita->text(), QString("abcde"));
        m->capacita->setText("1234567890");
        QCOMPARE(m->capacita->text(), QString("1234567890"));
        // A selection replaced by typing fits.
        m->capacita->setText("abcde");
        m->capacita->selectAll();
        digita(m->capacita, "z");
        QCOMPARE(m->capacita->text(), QString("z"));
    }

    void barraSuggerimenti()
    {
        QTest::mouseMove(m->cmdSalva, QPoint(10, 10));
        QTRY_COMPARE(m->panInfo->text(), QString("Salva la scheda corrente."));
        // An input field leaves the bar alone.
        QTest::mouseMove(m->libero, QPoint(10, 10));
        // The bar is expected not to change, so there is nothing for QTRY to wait for. A short
        // wait gives any change time to happen before the check.
        QTest::qWait(20);
        QCOMPARE(m->panInfo->text(), QString("Salva la scheda corrente."));
        // The background empties it.
        QTest::mouseMove(m->sfondo, QPoint(550, 300));
        QTRY_COMPARE(m->panInfo->text(), QString());
        QTest::mouseMove(m->cmdSalva, QPoint(5, 5));
        QTRY_COMPARE(m->panInfo->text(), QString("Salva la scheda corrente."));
        // The form itself is background too.
        QTest::mouseMove(m, QPoint(550, 440));
        QTRY_COMPARE(m->panInfo->text(), QString());
        // A disabled control takes no mouse: the background under it empties the bar.
        QTest::mouseMove(m->cmdSalva, QPoint(5, 5));
        QTRY_COMPARE(m->panInfo->text(), QString("Salva la scheda corrente."));
        m->cmdSalva->setEnabled(false);
        QTest::mouseMove(m->cmdSalva, QPoint(20, 10));
        QTRY_COMPARE(m->panInfo->text(), QString());
    }

    // Blocked characters are dropped while blanks stay. For set A, "Caffè & <b>°" loses è, & and
    // the angle brackets. With no filter, CR LF and tab each become one blank. The fixed-list
    // combo filter lets nothing in.
    void testoIncollatoFiltrato_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("cifre") << int(Filtro::Cifre) << "IT 0123-45a6"
                               << "0123456";
        QTest::newRow("decimali") << int(Filtro::Decimali) << "1.234,5 EUR"
                                  << "1234,5";
        QTest::newRow("insieme A") << int(Filtro::InsiemeA) << QString::fromUtf8("Caffè & <b>°")
                                   << QString::fromUtf8("Caff  b°");
        QTest::newRow("insieme B")
            << int(Filtro::InsiemeB) << QString::fromUtf8("5° €/ñ'") << "5 '";
        QTest::newRow("combo a elenco fisso") << int(Filtro::Combo) << "Marzo 12"
                                              << "";
        QTest::newRow("righe") << int(Filtro::Nessuno) << "via Roma\r\n12\tA"
                               << "via Roma 12 A";
    }
    void testoIncollatoFiltrato()
    {
        QFETCH(int, filtro);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(FiltraTestoIncollato(testo, Filtro(filtro)), atteso);
    }

    // The clipboard is reset before each paste because each field has its own filter.
    void incollaPassaIlFiltroDelCampo()
    {
        // Ctrl+V, the context menu's Paste and a drop keep out what typing keeps out.
        QApplication::clipboard()->setText(QString::fromUtf8("Sì & <no>"));
        entra(m->insiemeA);
        QTest::keyClick(m->insiemeA, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m->insiemeA->text(), QString("S  no"));

        // A context-menu event opens the field's menu, and the test waits for it as the active
        // popup. The Paste entry is found by its English or Italian text and then triggered.
        auto incollaDalMenu = [](QWidget *e) {
            QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 e->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(e, &ev);
            QMenu *menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            QAction *voce = nullptr;
            for (QAction *a : menu->actions())
                if (a->text().contains("Paste") || a->text().contains("Incolla")) voce = a;
            QVERIFY(voce);
            QVERIFY(voce->isVisible());
            voce->trigger();
            menu->close();
        };
        QApplication::clipboard()->setText(QString::fromUtf8("IT 01234 567a89\n"));
        entra(m->cifre);
        m->cifre->clear();
        incollaDalMenu(m->cifre);
        QCOMPARE(m->cifre->text(), QString("0123456789"));
        // The typing transform and the capacity apply to pasted text as well.
        QApplication::clipboard()->setText(" rm ");
        entra(m->digitazione);
        incollaDalMenu(m->digitazione);
        QCOMPARE(m->digitazione->text(), QString("RM"));
        QApplication::clipboard()->setText("abcdefgh");
        entra(m->capacita);
        incollaDalMenu(m->capacita);
        QCOMPARE(m->capacita->text(), QString("abcde"));
        // The province combo is covered too (it opens its line edit's menu itself).
        QApplication::clipboard()->setText(QString::fromUtf8("ò mi"));
        entra(m->prov);
        m->prov->setEditText(QString());
        incollaDalMenu(m->prov);
        QCOMPARE(m->prov->currentText(), QString("MI"));

        // A drag-enter is sent before the drop, the way a real drag arrives. The drop is accepted
        // and the filter leaves "10B" out of "10°/B".
        QMimeData dati;
        dati.setText(QString::fromUtf8("10°/B"));
        entra(m->insiemeB);
        m->insiemeB->clear();
        QDragEnterEvent arrivo(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(m->insiemeB, &arrivo);
        QDropEvent goccia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(m->insiemeB, &goccia);
        QVERIFY(goccia.isAccepted());
        QCOMPARE(m->insiemeB->text(), QString("10B"));
        // Text that is all blocked drops nothing.
        dati.setText(QString::fromUtf8("€"));
        QDropEvent vuota(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, {});
        QApplication::sendEvent(m->insiemeB, &vuota);
        QCOMPARE(m->insiemeB->text(), QString("10B"));
    }

    // Clicking the button hooked up by ChiudiModulo hides the form it belongs to.
    void chiudiModuloChiudeLaFinestra()
    {
        auto *b = new QPushButton("Chiudi", m);
        ChiudiModulo(b);
        QVERIFY(m->isVisible());
        b->click();
        QVERIFY(!m->isVisible());
    }

    // Rows "name:step" in table order (S segue, C chiude, F ferma, X fuori; "name>next" keeps
    // an explicit next control) and the next control each one gets ("-": none).
    void concatenaInvio_data()
    {
        // "chiude e riparte": C on b closes the first ring back to a. c then starts a new ring,
        // which d closes back to c. In "testata poi righe", each row chain ends at F with no next
        // control. In "successivo esplicito", b keeps "ok" while a and c still ring round.
        QTest::addColumn<QString>("tabella");
        QTest::addColumn<QString>("successivi");
        QTest::newRow("anello chiuso dall'ultimo") << "a:S b:S c:S"
                                                   << "b c a";
        QTest::newRow("un solo membro") << "a:S"
                                        << "a";
        QTest::newRow("fuori saltato") << "a:S x:X b:S"
                                       << "b - a";
        QTest::newRow("chiude e riparte") << "a:S b:C c:S d:S"
                                          << "b a d c";
        QTest::newRow("catene di righe") << "q1:S k1:F q2:S k2:F"
                                         << "k1 - k2 -";
        QTest::newRow("testata poi righe") << "n:S d:C q1:S p1:S k1:F q2:S k2:F"
                                           << "d n p1 k1 - k2 -";
        QTest::newRow("successivo esplicito") << "a:S b>ok c:S"
                                              << "b ok a";
        QTest::newRow("ferma da solo") << "a:F"
                                       << "-";
    }

    // Each entry is either "name>next", which keeps that explicit next control, or "name:step",
    // where the first character after the colon picks the step. Any letter not listed counts as
    // Segue.
    void concatenaInvio()
    {
        QFETCH(QString, tabella);
        QFETCH(QString, successivi);
        QList<CampoModulo> campi;
        for (const QString &voce : tabella.split(' ')) {
            CampoModulo c;
            if (voce.contains('>')) {
                c.controllo = voce.section('>', 0, 0);
                c.successivo = voce.section('>', 1);
            } else {
                c.controllo = voce.section(':', 0, 0);
                const QChar passo = voce.section(':', 1).at(0);
                c.invio = passo == 'C'   ? Invio::Chiude
                          : passo == 'F' ? Invio::Ferma
                          : passo == 'X' ? Invio::Fuori
                                         : Invio::Segue;
            }
            campi << c;
        }
        ConcatenaInvio(campi);
        QStringList ottenuti;
        for (const CampoModulo &c : campi)
            ottenuti << (c.successivo.isEmpty() ? QStringLiteral("-") : c.successivo);
        QCOMPARE(ottenuti.join(' '), successivi);
    }

    // A check box in the ring passes Return on; the end of a chain keeps the focus; a row's
    // alignment reaches its field.
    void invioSuCaselleEFineCatena()
    {
        auto *q = new QLineEdit(m);
        q->setObjectName("txtQuant01");
        auto *k = new QCheckBox(m);
        k->setObjectName("chkEs01");
        auto *p = new QLineEdit(m);
        p->setObjectName("txtPrezzo01");
        auto *f = new QCheckBox(m);
        f->setObjectName("chkFine01");
        int y = 60;
        for (QWidget *w : {static_cast<QWidget *>(q), static_cast<QWidget *>(k),
                           static_cast<QWidget *>(p), static_cast<QWidget *>(f)}) {
            w->setGeometry(300, y, 150, 24);
            w->show();
            y += 34;
        }
        // chkFine01 ends the chain with Ferma, so Return on it keeps the focus there. evidenzia
        // false means no effEs01 highlight is built.
        QList<CampoModulo> campi = {
            {.controllo = "txtQuant01", .allineamento = Qt::AlignRight},
            {.controllo = "chkEs01", .evidenzia = false},
            {.controllo = "txtPrezzo01"},
            {.controllo = "chkFine01", .evidenzia = false, .invio = Invio::Ferma},
        };
        ConcatenaInvio(campi);
        ApplicaComportamenti(m, campi);
        QVERIFY(q->alignment() & Qt::AlignRight);
        QVERIFY(!m->findChild<QWidget *>("effEs01"));
        entra(q);
        QTest::keyClick(q, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), k);
        // Return on the check box moves the focus on without toggling it.
        QTest::keyClick(k, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p);
        QVERIFY(!k->isChecked());
        QTest::keyClick(p, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f);
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f);
    }
};

QTEST_MAIN(TestComportamenti)
#include "tst_comportamenti.moc"
