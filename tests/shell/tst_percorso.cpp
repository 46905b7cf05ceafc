// A workshop user's way through the real program, from the start-up that main() runs:
// login, the customer tile, two cards typed and saved, stepping, duplicating, searching and
// loading by a double-click, the call-back list, and the way back to the menu and out.
#include "common/Ambiente.h"
#include "common/Crypt.h"
#include "registries/Clienti.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "programma/AvvioProgramma.h"
#include "ui/Finestre.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/SchermataElenco.h"
#include "ui/SchermataRicerca.h"
#include "ui/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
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
// Each saved card adds exactly this many bytes to Clienti.pro: the size checks after one, two and
// three saves compare against 1, 2 and 3 times it.
constexpr int kRecordCliente = 3011;

// Names of the registered windows now shown, in the order Finestre::nomi() gives. Callers compare
// with a one-name list, so any extra visible window fails the check.
QStringList finestreVisibili()
{
    QStringList r;
    for (const QString &n : Finestre::nomi())
        if (Finestre::trova(n)->isVisible()) r << n;
    return r;
}

// Warns and returns null when no child has that object name, so clic can skip a missing button.
template <class T> T *figlio(QWidget *w, const QString &nome)
{
    T *c = w->findChild<T *>(nome);
    if (!c) qWarning("manca %s", qPrintable(nome));
    return c;
}

// A line edit is tried before a label. When neither exists, the marker text makes the QCOMPARE
// fail with a readable value.
QString testo(QWidget *w, const QString &nome)
{
    if (auto *e = w->findChild<QLineEdit *>(nome)) return e->text();
    if (auto *l = w->findChild<QLabel *>(nome)) return l->text();
    return QStringLiteral("(manca %1)").arg(nome);
}

// A missing button only produces the warning from figlio; nothing is clicked.
void clic(QWidget *w, const QString &nome)
{
    if (auto *b = figlio<QAbstractButton>(w, nome)) b->click();
}

// One key press per character, as the keyboard sends them (accented letters included).
void digita(QWidget *w, const QString &nome, const QString &t)
{
    // Text is sent as key events, not set, so the field's own input handling sees each character.
    // Typed text is added to what the field holds, so callers clear it first when replacing.
    auto *e = figlio<QLineEdit>(w, nome);
    if (!e) return;
    for (const QChar c : t)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), {});
}

// A real double-click on the list line that begins with inizio.
void doppioClicSu(ListaRighe *lista, const QString &inizio)
{
    // MostraRiga scrolls the line into view so its rectangle lies inside the viewport. The single
    // click selects the line before the double-click acts on it.
    for (int i = 0; i < lista->count(); ++i) {
        if (!lista->Testo(i).startsWith(inizio)) continue;
        lista->MostraRiga(i);
        const QPoint p = lista->RettangoloRiga(i).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
        return;
    }
    QFAIL(qPrintable("nessuna riga comincia con " + inizio));
}

// Runs f on the modal dialog about to open.
void sulDialogo(std::function<void(QDialog *)> f)
{
    // Must be called before the click that opens the dialog. The zero-delay timer fires inside the
    // dialog's modal loop, so f sees it shown. It is closed afterwards if f left it open, so the
    // loop returns.
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
        if (d->isVisible()) d->close();
    });
}
} // namespace

// Qt Test runs these private slots in declaration order. Each relies on the windows and archive
// the previous one left behind.
class TestPercorso : public QObject
{
    Q_OBJECT
    QTemporaryDir cartella;
    // Text of every message the program asks to show; each is answered with Ok.
    QStringList messaggi;
    // Counts calls to the termination hook, which stands in for quitting so the process survives.
    int terminazioni = 0;

