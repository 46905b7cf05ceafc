// Window registry, modal dialogs, switching to and from the start menu, caller key,
// messages, the shell opener and the handler guard.
#include "common/StringaCorta.h"
#include "ui/ApriModale.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Dialogo.h"
#include "ui/Finestra.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"
#include "ui/TornaAlMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <stdexcept>

namespace
{
// The close request a window manager sends when its close box is pressed.
void chiusuraDalSistema(QWidget *w)
{
    // A close event marked spontaneous, as one from the window system would be, so the handler
    // under test can tell it apart from a close() call, which the test below shows is always
    // honoured.
    QCloseEvent e;
    // QEvent has no public setter for the spontaneous flag, so QtTest's helper sets it on the
    // local event.
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Delivered straight to the window: sendEvent() would clear the spontaneous mark.
    static_cast<QObject *>(w)->event(&e);
    // Delivering the event directly only runs the window's close handling and does not hide it, so
    // an accepted request is finished here by hiding the window; an ignored one leaves it shown
    // and isVisible() stays true.
    if (e.isAccepted()) w->hide();
}

// A keyed dialog of the kind the pickers are: its key table is data.
class DialogoProva : public Dialogo
{
public:
    // Counts constructions across the whole run; being static it outlives each test, so tests
    // either reset it or compare against a value read beforehand.
    static inline int creati = 0;
    // Each FormShow appends the caller key current at that moment, so a test can read back, in
    // order, which key every opening carried.
    static inline QStringList chiaviViste;

    // The owner becomes the dialog's parent; the fixed 300x200 size goes to Dialogo.
    explicit DialogoProva(QWidget *proprietario) : Dialogo(proprietario, QSize(300, 200))
    {
        ++creati;
        txtNome = new QLineEdit(this);
        txtNome->setObjectName("txtNome");
        btnChiudi = new QPushButton("Chiudi", this);
        btnChiudi->setObjectName("btnChiudi");
        // The tests close the dialog through this button, because Escape and Return in a field do
        // not close a Dialogo.
        connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    }
    // Its object name is what the prefill map of ApriModale and the tests' findChild calls look
    // up.
    QLineEdit *txtNome;
    QPushButton *btnChiudi;

protected:
    // ChiaveChiamante() is read while the dialog is being shown, which is when the key passed to
    // ApriModale is visible.
    void FormShow() override { chiaviViste << ChiaveChiamante(); }
};

// A dialog whose global the registry builds on demand.
class DialogoPigro : public DialogoProva
{
public:
    // Takes no owner, so the typed registraPigra form can build it with no arguments on first
    // lookup.
    DialogoPigro() : DialogoProva(nullptr) {}
};

// A registered target with one control of each kind.
class Bersaglio : public Finestra
{
public:
    // Every control is named with the name ScriviNellaFinestra and LeggiDalControllo look it up
    // by; each is parented to the window.
    Bersaglio()
    {
        // add only sets the object name; ownership comes from the parent passed to each new.
        auto add = [this](QWidget *w, const char *nome) { w->setObjectName(nome); };
        add(txtCognome = new QLineEdit(this), "txtCognome");
        add(txtProv = new QComboBox(this), "txtProv");
        // Editable, so a written value that is not among the items becomes the current text
        // without being added to the list.
        txtProv->setEditable(true);
        // Two items, which scriviNelControllo checks are still two after writing "XX".
        txtProv->addItems({"MI", "RM"});
        // Starts with a text of its own, so a successful write is visible as a change.
        add(lblFile01 = new QLabel("vecchio", this), "lblFile01");
        add(txtNote = new QPlainTextEdit(this), "txtNote");
        add(chkFlag = new QCheckBox(this), "chkFlag");
        // A push button, the one control kind here that ScriviNellaFinestra refuses to write.
        add(cmdSalva = new QPushButton(this), "cmdSalva");
    }
    QLineEdit *txtCognome;
    QComboBox *txtProv;
    QLabel *lblFile01;
    QPlainTextEdit *txtNote;
    QCheckBox *chkFlag;
    QPushButton *cmdSalva;
};

// Its FormShow always throws, to check that a failure while showing reports a message and leaves
// the window open.
class FinestraCheFallisce : public Finestra
{
protected:
    void FormShow() override { throw std::runtime_error("disco pieno"); }
};

// Globals of the kind every application declares for its windows.
QWidget *frmUnoGlobale = nullptr;
// Bound by the registry: set to the window when registered with its address, set back to null when
// that window goes.
DialogoProva *frmProvaGlobale = nullptr;
// Stays null until the first lookup of its name builds the dialog.
DialogoPigro *frmPigroGlobale = nullptr;

// Runs f on the modal dialog once it is open.
void suDialogo(std::function<void(QDialog *)> f)
{
    // A zero timeout runs once an event loop spins, which is the modal dialog's own loop, so this
    // must be armed before the blocking ApriModale call.
    QTimer::singleShot(0, [f] {
        // Only a dialog counts; a modal widget of another kind gives null here.
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failed QVERIFY returns from this lambda only, so f is skipped and the failure is
        // recorded for the running test.
        QVERIFY(d);
        f(d);
    });
}
} // namespace

