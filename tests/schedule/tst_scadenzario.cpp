// The maintenance schedule: the imminent rule and its check on every showing (notice, button
// and sound), the year to open, the editor's save checks in their order, navigation and
// duplicate, the vehicle import from the fleet, the card, and the real sound player.
#include "BancoEditori.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "fleet/TrovaFlotta.h"
#include "schedule/Scadenzario.h"
#include "ui/ListaRighe.h"
#include "ui/Suono.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSignalSpy>

namespace
{
// Today on the bench's clock is 05/03/2024.
const QDate kOggi(2024, 3, 5);

QByteArray Scadenza(const QString &data, const QString &avviso,
                    const QString &targa = QStringLiteral("AB123CD"))
{
    Scheda s(TScadenza());
    s.imposta("Data", data);
    s.imposta("Avviso", avviso);
    s.imposta("Targa", targa);
    return s.dati();
}

QByteArray Unisci(const QList<QByteArray> &record)
{
    QByteArray b;
    for (const QByteArray &r : record)
        b += r;
    return b;
}
} // namespace

class TestScadenzario : public QObject
{
    Q_OBJECT
    BancoEditori b;
    TfrmScadenzario *f = nullptr;
    QStringList suoni;

    void compila()
    {
        Imposta(f, "txtGiorno", "09");
        Imposta(f, "txtMese", "Aprile");
        Imposta(f, "txtOreApp", "08");
        Imposta(f, "txtMinutiApp", "30");
        Imposta(f, "txtAvviso", "7");
        Imposta(f, "txtVeicolo", "Autovettura");
        Imposta(f, "txtMarca", "Fiat");
        Imposta(f, "txtModello", "Panda");
        Imposta(f, "txtTarga", "AB123CD");
        Imposta(f, "txtManutenzione", "Tagliando");
    }
    void apri(const QString &anno = "2024")
    {
        Imposta(f, "txtAnno", anno);
        Clic(f, "btnApri");
    }
    bool presenti() const { return !f->findChild<QLabel *>("imgPresenti")->isHidden(); }
    bool assenti() const { return !f->findChild<QLabel *>("imgAssenti")->isHidden(); }
    bool ok() const { return f->findChild<QWidget *>("btnOK")->isEnabled(); }

private slots:
    void initTestCase() { f = RegistraEditore<TfrmScadenzario>("frmScadenzario", &frmScadenzario); }
    void cleanupTestCase()
    {
        Suono::impostaRegistratore({});
        Finestre::distruggiTutte();
    }
    void init()
    {
        b.prepara();
        suoni.clear();
        Suono::impostaRegistratore([this](const QString &a, const QString &p) {
            suoni << (a + " " + QFileInfo(p).fileName()).trimmed();
        });
        QFile::copy(QFINDTESTDATA("../../resources/Avviso.mp3"), b.percorso("Avviso.mp3"));
    }
    void cleanup()
    {
        f->close();
        b.chiudi();
    }

    void regola_data()
    {
        QTest::addColumn<QDate>("scadenza");
        QTest::addColumn<int>("avviso");
        QTest::addColumn<bool>("imminente");
        QTest::newRow("oggi, preavviso 0") << kOggi << 0 << true;
        QTest::newRow("ieri") << kOggi.addDays(-1) << 30 << false;
        QTest::newRow("tra 10, preavviso 10") << kOggi.addDays(10) << 10 << true;
        QTest::newRow("tra 10, preavviso 9") << kOggi.addDays(10) << 9 << false;
        QTest::newRow("domani, preavviso 0") << kOggi.addDays(1) << 0 << false;
        QTest::newRow("data non valida") << QDate() << 5 << false;
    }
    void regola()
    {
        QFETCH(QDate, scadenza);
        QFETCH(int, avviso);
        QFETCH(bool, imminente);
        QCOMPARE(ScadenzaImminente(scadenza, avviso, kOggi), imminente);
    }

    // Every showing runs the check again: the notice, the button and the sound follow it.
    void avvisoAdOgniApertura()
    {
        b.mostra(f);
        QVERIFY(assenti() && !presenti() && !ok());
        QVERIFY(suoni.isEmpty());
        QVERIFY(QFileInfo::exists(b.percorso("2024.sca"))); // created empty by the check
        QCOMPARE(Testo(f, "txtAnno"), QString("2024"));
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Scadenzario Manutenzioni"));

        // Another year's deadline in its window raises nothing: only this year is read.
        b.scrivi("2025.sca", Scadenza("06/03/2025", "999"));
        f->close();
        b.mostra(f);
        QVERIFY(!presenti());

        b.scrivi("2024.sca", Scadenza("10/03/2024", "5"));
        f->close();
        b.mostra(f);
        QVERIFY(presenti() && !assenti() && ok());
        QCOMPARE(suoni, QStringList{"riproduci Avviso.mp3"});
        f->close();
        QCOMPARE(suoni.last(), QString("ferma"));
        b.mostra(f);
        QCOMPARE(suoni.count("riproduci Avviso.mp3"), 2);
    }

