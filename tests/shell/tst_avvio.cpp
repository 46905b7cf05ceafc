// The start menu: tiles, return to the menu, the small commands and the help, about and
// copyright windows.
#include "common/Ambiente.h"
#include "programma/AvvioProgramma.h"
#include "shell/Avvio.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "ui/Collegamento.h"
#include "ui/Dialogo.h"
#include "ui/Finestra.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Shell.h"

#include <QDirIterator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace
{
// Visible registered windows, in registry order. Looking up every name with trova builds any
// window not yet built, which is why initTestCase reads costruita before calling anything like
// this.
QStringList finestreVisibili()
{
    QStringList r;
    for (const QString &n : Finestre::nomi())
        if (Finestre::trova(n)->isVisible()) r << n;
    return r;
}

// Finds a named child of the given type; a missing one is logged by name and null is returned, so
// the caller's QVERIFY fails with that name in the output.
template <class T> T *figlio(QWidget *w, const char *nome)
{
    T *c = w->findChild<T *>(QString::fromLatin1(nome));
    if (!c) qWarning("manca %s", nome);
    return c;
}

// Saves a picture of w when BRENNOMAR_CATTURE names a folder (to look at the windows).
void cattura(QWidget *w, const QString &nome)
{
    const QString cartella = qEnvironmentVariable("BRENNOMAR_CATTURE");
    if (!cartella.isEmpty()) w->grab().save(cartella + "/" + nome + ".png");
}

// Schedules f for the next pass of the event loop. The click that follows is expected to open a
// modal dialog whose own loop runs that pass, so f sees the dialog as the active modal widget and
// must close it, or the click never returns. A QVERIFY failure inside only leaves the lambda.
void suDialogo(std::function<void(QDialog *)> f)
{
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
    });
}
} // namespace

class TestAvvio : public QObject
{
    Q_OBJECT
    QStringList aperti;
    // Counts termination requests, so the exit test compares before and after.
    int terminazioni = 0;
    // Snapshots taken in initTestCase: what was built and visible when AvviaProgramma returned,
    // and what was built once background creation reached the last application window.
    QStringList costruiteAllAvvio, visibiliAllAvvio, costruiteInAttesa;

private slots:
    void initTestCase()
    {
        // A program folder with a space in its name; guidaGenerale expects the manual's path to
        // come back quoted because of it.
        ImpostaCartellaProgramma("/tmp/brennomar prova");
        // Termination and shell opens are recorded, so tests can check them.
        Programma::impostaTerminazione([this] { ++terminazioni; });
        Shell::impostaRegistratore([this](const QString &t) { aperti << t; });
        // No test here expects a message box, so any that appears is answered Ok and logged as a
        // warning rather than blocking.
        Messaggi::impostaRisponditore([](const Messaggi::Richiesta &r) {
            qWarning("messaggio inatteso: %s", qPrintable(r.testo));
            return QMessageBox::Ok;
        });
        AvviaProgramma();
        // costruita only reports, so this list shows which windows AvviaProgramma built before
        // returning.
        for (const QString &n : Finestre::nomi())
            if (Finestre::costruita(n)) costruiteAllAvvio << n;
        // Only through costruita(): a lookup by name would build the window.
        visibiliAllAvvio = costruiteAllAvvio;
        visibiliAllAvvio.removeIf(
            [](const QString &n) { return !Finestre::trova(n)->isVisible(); });
        // The application windows follow in their order while the login window waits.
        QTRY_VERIFY(Finestre::costruita("frmPreventiviBrevi"));
        // Read after QTRY_VERIFY has kept processing events until the last application window
        // exists, so windows built later from the event loop are included.
        for (const QString &n : Finestre::nomi())
            if (Finestre::costruita(n)) costruiteInAttesa << n;
        cattura(frmPassword, "password");
        // These lookups come after the snapshots, so any window they build does not affect them.
        cattura(Finestre::trova("frmCambiaPassword"), "cambiapassword");
        cattura(Finestre::trova("frmClienti"), "segnaposto");
    }
    void cleanupTestCase() { ChiudiProgramma(); }

