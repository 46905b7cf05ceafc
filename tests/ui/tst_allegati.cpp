// The attachments dialog: slots filled from the caller, copies into the attachments folder,
// the overwrite question, failed copies, "Apri", and the values written back by caller key.
#include "common/Ambiente.h"
#include "ui/AllegaCartella.h"
#include "ui/Finestre.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/SceltaFile.h"
#include "ui/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace
{
// The exact overwrite question the dialog must ask; tests compare it whole, so any change in
// wording or in its \r\n line breaks fails domandaPrimaDiSovrascrivere,
// sceltoIlFileGiaNellaCartella and sovrascritturaFallitaConservaLaCopia.
const QString kDomanda = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
    "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");
// The warning expected after a copy that could not be made; copiaFallita finds it as the last
// message, and sovrascritturaFallitaConservaLaCopia finds it second, after the question.
const QString kCopiaFallita = QString::fromUtf8(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
// Slot labels in file, description order for slots 1 to 3; tabellaDelleChiavi compares every
// caller's controls to this list in this order, and the tests pair value 2*i with the file name
// and 2*i+1 with the description of slot i.
const QStringList kEtichette = {"lblFile01", "lblDesc01", "lblFile02",
                                "lblDesc02", "lblFile03", "lblDesc03"};
// The caller windows in the order the key table lists them; tabellaDelleChiavi compares the
// table's window column to this list as it stands.
const QStringList kBersagli = {"frmClienti", "frmFlotta", "frmMagazzino", "frmFornitori",
                               "frmLavoro"};

// A stand-in for a caller's global window: its six hidden slot labels.
QWidget *finestraFinta(const QString &nome)
{
    // The window has no parent; cleanupTestCase tears these windows down through
    // Finestre::distruggiTutte.
    auto *w = new QWidget;
    for (const QString &e : kEtichette) {
        // The text starts as the label's own name; init overwrites it with "vecchio " plus that
        // name before every test.
        auto *l = new QLabel(e, w);
        l->setObjectName(e);
        l->hide();
    }
    // Registered under the caller's name so that Finestre::trova(nome), used by etichetta and
    // init, finds it; applicaScriveNelChiamanteDellaChiave expects the dialog's write-back to land
    // here.
    Finestre::registra(nome, w);
    return w;
}

QString etichetta(const QString &finestra, const QString &nome)
{
    // Precondition: finestra must be one of kBersagli and nome one of kEtichette, because neither
    // lookup is checked before text() is called.
    return Finestre::trova(finestra)->findChild<QLabel *>(nome)->text();
}

void scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    // On failure QVERIFY records it and returns from this helper only, so the calling test carries
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    // A marker distinct from any content the tests write, so a missing file never equals an
    // expected content, empty content included.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<assente>");
    return f.readAll();
}
} // namespace

class TestAllegati : public QObject
{
    Q_OBJECT
    QTemporaryDir programma;
    // Kept apart from the program folder, so a chosen source always lies outside the attachments
    // folder unless a test picks a file inside it on purpose.
    QTemporaryDir esterna; // where the user's files are
    QList<Messaggi::Richiesta> messaggi;
    // Answer given to messages that offer Yes; init sets it back to Yes before each test.
    QMessageBox::StandardButton risposta = QMessageBox::Yes;
    QStringList scelte; // answers of the file chooser, in order; "" cancels
    // One entry per chooser call, so a test can count the calls: sfogliaAnnullatoNonCambiaNulla
    // expects exactly one.
    QStringList titoliScelta, filtriScelta;
    // Texts handed to the shell, in call order.
    QStringList aperti;

    // The attachments folder under the temporary program folder; init removes it, so each test
    // starts without it.
    QString allegati() const { return programma.filePath("Documenti_Allegati"); }

