// The quote editor's two small dialogs: the numbering start in Numerazione.ini and the vehicle
// data written into the editor's hidden labels.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/FileIni.h"
#include "common/Testo.h"
#include "quotes/DatiVeicolo_PB.h"
#include "quotes/Numerazione_PB.h"
#include "quotes/PreventiviBrevi.h"

#include <QGroupBox>

namespace
{
// Tests the quote editor's numbering dialog and vehicle-data dialog, each opened either from the
// editor's command or directly with a caller key. The numbering dialog reads and writes Inizio in
// the quotes section of the numbering file only when its trimmed key is preventivi_pb. The vehicle
// dialog fills its six fields from the editor's six hidden mem labels. It writes them back
// trimmed, but only for that key. kMemorie and kCampi run in parallel: entry i of each names the
// editor label and the dialog field for the same value. Apri builds a dialog directly, while
// DalComando goes through the real command and its modal loop.
const char *const kMemorie[] = {"memVeicolo",          "memMarca",         "memColore",
                                "memImmatricolazione", "memAlimentazione", "memTarga"};
const char *const kCampi[] = {"txtVeicolo",          "txtMarca",         "txtColore",
                              "txtImmatricolazione", "txtAlimentazione", "txtTarga"};

using TabellaCampi::Fuoco;
} // namespace

class TestDialoghiPB : public QObject
{
    Q_OBJECT
    BancoEditori b;
    TfrmPreventiviBrevi *e = nullptr;

    QString Ini() const { return b.percorso(kFileNumerazionePreventivi); }
    QString Inizio() const
    {
        // Reads the file anew on each call, so it shows what the dialog actually stored.
        return FileIni(Ini()).leggi(kSezioneNumerazionePreventivi, QStringLiteral("Inizio"));
    }
    // A dialog of class T opened for one use with the key chiave, active.
    template <class T> std::unique_ptr<T> Apri(const QString &chiave)
    {
        // The key written to lblMemory decides whether the dialog may write. The window is made
        // active so the focus checks see it.
        auto d = std::make_unique<T>(e);
        d->lblMemory()->setText(chiave);
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
    // The editor's command opens the real dialog; agisci runs inside its modal loop.
    template <class T>
    void DalComando(const QString &comando, const std::function<void(T &)> &agisci)
    {
        bool aperto = false;
        // The timer fires inside the dialog's modal loop. Capturing aperto and agisci by reference
        // holds because Clic does not return until the dialog closes.
        QTimer::singleShot(0, e, [&] {
            auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
            QVERIFY(d);
            aperto = true;
            agisci(*d);
            // Rejects a dialog still open so the loop ends.
            if (d->isVisible()) d->reject();
        });
        Clic(e, comando);
        // Fails if the command never opened a modal dialog of type T.
        QVERIFY(aperto);
    }

private slots:
    void initTestCase()
    {
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        Finestre::registraFabbrica<TfrmNumerazione_PB>("frmNumerazione_PB");
        Finestre::registraFabbrica<TfrmDatiVeicolo_PB>("frmDatiVeicolo_PB");
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        b.mostra(e);
    }
    void cleanup() { b.chiudi(); }

    // From the editor: the caption, the stored start shown, the new one stored, and the next
    // new quote numbered from it.
    void numerazioneDallEditore()
    {
        // A second section is stored first to check that writing Inizio keeps the rest of the
        // file.
        QVERIFY(FileIni(Ini()).scrivi(kSezioneDitta, "Nome", "Officina"));
        QVERIFY(FileIni(Ini()).scrivi(kSezioneNumerazionePreventivi, "Inizio", "25"));
        DalComando<TfrmNumerazione_PB>("cmdNumerazione", [](TfrmNumerazione_PB &d) {
            QCOMPARE(d.windowTitle(),
                     QStringLiteral(" Impostazione inizio numerazione preventivi"));
            QCOMPARE(d.grpNumerazione->title(), QStringLiteral(" Inizia numerazione da: "));
            QCOMPARE(d.txtInizio->text(), QStringLiteral("25"));
            d.txtInizio->setText(QStringLiteral("100"));
            d.btnApplica->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(Inizio(), QStringLiteral("100"));
        QCOMPARE(FileIni(Ini()).leggi(kSezioneDitta, "Nome"), QStringLiteral("Officina"));
        // The next new quote takes its number from the stored start, 100.
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtNumFatt"), QStringLiteral("100"));
    }

    void numerazioneLettura_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("mostrato");
        const QByteArray cento("[Numerazione Preventivi Brevi]\r\nInizio=100\r\n");
        // A missing file, an empty value, another section or a key not exactly preventivi_pb after
        // trimming all show the default "1". A non-numeric value is shown as stored.
        QTest::newRow("nessun file") << QByteArray() << "preventivi_pb"
                                     << "1";
        QTest::newRow("valore") << cento << "preventivi_pb"
                                << "100";
        QTest::newRow("chiave con blank") << cento << " preventivi_pb "
                                          << "100";
        QTest::newRow("valore vuoto")
            << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=\r\n") << "preventivi_pb"
            << "1";
        QTest::newRow("non un numero, mostrato com'è")
            << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=abc\r\n") << "preventivi_pb"
            << "abc";
        QTest::newRow("sezione del lavoro")
            << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=50\r\n") << "preventivi_pb"
            << "1";
        QTest::newRow("chiave in altro caso") << cento << "Preventivi_PB"
                                              << "1";
        QTest::newRow("chiave del lavoro") << cento << "lavoro"
                                           << "1";
    }
    // What is shown; "Applica e chiudi" with another key closes and writes nothing.
    void numerazioneLettura()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, chiave);
        QFETCH(QString, mostrato);
        // A null array marks the no-file row; any other row writes its bytes first.
        if (!file.isNull()) QVERIFY(b.scrivi(kFileNumerazionePreventivi, file));
        auto d = Apri<TfrmNumerazione_PB>(chiave);
        QCOMPARE(d->txtInizio->text(), mostrato);
        QCOMPARE(d->focusWidget(), d->txtInizio);
        // Snapshot taken so that applying with another key can be shown to leave the file byte for
        // byte unchanged.
        const QByteArray prima = b.leggi(kFileNumerazionePreventivi);
        d->txtInizio->setText(QStringLiteral("77"));
        d->btnApplica->click();
        QVERIFY(!d->isVisible());
        // Only a key that Rifila turns into preventivi_pb stores 77. Every other key closes the
        // dialog without writing.
        if (Rifila(chiave) != QLatin1String("preventivi_pb"))
            QCOMPARE(b.leggi(kFileNumerazionePreventivi), prima);
        else
            QCOMPARE(Inizio(), QStringLiteral("77"));
        QVERIFY(b.messaggi.isEmpty());
    }

