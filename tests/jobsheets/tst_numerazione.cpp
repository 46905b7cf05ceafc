// The numbering-start dialog: what it shows, what "Applica e chiudi" and "Annulla" leave in
// the settings file, and settings files that are missing, damaged or cannot be written.
#include "../ui/ProvaElenchi.h"

#include "common/FileIni.h"
#include "jobsheets/NumerazioneDoc.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

class TestNumerazione : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

    // The settings file sits in the test folder under the name kFileNumerazione.
    QString Ini() const { return banco.percorso(kFileNumerazione); }
    // Truncates and writes raw bytes; when open fails, QVERIFY returns from this helper and skips
    // the write.
    void ScriviIni(const QByteArray &b)
    {
        QFile f(Ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    // The key goes into lblMemory before show, so the dialog reads it when it appears; the
    // returned pointer owns the dialog, and assigning a new one destroys the previous dialog.
    std::unique_ptr<TfrmNumerazioneDoc> Dialogo_(const QString &chiave)
    {
        auto d = std::make_unique<TfrmNumerazioneDoc>();
        d->lblMemory()->setText(chiave);
        d->show();
        return d;
    }

private slots:
    void init() { banco.prepara(); }
    void cleanup()
    {
        FileIni::simulaGuasto(false);
        banco.chiudi();
    }

    // The default texts are checked without showing the dialog; the start field begins at "1".
    void testi()
    {
        TfrmNumerazioneDoc d;
        QCOMPARE(d.windowTitle(), QStringLiteral(" Impostazione inizio numerazione"));
        QCOMPARE(d.grpNumerazione->title(), QStringLiteral(" Inizia numerazione da: "));
        QCOMPARE(d.txtInizio->text(), QStringLiteral("1"));
        QCOMPARE(d.btnApplica->text(), QStringLiteral("Applica e chiudi"));
        QCOMPARE(d.btnAnnulla->text(), QStringLiteral("Annulla"));
        QVERIFY(d.findChild<QWidget *>("effInizio"));
    }

    void lettura_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("mostrato");
        // Shown and read values differ only for the key "Lavoro": with that capital letter the
        // dialog shows "1" while the reader still returns 100 from the file.
        QTest::addColumn<QString>("letto"); // what the job sheet's "Nuovo" starts from
        QTest::newRow("nessun file") << QByteArray() << "lavoro"
                                     << "1"
                                     << "1";
        QTest::newRow("valore") << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=100\r\n")
                                << "lavoro"
                                << "100"
                                << "100";
        QTest::newRow("valore vuoto")
            << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=\r\n") << "lavoro"
            << "1"
            << "1";
        QTest::newRow("altra sezione") << QByteArray("[Altro]\r\nInizio=50\r\n") << "lavoro"
                                       << "1"
                                       << "1";
        QTest::newRow("non un numero")
            << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=abc\r\n") << "lavoro"
            << "abc"
            << "abc";
        // The length of 17 is given explicitly because the bytes contain a zero, which would end a
        // plain C string.
        QTest::newRow("spazzatura")
            << QByteArray("\x00\xff[\r\n=\x01\x02]]]==\n\xe8\r\r", 17) << "lavoro"
            << "1"
            << "1";
        QTest::newRow("altra chiave")
            << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=100\r\n") << "Lavoro"
            << "1"
            << "100";
    }
    void lettura()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, chiave);
        QFETCH(QString, mostrato);
        QFETCH(QString, letto);
        // A null array means that no file is written at all.
        if (!file.isNull()) ScriviIni(file);
        auto d = Dialogo_(chiave);
        QCOMPARE(d->txtInizio->text(), mostrato);
        QCOMPARE(LeggiInizioNumerazione(), letto);
        // None of these readings, damaged files included, produces a message.
        QVERIFY(banco.messaggi.isEmpty());
    }

    // A settings file that is a folder reads as empty and cannot be written: the user is
    // told, the dialog stays open.
    void fileCartella()
    {
        // A folder is created at the settings path, so the path exists but cannot be written as a
        // file.
        QVERIFY(QDir().mkpath(Ini()));
        auto d = Dialogo_("lavoro");
        QCOMPARE(d->txtInizio->text(), QStringLiteral("1"));
        QCOMPARE(LeggiInizioNumerazione(), QStringLiteral("1"));
        d->txtInizio->setText("20");
        d->btnApplicaClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, TfrmNumerazioneDoc::MessaggioScrittura());
        QVERIFY(d->isVisible());
        QVERIFY(QFileInfo(Ini()).isDir());
    }

    void scritturaFallita()
    {
        ScriviIni("[Numerazione Schede Lavoro]\r\nInizio=7\r\n");
        const QByteArray prima = banco.contenuto(kFileNumerazione);
        // Writing is made to fail on purpose; cleanup switches this off so that later tests are
        // not affected.
        FileIni::simulaGuasto(true);
        auto d = Dialogo_("lavoro");
        d->txtInizio->setText("20");
        d->btnApplicaClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QVERIFY(d->isVisible());
        // The failed write leaves the file byte for byte as it was.
        QCOMPARE(banco.contenuto(kFileNumerazione), prima);
    }

    // "Applica e chiudi" creates the file, keeps other sections, closes; "Annulla" and any
    // other key write nothing.
    void scrittura()
    {
        // With no file present, applying the default "1" creates the file with CRLF line endings.
        auto d = Dialogo_("lavoro");
        d->btnApplicaClick();
        QVERIFY(!d->isVisible());
        QCOMPARE(banco.contenuto(kFileNumerazione),
                 QByteArray("[Numerazione Schede Lavoro]\r\nInizio=1\r\n"));

        // An existing [Altro] section must survive the rewrite of the numbering section.
        ScriviIni("[Altro]\r\nX=1\r\n[Numerazione Schede Lavoro]\r\nInizio=4\r\n");
        d = Dialogo_("lavoro");
        d->txtInizio->setText("100");
        d->btnApplicaClick();
        QCOMPARE(FileIni(Ini()).leggi("Altro", "X"), QStringLiteral("1"));
        QCOMPARE(LeggiInizioNumerazione(), QStringLiteral("100"));

        // After this snapshot, neither "Annulla" nor applying under the key "clienti" may change
        // the file, even though both close the dialog.
        const QByteArray prima = banco.contenuto(kFileNumerazione);
        d = Dialogo_("lavoro");
        d->txtInizio->setText("55");
        d->btnAnnulla->click();
        QVERIFY(!d->isVisible());
        d = Dialogo_("clienti");
        d->txtInizio->setText("66");
        d->btnApplicaClick();
        QVERIFY(!d->isVisible());
        QCOMPARE(banco.contenuto(kFileNumerazione), prima);
    }

    void normalizza_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // Leading zeros are dropped; empty, blank and letter-only text becomes "1"; a lone comma
        // becomes "0".
        QTest::newRow("zeri davanti") << "007"
                                      << "7";
        QTest::newRow("vuoto") << ""
                               << "1";
        QTest::newRow("blank") << "   "
                               << "1";
        QTest::newRow("lettere incollate") << "abc"
                                           << "1";
        QTest::newRow("virgola sola") << ","
                                      << "0";
    }
    // Leaving the field and writing give the same whole number.
    void normalizza()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        auto d = Dialogo_("lavoro");
        // The dialog is made active so that moving the focus triggers the field's leave handling.
        QApplication::setActiveWindow(d.get());
        d->txtInizio->setFocus();
        d->txtInizio->setText(testo);
        d->btnApplica->setFocus();
        QCOMPARE(d->txtInizio->text(), atteso);
        // The raw text is put back, so that the write path has to normalise it on its own.
        d->txtInizio->setText(testo);
        d->btnApplicaClick();
        QCOMPARE(FileIni(Ini()).leggi(kSezioneNumerazione, kChiaveInizio), atteso);
    }

    // Return moves on to "Applica e chiudi" without pressing it.
    void invio()
    {
        auto d = Dialogo_("lavoro");
        QApplication::setActiveWindow(d.get());
        d->txtInizio->setFocus();
        // The key only moves the focus, so no settings file is created.
        QTest::keyClick(d->txtInizio, Qt::Key_Return);
        QCOMPARE(d->focusWidget(), d->btnApplica);
        QVERIFY(d->isVisible());
        QVERIFY(!QFile::exists(Ini()));
    }
};

QTEST_MAIN(TestNumerazione)
#include "tst_numerazione.moc"
