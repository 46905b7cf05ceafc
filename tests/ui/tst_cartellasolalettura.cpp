// The whole program run from a read-only program folder, as from a locked USB stick: it
// starts, the login works, every application opens and closes, whatever cannot be written
// is reported with the program's message, the process still ends, and every archive and
// settings file is left byte for byte as it was.
#include "BancoEditori.h"
#include "CartellaSolaLettura.h"

#include "common/Crypt.h"
#include "common/Tracciati.h"
#include "common/Tracciato.h"
#include "programma/AvvioProgramma.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "ui/AllegaCartella.h"
#include "ui/Applicazione.h"
#include "ui/DialogoNumerazione.h"
#include "ui/FinestraEsporta.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/LogicaScheda.h"
#include "ui/SceltaFile.h"
#include "ui/SchermataPrelievo.h"
#include "ui/Suono.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

#include <cstdio>

namespace
{
const QString kPassword = QStringLiteral("quorvidelsampy");
const QString kAccesso = LogicaScheda::MessaggioAccesso();
const QString kErroreModifica = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si "
    "consiglia di reinstallare il software.");
const QString kDittaNonSalvata =
    QString::fromUtf8("Attenzione: non è stato possibile salvare i dati della Ditta emittente "
                      "nel file Numerazione.ini.");

QByteArray Record(const Tracciato &t, const QList<std::pair<QString, QString>> &campi)
{
    Scheda s(t);
    for (const auto &[nome, valore] : campi)
        s.imposta(nome, valore);
    return s.dati();
}

// A program folder in use: archives with records, the settings files and the password store.
void RiempiCartella(const QString &cartella)
{
    const auto scrivi = [&](const QString &nome, const QByteArray &dati) {
        QFile f(QDir(cartella).filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
            qFatal("non riesco a scrivere %s", qPrintable(nome));
    };
    scrivi(kFileClienti, Record(TCliente(), {{"Cognome", "Rossi"}, {"Nome", "Mario"}}) +
                             Record(TCliente(), {{"Cognome", "Bianchi"}, {"Nome", "Anna"}}));
    scrivi(kFileFornitori, Record(TFornitore(), {{"Ditta", "Ricambi Srl"}}));
    scrivi(kFileMagazzino,
           Record(TArticolo(), {{"Codice", "FLT-01"}, {"Giacenza", "4"}, {"Costo", "5,00"}}));
    scrivi(kFileFlotta, Record(TAutomezzo(), {{"Veicolo", "Furgone"}, {"Targa", "AB123CD"}}));
    scrivi(kFilePreventivi, Record(TPreventivo(), {{"NumFatt", "1"}, {"Cliente", "Rossi"}}));
    scrivi("2024" + kEstensioneLavoro, Record(TSchedaLavoro(), {{"Targa", "AB123CD"}}));
    // Due in five days with ten days' notice: the schedule's notice is on.
    scrivi("2024" + kEstensioneScadenze,
           Record(TScadenza(), {{"Data", "10/03/2024"}, {"Avviso", "10"}, {"Targa", "AB123CD"}}));
    scrivi("unins000.dll",
           "[Accesso]\r\nValore=" + CriptaPassword(kPassword.toUpper()).toLatin1() + "\r\n");
    scrivi("Numerazione.ini", "[Numerazione Preventivi Brevi]\r\nInizio=1\r\n"
                              "[Ditta Emittente]\r\nNome=Officina Verdi\r\nBanca Appoggio=Banca "
                              "Uno\r\nAliquota Iva=22\r\n");
    scrivi("Vovidede_Razavoruded.ini", "[Numerazione Schede Lavoro]\r\nInizio=1\r\n");
    scrivi("Avviso.mp3", QByteArray(64, '\0'));
    scrivi("Quadrivel.ini", "[Aliquote IVA]\r\nAliquota 1=22\r\nAliquota 2=10\r\n");
}

// Every file and folder under the program folder with the digest of its bytes.
QMap<QString, QByteArray> Impronte(const QString &cartella)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(cartella, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString nome = QDir(cartella).relativeFilePath(p);
        if (it.fileInfo().isDir()) {
            r.insert(nome, "cartella");
            continue;
        }
        QFile f(p);
        r.insert(nome, f.open(QIODevice::ReadOnly)
                           ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                           : QByteArray("illeggibile"));
    }
    return r;
}

QStringList FinestreVisibili()
{
    QStringList r;
    for (const QString &n : Finestre::nomi())
        if (Finestre::costruita(n) && Finestre::trova(n)->isVisible()) r << n;
    return r;
}

