// The tax-code, VAT-number, card and IBAN check dialogs and the opener the editors use.
#include "common/Ambiente.h"
#include "programma/AvvioProgramma.h"
#include "ui/AllegaCartella.h"
#include "ui/Carta.h"
#include "ui/CodFisc.h"
#include "ui/Finestre.h"
#include "ui/Iban.h"
#include "ui/Logo.h"
#include "ui/Messaggi.h"
#include "ui/PartitaIva.h"
#include "ui/Programma.h"
#include "ui/Validatori.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// Registers Validatore with Qt's meta-type system so that it can be a QTest data column and be
// read back with QFETCH in every data-driven test below.
Q_DECLARE_METATYPE(Validatore)

namespace
{
// Expected message texts, compared character for character with the text each dialog hands to
// Messaggi, so a changed word, capital or "\r\n" break fails the test.
const QString kCfLunghezza =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                   "alfanumerici.");
const QString kCfValido = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCfErrato = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kPiLunghezza =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Ends mid-sentence: each valid-number row appends the office name and the full stop, as in
// kPiValida + "Milano 1.".
const QString kPiValida = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                         "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kPiErrata = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
    "fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCaMancante = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
    "controllo.");
const QString kCaErrata = QString::fromUtf8(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative al tipo di carta di credito.");
const QString kIbLunghezza =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbValido = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbErrato = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");

// Builds the message for a valid card from the number exactly as it was in the field and the
// family. For example, ("4111 1111 1111 1111", "Visa") keeps the blanks and ends "...è del tipo
// Visa.".
QString cartaValida(const QString &numero, const QString &famiglia)
{
    return QStringLiteral("Il numero di carta di credito ") + numero +
           QString::fromUtf8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + famiglia +
           QStringLiteral(".");
}

// Makes a new dialog of the kind asked for, owned by the caller through the unique_ptr, so each
// test row starts from a fresh dialog that is destroyed when the row ends.
std::unique_ptr<DialogoControllo> crea(Validatore tipo)
{
    switch (tipo) {
    case Validatore::CodFisc:
        return std::make_unique<TfrmCodFisc>();
    case Validatore::PartitaIva:
        return std::make_unique<TfrmPartitaIva>();
    case Validatore::Carta:
        return std::make_unique<TfrmCarta>();
    case Validatore::Iban:
        return std::make_unique<TfrmIban>();
    }
    return nullptr;
}
} // namespace