    // Without a file, "Applica e chiudi" creates it with the start "1"; "Annulla" writes nothing.
    void numerazioneScrittura()
    {
        auto d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        d->btnApplica->click();
        // The new file holds exactly the section header and Inizio=1, with CRLF line ends.
        QCOMPARE(b.leggi(kFileNumerazionePreventivi),
                 QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=1\r\n"));
        // Reassigning d destroys the first dialog before the second is built.
        d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        d->txtInizio->setText(QStringLiteral("55"));
        d->btnAnnulla->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(Inizio(), QStringLiteral("1"));
    }

    void numerazioneNormalizza_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // Leading zeros are dropped and "0" stays 0. Empty, blank or non-numeric text becomes 1.
        QTest::newRow("zeri davanti") << "0007"
                                      << "7";
        QTest::newRow("vuoto") << ""
                               << "1";
        QTest::newRow("blank") << "  "
                               << "1";
        QTest::newRow("incollato non numero") << "12a"
                                              << "1";
        QTest::newRow("zero") << "0"
                              << "0";
    }
    // Leaving the field and applying store the same whole number.
    void numerazioneNormalizza()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        auto d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        d->txtInizio->setFocus();
        d->txtInizio->setText(testo);
        // Moving the focus away normalises the text. Applying the same raw text afterwards must
        // store that same value.
        d->btnApplica->setFocus();
        QCOMPARE(d->txtInizio->text(), atteso);
        d->txtInizio->setText(testo);
        d->btnApplica->click();
        QCOMPARE(Inizio(), atteso);
    }

    // Digits only, five at most; Return moves on to "Applica e chiudi" without pressing it.
    void numerazioneDigitazione()
    {
        auto d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        d->txtInizio->setFocus();
        d->txtInizio->clear();
        // Only digits pass, so 1, 2, 3, 4, 5, 6, 7 survive. Typing stops at five characters:
        // "12345".
        QTest::keyClicks(d->txtInizio, "1a,-2 .34567");
        QCOMPARE(d->txtInizio->text(), QStringLiteral("12345"));
        QTest::keyClick(d->txtInizio, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->btnApplica);
        QVERIFY(d->isVisible());
        // Return only moved the focus, so the settings file was never created.
        QVERIFY(!QFile::exists(Ini()));
    }

    // A settings file that cannot be written: the user is told, the dialog stays open.
    void numerazioneNonScrivibile()
    {
        // A directory made at the file's path makes the write fail.
        QVERIFY(QDir().mkpath(Ini()));
        auto d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        QCOMPARE(d->txtInizio->text(), QStringLiteral("1"));
        d->btnApplica->click();
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi.first().tipo, Messaggi::Tipo::Errore);
        QVERIFY(b.messaggi.first().testo.contains(QStringLiteral("Numerazione.ini")));
        QVERIFY(d->isVisible());
    }

    // From the editor: the six texts arrive trimmed, a lower-case plate stays so until typed
    // in, typing upper-cases it without trimming, and applying writes all six trimmed.
    void veicoloDallEditore()
    {
        // The texts carry leading and trailing blanks, and the plate is lower case, so both
        // trimming and upper-casing can be observed.
        const QStringList prima{" Autovettura ", "Fiat Panda", "ZFA 1 ", "", "Benzina", "ab 12 "};
        for (int i = 0; i < 6; ++i)
            Imposta(e, QString::fromLatin1(kMemorie[i]), prima[i]);
        Imposta(e, "txtCliente", "Rossi");
        DalComando<TfrmDatiVeicolo_PB>("cmdDatiComputer", [](TfrmDatiVeicolo_PB &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral(" Dati veicolo"));
            QCOMPARE(d.ChiaveChiamante(), QStringLiteral("preventivi_pb"));
            QCOMPARE(d.txtVeicolo->text(), QStringLiteral("Autovettura"));
            QCOMPARE(d.txtColore->text(), QStringLiteral("ZFA 1"));
            QCOMPARE(d.txtTarga->text(), QStringLiteral("ab 12"));
            QCOMPARE(d.focusWidget(), d.txtVeicolo);
            d.txtTarga->setFocus();
            d.txtTarga->end(false);
            // Any key typed in the plate upper-cases the whole text, "ab 12" to "AB 12 ", and
            // keeps the space.
            QTest::keyClick(d.txtTarga, Qt::Key_Space);
            QCOMPARE(d.txtTarga->text(), QStringLiteral("AB 12 "));
            QTest::keyClicks(d.txtTarga, "x");
            QCOMPARE(d.txtTarga->text(), QStringLiteral("AB 12 X"));
            d.txtMarca->setText(QStringLiteral("  Fiat Punto  "));
            d.txtAlimentazione->clear();
            d.btnApplica->click();
            QVERIFY(!d.isVisible());
        });
        // Applying writes each field trimmed: the cleared fuel type becomes empty and "  Fiat
        // Punto  " becomes "Fiat Punto". The customer is left alone.
        const QStringList dopo{"Autovettura", "Fiat Punto", "ZFA 1", "", "", "AB 12 X"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(Testo(e, QString::fromLatin1(kMemorie[i])), dopo[i]);
        QCOMPARE(Testo(e, "txtCliente"), QStringLiteral("Rossi"));
        QVERIFY(b.messaggi.isEmpty());
    }

    // The numbering field as its table gives it: caption, bold centred text, highlight while it
    // has the focus, digits only, Return to "Applica e chiudi", the whole-number rule on leaving.
    void numerazioneTabella()
    {
        auto d = Apri<TfrmNumerazione_PB>("preventivi_pb");
        RigaCampo r;
        r.controllo = "txtInizio";
        r.etichetta = "grpNumerazione";
        r.didascalia = QStringLiteral(" Inizia numerazione da: ");
        r.allineamento = Qt::AlignHCenter;
        r.campo = r.evidenzia = true;
        // Typing "0a7" keeps "07", since the letter is refused and the zero stays while typing. On
        // leaving the field it becomes "7".
        r.digitato = "0a7";
        r.atteso = "07";
        r.invio = "btnApplica";
        r.caricato = "07";
        r.uscita = "7";
        r.carattere = CarattereCampo{{}, 0, true};
        using namespace TabellaCampi;
        VerificaDidascalia(d.get(), r);
        VerificaCarattere(d->txtInizio, r.carattere);
        VerificaAllineamento(d->txtInizio, r);
        VerificaEvidenza(d.get(), d->txtInizio, r, nullptr);
        VerificaDigitazione(d->txtInizio, r);
        VerificaInvio(d.get(), d->txtInizio, r);
    }

    // The vehicle fields, row by row: caption label, limit, highlight, Return ring, tab
    // order, and upper-casing as typed only in the plate.
    void veicoloTabella_data()
    {
        QTest::addColumn<RigaCampo>("riga");
        // Each row holds the caption label, caption, character limit, field reached by Return, and
        // expected result of typing "ab c". The label numbers do not follow field order, and only
        // the plate upper-cases the text.
        const char *righe[][5] = {
            {"lblCampo01", "Tipo veicolo:", "50", "txtMarca", "ab c"},
            {"lblCampo02", "Marca e modello:", "50", "txtColore", "ab c"},
            {"lblCampo05", "Telaio:", "50", "txtImmatricolazione", "ab c"},
            {"lblCampo04", "Data immatricolazione:", "30", "txtAlimentazione", "ab c"},
            {"lblCampo03", "Alimentazione:", "50", "txtTarga", "ab c"},
            {"lblCampo06", "Targa:", "30", "txtVeicolo", "AB C"},
        };
        for (int i = 0; i < 6; ++i) {
            RigaCampo r;
            r.controllo = kCampi[i];
            r.etichetta = righe[i][0];
            r.didascalia = QString(righe[i][1]);
            r.capacita = QString(righe[i][2]).toInt();
            r.riempi = u'x';
            r.campo = r.evidenzia = true;
            r.invio = righe[i][3];
            r.digitato = "ab c";
            r.atteso = righe[i][4];
            // Tab goes to the next field in kCampi, and from the plate to btnAnnulla.
            r.tab = i < 5 ? QString(kCampi[i + 1]) : QStringLiteral("btnAnnulla");
            QTest::newRow(kCampi[i]) << r;
        }
    }
    void veicoloTabella()
    {
        QFETCH(RigaCampo, riga);
        auto d = Apri<TfrmDatiVeicolo_PB>("preventivi_pb");
        auto *campo = d->findChild<QLineEdit *>(riga.controllo);
        QVERIFY(campo);
        using namespace TabellaCampi;
        VerificaDidascalia(d.get(), riga);
        VerificaEvidenza(d.get(), campo, riga, nullptr);
        VerificaDigitazione(campo, riga);
        VerificaCapacita(campo, riga);
        VerificaInvio(d.get(), campo, riga);
        VerificaTab(campo, riga);
    }

    void veicoloNonScrive_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<bool>("applica");
        // Annulla does not apply. The other rows do apply, but with a key that is not exactly
        // preventivi_pb, including an empty one.
        QTest::newRow("Annulla") << "preventivi_pb" << false;
        QTest::newRow("chiave in altro caso") << "Preventivi_pb" << true;
        QTest::newRow("chiave di un'altra finestra") << "lavoro" << true;
        QTest::newRow("nessuna chiave") << "" << true;
    }
    // "Annulla", or any other key, leaves the editor as it was; the dialog closes.
    void veicoloNonScrive()
    {
        QFETCH(QString, chiave);
        QFETCH(bool, applica);
        for (const char *m : kMemorie)
            Imposta(e, QString::fromLatin1(m), QStringLiteral("prima"));
        auto d = Apri<TfrmDatiVeicolo_PB>(chiave);
        for (const char *c : kCampi)
            d->findChild<QLineEdit *>(QString::fromLatin1(c))->setText(QStringLiteral("nuovo"));
        (applica ? d->btnApplica : d->btnAnnulla)->click();
        QVERIFY(!d->isVisible());
        for (const char *m : kMemorie)
            QCOMPARE(Testo(e, QString::fromLatin1(m)), QStringLiteral("prima"));
    }

    void veicoloCapacita_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("massimo");
        QTest::newRow("tipo") << "txtVeicolo" << 50;
        QTest::newRow("marca") << "txtMarca" << 50;
        QTest::newRow("telaio") << "txtColore" << 50;
        QTest::newRow("immatricolazione") << "txtImmatricolazione" << 30;
        QTest::newRow("alimentazione") << "txtAlimentazione" << 50;
        QTest::newRow("targa") << "txtTarga" << 30;
    }
    // Typing stops at the field's width; a longer text from the editor is not cut.
    void veicoloCapacita()
    {
        QFETCH(QString, campo);
        QFETCH(int, massimo);
        auto d = Apri<TfrmDatiVeicolo_PB>("preventivi_pb");
        auto *c = d->findChild<QLineEdit *>(campo);
        c->setFocus();
        // Typing one character over the limit stops at the limit. A text set five over stays
        // whole, so the limit applies only to typing.
        QTest::keyClicks(c, QString(massimo + 1, QLatin1Char('A')));
        QCOMPARE(c->text().size(), massimo);
        c->setText(QString(massimo + 5, QLatin1Char('B')));
        QCOMPARE(c->text().size(), massimo + 5);
    }

    // Return goes round the six fields in table order, from the plate back to the type.
    void veicoloInvio()
    {
        auto d = Apri<TfrmDatiVeicolo_PB>("preventivi_pb");
        QStringList percorso;
        d->txtVeicolo->setFocus();
        // Six Returns from the type field go round the ring once, ending back on txtVeicolo
        // without closing the dialog.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            percorso << Fuoco();
        }
        QCOMPARE(percorso, (QStringList{"txtMarca", "txtColore", "txtImmatricolazione",
                                        "txtAlimentazione", "txtTarga", "txtVeicolo"}));
        QVERIFY(d->isVisible());
    }
};

QTEST_MAIN(TestDialoghiPB)
#include "tst_dialoghipb.moc"
