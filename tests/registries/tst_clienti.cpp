// The customer editor, and through it the record-editor pattern: saved bytes, navigation,
// duplicate, required fields, field behaviours, hints, failures and the record card.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/Province.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "registries/Clienti.h"
#include "ui/AllegaCartella.h"
#include "ui/AnteprimaReport.h"
#include "ui/CaricaScheda.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Guida.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace
{
// The customer archive's file name inside the bench folder; b.percorso turns it into the full
// path.
const QString kArchivio = QStringLiteral("Clienti.pro");
// Size of one record: the last field in kPosti starts at 2760 and takes 251 bytes, so 2760 + 251 =
// 3011.
constexpr int kDim = 3011;

// Exact text of the access-error box, with its "\n\r" pairs as written; the tests compare it
// character by character.
const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
// Information shown when an arrow finds no record in the archive.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Shown after a save that appended a new record.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Shown after a save that overwrote the record at the card's position.
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The customer record as the documentation gives it: control, offset, bytes.
struct Posto {
    // Object name of the editor control whose value lives in this slot.
    const char *controllo;
    // Byte position of the slot from the start of the record.
    int offset;
    // Slot size, with its leading length byte included, so the field holds byte - 1 characters.
    int byte;
};
// Slots in record order, each starting where the previous one ends: txtNome at 0 + 51 = 51,
// txtSesso at 102 + 51 = 153, txtProvRes at 206 + 51 = 257.
const Posto kPosti[] = {
    {"txtCognome", 0, 51},         {"txtNome", 51, 51},
    {"txtDitta", 102, 51},         {"txtSesso", 153, 2},
    {"txtRecapito", 155, 51},      {"txtIndirizzoRes", 206, 51},
    {"txtProvRes", 257, 3},        {"txtComuneRes", 260, 51},
    {"txtCapRes", 311, 6},         {"txtDataNasc", 317, 31},
    {"txtComuneNasc", 348, 51},    {"txtProvNasc", 399, 3},
    {"txtTelCasa", 402, 31},       {"txtTelUff", 433, 31},
    {"txtTelCel", 464, 31},        {"txtPec", 495, 61},
    {"txtEmail", 556, 51},         {"txtCodFisc", 607, 17},
    {"txtCarta", 624, 31},         {"txtScadeCarta", 655, 31},
    {"txtPartitaIva", 686, 12},    {"txtIban", 698, 28},
    {"txtVeicolo", 726, 51},       {"txtMarca", 777, 51},
    {"txtColore", 828, 51},        {"txtImmatricolazione", 879, 31},
    {"txtAlimentazione", 910, 51}, {"txtTarga", 961, 31},
    {"txtQuestioni", 992, 251},    {"txtNote", 1243, 251},
    {"txtCodiceDest", 1494, 8},    {"chkRicontatta", 1502, 3},
    {"lblFile01", 1505, 251},      {"lblFile02", 1756, 251},
    {"lblFile03", 2007, 251},      {"lblDesc01", 2258, 251},
    {"lblDesc02", 2509, 251},      {"lblDesc03", 2760, 251},
};

// The field bytes a text gives: length, Windows-1252 text, zeros.
QByteArray Atteso(const QByteArray &testo, int byte)
{
    // Worked example: Atteso("Rossi", 51) gives 05, then 'R','o','s','s','i', then 45 zero bytes.
    // The length must fit in one byte and the text must not exceed byte - 1.
    QByteArray b(byte, '\0');
    b[0] = char(testo.size());
    for (int i = 0; i < testo.size(); ++i)
        b[1 + i] = testo[i];
    return b;
}

// The customer card's field table, row by row. Set B fields refuse "è", "°", "/" and "&";
// upper-cased fields trim and upper-case as each key is typed.
const char kB[] = "d'Arco è°/&x";
// What typing kB leaves in a set B field: "è", "°", "/" and "&" are refused, and the blank between
// "d'Arco" and "x" stays.
const char kBDopo[] = "d'Arco x";
// Sample for fields without a key filter; every character of it is expected back unchanged.
const char kLibero[] = "Via è°&/x";
// A loaded text with blanks on both sides; most rows expect leaving the field to keep it whole.
const char kCaricato[] = " x ";
using TabellaCampi::CampoScheda;
const RigaCampo kCampiClienti[] = {
    CampoScheda("txtCognome", "Cognome:", 50, "txtNome", "txtNome", kB, kBDopo, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtNome", "Nome:", 50, "txtDitta", "txtDitta", kB, kBDopo, kCaricato, kCaricato,
                "", "", ""),
    CampoScheda("txtDitta", "Denominazione Ditta:", 50, "txtSesso", "txtSesso", kB, kBDopo,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtSesso", "Sesso:", 1, "txtRecapito", "txtRecapito", "m", "M", " f", " f", "", "",
                ""),
    CampoScheda("txtRecapito", "Telefono preferenziale:", 50, "txtIndirizzoRes", "txtIndirizzoRes",
                kB, kBDopo, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 50, "txtProvRes",
                "txtProvRes", kB, kBDopo, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtProvRes", "Prov.", 2, "txtComuneRes", "txtComuneRes", " è/m°i", "MI", " to",
                "TO", "", "", ""),
    CampoScheda("txtComuneRes", "Comune di residenza:", 50, "txtCapRes", "txtCapRes", kB, kBDopo,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtCapRes", "CAP:", 5, "txtDataNasc", "txtDataNasc", "1a 2,3", "123", kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtDataNasc", "Data di nascita:", 30, "txtComuneNasc", "txtComuneNasc", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtComuneNasc", "Comune di nascita:", 50, "txtProvNasc", "txtProvNasc", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtProvNasc", "Prov.", 2, "txtTelCasa", "txtTelCasa", " èa", "èA", " rm", "RM", "",
                "", ""),
    CampoScheda("txtTelCasa", "Tel. casa:", 30, "txtTelUff", "txtTelUff", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTelUff", "Tel. ufficio:", 30, "txtTelCel", "txtTelCel", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTelCel", "Tel. cellulare:", 30, "txtPec", "txtPec", kLibero, kLibero, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtPec", "Indirizzo PEC:", 60, "txtEmail", "txtEmail", " posta@pec.it è",
                "POSTA@PEC.IT", kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtEmail", "E-mail:", 50, "txtCodFisc", "txtCodFisc", " Mario@Posta.it è ",
                "Mario@Posta.itè", "  mario@posta.it ", "mario@posta.it", "btnEmail",
                "Invia una e-mail all'indirizzo indicato.", "shell:\"mailto:mario@posta.it\""),
    CampoScheda("txtCodFisc", "Codice fiscale:", 16, "txtCarta", "txtCarta", "rss mra è°", "RSSMRA",
                " RSSMRA80A01H501U", " RSSMRA80A01H501U", "btnCodFisc",
                "Controlla il codice fiscale.", "TfrmCodFisc"),
    CampoScheda("txtCarta", "Carta di credito n.", 30, "txtScadeCarta", "txtScadeCarta", "4111 a-1",
                "41111", "4111111111111111", "4111111111111111", "btnCarta",
                "Controlla il numero di carta di credito.", "TfrmCarta"),
    CampoScheda("txtScadeCarta", "Scadenza:", 30, "txtPartitaIva", "txtPartitaIva", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtPartitaIva", "Partita IVA:", 11, "txtIban", "txtIban", "1a ,-2", "12",
                "01234567890", "01234567890", "btnPartitaIva",
                "Controlla il numero di partita IVA.", "TfrmPartitaIva"),
    CampoScheda("txtIban", "IBAN:", 27, "txtVeicolo", "txtVeicolo", "it60 x è", "IT60X", kCaricato,
                kCaricato, "btnIban", "Controlla l'IBAN.", "TfrmIban"),
    CampoScheda("txtVeicolo", "Tipo veicolo:", 50, "txtMarca", "txtMarca", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtMarca", "Marca e modello:", 50, "txtColore", "txtColore", kB, kBDopo, kCaricato,
                kCaricato, "", "", ""),
    CampoScheda("txtColore", "Telaio:", 50, "txtImmatricolazione", "txtImmatricolazione", kB,
                kBDopo, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtImmatricolazione", "Data immatricolazione:", 30, "txtAlimentazione",
                "txtAlimentazione", kLibero, kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtAlimentazione", "Alimentazione:", 50, "txtTarga", "txtTarga", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtTarga", "Targa:", 30, "txtQuestioni", "txtQuestioni", "ab 123 cd°", "AB123CD",
                kCaricato, kCaricato, "impAutomezzo", "Importa i dati dal parco automezzi.",
                "frmTrovaFlotta:clienti"),
    CampoScheda("txtQuestioni", "Questioni in sospeso:", 250, "txtNote", "chkRicontatta", kLibero,
                kLibero, kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtNote", "Note:", 250, "txtCodiceDest", "txtCodiceDest", kLibero, kLibero,
                kCaricato, kCaricato, "", "", ""),
    CampoScheda("txtCodiceDest", "Codice Destinatario:", 7, "txtCognome", "", "abc°è/1", "ABC°1",
                kCaricato, kCaricato, "", "", ""),
};

// A record built by hand at the documented offsets (surname, name and optional flag).
QByteArray Record(const QByteArray &cognome, const QByteArray &nome = "Mario",
                  const QByteArray &flag = "No")
{
    // A zero-filled record of kDim bytes. Only surname (offset 0), name (offset 51) and the flag
    // slot (offset 1502, 3 bytes) are filled; the flag defaults to "No".
    QByteArray r(kDim, '\0');
    r.replace(0, 51, Atteso(cognome, 51));
    r.replace(51, 51, Atteso(nome, 51));
    r.replace(1502, 3, Atteso(flag, 3));
    return r;
}
} // namespace

