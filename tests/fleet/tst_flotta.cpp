// The fleet editor: the bytes it saves, its required fields, navigation and duplicate, its
// own field behaviours, the commands that open other windows, and the vehicle card.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "ui/AllegaCartella.h"
#include "ui/AnteprimaReport.h"
#include "ui/ChiaveChiamante.h"
#include "ui/CodFisc.h"
#include "ui/Dialogo.h"
#include "ui/Guida.h"
#include "ui/PartitaIva.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace
{
// Name of the archive file the editor reads and writes; tests build it with b.scrivi, read it back
// with b.leggi and get its full path through b.percorso.
const QString kArchivio = QStringLiteral("Flotta_Automezzi.pro");
// Size of one vehicle record in bytes: the last field, lblDesc03, starts at 3384 and takes 251
// bytes, and 3384 + 251 = 3635.
constexpr int kDim = 3635;

// The vehicle record as the documentation gives it: control, offset, bytes.
struct Posto {
    const char *controllo;
    int offset;
    int byte;
};
// The offsets run back to back except for 1875..1877, between txtRecapito (1824 + 51 = 1875) and
// txtNote (1878). Those three bytes hold the for-sale flag that Veicolo writes. Each field's text
// capacity is its byte count minus one.
const Posto kPosti[] = {
    {"txtVeicolo", 0, 51},       {"txtMarca", 51, 51},          {"txtModello", 102, 51},
    {"txtColore", 153, 51},      {"txtAlimentazione", 204, 51}, {"txtTarga", 255, 31},
    {"txtImpianti", 286, 251},   {"txtTelaio", 537, 51},        {"txtImmatricolazione", 588, 31},
    {"txtCilindrata", 619, 31},  {"txtCavalli", 650, 31},       {"txtDataAcq", 681, 31},
    {"txtPrezzoAcq", 712, 31},   {"txtTelepass", 743, 51},      {"txtPosti", 794, 31},
    {"txtPeso", 825, 31},        {"txtViacard", 856, 51},       {"txtLitro", 907, 31},
    {"txtUso", 938, 51},         {"txtPneumatici", 989, 121},   {"txtAssi", 1110, 31},
    {"txtAmbientale", 1141, 31}, {"txtOfficina", 1172, 251},    {"txtCompagnia", 1423, 51},
    {"txtIncidenti", 1474, 251}, {"txtStato", 1725, 31},        {"txtConducente", 1756, 51},
    {"txtCodFisc", 1807, 17},    {"txtRecapito", 1824, 51},     {"txtNote", 1878, 251},
    {"lblFile01", 2129, 251},    {"lblFile02", 2380, 251},      {"lblFile03", 2631, 251},
    {"lblDesc01", 2882, 251},    {"lblDesc02", 3133, 251},      {"lblDesc03", 3384, 251},
};

// Builds a length-prefixed field: byte 0 is the text length, the text follows, and the rest stays
// zero. For example, Atteso("No", 3) gives 02 4e 6f. Callers keep testo shorter than byte, and the
// length is stored in a single char.
QByteArray Atteso(const QByteArray &testo, int byte)
{
    QByteArray b(byte, '\0');
    b[0] = char(testo.size());
    for (int i = 0; i < testo.size(); ++i)
        b[1 + i] = testo[i];
    return b;
}

// A vehicle built by hand at the documented offsets.
QByteArray Veicolo(const QByteArray &marca, const QByteArray &flag = "No",
                   const QByteArray &file = {})
{
    // The record starts zero-filled. Only the four required fields, the flag and optionally the
    // first attachment are written, so a record loaded from it needs nothing else to be complete.
    QByteArray r(kDim, '\0');
    r.replace(0, 51, Atteso("Autovettura", 51));
    r.replace(51, 51, Atteso(marca, 51));
    r.replace(102, 51, Atteso("Panda", 51));
    r.replace(255, 31, Atteso("AB123CD", 31));
    // The flag sits in the three-byte gap at 1875 that no kPosti entry covers. "No" clears the box
    // on load, "S\xec" sets it, and other text leaves it as it was (see caricamento).
    r.replace(1875, 3, Atteso(flag, 3));
    // The attachment name goes into lblFile01's slot at 2129. Without a file the slot stays zeros.
    if (!file.isEmpty()) r.replace(2129, 251, Atteso(file, 251));
    return r;
}

// Fills the four fields the save checks before writing, so a save in another test is not stopped
// by the required-field warning.
void Obbligatori(QWidget *f)
{
    Imposta(f, "txtVeicolo", "Autovettura");
    Imposta(f, "txtMarca", "Fiat");
    Imposta(f, "txtModello", "Panda");
    Imposta(f, "txtTarga", "AB123CD");
}
} // namespace

// One editor instance, f, serves every test function. init shows it again before each one, so each
// test starts from the state that opening the editor produces, with the bench reset and its
// message log empty.
class TestFlotta : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Created once in initTestCase and registered with Finestre. cleanupTestCase releases it
    // through Finestre::distruggiTutte.
    TfrmFlotta *f = nullptr;

    // Writes the records end to end, followed by an optional tail of stray bytes used to simulate
    // a torn archive. A failed write makes QVERIFY return from this helper only, not from the
    // calling test.
    void archivio(const QList<QByteArray> &record, const QByteArray &coda = {})
    {
        QByteArray tutto;
        for (const QByteArray &r : record)
            tutto += r;
        QVERIFY(b.scrivi(kArchivio, tutto + coda));
    }
    // k is 1-based: record 8 starts at 7 * 3635 = 25445, the offset flagEPosizioni reads directly.
    // A k past the end gives a short or empty array.
    QByteArray recordSalvato(int k) { return b.leggi(kArchivio).mid((k - 1) * kDim, kDim); }
    // The 1-based number of the record shown. It is empty for a card that has not been saved or
    // loaded.
    QString posizione() { return f->lblPosizione()->text(); }
    QCheckBox *disponibile() { return Figlio<QCheckBox>(f, "chkDisponibile"); }