// Each slot starts with an empty message list and ends with every registered window destroyed.
class TestFinestre : public QObject
{
    Q_OBJECT
    QList<Messaggi::Richiesta> messaggi;

private slots:
    void init()
    {
        messaggi.clear();
        // Replaces the real message box, so nothing blocks and every request is kept for checking.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        // Also clears the registered globals and factories, so no window or factory leaks into the
        // next test.
        Finestre::distruggiTutte();
        Messaggi::impostaRisponditore({});
        // An empty recorder lets Shell open texts normally again.
        Shell::impostaRegistratore({});
    }

    // Names are case-sensitive, listed in registration order, and registering a name again frees
    // the window it held.
    void registroPerNomeInOrdine()
    {
        auto *a = new QWidget;
        auto *b = new QWidget;
        Finestre::registra("frmUno", a);
        Finestre::registra("frmDue", b);
        QCOMPARE(Finestre::trova("frmUno"), a);
        // Registering also gives the widget the name as its object name.
        QCOMPARE(a->objectName(), QString("frmUno"));
        QVERIFY(!Finestre::trova("frmuno"));
        QVERIFY(!Finestre::trova("frmTre"));
        QCOMPARE(Finestre::nomi(), QStringList({"frmUno", "frmDue"}));
        QPointer<QWidget> guardia(a);
        // The replaced widget is deleted, which the guarded pointer sees as null.
        Finestre::registra("frmUno", new QWidget);
        QVERIFY(guardia.isNull());
        Finestre::distruggiTutte();
        QVERIFY(Finestre::nomi().isEmpty());
    }

    void globaliAzzeratiDalRegistro()
    {
        // The third argument is the global's address: the registry writes the window into it and
        // nulls it when the window is destroyed.
        Finestre::registra("frmUno", new QWidget, &frmUnoGlobale);
        // Returns the window with its own type, the same pointer stored in the global.
        auto *prova = Finestre::registra("frmProva", new DialogoProva(nullptr), &frmProvaGlobale);
        QVERIFY(frmUnoGlobale);
        QCOMPARE(frmProvaGlobale, prova);
        QCOMPARE(Finestre::trova("frmProva"), static_cast<QWidget *>(prova));
        Finestre::distruggiTutte();
        QVERIFY(!frmUnoGlobale);
        QVERIFY(!frmProvaGlobale);

        // A window deleted another way, or replaced under its name, leaves no dangling global.
        Finestre::registra("frmUno", new QWidget, &frmUnoGlobale);
        // Deleting the window directly still clears the global and drops the registry entry.
        delete frmUnoGlobale;
        QVERIFY(!frmUnoGlobale);
        QVERIFY(!Finestre::trova("frmUno"));
        Finestre::registra("frmUno", new QWidget, &frmUnoGlobale);
        // Replacing the entry frees the old window, and the old window's global is cleared even
        // though the new entry has none.
        Finestre::registra("frmUno", new QWidget);
        QVERIFY(!frmUnoGlobale);

        // A global moved on to another window is not cleared when the old one goes.
        auto *vecchia = new QWidget;
        Finestre::registra("frmUno", vecchia, &frmUnoGlobale);
        QWidget nuova;
        // Once the global points elsewhere, destroying the old window must not touch it.
        frmUnoGlobale = &nuova;
        Finestre::distruggiTutte();
        QCOMPARE(frmUnoGlobale, &nuova);
        // Reset so no later test sees a pointer to this stack widget.
        frmUnoGlobale = nullptr;
    }

