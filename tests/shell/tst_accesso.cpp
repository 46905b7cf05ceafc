// Start-up, login and password change over a password store in a temporary program folder.
#include "common/Ambiente.h"
#include "common/Crypt.h"
#include "common/FileIni.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "programma/AvvioProgramma.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The expected message texts, each compared whole against what the recorder set up in initTestCase
// collects; a change to a message in the program must be made here too.
const QString kErrata = QStringLiteral("Attenzione: password errata.");
const QString kVecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNonConfermata = QString::fromUtf8(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString kCompletata = QStringLiteral("Modifica della password completata con successo.");
const QString kNonAmmessa = QString::fromUtf8(
    "Attenzione: la nuova password contiene caratteri non ammessi (ad esempio il simbolo €) o "
    "supera i 255 caratteri.");
const QString kErroreLettura = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si "
    "consiglia di reinstallare il software.");
const QString kErroreModifica = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si "
    "consiglia di reinstallare il software.");

// Sends one key click per character, carrying the character as event text with no key code, so
// accented letters such as è reach the field as typed input rather than through setText.
void digita(QWidget *w, const QString &testo)
{
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// Names of registered windows that are currently visible, in the registry's order; used right
// after start-up to check that only the login window is shown.
QStringList finestreVisibili()
{
    QStringList r;
    for (const QString &n : Finestre::nomi())
        if (Finestre::trova(n)->isVisible()) r << n;
    return r;
}
} // namespace

// Every slot runs against one program started once in initTestCase; init rewrites the store and
// brings back the login window before each slot, so a slot may leave windows open or the store
// changed.
class TestAccesso : public QObject
{
    Q_OBJECT
    QTemporaryDir cartella;
    // Texts of the message boxes the program asked for since the last clear, in order.
    QStringList messaggi;
    // Counts the termination requests routed here by initTestCase.
    int terminazioni = 0;
    // Captured in initTestCase right after start-up, before any init hides or shows windows.
    QStringList visibiliDopoAvvio;
    QString virgolaDopoAvvio;