void ClicTessera(const char *tessera)
{
    auto *t = frmAvvio->findChild<ImmagineCliccabile *>(QString::fromLatin1(tessera));
    if (!t) qFatal("manca la tessera %s", tessera);
    t->click();
}

// Runs f on the next modal dialog, from inside its own loop.
void SulDialogo(std::function<void(QDialog *)> f)
{
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
    });
}

void Accedi(const QString &password)
{
    frmPassword->txtPassword->clear();
    Digita(frmPassword->txtPassword, password);
    frmPassword->cmdOK->click();
}

// The program as main() runs it, in a process of its own over a read-only folder, left by
// one of its three ways out: the login window's "Esci" ("accesso"); or, after the login and
// the quote editor opened, changed and closed, the start menu's exit picture ("menu") or its
// window's close ("chiusura"). Every message is printed on one line as "kind<TAB>text".
int ProgrammaDaSolo(int argc, char **argv, const QString &cartella, const QString &via)
{
    Applicazione app(argc, argv);
    PreparaApplicazione();
    ImpostaCartellaProgramma(cartella);
    Suono::impostaRegistratore([](const QString &, const QString &) {});
    Messaggi::impostaRisponditore([](const Messaggi::Richiesta &r) {
        QString testo = r.testo;
        testo.replace('\r', "\\r").replace('\n', "\\n");
        std::printf("%d\t%s\n", int(r.tipo), testo.toUtf8().constData());
        std::fflush(stdout);
        return QMessageBox::Ok;
    });
    if (!CartellaSolaLettura::Nega(cartella, kFileClienti)) {
        std::fputs("la cartella accetta scritture\n", stderr);
        return 3;
    }
    AvviaProgramma();
    QTimer::singleShot(0, &app, [via] {
        if (via == QLatin1String("accesso")) {
            std::printf("USCITA\n");
            std::fflush(stdout);
            frmPassword->cmdEsci->click();
            return;
        }
        Accedi(kPassword);
        ClicTessera("imgPreventivi");
        auto *preventivi = Finestre::trova(QStringLiteral("frmPreventiviBrevi"));
        Imposta(preventivi, "txtBanca", "Banca Due");
        preventivi->close();
        std::printf("USCITA\n");
        std::fflush(stdout);
        if (via == QLatin1String("menu"))
            frmAvvio->findChild<ImmagineCliccabile *>(QStringLiteral("imgEsci"))->click();
        else
            frmAvvio->close();
    });
    FinisciProcesso(app.exec());
}
} // namespace

class TestCartellaSolaLettura : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // A new installation on a locked stick: the password store and nothing else.
    QTemporaryDir nuova;
    QMap<QString, QByteArray> prima, primaNuova;
    QStringList visibiliAllAvvio;
    QList<Messaggio> messaggiAllAvvio;
    QStringList suoni;

    QString cartella() const { return b.cartella->path(); }

    void controllaMessaggi(const QList<Messaggio> &atteso)
    {
        QStringList a, v;
        for (const Messaggio &m : atteso)
            a << QString::number(int(m.tipo)) + ": " + m.testo;
        for (const Messaggio &m : b.messaggi)
            v << QString::number(int(m.tipo)) + ": " + m.testo;
        QCOMPARE(v, a);
        b.messaggi.clear();
    }