private slots:
    // frmAvvio is registered as a plain widget so that closing the editor has a menu window to
    // show. frmTrovaFlotta is registered as a factory, so cmdTrova builds a fresh search window
    // each time it is clicked.
    void initTestCase()
    {
        Finestre::registra("frmAvvio", new QWidget);
        f = new TfrmFlotta;
        Finestre::registra("frmFlotta", f, &frmFlotta);
        Finestre::registraFabbrica<TfrmTrovaFlotta>("frmTrovaFlotta");
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    // Hiding before mostra makes every test go through the editor's opening path, which empties
    // the card (see chiusuraESvuotamento). Clearing messaggi afterwards keeps the opening's own
    // messages out of the test's checks.
    void init()
    {
        b.prepara();
        f->hide();
        f->mostra();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QApplication::setActiveWindow(f);
        b.messaggi.clear();
    }
    void cleanup() { b.chiudi(); }

    // Checks how the editor looks right after opening. With BRENNOMAR_CATTURE set, it also fills a
    // sample card, saves a screenshot into that folder and empties the card again.
    void finestra()
    {
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Parco Automezzi"));
        QVERIFY(f->windowState() & Qt::WindowMaximized);
        QCOMPARE(f->panInfo()->text(), QString("Pronto per archiviare una nuova scheda..."));
        int y = -1;
        for (const auto &c : TfrmFlotta::Descrizione().comandi) {
            auto *w = Figlio<QAbstractButton>(f, c.controllo);
            QVERIFY2(w, qPrintable(c.controllo));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            // The y offsets must rise strictly, so the commands are stacked top to bottom in the
            // order Descrizione lists them. Two commands on the same row, or listed out of order,
            // fail here.
            QVERIFY(w->mapTo(f, QPoint()).y() > y);
            y = w->mapTo(f, QPoint()).y();
        }
        for (const char *c : {"impAutomezzo", "btnCodFisc", "cmdPrimo", "cmdUltimo"})
            QVERIFY2(Figlio<QAbstractButton>(f, c), c);
        for (const Posto &p : kPosti)
            QVERIFY2(f->findChild<QWidget *>(p.controllo), p.controllo);
        for (const char *l :
             {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            QVERIFY(!Figlio<QLabel>(f, l)->isVisible());
        QCOMPARE(disponibile()->text(), QString("Veicolo in vendita"));
        QCOMPARE(Figlio<QComboBox>(f, "txtVeicolo")->count(), 19);
        QCOMPARE(Figlio<QComboBox>(f, "txtAlimentazione")->itemText(2),
                 QString::fromUtf8("Elettricità"));
        QCOMPARE(Figlio<QComboBox>(f, "txtStato")->itemText(5), QString("Da rottamare"));
        QVERIFY(f->findChild<QComboBox *>("txtVeicolo")->hasFocus());
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE")) {
            f->setWindowState(Qt::WindowNoState);
            f->resize(1100, 760);
            Obbligatori(f);
            Imposta(f, "txtConducente", "Rossi Mario");
            f->lblPosizione()->setText("12");
            disponibile()->setChecked(true);
            QTest::qWait(20);
            f->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/flotta.png");
            f->NuovaScheda();
        }
    }

    // Every text field at its documented offset: trimmed, cut at its capacity, zeros after.
    void salvataggioByteEsatto_data()
    {
        // One row per kPosti entry, named after its widget.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        for (const Posto &p : kPosti)
            QTest::newRow(p.controllo) << p.controllo << p.offset << p.byte;
    }
    // Each field is saved twice: once filled exactly to capacity, once with two leading spaces and
    // a trailing "9 ". Both saves must store the same bytes, which proves the value is trimmed and
    // then cut at capacity. For txtTarga, capacity is 31 - 1 = 30, so the padded value trims to 31
    // characters and loses the "9".
    void salvataggioByteEsatto()
    {
        QFETCH(QString, controllo);
        QFETCH(int, offset);
        QFETCH(int, byte);
        const int capacita = byte - 1;
        const bool cifre = controllo == "txtLitro";
        // The first character is non-ASCII so the comparison against toLatin1 shows it is stored
        // as a single Latin-1 byte. txtLitro keeps digits only, so it gets "1" followed by sevens
        // instead.
        const QString pieno =
            QString(capacita, cifre ? u'7' : u'x').replace(0, 1, cifre ? u'1' : u'è');
        for (const QString &valore : {pieno, QStringLiteral("  ") + pieno + QStringLiteral("9 ")}) {
            f->NuovaScheda();
            Obbligatori(f);
            Imposta(f, controllo, valore);
            // Removing the archive makes the save create a new file, so the record just written is
            // record 1.
            QFile::remove(b.percorso(kArchivio));
            f->SalvaScheda();
            const QByteArray r = recordSalvato(1);
            QCOMPARE(r.size(), kDim);
            QCOMPARE(Hex(r.mid(offset, byte)), Hex(Atteso(pieno.toLatin1(), byte)));
        }
    }

    // Seven hand-built records, then a new card saved twice. The first save appends it as record
    // 8. The second save, made while position 8 is shown, rewrites that record in place: the file
    // size stays 8 * 3635.
    void flagEPosizioni()
    {
        archivio({Veicolo("A"), Veicolo("B"), Veicolo("C"), Veicolo("D"), Veicolo("E"),
                  Veicolo("F"), Veicolo("G")});
        Obbligatori(f);
        disponibile()->setChecked(true);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata inserita in archivio."));
        QCOMPARE(posizione(), QString("8"));
        const QByteArray tutto = b.leggi(kArchivio);
        QCOMPARE(tutto.size(), 8 * kDim);
        // Flag bytes of record 8 at 25445 + 1875: length 2 followed by the same two bytes Veicolo
        // writes for "S\xec".
        QCOMPARE(Hex(tutto.mid(25445 + 1875, 3)), QString("02 53 ec"));
        disponibile()->setChecked(false);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo,
                 QString("Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."));
        QCOMPARE(b.leggi(kArchivio).size(), 8 * kDim);
        // After the box is cleared, the flag is rewritten as "No": length 2, 'N', 'o'.
        QCOMPARE(Hex(recordSalvato(8).mid(1875, 3)), QString("02 4e 6f"));
        // A free combo text is stored as typed and shown again.
        Imposta(f, "txtVeicolo", "Quad");
        Clic(f, "cmdSalva");
        Clic(f, "cmdPrimo");
        Clic(f, "cmdUltimo");
        QCOMPARE(Testo(f, "txtVeicolo"), QString("Quad"));
    }

    // The four required fields in their order; the first empty one alone is reported.
    void obbligatori_data()
    {
        // vuoti lists the fields blanked for a row, campo is the field that must receive the
        // focus, and messaggio is the single warning expected. The rows pair two empty fields to
        // show that only the first in the check order is reported.
        QTest::addColumn<QStringList>("vuoti");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("messaggio");
        const QString t = "Attenzione: per salvare la scheda è necessario indicare ";
        QTest::newRow("tipo e marca")
            << QStringList{"txtVeicolo", "txtMarca"} << "txtVeicolo" << t + "il tipo di veicolo.";
        QTest::newRow("marca") << QStringList{"txtMarca", "txtTarga"} << "txtMarca"
                               << t + "la marca del veicolo.";
        QTest::newRow("modello") << QStringList{"txtModello"} << "txtModello"
                                 << t + "il modello del veicolo.";
        QTest::newRow("targa di spazi")
            << QStringList{"txtTarga"} << "txtTarga" << t + "la targa del veicolo.";
    }
    void obbligatori()
    {
        QFETCH(QStringList, vuoti);
        QFETCH(QString, campo);
        QFETCH(QString, messaggio);
        Obbligatori(f);
        // Three spaces count as empty, so the check trims before testing.
        for (const QString &v : vuoti)
            Imposta(f, v, "   ");
        Clic(f, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QCOMPARE(b.messaggi[0].testo, messaggio);
        // The focus may land on the combo's inner line edit rather than the combo itself, so the
        // parent's name is accepted too.
        QCOMPARE(f->focusWidget()->objectName() == campo ||
                     f->focusWidget()->parentWidget()->objectName() == campo,
                 true);
        // A refused save must not even create the archive file.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
    }

    // With three vehicles and a new card, previous and next show the first; at the ends
    // nothing happens. An archive of whole records and a torn tail counts the whole ones.
    void navigazione()
    {
        // The 100-byte tail makes the file 3 * 3635 + 100 bytes. Whole records give 3, so the last
        // position is 3 and the tail is never read as a fourth record.
        archivio({Veicolo("Alfa"), Veicolo("Bmw"), Veicolo("Citroen")}, QByteArray(100, 'x'));
        // From a new card, going back shows record 1. Going back again at record 1 stays there
        // without any message.
        Clic(f, "cmdIndietro");
        QCOMPARE(posizione(), QString("1"));
        QCOMPARE(Testo(f, "txtMarca"), QString("Alfa"));
        Clic(f, "cmdIndietro");
        QCOMPARE(posizione(), QString("1"));
        // Going forward from a new card also lands on record 1, not 2.
        Clic(f, "cmdNuovo");
        Clic(f, "cmdAvanti");
        QCOMPARE(posizione(), QString("1"));
        Clic(f, "cmdUltimo");
        QCOMPARE(posizione(), QString("3"));
        QCOMPARE(Testo(f, "txtMarca"), QString("Citroen"));
        Clic(f, "cmdAvanti");
        QCOMPARE(posizione(), QString("3"));
        QVERIFY(b.messaggi.isEmpty());
        QCOMPARE(b.leggi(kArchivio).size(), 3 * kDim + 100); // reading never cuts the tail
    }

    // With no archive, going forward warns that the archive is empty and clears the stale position
    // "2". It keeps the unsaved text in the fields and leaves an archive file behind.
    void archivioVuoto()
    {
        Imposta(f, "txtMarca", "Bozza");
        f->lblPosizione()->setText("2");
        Clic(f, "cmdAvanti");
        QCOMPARE(b.ultimo().testo, QString("L'archivio non contiene nessuna scheda."));
        QCOMPARE(posizione(), QString());
        QCOMPARE(Testo(f, "txtMarca"), QString("Bozza"));
        QVERIFY(QFile::exists(b.percorso(kArchivio)));
    }

    // A loaded record: fields trimmed, attachments, the flag by its rule.
    void caricamento()
    {
        // The lower-case, unaccented "si" matches neither "S\xec" nor "No". "Da restaurare" is not
        // a txtStato entry, so it has to show as free text.
        QByteArray strano = Veicolo("Lancia", "si");
        strano.replace(1725, 31, Atteso("Da restaurare", 31));
        // The spaces around " Fiat " are stored on disk and trimmed when the record is loaded.
        archivio({Veicolo(" Fiat ", "S\xec", "libretto.pdf"), strano, Veicolo("Opel", "No")});
        Clic(f, "cmdPrimo");
        QCOMPARE(Testo(f, "txtMarca"), QString("Fiat"));
        QCOMPARE(Testo(f, "lblFile01"), QString("libretto.pdf"));
        QVERIFY(disponibile()->isChecked());
        Clic(f, "cmdAvanti");
        QVERIFY(disponibile()->isChecked()); // "si" leaves the box as it was
        QCOMPARE(Testo(f, "txtStato"), QString("Da restaurare"));
        // Record 2 has no attachment, so loading it must clear the name left over from record 1.
        QCOMPARE(Testo(f, "lblFile01"), QString());
        Clic(f, "cmdAvanti");
        QVERIFY(!disponibile()->isChecked());
    }

    // A duplicate keeps the vehicle and the flag, drops the attachments and the position;
    // its save appends and leaves the original alone.
    void duplica()
    {
        // On an empty card with no record loaded, duplicating gives a warning instead of the
        // information message shown later.
        Clic(f, "cmdDuplica");
        QCOMPARE(int(b.ultimo().tipo), int(Messaggi::Tipo::Avviso));
        archivio({Veicolo("Alfa"), Veicolo("Bmw", "S\xec", "foto.jpg")});
        const QByteArray originale = recordSalvato(2);
        Clic(f, "cmdUltimo");
        Clic(f, "cmdDuplica");
        QCOMPARE(int(b.ultimo().tipo), int(Messaggi::Tipo::Informazione));
        QCOMPARE(posizione(), QString());
        QCOMPARE(Testo(f, "lblFile01"), QString());
        QVERIFY(disponibile()->isChecked());
        QVERIFY(f->findChild<QComboBox *>("txtVeicolo")->hasFocus());
        // The duplicate has no position, so saving appends it as record 3 and leaves record 2 byte
        // for byte as it was.
        Clic(f, "cmdSalva");
        QCOMPARE(posizione(), QString("3"));
        QCOMPARE(recordSalvato(2), originale);
        QByteArray copia = originale;
        // The copy differs from the original only in the first attachment slot, 2129..2379, which
        // is zeroed. Veicolo fills no other attachment slot.
        copia.replace(2129, 251, QByteArray(251, '\0'));
        QCOMPARE(Hex(recordSalvato(3)), Hex(copia));
    }

    // An archive that exists but cannot be opened: the access message, nothing replaced.
    void archivioInaccessibile()
    {
        // A directory with the archive's name exists but cannot be opened as a file. This is how
        // the test reaches the access-error path.
        QVERIFY(QDir().mkdir(b.percorso(kArchivio)));
        Obbligatori(f);
        Clic(f, "cmdSalva");
        // value(0) returns a default message when the log is empty, so the check fails cleanly
        // rather than reading past the end.
        QCOMPARE(int(b.messaggi.value(0).tipo), int(Messaggi::Tipo::Errore));
        QCOMPARE(b.ultimo().testo,
                 QString("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                         "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                         "installazione del programma."));
        QCOMPARE(posizione(), QString());
        // The failed save must leave the directory in place and not replace it with a file.
        QVERIFY(QFileInfo(b.percorso(kArchivio)).isDir());
    }

    // The fleet's own blocked set: & / < > ° £ U+0080 and the accented letters; € passes.
    void filtroCaratteri_data()
    {
        // Each character is typed after an "a" into the three filtered fields. A blocked character
        // leaves just "a".
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<bool>("bloccato");
        QTest::newRow("e acuta") << QString::fromUtf8("é") << true;
        QTest::newRow("e commerciale") << "&" << true;
        QTest::newRow("barra") << "/" << true;
        QTest::newRow("gradi") << QString::fromUtf8("°") << true;
        QTest::newRow("sterlina") << QString::fromUtf8("£") << true;
        QTest::newRow("U+0080") << QString(QChar(0x80)) << true;
        QTest::newRow("U con dieresi") << QString::fromUtf8("Ü") << true;
        QTest::newRow("n tilde") << QString::fromUtf8("ñ") << true;
        QTest::newRow("a tilde") << QString::fromUtf8("ã") << false;
        QTest::newRow("A anello") << QString::fromUtf8("Å") << false;
        QTest::newRow("y dieresi") << QString::fromUtf8("ÿ") << false;
        QTest::newRow("euro") << QString::fromUtf8("€") << false;
        QTest::newRow("trattino") << "-" << false;
    }
    void filtroCaratteri()
    {
        QFETCH(QString, carattere);
        QFETCH(bool, bloccato);
        for (const char *nome : {"txtMarca", "txtModello", "txtTelaio"}) {
            auto *e = Figlio<QLineEdit>(f, nome);
            e->clear();
            e->setFocus();
            Digita(e, "a" + carattere);
            QCOMPARE(e->text(), bloccato ? QString("a") : "a" + carattere);
        }
        // The colour takes anything printable.
        auto *colore = Figlio<QLineEdit>(f, "txtColore");
        colore->clear();
        colore->setFocus();
        Digita(colore, carattere);
        // Only printable characters are compared: U+0080 is a control character, and typing it
        // need not insert anything.
        if (carattere.at(0).isPrint()) QCOMPARE(colore->text(), carattere);
        // Counting the whole Basic Multilingual Plane pins the size of the set at 51, so adding or
        // dropping any character fails here even if it is not one of the rows above.
        int n = 0;
        for (int u = 0; u < 0x10000; ++u)
            n += CarattereBloccato(QChar(u), Filtro::InsiemeFlotta);
        QCOMPARE(n, 51);
    }

    // Plate: upper case and trimmed at every change; tax code: upper case on key release.
    void maiuscole()
    {
        // The plate is upper-cased and trimmed after each change: "ab1 " becomes "AB1". "ã" is
        // kept as typed, not upper-cased.
        auto *targa = Figlio<QLineEdit>(f, "txtTarga");
        targa->setFocus();
        Digita(targa, "ab1 ");
        QCOMPARE(targa->text(), QString("AB1"));
        Digita(targa, QString::fromUtf8("ã"));
        QCOMPARE(targa->text(), QString::fromUtf8("AB1ã"));
        // The tax code is upper-cased when each key is released.
        auto *cf = Figlio<QLineEdit>(f, "txtCodFisc");
        cf->setFocus();
        Digita(cf, "rssmra");
        QCOMPARE(cf->text(), QString("RSSMRA"));
    }

    // Km per litre: typing keeps digits only; leaving turns anything else into "0".
    void litro()
    {
        // Typing "1a2," keeps only "12". On leaving, a value that is not all digits, such as " 15"
        // set directly, becomes "0". An empty field stays empty.
        auto *l = Figlio<QLineEdit>(f, "txtLitro");
        l->setFocus();
        Digita(l, "1a2,");
        QCOMPARE(l->text(), QString("12"));
        Figlio<QLineEdit>(f, "txtUso")->setFocus();
        QCOMPARE(l->text(), QString("12"));
        l->setText(" 15");
        l->setFocus();
        Figlio<QLineEdit>(f, "txtUso")->setFocus();
        QCOMPARE(l->text(), QString("0"));
        l->setText("");
        l->setFocus();
        Figlio<QLineEdit>(f, "txtUso")->setFocus();
        QCOMPARE(l->text(), QString());
    }

    // Return follows the table: notes back to the type, the state on to the owner; the box
    // is after the notes in the tab order only.
    void anelloInvio()
    {
        // Return follows a ring: from the notes it wraps to the vehicle type, from the state combo
        // it goes to the owner, and from km per litre to the use. Tab from the notes reaches the
        // checkbox instead.
        auto *note = Figlio<QLineEdit>(f, "txtNote");
        note->setFocus();
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), Figlio<QComboBox>(f, "txtVeicolo"));
        auto *stato = Figlio<QComboBox>(f, "txtStato");
        stato->setFocus();
        QTest::keyClick(stato, Qt::Key_Return);
        QCOMPARE(f->focusWidget(), Figlio<QLineEdit>(f, "txtConducente"));
        Figlio<QLineEdit>(f, "txtLitro")->setFocus();
        QTest::keyClick(f->focusWidget(), Qt::Key_Return);
        QCOMPARE(f->focusWidget(), Figlio<QLineEdit>(f, "txtUso"));
        note->setFocus();
        QTest::keyClick(note, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), disponibile());
    }

    void suggerimenti()
    {
        // Sends a synthetic mouse move at (2, 2) inside the widget, which is enough to trigger its
        // hover hint without a real cursor.
        auto muovi = [](QWidget *w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        const QList<Suggerimento> frasi = {
            {"cmdAllega", "Allega file alla scheda corrente."},
            {"cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita."},
            {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"impAutomezzo", "Importa i dati del proprietario del veicolo dall'archivio "
                             "anagrafico dei clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"chkDisponibile", QString::fromUtf8("Spunta questa casella per annotare che il "
                                                 "veicolo è stato messo in vendita.")},
        };
        for (const Suggerimento &s : frasi) {
            muovi(f->findChild<QWidget *>(s.controllo));
            QCOMPARE(f->panInfo()->text(), s.frase);
        }
        // Hovering a plain field leaves the last hint, the checkbox's, in place. Hovering the
        // position label empties the bar.
        muovi(Figlio<QLineEdit>(f, "txtMarca"));
        QCOMPARE(f->panInfo()->text(), frasi.last().frase);
        muovi(Figlio<QWidget>(f, "lblPosizione"));
        QCOMPARE(f->panInfo()->text(), QString());
    }

    // The commands that open windows: each with its class, owner and key.
    void comandi_data()
    {
        // classe is the dialog's class name, and chiave is the caller key expected in its
        // lblMemory label. An empty key means the check is skipped.
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("trova") << "cmdTrova"
                               << "TfrmTrovaFlotta"
                               << "flotta";
        QTest::newRow("in vendita") << "cmdDisponibili"
                                    << "TfrmDisponibili"
                                    << "";
        QTest::newRow("esporta") << "cmdEsporta"
                                 << "TfrmExpFlotta"
                                 << "";
        QTest::newRow("allega") << "cmdAllega"
                                << "TfrmAllegaCartella"
                                << "flotta";
    }
    void comandi()
    {
        QFETCH(QString, comando);
        QFETCH(QString, classe);
        QFETCH(QString, chiave);
        QString aperta, letta;
        QWidget *proprietario = nullptr;
        // Clic blocks inside the modal dialog's event loop, so this zero-delay timer fires while
        // the dialog is open. The locals it captures by reference are still alive then.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            aperta = d->metaObject()->className();
            proprietario = d->parentWidget();
            if (auto *l = d->findChild<QLabel *>("lblMemory")) letta = l->text().trimmed();
            d->close();
        });
        Clic(f, comando);
        QCOMPARE(aperta, classe);
        QCOMPARE(proprietario, static_cast<QWidget *>(f));
        if (!chiave.isEmpty()) QCOMPARE(letta, chiave);
    }

    // The owner import opens the customer search by name with the key "flotta"; with no
    // customer search in the program it is silent.
    void importaProprietario()
    {
        // No frmTrovaClienti is registered at this point; comandiDellaTabella registers one only
        // around its click. So the click opens nothing and shows no message.
        bool aperta = false;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            aperta = d != nullptr;
            if (d) d->close();
        });
        Clic(f, "impAutomezzo");
        QVERIFY(!aperta);
        QVERIFY(b.messaggi.isEmpty());
        // Lets the pending zero-delay timer fire before the test returns, because its lambda
        // refers to the local aperta.
        QTest::qWait(10);
    }

    // The owner check: empty or a tax code opens the tax-code check, digits the VAT check.
    void controlloCodFisc_data()
    {
        // A blank value or one containing letters opens the tax-code check. Eleven digits open the
        // VAT check. The dialog receives the trimmed value, and the editor's field keeps the value
        // exactly as it was.
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("campo");
        QTest::newRow("vuoto") << "  "
                               << "TfrmCodFisc"
                               << "txtCodFisc";
        QTest::newRow("partita iva") << "01234567890"
                                     << "TfrmPartitaIva"
                                     << "txtPartitaIva";
        QTest::newRow("codice fiscale") << " RSSMRA80A01H199Z "
                                        << "TfrmCodFisc"
                                        << "txtCodFisc";
    }
    void controlloCodFisc()
    {
        QFETCH(QString, valore);
        QFETCH(QString, classe);
        QFETCH(QString, campo);
        Imposta(f, "txtCodFisc", valore);
        QString aperta, testo;
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            aperta = d->metaObject()->className();
            testo = d->findChild<QLineEdit *>(campo)->text();
            // Closing through btnChiudi must not write anything back into the editor's txtCodFisc.
            d->findChild<QPushButton *>("btnChiudi")->click();
        });
        Clic(f, "btnCodFisc");
        QCOMPARE(aperta, classe);
        QCOMPARE(testo, valore.trimmed());
        QCOMPARE(Testo(f, "txtCodFisc"), valore);
    }

    // The help text has eight paragraphs separated by blank CRLF lines, and nothing trails the
    // last one.
    void guida()
    {
        QString argomento, testo;
        QTimer::singleShot(0, this, [&] {
            auto *g = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
            QVERIFY(g);
            argomento = g->lblTitolo->text();
            testo = g->testo();
            g->btnChiudi->click();
        });
        Clic(f, "cmdGuida");
        QCOMPARE(argomento, QString("Applicazione Parco Automezzi."));
        const QStringList paragrafi = testo.split("\r\n\r\n");
        QCOMPARE(paragrafi.size(), 8);
        QVERIFY(paragrafi[3].contains("tipo di veicolo, la marca, il modello e la targa"));
        QVERIFY(paragrafi[6].contains("In vendita"));
        QVERIFY(!testo.endsWith("\r\n"));
    }

    // Closing hides the editor without a question and shows the menu; showing it again
    // starts on an empty card.
    void chiusuraESvuotamento()
    {
        // The card is left filled, positioned and flagged before exiting. Reopening must reset all
        // three and leave the type combo with no selection (index -1).
        Obbligatori(f);
        f->lblPosizione()->setText("4");
        disponibile()->setChecked(true);
        Clic(f, "cmdEsci");
        QVERIFY(!f->isVisible());
        QVERIFY(b.messaggi.isEmpty());
        f->mostra();
        QCOMPARE(Testo(f, "txtMarca"), QString());
        QCOMPARE(posizione(), QString());
        QVERIFY(!disponibile()->isChecked());
        QCOMPARE(Figlio<QComboBox>(f, "txtVeicolo")->currentIndex(), -1);
    }

    // The card: every row from the controls, unsaved edits included, the joined rows untrimmed.
    void schedaStampata()
    {
        // The edits are never saved, and the archive stays absent, so the card is built from the
        // controls alone.
        Imposta(f, "txtVeicolo", "Autocarro");
        Imposta(f, "txtMarca", " Iveco ");
        Imposta(f, "txtDataAcq", "01/02/2020");
        Imposta(f, "txtPeso", "3,5");
        Imposta(f, "txtOfficina", "Libretto");
        Imposta(f, "txtNote", " note ");
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe.size(), 1);
        // The card has 24 rows, titCampoNN for the caption and txtCampoNN for the value, numbered
        // 01..24 with two digits.
        const PaginaReport &p = b.stampe[0][0];
        QCOMPARE(p.Oggetto("txtTitolo")->testo, QString("SCHEDA AUTOMEZZO"));
        const QStringList titoli = {"Tipo veicolo:",
                                    "Marca e modello:",
                                    "Colore:",
                                    "Alimentazione:",
                                    "Targa:",
                                    "Impianti e accessori:",
                                    "Telaio:",
                                    "Data immatricolazione:",
                                    "Cilindrata:",
                                    "Cavalli fiscali / kW:",
                                    "Data acquisto:",
                                    "Apparato Telepass:",
                                    "Numero posti:",
                                    "Tessera Viacard:",
                                    "Km al litro:",
                                    "Pneumatici:",
                                    "Compatibilità ambientale:",
                                    "Compagnia assicurazione:",
                                    "Incidenti subiti:",
                                    "Stato veicolo:",
                                    "Proprietario o responsabile:",
                                    "Codice fiscale:",
                                    "Telefono preferenziale:",
                                    "Note:"};
        QStringList valori;
        for (int k = 1; k <= 24; ++k) {
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            QCOMPARE(p.Oggetto("titCampo" + n)->testo, titoli[k - 1]);
            valori << p.Oggetto("txtCampo" + n)->testo;
        }
        QCOMPARE(valori[0], QString("Autocarro"));
        // Row 2 joins brand and model with a space. With " Iveco " and no model it reads "Iveco ".
        // On an empty card it reads " ", as the second print shows.
        QCOMPARE(valori[1], QString("Iveco "));
        // Row 11 joins the purchase date with "  -  Prezzo: " and the price. With no price the row
        // ends there.
        QCOMPARE(valori[10], QString("01/02/2020  -  Prezzo: "));
        QCOMPARE(valori[23], QString("note"));
        // Weight and the registration-document field have no row on the card, so their values must
        // not appear anywhere.
        QVERIFY(!valori.contains("3,5") && !valori.contains("Libretto"));
        QCOMPARE(p.Oggetto("txtCalce")->testo,
                 QString("Stampa eseguita in data 05/03/2024 alle ore 09:07:05"));
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
        // A new card printed again checks the joined rows with every field empty.
        Clic(f, "cmdNuovo");
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe[1][0].Oggetto("txtCampo02")->testo, QString(" "));
        QCOMPARE(b.stampe[1][0].Oggetto("txtCampo11")->testo, QString("  -  Prezzo: "));
    }

    // The preview shows the same card, at 100 %, maximised.
    void anteprima()
    {
        // The timer runs inside the preview's modal loop. The print button there adds one entry to
        // b.stampe, and the close button then ends the loop.
        Imposta(f, "txtVeicolo", "Autocarro");
        bool vista = false;
        QTimer::singleShot(0, this, [&] {
            auto *a = qobject_cast<AnteprimaReport *>(QApplication::activeModalWidget());
            QVERIFY(a);
            vista = true;
            QCOMPARE(a->findChild<QComboBox *>("cmbZoom")->currentText(), QString("100%"));
            // 100 % means one millimetre of page maps to the screen's logical dots per millimetre.
            // For example, at 96 dpi the scale is 96 / 25.4 ≈ 3.78.
            QVERIFY(qAbs(a->Scala() - a->logicalDpiY() / 25.4) < 1e-9);
            QVERIFY(a->isMaximized());
            a->findChild<QPushButton *>("btnStampa")->click();
            a->findChild<QPushButton *>("btnChiudi")->click();
        });
        Clic(f, "cmdAnteprima");
        QVERIFY(vista);
        QCOMPARE(b.stampe.size(), 1);
        QCOMPARE(b.stampe[0][0].Oggetto("txtCampo01")->testo, QString("Autocarro"));
    }

    // Automezzo.pdf written, replaced without asking, then the question; No opens nothing.
    void pdf()
    {
        // b.risposta is the answer the bench gives to the question after the export. No leaves
        // b.aperti empty.
        Obbligatori(f);
        b.risposta = QMessageBox::No;
        Clic(f, "cmdPDF");
        const QString percorso = b.percorso("Automezzo.pdf");
        const QByteArray primo = b.leggi("Automezzo.pdf");
        QVERIFY(primo.startsWith("%PDF"));
        QVERIFY(primo.contains("Scheda informativa"));
        QCOMPARE(b.ultimo().testo,
                 QString("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                         "Si vuole aprire il file?"));
        QVERIFY(b.aperti.isEmpty());
        b.risposta = QMessageBox::Yes;
        Imposta(f, "txtMarca", "Lancia");
        // The second export overwrites Automezzo.pdf without a confirmation, as the new brand in
        // the file shows. Yes opens it, with the path passed in double quotes.
        Clic(f, "cmdPDF");
        QVERIFY(b.leggi("Automezzo.pdf").contains("Lancia"));
        QCOMPARE(b.aperti, QStringList{"\"" + percorso + "\""});
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
            QFile::copy(percorso, qEnvironmentVariable("BRENNOMAR_CATTURE") + "/Automezzo.pdf");
    }

    // A PDF that cannot be written: an error and no question.
    void pdfNonScrivibile()
    {
        // A directory with the PDF's name makes the write fail. The failure goes to
        // b.erroriReport, and no success question is asked.
        QVERIFY(QDir().mkdir(b.percorso("Automezzo.pdf")));
        Clic(f, "cmdPDF");
        QCOMPARE(b.erroriReport.size(), 1);
        QVERIFY(b.messaggi.isEmpty());
        QVERIFY(b.aperti.isEmpty());
    }

    // The fleet editor's field table, row by row: caption, longest text, the combo's entries,
    // what typing a sample leaves (character filter, digits, upper case), the highlight lit
    // only while the field has the focus, where Return and Tab lead, what leaving leaves.
    void campiDellaTabella_data()
    {
        // Each RigaCampo carries everything TabellaCampi checks for one field.
        QTest::addColumn<RigaCampo>("riga");
        // libero mixes the fleet's blocked characters with allowed ones. filtrato is what remains
        // after é & / < > £ ° are removed.
        const QString libero = QString::fromUtf8("Aé&/<>£°'x€ ã");
        const QString filtrato = QString::fromUtf8("A'x€ ã"); // the fleet's own set
        const QStringList veicoli = {
            "Autobus",    "Autocarro", "Autovettura",   "Camper",         "Ciclomotore",
            "Furgoncino", "Furgone",   "Imbarcazione",  "Mezzo agricolo", "Motocarro",
            "Motociclo",  "Motoscafo", "Natante",       "Rimorchio",      "Roulotte",
            "Scooter",    "Trattore",  "Veicolo edile", "Yacht"};
        const QStringList alimentazioni = {"Benzina", "Diesel", "Elettricità",
                                           "GPL",     "Ibrida", "Metano"};
        const QStringList stati = {"Ottimo",       "Buono",    "Discreto",
                                   "Utilizzabile", "Precario", "Da rottamare"};
        // What typing campione leaves, and Return then leaves uscito.
        auto riga = [&](const char *c, const char *did, int lung, const QStringList &voci,
                        const char *inv, QString camp = {}, QString dig = {}, QString usc = {}) {
            // The default camp is a null QString, so rows without a sample get libero for typing,
            // the expected text and the text left on exit. An explicit sample, even an empty one,
            // is kept.
            if (camp.isNull()) camp = dig = usc = libero;
            RigaCampo r;
            r.controllo = c;
            r.didascalia = QString::fromUtf8(did);
            r.iniziale = QString();
            // lung is the text capacity, one less than the bytes in kPosti: txtTarga takes 31
            // bytes and holds 30 characters.
            r.capacita = lung;
            r.riempi = u'1';
            r.voci = voci;
            r.campo = r.evidenzia = true;
            r.digitato = camp;
            r.atteso = r.caricato = dig;
            r.uscita = usc;
            r.invio = inv;
            // Tab follows the same target as Return, except from the notes, where it goes to the
            // checkbox.
            r.tab = r.controllo == "txtNote" ? QStringLiteral("chkDisponibile") : r.invio;
            QTest::newRow(c) << r;
        };
        riga("txtVeicolo", "Tipo veicolo:", 50, veicoli, "txtMarca");
        riga("txtMarca", "Marca:", 50, {}, "txtModello", libero, filtrato, filtrato);
        riga("txtModello", "Modello:", 50, {}, "txtColore", libero, filtrato, filtrato);
        riga("txtColore", "Colore:", 50, {}, "txtAlimentazione");
        riga("txtAlimentazione", "Alimentazione:", 50, alimentazioni, "txtTarga");
        riga("txtTarga", "Targa:", 30, {}, "txtImpianti", QString::fromUtf8(" ab é1 c&"), "AB1C",
             "AB1C");
        riga("txtImpianti", "Impianti e accessori:", 250, {}, "txtTelaio");
        riga("txtTelaio", "Telaio:", 50, {}, "txtImmatricolazione", libero, filtrato, filtrato);
        riga("txtImmatricolazione", "Data immatricolazione:", 30, {}, "txtCilindrata");
        riga("txtCilindrata", "Cilindrata:", 30, {}, "txtCavalli");
        riga("txtCavalli", "Cavalli fiscali / kW:", 30, {}, "txtDataAcq");
        riga("txtDataAcq", "Data acquisto:", 30, {}, "txtPrezzoAcq");
        riga("txtPrezzoAcq", "Prezzo acquisto:", 30, {}, "txtTelepass");
        riga("txtTelepass", "Apparato Telepass:", 50, {}, "txtPosti");
        riga("txtPosti", "Numero posti:", 30, {}, "txtPeso");
        riga("txtPeso", "Peso massimo (in t):", 30, {}, "txtViacard");
        riga("txtViacard", "Tessera Viacard:", 50, {}, "txtLitro");
        // Typing "1a2,5 -3" keeps only its digits, "1253", and leaving the field keeps them.
        riga("txtLitro", "Km al litro:", 30, {}, "txtUso", "1a2,5 -3", "1253", "1253");
        riga("txtUso", "Destinazione ed uso:", 50, {}, "txtPneumatici");
        riga("txtPneumatici", "Pneumatici:", 120, {}, "txtAssi");
        riga("txtAssi", "Numero assi:", 30, {}, "txtAmbientale");
        riga("txtAmbientale", "Compatibilità ambientale:", 30, {}, "txtOfficina");
        riga("txtOfficina", "Estremi Libretto di circolazione e Certificato di proprietà:", 250, {},
             "txtCompagnia");
        riga("txtCompagnia", "Compagnia assicurazione:", 50, {}, "txtIncidenti");
        riga("txtIncidenti", "Incidenti subiti:", 250, {}, "txtStato");
        riga("txtStato", "Stato veicolo:", 30, stati, "txtConducente");
        riga("txtConducente", "Proprietario o responsabile:", 50, {}, "txtCodFisc");
        riga("txtCodFisc", "Codice fiscale:", 16, {}, "txtRecapito", "rss mra", "RSSMRA", "RSSMRA");
        riga("txtRecapito", "Telefono preferenziale:", 50, {}, "txtNote");
        riga("txtNote", "Note:", 250, {}, "txtVeicolo");
        // After the notes in the tab order; Return does not move it round the ring; no
        // highlight.
        RigaCampo chk;
        // The checkbox carries its own caption, so the caption is looked up on the control itself.
        // Return leaves the focus where it is.
        chk.controllo = chk.etichetta = "chkDisponibile";
        chk.didascalia = QStringLiteral("Veicolo in vendita");
        chk.campo = true;
        chk.invio = chk.controllo;
        chk.tab = "*";
        QTest::newRow("chkDisponibile") << chk;
    }
    void campiDellaTabella()
    {
        QFETCH(RigaCampo, riga);
        using namespace TabellaCampi;
        // The TabellaCampi checks run in a fixed order on the widget named by the row. Each
        // receives the row and, where needed, the editor.
        QWidget *w = f->findChild<QWidget *>(riga.controllo);
        QVERIFY(w);
        VerificaDidascalia(f, riga);
        VerificaIniziale(w, riga);
        // Among line-style controls, a combo is expected exactly when the row lists entries, and a
        // plain line edit when it lists none.
        if (Linea(w)) QCOMPARE(qobject_cast<QComboBox *>(w) != nullptr, !riga.voci.isEmpty());
        VerificaVoci(w, riga, Figlio<QWidget>(f, "txtNote"));
        VerificaEvidenza(f, w, riga, nullptr);
        VerificaDigitazione(w, riga);
        VerificaInvio(f, w, riga, riga.evidenzia);
        VerificaTab(w, riga);
        VerificaCapacita(w, riga);
    }

    // The commands and the pictures beside the fields, row by row: the hint a hover shows,
    // the field a picture sits beside and the window a click opens.
    void comandiDellaTabella_data()
    {
        // prima is the tax code entered before the click. apre is the expected dialog class
        // followed by either its first txt field's text or its caller key.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("accanto");
        QTest::addColumn<QString>("prima"); // txtCodFisc before the click
        QTest::addColumn<QString>("apre");  // class/key or class/prefilled text
        auto riga = [](const char *c, const char *frase, const char *accanto = "",
                       const char *prima = "", const char *apre = "") {
            QTest::newRow(c) << QString(c) << QString::fromUtf8(frase) << QString(accanto)
                             << QString(prima) << QString(apre);
        };
        riga("cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
        riga("cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda "
                           "duplicando i dati correnti.");
        riga("cmdAllega", "Allega file alla scheda corrente.");
        riga("cmdSalva", "Salva la scheda corrente in archivio.");
        riga("cmdTrova", "Trova una scheda in archivio.");
        riga("cmdAnteprima", "Visualizza l'anteprima di stampa.");
        riga("cmdStampa", "Stampa la scheda corrente.");
        riga("cmdPDF", "Esporta la scheda in formato PDF.");
        riga("cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita.");
        riga("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
        riga("cmdGuida", "Visualizza la pagina della guida sensibile al contesto.");
        riga("cmdEsci", "Esci da questa schermata di lavoro.");
        riga("cmdPrimo", "Visualizza la prima scheda in archivio.");
        riga("cmdIndietro", "Visualizza la scheda precedente in archivio.");
        riga("cmdAvanti", "Visualizza la scheda successiva in archivio.");
        riga("cmdUltimo", "Visualizza l'ultima scheda in archivio.");
        riga("impAutomezzo",
             "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti.",
             "txtConducente", "", "Dialogo/flotta");
        riga("btnCodFisc", "Controlla il codice fiscale.", "txtCodFisc", "12345678901",
             "TfrmPartitaIva/12345678901");
        riga("chkDisponibile",
             "Spunta questa casella per annotare che il veicolo è stato messo in vendita.");
    }
    void comandiDellaTabella()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, accanto);
        QFETCH(QString, prima);
        QFETCH(QString, apre);
        using namespace TabellaCampi;
        // The window is restored to a fixed size so the hover point and the side-by-side check do
        // not depend on the maximised layout.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        QTest::qWait(10);
        QWidget *c = f->findChild<QWidget *>(controllo);
        QVERIFY(c);
        Sorvola(c);
        QTEST(f->panInfo()->text(), "frase");
        // The commands are pictures: Tab never reaches them, a click leaves the field alone.
        if (controllo != "chkDisponibile") {
            QVERIFY(!(c->focusPolicy() & Qt::TabFocus));
            QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        }
        // Rows without a neighbouring field have no window to open, so the test ends after the
        // hint and cursor checks.
        if (accanto.isEmpty()) return;
        QVERIFY(Accanto(f->findChild<QWidget *>(accanto), c));
        Imposta(f, "txtCodFisc", prima);
        QString aperto;
        // A temporary factory makes the owner import open a plain Dialogo. Its caller key then
        // shows which key the import passed.
        Finestre::registraFabbrica("frmTrovaClienti",
                                   [](QWidget *p) -> QDialog * { return new Dialogo(p); });
        // If no modal dialog appears, aperto stays empty and the comparison fails for any row that
        // expects one.
        QTimer::singleShot(0, this, [&aperto] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d) return;
            aperto = QString::fromLatin1(d->metaObject()->className());
            const auto campi = d->findChildren<QLineEdit *>(QRegularExpression("^txt"));
            if (!campi.isEmpty())
                aperto += "/" + campi.first()->text();
            else if (auto *dd = qobject_cast<Dialogo *>(d))
                aperto += "/" + dd->ChiaveChiamante();
            d->reject();
        });
        qobject_cast<QAbstractButton *>(c)->click();
        // The factory is removed again so that no other test finds a customer search registered.
        Finestre::registraFabbrica("frmTrovaClienti", {});
        QCOMPARE(aperto, apre);
    }

    // Hovering the form's background empties the hint bar.
    void sfondiDellaTabella_data()
    {
        // Shapes, panels and labels that only form the background. Each is hovered on its own row.
        QTest::addColumn<QString>("sfondo");
        for (const char *s : {"shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
                              "panControlli", "shpFrecce", "lblPosizione", "imgDecoro"})
            QTest::newRow(s) << QString(s);
    }
    void sfondiDellaTabella()
    {
        QFETCH(QString, sfondo);
        TabellaCampi::VerificaSfondo(f, sfondo);
    }

    // At most one field is lit, the one with the focus, also after the focus went to another
    // window: the editor closed and opened again, or a dialog opened from a field and closed.
    void unaSolaEvidenza_data()
    {
        // campo is the field focused first, comando the action that moves the focus to another
        // window, and acceptance names the highlight expected to be lit once the focus returns.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("acceso");
        QTest::newRow("esci e riapri") << "txtColore"
                                       << "cmdEsci"
                                       << "effVeicolo";
        QTest::newRow("controllo codice fiscale") << "txtCodFisc"
                                                  << "btnCodFisc"
                                                  << "effCodFisc";
    }
    void unaSolaEvidenza()
    {
        QFETCH(QString, campo);
        QFETCH(QString, comando);
        QFETCH(QString, acceso);
        // txtNote is passed to the shared check alongside the row's field, command and expected
        // highlight.
        TabellaCampi::VerificaUnaSolaEvidenza(f, b, campo, comando, acceso, "txtNote");
    }
};

// QTEST_MAIN creates the application and runs each private slot in declared order, with init and
// cleanup around each test and one pass per data row.
QTEST_MAIN(TestFlotta)
#include "tst_flotta.moc"