    // The store is a file inside the temporary program folder, which QTemporaryDir deletes along
    // with the test object.
    QString store() const { return cartella.filePath("unins000.dll"); }
    // Removes a folder as well as a file at the store path, because archivioMancanteOIlleggibile
    // creates a folder there and a failed check inside it returns before its own cleanup. The text
    // is written as Latin-1 bytes with line endings untouched, so each test controls CR LF versus
    // LF exactly.
    void scriviStore(const QString &contenuto)
    {
        QFile::remove(store());
        QDir(store()).removeRecursively();
        QFile f(store());
        // QVERIFY here only leaves this helper; the calling slot goes on, so a failed write also
        // shows up as a later mismatch.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto.toLatin1());
    }
    QString valoreStore() const { return FileIni(store()).leggi("Accesso", "Valore"); }
    // Clears the login field, types the text and presses OK, so each attempt starts from an empty
    // field whatever the previous one left.
    void accedi(const QString &testo)
    {
        frmPassword->txtPassword->clear();
        digita(frmPassword->txtPassword, testo);
        frmPassword->cmdOK->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(cartella.isValid());
        ImpostaCartellaProgramma(cartella.path());
        // Each termination request increments the counter, so esciTermina can check that exactly
        // one was made.
        Programma::impostaTerminazione([this] { ++terminazioni; });
        // Message boxes are answered Ok at once and their text recorded, so no dialog blocks the
        // test and each slot can compare the exact messages shown.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r.testo;
            return QMessageBox::Ok;
        });
        // Resetting to the C locale first means the comma read after start-up can only come from
        // AvviaProgramma, not from the machine's settings.
        QLocale::setDefault(QLocale::c());
        AvviaProgramma();
        visibiliDopoAvvio = finestreVisibili();
        virgolaDopoAvvio = QLocale().decimalPoint();
    }
    void cleanupTestCase() { ChiudiProgramma(); }

    void init()
    {
        messaggi.clear();
        // The store is rewritten with CR LF line endings before each slot; cambioPassword relies
        // on this when it checks that the saved file keeps them.
        scriviStore("[Accesso]\r\nValore=" + CriptaPassword("QUORVIDELSAMPY") + "\r\n");
        // Back to the login window.
        for (const QString &n : Finestre::nomi())
            Finestre::trova(n)->hide();
        frmPassword->mostra();
        frmPassword->txtPassword->clear();
        // Waits until the login window is really on screen, since the focus and active-window
        // checks in later slots need it.
        QVERIFY(QTest::qWaitForWindowExposed(frmPassword));
    }

    void dopoLAvvioSoloLaFinestraDiAccesso()
    {
        QCOMPARE(visibiliDopoAvvio, QStringList{"frmPassword"});
        // 64 registered windows, with a few fixed positions checked; ordineDiCreazione in the
        // start menu test lists the full order.
        QCOMPARE(Finestre::nomi().size(), 64);
        QCOMPARE(Finestre::nomi().first(), QString("frmPassword"));
        QCOMPARE(Finestre::nomi().at(1), QString("frmAvvio"));
        QCOMPARE(Finestre::nomi().last(), QString("frmCrea_PDF_Prev_PB"));
        QCOMPARE(Finestre::nomi().at(44), QString("frmScadenzario"));
        // The formats are in force before the login window is used.
        QCOMPARE(virgolaDopoAvvio, QString(","));
        QCOMPARE(frmPassword->windowTitle(), QString(" Brennomar - Accesso"));
        QCOMPARE(frmPassword->size(), QSize(388, 405));
        // With an empty field OK starts disabled.
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        // The login window offers no close button, so leaving goes through cmdEsci.
        QVERIFY(!(frmPassword->windowFlags() & Qt::WindowCloseButtonHint));
    }

    // The rows show how typed text is matched to the stored value: surrounding spaces are dropped
    // and ASCII letters are case-folded, so "  quorvidelsampy " matches QUORVIDELSAMPY, while an
    // inner space or a missing letter does not. The accented rows show that è and È are not folded
    // into each other: stored CAFÈ accepts "cafÈ" but rejects "cafè".
    void accesso_data()
    {
        QTest::addColumn<QString>("memorizzata"); // plain text, scrambled into the store
        QTest::addColumn<QString>("digitata");
        QTest::addColumn<bool>("entra");
        QTest::newRow("minuscole") << "QUORVIDELSAMPY"
                                   << "quorvidelsampy" << true;
        QTest::newRow("maiuscole") << "QUORVIDELSAMPY"
                                   << "QUORVIDELSAMPY" << true;
        QTest::newRow("spazi attorno") << "QUORVIDELSAMPY"
                                       << "  quorvidelsampy " << true;
        QTest::newRow("diversa") << "QUORVIDELSAMPY"
                                 << "quorvidelsamp" << false;
        QTest::newRow("spazio interno") << "QUORVIDELSAMPY"
                                        << "quorvidel sampy" << false;
        QTest::newRow("accentata maiuscola")
            << QString::fromUtf8("CAFÈ") << QString::fromUtf8("cafè") << false;
        QTest::newRow("accentata uguale")
            << QString::fromUtf8("CAFÈ") << QString::fromUtf8("cafÈ") << true;
    }
    void accesso()
    {
        QFETCH(QString, memorizzata);
        QFETCH(QString, digitata);
        QFETCH(bool, entra);
        // Written with LF line endings, unlike the CR LF of init, so reading must work with
        // either.
        scriviStore("[Accesso]\nValore=" + CriptaPassword(memorizzata) + "\n");
        auto *menu = Finestre::trova("frmAvvio");
        accedi(digitata);
        QCOMPARE(menu->isVisible(), entra);
        QCOMPARE(frmPassword->isVisible(), !entra);
        // On success the maximized menu replaces the login with no message; on failure there is
        // one wrong-password message, the field is emptied and focus returns to it for the next
        // try.
        if (entra) {
            QVERIFY(messaggi.isEmpty());
            QVERIFY(menu->windowState() & Qt::WindowMaximized);
        } else {
            QCOMPARE(messaggi, QStringList{kErrata});
            QCOMPARE(frmPassword->txtPassword->text(), QString());
            QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
        }
    }

    // Return and keypad Enter in the field act like OK, but only while OK is enabled.
    void invioNelCampo()
    {
        auto *menu = Finestre::trova("frmAvvio");
        QVERIFY(QTest::qWaitForWindowActive(frmPassword));
        frmPassword->txtPassword->setFocus();
        QVERIFY(frmPassword->findChild<QWidget *>("effPassword")->isVisible());
        // Three spaces keep OK disabled, so the field's content is trimmed before deciding; Return
        // then does nothing, with no message and the login still shown.
        digita(frmPassword->txtPassword, "   ");
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QVERIFY(messaggi.isEmpty());
        QVERIFY(frmPassword->isVisible());
        // Appended after the three spaces, so the field holds "   quorvidelsampy" and the trim
        // lets it in.
        digita(frmPassword->txtPassword, "quorvidelsampy");
        QVERIFY(frmPassword->cmdOK->isEnabled());
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Enter);
        QVERIFY(menu->isVisible());
    }

    // Store contents and the message each leads to; an empty message means login succeeds.
    // Lower-case digits are accepted and a trailing odd digit is ignored, while "ZZ41" is a
    // reading error. A missing key, section or content reads as no password, which no typed text
    // matches, so these give the plain wrong-password message, not a reading error.
    void archivioDellaPassword_data()
    {
        QTest::addColumn<QString>("contenuto");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("cifre minuscole")
            << "[Accesso]\nValore=" + CriptaPassword("QUORVIDELSAMPY").toLower() << QString();
        QTest::newRow("cifra dispari ignorata")
            << "[Accesso]\nValore=" + CriptaPassword("QUORVIDELSAMPY") + "7" << QString();
        QTest::newRow("non esadecimale") << "[Accesso]\nValore=ZZ41" << kErroreLettura;
        QTest::newRow("chiave assente") << "[Accesso]\nAltro=1" << kErrata;
        QTest::newRow("sezione assente")
            << "[Altro]\nValore=" + CriptaPassword("QUORVIDELSAMPY") << kErrata;
        QTest::newRow("vuoto") << "" << kErrata;
    }
    // Every row types the same correct password, so the outcome depends only on the store.
    void archivioDellaPassword()
    {
        QFETCH(QString, contenuto);
        QFETCH(QString, messaggio);
        scriviStore(contenuto);
        accedi("quorvidelsampy");
        if (messaggio.isEmpty()) {
            QVERIFY(messaggi.isEmpty());
            QVERIFY(!frmPassword->isVisible());
        } else {
            QCOMPARE(messaggi, QStringList{messaggio});
            QVERIFY(frmPassword->isVisible());
            // After a reading error the typed text stays.
            if (messaggio == kErroreLettura)
                QCOMPARE(frmPassword->txtPassword->text(), QString("quorvidelsampy"));
        }
    }

    // Both a missing file and a folder in its place end in the plain wrong-password message, not a
    // reading error.
    void archivioMancanteOIlleggibile()
    {
        QFile::remove(store());
        accedi("quorvidelsampy");
        QCOMPARE(messaggi, QStringList{kErrata});
        messaggi.clear();
        // A folder where the file should be cannot be read: it reads as empty.
        QVERIFY(QDir().mkpath(store()));
        accedi("quorvidelsampy");
        QCOMPARE(messaggi, QStringList{kErrata});
        // Removed here so the next init can write the file.
        QDir(store()).removeRecursively();
    }

    void esciTermina()
    {
        const int prima = terminazioni;
        frmPassword->cmdEsci->click();
        QCOMPARE(terminazioni, prima + 1);
    }

    // The window is opened with text left in the login field, which must be empty again when the
    // change ends.
    void cambioPassword()
    {
        frmPassword->txtPassword->setText("qualcosa");
        frmPassword->btnCambiaPassword->click();
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QCOMPARE(frmCambiaPassword->windowTitle(), QString(" Cambia password"));
        // The focused widget, application-wide if there is one and otherwise within the window,
        // must be the old-password field.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()
                                             : frmCambiaPassword->focusWidget(),
                 frmCambiaPassword->txtPasswordOld);
        // OK stays disabled while the three fields are empty.
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());

        auto *f = frmCambiaPassword;
        // Wrong old password.
        f->txtPasswordOld->setText("sbagliata");
        f->txtPasswordNew->setText("nuova");
        f->txtConferma->setText("nuova");
        QVERIFY(f->cmdOK->isEnabled());
        f->cmdOK->click();
        // A wrong old password gives its own message, empties only that field and puts focus back
        // on it; the new value is kept.
        QCOMPARE(messaggi, QStringList{kVecchiaErrata});
        QCOMPARE(f->txtPasswordOld->text(), QString());
        QCOMPARE(f->txtPasswordNew->text(), QString("nuova"));
        QCOMPARE(f->focusWidget(), f->txtPasswordOld);

        // The confirmation must agree in case.
        messaggi.clear();
        // The old password is matched like the login: " Quorvidelsampy " is trimmed and
        // case-folded and passes. The confirmation, though, fails: "officina" against "OFFICINA"
        // empties both new fields, keeps the old one and leaves the store unchanged.
        f->txtPasswordOld->setText(" Quorvidelsampy ");
        f->txtPasswordNew->setText("officina");
        f->txtConferma->setText("OFFICINA");
        f->cmdOK->click();
        QCOMPARE(messaggi, QStringList{kNonConfermata});
        QCOMPARE(f->txtPasswordNew->text(), QString());
        QCOMPARE(f->txtConferma->text(), QString());
        QCOMPARE(f->txtPasswordOld->text(), QString(" Quorvidelsampy "));
        QCOMPARE(f->focusWidget(), f->txtPasswordNew);
        QCOMPARE(valoreStore(), CriptaPassword("QUORVIDELSAMPY"));

        // Success: stored upper-cased and trimmed, back to the login with an empty field.
        messaggi.clear();
        // " officina " against "officina" passes, so the confirmation is compared after trimming
        // but with case kept, and the saved value is the trimmed text upper-cased, OFFICINA.
        f->txtPasswordNew->setText(" officina ");
        f->txtConferma->setText("officina");
        f->cmdOK->click();
        QCOMPARE(messaggi, QStringList{kCompletata});
        QCOMPARE(valoreStore(), CriptaPassword("OFFICINA"));
        {
            // Only the value changes: the rest of the store stays as it was, byte for byte.
            QFile letto(store());
            QVERIFY(letto.open(QIODevice::ReadOnly));
            QCOMPARE(letto.readAll(),
                     "[Accesso]\r\nValore=" + CriptaPassword("OFFICINA").toLatin1() + "\r\n");
        }
        QVERIFY(!f->isVisible());
        QVERIFY(frmPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QString());
        // lblMemory is left empty after the change as well.
        QCOMPARE(frmPassword->lblMemory->text(), QString());

        // The new password must now work in either case and with surrounding spaces;
        // init_menu_nascosto brings the login back between attempts, because each success hides
        // it.
        for (const char *prova : {"officina", "OFFICINA", "  Officina "}) {
            messaggi.clear();
            init_menu_nascosto();
            accedi(prova);
            QVERIFY2(messaggi.isEmpty(), qPrintable(prova));
        }
    }

    // Rejected new passwords: € and 字 both lie above U+00FF, and 256 characters is one more than
    // the limit the message names.
    void passwordNonAmmessa_data()
    {
        QTest::addColumn<QString>("nuova");
        QTest::newRow("euro") << QString::fromUtf8("prezzo€");
        QTest::newRow("256 caratteri") << QString(256, 'a');
        QTest::newRow("cjk") << QString::fromUtf8("pass字");
    }
    void passwordNonAmmessa()
    {
        QFETCH(QString, nuova);
        // The old password is correct, so only the new value can trigger the message.
        frmPassword->btnCambiaPassword->click();
        auto *f = frmCambiaPassword;
        f->txtPasswordOld->setText("quorvidelsampy");
        f->txtPasswordNew->setText(nuova);
        f->txtConferma->setText(nuova);
        f->cmdOK->click();
        QCOMPARE(messaggi, QStringList{kNonAmmessa});
        QCOMPARE(f->txtPasswordNew->text(), QString());
        QCOMPARE(f->txtConferma->text(), QString());
        QCOMPARE(f->focusWidget(), f->txtPasswordNew);
        QVERIFY(f->isVisible());
        QCOMPARE(valoreStore(), CriptaPassword("QUORVIDELSAMPY"));
        // Closes the window so it does not stay open over later slots.
        f->cmdEsci->click();
    }

    // Boundary case: 255 characters of U+00E8 are accepted and then log in, so the length limit
    // includes 255 and è is allowed.
    void passwordDi255CaratteriAmmessa()
    {
        frmPassword->btnCambiaPassword->click();
        auto *f = frmCambiaPassword;
        const QString nuova(255, QChar(0xE8)); // è, within the 8-bit range
        f->txtPasswordOld->setText("quorvidelsampy");
        f->txtPasswordNew->setText(nuova);
        f->txtConferma->setText(nuova);
        f->cmdOK->click();
        QCOMPARE(messaggi, QStringList{kCompletata});
        messaggi.clear();
        accedi(nuova);
        QVERIFY(messaggi.isEmpty());
    }

    // Return in each field moves focus to the next one, and from the confirmation back to the old
    // password, without saving or showing a message, even with all three fields valid.
    void invioGiraNellAnelloSenzaSalvare()
    {
        frmPassword->btnCambiaPassword->click();
        auto *f = frmCambiaPassword;
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtPasswordOld->setFocus();
        digita(f->txtPasswordOld, "quorvidelsampy");
        QTest::keyClick(f->txtPasswordOld, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), f->txtPasswordNew);
        digita(f->txtPasswordNew, "nuova");
        QTest::keyClick(f->txtPasswordNew, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), f->txtConferma);
        digita(f->txtConferma, "nuova");
        QTest::keyClick(f->txtConferma, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), f->txtPasswordOld);
        QVERIFY(messaggi.isEmpty());
        QCOMPARE(valoreStore(), CriptaPassword("QUORVIDELSAMPY"));
        QVERIFY(f->isVisible());
        // The highlight follows the focus.
        QVERIFY(f->findChild<QWidget *>("effPasswordOld")->isVisible());
        // After the wrap only the old-password highlight shows; the confirmation's is hidden
        // again.
        QVERIFY(!f->findChild<QWidget *>("effConferma")->isVisible());

        // "Chiudi" leaves the store and returns to an empty login field.
        f->cmdEsci->click();
        QVERIFY(!f->isVisible());
        QVERIFY(frmPassword->isVisible());
        QCOMPARE(frmPassword->txtPassword->text(), QString());
        QCOMPARE(valoreStore(), CriptaPassword("QUORVIDELSAMPY"));

        // Shown again, the window starts empty.
        frmPassword->btnCambiaPassword->click();
        QCOMPARE(f->txtPasswordOld->text(), QString());
        QCOMPARE(f->txtConferma->text(), QString());
        f->cmdEsci->click();
    }

    void invioSulPulsante()
    {
        // Return on a focused button presses it, in both windows.
        QVERIFY(QTest::qWaitForWindowActive(frmPassword));
        frmPassword->btnCambiaPassword->setFocus();
        QTest::keyClick(frmPassword->btnCambiaPassword, Qt::Key_Return);
        auto *f = frmCambiaPassword;
        QVERIFY(f->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->txtPasswordOld->setText("quorvidelsampy");
        f->txtPasswordNew->setText("nuova");
        f->txtConferma->setText("nuova");
        f->cmdOK->setFocus();
        // Return on the focused OK saves, and "nuova" is stored upper-cased as NUOVA.
        QTest::keyClick(f->cmdOK, Qt::Key_Return);
        QCOMPARE(messaggi, QStringList{kCompletata});
        QCOMPARE(valoreStore(), CriptaPassword("NUOVA"));
        QVERIFY(frmPassword->isVisible());
    }

    void erroreDiScrittura()
    {
        frmPassword->btnCambiaPassword->click();
        auto *f = frmCambiaPassword;
        f->txtPasswordOld->setText("quorvidelsampy");
        f->txtPasswordNew->setText("nuova");
        f->txtConferma->setText("nuova");
        // The fault is switched off right after the click, before any check that could end the
        // slot early and leave it on for later slots.
        FileIni::simulaGuasto(true);
        f->cmdOK->click();
        FileIni::simulaGuasto(false);
        // A failed save shows the modification error, keeps the window open with its fields, and
        // leaves the old value in the store.
        QCOMPARE(messaggi, QStringList{kErroreModifica});
        QVERIFY(f->isVisible());
        QCOMPARE(f->txtPasswordNew->text(), QString("nuova"));
        QCOMPARE(valoreStore(), CriptaPassword("QUORVIDELSAMPY"));

        // A store that cannot be decoded.
        messaggi.clear();
        // The fields still hold the valid values from above; an undecodable store here also gives
        // the modification error, not the reading error of the login window.
        scriviStore("[Accesso]\nValore=XYZW");
        f->cmdOK->click();
        QCOMPARE(messaggi, QStringList{kErroreModifica});
        QVERIFY(f->isVisible());
        f->cmdEsci->click();
    }

private:
    // A plain private function, not a slot, so QtTest does not run it as a test; it swaps the menu
    // back for the login window between attempts.
    void init_menu_nascosto()
    {
        Finestre::trova("frmAvvio")->hide();
        frmPassword->mostra();
    }
};

// QTEST_MAIN creates the Qt application the windows need and runs the slots in declaration order;
// the moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAccesso)
#include "tst_accesso.moc"