    // A dialog's global is built the first time its name is looked up, in its place of the
    // creation order, with its global bound; one never looked up is never built.
    void globalePigroCostruitoAllaPrimaRicerca()
    {
        // Read first because the counter keeps the constructions of earlier tests.
        const int prima = DialogoProva::creati;
        Finestre::registra("frmUno", new QWidget);
        Finestre::registraPigra<DialogoPigro>("frmPigro", &frmPigroGlobale);
        // The lambda form takes any factory; this entry is never looked up, so it is never called.
        Finestre::registraPigra("frmMai", [] { return new DialogoProva(nullptr); });
        Finestre::registra("frmDue", new QWidget);
        // Entries not yet built keep their slot in the order they were registered in.
        QCOMPARE(Finestre::nomi(), QStringList({"frmUno", "frmPigro", "frmMai", "frmDue"}));
        QCOMPARE(DialogoProva::creati, prima);
        QVERIFY(!frmPigroGlobale);
        QVERIFY(!Finestre::costruita("frmPigro"));

        // The first lookup builds the dialog, names it, binds the global and leaves it hidden.
        QWidget *w = Finestre::trova("frmPigro");
        QVERIFY(dynamic_cast<DialogoPigro *>(w));
        QCOMPARE(w, static_cast<QWidget *>(frmPigroGlobale));
        QCOMPARE(w->objectName(), QString("frmPigro"));
        QVERIFY(!w->isVisible());
        QVERIFY(Finestre::costruita("frmPigro"));
        // Later lookups return the built instance, so the count rises only once.
        QCOMPARE(Finestre::trova("frmPigro"), w);
        QCOMPARE(DialogoProva::creati, prima + 1);

        // Registered again under its name, the new entry wins and the built one is freed.
        QPointer<QWidget> vecchia(w);
        // Re-registering frees the built instance and nulls its global until the next lookup
        // builds a new one.
        Finestre::registraPigra<DialogoPigro>("frmPigro", &frmPigroGlobale);
        QVERIFY(!vecchia);
        QVERIFY(!frmPigroGlobale);
        // This lookup builds the second instance counted below.
        QVERIFY(Finestre::trova("frmPigro"));

        Finestre::distruggiTutte();
        QVERIFY(!frmPigroGlobale);
        // prima + 2: one from the first lookup, one from the lookup after re-registering; frmMai
        // never adds one.
        QCOMPARE(DialogoProva::creati, prima + 2);
        QVERIFY(Finestre::nomi().isEmpty());
    }