class TestClienti : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // The single editor instance shared by all tests; init shows it again before each test, so
    // state not reset carries across tests.
    TfrmClienti *f = nullptr;
    // A plain widget registered as "frmAvvio"; nuovaEMostra checks that leaving the editor makes
    // it visible.
    QWidget *menu = nullptr;

    // Concatenates the records, adds the optional trailing bytes (for incomplete-tail cases) and
    // overwrites the whole archive file through the bench.
    void archivio(const QList<QByteArray> &record, const QByteArray &coda = {})
    {
        QByteArray tutto;
        for (const QByteArray &r : record)
            tutto += r;
        QVERIFY(b.scrivi(kArchivio, tutto + coda));
    }
    // 1-based record k of the file on disk. For example, k = 3 gives bytes 6022 to 9032; mid
    // returns fewer bytes if the file is shorter.
    QByteArray recordSalvato(int k) { return b.leggi(kArchivio).mid((k - 1) * kDim, kDim); }
    // The card's position label: a record number, or empty for a new card.
    QString posizione() { return f->lblPosizione()->text(); }

private slots:
    // Registers the start window and the editor by name, so code that looks windows up by name
    // finds these instances.
    void initTestCase()
    {
        menu = new QWidget;
        Finestre::registra("frmAvvio", menu);
        f = new TfrmClienti;
        Finestre::registra("frmClienti", f);
        // The global editor pointer is set as well as the registry entry.
        frmClienti = f;
        // The fleet's vehicle picker, as start-up registers it: a stand-in that tells it was
        // opened.
        Finestre::registraFabbrica("frmTrovaFlotta", [](QWidget *p) -> QDialog * {
            // A bare QDialog named "frmTrovaFlotta". EffettoPulsante reports a plain QDialog by
            // its object name, which is where the table's "frmTrovaFlotta" effect comes from.
            auto *d = new QDialog(p);
            d->setObjectName("frmTrovaFlotta");
            return d;
        });
    }
    // Destroys every registered window once, after the last test.
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    // Each test starts from a fresh bench (archive folder, recorded messages, prints, opened
    // items) with the editor shown.
    void init()
    {
        b.prepara();
        b.mostra(f);
    }
    // Closes what the bench opened for the test.
    void cleanup() { b.chiudi(); }

    void finestra()
    {
        // The title keeps its leading blank.
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Anagrafica Clienti"));
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(f->panInfo()->text(), QString("Pronto per archiviare una nuova scheda..."));
        // With Qt::NoFocus, a click on any of these buttons leaves the keyboard focus on the field
        // being edited.
        for (const char *c :
             {"cmdNuovo",     "cmdDuplica",  "cmdFile",    "cmdSalva",      "cmdTrova",
              "cmdAnteprima", "cmdStampa",   "cmdPDF",     "cmdRicontatta", "cmdEsporta",
              "cmdGuida",     "cmdEsci",     "cmdPrimo",   "cmdIndietro",   "cmdAvanti",
              "cmdUltimo",    "btnEmail",    "btnCodFisc", "btnPartitaIva", "btnCarta",
              "btnIban",      "impAutomezzo"}) {
            auto *w = Figlio<QAbstractButton>(f, c);
            QVERIFY2(w, c);
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
        // The twelve commands stand top to bottom in their order.
        int y = -1;
        // Each command's top edge must lie strictly below the previous one's, in the order the
        // editor's description lists them.
        for (const auto &c : TfrmClienti::Descrizione().comandi) {
            auto *w = Figlio<QAbstractButton>(f, c.controllo);
            QVERIFY(w->mapTo(f, QPoint()).y() > y);
            y = w->mapTo(f, QPoint()).y();
        }
        // Every documented record slot has a control with its name.
        for (const Posto &p : kPosti)
            QVERIFY2(f->findChild<QWidget *>(p.controllo), p.controllo);
        // The attachment labels exist but stay hidden on a new card.
        for (const char *l :
             {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            QVERIFY(!Figlio<QLabel>(f, l)->isVisible());
        QVERIFY(f->findChild<QLineEdit *>("txtCognome")->hasFocus());
        // Normal window state and a fixed size for the optional screenshot written when
        // BRENNOMAR_CATTURE names a folder.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        // A position number and a ticked box, only so the screenshot shows them filled.
        f->lblPosizione()->setText("128");
        Figlio<QCheckBox>(f, "chkRicontatta")->setChecked(true);
        QTest::qWait(20);
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
            f->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/clienti.png");
        // Clears the card again after the screenshot, so the next test does not start with the
        // ticked box or a position.
        f->NuovaScheda();
    }

    // Every row of the card's field table against the running editor.
    void tabellaCampi_data()
    {
        // One data row per table entry, named after its control.
        QTest::addColumn<int>("riga");
        for (int i = 0; i < int(std::size(kCampiClienti)); ++i)
            QTest::newRow(qPrintable(kCampiClienti[i].controllo)) << i;
    }
    void tabellaCampi()
    {
        QFETCH(int, riga);
        // Gives the window its designed room, since VerificaScheda checks button placement and
        // hover hints.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        // Runs the whole table row against the live editor.
        TabellaCampi::VerificaScheda(f, b, kCampiClienti[riga]);
    }

    // A vehicle taken from the fleet picker: the picker, in front of the editor, writes the
    // card through the window registry by name; a field of the editor is clicked before the
    // editor is active again. Only that field is lit, the one left behind goes dark.
    void evidenzaDopoIlParcoAutomezzi()
    {
        // A surname is typed first, so the test can show it survives the fleet write.
        auto *cognome = Figlio<QLineEdit>(f, "txtCognome");
        cognome->setFocus(Qt::MouseFocusReason);
        Digita(cognome, "Rossi");
        // A window of its own, so that the editor loses its activation as under a desktop.
        QDialog picker;
        // The picker needs its own window to take activation away from the editor.
        picker.resize(200, 100);
        picker.show();
        picker.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        // The key "clienti" maps the window "frmClienti" and pairs each vehicle control with the
        // field name used by the writer.
        const QList<VoceChiave> chiavi = {{"clienti",
                                           "frmClienti",
                                           {{"txtVeicolo", "Veicolo"},
                                            {"txtMarca", "Marca"},
                                            {"txtColore", "Telaio"},
                                            {"txtImmatricolazione", "Immatricolazione"},
                                            {"txtAlimentazione", "Alimentazione"},
                                            {"txtTarga", "Targa"}}}};
        // Writes the values by field name through the key, into the editor found by its registered
        // window name.
        QVERIFY(ScriviPerChiave("clienti", chiavi,
                                {{"Veicolo", "Autovettura"},
                                 {"Marca", "Fiat Panda"},
                                 {"Telaio", "ZFA123"},
                                 {"Immatricolazione", "01/02/2020"},
                                 {"Alimentazione", "Benzina"},
                                 {"Targa", "AB123CD"}}));
        // The click lands on the editor before it is active again.
        auto *targa = Figlio<QLineEdit>(f, "txtTarga");
        // The focus goes to the plate while the picker is still the active window; the editor is
        // reactivated only afterwards.
        targa->setFocus(Qt::MouseFocusReason);
        picker.hide();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(targa->hasFocus());
        // Only the plate's highlight is lit; the surname's is dark.
        QCOMPARE(TabellaCampi::Evidenziati(f), QStringList{"effTarga"});
        QCOMPARE(targa->text(), QString("AB123CD"));
        QCOMPARE(cognome->text(), QString("Rossi"));
        // Writing through the key does not save: the card is still a new one.
        QCOMPARE(posizione(), QString());
    }

    // Every field lands at its documented offset: trimmed, cut at its capacity, zeros after
    // the text; the flag as "Sì" 02 53 EC or "No" 02 4E 6F.
    void salvataggioByteEsatto_data()
    {
        // The flag slot is left out here; flagSalvato covers its two values.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        for (const Posto &p : kPosti)
            if (QByteArray(p.controllo) != "chkRicontatta")
                QTest::newRow(p.controllo) << p.controllo << p.offset << p.byte;
    }
    void salvataggioByteEsatto()
    {
        QFETCH(QString, controllo);
        QFETCH(int, offset);
        QFETCH(int, byte);
        // Capacity is the slot size less the length byte; for example, txtSesso's 2 bytes hold 1
        // character.
        const int capacita = byte - 1;
        f->NuovaScheda();
        // A value of exactly the capacity, then one character more with blanks around.
        const QString pieno = QString(capacita, u'x').replace(0, 1, u'è');
        QByteArray atteso = pieno.toLatin1();
        // Second value: two leading blanks, then pieno, then "Z", blank and tab. Trimming leaves
        // capacity + 1 characters and the cut drops the "Z". For example, capacity 1 gives "èZ",
        // saved as "è".
        for (const QString &valore :
             {pieno, QStringLiteral("  ") + pieno + QStringLiteral("Z \t")}) {
            // Each round starts from a new card, so the save appends instead of overwriting.
            f->NuovaScheda();
            // Surname and name are required, or the save stops with a warning.
            Imposta(f, "txtCognome", "Rossi");
            Imposta(f, "txtNome", "Mario");
            Imposta(f, controllo, valore);
            // Text put in by code is never cut in the field (only typing is limited).
            QCOMPARE(Testo(f, controllo), valore);
            // With no archive file, the save writes record 1 alone.
            QFile::remove(b.percorso(kArchivio));
            f->SalvaScheda();
            const QByteArray r = recordSalvato(1);
            QCOMPARE(r.size(), kDim);
            // Hex strings make a failing comparison readable byte by byte.
            QCOMPARE(Hex(r.mid(offset, byte)), Hex(Atteso(atteso, byte)));
        }
        // Inner blanks stay, outer ones go; a character outside the code page becomes "?".
        f->NuovaScheda();
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", "Mario");
        // Left(capacita + 2) cuts the sample first. Capacity 1 leaves " € ", trimmed to "€". From
        // capacity 4 on, the whole " €  Ω " is taken and trimmed to "€  Ω".
        Imposta(f, controllo, QString::fromUtf8(" €  Ω ").left(capacita + 2));
        QFile::remove(b.percorso(kArchivio));
        f->SalvaScheda();
        // Expected bytes: "€" is 0x80 in Windows-1252, the two inner blanks stay, and "Ω" becomes
        // "?". With capacity 1 or 2, only the 0x80 byte remains.
        const QByteArray vicino =
            capacita >= 4 ? QByteArray("\x80  ?") : QByteArray("\x80").left(capacita);
        // The comparison is made only for controls other than the two name fields.
        if (controllo != "txtCognome" && controllo != "txtNome")
            QCOMPARE(Hex(recordSalvato(1).mid(offset, byte)), Hex(Atteso(vicino, byte)));
    }

    // An unchecked box saves "No".
    void flagSalvato()
    {
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", "Mario");
        f->SalvaScheda();
        // Slot at offset 1502: length 02, then the two characters of "No".
        QCOMPARE(Hex(recordSalvato(1).mid(1502, 3)), QString("02 4e 6f"));
        Figlio<QCheckBox>(f, "chkRicontatta")->setChecked(true);
        f->SalvaScheda();
        // The second save overwrites record 1 with "Sì" in the slot.
        QCOMPARE(Hex(recordSalvato(1).mid(1502, 3)), QString("02 53 ec"));
        // An empty card but for the two names stores every other field empty.
        QByteArray r = recordSalvato(1);
        // Surname and name slots exactly as Atteso builds them.
        QCOMPARE(r.left(102), Atteso("Rossi", 51) + Atteso("Mario", 51));
        // Clears the flag bytes, so every byte after offset 102 must be zero: 3011 - 102 = 2909.
        r.replace(1502, 3, QByteArray(3, '\0'));
        QCOMPARE(r.mid(102).count('\0'), kDim - 102);
    }

    // Append versus overwrite, and the messages of each.
    void accodaESovrascrive()
    {
        // The first save of a new card appends and sets the position to 1.
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", "Mario");
        Clic(f, "cmdSalva");
        QCOMPARE(b.leggi(kArchivio).size(), kDim);
        QCOMPARE(posizione(), QString("1"));
        QCOMPARE(b.ultimo().testo, kInserita);
        // Saved again without reloading: overwritten, never appended twice.
        Imposta(f, "txtNome", "Luigi");
        Clic(f, "cmdSalva");
        QCOMPARE(b.leggi(kArchivio).size(), kDim);
        QCOMPARE(posizione(), QString("1"));
        QCOMPARE(b.ultimo().testo, kModificata);
        // Length byte 05 plus "Luigi" are the first six bytes of the name slot.
        QCOMPARE(recordSalvato(1).mid(51, 6), Atteso("Luigi", 51).left(6));

        // The archive is replaced by five records, A to E.
        archivio({Record("A"), Record("B"), Record("C"), Record("D"), Record("E")});
        Clic(f, "cmdPrimo");
        // First, then three steps forward, reaches record 4.
        for (int i = 0; i < 3; ++i)
            Clic(f, "cmdAvanti");
        QCOMPARE(posizione(), QString("4"));
        const QByteArray prima = b.leggi(kArchivio);
        Imposta(f, "txtNome", "Cambiato");
        Clic(f, "cmdSalva");
        const QByteArray dopo = b.leggi(kArchivio);
        QCOMPARE(dopo.size(), prima.size());
        QCOMPARE(posizione(), QString("4"));
        // Records 1 to 3 and record 5 are byte-identical; only record 4, at offset 3 × kDim,
        // changed.
        QCOMPARE(dopo.left(3 * kDim), prima.left(3 * kDim));
        QCOMPARE(dopo.mid(4 * kDim), prima.mid(4 * kDim));
        // Decodes record 4 to check the new name landed there.
        QCOMPARE(Scheda(TCliente(), dopo.mid(3 * kDim, kDim)).testo("Nome"), QString("Cambiato"));

        // A new card saved after five records becomes record 6 at the end.
        Clic(f, "cmdNuovo");
        Imposta(f, "txtCognome", "Nuovo");
        Imposta(f, "txtNome", "Cliente");
        Clic(f, "cmdSalva");
        QCOMPARE(posizione(), QString("6"));
        QCOMPARE(b.leggi(kArchivio).size(), 6 * kDim);
    }

    // Only whole records count; the next append overwrites the incomplete tail.
    void codaIncompleta()
    {
        // Two records plus 1000 stray bytes: 7022 bytes hold 7022 / 3011 = 2 whole records.
        archivio({Record("Primo"), Record("Secondo")}, QByteArray(1000, '\x7f'));
        Clic(f, "cmdUltimo");
        QCOMPARE(posizione(), QString("2"));
        QCOMPARE(Testo(f, "txtCognome"), QString("Secondo"));
        // Forward from record 2 finds only the tail and does not move.
        Clic(f, "cmdAvanti"); // the tail is no record
        QCOMPARE(posizione(), QString("2"));
        Clic(f, "cmdNuovo");
        Imposta(f, "txtCognome", "Terzo");
        Imposta(f, "txtNome", "Mario");
        Clic(f, "cmdSalva");
        QCOMPARE(posizione(), QString("3"));
        const QByteArray tutto = b.leggi(kArchivio);
        // The third record starts at 6022, so 6022 + 3011 = 9033 bytes: the stray tail is
        // overwritten, not kept before it.
        QCOMPARE(tutto.size(), 3 * kDim);
        QCOMPARE(Scheda(TCliente(), tutto.mid(2 * kDim)).testo("Cognome"), QString("Terzo"));
    }

    // The arrows: n records in the archive, p in the label (0 a new card).
    void navigazione_data()
    {
        // Number of records written to the archive before the arrow.
        QTest::addColumn<int>("n");
        // Position put in the label before the arrow; 0 leaves it empty, as on a new card.
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("freccia");
        QTest::addColumn<QString>("dopo");   // the label afterwards
        QTest::addColumn<bool>("messaggio"); // the empty-archive notice
        QTest::newRow("primo, vuoto") << 0 << 0 << "cmdPrimo"
                                      << "" << true;
        QTest::newRow("indietro, vuoto") << 0 << 0 << "cmdIndietro"
                                         << "" << true;
        // Back from position 1 stays at 1 with no notice, even with an empty archive.
        QTest::newRow("indietro da 1, vuoto") << 0 << 1 << "cmdIndietro"
                                              << "1" << false;
        QTest::newRow("avanti, vuoto") << 0 << 0 << "cmdAvanti"
                                       << "" << true;
        // Forward from a position on an empty archive empties the label and shows the notice.
        QTest::newRow("avanti da 3, vuoto svuota") << 0 << 3 << "cmdAvanti"
                                                   << "" << true;
        QTest::newRow("ultimo, vuoto") << 0 << 0 << "cmdUltimo"
                                       << "" << true;
        QTest::newRow("primo, nuova") << 3 << 0 << "cmdPrimo"
                                      << "1" << false;
        QTest::newRow("indietro, nuova") << 3 << 0 << "cmdIndietro"
                                         << "1" << false;
        QTest::newRow("avanti, nuova") << 3 << 0 << "cmdAvanti"
                                       << "1" << false;
        // From a new card, Last goes to record 3 and the other arrows go to record 1.
        QTest::newRow("ultimo, nuova") << 3 << 0 << "cmdUltimo"
                                       << "3" << false;
        QTest::newRow("indietro da 1") << 3 << 1 << "cmdIndietro"
                                       << "1" << false;
        // Back from the last record goes to the one before it.
        QTest::newRow("indietro da 3") << 3 << 3 << "cmdIndietro"
                                       << "2" << false;
        QTest::newRow("avanti da 2") << 3 << 2 << "cmdAvanti"
                                     << "3" << false;
        // Forward from the last record stays there without reloading.
        QTest::newRow("avanti dall'ultima") << 3 << 3 << "cmdAvanti"
                                            << "3" << false;
        QTest::newRow("primo da 2") << 3 << 2 << "cmdPrimo"
                                    << "1" << false;
        QTest::newRow("ultimo da 1") << 3 << 1 << "cmdUltimo"
                                     << "3" << false;
    }
    void navigazione()
    {
        QFETCH(int, n);
        QFETCH(int, p);
        QFETCH(QString, freccia);
        QFETCH(QString, dopo);
        QFETCH(bool, messaggio);
        QList<QByteArray> r;
        for (int i = 1; i <= n; ++i)
            r << Record("Cognome" + QByteArray::number(i));
        archivio(r);
        // Any number in the label is taken as the card's current record.
        f->lblPosizione()->setText(p ? QString::number(p) : QString());
        // A draft surname tells whether a record was loaded over the card.
        Imposta(f, "txtCognome", "Bozza");
        Clic(f, freccia);
        QCOMPARE(posizione(), dopo);
        if (messaggio) {
            QCOMPARE(b.messaggi.size(), 1);
            QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Informazione));
            QCOMPARE(b.messaggi[0].testo, kVuoto);
            QCOMPARE(Testo(f, "txtCognome"), QString("Bozza")); // the card is kept
        } else {
            QVERIFY(b.messaggi.isEmpty());
            // A record was loaded only if the label changed. With n = 3 and p = 0, cmdPrimo shows
            // "Cognome1"; with p = 3, cmdAvanti keeps "Bozza".
            const bool caricata = dopo.toInt() != p;
            QCOMPARE(Testo(f, "txtCognome"),
                     caricata ? QString("Cognome") + dopo : QString("Bozza"));
        }
    }

    // A missing archive: an arrow creates it empty, a save creates it with record 1.
    void archivioMancante()
    {
        // The bench starts each test with no archive file.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
        Clic(f, "cmdPrimo");
        // An arrow leaves an empty file behind and reports the archive as empty.
        QVERIFY(QFile::exists(b.percorso(kArchivio)));
        QCOMPARE(b.leggi(kArchivio).size(), 0);
        QCOMPARE(b.ultimo().testo, kVuoto);
    }

    // Loading fills every field trimmed, the attachment labels too; a flag that is neither
    // "Sì" nor "No" leaves the box as it was; a damaged length byte reads as the capacity.
    void caricamento()
    {
        // Surname with blanks around it, and the flag as "Sì" in code-page bytes.
        QByteArray r1 = Record("  Rossi ", "Mario", "S\xec");
        r1.replace(1505, 251, Atteso("foto.jpg", 251));
        r1.replace(2258, 251, Atteso("Patente", 251));
        // "si" is neither flag value, so the box keeps its state from the record before.
        QByteArray r2 = Record("Bianchi", "Anna", "si");
        // The length byte 200 exceeds the 1-character slot, so exactly one character ("F") is
        // read.
        r2[153] = char(200); // Sesso: length 200 in a field of 1
        r2[154] = 'F';
        // "No" unticks the box.
        QByteArray r3 = Record("Verdi", "Carlo", "No");
        archivio({r1, r2, r3});
        Clic(f, "cmdPrimo");
        QCOMPARE(Testo(f, "txtCognome"), QString("Rossi"));
        QCOMPARE(Testo(f, "lblFile01"), QString("foto.jpg"));
        QCOMPARE(Testo(f, "lblDesc01"), QString("Patente"));
        QVERIFY(Figlio<QCheckBox>(f, "chkRicontatta")->isChecked());
        Clic(f, "cmdAvanti");
        QCOMPARE(Testo(f, "txtCognome"), QString("Bianchi"));
        QCOMPARE(Testo(f, "txtSesso"), QString("F"));
        QCOMPARE(Testo(f, "lblFile01"), QString());
        QVERIFY(Figlio<QCheckBox>(f, "chkRicontatta")->isChecked()); // "si" is no flag
        Clic(f, "cmdAvanti");
        QVERIFY(!Figlio<QCheckBox>(f, "chkRicontatta")->isChecked());
        // None of these loads shows a message.
        QVERIFY(b.messaggi.isEmpty());

        // The list and search windows load through the same loader, by window name.
        QVERIFY(CaricaScheda("frmClienti", Scheda(TCliente(), r2), 2));
        QCOMPARE(posizione(), QString("2"));
        QCOMPARE(Testo(f, "txtNome"), QString("Anna"));
    }

    void duplica()
    {
        // On a new card, Duplica only warns.
        Clic(f, "cmdDuplica");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QCOMPARE(b.ultimo().testo,
                 QString("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                         "questa è stata inserita in archivio."));

        QByteArray r1 = Record("Rossi", "Mario", "S\xec");
        r1.replace(1505, 251, Atteso("contratto.pdf", 251));
        archivio({r1, Record("Bianchi")});
        Clic(f, "cmdPrimo");
        // An edit not yet saved on the loaded record must reach the duplicate.
        Imposta(f, "txtTarga", "AB123CD"); // an unsaved edit carries over
        // The focus is moved away, to show that Duplica puts it back on the surname.
        f->findChild<QLineEdit *>("txtNote")->setFocus();
        Clic(f, "cmdDuplica");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Informazione));
        QCOMPARE(b.ultimo().testo,
                 QString("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                         "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
        // The duplicate is a new card: empty position, attachments dropped, fields and flag kept.
        QCOMPARE(posizione(), QString());
        QCOMPARE(Testo(f, "lblFile01"), QString());
        QCOMPARE(Testo(f, "txtCognome"), QString("Rossi"));
        QCOMPARE(Testo(f, "txtTarga"), QString("AB123CD"));
        QVERIFY(Figlio<QCheckBox>(f, "chkRicontatta")->isChecked());
        QVERIFY(f->findChild<QLineEdit *>("txtCognome")->hasFocus());
        // Saving the duplicate appends it as record 3.
        Clic(f, "cmdSalva");
        QCOMPARE(posizione(), QString("3"));
        // Record 1 must match the bytes written by archivio exactly.
        QCOMPARE(recordSalvato(1), r1); // the original stays as it was
        const Scheda copia(TCliente(), recordSalvato(3));
        QCOMPARE(copia.testo("Targa"), QString("AB123CD"));
        QCOMPARE(copia.testo("File1"), QString());
    }

    // Required fields, in order, on their trimmed text; nothing is opened or written.
    void obbligatori_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("fuoco");
        // Warning used when the trimmed surname is empty.
        const QString senzaCognome = "Attenzione: per salvare la scheda è necessario indicare il "
                                     "cognome del cliente.";
        // Warning used when the trimmed name is empty.
        const QString senzaNome = "Attenzione: per salvare la scheda è necessario indicare il "
                                  "nome del cliente.";
        QTest::newRow("nessuno") << ""
                                 << "" << senzaCognome << "txtCognome";
        // A surname of blanks counts as missing and is reported before the name.
        QTest::newRow("cognome di spazi") << "   "
                                          << "Mario" << senzaCognome << "txtCognome";
        QTest::newRow("senza nome") << "Rossi"
                                    << "" << senzaNome << "txtNome";
        // Tabs count as blanks for the name too.
        QTest::newRow("nome di spazi e tab") << "Rossi"
                                             << " \t " << senzaNome << "txtNome";
    }
    void obbligatori()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(QString, messaggio);
        QFETCH(QString, fuoco);
        Imposta(f, "txtCognome", cognome);
        Imposta(f, "txtNome", nome);
        // A company name does not satisfy the name requirement.
        Imposta(f, "txtDitta", "Officina Srl"); // a company does not replace the name
        // The focus starts on the notes, so the check proves it moved to the missing field.
        f->findChild<QLineEdit *>("txtNote")->setFocus();
        Clic(f, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QCOMPARE(b.messaggi[0].testo, messaggio);
        QVERIFY(f->findChild<QWidget *>(fuoco)->hasFocus());
        // A failed check must not even create the archive file.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
        QCOMPARE(posizione(), QString());
    }

    // New, show and the fleet picker leave the card as the family says.
    void nuovaEMostra()
    {
        archivio({Record("Rossi", "Mario", "S\xec")});
        Clic(f, "cmdPrimo");
        auto *prov = Figlio<QComboBox>(f, "txtProvRes");
        // A province is selected and an attachment set, to show that Nuovo clears both.
        prov->setCurrentIndex(ElencoProvince().indexOf("MI"));
        Imposta(f, "lblFile02", "x.doc");
        Clic(f, "cmdNuovo");
        // Every slot control, attachment labels included, is empty on the new card.
        for (const Posto &p : kPosti)
            if (QByteArray(p.controllo) != "chkRicontatta")
                QCOMPARE(Testo(f, p.controllo), QString());
        QVERIFY(!Figlio<QCheckBox>(f, "chkRicontatta")->isChecked());
        // The province combo has no entry selected.
        QCOMPARE(prov->currentIndex(), -1);
        QVERIFY(f->findChild<QLineEdit *>("txtCognome")->hasFocus());

        // Leaving and showing again: an empty new card (the customer keeps the list index).
        Clic(f, "cmdPrimo");
        // A selection made just before leaving.
        prov->setCurrentIndex(ElencoProvince().indexOf("RM"));
        Clic(f, "cmdEsci");
        QVERIFY(!f->isVisible());
        QVERIFY(menu->isVisible());
        // Shown again, the card is new and empty. The combo shows no text but keeps RM's index.
        f->mostra();
        QCOMPARE(posizione(), QString());
        QCOMPARE(Testo(f, "txtCognome"), QString());
        QCOMPARE(prov->currentText(), QString());
        QCOMPARE(prov->currentIndex(), ElencoProvince().indexOf("RM"));
    }

    // Return moves along the ring, skipping the check box, and closes on the surname; Tab
    // follows the reading order, the check box included.
    void anelloInvio()
    {
        // Return order over every input field; the check box is not part of it.
        const QStringList anello = {"txtCognome",       "txtNome",
                                    "txtDitta",         "txtSesso",
                                    "txtRecapito",      "txtIndirizzoRes",
                                    "txtProvRes",       "txtComuneRes",
                                    "txtCapRes",        "txtDataNasc",
                                    "txtComuneNasc",    "txtProvNasc",
                                    "txtTelCasa",       "txtTelUff",
                                    "txtTelCel",        "txtPec",
                                    "txtEmail",         "txtCodFisc",
                                    "txtCarta",         "txtScadeCarta",
                                    "txtPartitaIva",    "txtIban",
                                    "txtVeicolo",       "txtMarca",
                                    "txtColore",        "txtImmatricolazione",
                                    "txtAlimentazione", "txtTarga",
                                    "txtQuestioni",     "txtNote",
                                    "txtCodiceDest"};
        // Return from each field must land on the next one; (i + 1) % size sends the last field,
        // txtCodiceDest, back to txtCognome.
        for (int i = 0; i < anello.size(); ++i) {
            QWidget *w = f->findChild<QWidget *>(anello[i]);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            QWidget *prossimo = f->findChild<QWidget *>(anello[(i + 1) % anello.size()]);
            QVERIFY2(prossimo->hasFocus(), qPrintable(anello[i]));
        }
        QStringList tab = anello;
        // In Tab order, the check box sits between txtQuestioni and txtNote.
        tab.insert(tab.indexOf("txtNote"), "chkRicontatta");
        f->findChild<QWidget *>(tab[0])->setFocus();
        // Each Tab from the current focus reaches the next name in the list.
        for (int i = 1; i < tab.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), tab[i]);
        }
    }

    // Typing stops at each field's capacity, whatever the field's filter and rewrite.
    void capacitaDigitazione_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("capacita");
        // Only the text controls; capacity is slot size less one, for example 250 for txtNote.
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
        // Digit-only fields get '7', since letters would be refused and never reach the limit.
        const bool cifre =
            controllo == "txtCapRes" || controllo == "txtCarta" || controllo == "txtPartitaIva";
        // Three keys beyond the capacity; the field must stop at exactly the capacity.
        QTest::keyClicks(w, QString(capacita + 3, cifre ? u'7' : u'k'));
        QCOMPARE(Testo(f, controllo).size(), capacita);
    }

    // Key filters of each field family: set B, set A, digits, none.
    void filtri_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        // Set B fields refuse "è", "&", "°", "/" and "ç" and keep "e" and "'", so the typed sample
        // "eè&°'/ç" leaves "e'".
        const QStringList insiemeB = {
            "txtCognome",   "txtNome",  "txtDitta",  "txtRecapito", "txtIndirizzoRes",
            "txtComuneRes", "txtMarca", "txtColore", "txtTarga",    "txtPec",
            "txtCodFisc",   "txtIban",  "txtProvRes"};
        for (const QString &c : insiemeB)
            QTest::newRow(qPrintable(c + " insieme B"))
                << c << QString::fromUtf8("eè&°'/ç") << QString("e'");
        // Set A accepts "°" but not "è" or "&", and upper-cases: "aè°&" leaves "A°".
        QTest::newRow("codice destinatario insieme A")
            << "txtCodiceDest" << QString::fromUtf8("aè°&") << QString::fromUtf8("A°");
        // Digit-only fields drop letters, commas and blanks: "1a,2 3" leaves "123".
        for (const char *c : {"txtCapRes", "txtCarta", "txtPartitaIva"})
            QTest::newRow(qPrintable(QString(c) + " cifre")) << QString(c) << "1a,2 3"
                                                             << "123";
        // Free fields keep every character typed.
        for (const char *c :
             {"txtComuneNasc", "txtProvNasc", "txtTelCasa", "txtNote", "txtDataNasc", "txtEmail"})
            QTest::newRow(qPrintable(QString(c) + " libero"))
                << QString(c) << QString::fromUtf8("è°") << QString::fromUtf8("è°");
    }
    void filtri()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, digitato);
        QFETCH(QString, atteso);
        QWidget *w = f->findChild<QWidget *>(controllo);
        w->setFocus();
        Digita(w, digitato);
        QString ottenuto = Testo(f, controllo);
        // Upper-casing fields turn a-z into capitals; compare as the field shows it.
        if (controllo == "txtPec" || controllo == "txtCodFisc" || controllo == "txtIban" ||
            controllo == "txtTarga" || controllo == "txtProvRes")
            atteso = atteso.toUpper().left(controllo == "txtProvRes" ? 2 : 99);
        QCOMPARE(ottenuto, atteso);
    }

    // Digits-only keys: Backspace, Delete, Left and Right work; Home and End do nothing;
    // the capacity refuses a sixth postcode digit.
    void tastiCifre()
    {
        auto *cap = Figlio<QLineEdit>(f, "txtCapRes");
        cap->setFocus();
        Digita(cap, "123456");
        // The sixth digit is refused at capacity 5.
        QCOMPARE(cap->text(), QString("12345"));
        QTest::keyClick(cap, Qt::Key_Home);
        // Home does not move the cursor from the end (5).
        QCOMPARE(cap->cursorPosition(), 5);
        // Left puts the cursor at 4 and Backspace removes "4", leaving "1235" with the cursor at
        // 3.
        QTest::keyClick(cap, Qt::Key_Left);
        QTest::keyClick(cap, Qt::Key_Backspace);
        QCOMPARE(cap->text(), QString("1235"));
        // Delete removes the "5" after the cursor, leaving "123".
        QTest::keyClick(cap, Qt::Key_Delete);
        QCOMPARE(cap->text(), QString("123"));
        // Tab still moves along the tab order.
        QTest::keyClick(cap, Qt::Key_Tab);
        // Tab leaves the digit field for the next one in tab order.
        QVERIFY(Figlio<QLineEdit>(f, "txtDataNasc")->hasFocus());
    }

    // Upper-casing and trimming while typing, on key release and on leaving.
    void normalizzazioni()
    {
        auto *pec = Figlio<QLineEdit>(f, "txtPec");
        pec->setFocus();
        Digita(pec, " posta@pec.it ");
        // PEC is trimmed and upper-cased while typing.
        QCOMPARE(pec->text(), QString("POSTA@PEC.IT"));
        auto *email = Figlio<QLineEdit>(f, "txtEmail");
        email->setFocus();
        Digita(email, " Mario.Rossi@Posta.it ");
        // E-mail is trimmed but keeps its case.
        QCOMPARE(email->text(), QString("Mario.Rossi@Posta.it"));
        auto *sesso = Figlio<QLineEdit>(f, "txtSesso");
        sesso->setFocus();
        Digita(sesso, "m");
        // A single typed letter is upper-cased.
        QCOMPARE(sesso->text(), QString("M"));
        auto *cf = Figlio<QLineEdit>(f, "txtCodFisc");
        cf->setFocus();
        Digita(cf, QString::fromUtf8("rss"));
        // The tax code is upper-cased while typing.
        QCOMPARE(cf->text(), QString("RSS"));
    }

    // The province combos: the list, upper-casing, the selection cleared on entry and the
    // text normalised on leaving; a code outside the list is kept.
    void provincia()
    {
        auto *prov = Figlio<QComboBox>(f, "txtProvRes");
        // 112 provinces from "AG" to "VV", with "EE" among them.
        QCOMPARE(prov->count(), 112);
        QCOMPARE(prov->itemText(0), QString("AG"));
        QCOMPARE(prov->itemText(111), QString("VV"));
        QVERIFY(prov->findText("EE") >= 0);
        QVERIFY(prov->isEditable());
        prov->setFocus();
        // The leading blank is dropped and the code upper-cased while typing.
        Digita(prov, " mi");
        QCOMPARE(prov->currentText(), QString("MI"));
        // Focus goes elsewhere, so the next setFocus really enters the combo.
        Figlio<QLineEdit>(f, "txtComuneRes")->setFocus();

        // Entering with "RM" selected leaves the text and no entry selected.
        prov->setCurrentIndex(prov->findText("RM"));
        // Entering drops the selected index but keeps its text on show.
        prov->setFocus(Qt::MouseFocusReason);
        QCOMPARE(prov->currentIndex(), -1);
        QCOMPARE(prov->currentText(), QString("RM"));

        auto *nasc = Figlio<QComboBox>(f, "txtProvNasc");
        // Text set by code stays raw until the field is left.
        nasc->setEditText(" rm");
        nasc->setFocus(Qt::MouseFocusReason);
        // Leaving by Tab runs the exit normaliser: " rm" becomes "RM".
        Figlio<QLineEdit>(f, "txtTelCasa")->setFocus(Qt::TabFocusReason);
        QCOMPARE(nasc->currentText(), QString("RM"));

        nasc->setFocus(Qt::MouseFocusReason);
        nasc->setEditText("");
        // "xx" is not in the list but is kept, upper-cased, as the combo's text.
        Digita(nasc, "xx");
        Figlio<QLineEdit>(f, "txtTelCasa")->setFocus(Qt::TabFocusReason);
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", "Mario");
        f->SalvaScheda();
        // Saved at offset 399 as 02 'X' 'X', even though "XX" is not a listed code.
        QCOMPARE(Hex(recordSalvato(1).mid(399, 3)), Hex(Atteso("XX", 3)));
    }

    // Hints: a command writes its sentence, a field leaves the bar, the background empties it.
    void suggerimenti()
    {
        // The same hover event as MuoviSopra: a mouse move at (2, 2) with no buttons.
        auto muovi = [](QWidget *w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        // The offscreen screen is smaller than the card: give the window its designed room.
        f->setWindowState(Qt::WindowNoState);
        // Hovers would miss controls outside the offscreen screen's area at the maximised size.
        f->resize(1100, 760);
        const QList<Suggerimento> frasi = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda "
                           "duplicando i dati correnti."},
            {"cmdFile", "Allega file alla scheda corrente."},
            {"cmdSalva", "Salva la scheda corrente in archivio."},
            {"cmdTrova", "Trova una scheda in archivio."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdPDF", "Esporta la scheda in formato PDF."},
            {"cmdRicontatta", "Visualizza l'elenco dei clienti da ricontattare."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdPrimo", "Visualizza la prima scheda in archivio."},
            {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
            {"btnCarta", "Controlla il numero di carta di credito."},
            {"btnIban", "Controlla l'IBAN."},
            {"chkRicontatta",
             QString::fromUtf8(
                 "Annota che il cliente è da ricontattare per questioni in sospeso.")},
            {"impAutomezzo", "Importa i dati dal parco automezzi."},
        };
        // Hovering each command or picture button writes its sentence in the bar.
        for (const Suggerimento &s : frasi) {
            muovi(f->findChild<QWidget *>(s.controllo));
            QCOMPARE(f->panInfo()->text(), s.frase);
        }
        // A field has no sentence, so the bar keeps the last one written (impAutomezzo's).
        muovi(Figlio<QLineEdit>(f, "txtCognome"));
        QCOMPARE(f->panInfo()->text(), frasi.last().frase);
        // The captions and the hint text lie on the background.
        for (const char *sfondo : {"panControlli", "shpFrecce", "lblPosizione", "grpSezione01",
                                   "lblCognome", "panInfo"}) {
            // A sentence is written first, so each background widget is seen to empty the bar.
            muovi(Figlio<QAbstractButton>(f, "cmdSalva"));
            QVERIFY(!f->panInfo()->text().isEmpty());
            muovi(f->findChild<QWidget *>(sfondo));
            QVERIFY2(f->panInfo()->text().isEmpty(), sfondo);
        }
    }

    // The archive cannot be opened (a folder where the file should be) or written (a link
    // to a full device): every command reports the access error and writes nothing.
    void archivioInaccessibile_data()
    {
        // Command to click, and whether a folder (true) or a link to a full device (false) stands
        // at the archive path.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<bool>("cartella");
        for (const char *c :
             {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdSalva", "cmdDuplica"})
            QTest::newRow(c) << c << true;
        QTest::newRow("cmdSalva, disco pieno") << "cmdSalva" << false;
    }
    void archivioInaccessibile()
    {
        QFETCH(QString, comando);
        QFETCH(bool, cartella);
        // A folder cannot be opened as the archive file; /dev/full opens but every write fails.
        if (cartella)
            QVERIFY(QDir().mkdir(b.percorso(kArchivio)));
        else
            QVERIFY(QFile::link("/dev/full", b.percorso(kArchivio)));
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", "Mario");
        Imposta(f, "lblFile01", "a.pdf");
        // Duplica needs a record position to get past its warning and reach the archive.
        if (comando == "cmdDuplica") f->lblPosizione()->setText("1");
        Clic(f, comando);
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Errore));
        QCOMPARE(b.messaggi[0].testo, kAccesso);
        QCOMPARE(Testo(f, "txtCognome"), QString("Rossi"));
        // Position stays empty: nothing was loaded or saved.
        QCOMPARE(posizione(), QString());
        // Duplicate had already made the card a new one without attachments.
        QCOMPARE(Testo(f, "lblFile01"), comando == "cmdDuplica" ? QString() : QString("a.pdf"));
        // The folder or link is still in place afterwards.
        QVERIFY(QFileInfo(b.percorso(kArchivio)).isDir() == cartella);
    }

    // Another workstation shortened the archive: the card's position now lies beyond the
    // end. Saving must not write a gap, stepping must not crash.
    void archivioAccorciato()
    {
        // The card ends up on record 5 of five.
        archivio({Record("A"), Record("B"), Record("C"), Record("D"), Record("E")});
        Clic(f, "cmdUltimo");
        QCOMPARE(posizione(), QString("5"));
        // The archive is rewritten with only two records while the card still says 5.
        archivio({Record("A"), Record("B")});
        const QByteArray prima = b.leggi(kArchivio);
        Imposta(f, "txtNome", "Modificato");
        // Saving at 5 would leave records 3 and 4 as a gap, so it reports the access error and
        // writes nothing.
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kAccesso);
        QCOMPARE(b.leggi(kArchivio), prima);
        QCOMPARE(posizione(), QString("5"));
        // Record 4 lies beyond the end, so Back reports the error and keeps the edited card.
        Clic(f, "cmdIndietro"); // record 4 is gone
        QCOMPARE(b.ultimo().testo, kAccesso);
        QCOMPARE(Testo(f, "txtNome"), QString("Modificato"));
        // Forward from a position past the end does nothing and shows nothing.
        Clic(f, "cmdAvanti"); // past the end: nothing
        QVERIFY(b.messaggi.isEmpty());
        // Last reads the real count, 2.
        Clic(f, "cmdUltimo");
        QCOMPARE(posizione(), QString("2"));
        // Exactly one past the end is the next record: written there, nothing skipped.
        f->lblPosizione()->setText("3");
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        QCOMPARE(b.leggi(kArchivio).size(), 3 * kDim);
    }

    // E-mail: the quoted mailto text, also with an empty field.
    void email_data()
    {
        QTest::addColumn<QString>("indirizzo");
        QTest::addColumn<QString>("atteso");
        // Blanks are trimmed and the mailto text is handed to the shell in quotes.
        QTest::newRow("indirizzo") << "  mario@posta.it "
                                   << "\"mailto:mario@posta.it\"";
        // An empty field still opens "mailto:" with nothing after it.
        QTest::newRow("vuoto") << ""
                               << "\"mailto:\"";
    }
    void email()
    {
        QFETCH(QString, indirizzo);
        QFETCH(QString, atteso);
        Imposta(f, "txtEmail", indirizzo);
        Clic(f, "btnEmail");
        QCOMPARE(b.aperti, QStringList{atteso});
    }

    // The four check buttons open their dialog with the trimmed field text; a tax-code field
    // of digits only opens the VAT-number check. Nothing comes back into the card.
    void controlli_data()
    {
        // Name of the button to click beside the field.
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("dialogo");
        // Object name of the dialog's input line that should receive the field text.
        QTest::addColumn<QString>("ingresso");
        QTest::newRow("codice fiscale") << "btnCodFisc"
                                        << "txtCodFisc"
                                        << " RSSMRA80A01H501U "
                                        << "TfrmCodFisc"
                                        << "txtCodFisc";
        QTest::newRow("codice fiscale vuoto") << "btnCodFisc"
                                              << "txtCodFisc"
                                              << ""
                                              << "TfrmCodFisc"
                                              << "txtCodFisc";
        // A tax code of digits only opens the VAT-number dialog instead, filling its VAT input.
        QTest::newRow("codice fiscale di cifre") << "btnCodFisc"
                                                 << "txtCodFisc"
                                                 << "01234567890"
                                                 << "TfrmPartitaIva"
                                                 << "txtPartitaIva";
        QTest::newRow("partita IVA") << "btnPartitaIva"
                                     << "txtPartitaIva"
                                     << "01234567890 "
                                     << "TfrmPartitaIva"
                                     << "txtPartitaIva";
        // The card dialog's input line is named txtNumero.
        QTest::newRow("carta") << "btnCarta"
                               << "txtCarta"
                               << " 4111111111111111"
                               << "TfrmCarta"
                               << "txtNumero";
        QTest::newRow("IBAN") << "btnIban"
                              << "txtIban"
                              << "IT60X0542811101000000123456"
                              << "TfrmIban"
                              << "txtIban";
    }
    void controlli()
    {
        QFETCH(QString, pulsante);
        QFETCH(QString, campo);
        QFETCH(QString, valore);
        QFETCH(QString, dialogo);
        QFETCH(QString, ingresso);
        Imposta(f, campo, valore);
        QString classe, testo;
        // The zero-delay timer fires inside the modal dialog's own event loop, after Clic has
        // opened it: it reads the class and input, then closes the dialog so Clic returns.
        QTimer::singleShot(0, this, [&] {
            QWidget *d = QApplication::activeModalWidget();
            QVERIFY(d);
            classe = d->metaObject()->className();
            if (auto *e = d->findChild<QLineEdit *>(ingresso)) testo = e->text();
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        Clic(f, pulsante);
        QCOMPARE(classe, dialogo);
        // The dialog gets the field text without its outer blanks.
        QCOMPARE(testo, valore.trimmed());
        // The field keeps its untrimmed value: nothing comes back from the dialog.
        QCOMPARE(Testo(f, campo), valore);
    }

    // The attachments dialog gets the key and the six slots of the card.
    void allegati()
    {
        // Slot 2 of the card, index 1 in the dialog's arrays.
        Imposta(f, "lblFile02", " preventivo.pdf ");
        Imposta(f, "lblDesc02", "Preventivo");
        QString chiave, file, desc;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<TfrmAllegaCartella *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The dialog is opened with the caller key "clienti".
            chiave = d->ChiaveChiamante();
            file = d->txtFile[1]->text();
            desc = d->txtDesc[1]->text();
            // Cancel, so nothing is written back.
            d->btnAnnulla->click();
        });
        Clic(f, "cmdFile");
        QCOMPARE(chiave, QString("clienti"));
        QCOMPARE(file, QString("preventivo.pdf"));
        QCOMPARE(desc, QString("Preventivo"));
    }

    // The help window: its title and the ten paragraphs in their order.
    void guida()
    {
        // Opens the help for the editor and returns its topic and text.
        const auto [argomento, testo] = LeggiGuidaAperta(f);
        QCOMPARE(argomento, QString("Applicazione Anagrafica Clienti."));
        // Paragraphs are separated by blank CRLF lines; each must start with its fixed opening.
        const QStringList paragrafi = testo.split("\r\n\r\n");
        const QStringList inizi = {
            "L'applicazione Anagrafica Clienti è utile per velocizzare la compilazione delle "
            "Schede di Lavoro e dei preventivi",
            "Nell'archivio anagrafico è possibile annotare cognome, nome, denominazione della "
            "Ditta",
            "La scheda del cliente consente, inoltre, di registrare le informazioni relative "
            "all'automezzo di sua proprietà",
            "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo",
            "Se esistono importanti questioni in sospeso con il cliente",
            "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative "
            "allo stesso cliente",
            "Per trovare le schede dei clienti in archivio è possibile utilizzare uno o più filtri "
            "di ricerca contemporaneamente.",
            "La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a "
            "tre "
            "file di qualsiasi genere",
            "Appositi pulsanti consentono di controllare la validità del codice fiscale del "
            "cliente",
            "La scheda di ogni singolo cliente può essere stampata su carta o salvata in un file "
            "PDF, mentre l'intero archivio può essere esportato in un file di Microsoft Excel."};
        QCOMPARE(paragrafi.size(), 10);
        for (int i = 0; i < 10; ++i)
            QVERIFY2(paragrafi[i].startsWith(inizi[i]), qPrintable(paragrafi[i]));
    }

    // The record card: filled from the controls, unsaved edits included.
    void schedaStampata()
    {
        // Values set without saving; the print must take them from the controls.
        Imposta(f, "txtCognome", " Rossi ");
        Imposta(f, "txtNome", QString::fromUtf8("Niccolò"));
        Imposta(f, "txtComuneNasc", QString::fromUtf8("Forlì"));
        Imposta(f, "txtProvNasc", "FC");
        Imposta(f, "txtCarta", "4111111111111111");
        Imposta(f, "txtScadeCarta", "12/27");
        Imposta(f, "txtColore", "ZFA123");
        Imposta(f, "txtNote", "Richiamare [lunedì]");
        Imposta(f, "txtSesso", "M");
        // The print job is captured by the bench instead of reaching a printer.
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe.size(), 1);
        // First page of the first captured job.
        const PaginaReport &p = b.stampe[0][0];
        QCOMPARE(p.Oggetto("txtTitolo")->testo, QString("SCHEDA ANAGRAFICA CLIENTE"));
        QCOMPARE(p.Oggetto("titCampo01")->testo, QString("Cognome e nome:"));
        // Surname trimmed and joined to the name with one blank.
        QCOMPARE(p.Oggetto("txtCampo01")->testo, QString::fromUtf8("Rossi Niccolò"));
        // Birthplace and province joined with a blank.
        QCOMPARE(p.Oggetto("txtCampo03")->testo, QString::fromUtf8("Forlì FC"));
        QCOMPARE(p.Oggetto("titCampo16")->testo, QString("Carta di credito:"));
        // "N. ", the number, the separator and the expiry date.
        QCOMPARE(p.Oggetto("txtCampo16")->testo,
                 QString("N. 4111111111111111  -  Scadenza: 12/27"));
        // Row 21 starts with the empty registration date, then the separator and the frame number
        // from txtColore.
        QCOMPARE(p.Oggetto("txtCampo21")->testo, QString("  -  Telaio: ZFA123"));
        QCOMPARE(p.Oggetto("txtCampo24")->testo, QString::fromUtf8("Richiamare [lunedì]"));
        // The footer's date and time are compared exactly.
        QCOMPARE(p.Oggetto("txtCalce")->testo,
                 QString("Stampa eseguita in data 05/03/2024 alle ore 09:07:05"));
        QVERIFY(b.messaggi.isEmpty());
        // Printing neither reads nor creates the archive.
        QVERIFY(!QFile::exists(b.percorso(kArchivio))); // nothing read or written
    }

    // An empty card: single blanks in rows 1, 3 and 7, the bare separators in 16 and 21.
    void schedaVuota()
    {
        // A blank new card printed without any value set.
        Clic(f, "cmdStampa");
        const PaginaReport &p = b.stampe[0][0];
        const QStringList titoli = {"Cognome e nome:",
                                    "Data di nascita:",
                                    "Comune di nascita:",
                                    "Codice Destinatario:",
                                    "Telefono preferenziale:",
                                    "Indirizzo di residenza:",
                                    "Comune di residenza:",
                                    "Denominazione Ditta:",
                                    "Tel. casa:",
                                    "Tel. ufficio:",
                                    "Tel. cellulare:",
                                    "Indirizzo PEC:",
                                    "E-mail:",
                                    "Codice fiscale:",
                                    "Partita IVA:",
                                    "Carta di credito:",
                                    "IBAN:",
                                    "Tipo veicolo:",
                                    "Marca e modello:",
                                    "Targa:",
                                    "Data immatricolazione:",
                                    "Alimentazione:",
                                    "Questioni in sospeso:",
                                    "Note:"};
        // Rows "01" to "24", each with its title and its expected empty form.
        for (int k = 1; k <= 24; ++k) {
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            QCOMPARE(p.Oggetto("titCampo" + n)->testo, titoli[k - 1]);
            QString atteso;
            // Rows that join two fields with a blank are left with that blank alone.
            if (k == 1 || k == 3 || k == 7) atteso = " ";
            // "N. " plus an empty number, then "  -  Scadenza: " with no date.
            if (k == 16) atteso = "N.   -  Scadenza: ";
            if (k == 21) atteso = "  -  Telaio: ";
            QCOMPARE(p.Oggetto("txtCampo" + n)->testo, atteso);
        }
    }

    // PDF: written to Cliente.pdf, then the question; Yes opens the quoted path.
    void pdf_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("si") << true;
        QTest::newRow("no") << false;
    }
    void pdf()
    {
        QFETCH(bool, si);
        // The bench answers the question box with Yes or No.
        b.risposta = si ? QMessageBox::Yes : QMessageBox::No;
        Imposta(f, "txtCognome", "Rossi");
        Imposta(f, "txtNome", QString::fromUtf8("Niccolò"));
        Imposta(f, "txtQuestioni", QString::fromUtf8("Saldo di € 120,00"));
        Clic(f, "cmdPDF");
        // Cliente.pdf inside the bench folder.
        const QString percorso = b.percorso("Cliente.pdf");
        QVERIFY(QFileInfo(percorso).size() > 0);
        // A copy is kept when BRENNOMAR_CATTURE names a folder.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE")) {
            QFile::remove(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/Cliente.pdf");
            QFile::copy(percorso, qEnvironmentVariable("BRENNOMAR_CATTURE") + "/Cliente.pdf");
        }
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Domanda));
        QCOMPARE(b.messaggi[0].testo,
                 QString("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                         "Si vuole aprire il file?"));
        // Only Yes opens the PDF, with its path quoted.
        QCOMPARE(b.aperti, si ? QStringList{"\"" + percorso + "\""} : QStringList());
    }

    // A PDF that cannot be written: the report layer's error, no question, nothing opened.
    void pdfNonScrivibile()
    {
        // A folder at the PDF's path makes the export fail.
        QVERIFY(QDir().mkdir(b.percorso("Cliente.pdf")));
        Clic(f, "cmdPDF");
        // The failure is reported once through the report layer, not as a message box.
        QCOMPARE(b.erroriReport.size(), 1);
        QVERIFY(b.messaggi.isEmpty());
        QVERIFY(b.aperti.isEmpty());
    }

    // The preview shows the same card, at the preview's own zoom.
    void anteprima()
    {
        Imposta(f, "txtCognome", "Rossi");
        bool vista = false;
        // Runs inside the preview's modal loop: checks its zoom and size, prints from it and
        // closes it.
        QTimer::singleShot(0, this, [&] {
            auto *a = qobject_cast<AnteprimaReport *>(QApplication::activeModalWidget());
            QVERIFY(a);
            vista = true;
            QCOMPARE(a->findChild<QComboBox *>("cmbZoom")->currentText(), QString("Pagina intera"));
            QVERIFY(!a->isMaximized());
            a->findChild<QPushButton *>("btnStampa")->click();
            a->findChild<QPushButton *>("btnChiudi")->click();
        });
        Clic(f, "cmdAnteprima");
        QVERIFY(vista);
        QCOMPARE(b.stampe.size(), 1);
        // The empty name still leaves the joining blank after "Rossi".
        QCOMPARE(b.stampe[0][0].Oggetto("txtCampo01")->testo, QString("Rossi "));
    }
};

// A full application object, since the editor and its dialogs are widgets.
QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