// Every test swaps the program's message boxes for a recorder, so each message a dialog would show
// lands in messaggi with its kind, text and buttons instead of blocking the run.
class TestValidatori : public QObject
{
    Q_OBJECT
    QList<Messaggi::Richiesta> messaggi;

private slots:
    // Runs before every test function and before each data row, so messaggi holds only the
    // messages of the current row.
    void init()
    {
        messaggi.clear();
        // The responder stores the request and answers Ok at once, so no modal box opens and the
        // test can read what was asked afterwards.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            return QMessageBox::Ok;
        });
    }
    // Installs an empty responder after every test, so the lambda that captures this does not
    // outlive the test.
    void cleanup() { Messaggi::impostaRisponditore({}); }

    // Columns: dialog kind, exact window title (each title starts with a blank), object name of
    // the input field, and prompt text.
    void aspettoDeiDialoghi_data()
    {
        QTest::addColumn<Validatore>("tipo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("invito");
        QTest::newRow("codice fiscale")
            << Validatore::CodFisc << " Verifica codice fiscale"
            << "txtCodFisc"
            << "Immettere il codice fiscale e premere il pulsante di controllo.";
        QTest::newRow("partita IVA")
            << Validatore::PartitaIva << " Controllo partita IVA"
            << "txtPartitaIva"
            << "Immettere il numero di partita IVA e premere il pulsante di controllo.";
        QTest::newRow("carta") << Validatore::Carta << " Controllo carta di credito"
                               << "txtNumero"
                               << "Immettere il numero di carta di credito e premere il "
                                  "pulsante di controllo.";
        QTest::newRow("IBAN") << Validatore::Iban << " Controllo IBAN"
                              << "txtIban"
                              << "Immettere l'IBAN e premere il pulsante di controllo.";
    }
    void aspettoDeiDialoghi()
    {
        QFETCH(Validatore, tipo);
        QFETCH(QString, titolo);
        QFETCH(QString, campo);
        QFETCH(QString, invito);
        auto d = crea(tipo);
        // Each title starts with a blank, so the comparison fails if that blank is dropped.
        QCOMPARE(d->windowTitle(), titolo);
        QCOMPARE(d->findChild<QLabel *>("lblTitolo")->text(), invito);
        QCOMPARE(d->findChild<QPushButton *>("btnControlla")->text(), QString("Controlla"));
        QCOMPARE(d->findChild<QPushButton *>("btnChiudi")->text(), QString("Chiudi"));
        // Without WindowCloseButtonHint the title bar offers no close box, so the Chiudi button is
        // the way out.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        auto *e = d->findChild<QLineEdit *>(campo);
        QVERIFY(e);
        QCOMPARE(e->font().family(), QString("Courier New"));
        QCOMPARE(e->font().pointSizeF(), 20.0);
        QVERIFY(e->font().bold());
        d->show();
        // Waits until the window is active, because the focus widget is only set then; focus must
        // start in the field.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QCOMPARE(QApplication::focusWidget(), e);
        // Only when this environment variable is set, a screenshot with a sample code in the field
        // is saved in the directory it names, as <field name>.png.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE")) {
            e->setText(campo == "txtIban" ? "IT60X0542811101000000123456" : "RSSMRA80A01H501U");
            d->grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/" + campo + ".png");
        }
        // Chiudi closes without a check.
        e->setText("X");
        d->findChild<QPushButton *>("btnChiudi")->click();
        // With the invalid text "X" in the field, Chiudi must hide the dialog and record no
        // message, which shows that no check ran.
        QVERIFY(!d->isVisible());
        QVERIFY(messaggi.isEmpty());
    }

    // The opener: which dialog, filled with what, owned by the editor; nothing comes back.
    void apriValidatore_data()
    {
        // Columns: kind requested, text passed, then title and field of the dialog that actually
        // opens and the text expected in that field.
        QTest::addColumn<Validatore>("tipo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("atteso");
        // Surrounding blanks are trimmed but the case is kept as given.
        QTest::newRow("codice fiscale") << Validatore::CodFisc << " rssmra80a01h501u "
                                        << " Verifica codice fiscale"
                                        << "txtCodFisc"
                                        << "rssmra80a01h501u";
        // Asked for a tax code, a text of only digits opens the partita IVA dialog instead.
        QTest::newRow("11 cifre al codice fiscale") << Validatore::CodFisc << "00159560366"
                                                    << " Controllo partita IVA"
                                                    << "txtPartitaIva"
                                                    << "00159560366";
        // The choice is made after trimming: "  0015956 " becomes "0015956", all digits, so the
        // partita IVA dialog opens even with seven digits.
        QTest::newRow("cifre con blank attorno") << Validatore::CodFisc << "  0015956 "
                                                 << " Controllo partita IVA"
                                                 << "txtPartitaIva"
                                                 << "0015956";
        // A single letter among the digits keeps the tax-code dialog.
        QTest::newRow("dieci cifre e una lettera") << Validatore::CodFisc << "0015956036A"
                                                   << " Verifica codice fiscale"
                                                   << "txtCodFisc"
                                                   << "0015956036A";
        // Blank text trims to empty and opens the tax-code dialog with an empty field.
        QTest::newRow("vuoto al codice fiscale") << Validatore::CodFisc << "   "
                                                 << " Verifica codice fiscale"
                                                 << "txtCodFisc"
                                                 << "";
        // A partita IVA request never switches dialog, even for a text that is not numeric.
        QTest::newRow("partita IVA non numerica") << Validatore::PartitaIva << "IT00159560366"
                                                  << " Controllo partita IVA"
                                                  << "txtPartitaIva"
                                                  << "IT00159560366";
        // Blanks inside the number survive; only the leading blank and the trailing tab go.
        QTest::newRow("carta") << Validatore::Carta << " 4111 1111 1111 1111\t"
                               << " Controllo carta di credito"
                               << "txtNumero"
                               << "4111 1111 1111 1111";
        QTest::newRow("IBAN") << Validatore::Iban << "it60x0542811101000000123456"
                              << " Controllo IBAN"
                              << "txtIban"
                              << "it60x0542811101000000123456";
        // Text longer than the field's capacity arrives whole, to be refused for its length.
        QTest::newRow("IBAN lungo") << Validatore::Iban << QString(300, u'9') << " Controllo IBAN"
                                    << "txtIban" << QString(300, u'9');
    }
    // The dialog is modal, so ApriValidatore returns only after it closes. A zero-delay timer
    // fires inside the dialog's own event loop, records the title, parent and field, then clicks
    // Chiudi so the call can return.
    void apriValidatore()
    {
        QFETCH(Validatore, tipo);
        QFETCH(QString, testo);
        QFETCH(QString, titolo);
        QFETCH(QString, campo);
        QFETCH(QString, atteso);
        QWidget editor;
        QString visto, nomeCampo, testoCampo;
        QWidget *proprietario = nullptr;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // If no modal dialog is active, nothing is recorded and the comparisons below fail.
            if (!d) return;
            visto = d->windowTitle();
            proprietario = d->parentWidget();
            if (auto *e = d->findChild<QLineEdit *>(campo)) {
                nomeCampo = e->objectName();
                testoCampo = e->text();
            }
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        ApriValidatore(&editor, tipo, testo);
        QCOMPARE(visto, titolo);
        QCOMPARE(nomeCampo, campo);
        QCOMPARE(testoCampo, atteso);
        // The editor passed to the opener must be the dialog's parent.
        QCOMPARE(proprietario, &editor);
        QVERIFY(messaggi.isEmpty());
        // The dialog was freed.
        QVERIFY(editor.findChildren<QDialog *>().isEmpty());
    }

    // "Controlla": the message, its kind, and whether the dialog closes.
    void verdetti_data()
    {
        QTest::addColumn<Validatore>("tipo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("kind"); // Messaggi::Tipo, or -1 for no message
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("chiude");
        // Kinds are held as int so that -1, meaning no message at all, fits in the same column.
        const int I = int(Messaggi::Tipo::Informazione), A = int(Messaggi::Tipo::Avviso);
        using V = Validatore;

        // Tax-code rows: exactly 16 characters are needed. Fewer, none or far more give the length
        // warning and leave the dialog open. Any wrong 16 characters give ERRATO and close it.
        QTest::newRow("cf valido") << V::CodFisc << "RSSMRA80A01H501U" << I << kCfValido << true;
        QTest::newRow("cf omocodia") << V::CodFisc << "CCCFBA8RDLPLNMVX" << I << kCfValido << true;
        QTest::newRow("cf minuscolo") << V::CodFisc << "rssmra80a01h501u" << I << kCfValido << true;
        QTest::newRow("cf errato") << V::CodFisc << "RSSMRA80A01H501V" << A << kCfErrato << true;
        QTest::newRow("cf 15 caratteri")
            << V::CodFisc << "RSSMRA80A01H501" << A << kCfLunghezza << false;
        QTest::newRow("cf vuoto") << V::CodFisc << "" << A << kCfLunghezza << false;
        // A blank among the 16 characters is not trimmed away and counts as a wrong character:
        // ERRATO, not the length warning.
        QTest::newRow("cf blank fra i primi 15")
            << V::CodFisc << "RSSMRA 0A01H501U" << A << kCfErrato << true;
        QTest::newRow("cf punteggiatura")
            << V::CodFisc << "RSSMRA80A01H.01U" << A << kCfErrato << true;
        QTest::newRow("cf simboli")
            << V::CodFisc << QString::fromUtf8("€ÈSMRA80A01H501U") << A << kCfErrato << true;
        QTest::newRow("cf lunghissimo")
            << V::CodFisc << QString(5000, u'A') << A << kCfLunghezza << false;

        // Valid rows name the issuing office from digits 8 to 10. For example, "10182640150"
        // carries 015 and gives "Milano 1.", and "03123451209" carries 120 and gives "Bologna 2.".
        QTest::newRow("piva Ferrari")
            << V::PartitaIva << "00159560366" << I << kPiValida + "Modena." << true;
        QTest::newRow("piva ufficio 015")
            << V::PartitaIva << "10182640150" << I << kPiValida + "Milano 1." << true;
        QTest::newRow("piva ufficio 120")
            << V::PartitaIva << "03123451209" << I << kPiValida + "Bologna 2." << true;
        QTest::newRow("piva ufficio 040") << V::PartitaIva << "01234560405" << I
                                          << kPiValida + QString::fromUtf8("Forlì.") << true;
        // The all-zero number passes the check, but its office code 000 is not in the list. That
        // gets its own text, still of the Informazione kind.
        QTest::newRow("piva ufficio sconosciuto")
            << V::PartitaIva << "00000000000" << I
            << QString::fromUtf8("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nIl "
                                 "codice dell'Ufficio IVA che lo ha rilasciato (000) non è "
                                 "presente nell'elenco degli uffici.")
            << true;
        QTest::newRow("piva errata") << V::PartitaIva << "00159560367" << A << kPiErrata << true;
        // A capital O in place of a zero keeps the length of 11 but fails the check.
        QTest::newRow("piva con lettera")
            << V::PartitaIva << "0015956O366" << A << kPiErrata << true;
        QTest::newRow("piva 10 cifre")
            << V::PartitaIva << "0015956036" << A << kPiLunghezza << false;
        // The IT prefix makes 13 characters, so the length warning, not a verdict.
        QTest::newRow("piva con prefisso")
            << V::PartitaIva << "IT00159560366" << A << kPiLunghezza << false;

        // Card rows: the family follows from the leading digits, and blanks inside the number are
        // allowed. A failing number gives ERRATO and closes; an empty field gives the
        // missing-number warning and stays open.
        QTest::newRow("carta Visa") << V::Carta << "4111111111111111" << I
                                    << cartaValida("4111111111111111", "Visa") << true;
        QTest::newRow("carta Visa in gruppi") << V::Carta << "4111 1111 1111 1111" << I
                                              << cartaValida("4111 1111 1111 1111", "Visa") << true;
        QTest::newRow("carta Visa errata")
            << V::Carta << "4111111111111112" << A << kCaErrata << true;
        QTest::newRow("carta MasterCard") << V::Carta << "5555555555554444" << I
                                          << cartaValida("5555555555554444", "MasterCard") << true;
        QTest::newRow("carta Amex") << V::Carta << "378282246310005" << I
                                    << cartaValida("378282246310005", "American Express") << true;
        QTest::newRow("carta Diners 36")
            << V::Carta << "36227206271667" << I
            << cartaValida("36227206271667", "Diner's Club / Carte Blanche") << true;
        QTest::newRow("carta JCB 35") << V::Carta << "3530111333300000" << I
                                      << cartaValida("3530111333300000", "JCB") << true;
        QTest::newRow("carta Discover") << V::Carta << "6011111111111117" << I
                                        << cartaValida("6011111111111117", "Discover") << true;
        QTest::newRow("carta inizia con 2")
            << V::Carta << "2223003122003222" << A << kCaErrata << true;
        QTest::newRow("carta inizia con 9")
            << V::Carta << "9000000000000001" << A << kCaErrata << true;
        // Numbers starting with 32 or 39 close the dialog with no message at all, hence -1.
        QTest::newRow("carta inizia con 32") << V::Carta << "3200000000000002" << -1 << "" << true;
        QTest::newRow("carta inizia con 39") << V::Carta << "3900000000000005" << -1 << "" << true;
        // This row expects a 22-digit number starting with 4 to be reported as Visa.
        QTest::newRow("carta 22 cifre") << V::Carta << "4111111111111111111511" << I
                                        << cartaValida("4111111111111111111511", "Visa") << true;
        QTest::newRow("carta vuota") << V::Carta << "" << A << kCaMancante << false;
        // Text with no digits gets ERRATO and closes; only empty text gets the missing-number
        // warning.
        QTest::newRow("carta senza cifre") << V::Carta << "ABCD" << A << kCaErrata << true;

        // IBAN rows: the length test counts the raw text, which must be 27 characters. A text that
        // passes it is then judged VALIDO or ERRATO, and the dialog closes either way.
        QTest::newRow("iban italiano")
            << V::Iban << "IT60X0542811101000000123456" << I << kIbValido << true;
        QTest::newRow("iban minuscolo")
            << V::Iban << "it60x0542811101000000123456" << I << kIbValido << true;
        // With "IBAN " in front the text is exactly 27 characters, so it passes the length test
        // and is judged valid. The same code alone, 22 characters in the last row, gets the length
        // warning.
        QTest::newRow("iban prefisso IBAN")
            << V::Iban << "IBAN DE89370400440532013000" << I << kIbValido << true;
        QTest::newRow("iban cifre scambiate")
            << V::Iban << "IT60X0542811101000000123465" << A << kIbErrato << true;
        // A blank inside the 27 characters is judged ERRATO, not trimmed.
        QTest::newRow("iban blank dentro 27")
            << V::Iban << "IT60X05428111 0100000012345" << A << kIbErrato << true;
        QTest::newRow("iban simboli") << V::Iban << QString::fromUtf8("IT60X0542811101000000-2345è")
                                      << A << kIbErrato << true;
        // The blanks between groups make 33 characters, so the length warning, and the dialog
        // stays open.
        QTest::newRow("iban in gruppi")
            << V::Iban << "IT60 X054 2811 1010 0000 0123 456" << A << kIbLunghezza << false;
        // A valid IBAN of another length still gets the length warning.
        QTest::newRow("iban tedesco")
            << V::Iban << "DE89370400440532013000" << A << kIbLunghezza << false;
    }
    // Sets the text through the dialog's shared campo and clicks Controlla. It expects exactly one
    // message with Ok and Cancel, or none for -1. The dialog must be hidden exactly when chiude is
    // true, and otherwise focus is back in the field.
    void verdetti()
    {
        QFETCH(Validatore, tipo);
        QFETCH(QString, testo);
        QFETCH(int, kind);
        QFETCH(QString, messaggio);
        QFETCH(bool, chiude);
        auto d = crea(tipo);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // setText skips the per-key filters that digitazione exercises, so the row text reaches
        // the check unchanged.
        d->campo->setText(testo);
        d->btnControlla->click();
        if (kind < 0) {
            QVERIFY(messaggi.isEmpty());
        } else {
            QCOMPARE(messaggi.size(), 1);
            QCOMPARE(int(messaggi.first().tipo), kind);
            QCOMPARE(messaggi.first().testo, messaggio);
            QCOMPARE(messaggi.first().pulsanti, QMessageBox::Ok | QMessageBox::Cancel);
        }
        QCOMPARE(d->isVisible(), !chiude);
        if (!chiude) QCOMPARE(QApplication::focusWidget(), d->campo);
    }

    // A length warning leaves the dialog usable: the corrected text gets its verdict.
    void dopoLAvvisoSiCorreggeESiRicontrolla()
    {
        // Typing 15 lower-case characters draws the length warning and keeps the dialog and its
        // text. The one further "u" then makes 16, which is reported valid and closes the dialog.
        TfrmCodFisc d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(d.txtCodFisc, "rssmra80a01h501");
        d.btnControlla->click();
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi.last().testo, kCfLunghezza);
        QVERIFY(d.isVisible());
        // Typing again appends to the text left in the field.
        QTest::keyClicks(d.txtCodFisc, "u");
        d.btnControlla->click();
        QCOMPARE(messaggi.size(), 2);
        QCOMPARE(messaggi.last().testo, kCfValido);
        QVERIFY(!d.isVisible());
    }

    // What typing does to each field: filters, upper-casing, trimming and the capacity.
    void digitazione_data()
    {
        // Columns: dialog kind, keys typed, and the field text expected afterwards.
        QTest::addColumn<Validatore>("tipo");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("campo");
        using V = Validatore;
        // Typed text is upper-cased and the leading blank removed as it goes.
        QTest::newRow("cf maiuscolo e rifilato") << V::CodFisc << " rssmra80a01h501u"
                                                 << "RSSMRA80A01H501U";
        // Keys past the capacity of 16 are dropped.
        QTest::newRow("cf capacita 16") << V::CodFisc << "RSSMRA80A01H501UXYZ"
                                        << "RSSMRA80A01H501U";
        // Trimmed after every key: a blank typed at the end is gone before the next letter.
        QTest::newRow("cf blank digitato sparisce") << V::CodFisc << "ab cd "
                                                    << "ABCD";
        // Every key that is not a digit is dropped, then the capacity of 11 applies.
        QTest::newRow("piva solo cifre") << V::PartitaIva << "IT0015,9560.366x"
                                         << "00159560366";
        QTest::newRow("piva capacita 11") << V::PartitaIva << "0015956036612345"
                                          << "00159560366";
        // The dash, blanks and letters are dropped, leaving 12 digits.
        QTest::newRow("carta solo cifre") << V::Carta << "4111-1111 abc 1111"
                                          << "411111111111";
        // Forty fours typed leave thirty, the card field's capacity.
        QTest::newRow("carta capacita 30") << V::Carta << QString(40, u'4') << QString(30, u'4');
        QTest::newRow("iban maiuscolo") << V::Iban << " it60x0542811101000000123456"
                                        << "IT60X0542811101000000123456";
        QTest::newRow("iban capacita 27") << V::Iban << "it60x0542811101000000123456789"
                                          << "IT60X0542811101000000123456";
    }
    // Keys go one at a time through QTest, so the field's filters act on each key, unlike setText
    // in verdetti.
    void digitazione()
    {
        QFETCH(Validatore, tipo);
        QFETCH(QString, digitato);
        QFETCH(QString, campo);
        auto d = crea(tipo);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QTest::keyClicks(d->campo, digitato);
        QCOMPARE(d->campo->text(), campo);
    }

    // Return in the field moves onto "Controlla" without pressing it; a Return on the
    // focused button then presses it. Tab still moves on.
    void invioPortaSulPulsanteSenzaPremerlo_data()
    {
        QTest::addColumn<Validatore>("tipo");
        QTest::newRow("codice fiscale") << Validatore::CodFisc;
        QTest::newRow("partita IVA") << Validatore::PartitaIva;
        QTest::newRow("carta") << Validatore::Carta;
        QTest::newRow("IBAN") << Validatore::Iban;
    }
    void invioPortaSulPulsanteSenzaPremerlo()
    {
        QFETCH(Validatore, tipo);
        auto d = crea(tipo);
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        // The one-character text is chosen only so that pressing the button produces a message.
        d->campo->setText("1");
        // Return in the field only moves focus to Controlla: no message yet, and the dialog is
        // still open.
        QTest::keyClick(d->campo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->btnControlla);
        QVERIFY(messaggi.isEmpty());
        QVERIFY(d->isVisible());
        // Return on the focused button presses it, so exactly one message is recorded.
        QTest::keyClick(d->btnControlla, Qt::Key_Return);
        QCOMPARE(messaggi.size(), 1);
        // When that verdict closed the dialog, Tab and Esc cannot be tried. Otherwise they are
        // tried on the dialog that is still open.
        if (!d->isVisible()) return;
        d->campo->setFocus();
        QTest::keyClick(d->campo, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != d->campo);
        // Esc does not close it either.
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(d->isVisible());
    }

    // A valid tax code typed in lower case is reported valid, through the opener.
    void codiceDigitatoInMinuscoloNelDialogoAperto()
    {
        // Goes through the opener with empty text, so the dialog opened is the tax-code one.
        QWidget editor;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TfrmCodFisc *>(QApplication::activeModalWidget());
            if (!d) return;
            // Typed in lower case, the field upper-cases each key. The Return only moves focus, so
            // the click is the one check, and exactly one message is expected.
            QTest::keyClicks(d->txtCodFisc, "mrtmtt91d08f205j");
            QTest::keyClick(d->txtCodFisc, Qt::Key_Return);
            d->btnControlla->click();
        });
        ApriValidatore(&editor, Validatore::CodFisc, QString());
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi.first().testo, kCfValido);
    }

    // The start-up instances of the shared dialogs are the real forms, never shown.
    void istanzeDiAvvio()
    {
        // Start-up is pointed at a new empty temporary directory, removed when the test ends. An
        // empty termination action is installed for the run, and both settings are reset at the
        // end.
        QTemporaryDir cartella;
        ImpostaCartellaProgramma(cartella.path());
        Programma::impostaTerminazione([] {});
        AvviaProgramma();
        QVERIFY(qobject_cast<TfrmCarta *>(Finestre::trova("frmCarta")));
        QVERIFY(qobject_cast<TfrmCodFisc *>(Finestre::trova("frmCodFisc")));
        QVERIFY(qobject_cast<TfrmIban *>(Finestre::trova("frmIban")));
        QVERIFY(qobject_cast<TfrmPartitaIva *>(Finestre::trova("frmPartitaIva")));
        QVERIFY(qobject_cast<TfrmAllegaCartella *>(Finestre::trova("frmAllegaCartella")));
        QVERIFY(qobject_cast<TfrmLogo *>(Finestre::trova("frmLogo")));
        // The registry by name and the global pointers must refer to the same instances.
        QCOMPARE(Finestre::trova("frmCodFisc"), static_cast<QWidget *>(frmCodFisc));
        QCOMPARE(Finestre::trova("frmLogo"), static_cast<QWidget *>(frmLogo));
        // After start-up, none of the six dialogs is visible.
        for (const char *n :
             {"frmCarta", "frmCodFisc", "frmIban", "frmPartitaIva", "frmAllegaCartella", "frmLogo"})
            QVERIFY(!Finestre::trova(n)->isVisible());
        ChiudiProgramma();
        // After ChiudiProgramma the global pointers must be null.
        QVERIFY(!frmLogo && !frmAllegaCartella && !frmCodFisc);
        Programma::impostaTerminazione({});
        ImpostaCartellaProgramma(QString());
    }
};

// QTEST_MAIN supplies main, which creates the QApplication and runs every private slot of
// TestValidatori. The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestValidatori)
#include "tst_validatori.moc"