private slots:
    void initTestCase()
    {
        b.prepara();
        Suono::impostaRegistratore([this](const QString &azione, const QString &percorso) {
            suoni << azione + " " + QFileInfo(percorso).fileName();
        });
        RiempiCartella(cartella());
        QFile::copy(QDir(cartella()).filePath("unins000.dll"), nuova.filePath("unins000.dll"));
        prima = Impronte(cartella());
        primaNuova = Impronte(nuova.path());
        QVERIFY2(CartellaSolaLettura::Nega(cartella(), kFileClienti) &&
                     CartellaSolaLettura::Nega(nuova.path(), "unins000.dll"),
                 "the program folder still takes writes: the test cannot run here");
        AvviaProgramma();
        visibiliAllAvvio = FinestreVisibili();
        messaggiAllAvvio = b.messaggi;
        // Every application window is built, as while the user types the password.
        QTRY_VERIFY(Finestre::costruita(QStringLiteral("frmPreventiviBrevi")));
    }

    void cleanupTestCase()
    {
        ChiudiProgramma();
        Suono::impostaRegistratore({});
        CartellaSolaLettura::Ripristina(cartella());
        CartellaSolaLettura::Ripristina(nuova.path());
        b.chiudi();
    }

    void avvio()
    {
        QCOMPARE(visibiliAllAvvio, QStringList{"frmPassword"});
        QVERIFY(messaggiAllAvvio.isEmpty());
    }

    // A change cannot be stored: the change's own error, the window stays with its fields,
    // and the old password still opens the program.
    void cambioPassword()
    {
        frmPassword->btnCambiaPassword->click();
        QCOMPARE(FinestreVisibili(), QStringList{"frmCambiaPassword"});
        Digita(frmCambiaPassword->txtPasswordOld, kPassword);
        Digita(frmCambiaPassword->txtPasswordNew, "nuova");
        Digita(frmCambiaPassword->txtConferma, "nuova");
        frmCambiaPassword->cmdOK->click();
        controllaMessaggi({{Messaggi::Tipo::Semplice, kErroreModifica}});
        QVERIFY(frmCambiaPassword->isVisible());
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString("nuova"));
        frmCambiaPassword->cmdEsci->click();
        QCOMPARE(FinestreVisibili(), QStringList{"frmPassword"});
        QVERIFY(b.messaggi.isEmpty());
    }

    void accesso()
    {
        Accedi("nuova");
        controllaMessaggi({{Messaggi::Tipo::Semplice, "Attenzione: password errata."}});
        Accedi(kPassword);
        QVERIFY(b.messaggi.isEmpty());
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
    }

    // Each tile opens its application and its close brings the start menu back. Only the
    // quote editor writes on closing (its company data): the write cannot be made, and the
    // user is told so.
    void applicazioni_data()
    {
        QTest::addColumn<bool>("senzaArchivi");
        QTest::addColumn<QString>("tessera");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QStringList>("allaChiusura");
        for (const bool senza : {false, true})
            for (const auto &t : TfrmAvvio::kTessere)
                QTest::addRow("%s%s", t.finestra, senza ? ", senza archivi" : "")
                    << senza << t.immagine << t.finestra
                    << (qstrcmp(t.finestra, "frmPreventiviBrevi") == 0
                            ? QStringList{kDittaNonSalvata}
                            : QStringList());
    }
    void applicazioni()
    {
        QFETCH(bool, senzaArchivi);
        QFETCH(QString, tessera);
        QFETCH(QString, finestra);
        QFETCH(QStringList, allaChiusura);
        ImpostaCartellaProgramma(senzaArchivi ? nuova.path() : cartella());
        ClicTessera(qPrintable(tessera));
        QCOMPARE(FinestreVisibili(), QStringList{finestra});
        controllaMessaggi({});
        QWidget *app = Finestre::trova(finestra);
        app->close();
        QList<Messaggio> attesi;
        for (const QString &t : allaChiusura)
            attesi.append({Messaggi::Tipo::Avviso, t});
        controllaMessaggi(attesi);
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
        ImpostaCartellaProgramma(cartella());
    }

    // Reading needs no write: the schedule still finds its imminent deadline and sounds.
    void scadenzeImminenti()
    {
        suoni.clear();
        ClicTessera("imgPneumatici");
        QWidget *s = Finestre::trova(QStringLiteral("frmScadenzario"));
        QVERIFY(Figlio<QWidget>(s, "btnOK")->isEnabled());
        QVERIFY(Figlio<QWidget>(s, "imgPresenti")->isVisible());
        s->close();
        QCOMPARE(suoni, (QStringList{"riproduci Avviso.mp3", "ferma "}));
        controllaMessaggi({});
    }

    // A save cannot overwrite or append: the editor's access message, the card and its
    // position stay, and the archive is untouched (checked at the end with the others).
    void salvataggioRifiutato_data()
    {
        QTest::addColumn<QString>("tessera");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("tipo");
        QTest::newRow("clienti") << "imgClienti"
                                 << "frmClienti"
                                 << "txtNome" << int(Messaggi::Tipo::Errore);
        QTest::newRow("magazzino") << "imgMagazzino"
                                   << "frmMagazzino"
                                   << "txtDescrizione" << int(Messaggi::Tipo::Avviso);
    }
    void salvataggioRifiutato()
    {
        QFETCH(QString, tessera);
        QFETCH(QString, finestra);
        QFETCH(QString, campo);
        QFETCH(int, tipo);
        ClicTessera(qPrintable(tessera));
        auto *editor = Finestre::trova(finestra);
        auto *logica = dynamic_cast<LogicaScheda *>(editor);
        QVERIFY(logica);
        Clic(editor, "cmdPrimo");
        controllaMessaggi({});
        QCOMPARE(logica->lblPosizione()->text(), QString("1"));

        Imposta(editor, campo, "Modificato");
        Clic(editor, "cmdSalva");
        controllaMessaggi({{Messaggi::Tipo(tipo), kAccesso}});
        QCOMPARE(Testo(editor, campo), QString("Modificato"));
        QCOMPARE(logica->lblPosizione()->text(), QString("1"));

        // A copy of the card cannot be appended either.
        Clic(editor, "cmdDuplica");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Informazione));
        b.messaggi.clear();
        Clic(editor, "cmdSalva");
        controllaMessaggi({{Messaggi::Tipo(tipo), kAccesso}});
        QCOMPARE(logica->lblPosizione()->text(), QString());
        editor->close();
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
    }

    // A new job sheet counts the year's archive: an existing one is read as it is; a missing
    // one cannot be created, which the new-sheet command reports.
    void nuovaSchedaDiLavoro_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("accesso");
        QTest::newRow("archivio presente") << "2024"
                                           << "2" << false;
        QTest::newRow("archivio mancante") << "2023"
                                           << "" << true;
    }
    void nuovaSchedaDiLavoro()
    {
        QFETCH(QString, anno);
        QFETCH(QString, numero);
        QFETCH(bool, accesso);
        ClicTessera("imgLavoro");
        QWidget *menu = Finestre::trova(QStringLiteral("frmMenuLavoro"));
        Imposta(menu, "txtAnnoLavoro", anno);
        Clic(menu, "btnApriLavoro");
        QCOMPARE(FinestreVisibili(), QStringList{"frmLavoro"});
        QWidget *lavoro = Finestre::trova(QStringLiteral("frmLavoro"));
        Clic(lavoro, "cmdNuovo");
        QList<Messaggio> attesi;
        if (accesso) attesi.append({Messaggi::Tipo::Errore, kAccesso});
        controllaMessaggi(attesi);
        QCOMPARE(Testo(lavoro, "txtNumScheda"), numero);
        lavoro->close();
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
    }

    // Exports cannot write their files either: the spreadsheet export's own error after its
    // question, the PDF's through the report layer, and nothing is offered to open.
    void esportazioni()
    {
        ClicTessera("imgClienti");
        QWidget *editor = Finestre::trova(QStringLiteral("frmClienti"));
        Clic(editor, "cmdPrimo");
        b.erroriReport.clear();
        Clic(editor, "cmdPDF");
        QCOMPARE(b.erroriReport.size(), 1);
        controllaMessaggi({});

        SulDialogo([](QDialog *d) {
            auto *e = dynamic_cast<FinestraEsporta *>(d);
            QVERIFY(e);
            e->cmdEsportaClick();
            d->close();
        });
        Clic(editor, "cmdEsporta");
        controllaMessaggi({{Messaggi::Tipo::Domanda, FinestraEsporta::DomandaEsportazione()},
                           {Messaggi::Tipo::Semplice, FinestraEsporta::ErroreEsportazione()}});
        QVERIFY(b.aperti.isEmpty());
        editor->close();
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
    }

    // The quote row's article picker cannot draw the stock down: the access message, the
    // picker stays open and the row gets nothing; taking the article without the draw-down
    // still works, as it writes no file.
    void prelievoArticolo()
    {
        ClicTessera("imgPreventivi");
        QWidget *editor = Finestre::trova(QStringLiteral("frmPreventiviBrevi"));
        QString codiceDopoErrore;
        bool apertoDopoErrore = false;
        SulDialogo([&](QDialog *d) {
            auto *p = dynamic_cast<TSchermataPrelievo *>(d);
            QVERIFY(p);
            QVERIFY(p->CercaInArchivio());
            p->lstRecords->Seleziona(0);
            p->txtQuant->setText("1");
            p->btnAggiornaClick();
            apertoDopoErrore = d->isVisible();
            codiceDopoErrore = Testo(editor, "txtCodice01");
            p->btnNonAggiornareClick();
        });
        Clic(editor, "impMag01");
        QVERIFY(apertoDopoErrore);
        QCOMPARE(codiceDopoErrore, QString());
        controllaMessaggi({{Messaggi::Tipo::Semplice, kAccesso}});
        QCOMPARE(Testo(editor, "txtCodice01"), QString("FLT-01"));
        editor->close();
        controllaMessaggi({{Messaggi::Tipo::Avviso, kDittaNonSalvata}});
    }

    // An attachment cannot be copied into the attachments folder: the dialog's warning, the
    // slot keeps its old name, and the folder is not made.
    void allegato()
    {
        QTemporaryDir esterna;
        const QString sorgente = esterna.filePath("fattura.pdf");
        {
            QFile f(sorgente);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF");
        }
        SceltaFile::impostaRisponditore([&](const QString &, const QString &) { return sorgente; });
        ClicTessera("imgClienti");
        QWidget *editor = Finestre::trova(QStringLiteral("frmClienti"));
        QString slotDopo;
        SulDialogo([&](QDialog *d) {
            auto *a = qobject_cast<TfrmAllegaCartella *>(d);
            QVERIFY(a);
            a->btnSfoglia[0]->click();
            slotDopo = a->txtFile[0]->text();
            a->btnAnnulla->click();
        });
        Clic(editor, "cmdFile");
        SceltaFile::impostaRisponditore({});
        QCOMPARE(slotDopo, QString());
        controllaMessaggi(
            {{Messaggi::Tipo::Avviso,
              QString::fromUtf8("Attenzione: non è stato possibile copiare il file nella cartella "
                                "dei documenti allegati.")}});
        editor->close();
        QCOMPARE(FinestreVisibili(), QStringList{"frmAvvio"});
    }

    // The numbering dialogs cannot store their start number: their own message, and the
    // dialog stays open until the user gives up.
    void numerazione_data()
    {
        QTest::addColumn<QString>("tessera");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("file");
        QTest::newRow("preventivi") << "imgPreventivi"
                                    << "frmPreventiviBrevi"
                                    << "Numerazione.ini";
    }
    void numerazione()
    {
        QFETCH(QString, tessera);
        QFETCH(QString, finestra);
        QFETCH(QString, file);
        ClicTessera(qPrintable(tessera));
        QWidget *editor = Finestre::trova(finestra);
        bool apertoDopo = false;
        SulDialogo([&](QDialog *d) {
            auto *n = dynamic_cast<DialogoNumerazione *>(d);
            QVERIFY(n);
            n->txtInizio->setText("50");
            n->btnApplica->click();
            apertoDopo = d->isVisible();
            n->btnAnnulla->click();
        });
        Clic(editor, "cmdNumerazione");
        QVERIFY(apertoDopo);
        controllaMessaggi({{Messaggi::Tipo::Errore, DialogoNumerazione::MessaggioScrittura(file)}});
        editor->close();
        controllaMessaggi({{Messaggi::Tipo::Avviso, kDittaNonSalvata}});
    }

    // The program's own process over a read-only folder: the closing write fails with its
    // message, and each way out still ends the process, normally.
    void uscita_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QStringList>("righe");
        const QStringList dopoIlPreventivo = {
            QString::number(int(Messaggi::Tipo::Avviso)) + "\t" + kDittaNonSalvata, "USCITA"};
        QTest::newRow("immagine di uscita del menu") << "menu" << dopoIlPreventivo;
        QTest::newRow("chiusura del menu") << "chiusura" << dopoIlPreventivo;
        QTest::newRow("Esci della finestra di accesso") << "accesso" << QStringList{"USCITA"};
    }
    void uscita()
    {
        QFETCH(QString, via);
        QFETCH(QStringList, righe);
        QProcess p;
        p.setProgram(QCoreApplication::applicationFilePath());
        p.setArguments({QStringLiteral("--programma"), cartella(), via});
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start();
        QVERIFY(p.waitForStarted());
        // Only against a hang: how quickly it ends is measured by the benchmarks.
        QVERIFY2(p.waitForFinished(60000), "the process did not end");
        const QString errori = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, qPrintable(errori));
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 righe);
    }

    // Last: nothing in the folder changed, and nothing was added (no temporary file left).
    void nienteCambiato()
    {
        for (const auto &[percorso, attese] :
             {std::pair{cartella(), prima}, std::pair{nuova.path(), primaNuova}}) {
            const QMap<QString, QByteArray> dopo = Impronte(percorso);
            QCOMPARE(dopo.keys(), attese.keys());
            for (auto it = attese.cbegin(); it != attese.cend(); ++it)
                QVERIFY2(dopo.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--programma") == 0)
        return ProgrammaDaSolo(argc, argv, QString::fromLocal8Bit(argv[2]),
                               QString::fromLatin1(argv[3]));
    QApplication app(argc, argv);
    TestCartellaSolaLettura t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_cartellasolalettura.moc"
