// The supplier editor: its record bytes, its one required field, its field behaviours (which
// differ from the customer card's), hints, help and record card.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/Province.h"
#include "common/Tracciati.h"
#include "registries/Fornitori.h"
#include "ui/Guida.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace
{
const QString kArchivio = QStringLiteral("Fornitori.pro");
// Record length in bytes, equal to the end of the last field in kPosti: lblDesc03 starts at 3392
// and takes 251 bytes, and 3392 + 251 = 3643; recordSalvato uses it as the stride between records.
constexpr int kDim = 3643;

// The supplier record as the documentation gives it: control, offset, bytes.
struct Posto {
    // Object name of the editor widget whose value is stored at this slot.
    const char *controllo;
    // Start of the slot inside one record; each offset is the previous offset plus the previous
    // slot's bytes, e.g. 0 + 51 = 51 for txtTitolare, then 51 + 121 = 172 for txtRecapito.
    int offset;
    // Slot size including its leading length byte, so a text field holds at most byte - 1
    // characters, which capacitaDigitazione checks.
    int byte;
};
// Thirty slots in record order, packed with no gaps; salvataggioByteEsatto, filtri_data,
// anelloInvio and capacitaDigitazione_data all build their rows from this table.
const Posto kPosti[] = {
    {"txtDitta", 0, 51},          {"txtTitolare", 51, 121},   {"txtRecapito", 172, 51},
    {"txtIndirizzoRes", 223, 51}, {"txtProvRes", 274, 3},     {"txtComuneRes", 277, 51},
    {"txtCapRes", 328, 6},        {"txtPagamento", 334, 251}, {"txtTelCasa", 585, 31},
    {"txtTelUff", 616, 31},       {"txtTelCel", 647, 31},     {"txtFax", 678, 31},
    {"txtEmail", 709, 51},        {"txtCodFisc", 760, 17},    {"txtCarta", 777, 31},
    {"txtScadeCarta", 808, 31},   {"txtPartitaIva", 839, 12}, {"txtIban", 851, 28},
    {"txtArticoli", 879, 251},    {"txtOfferte", 1130, 251},  {"txtOrdine", 1381, 251},
    {"txtQuestioni", 1632, 251},  {"txtNote", 1883, 251},     {"chkRicontatta", 2134, 3},
    {"lblFile01", 2137, 251},     {"lblFile02", 2388, 251},   {"lblFile03", 2639, 251},
    {"lblDesc01", 2890, 251},     {"lblDesc02", 3141, 251},   {"lblDesc03", 3392, 251},
};

// The supplier card's field table, row by row: no field refuses a character but the two
// digits-only ones; tax code, IBAN and province are trimmed and upper-cased on key release.
const char kLibero[] = "Via è°&/x";
// Value with surrounding spaces, used for the free-text rows whose stored value is expected
// unchanged.
const char kCaricato[] = " x ";
using TabellaCampi::CampoScheda;
// One row per text control of the card, in record order; txtProvRes, txtCodFisc and txtIban show
// typed text coming back trimmed and upper-cased, and txtCarta and txtPartitaIva lose everything
// but digits; the two successor names of txtQuestioni (txtNote, chkRicontatta) match the Return
// and Tab successors that anelloInvio expects.
const RigaCampo kCampiFornitori[] = {
    CampoScheda("txtDitta", "Denominazione Ditta:", 50, "txtTitolare", "txtTitolare", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTitolare", "Titolare o responsabile:", 120, "txtRecapito", "txtRecapito",
                kLibero, kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtRecapito", "Recapito preferenziale:", 50, "txtIndirizzoRes", "txtIndirizzoRes",
                kLibero, kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtIndirizzoRes", "Via / Piazza e numero civico:", 50, "txtProvRes", "txtProvRes",
                kLibero, kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtProvRes", "Prov.", 2, "txtComuneRes", "txtComuneRes", " mè", "Mè", " to", "TO",
                "", "", ""),
    CampoScheda("txtComuneRes", "Città:", 50, "txtCapRes", "txtCapRes", kLibero, kLibero, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtCapRes", "CAP:", 5, "txtPagamento", "txtPagamento", "1a è", "1a è", kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtPagamento", "Modalità di pagamento:", 250, "txtTelCasa", "txtTelCasa", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTelCasa", "Tel. casa:", 30, "txtTelUff", "txtTelUff", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTelUff", "Tel. ufficio:", 30, "txtTelCel", "txtTelCel", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTelCel", "Tel. cellulare:", 30, "txtFax", "txtFax", kLibero, kLibero, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtFax", "Fax:", 30, "txtEmail", "txtEmail", kLibero, kLibero, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtEmail", "E-mail:", 50, "txtCodFisc", "txtCodFisc", " Ordini@Ricambi.it è ",
                "Ordini@Ricambi.itè", " ordini@ricambi.it  ", "ordini@ricambi.it", "btnEmail",
                "Invia una e-mail all'indirizzo indicato.", "shell:\"mailto:ordini@ricambi.it\""),
    CampoScheda("txtCodFisc", "Codice fiscale:", 16, "txtCarta", "txtCarta", "rss è", "RSSè",
                "01234567890", "01234567890", "btnCodFisc", "Controlla il codice fiscale.",
                "TfrmPartitaIva"),
    CampoScheda("txtCarta", "Carta di credito n.", 30, "txtScadeCarta", "txtScadeCarta", "4111 a-1",
                "41111", "4111111111111111", "4111111111111111", "btnCarta",
                "Controlla il numero di carta di credito.", "TfrmCarta"),
    CampoScheda("txtScadeCarta", "Scadenza:", 30, "txtPartitaIva", "txtPartitaIva", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtPartitaIva", "Partita IVA:", 11, "txtIban", "txtIban", "1a ,-2", "12",
                "01234567890", "01234567890", "btnPartitaIva",
                "Controlla il numero di partita IVA.", "TfrmPartitaIva"),
    CampoScheda("txtIban", "IBAN:", 27, "txtArticoli", "txtArticoli", "it60 è", "IT60è", kCaricato,
                kCaricato, "btnIban", "Controlla l'IBAN.", "TfrmIban"),
    CampoScheda("txtArticoli", "Articoli forniti:", 250, "txtOfferte", "txtOfferte", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtOfferte", "Offerte e sconti:", 250, "txtOrdine", "txtOrdine", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtOrdine", "Modalità di ordine merce:", 250, "txtQuestioni", "txtQuestioni",
                kLibero, kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtQuestioni", "Questioni in sospeso:", 250, "txtNote", "chkRicontatta", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtNote", "Note:", 250, "txtDitta", "", kLibero, kLibero, kCaricato, kCaricato, "",
                "", ""),
};

// Builds the expected bytes of one slot: a length byte, the text, then zeros up to byte; e.g.
// "Ricambi Srl" in 51 bytes gives 11 at position 0, the text in 1..11 and zeros in 12..50; the
// text must be shorter than byte.
QByteArray Atteso(const QByteArray &testo, int byte)
{
    // Zero-filled, so whatever the text does not cover is already the expected padding.
    QByteArray b(byte, '\0');
    // The length goes in the first byte, so texts up to 250 characters (the largest capacity here)
    // fit in it.
    b[0] = char(testo.size());
    for (int i = 0; i < testo.size(); ++i)
        b[1 + i] = testo[i];
    return b;
}
} // namespace