    void init()
    {
        aperti.clear();
        // Every registered window is hidden, which also builds any not yet built, then the menu is
        // shown alone.
        for (const QString &n : Finestre::nomi())
            Finestre::trova(n)->hide();
        frmAvvio->mostra();
    }

    void menu()
    {
        QCOMPARE(frmAvvio->windowTitle(), QString(" Brennomar"));
        QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
        // A fixed size and a short wait let the layout settle before the picture and the geometry
        // checks, whatever the screen.
        frmAvvio->resize(1400, 900);
        QTest::qWait(10);
        cattura(frmAvvio, "avvio");
        // Two rows of four tiles; each photograph above its caption picture.
        QList<QRect> posti;
        for (const auto &t : TfrmAvvio::kTessere) {
            auto *img = figlio<ImmagineCliccabile>(frmAvvio, t.immagine);
            auto *btn = figlio<ImmagineCliccabile>(frmAvvio, t.pulsante);
            QVERIFY(img && btn);
            QCOMPARE(img->size(), QSize(188, 178));
            QCOMPARE(btn->size(), QSize(234, 28));
            QCOMPARE(img->focusPolicy(), Qt::NoFocus);
            QVERIFY(btn->geometry().top() > img->geometry().bottom());
            posti << img->geometry();
        }
        // Eight tiles in two rows of four: i / 4 * 4 is the first tile of i's row (5 gives 4), so
        // each tile shares its row's top and, except at the start of a row, begins right of the
        // previous one.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(posti[i].top(), posti[i / 4 * 4].top());
            if (i % 4) QVERIFY(posti[i].left() > posti[i - 1].right());
        }
        QVERIFY(posti[4].top() > posti[0].bottom());
        // The whole menu stays reachable on a 1366 x 768 screen, title bar and task bar taken.
        const QSize minimo = frmAvvio->layout()->totalMinimumSize();
        QVERIFY2(minimo.width() <= 1366 && minimo.height() <= 697,
                 qPrintable(QString("%1 x %2").arg(minimo.width()).arg(minimo.height())));
        // The smaller commands, each found by name.
        for (const char *n : {"imgInfo", "imgGuida", "imgCopyright", "imgEsci", "icoSito",
                              "icoTitolo", "icoSottotitolo"})
            QVERIFY2(figlio<ImmagineCliccabile>(frmAvvio, n), n);
    }

    // Two rows per tile, its photograph and its caption picture, both opening the same window with
    // the same caption; titoli follows the order of kTessere.
    void tessere_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("titolo");
        const QStringList titoli = {
            " Brennomar - Parco Automezzi",       " Brennomar - Anagrafica Clienti",
            " Brennomar - Anagrafica Fornitori",  " Brennomar - Scadenzario Manutenzioni",
            " Brennomar - Magazzino Autoricambi", " Brennomar - Inventario Merce",
            " Brennomar - Archivio Preventivi",   " Brennomar - Emissione Schede di Lavoro"};
        int i = 0;
        for (const auto &t : TfrmAvvio::kTessere) {
            QTest::newRow(t.immagine) << t.immagine << t.finestra << titoli[i];
            QTest::newRow(t.pulsante) << t.pulsante << t.finestra << titoli[i];
            ++i;
        }
    }
    void tessere()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, finestra);
        QFETCH(QString, titolo);
        auto *tessera = frmAvvio->findChild<ImmagineCliccabile *>(controllo);
        QVERIFY(tessera);
        tessera->click();
        QWidget *app = Finestre::trova(finestra);
        // The tile hides the menu: only the opened window is visible, and it is maximized.
        QCOMPARE(finestreVisibili(), QStringList{finestra});
        QCOMPARE(app->windowTitle(), titolo);
        QVERIFY(app->windowState() & Qt::WindowMaximized);

        // Closing an application window brings back the maximized menu and nothing else.
        app->close();
        QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
        QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
        // The same instance comes back.
        tessera->click();
        QCOMPARE(Finestre::trova(finestra), app);
        QVERIFY(app->isVisible());
        // Its own close button goes back too.
        if (auto *esci = app->findChild<QPushButton *>("cmdEsci")) {
            // Windows without a cmdEsci button skip this check.
            esci->click();
            QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
        }
    }

    // The login window is on screen before anything else is built; the application windows
    // follow in their creation order; a dialog's global, never shown, only when its name is
    // first looked up.
    void primaLAccessoPoiLeFinestre()
    {
        // Right after start-up only the login window exists, and it is the one shown.
        QCOMPARE(costruiteAllAvvio, QStringList{"frmPassword"});
        QCOMPARE(visibiliAllAvvio, QStringList{"frmPassword"});
        const QStringList applicazioni = {
            "frmPassword",       "frmAvvio",          "frmCambiaPassword", "frmFlotta",
            "frmClienti",        "frmFornitori",      "frmMagazzino",      "frmMenuRiepilogo",
            "frmMenuLavoro",     "frmMenuRiepLavoro", "frmLavoro",         "frmScadenzario",
            "frmPreventiviBrevi"};
        // The exact list shows that only application windows are built while the login waits; the
        // dialogs between them in the registry are not.
        QCOMPARE(costruiteInAttesa, applicazioni);
    }

    void ordineDiCreazione()
    {
        // Every window exists once, created in this order and found by its name.
        const QStringList ordine = {"frmPassword",
                                    "frmAvvio",
                                    "frmCambiaPassword",
                                    "frmCarta",
                                    "frmCodFisc",
                                    "frmGuida",
                                    "frmIban",
                                    "frmInfo",
                                    "frmPartitaIva",
                                    "frmSplash",
                                    "frmFlotta",
                                    "frmAllegaCartella",
                                    "frmTrovaFlotta",
                                    "frmDisponibili",
                                    "frmExpFlotta",
                                    "frmTrovaClienti",
                                    "frmClienti",
                                    "frmRicontatta",
                                    "frmExpClienti",
                                    "frmFornitori",
                                    "frmTrovaFornitori",
                                    "frmExpFornitori",
                                    "frmRicontattaFor",
                                    "frmMagazzino",
                                    "frmGiacenza",
                                    "frmSottoscorta",
                                    "frmExpMagazzino",
                                    "frmTrovaMagazzino",
                                    "frmDatiPneumatici",
                                    "frmMenuRiepilogo",
                                    "frmRiepilogo",
                                    "frmMenuLavoro",
                                    "frmMenuRiepLavoro",
                                    "frmRiepLavoro",
                                    "frmLavoro",
                                    "frmImportaMagazzinoDoc",
                                    "frmNumerazioneDoc",
                                    "frmDaRiconsegnare",
                                    "frmTrovaLavoro",
                                    "frmExpLavoro",
                                    "frmStampaLav",
                                    "frmAnteprimaLav",
                                    "frmCrea_PDF_Lav",
                                    "frmStampaDet",
                                    "frmScadenzario",
                                    "frmExpImminenti",
                                    "frmExpGiornaliere",
                                    "frmExpMensili",
                                    "frmExpScadenzario",
                                    "frmConfermati",
                                    "frmNonConfermati",
                                    "frmTrovaScadenzario",
                                    "frmDaConfermare",
                                    "frmPreventiviBrevi",
                                    "frmLogo",
                                    "frmImportaMagazzino_PB",
                                    "frmNumerazione_PB",
                                    "frmDatiVeicolo_PB",
                                    "frmTrovaPreventivi_PB",
                                    "frmSospesi_PB",
                                    "frmExpPreventivi_PB",
                                    "frmAnteprimaPrev_PB",
                                    "frmStampaPrev_PB",
                                    "frmCrea_PDF_Prev_PB"};
        QCOMPARE(Finestre::nomi(), ordine);
        QSet<QWidget *> istanze;
        // The set counts distinct pointers, so 64 proves no two names share an instance; each
        // window's objectName must also equal its registry name.
        for (const QString &n : ordine) {
            QWidget *w = Finestre::trova(n);
            QVERIFY2(w, qPrintable(n));
            QCOMPARE(w->objectName(), n);
            istanze.insert(w);
        }
        QCOMPARE(istanze.size(), 64);
        // The two application windows that no tile opens carry their captions too.
        QCOMPARE(Finestre::trova("frmLavoro")->windowTitle(),
                 QString(" Brennomar - Archivio Schede di Lavoro"));
        QVERIFY(Finestre::trova("frmMenuRiepLavoro")
                    ->windowTitle()
                    .startsWith(" Brennomar - Riepilogo Schede di Lavoro"));
    }

    // Dialogs open by name across applications: each real dialog has its factory, a stand-in
    // or an application window has none. The customer editor's vehicle import is silent
    // while no "frmTrovaFlotta" is registered, and opens it with the key "clienti" once the
    // fleet application has registered it.
    void dialoghiPerNome()
    {
        // Names that must have a dialog factory.
        for (const char *n :
             {"frmTrovaClienti", "frmTrovaFornitori", "frmExpClienti", "frmRicontatta",
              "frmCodFisc", "frmAllegaCartella", "frmInfo", "frmTrovaFlotta"})
            QVERIFY2(Finestre::fabbrica(n), n);
        // Application windows have none.
        for (const char *n : {"frmClienti", "frmAvvio", "frmFlotta"})
            QVERIFY2(!Finestre::fabbrica(n), n);

        // The fleet factory is saved and put back at the end so later tests get the real picker;
        // registering an empty function stands for no factory.
        const auto picker = Finestre::fabbrica("frmTrovaFlotta");
        Finestre::registraFabbrica("frmTrovaFlotta", {});
        QWidget *clienti = Finestre::trova("frmClienti");
        auto *importa = figlio<QAbstractButton>(clienti, "impAutomezzo");
        QVERIFY(importa);
        // Silent: a dialog opened here would stay open and the test would time out.
        importa->click();
        QVERIFY(!QApplication::activeModalWidget());

        QString chiave;
        QWidget *proprietario = nullptr;
        // A plain Dialogo under the same name records who opened it and the key it was given.
        Finestre::registraFabbrica("frmTrovaFlotta", [](QWidget *p) -> QDialog * {
            auto *d = new Dialogo(p);
            d->setObjectName("frmTrovaFlotta");
            return d;
        });
        // Queued before the click, since the click blocks until the dialog closes.
        suDialogo([&](QDialog *d) {
            proprietario = d->parentWidget();
            chiave = static_cast<Dialogo *>(d)->ChiaveChiamante();
            d->close();
        });
        importa->click();
        // The dialog's parent is the customers window, and the key it receives is "clienti".
        QCOMPARE(proprietario, clienti);
        QCOMPARE(chiave, QString("clienti"));
        Finestre::registraFabbrica("frmTrovaFlotta", picker);
    }

    void altreFinestreApplicazioneTornanoAlMenu()
    {
        // Windows no tile opens still return to the menu when closed, even when the menu was
        // hidden beforehand.
        for (const char *n : {"frmLavoro", "frmMenuRiepLavoro"}) {
            auto *w = qobject_cast<Finestra *>(Finestre::trova(n));
            QVERIFY(w);
            w->mostra();
            frmAvvio->hide();
            w->close();
            QCOMPARE(finestreVisibili(), QStringList{"frmAvvio"});
        }
    }

    void esciEChiusuraTerminano()
    {
        const int prima = terminazioni;
        // The exit picture and closing the menu window each make one termination request.
        figlio<ImmagineCliccabile>(frmAvvio, "imgEsci")->click();
        QCOMPARE(terminazioni, prima + 1);
        frmAvvio->close();
        QCOMPARE(terminazioni, prima + 2);
    }

    void sitoDelProduttore()
    {
        figlio<ImmagineCliccabile>(frmAvvio, "icoSito")->click();
        QCOMPARE(aperti.size(), 1);
        QVERIFY(aperti[0].startsWith("https://www."));
        QVERIFY(aperti[0].endsWith(".it"));
    }

    void informazioni()
    {
        QString titolo;
        QColor premuto, rilasciato;
        // Inside the info dialog: the web link turns orange while the email picture is held down
        // and dark blue after release; then the dialog is closed.
        suDialogo([&](QDialog *d) {
            titolo = d->windowTitle();
            cattura(d, "info");
            QCOMPARE(d->size(), QSize(473, 579));
            auto *lnk = figlio<Collegamento>(d, "lnkWeb");
            auto *img = figlio<ImmagineCliccabile>(d, "imgEmail");
            QTest::mousePress(img, Qt::LeftButton);
            premuto = lnk->colore();
            QTest::mouseRelease(img, Qt::LeftButton);
            rilasciato = lnk->colore();
            figlio<QPushButton>(d, "btnChiudi")->click();
        });
        figlio<ImmagineCliccabile>(frmAvvio, "imgInfo")->click();
        QCOMPARE(titolo, QString(" Informazioni su Brennomar"));
        QCOMPARE(premuto, QColor(0xFF, 0xA5, 0x00));
        QCOMPARE(rilasciato, QColor(0x00, 0x00, 0x8B));
        // Releasing the email picture records one quoted mailto string with a subject and a body;
        // the menu stays visible behind.
        QCOMPARE(aperti.size(), 1);
        const QString m = aperti[0];
        QVERIFY(m.startsWith("\"mailto:"));
        QVERIFY(m.endsWith("&body=Salve, desidererei avere le seguenti informazioni sul "
                           "software in oggetto:\""));
        QVERIFY(m.contains("?subject="));
        QVERIFY(m.contains("Brennomar"));
        QVERIFY(frmAvvio->isVisible());
    }

    void copyright()
    {
        QString titolo;
        QWidget *proprietario = nullptr;
        suDialogo([&](QDialog *d) {
            titolo = d->windowTitle();
            proprietario = d->parentWidget();
            cattura(d, "splash");
            QCOMPARE(d->size(), QSize(661, 467));
            figlio<Collegamento>(d, "lnkWeb")->click();
            figlio<QPushButton>(d, "btnChiudi")->click();
        });
        figlio<ImmagineCliccabile>(frmAvvio, "imgCopyright")->click();
        QVERIFY(titolo.startsWith(" Brennomar"));
        QVERIFY(titolo.contains(QString::fromUtf8("©")));
        QCOMPARE(proprietario, frmAvvio);
        QCOMPARE(aperti.size(), 1);
        QVERIFY(aperti[0].startsWith("https://"));
    }

    void guidaGenerale()
    {
        QString titolo, argomento, testo;
        bool solaLettura = false;
        QColor premuto;
        // Besides reading the guide, this presses the web link and releases at (5, 5) inside it,
        // then clicks the PDF picture; both open the manual, giving the two identical entries
        // checked below.
        suDialogo([&](QDialog *d) {
            titolo = d->windowTitle();
            auto *g = qobject_cast<TfrmGuida *>(d);
            QVERIFY(g);
            cattura(d, "guida");
            argomento = g->lblTitolo->text();
            testo = g->testo();
            solaLettura = g->txtGuida->isReadOnly();
            QTest::mousePress(g->lnkWeb, Qt::LeftButton);
            premuto = g->lnkWeb->colore();
            QTest::mouseRelease(g->lnkWeb, Qt::LeftButton, {}, QPoint(5, 5));
            g->imgPDF->click();
            g->btnChiudi->click();
        });
        figlio<ImmagineCliccabile>(frmAvvio, "imgGuida")->click();
        QCOMPARE(titolo, QString(" Guida all'utilizzo del software"));
        QCOMPARE(argomento, QString("Uno sguardo ad Brennomar."));
        QVERIFY(solaLettura);
        QCOMPARE(premuto, QColor(0xFF, 0xA5, 0x00));
        // Paragraphs joined by exactly CR LF CR LF, nothing before or after.
        const TestoGuida t = CaricaGuida("avvio");
        QVERIFY(t.paragrafi.size() > 5);
        QCOMPARE(testo, t.paragrafi.join("\r\n\r\n"));
        QVERIFY(!testo.startsWith("\r") && !testo.endsWith("\n"));
        QVERIFY(testo.contains("quorvidelsampy"));
        // Quoted whole, as the folder name holds a space.
        const QString manuale = "\"/tmp/brennomar prova/Guida.pdf\"";
        QCOMPARE(aperti, QStringList({manuale, manuale}));
    }

    void testiDellaGuida_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("argomento");
        QTest::newRow("avvio") << "avvio"
                               << "Uno sguardo ad Brennomar.";
        QTest::newRow("clienti") << "clienti"
                                 << "Applicazione Anagrafica Clienti.";
        QTest::newRow("expclienti") << "expclienti"
                                    << "Esportazione archivio clienti in Microsoft Excel.";
        QTest::newRow("fornitori") << "fornitori"
                                   << "Anagrafica Fornitori.";
        QTest::newRow("expfornitori") << "expfornitori"
                                      << "Esportazione archivio fornitori in Microsoft Excel.";
        QTest::newRow("lavoro") << "lavoro"
                                << "Emissione Schede di Lavoro.";
    }
    // Each topic loads with its heading and at least one paragraph, each without CR and already
    // trimmed.
    void testiDellaGuida()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, argomento);
        const TestoGuida t = CaricaGuida(chiave);
        QCOMPARE(t.argomento, argomento);
        QVERIFY(!t.paragrafi.isEmpty());
        for (const QString &p : t.paragrafi) {
            QVERIFY(!p.contains('\r'));
            QCOMPARE(p, p.trimmed());
        }
    }

    void formatoDeiFileDellaGuida()
    {
        // Line 1 the topic, then paragraphs one per line, one blank line between them.
        QDirIterator it(":/guida", {"*.txt"});
        int n = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString testo = QString::fromUtf8(f.readAll());
            QVERIFY2(!testo.contains('\r'), qPrintable(f.fileName()));
            QVERIFY2(!testo.contains("\n\n\n"), qPrintable(f.fileName()));
            // Example: "Topic.\n\nA\n\nB\n" splits into "Topic.", "", "A", "", "B", "": positions
            // 1 and 3 are blank, 2 and 4 are paragraphs, and the last element, left by the final
            // newline, is not checked.
            const QStringList righe = testo.split('\n');
            QVERIFY(righe.first().endsWith('.'));
            for (int i = 1; i < righe.size() - 1; ++i)
                QCOMPARE(righe[i].isEmpty(), i % 2 == 1);
            ++n;
        }
        // At least as many files as the six topics of testiDellaGuida_data.
        QVERIFY(n >= 6);
    }

    void guidaPerArgomentoEParagrafi()
    {
        QString argomento, testo;
        suDialogo([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            argomento = g->lblTitolo->text();
            testo = g->testo();
            g->btnChiudi->click();
        });
        // "Due pezzi" and " uniti" are adjacent literals the compiler joins, so ApriGuida gets
        // three paragraphs, not four.
        ApriGuida(frmAvvio, "Prova.",
                  {"Uno",
                   "Due pezzi"
                   " uniti",
                   "Tre"});
        QCOMPARE(argomento, QString("Prova."));
        QCOMPARE(testo, QString("Uno\r\n\r\nDue pezzi uniti\r\n\r\nTre"));
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