    // An empty array when Clienti.pro does not exist yet.
    QByteArray archivio() const
    {
        QFile f(QDir(cartella.path()).filePath("Clienti.pro"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Returns the latest message and forgets all of them, so the next check sees only new ones;
    // "(nessuno)" when none arrived.
    QString ultimoMessaggio()
    {
        const QString m = messaggi.isEmpty() ? QStringLiteral("(nessuno)") : messaggi.last();
        messaggi.clear();
        return m;
    }

private slots:
    // The folder, password store and hooks must all be in place before AvviaProgramma, which reads
    // the store and may show messages.
    void initTestCase()
    {
        QVERIFY(cartella.isValid());
        QFile store(QDir(cartella.path()).filePath("unins000.dll"));
        QVERIFY(store.open(QIODevice::WriteOnly));
        // The stored value is the encrypted form of the password, in a section and key of its own,
        // with CRLF line ends.
        store.write("[Accesso]\r\nValore=" + CriptaPassword("QUORVIDELSAMPY").toLatin1() + "\r\n");
        store.close();
        ImpostaCartellaProgramma(cartella.path());
        Programma::impostaTerminazione([this] { ++terminazioni; });
        Shell::impostaRegistratore([](const QString &) {});
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r.testo;
            return QMessageBox::Ok;
        });
        AvviaProgramma();
    }

    void cleanupTestCase()
    {
        // Hooks are reset only after ChiudiProgramma, so closing still goes through the recording
        // answerer.
        ChiudiProgramma();
        Messaggi::impostaRisponditore({});
        Shell::impostaRegistratore({});
        ImpostaCartellaProgramma({});
    }

    // A wrong password yields a warning and an emptied field. The second attempt has surrounding
    // spaces and different letter case from the stored one, yet Return accepts it with no message.
    void accesso()
    {
        QCOMPARE(finestreVisibili(), QStringList{"frmPassword"});
        digita(frmPassword, "txtPassword", "sbagliata");
        frmPassword->cmdOK->click();
        QCOMPARE(ultimoMessaggio(), QStringLiteral("Attenzione: password errata."));
        QCOMPARE(frmPassword->txtPassword->text(), QString());

        digita(frmPassword, "txtPassword", "  QuorvidelSampy ");
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QCOMPARE(messaggi, QStringList());
        QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
    }

    void dueSchede()
    {
        // The customer tile replaces the menu with the editor as the only visible window.
        figlio<ImmagineCliccabile>(frmAvvio, "imgClienti")->click();
        QCOMPARE(finestreVisibili(), QStringList{"frmClienti"});
        QWidget *ed = frmClienti;

        // The tax-code field drops accents and upper-cases; the birthplace keeps them.
        digita(ed, "txtCognome", "Rossi");
        digita(ed, "txtNome", "Mario");
        digita(ed, "txtComuneNasc", "Forlì");
        // The "à" is dropped and the rest upper-cased, giving "RSSMR70".
        digita(ed, "txtCodFisc", "rssmrà70");
        digita(ed, "txtTarga", "ab123cd");
        digita(ed, "txtQuestioni", "Pagare 150 € entro venerdì");
        figlio<QCheckBox>(ed, "chkRicontatta")->click();
        QCOMPARE(testo(ed, "txtCodFisc"), QStringLiteral("RSSMR70"));
        QCOMPARE(testo(ed, "txtTarga"), QStringLiteral("AB123CD"));

        clic(ed, "cmdSalva");
        QCOMPARE(ultimoMessaggio(),
                 QStringLiteral("La scheda corrente è stata inserita in archivio."));
        QCOMPARE(testo(ed, "lblPosizione"), QStringLiteral("1"));
        const QByteArray dati = archivio();
        QCOMPARE(dati.size(), kRecordCliente);
        // Texts are stored with a length byte and single-byte characters. For example, "Pagare 150
        // € entro venerdì" is 26 characters, hence 0x1a, with € as 0x80 and ì as 0xEC.
        QVERIFY(dati.contains(QByteArray("\x05") + "Forl\xec"));
        QVERIFY(dati.contains(QByteArray("\x1aPagare 150 \x80 entro venerd\xec")));
        // The ticked call-back box is saved as a two-byte text.
        QVERIFY(dati.contains(QByteArray("\x02S\xec")));

        // A new card: the required fields in their order, nothing written meanwhile.
        clic(ed, "cmdNuovo");
        QCOMPARE(testo(ed, "txtCognome"), QString());
        QCOMPARE(testo(ed, "lblPosizione"), QString());
        // Blank spaces count as a missing surname. The surname is checked before the name, and no
        // failed save writes anything.
        digita(ed, "txtCognome", "   ");
        clic(ed, "cmdSalva");
        QCOMPARE(ultimoMessaggio(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                "cognome del cliente."));
        // Cleared because digita would append to the three spaces.
        figlio<QLineEdit>(ed, "txtCognome")->clear();
        digita(ed, "txtCognome", "Bianchi");
        clic(ed, "cmdSalva");
        QCOMPARE(ultimoMessaggio(),
                 QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il "
                                "nome del cliente."));
        QCOMPARE(archivio().size(), kRecordCliente);
        digita(ed, "txtNome", "Luca");
        clic(ed, "cmdSalva");
        QCOMPARE(ultimoMessaggio(),
                 QStringLiteral("La scheda corrente è stata inserita in archivio."));
        QCOMPARE(testo(ed, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(archivio().size(), 2 * kRecordCliente);
    }

    void navigazioneEDuplica()
    {
        QWidget *ed = frmClienti;
        struct Passo {
            const char *comando;
            const char *cognome;
            const char *posizione;
        };
        // Avanti on the last card and Indietro on the first stay where they are and show no
        // message.
        const Passo passi[] = {{"cmdPrimo", "Rossi", "1"},    {"cmdAvanti", "Bianchi", "2"},
                               {"cmdAvanti", "Bianchi", "2"}, {"cmdIndietro", "Rossi", "1"},
                               {"cmdIndietro", "Rossi", "1"}, {"cmdUltimo", "Bianchi", "2"}};
        for (const Passo &p : passi) {
            clic(ed, p.comando);
            QCOMPARE(testo(ed, "txtCognome"), QString::fromUtf8(p.cognome));
            QCOMPARE(testo(ed, "lblPosizione"), QString::fromLatin1(p.posizione));
        }
        QCOMPARE(messaggi, QStringList());
        // Reloading the first card brings back its tick and its accented birthplace.
        clic(ed, "cmdPrimo");
        QVERIFY(figlio<QCheckBox>(ed, "chkRicontatta")->isChecked());
        QCOMPARE(testo(ed, "txtComuneNasc"), QStringLiteral("Forlì"));

        // An unsaved edit goes into the duplicate; the record it came from stays.
        figlio<QLineEdit>(ed, "txtNome")->clear();
        digita(ed, "txtNome", "Giuseppe");
        clic(ed, "cmdDuplica");
        QVERIFY(ultimoMessaggio().startsWith("E' ora possibile apportare"));
        QCOMPARE(testo(ed, "lblPosizione"), QString());
        clic(ed, "cmdSalva");
        QCOMPARE(testo(ed, "lblPosizione"), QStringLiteral("3"));
        // The save message is not checked, only dropped.
        messaggi.clear();
        const QByteArray dati = archivio();
        QCOMPARE(dati.size(), 3 * kRecordCliente);
        QVERIFY(dati.left(kRecordCliente).contains("\x05Mario"));
        QVERIFY(dati.mid(2 * kRecordCliente).contains("\x08Giuseppe"));
    }

    void ricercaEElenco()
    {
        QWidget *ed = frmClienti;
        clic(ed, "cmdNuovo");
        // Stays -1 if the dialog handler never ran, so the count check fails.
        int righe = -1;
        sulDialogo([&](QDialog *d) {
            auto *r = qobject_cast<TSchermataRicerca *>(d);
            QVERIFY(r);
            // The lower-case "ross" matches both Rossi cards, one of which is the duplicate.
            QTest::keyClicks(r->Criterio("txtCognome"), "ross");
            r->btnCerca->click();
            righe = r->lstRecords->count();
            // The trailing space keeps the prefix to the full surname-and-name pair.
            doppioClicSu(r->lstRecords, "Rossi Mario ");
        });
        clic(ed, "cmdTrova");
        QCOMPARE(righe, 2);
        QCOMPARE(testo(ed, "txtNome"), QStringLiteral("Mario"));
        QCOMPARE(testo(ed, "lblPosizione"), QStringLiteral("1"));

        // Both flagged cards are called back; the duplicate loads at its own position.
        clic(ed, "cmdNuovo");
        // The duplicate copied the tick, so both Rossi cards are listed; Bianchi was never ticked.
        sulDialogo([&](QDialog *d) {
            auto *l = qobject_cast<TSchermataElenco *>(d);
            QVERIFY(l);
            righe = l->lstRecords->count();
            doppioClicSu(l->lstRecords, "Rossi Giuseppe ");
        });
        clic(ed, "cmdRicontatta");
        QCOMPARE(righe, 2);
        QCOMPARE(testo(ed, "txtNome"), QStringLiteral("Giuseppe"));
        QCOMPARE(testo(ed, "lblPosizione"), QStringLiteral("3"));
        QCOMPARE(messaggi, QStringList());
    }

    void ritornoEUscita()
    {
        // cmdEsci shows the menu again, and reopening the editor gives an empty unsaved card.
        clic(frmClienti, "cmdEsci");
        QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
        // The editor opens again on an empty new card.
        figlio<ImmagineCliccabile>(frmAvvio, "imgClienti")->click();
        QCOMPARE(testo(frmClienti, "txtCognome"), QString());
        QCOMPARE(testo(frmClienti, "lblPosizione"), QString());
        // Closing the window directly also leads back to the menu.
        frmClienti->close();
        QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
        figlio<ImmagineCliccabile>(frmAvvio, "imgEsci")->click();
        // The exit picture calls the termination hook once and the archive keeps its three
        // records.
        QCOMPARE(terminazioni, 1);
        QCOMPARE(archivio().size(), 3 * kRecordCliente);
    }
};

// The class declared with Q_OBJECT lives in this .cpp, so its moc output is included here.
QTEST_MAIN(TestPercorso)
#include "tst_percorso.moc"