    void dialogoApertoPerNome()
    {
        QWidget chiamante;
        // Reset so the final count covers only this test's two openings.
        DialogoProva::creati = 0;
        DialogoProva::chiaviViste.clear();
        QWidget *proprietario = nullptr;
        // The factory receives the caller as owner and must return a new dialog each call.
        Finestre::registraFabbrica("frmTrovaProva", [&](QWidget *p) -> QDialog * {
            proprietario = p;
            return new DialogoProva(p);
        });
        QPointer<QDialog> aperto;
        QString nome;
        // Armed before ApriModale, which blocks until the dialog closes; the checks run inside
        // that modal loop.
        suDialogo([&](QDialog *d) {
            aperto = d;
            QCOMPARE(d->parentWidget(), &chiamante);
            nome = d->findChild<QLineEdit *>("txtNome")->text();
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        // Key and prefill map, control name to text, reach the dialog before it shows; true means
        // a dialog was opened.
        QVERIFY(ApriModale(&chiamante, "frmTrovaProva", "clienti", {{"txtNome", "Rossi"}}));
        QCOMPARE(proprietario, &chiamante);
        QCOMPARE(nome, QString("Rossi"));
        QCOMPARE(DialogoProva::chiaviViste, QStringList{"clienti"});
        // The dialog is deleted when it closes, so nothing built by a factory is kept.
        QVERIFY(aperto.isNull()); // freed when it closed

        // Each use is a fresh instance; the typed factory makes the same dialog.
        Finestre::registraFabbrica<DialogoProva>("frmTrovaProva");
        suDialogo([&](QDialog *d) {
            nome = d->findChild<QLineEdit *>("txtNome")->text();
            d->close();
        });
        QVERIFY(ApriModale(&chiamante, "frmTrovaProva"));
        // A fresh instance with no prefill, so the text typed into the first opening does not
        // reappear.
        QCOMPARE(nome, QString());
        QCOMPARE(DialogoProva::creati, 2);
    }

    // A name whose application is not in the program opens nothing and says nothing; a
    // registered start-up instance is never shown in its place.
    void nomeSenzaFabbricaESilenzioso()
    {
        QWidget chiamante;
        // A registered instance without a factory: ApriModale must neither show it nor report
        // anything.
        Finestre::registra("frmTrovaFlotta", new DialogoProva(nullptr));
        Finestre::registraFabbrica<DialogoProva>("frmAltro");
        int aperti = 0;
        QTimer guardia;
        // A polling guard closes any modal window that appears, so a wrong opening is counted
        // instead of blocking the test.
        connect(&guardia, &QTimer::timeout, [&] {
            if (auto *d = QApplication::activeModalWidget()) {
                ++aperti;
                d->close();
            }
        });
        // A zero interval fires on every pass of the event loop.
        guardia.start(0);
        DialogoProva::creati = 0;
        QVERIFY(!ApriModale(&chiamante, "frmTrovaFlotta", "clienti", {{"txtNome", "x"}}));
        // Name lookup is case-sensitive for factories too.
        QVERIFY(!ApriModale(&chiamante, "frmtrovaflotta"));
        // Lets the guard run a few times before counting.
        QTest::qWait(20);
        QCOMPARE(aperti, 0);
        QCOMPARE(DialogoProva::creati, 0);
        QVERIFY(messaggi.isEmpty());
        QVERIFY(!Finestre::trova("frmTrovaFlotta")->isVisible());

        // An empty factory removes the name's; closing the registry forgets them all.
        Finestre::registraFabbrica("frmAltro", {});
        // registraFabbrica with an empty function removed the name's factory.
        QVERIFY(!Finestre::fabbrica("frmAltro"));
        Finestre::registraFabbrica<DialogoProva>("frmAltro");
        QVERIFY(Finestre::fabbrica("frmAltro"));
        // Destroying the registry forgets factories as well as windows.
        Finestre::distruggiTutte();
        QVERIFY(!Finestre::fabbrica("frmAltro"));
        QVERIFY(!ApriModale(&chiamante, "frmAltro"));
    }

    void dialogoApertoDueVolteSonoDueIstanze()
    {
        QWidget chiamante;
        DialogoProva::creati = 0;
        QPointer<QDialog> prima;
        suDialogo([&](QDialog *d) {
            prima = d;
            QCOMPARE(d->parentWidget(), &chiamante);
            // Typed text stays in this instance only; the second opening checks its field is
            // empty.
            QTest::keyClicks(d->findChild<QLineEdit *>("txtNome"), "Rossi");
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        // The typed form builds the dialog class directly, with the caller as parent.
        ApriModale<DialogoProva>(&chiamante);
        QVERIFY(prima.isNull()); // freed when it closed
        // A value no field holds, so an unrun check cannot pass as an empty field.
        QString testoSeconda = "?";
        suDialogo([&](QDialog *d) {
            testoSeconda = d->findChild<QLineEdit *>("txtNome")->text();
            d->close();
        });
        ApriModale<DialogoProva>(&chiamante);
        QCOMPARE(DialogoProva::creati, 2);
        QCOMPARE(testoSeconda, QString());
    }

    void chiaveEValoriPrecompilati()
    {
        QWidget chiamante;
        DialogoProva::chiaviViste.clear();
        QString nome;
        suDialogo([&](QDialog *d) {
            nome = d->findChild<QLineEdit *>("txtNome")->text();
            d->close();
        });
        ApriModale<DialogoProva>(&chiamante, "lav_art_07", {{"txtNome", "Bianchi"}});
        QCOMPARE(nome, QString("Bianchi"));
        // Without a key the label keeps its design text, which matches no key.
        suDialogo([](QDialog *d) { d->close(); });
        ApriModale<DialogoProva>(&chiamante);
        // The second opening, with no key, records the text the caller key falls back to, which no
        // key table entry matches.
        QCOMPARE(DialogoProva::chiaviViste, QStringList({"lav_art_07", "lblMemory"}));
    }

    void dialogoSiChiudeSoloConISuoiPulsanti()
    {
        QWidget chiamante;
        bool ancoraAperto = false;
        suDialogo([&](QDialog *d) {
            // Escape reaches the dialog and leaves it open.
            QTest::keyClick(d, Qt::Key_Escape);
            // Return in a field presses no button.
            QTest::keyClick(d->findChild<QLineEdit *>("txtNome"), Qt::Key_Return);
            QTest::keyClick(d->findChild<QLineEdit *>("txtNome"), Qt::Key_Enter);
            ancoraAperto = d->isVisible();
            // No title-bar buttons: no close box to press.
            QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
            // Custom window hints without the close button hint leave the title bar with no close
            // box.
            QVERIFY(d->windowFlags() & Qt::CustomizeWindowHint);
            // The button is the only way to end this modal loop.
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        ApriModale<DialogoProva>(&chiamante);
        QVERIFY(ancoraAperto);
    }

    // A focused button answers Return and Enter, as on any desktop.
    void pulsanteConIlFuocoPremutoDaInvio_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void pulsanteConIlFuocoPremutoDaInvio()
    {
        QFETCH(int, tasto);
        QWidget chiamante;
        bool chiusoDaInvio = false;
        suDialogo([&](QDialog *d) {
            auto *chiudi = d->findChild<QPushButton *>("btnChiudi");
            chiudi->setFocus();
            // The int data column is cast back to a key code.
            QTest::keyClick(chiudi, Qt::Key(tasto));
            chiusoDaInvio = !d->isVisible();
            // If the key did not close it, the button does, so ApriModale returns and the failure
            // is reported instead of hanging.
            if (!chiusoDaInvio) chiudi->click();
        });
        ApriModale<DialogoProva>(&chiamante);
        QVERIFY(chiusoDaInvio);
    }

    void chiusuraDalSistemaSoloPerLeListeMassimizzate()
    {
        // The window manager's close request: ignored by a fixed dialog, honoured by a
        // maximised list window, whose borders carry a close box.
        Dialogo fissa(nullptr, QSize(200, 100));
        fissa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fissa));
        chiusuraDalSistema(&fissa);
        QVERIFY(fissa.isVisible());
        // A plain close() is not spontaneous and is honoured even by the fixed dialog.
        fissa.close();
        QVERIFY(!fissa.isVisible());

        // The maximised aspect is the one whose system close request is honoured.
        Dialogo lista(nullptr, QSize(200, 100), Dialogo::Aspetto::Massimizzata);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        // Either an explicit close box or the window manager's default decorations, both of which
        // carry one.
        QVERIFY(lista.windowFlags() & Qt::WindowCloseButtonHint ||
                !(lista.windowFlags() & Qt::CustomizeWindowHint));
        chiusuraDalSistema(&lista);
        QVERIFY(!lista.isVisible());
    }

    void tornaAlMenuNeiDueSensi()
    {
        auto *menu = new Finestra;
        auto *app = new Finestra;
        Finestre::registra("frmAvvio", menu);
        Finestre::registra("frmClienti", app);
        auto *campo = new QLineEdit(app);
        MostraFinestra("frmAvvio");
        QVERIFY(menu->isVisible());

        // Hides the start menu and shows the named window maximised.
        ApriDalMenu("frmClienti");
        QVERIFY(app->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(app->windowState() & Qt::WindowMaximized);
        // Unsaved text that must survive, showing that going back hides the window rather than
        // rebuilding it.
        campo->setText("non salvato");

        // Closing goes back to the menu, which comes back maximised.
        app->close(); // the default close handler goes back
        QVERIFY(menu->isVisible());
        QVERIFY(!app->isVisible());
        QVERIFY(menu->windowState() & Qt::WindowMaximized);

        ApriDalMenu("frmClienti");
        // The same instance is shown again, with its field unchanged.
        QCOMPARE(Finestre::trova("frmClienti"), app);
        QCOMPARE(campo->text(), QString("non salvato"));
    }

    void scriviNelControllo()
    {
        auto *b = new Bersaglio;
        Finestre::registra("frmClienti", b);
        QVERIFY(ScriviNellaFinestra("frmClienti", "txtCognome", "Rossi"));
        QCOMPARE(b->txtCognome->text(), QString("Rossi"));
        // Writing to the editable combo sets its text but inserts no item.
        QVERIFY(ScriviNellaFinestra("frmClienti", "txtProv", "XX"));
        QCOMPARE(b->txtProv->currentText(), QString("XX"));
        QCOMPARE(b->txtProv->count(), 2); // not inserted into the list
        QVERIFY(ScriviNellaFinestra("frmClienti", "lblFile01", "a.pdf"));
        QCOMPARE(b->lblFile01->text(), QString("a.pdf"));
        QVERIFY(ScriviNellaFinestra("frmClienti", "txtNote", "riga 1\nriga 2"));
        QCOMPARE(b->txtNote->toPlainText(), QString("riga 1\nriga 2"));

        // kFlagSi checks the box; kFlagNo clears it; any other text leaves the state as it was.
        QVERIFY(ScriviNellaFinestra("frmClienti", "chkFlag", kFlagSi));
        QVERIFY(b->chkFlag->isChecked());
        ScriviNellaFinestra("frmClienti", "chkFlag", "si");
        QVERIFY(b->chkFlag->isChecked()); // any other value leaves it
        ScriviNellaFinestra("frmClienti", "chkFlag", kFlagNo);
        QVERIFY(!b->chkFlag->isChecked());
        // Reading a check box gives back the same flag values that writing accepts.
        QCOMPARE(LeggiDalControllo(b, "chkFlag"), kFlagNo);

        // Unknown control, a button, or an unregistered window: all give false.
        QVERIFY(!ScriviNellaFinestra("frmClienti", "txtNonCe", "x"));
        QVERIFY(!ScriviNellaFinestra("frmClienti", "cmdSalva", "x"));
        QVERIFY(!ScriviNellaFinestra("frmAssente", "txtCognome", "x"));
    }

    void scriviPerChiave()
    {
        auto *clienti = new Bersaglio;
        auto *scadenze = new Bersaglio;
        Finestre::registra("frmClienti", clienti);
        Finestre::registra("frmScadenzario", scadenze);
        // Each entry maps a key to a window name and to pairs of control name and result field.
        const QList<VoceChiave> tabella = {
            {"clienti", "frmClienti", {{"txtCognome", "Cognome"}, {"lblFile01", "File"}}},
            {"scadenzario", "frmScadenzario", {{"txtCognome", "Cognome"}}},
        };
        // Values carry blanks at both ends, which are trimmed when written.
        const Risultato r = {{"Cognome", "  Verdi "}, {"File", "doc.pdf "}};

        // The key is trimmed too, and only the matching entry's window is written.
        QVERIFY(ScriviPerChiave("  clienti ", tabella, r));
        QCOMPARE(clienti->txtCognome->text(), QString("Verdi"));
        QCOMPARE(clienti->lblFile01->text(), QString("doc.pdf"));
        QCOMPARE(scadenze->txtCognome->text(), QString());

        // Keys compare with exact case; a key that matches none writes nothing.
        QVERIFY(!ScriviPerChiave("Scadenzario", tabella, r));
        QVERIFY(!ScriviPerChiave("lblMemory", tabella, r));
        QCOMPARE(scadenze->txtCognome->text(), QString());
        QVERIFY(ScriviPerChiave("scadenzario", tabella, r));
        QCOMPARE(scadenze->txtCognome->text(), QString("Verdi"));
    }

    void messaggiPerTipo()
    {
        // Answers are taken front to back; once none are left the reply is Ok.
        QList<QMessageBox::StandardButton> risposte;
        Messaggi::impostaRisponditore([&](const Messaggi::Richiesta &r) {
            messaggi << r;
            return risposte.isEmpty() ? QMessageBox::Ok : risposte.takeFirst();
        });
        Messaggi::Avviso("a");
        Messaggi::Errore("b");
        Messaggi::Informazione("c");
        Messaggi::Messaggio("d");
        risposte = {QMessageBox::No, QMessageBox::Yes};
        // The first Domanda gets No and returns false; the second gets Yes and returns true.
        QVERIFY(!Messaggi::Domanda("e"));
        QVERIFY(Messaggi::Domanda("f"));
        QCOMPARE(messaggi.size(), 6);
        // Avviso and Errore offer Ok and Cancel; the plain message offers only Ok.
        const auto okAnnulla = QMessageBox::Ok | QMessageBox::Cancel;
        QCOMPARE(messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(messaggi[0].pulsanti, okAnnulla);
        QCOMPARE(messaggi[1].tipo, Messaggi::Tipo::Errore);
        QCOMPARE(messaggi[1].pulsanti, okAnnulla);
        QCOMPARE(messaggi[2].tipo, Messaggi::Tipo::Informazione);
        QCOMPARE(messaggi[3].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(messaggi[3].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(messaggi[4].tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(messaggi[4].pulsanti, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(messaggi[5].testo, QString("f"));
    }

    void domandaVeraSalvoNo()
    {
        // NoButton stands for a box dismissed without an answer.
        Messaggi::impostaRisponditore(
            [](const Messaggi::Richiesta &) { return QMessageBox::NoButton; });
        // Only an explicit No makes Domanda false.
        QVERIFY(Messaggi::Domanda("chiusa senza risposta"));
    }

    void testoVisibile_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("visibile");
        // LF CR counts as one break, so "a\n\r\n\rb" becomes two line feeds, "a\n\nb".
        QTest::newRow("LF CR LF CR") << "a\n\r\n\rb"
                                     << "a\n\nb";
        // CR LF counts as one break as well, so both orders give the same two breaks.
        QTest::newRow("CR LF CR LF") << "a\r\n\r\nb"
                                     << "a\n\nb";
        // A CR with no LF beside it still becomes one line feed.
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\nb";
        QTest::newRow("plain") << "nessuna"
                               << "nessuna";
    }
    void testoVisibile()
    {
        QFETCH(QString, testo);
        QFETCH(QString, visibile);
        QCOMPARE(Messaggi::testoVisibile(testo), visibile);
    }

    void shellApre_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QUrl>("url");
        // One pair of enclosing quotes is removed, then a local path becomes a file URL with its
        // blanks kept.
        QTest::newRow("quoted path with blanks")
            << "\"/tmp/cartella prova/Cliente.pdf\""
            << QUrl::fromLocalFile("/tmp/cartella prova/Cliente.pdf");
        QTest::newRow("plain path") << "/tmp/Guida.pdf" << QUrl::fromLocalFile("/tmp/Guida.pdf");
        QTest::newRow("web") << "https://www.esempio.it" << QUrl("https://www.esempio.it");
        // Quotes removed, the mailto text is parsed in tolerant mode, so its blanks and comma
        // stand.
        QTest::newRow("quoted mailto")
            << "\"mailto:a@b.it?subject=Brennomar prova&body=Salve, vorrei\""
            << QUrl("mailto:a@b.it?subject=Brennomar prova&body=Salve, vorrei", QUrl::TolerantMode);
        // Only the outer pair goes; the inner quoted text is read as user input against the
        // current folder.
        QTest::newRow("only one pair stripped")
            << "\"\"/tmp/x\"\""
            << QUrl::fromUserInput("\"/tmp/x\"", QDir::currentPath(), QUrl::AssumeLocalFile);
    }
    void shellApre()
    {
        QFETCH(QString, testo);
        QFETCH(QUrl, url);
        QCOMPARE(Shell::inUrl(testo), url);
        QStringList visti;
        // The recorder stands in for the real opening and receives the text exactly as given, not
        // the converted URL.
        Shell::impostaRegistratore([&](const QString &t) { visti << t; });
        TMisc::Open(testo);
        QCOMPARE(visti, QStringList{testo});
    }

    void erroreImprevistoNelGestore()
    {
        // Protetto catches the exception, shows one message joining a fixed warning with the
        // exception's text, and returns false.
        QVERIFY(!Protetto([] { throw std::runtime_error("archivio danneggiato"); }));
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi[0].testo,
                 QString::fromUtf8("Attenzione: si è verificato un errore imprevisto.\r\n\r\n"
                                   "archivio danneggiato"));
        // A handler that does not throw returns true and shows nothing.
        QVERIFY(Protetto([] {}));
        QCOMPARE(messaggi.size(), 1);
    }

    void collegaProtegge()
    {
        QPushButton b;
        int chiamate = 0;
        // Collega guards the slot: each throw gives one message and the button keeps working for
        // the next click.
        Collega(&b, &QPushButton::clicked, &b, [&] {
            ++chiamate;
            throw std::runtime_error("guasto");
        });
        b.click();
        b.click();
        QCOMPARE(chiamate, 2);
        QCOMPARE(messaggi.size(), 2);
    }

    void eccezioneInUnaFinestraNonTermina()
    {
        FinestraCheFallisce f;
        // The exception thrown in FormShow is caught, so the window is still shown and one message
        // names the error.
        f.show();
        QVERIFY(f.isVisible());
        QCOMPARE(messaggi.size(), 1);
        QVERIFY(messaggi[0].testo.endsWith("disco pieno"));
    }
};

// QTEST_MAIN creates the QApplication that every widget and modal loop here needs.
QTEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