    // A dialog shown for a caller key, as the opener leaves it.
    std::unique_ptr<TfrmAllegaCartella> dialogo(const QString &chiave = QString())
    {
        // A fresh dialog with no parent, unlike the one ApriAllegati opens over its caller.
        auto d = std::make_unique<TfrmAllegaCartella>();
        // A null key leaves lblMemory with its initial text "lblMemory", as aspetto checks, while
        // an empty string sets an empty key; the "senza chiave" and "vuota" rows of
        // chiaveSconosciutaRestaAperto rely on this difference.
        if (!chiave.isNull()) d->lblMemory()->setText(chiave);
        // Shown without a modal loop, so button clicks return at once and isVisible tells whether
        // the dialog closed itself.
        d->show();
        return d;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(programma.isValid());
        QVERIFY(esterna.isValid());
        // Set before any dialog exists, so Documenti_Allegati resolves inside the temporary
        // folder.
        ImpostaCartellaProgramma(programma.path());
        // The callers are made once for the whole run; init only resets their label texts.
        for (const QString &n : kBersagli)
            finestraFinta(n);
        SceltaFile::impostaRisponditore([this](const QString &titolo, const QString &filtro) {
            titoliScelta << titolo;
            filtriScelta << filtro;
            // Each call takes one queued answer; with the queue empty it answers a null string,
            // which cancels the choice.
            return scelte.isEmpty() ? QString() : scelte.takeFirst();
        });
        // The shell only records the text, so no file is really opened.
        Shell::impostaRegistratore([this](const QString &t) { aperti << t; });
    }
    void cleanupTestCase()
    {
        SceltaFile::impostaRisponditore({});
        Shell::impostaRegistratore({});
        Finestre::distruggiTutte();
        ImpostaCartellaProgramma(QString());
    }
    void init()
    {
        messaggi.clear();
        risposta = QMessageBox::Yes;
        scelte.clear();
        titoliScelta.clear();
        filtriScelta.clear();
        aperti.clear();
        // Installed in every init because cleanup removes it after each test.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            // Only messages offering Yes get risposta: the overwrite question (Yes | No) gets Yes
            // or No, while the copy-failure warning gets Ok.
            return r.pulsanti & QMessageBox::Yes ? risposta : QMessageBox::Ok;
        });
        QDir(allegati()).removeRecursively();
        // A plain file at the folder's path is removed too, because the "bloccata" row of
        // copiaFallita leaves one there and removeRecursively would not delete it.
        QFile::remove(allegati());
        // Every label of every caller becomes "vecchio <name>", so a test can tell which windows
        // were written and which were left alone.
        for (const QString &n : kBersagli)
            for (const QString &e : kEtichette)
                Finestre::trova(n)->findChild<QLabel *>(e)->setText("vecchio " + e);
    }
    void cleanup() { Messaggi::impostaRisponditore({}); }

    void aspetto()
    {
        // Constructed but never shown, so visibility is checked with isVisibleTo.
        TfrmAllegaCartella d;
        QCOMPARE(d.windowTitle(), QString(" Allega file"));
        QCOMPARE(d.size(), QSize(634, 534));
        // The title bar offers no close button, so the dialog is left through its own buttons.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.lblMemory()->text(), QString("lblMemory"));
        // isVisibleTo(&d) tests the label's own hidden state within the dialog, even though d
        // itself is not shown.
        QVERIFY(!d.lblMemory()->isVisibleTo(&d));
        for (int i = 1; i <= 3; ++i) {
            // i = 1 gives the suffix "01", matching the names txtFile01 to imgCancella03.
            const QString n = QString("0%1").arg(i);
            auto *file = d.findChild<QLineEdit *>("txtFile" + n);
            QVERIFY(file && file->isReadOnly());
            auto *desc = d.findChild<QLineEdit *>("txtDesc" + n);
            QVERIFY(desc);
            QCOMPARE(desc->font().family(), QString("Verdana"));
            QCOMPARE(desc->font().pointSizeF(), 12.0);
            QVERIFY(desc->font().bold());
            // 32767 is QLineEdit's default maxLength, so the description field sets no limit of
            // its own.
            QCOMPARE(desc->maxLength(), 32767); // no limit of its own
            QVERIFY(d.findChild<ImmagineCliccabile *>("imgCancella" + n));
            QCOMPARE(d.findChild<QPushButton *>("btnSfoglia" + n)->text(), QString("Sfoglia..."));
            auto *apri = d.findChild<QPushButton *>("btnApri" + n);
            QCOMPARE(apri->text(), QString("Apri"));
            // With every file slot empty at construction, no "Apri" starts enabled.
            QVERIFY(!apri->isEnabled());
            QVERIFY(d.findChild<QWidget *>("shpFile" + n));
        }
        QCOMPARE(d.findChild<QLabel *>("lblNome02")->text(),
                 QString::fromUtf8("Nome 2° file allegato:"));
        QCOMPARE(d.findChild<QLabel *>("lblDescrizione03")->text(),
                 QString::fromUtf8("Descrizione 3° file allegato:"));
        QCOMPARE(d.btnApplica->text(), QString("Applica e chiudi"));
        QCOMPARE(d.btnAnnulla->text(), QString("Annulla"));

        // A screenshot is saved only when the variable names a folder; otherwise the test merely
        // checks the layout.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE")) {
            d.txtFile[0]->setText("Libretto di circolazione.pdf");
            d.txtDesc[0]->setText("Libretto");
            d.grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/allegati.png");
        }
    }

    // The key table: the five callers, each with its six labels.
    void tabellaDelleChiavi()
    {
        QStringList chiavi, finestre;
        for (const VoceChiave &v : TfrmAllegaCartella::TabellaChiavi()) {
            chiavi << v.chiave;
            finestre << v.finestra;
            QStringList controlli;
            for (const ValoreControllo &c : v.campi)
                controlli << c.controllo;
            // Every caller entry lists the six labels in kEtichette's order.
            QCOMPARE(controlli, kEtichette);
        }
        QCOMPARE(chiavi, QStringList({"clienti", "flotta", "magazzino", "fornitori", "lavoro"}));
        QCOMPARE(finestre, kBersagli);
    }

    // The opener fills the slots from the caller's labels, trimmed, and enables "Apri" for
    // the filled names; "Annulla" then writes nothing back.
    void apriAllegatiRiempieGliSlotEAnnullaNonScrive()
    {
        QWidget *editor = Finestre::trova("frmMagazzino");
        const QStringList valori = {" a.pdf ",          "\tPreventivo  ", "",
                                    "solo descrizione", "c.txt",          ""};
        for (int i = 0; i < 6; ++i)
            editor->findChild<QLabel *>(kEtichette.at(i))->setText(valori.at(i));
        QStringList visti;
        QList<bool> apri;
        QString chiave;
        QWidget *proprietario = nullptr;
        // A zero timer fires once the event loop runs, which here is inside the modal loop
        // ApriAllegati starts, so the lambda sees the dialog while it is open.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TfrmAllegaCartella *>(QApplication::activeModalWidget());
            // Without a modal dialog nothing is recorded, and the comparisons that follow fail on
            // empty lists.
            if (!d) return;
            for (int i = 0; i < 3; ++i) {
                // File name first, then description, matching the order of valori and kEtichette.
                visti << d->txtFile[i]->text() << d->txtDesc[i]->text();
                apri << d->btnApri[i]->isEnabled();
            }
            chiave = d->lblMemory()->text();
            proprietario = d->parentWidget();
            // A description change and an emptied third slot, both made just before "Annulla", so
            // that unchanged caller labels prove that cancelling discards edits.
            d->txtDesc[0]->setText("cambiata");
            d->imgCancella[2]->click();
            d->btnAnnulla->click();
        });
        ApriAllegati(editor, "magazzino");
        // Trimming traced: " a.pdf " becomes "a.pdf" and "\tPreventivo  " becomes "Preventivo";
        // the empty values stay empty.
        QCOMPARE(visti, QStringList({"a.pdf", "Preventivo", "", "solo descrizione", "c.txt", ""}));
        // Slot 1 holds "a.pdf", slot 2 is empty and slot 3 holds "c.txt", hence true, false, true.
        QCOMPARE(apri, QList<bool>({true, false, true}));
        QCOMPARE(chiave, QString("magazzino"));
        QCOMPARE(proprietario, editor);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(etichetta("frmMagazzino", kEtichette.at(i)), valori.at(i));
        // Once ApriAllegati returns, no dialog is left as a child of the editor.
        QVERIFY(editor->findChildren<QDialog *>().isEmpty());
    }

    // "Applica e chiudi" writes the six trimmed values into the window named by the key and
    // nowhere else.
    void applicaScriveNelChiamanteDellaChiave_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("bersaglio");
        QTest::newRow("clienti") << "clienti"
                                 << "frmClienti";
        QTest::newRow("flotta") << "flotta"
                                << "frmFlotta";
        QTest::newRow("magazzino") << "magazzino"
                                   << "frmMagazzino";
        QTest::newRow("fornitori") << "fornitori"
                                   << "frmFornitori";
        QTest::newRow("lavoro") << "lavoro"
                                << "frmLavoro";
        // The key is trimmed before lookup, so "  lavoro\t" still reaches frmLavoro.
        QTest::newRow("chiave con blank attorno") << "  lavoro\t"
                                                  << "frmLavoro";
    }
    void applicaScriveNelChiamanteDellaChiave()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, bersaglio);
        auto d = dialogo(chiave);
        // A 10000-character description shows that the write-back cuts no length.
        const QString lunga(10000, u'd');
        const QStringList valori = {" uno.pdf ",          " prima ", "",
                                    "seconda senza file", "tre.jpg", lunga + "  "};
        for (int i = 0; i < 3; ++i) {
            d->txtFile[i]->setText(valori.at(2 * i));
            d->txtDesc[i]->setText(valori.at(2 * i + 1));
        }
        d->btnApplica->click();
        // A known key makes "Applica e chiudi" hide the dialog.
        QVERIFY(!d->isVisible());
        // Only the blanks around each value go: the long description loses its two trailing spaces
        // and keeps all 10000 characters.
        const QStringList attesi = {"uno.pdf", "prima", "", "seconda senza file", "tre.jpg", lunga};
        // Every caller is checked, so a write into the wrong window, or into more than one, fails.
        for (const QString &n : kBersagli)
            for (int i = 0; i < 6; ++i)
                QCOMPARE(etichetta(n, kEtichette.at(i)),
                         n == bersaglio ? attesi.at(i) : "vecchio " + kEtichette.at(i));
        QVERIFY(messaggi.isEmpty());
    }

    // Emptying a slot forgets the name only: the description and the copy stay.
    void cancellaSvuotaSoloIlNome()
    {
        auto d = dialogo("clienti");
        d->txtFile[1]->setText("due.pdf");
        d->txtDesc[1]->setText("Libretto");
        QVERIFY(d->btnApri[1]->isEnabled());
        d->imgCancella[1]->click();
        QCOMPARE(d->txtFile[1]->text(), QString());
        QVERIFY(!d->btnApri[1]->isEnabled());
        QCOMPARE(d->txtDesc[1]->text(), QString("Libretto"));
        d->btnApplica->click();
        QCOMPARE(etichetta("frmClienti", "lblFile02"), QString());
        QCOMPARE(etichetta("frmClienti", "lblDesc02"), QString("Libretto"));
    }

    // "Apri" is enabled exactly while the slot holds a name that is not blank.
    void apriAbilitatoSoloConUnNome()
    {
        auto d = dialogo("clienti");
        // "   " is blank after trimming and disables "Apri"; " a " still holds a name and enables
        // it.
        for (const auto &[testo, abilitato] : QList<std::pair<QString, bool>>{
                 {"x", true}, {"   ", false}, {" a ", true}, {"", false}}) {
            d->txtFile[0]->setText(testo);
            QCOMPARE(d->btnApri[0]->isEnabled(), abilitato);
        }
    }

    // A key that names no caller: "Applica e chiudi" writes nothing and the dialog stays.
    void chiaveSconosciutaRestaAperto_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("senza chiave") << QString();
        QTest::newRow("vuota") << "";
        // A key differing only in case is refused, so the lookup is case-sensitive.
        QTest::newRow("maiuscola") << "Clienti";
        // Keys of other dialogs and keys with a known prefix match no caller either.
        QTest::newRow("altro dialogo") << "scadenzario";
        QTest::newRow("lav_art") << "lav_art_01";
    }
    void chiaveSconosciutaRestaAperto()
    {
        QFETCH(QString, chiave);
        auto d = dialogo(chiave);
        d->txtFile[0]->setText("nuovo.pdf");
        d->btnApplica->click();
        // An unknown key leaves the dialog open after "Applica e chiudi", with no message.
        QVERIFY(d->isVisible());
        for (const QString &n : kBersagli)
            QCOMPARE(etichetta(n, "lblFile01"), QString("vecchio lblFile01"));
        // "Annulla" closes the dialog whatever the key.
        d->btnAnnulla->click();
        QVERIFY(!d->isVisible());
        QVERIFY(messaggi.isEmpty());
    }

    // The first attachment creates the folder; the copy is made at once, before any apply.
    void sfogliaCopiaSubitoECreaLaCartella()
    {
        const QString sorgente = esterna.filePath("Fattura 12.pdf");
        scrivi(sorgente, "contenuto della fattura");
        // init removed the folder, so the first copy must create it.
        QVERIFY(!QFileInfo::exists(allegati()));
        auto d = dialogo("fornitori");
        scelte << sorgente;
        d->btnSfoglia[1]->click();
        // Exactly one chooser call, with this title.
        QCOMPARE(titoliScelta, QStringList{"Selezionare il file da allegare:"});
        QCOMPARE(d->txtFile[1]->text(), QString("Fattura 12.pdf"));
        QVERIFY(d->btnApri[1]->isEnabled());
        // The copy exists right after the choice, before any "Applica e chiudi".
        QCOMPARE(leggi(allegati() + "/Fattura 12.pdf"), QByteArray("contenuto della fattura"));
        QVERIFY(messaggi.isEmpty());
        // The only file in the folder: no temporary leftovers.
        QCOMPARE(QDir(allegati()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Fattura 12.pdf"});

        // "Annulla" keeps the copy and leaves the caller as it was.
        d->btnAnnulla->click();
        // The copy outlives "Annulla", while the caller's label keeps its old text.
        QVERIFY(QFileInfo::exists(allegati() + "/Fattura 12.pdf"));
        QCOMPARE(etichetta("frmFornitori", "lblFile02"), QString("vecchio lblFile02"));
    }

    void sfogliaAnnullatoNonCambiaNulla()
    {
        auto d = dialogo("clienti");
        d->txtFile[0]->setText("prima.pdf");
        // A null answer stands for a cancelled chooser.
        scelte << QString();
        d->btnSfoglia[0]->click();
        QCOMPARE(titoliScelta.size(), 1);
        QCOMPARE(d->txtFile[0]->text(), QString("prima.pdf"));
        // Cancelling creates no folder.
        QVERIFY(!QFileInfo::exists(allegati()));
        QVERIFY(messaggi.isEmpty());
    }

    // The question before overwriting, and what each answer leaves.
    void domandaPrimaDiSovrascrivere_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("si") << true;
        QTest::newRow("no") << false;
    }
    void domandaPrimaDiSovrascrivere()
    {
        QFETCH(bool, si);
        // The folder and a file of the same name exist before the choice, so the question must
        // appear.
        QDir().mkpath(allegati());
        scrivi(allegati() + "/foto.jpg", "vecchia");
        const QString sorgente = esterna.filePath("foto.jpg");
        scrivi(sorgente, "nuova");
        risposta = si ? QMessageBox::Yes : QMessageBox::No;
        auto d = dialogo("lavoro");
        // A previous name, replaced by foto.jpg whatever the answer.
        d->txtFile[2]->setText("altro.pdf");
        scelte << sorgente;
        d->btnSfoglia[2]->click();
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi.first().tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(messaggi.first().testo, kDomanda);
        QCOMPARE(messaggi.first().pulsanti, QMessageBox::Yes | QMessageBox::No);
        // Either way the slot names the file now kept under that name.
        QCOMPARE(d->txtFile[2]->text(), QString("foto.jpg"));
        // Yes puts the new content in the folder; No keeps the old one.
        QCOMPARE(leggi(allegati() + "/foto.jpg"), si ? QByteArray("nuova") : QByteArray("vecchia"));
        // One file only, whatever the answer: no temporary copy is left behind.
        QCOMPARE(QDir(allegati()).entryList(QDir::Files | QDir::Hidden), QStringList{"foto.jpg"});
    }

    // Choosing the very file in the folder: the question, then nothing to do.
    void sceltoIlFileGiaNellaCartella()
    {
        QDir().mkpath(allegati());
        scrivi(allegati() + "/libretto.pdf", "originale");
        auto d = dialogo("flotta");
        // The source is the destination itself.
        scelte << allegati() + "/libretto.pdf";
        d->btnSfoglia[0]->click();
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi.first().testo, kDomanda);
        QCOMPARE(d->txtFile[0]->text(), QString("libretto.pdf"));
        // After the question nothing is copied, so the content stays "originale".
        QCOMPARE(leggi(allegati() + "/libretto.pdf"), QByteArray("originale"));
        QCOMPARE(QDir(allegati()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"libretto.pdf"});
    }

    // A copy that cannot be made is reported and the slot keeps its previous name.
    void copiaFallita_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("sorgente e' una cartella") << "cartella";
        QTest::newRow("sorgente sparita") << "assente";
        QTest::newRow("file al posto della cartella degli allegati") << "bloccata";
        QTest::newRow("cartella al posto della copia") << "occupata";
    }
    void copiaFallita()
    {
        QFETCH(QString, caso);
        QString sorgente = esterna.filePath("preventivo.pdf");
        // Both a file and a folder of the source name are removed, since earlier rows leave one or
        // the other.
        QFile::remove(sorgente);
        QDir(sorgente).removeRecursively();
        if (caso == "cartella") {
            QDir().mkpath(sorgente);
        } else if (caso == "assente") {
            // nothing there
        } else if (caso == "bloccata") {
            scrivi(sorgente, "dati");
            // A file takes the attachments folder's path, so the folder cannot be created.
            scrivi(allegati(), "un file, non una cartella");
        } else {
            scrivi(sorgente, "dati");
            // A folder takes the destination's name, so no file can be written there.
            QDir().mkpath(allegati() + "/preventivo.pdf");
        }
        auto d = dialogo("clienti");
        d->txtFile[0]->setText("precedente.pdf");
        scelte << sorgente;
        d->btnSfoglia[0]->click();
        QCOMPARE(d->txtFile[0]->text(), QString("precedente.pdf"));
        QVERIFY(!messaggi.isEmpty());
        // Checked on the last message, because a row whose destination already exists may first
        // ask the question.
        QCOMPARE(messaggi.last().tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(messaggi.last().testo, kCopiaFallita);
        // The folder is checked only where it exists; the "bloccata" row leaves a file in its
        // place.
        if (QFileInfo(allegati()).isDir())
            QCOMPARE(QDir(allegati()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(d->isVisible());
        QCOMPARE(etichetta("frmClienti", "lblFile01"), QString("vecchio lblFile01"));
    }

    // A failed overwrite keeps the copy already in the folder whole.
    void sovrascritturaFallitaConservaLaCopia()
    {
        QDir().mkpath(allegati());
        scrivi(allegati() + "/bolla.pdf", "copia buona");
        const QString sorgente = esterna.filePath("sub/bolla.pdf");
        QDir().mkpath(sorgente); // a folder of that name cannot be copied
        auto d = dialogo("clienti");
        scelte << sorgente;
        d->btnSfoglia[1]->click();
        // The destination exists, so the question comes first and the failure warning second.
        QCOMPARE(messaggi.size(), 2);
        QCOMPARE(messaggi.at(0).testo, kDomanda);
        QCOMPARE(messaggi.at(1).testo, kCopiaFallita);
        QCOMPARE(leggi(allegati() + "/bolla.pdf"), QByteArray("copia buona"));
        // The slot was empty and stays empty after the failure.
        QCOMPARE(d->txtFile[1]->text(), QString());
    }

    // "Apri" hands the quoted full path to the desktop shell, whether the file exists or not.
    void apriPassaIlPercorsoTraVirgolette()
    {
        auto d = dialogo("clienti");
        // The blanks around the name are trimmed before the path is built.
        d->txtFile[2]->setText("  Scheda 7.pdf ");
        d->btnApri[2]->click();
        // The path is the attachments folder plus the trimmed name, wrapped in double quotes.
        QCOMPARE(aperti,
                 QStringList{"\"" + programma.path() + "/Documenti_Allegati/Scheda 7.pdf\""});
        QVERIFY(messaggi.isEmpty());
        QVERIFY(d->isVisible());
    }

    // A name kept in a damaged or edited record never makes "Apri" leave the folder.
    void apriSoloNellaCartella_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("risale") << "../../etc/passwd";
        QTest::newRow("assoluto") << "/etc/passwd";
        QTest::newRow("barra inversa") << "..\\..\\boot.ini";
        QTest::newRow("punti") << "..";
    }
    void apriSoloNellaCartella()
    {
        QFETCH(QString, nome);
        auto d = dialogo("clienti");
        d->txtFile[0]->setText(nome);
        d->btnApri[0]->click();
        // None of these names reaches the shell, and the dialog stays open.
        QCOMPARE(aperti, QStringList());
        QVERIFY(d->isVisible());
    }

    // A name the record cannot keep as it is (too long, or with characters its code page
    // lacks) is refused before anything is copied: the slot keeps its previous name.
    void nomeNonConservabileRifiutato_data()
    {
        QTest::addColumn<QString>("nome");
        // 247 + 4 characters give 251, one over the 250 a record keeps.
        QTest::newRow("251 caratteri") << QString(247, u'a') + ".txt";
        // A letter outside the record's code page, per the row name.
        QTest::newRow("lettera fuori codifica") << QString::fromUtf8("Fekete P\u0151r.txt");
        QTest::newRow("barra inversa") << "a\\b.txt";
    }
    void nomeNonConservabileRifiutato()
    {
        QFETCH(QString, nome);
        const QString sorgente = esterna.filePath(nome);
        scrivi(sorgente, "dati");
        auto d = dialogo("clienti");
        d->txtFile[0]->setText("precedente.pdf");
        scelte << sorgente;
        d->btnSfoglia[0]->click();
        QCOMPARE(d->txtFile[0]->text(), QString("precedente.pdf"));
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi.first().tipo, Messaggi::Tipo::Avviso);
        // The warning mentions the 250-character limit.
        QVERIFY(messaggi.first().testo.contains("250 caratteri"));
        QVERIFY(!QFileInfo(allegati() + "/" + nome).exists());
        // The source is removed so no file is left in esterna for later tests.
        QFile::remove(sorgente);
    }

    // The longest name a record keeps is still copied.
    void nomeDi250CaratteriCopiato()
    {
        // 246 + 4 characters give exactly 250, the limit itself.
        const QString nome = QString(246, u'b') + ".txt";
        const QString sorgente = esterna.filePath(nome);
        scrivi(sorgente, "dati");
        auto d = dialogo("clienti");
        scelte << sorgente;
        d->btnSfoglia[0]->click();
        QVERIFY(messaggi.isEmpty());
        QCOMPARE(leggi(allegati() + "/" + nome), QByteArray("dati"));
        QCOMPARE(d->txtFile[0]->text(), nome);
        QFile::remove(sorgente);
    }

    // A name with blanks around it is copied under the trimmed name and comes back trimmed.
    void nomeConBlankCopiatoRifilato()
    {
        // A source whose name has blanks on both sides.
        const QString sorgente = esterna.filePath(" nota.txt ");
        scrivi(sorgente, "nota");
        auto d = dialogo("fornitori");
        scelte << sorgente;
        d->btnSfoglia[0]->click();
        // The copy carries the trimmed name.
        QCOMPARE(leggi(allegati() + "/nota.txt"), QByteArray("nota"));
        d->btnApplica->click();
        QCOMPARE(etichetta("frmFornitori", "lblFile01"), QString("nota.txt"));
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TestAllegati)
#include "tst_allegati.moc"
