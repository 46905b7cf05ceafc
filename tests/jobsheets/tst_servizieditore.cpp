// The job-sheet services opened from the real editor's commands, by name: a sheet loaded
// with its position from the lists, and the unsaved screen printed.
#include "BancoEditori.h"
#include "ProvaLavoro.h"

#include "jobsheets/DaRiconsegnare.h"
#include "jobsheets/Lavoro.h"
#include "jobsheets/StampaDet.h"
#include "jobsheets/StampaLav.h"
#include "jobsheets/TrovaLavoro.h"
#include "ui/ListaRighe.h"
#include "ui/UscitaReport.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

// Opens job-sheet services through the editor's commands by name. The editor is created once for
// all tests, and the service windows are registered as factories so each command builds its own.
// Before clicking a command, a test schedules a callback with SulDialogo. The command then blocks
// in a modal dialog, and the zero timer fires inside that loop to act on the active dialog. init
// points the editor at a fresh test archive and replaces the report output with a handler that
// records each request. cleanup restores the default handler.
class TestServiziEditore : public QObject
{
    Q_OBJECT
    BancoEditori b;
    TfrmLavoro *e = nullptr;
    QList<UscitaReport::Richiesta> m_uscite;

    // Runs f on the dialog the next command opens.
    template <class T> void SulDialogo(std::function<void(T *)> f)
    {
        // f is captured by value because the timer fires after SulDialogo has returned.
        QTimer::singleShot(0, [f] {
            auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
            QVERIFY(d);
            f(d);
            // Closes the dialog if the action did not, so the modal loop ends and the command
            // returns.
            if (d->isVisible()) d->close();
        });
    }

private slots:
    void initTestCase()
    {
        e = new TfrmLavoro;
        Finestre::registra("frmLavoro", e, &frmLavoro);
        Finestre::registraFabbrica<TfrmDaRiconsegnare>("frmDaRiconsegnare");
        Finestre::registraFabbrica<TfrmTrovaLavoro>("frmTrovaLavoro");
        Finestre::registraFabbrica<TfrmStampaLav>("frmStampaLav");
        Finestre::registraFabbrica<TfrmStampaDet>("frmStampaDet");
        e->mostra();
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        Imposta(e, "lblFile", b.percorso(kAnnoProva));
        e->AllaMostra();
        m_uscite.clear();
        // Each print request is recorded instead of producing output, and a default result is
        // returned.
        UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *) {
            m_uscite.append(r);
            return EsitoReport{};
        });
    }
    void cleanup()
    {
        UscitaReport::ImpostaGestore({});
        b.chiudi();
    }

    void caricaDallElencoEDallaRicerca_data();
    void caricaDallElencoEDallaRicerca();
    void stampaLoSchermoNonSalvato();
};

void TestServiziEditore::caricaDallElencoEDallaRicerca_data()
{
    QTest::addColumn<QString>("comando");
    QTest::newRow("non riconsegnati") << "cmdRiconsegnati";
    QTest::newRow("ricerca") << "cmdTrova";
}

void TestServiziEditore::caricaDallElencoEDallaRicerca()
{
    QFETCH(QString, comando);
    QByteArray dati;
    {
        QFile f(b.percorso(kAnnoProva));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sheet 1 is flagged returned and sheet 2 not; sheet 2 also carries the extra fields
        // checked below.
        f.write(SchedaLavoro("1", "01/03/2024", "Bianchi", "XX1", "1,00", kFlagSi));
        f.write(SchedaLavoro("2", "02/03/2024", "Rossi Mario", "AB123CD", "150,00", kFlagNo,
                             {{"Carburante", "Quasi vuoto"}, {"Quant03", "2"}}));
    }
    // Both commands open a list dialog. The search first looks for plate "ab1", and either way
    // only sheet 2 is listed. Double-clicking loads it into the editor.
    SulDialogo<TSchermataConElenco>([](TSchermataConElenco *d) {
        if (auto *r = qobject_cast<TSchermataRicerca *>(d)) {
            r->Criterio("txtTarga")->setText("ab1");
            QVERIFY(r->CercaInArchivio());
        }
        QCOMPARE(d->lstRecords->count(), 1);
        d->lstRecords->Seleziona(0);
        d->lstRecordsDblClick();
    });
    Clic(e, comando);
    QCOMPARE(Testo(e, "lblPosizione"), QStringLiteral("2"));
    QCOMPARE(Testo(e, "txtNumScheda"), QStringLiteral("2"));
    QCOMPARE(Testo(e, "txtCliente"), QStringLiteral("Rossi Mario"));
    QCOMPARE(Testo(e, "txtCarburante"), QStringLiteral("Quasi vuoto"));
    QCOMPARE(Testo(e, "txtQuant03"), QStringLiteral("2"));
    // The not-returned flag reaches the editor's checkbox as unchecked.
    QVERIFY(!Figlio<QCheckBox>(e, "chkRiconsegnato")->isChecked());
}

void TestServiziEditore::stampaLoSchermoNonSalvato()
{
    Imposta(e, "txtCliente", "  Verdi Luigi ");
    Imposta(e, "txtDescrizione02", "Pastiglie freni");
    SulDialogo<FinestraDocumento>([](FinestraDocumento *d) { d->btnStampa->click(); });
    Clic(e, "cmdStampa");
    QCOMPARE(m_uscite.size(), 1);
    const PaginaReport &p = m_uscite.first().pagine.first();
    // The printout uses the screen as typed, trimmed and with its caption prefix, and nothing is
    // saved.
    QCOMPARE(p.Oggetto("txtCliente")->testo, QStringLiteral("Cognome e nome:  Verdi Luigi"));

    SulDialogo<FinestraDocumento>([](FinestraDocumento *d) { d->btnStampa->click(); });
    Clic(e, "btnStampa");
    QCOMPARE(m_uscite.size(), 2);
    QCOMPARE(m_uscite.last().pagine.first().Oggetto("txtDescrizione02")->testo,
             QStringLiteral("Pastiglie freni"));
    // Neither print wrote the archive; it does not exist.
    QVERIFY(!QFile::exists(b.percorso(kAnnoProva)));
}

QTEST_MAIN(TestServiziEditore)
#include "tst_servizieditore.moc"