    // A damaged record between two imminent ones is skipped and reported once; the others
    // still raise the notice.
    void recordIlleggibile()
    {
        b.scrivi("2024.sca", Unisci({Scadenza("05/03/2024", "0"), Scadenza("31/02/2024", "1"),
                                     Scadenza("07/03/2024", "x"), Scadenza("06/03/2024", "2")}));
        const EsitoImminenti e = ContaImminenti(b.percorso("2024.sca"), kOggi);
        QVERIFY(e.letto);
        QCOMPARE(e.imminenti, 2);
        QCOMPARE(e.illeggibili, 2);
        b.mostra(f);
        f->close();
        b.messaggi.clear();
        f->mostra();
        QVERIFY(presenti() && ok());
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.messaggi[0].testo.startsWith(
            "Attenzione: alcune schede dell'archivio non sono leggibili"));
        QCOMPARE(suoni.count("riproduci Avviso.mp3"), 2);
    }

    // A year's archive that is a folder: the access message, no notice change, nothing made.
    void archivioCartella()
    {
        QDir(b.cartella->path()).mkdir("2024.sca");
        b.mostra(f);
        f->close();
        b.messaggi.clear();
        f->mostra();
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].tipo, Messaggi::Tipo::Errore);
        QVERIFY(QFileInfo(b.percorso("2024.sca")).isDir());
        QVERIFY(suoni.isEmpty());
    }

    // A missing sound file: the notice shows and nothing plays.
    void suonoMancante()
    {
        QFile::remove(b.percorso("Avviso.mp3"));
        b.scrivi("2024.sca", Scadenza("05/03/2024", "0"));
        b.mostra(f);
        QVERIFY(presenti());
        QVERIFY(suoni.isEmpty());
    }

    void anno_data()
    {
        QTest::addColumn<QString>("anno");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("2024") << "2024" << true;
        QTest::newRow("202") << "202" << false;
        QTest::newRow("blank 202") << " 202" << false;
        QTest::newRow("percorso") << "..\\a" << false;
        QTest::newRow("vuoto") << "" << false;
    }
    void anno()
    {
        QFETCH(QString, anno);
        QFETCH(bool, accettato);
        b.mostra(f);
        const QStringList prima =
            QDir(b.cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        apri(anno);
        QCOMPARE(f->EditorVisibile(), accettato);
        if (accettato) {
            QVERIFY(b.messaggi.isEmpty());
            QCOMPARE(f->windowTitle(), " Brennomar - Scadenzario Manutenzioni anno " + anno);
            QCOMPARE(Testo(f, "lblAnno"), anno);
            QCOMPARE(Testo(f, "lblFile"), b.percorso(anno + ".sca"));
        } else {
            QCOMPARE(b.ultimo().testo,
                     QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        }
        QCOMPARE(QDir(b.cartella->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 prima);
    }

    void controlli_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("messaggio");
        const QString p = "Attenzione: per salvare la scheda è necessario indicare ";
        QTest::newRow("giorno") << "txtGiorno"
                                << "" << p + "il giorno della scadenza.";
        QTest::newRow("giorno corto") << "txtGiorno"
                                      << "9" << p + "il giorno della scadenza usando due cifre.";
        QTest::newRow("mese") << "txtMese"
                              << " " << p + "il mese della scadenza.";
        QTest::newRow("ora") << "txtOreApp"
                             << "" << p + "l'ora dell'appuntamento.";
        QTest::newRow("minuti") << "txtMinutiApp"
                                << "" << p + "i minuti dell'ora dell'appuntamento.";
        QTest::newRow("ora corta") << "txtOreApp"
                                   << "8" << p + "l'ora dell'appuntamento usando due cifre.";
        QTest::newRow("avviso") << "txtAvviso"
                                << "" << p + "i giorni di preavviso.";
        QTest::newRow("veicolo") << "txtVeicolo"
                                 << "" << p + "il tipo di veicolo.";
        QTest::newRow("targa") << "txtTarga"
                               << "" << p + "il numero di targa del veicolo.";
        QTest::newRow("manutenzione") << "txtManutenzione"
                                      << "" << p + "il tipo di manutenzione da effettuare.";
        QTest::newRow("mese fuori elenco")
            << "txtMese"
            << "Aprilee"
            << "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la "
               "scheda è necessario indicare una data valida.";
        QTest::newRow("data inesistente")
            << "txtGiorno"
            << "31"
            << "Attenzione: la data 31/04/2024 non esiste.\n\r\n\rPer poter salvare la scheda è "
               "necessario indicare una data valida.";
    }
    // Each failing check stops the save with its message and writes nothing.
    void controlli()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valore);
        QFETCH(QString, messaggio);
        b.mostra(f);
        apri();
        compila();
        // Typed into a combo that no longer has the focus, so its exit rule has run.
        f->findChild<QWidget *>("txtNote")->setFocus();
        Imposta(f, campo, valore);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, messaggio);
        QCOMPARE(b.leggi("2024.sca").size(), 0);
        QCOMPARE(Testo(f, "lblPosizione"), QString());
    }

    // A first save appends, a second rewrites in place; the bytes follow the layout.
    void salvaERiscrive()
    {
        b.mostra(f);
        apri();
        compila();
        Imposta(f, "txtMese", "aprile");
        Imposta(f, "txtCosto", "");
        f->findChild<QCheckBox *>("chkEffettuata")->setChecked(true);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata salvata in archivio."));
        QCOMPARE(Testo(f, "lblPosizione"), QString("1"));
        const QByteArray r = b.leggi("2024.sca");
        QCOMPARE(r.size(), 1328);
        const Scheda s(TScadenza(), r);
        QCOMPARE(s.testo("Data"), QString("09/04/2024"));
        QCOMPARE(s.testo("Ora"), QString("08:30"));
        QCOMPARE(s.testo("Anno"), QString("2024"));
        QCOMPARE(s.testo("Mese"), QString("aprile"));
        QCOMPARE(s.testo("Costo"), QString("0,00"));
        QCOMPARE(s.testo("Effettuata"), kFlagSi);
        QCOMPARE(s.testo("DaConfermare"), kFlagNo);
        Imposta(f, "txtNote", "richiamare");
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo,
                 QString("Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."));
        QCOMPARE(b.leggi("2024.sca").size(), 1328);
        QCOMPARE(Scheda(TScadenza(), b.leggi("2024.sca")).testo("Note"), QString("richiamare"));
    }

    // Duplicate keeps all but date and time; the copy is appended; the arrows step through.
    void duplicaENaviga()
    {
        b.mostra(f);
        apri();
        Clic(f, "cmdDuplica");
        QVERIFY(b.ultimo().testo.startsWith("Attenzione: la duplicazione di una scheda"));
        compila();
        Clic(f, "cmdSalva");
        Clic(f, "cmdDuplica");
        QVERIFY(b.ultimo().testo.startsWith("E' ora possibile apportare"));
        QCOMPARE(Testo(f, "txtGiorno"), QString());
        QCOMPARE(Testo(f, "txtMese"), QString());
        QCOMPARE(Testo(f, "txtOreApp"), QString("00"));
        QCOMPARE(Testo(f, "txtTarga"), QString("AB123CD"));
        QCOMPARE(Testo(f, "lblPosizione"), QString());
        Imposta(f, "txtGiorno", "10");
        Imposta(f, "txtMese", "Maggio");
        Imposta(f, "txtOreApp", "09");
        Clic(f, "cmdSalva");
        QCOMPARE(Testo(f, "lblPosizione"), QString("2"));
        QCOMPARE(b.leggi("2024.sca").size(), 2 * 1328);
        Clic(f, "cmdPrimo");
        QCOMPARE(Testo(f, "txtGiorno"), QString("09"));
        QCOMPARE(Testo(f, "lblData"), QString("09/04/2024"));
        b.messaggi.clear();
        Clic(f, "cmdIndietro");
        QVERIFY(b.messaggi.isEmpty());
        Clic(f, "cmdAvanti");
        QCOMPARE(Testo(f, "txtMese"), QString("Maggio"));
        Clic(f, "cmdAvanti");
        QVERIFY(b.messaggi.isEmpty());
        QCOMPARE(Testo(f, "lblPosizione"), QString("2"));
        Clic(f, "cmdNuovo");
        QCOMPARE(Testo(f, "txtCosto"), QString("0,00"));
        QCOMPARE(Testo(f, "txtMinutiApp"), QString("00"));
        QCOMPARE(Testo(f, "lblAnno"), QString("2024"));
        Clic(f, "cmdAvanti");
        QCOMPARE(Testo(f, "lblPosizione"), QString("1"));
    }

    // A combo keeps only a text from its own list when the focus leaves it.
    void comboFuoriElenco()
    {
        b.mostra(f);
        apri();
        auto *ore = f->findChild<QComboBox *>("txtOreApp");
        ore->setFocus();
        ore->setEditText("24");
        f->findChild<QWidget *>("txtAvviso")->setFocus();
        QCOMPARE(ore->currentText(), QString());
    }

    // The fleet picker with the key "scadenzario" writes the nine vehicle and owner fields
    // and leaves the position.
    void importaVeicolo()
    {
        Scheda v(TAutomezzo());
        const QStringList campi = {"Veicolo", "Marca",      "Modello", "Colore",  "Alimentazione",
                                   "Targa",   "Conducente", "CodFisc", "Recapito"};
        for (const QString &c : campi)
            v.imposta(c, c == "Targa" ? "XY999ZZ" : c + "_v");
        b.scrivi(kFileFlotta, v.dati());
        b.mostra(f);
        apri();
        Imposta(f, "lblPosizione", "3");
        TfrmTrovaFlotta t;
        t.lblMemory()->setText("scadenzario");
        QVERIFY(t.CercaInArchivio());
        t.lstRecords->Seleziona(0);
        t.lstRecordsDblClick();
        for (const QString &c : campi) {
            const QString controllo = "txt" + c;
            QCOMPARE(Testo(f, controllo), c == "Targa" ? QString("XY999ZZ") : c + "_v");
        }
        QCOMPARE(Testo(f, "lblPosizione"), QString("3"));
    }

    // The card is filled from the controls, unsaved edits included.
    void scheda()
    {
        b.mostra(f);
        apri();
        compila();
        const auto r = f->RigheScheda();
        QCOMPARE(r.size(), 24);
        QCOMPARE(r[0], (std::pair<QString, QString>{"Data scadenza:", "09 Aprile 2024"}));
        QCOMPARE(r[1], (std::pair<QString, QString>{"Ora appuntamento:", "08:30"}));
        QCOMPARE(r[2], (std::pair<QString, QString>{"Giorni preavviso:", "7"}));
        QCOMPARE(r[14].first, QString("Ricambi sostituiti:"));
        QCOMPARE(r[15], (std::pair<QString, QString>{"Costo intervento:", "0,00"}));
        QCOMPARE(r[18], (std::pair<QString, QString>{"Appuntamento da confermare:", "No"}));
        QCOMPARE(r[23], (std::pair<QString, QString>{" ", " "}));
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe.size(), 1);
    }

    // The help of the editor and of the start panel: its topic and its ten paragraphs.
    void guida()
    {
        b.mostra(f);
        const GuidaLetta avvio = LeggiGuidaAperta(f, "imgGuida");
        QCOMPARE(avvio.argomento, QString("Applicazione Scadenzario Manutenzioni."));
        QCOMPARE(avvio.testo.split("\r\n\r\n").size(), 10);
        apri();
        QCOMPARE(LeggiGuidaAperta(f).testo, avvio.testo);
    }

    // The warning with the real sound back end, on the real file and on a file that is not
    // a sound: playing it, a second warning over the first and stopping it all come back
    // cleanly, and nothing stays loaded after the stop.
    void lettoreVero_data()
    {
        QTest::addColumn<bool>("vero");
        QTest::newRow("Avviso.mp3") << true;
        QTest::newRow("non un suono") << false;
    }
    void lettoreVero()
    {
        QFETCH(bool, vero);
        Suono::impostaRegistratore({});
        if (!vero) b.scrivi("Avviso.mp3", QByteArray(4000, 'x'));
        Suono::riproduci(b.percorso("Avviso.mp3"));
        QVERIFY(Suono::caricato());
        QTest::qWait(300); // the back end loads and starts, or gives up on the file
        Suono::riproduci(b.percorso("Avviso.mp3"));
        QVERIFY(Suono::caricato());
        QTest::qWait(100);
        Suono::ferma();
        QVERIFY(!Suono::caricato());
        Suono::ferma(); // a second stop finds nothing to stop
        QVERIFY(!Suono::caricato());
    }
};

QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