// Drives the supplier editor through the BancoEditori bench, which records messages, prints,
// opened files and the archive on disk, checking them after each action.
class TestFornitori : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Registered once in initTestCase and shared by every test; init shows it again on a freshly
    // prepared bench before each one.
    TfrmFornitori *f = nullptr;

    // Record k is 1-based: record 1 is bytes 0..3642 of the archive, record 2 starts at 3643.
    QByteArray recordSalvato(int k) { return b.leggi(kArchivio).mid((k - 1) * kDim, kDim); }
    // The record position label; empty when the card is not yet a saved record, "1" after the
    // first insert.
    QString posizione() { return f->lblPosizione()->text(); }

private slots:
    // Registers the editor once for the whole run, so every test reuses the same instance.
    void initTestCase() { f = RegistraEditore("frmFornitori", &frmFornitori); }
    // Destroys every window at the end of the run, after the last cleanup.
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        // Resets the bench before the editor is shown, so each test starts without an archive file
        // and with no recorded messages.
        b.prepara();
        b.mostra(f);
    }
    // Closes the editor after each test so the next init opens it again from scratch.
    void cleanup() { b.chiudi(); }

    void finestra()
    {
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Anagrafica Fornitori"));
        // The firm name must have the focus as soon as the editor is shown.
        QVERIFY(f->findChild<QLineEdit *>("txtDitta")->hasFocus());
        QVERIFY(!f->findChild<QWidget *>("impAutomezzo"));
        // Every control named in the record layout must exist, otherwise the byte tests below
        // would look up a missing widget.
        for (const Posto &p : kPosti)
            QVERIFY2(f->findChild<QWidget *>(p.controllo), p.controllo);
        // Leaves any maximised state and fixes the size, so the screenshot and the layout do not
        // depend on the screen.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        // Gives the resize time to be laid out before the window is grabbed.
        QTest::qWait(20);
        // A screenshot is written only when the environment variable names a folder; otherwise the
        // test only checks the controls.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
            f->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/fornitori.png");
    }

    // Every row of the card's field table against the running editor.
    void tabellaCampi_data()
    {
        // Each data row carries only the index into kCampiFornitori, so the row can hold values of
        // any type.
        QTest::addColumn<int>("riga");
        // Rows are named after the control so a failure names the field.
        for (int i = 0; i < int(std::size(kCampiFornitori)); ++i)
            QTest::newRow(qPrintable(kCampiFornitori[i].controllo)) << i;
    }
    void tabellaCampi()
    {
        QFETCH(int, riga);
        // Same geometry as in finestra, so the table checks run against the same layout.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        TabellaCampi::VerificaScheda(f, b, kCampiFornitori[riga]);
    }

    // Typing in "Titolare", leaving with "Esci" and opening the editor again: only the field
    // that has the focus is lit.
    void evidenzaDopoLaRiapertura()
    {
        // Gives the title holder field the focus as if clicked, then types, so it is the field
        // that gets lit.
        auto *titolare = Figlio<QLineEdit>(f, "txtTitolare");
        titolare->setFocus(Qt::MouseFocusReason);
        Digita(titolare, "Rossi");
        QCOMPARE(TabellaCampi::Evidenziati(f), QStringList{"effTitolare"});
        // Leaving with "Esci" hides the editor instead of destroying it, which is why the same f
        // can be shown again.
        Clic(f, "cmdEsci");
        QVERIFY(!f->isVisible());
        b.mostra(f);
        // Waits until the window is active, because focus and highlighting settle only then.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(Figlio<QLineEdit>(f, "txtDitta")->hasFocus());
        // After reopening, only the focused firm name is lit; the earlier highlight on "Titolare"
        // must not survive.
        QCOMPARE(TabellaCampi::Evidenziati(f), QStringList{"effDitta"});
    }

    // Each field at its documented offset, trimmed and cut at its capacity, zeros after.
    void salvataggioByteEsatto_data()
    {
        // One row per stored slot, carrying its control, offset and size.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        for (const Posto &p : kPosti)
            if (QByteArray(p.controllo) != "chkRicontatta" && QByteArray(p.controllo) != "txtDitta")
                QTest::newRow(p.controllo) << p.controllo << p.offset << p.byte;
    }
    void salvataggioByteEsatto()
    {
        QFETCH(QString, controllo);
        QFETCH(int, offset);
        QFETCH(int, byte);
        // A value of exactly byte - 1 characters starting with a non-ASCII letter, so the length
        // byte is full and the stored text is Latin-1, one byte per character.
        const QString pieno = QString(byte - 1, u'y').replace(0, 1, QString::fromUtf8("à"));
        // The second value adds blanks in front and "QQ " behind; after trimming and cutting at
        // capacity it must store the same bytes, e.g. for txtProvRes (3 bytes) " \tàyQQ " trims to
        // "àyQQ" and is cut to "ày".
        for (const QString &valore :
             {pieno, QStringLiteral(" \t") + pieno + QStringLiteral("QQ ")}) {
            // Each value starts from a new card that has the required firm name, otherwise the
            // save would be refused.
            f->NuovaScheda();
            Imposta(f, "txtDitta", "Ricambi Srl");
            Imposta(f, controllo, valore);
            // Removing the archive first makes the save write record 1 as the only record, so the
            // file is exactly kDim bytes long.
            QFile::remove(b.percorso(kArchivio));
            f->SalvaScheda();
            QCOMPARE(b.leggi(kArchivio).size(), kDim);
            // Compares only this field's slot, in hex so a failure shows which byte differs.
            QCOMPARE(Hex(recordSalvato(1).mid(offset, byte)), Hex(Atteso(pieno.toLatin1(), byte)));
        }
    }

    // A card with only the firm name: 22 empty texts, "No", six empty attachment fields.
    void soloDitta()
    {
        // Spaces around the name check that the firm name is stored trimmed.
        Imposta(f, "txtDitta", "  Ricambi Srl ");
        Clic(f, "cmdSalva");
        // A new card is inserted, not updated, and becomes record 1.
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata inserita in archivio."));
        QCOMPARE(posizione(), QString("1"));
        // All other texts and the six attachment slots are expected to be all zeros.
        QByteArray atteso(kDim, '\0');
        atteso.replace(0, 51, Atteso("Ricambi Srl", 51));
        // The check box slot holds a short text in the same length-prefixed form that Atteso
        // builds.
        atteso.replace(2134, 3, QByteArray::fromHex("024e6f"));
        QCOMPARE(Hex(recordSalvato(1)), Hex(atteso));
        // A second save of the same card must overwrite record 1: the file size stays kDim and
        // only the check box slot changes.
        Figlio<QCheckBox>(f, "chkRicontatta")->setChecked(true);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo,
                 QString("Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."));
        QCOMPARE(b.leggi(kArchivio).size(), kDim);
        QCOMPARE(Hex(recordSalvato(1).mid(2134, 3)), QString("02 53 ec"));
    }

    // The firm name is the only required field; blanks count as empty and nothing is created.
    void dittaObbligatoria_data()
    {
        // Empty and all-blank names must both be refused, because blanks are trimmed before the
        // check.
        QTest::addColumn<QString>("ditta");
        QTest::newRow("vuota") << "";
        QTest::newRow("spazi") << "    ";
    }
    void dittaObbligatoria()
    {
        QFETCH(QString, ditta);
        Imposta(f, "txtDitta", ditta);
        Imposta(f, "txtTitolare", "Mario Rossi");
        // Focus is moved away first, so the later check proves that the refusal brings the focus
        // back to txtDitta.
        f->findChild<QLineEdit *>("txtNote")->setFocus();
        Clic(f, "cmdSalva");
        // Exactly one warning is expected and nothing else, in particular no success message.
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QCOMPARE(b.messaggi[0].testo,
                 QString("Attenzione: per salvare la scheda è necessario indicare la "
                         "denominazione della Ditta fornitrice."));
        QVERIFY(f->findChild<QLineEdit *>("txtDitta")->hasFocus());
        // The archive file does not even exist, so a refused save creates nothing on disk.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
    }

    // Duplicate and the access error, with the supplier's first field.
    void duplicaEAccesso()
    {
        // A saved record with an attachment description is needed so the duplicate has something
        // to copy and something to drop.
        Imposta(f, "txtDitta", "Ricambi Srl");
        Imposta(f, "lblDesc03", "Listino");
        f->SalvaScheda();
        f->findChild<QLineEdit *>("txtNote")->setFocus();
        // Clearing the log makes ultimo() the duplicate's own message.
        b.messaggi.clear();
        Clic(f, "cmdDuplica");
        QCOMPARE(int(b.ultimo().tipo), int(Messaggi::Tipo::Informazione));
        QVERIFY(f->findChild<QLineEdit *>("txtDitta")->hasFocus());
        // The duplicate drops the attachment description and has no record position until it is
        // saved.
        QCOMPARE(Testo(f, "lblDesc03"), QString());
        QCOMPARE(posizione(), QString());

        // A directory under the archive's name makes opening the archive fail, which triggers the
        // access error.
        QVERIFY(QFile::remove(b.percorso(kArchivio)));
        QVERIFY(QDir().mkdir(b.percorso(kArchivio)));
        Clic(f, "cmdUltimo");
        // Exactly one error message, whose text begins with the fixed warning followed by the
        // details.
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Errore));
        QVERIFY(b.messaggi[0].testo.startsWith(
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"));
    }

    // No character filter on the supplier card, but for the two digit fields.
    void filtri_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        // Only text controls get the generic row; the combo box and the fields that trim,
        // upper-case or keep digits only get their own rows below.
        for (const Posto &p : kPosti) {
            const QString c = p.controllo;
            if (!c.startsWith("txt") || c == "txtProvRes" || c == "txtCodFisc" || c == "txtIban" ||
                c == "txtCarta" || c == "txtPartitaIva" || c == "txtEmail")
                continue;
            QTest::newRow(p.controllo)
                << c << QString::fromUtf8("aè°&") << QString::fromUtf8("aè°&");
        }
        // The postal code is not digits-only here: the letter survives.
        QTest::newRow("CAP con lettere") << "txtCapRes"
                                         << "20a1"
                                         << "20a1";
        QTest::newRow("codice fiscale")
            << "txtCodFisc" << QString::fromUtf8(" rssè ") << QString::fromUtf8("RSSè");
        QTest::newRow("IBAN") << "txtIban"
                              << "it60x"
                              << "IT60X";
        // The card number keeps only digits: "41a1-1" becomes "4111".
        QTest::newRow("carta") << "txtCarta"
                               << "41a1-1"
                               << "4111";
        // The VAT number also keeps only digits: "0a1,2" becomes "012".
        QTest::newRow("partita IVA") << "txtPartitaIva"
                                     << "0a1,2"
                                     << "012";
        // The e-mail keeps its case and only loses the blanks around it.
        QTest::newRow("e-mail") << "txtEmail"
                                << " Ditta@Posta.it "
                                << "Ditta@Posta.it";
    }
    void filtri()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        // Looked up as QWidget because the rows name both line edits and other controls.
        QWidget *w = f->findChild<QWidget *>(controllo);
        w->setFocus();
        Digita(w, digitato);
        QCOMPARE(Testo(f, controllo), atteso);
    }

    // The supplier's province: upper-cased when the key is released, the selection kept on
    // entry, normalised on leaving, and the selection cleared when the editor is shown.
    void provincia()
    {
        auto *prov = Figlio<QComboBox>(f, "txtProvRes");
        // The province list is expected to hold 112 entries.
        QCOMPARE(prov->count(), 112);
        prov->setFocus();
        // Typing lower case gives upper case when the key is released.
        Digita(prov, "mi");
        QCOMPARE(prov->currentText(), QString("MI"));
        // Leaving by Tab and then clicking back must keep the chosen item, not reset it.
        Figlio<QLineEdit>(f, "txtComuneRes")->setFocus(Qt::TabFocusReason);
        prov->setCurrentIndex(prov->findText("TO"));
        prov->setFocus(Qt::MouseFocusReason);
        QCOMPARE(prov->currentIndex(), prov->findText("TO"));
        // Text with blanks and in lower case is trimmed and upper-cased when the focus leaves.
        prov->setEditText(" bo ");
        Figlio<QLineEdit>(f, "txtComuneRes")->setFocus(Qt::TabFocusReason);
        QCOMPARE(prov->currentText(), QString("BO"));

        prov->setCurrentIndex(prov->findText("TO"));
        // Hiding and showing again through the editor's own mostra clears the selection and the
        // text.
        f->hide();
        f->mostra();
        QCOMPARE(prov->currentIndex(), -1);
        QCOMPARE(prov->currentText(), QString());
    }

    void anelloInvio()
    {
        auto *note = Figlio<QLineEdit>(f, "txtNote");
        note->setFocus();
        // Return in the last field of the ring wraps to the first.
        QTest::keyClick(note, Qt::Key_Return);
        QVERIFY(Figlio<QLineEdit>(f, "txtDitta")->hasFocus());
        auto *questioni = Figlio<QLineEdit>(f, "txtQuestioni");
        questioni->setFocus();
        QTest::keyClick(questioni, Qt::Key_Return);
        QVERIFY(note->hasFocus()); // the check box is not in the ring

        // The whole ring, then Tab in reading order with the check box.
        QStringList anello;
        for (const Posto &p : kPosti)
            if (QByteArray(p.controllo).startsWith("txt")) anello << p.controllo;
        // All 23 text controls of the record form the Return ring, in record order.
        QCOMPARE(anello.size(), 23);
        for (int i = 0; i < anello.size(); ++i) {
            QWidget *w = f->findChild<QWidget *>(anello[i]);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            // (i + 1) % size sends the last field, txtNote, back to txtDitta.
            QVERIFY2(f->findChild<QWidget *>(anello[(i + 1) % anello.size()])->hasFocus(),
                     qPrintable(anello[i]));
        }
        QStringList tab = anello;
        // In Tab order the check box sits between txtQuestioni and txtNote, giving 24 stops.
        tab.insert(tab.indexOf("txtNote"), "chkRicontatta");
        f->findChild<QWidget *>(tab[0])->setFocus();
        for (int i = 1; i < tab.size(); ++i) {
            // Tab is sent to whatever has the focus, so each step follows the real focus chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), tab[i]);
        }
    }

    // Typing stops at each field's capacity.
    void capacitaDigitazione_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("capacita");
        for (const Posto &p : kPosti)
            if (QByteArray(p.controllo).startsWith("txt"))
                QTest::newRow(p.controllo) << p.controllo << p.byte - 1;
    }
    void capacitaDigitazione()
    {
        QFETCH(QString, controllo);
        QFETCH(int, capacita);
        QWidget *w = f->findChild<QWidget *>(controllo);
        w->setFocus();
        // The digits-only fields would drop letters, so they are typed digits to measure the
        // capacity instead of the filter.
        const bool cifre = controllo == "txtCarta" || controllo == "txtPartitaIva";
        // Three characters past the capacity must all be refused, e.g. 8 typed into txtCapRes
        // leave 5.
        QTest::keyClicks(w, QString(capacita + 3, cifre ? u'7' : u'k'));
        QCOMPARE(Testo(f, controllo).size(), capacita);
    }

    void suggerimenti()
    {
        // Fixed geometry, so the point (2, 2) falls inside each control.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        // Sends a synthetic mouse move at (2, 2) inside the widget with no button pressed, the
        // event that updates the hint bar.
        auto muovi = [](QWidget *w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        muovi(Figlio<QAbstractButton>(f, "cmdRicontatta"));
        QCOMPARE(f->panInfo()->text(),
                 QString("Visualizza l'elenco dei Fornitori da ricontattare."));
        muovi(Figlio<QCheckBox>(f, "chkRicontatta"));
        QCOMPARE(f->panInfo()->text(),
                 QString("Annota che il Fornitore è da ricontattare per questioni in sospeso."));
        muovi(Figlio<QAbstractButton>(f, "btnIban"));
        QCOMPARE(f->panInfo()->text(), QString("Controlla l'IBAN."));
        // Moving over the decoration clears the hint bar instead of leaving the last hint.
        muovi(f->findChild<QWidget *>("imgDecoro"));
        QCOMPARE(f->panInfo()->text(), QString());
    }

    // The help window: its topic and the ten paragraphs in their order.
    void guida()
    {
        // Opens the help window and reads back its topic and its body text.
        const auto [argomento, testo] = LeggiGuidaAperta(f);
        QCOMPARE(argomento, QString("Anagrafica Fornitori."));
        // Paragraphs are separated by a blank line written as two CRLF pairs.
        const QStringList paragrafi = testo.split("\r\n\r\n");
        const QStringList inizi = {
            "L'applicazione Anagrafica Fornitori è utile per velocizzare la compilazione delle "
            "schede del Magazzino Autoricambi",
            "Nell'archivio anagrafico è possibile annotare la denominazione della Ditta fornitrice",
            "Le schede dei fornitori consentono, inoltre, di registrare le informazioni relative "
            "agli articoli che si acquistano abitualmente da ognuno di loro",
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo",
            "Se esistono importanti questioni in sospeso con il fornitore",
            "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative "
            "allo stesso fornitore",
            "Per trovare le schede dei fornitori in archivio è possibile utilizzare uno o più "
            "filtri di ricerca contemporaneamente.",
            "La funzione Allega file consente di abbinare alla scheda di ciascun fornitore fino a "
            "tre file di qualsiasi genere",
            "Appositi pulsanti consentono di controllare la validità del codice fiscale del "
            "fornitore",
            "La scheda di ogni singolo fornitore può essere stampata su carta o salvata in un file "
            "PDF, mentre l'intero archivio può essere esportato in un file di Microsoft Excel."};
        // Exactly ten paragraphs, each checked by its opening words in order.
        QCOMPARE(paragrafi.size(), 10);
        for (int i = 0; i < 10; ++i)
            QVERIFY2(paragrafi[i].startsWith(inizi[i]), qPrintable(paragrafi[i]));
    }

    // The record card: the supplier's title and rows, row 23 from the check box.
    void schedaStampata_data()
    {
        // A filled card and an empty one, so both the values and the empty defaults are checked.
        QTest::addColumn<bool>("compilata");
        QTest::newRow("compilata") << true;
        QTest::newRow("vuota") << false;
    }
    void schedaStampata()
    {
        QFETCH(bool, compilata);
        QStringList valori;
        if (compilata) {
            // 24 rows, each with a non-ASCII character so the printed text is checked beyond
            // ASCII.
            for (int i = 0; i < 24; ++i)
                valori << QString::fromUtf8("valore %1 è").arg(i + 1);
            // Row 23 (index 22) comes from the check box, so its value is a fixed word, not typed
            // text.
            valori[22] = QString::fromUtf8("Sì");
            // The control behind each row, in row order (row 23 is the check box).
            const QStringList controlli = {"txtDitta",
                                           "txtTitolare",
                                           "txtRecapito",
                                           "txtIndirizzoRes",
                                           "txtComuneRes",
                                           "txtProvRes",
                                           "txtCapRes",
                                           "txtPagamento",
                                           "txtTelCasa",
                                           "txtTelUff",
                                           "txtTelCel",
                                           "txtFax",
                                           "txtEmail",
                                           "txtCodFisc",
                                           "txtPartitaIva",
                                           "txtCarta",
                                           "txtScadeCarta",
                                           "txtIban",
                                           "txtArticoli",
                                           "txtOfferte",
                                           "txtOrdine",
                                           "txtQuestioni",
                                           "",
                                           "txtNote"};
            // Values are set with blanks around them, so the printed rows must come out trimmed.
            for (int i = 0; i < 24; ++i)
                if (i != 22) Imposta(f, controlli[i], " " + valori[i] + " ");
            Figlio<QCheckBox>(f, "chkRicontatta")->setChecked(true);
        } else {
            valori = QStringList(24, QString());
            // An empty card still prints "No" for the check box row.
            valori[22] = "No";
        }
        Clic(f, "cmdStampa");
        // One print job; its first page holds the whole card.
        QCOMPARE(b.stampe.size(), 1);
        // Rows follow the printed order, not the record order: city comes before province and VAT
        // number before card number.
        const PaginaReport &p = b.stampe[0][0];
        QCOMPARE(p.Oggetto("txtTitolo")->testo, QString("SCHEDA ANAGRAFICA FORNITORE"));
        const QStringList titoli = {"Denominazione Ditta:",
                                    "Titolare o responsabile:",
                                    "Recapito preferenziale:",
                                    "Indirizzo:",
                                    "Città:",
                                    "Provincia:",
                                    "CAP:",
                                    "Modalità pagamento:",
                                    "Tel. casa:",
                                    "Tel. ufficio:",
                                    "Tel. cellulare:",
                                    "Fax:",
                                    "E-mail:",
                                    "Codice fiscale:",
                                    "Partita IVA:",
                                    "Carta di credito n.",
                                    "Scadenza carta di credito:",
                                    "IBAN:",
                                    "Articoli forniti:",
                                    "Offerte e sconti:",
                                    "Modalità di ordine merce:",
                                    "Questioni in sospeso:",
                                    "Da ricontattare:",
                                    "Note:"};
        for (int k = 1; k <= 24; ++k) {
            // Rows are named with two zero-padded digits, e.g. k = 3 gives titCampo03 and
            // txtCampo03.
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            QCOMPARE(p.Oggetto("titCampo" + n)->testo, titoli[k - 1]);
            QCOMPARE(p.Oggetto("txtCampo" + n)->testo, valori[k - 1]);
        }
        // The PDF goes to Fornitore.pdf.
        b.risposta = QMessageBox::Yes;
        Clic(f, "cmdPDF");
        QVERIFY(QFileInfo(b.percorso("Fornitore.pdf")).size() > 0);
        // The PDF is opened through its quoted path, so a path with spaces stays one argument.
        QCOMPARE(b.aperti, QStringList{"\"" + b.percorso("Fornitore.pdf") + "\""});
    }
};

QTEST_MAIN(TestFornitori)
#include "tst_fornitori.moc"
