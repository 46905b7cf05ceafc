// Every search and list window of the program, as start-up registers it: the texts a member
// inherits from its pattern must be the ones its own window shows (caption, count line, wait
// notice, instruction lines, print title).
#include "BancoEditori.h"

#include "programma/AvvioProgramma.h"
#include "ui/SchermataElenco.h"
#include "ui/SchermataRicerca.h"

#include <QLabel>
#include <QTest>

namespace
{
// Third instruction line expected of every window except the two import windows, which take
// kUnClic instead; it is compared with the text of lblRigo03.
const QString kDoppioClic =
    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
const QString kUnClic =
    QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic.");
// Fixed openings of the count sentence, compared with Parametri().fraseConteggio; each search
// window takes one of the two, while every list row passes an empty string instead.
const QString kElenco = QStringLiteral("Il presente elenco contiene ");
const QString kRiepilogo = QStringLiteral("Il presente riepilogo contiene ");
} // namespace

// The data function lists each window by name, and the test function builds that window afresh
// from its registered factory for every row.
class TestElenchiProgramma : public QObject
{
    Q_OBJECT
    BancoEditori banco;

private slots:
    // The editor bench is prepared first and the program started after it; cleanupTestCase closes
    // them in the reverse order.
    void initTestCase()
    {
        banco.prepara();
        AvviaProgramma();
    }
    void cleanupTestCase()
    {
        ChiudiProgramma();
        banco.chiudi();
    }

    // One row per window, tagged by its object name. Every caption starts with a blank and the
    // comparison keeps it, so a title without the leading space fails.
    void testiDellaFinestra_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("titolo");
        // Empty for a list window, which has no count line.
        QTest::addColumn<QString>("conteggio");
        QTest::addColumn<QString>("stampa");
        QTest::addColumn<QString>("rigo03");
        // Turns the UTF-8 literals into QString and appends the row; the count and the third line
        // arrive already as QString, since they come from the constants or are empty.
        auto riga = [](const char *nome, const char *titolo, const QString &conteggio,
                       const char *stampa, const QString &rigo03) {
            QTest::newRow(nome) << QString(nome) << QString::fromUtf8(titolo) << conteggio
                                << QString::fromUtf8(stampa) << rigo03;
        };
        riga("frmTrovaClienti", " Trova clienti in archivio", kRiepilogo, "Riepilogo clienti",
             kDoppioClic);
        riga("frmTrovaFornitori", " Trova fornitori in archivio", kRiepilogo, "Riepilogo fornitori",
             kDoppioClic);
        riga("frmTrovaMagazzino", " Trova articoli in magazzino", kElenco,
             "Riepilogo articoli in magazzino", kDoppioClic);
        riga("frmImportaMagazzinoDoc", " Importa articoli da magazzino", kElenco,
             "Riepilogo articoli in magazzino", kUnClic);
        riga("frmTrovaLavoro", " Trova Schede di Lavoro in archivio", kElenco,
             "Riepilogo Schede di Lavoro emesse", kDoppioClic);
        riga("frmTrovaFlotta", " Trova automezzi in archivio", kRiepilogo,
             "Riepilogo parco automezzi", kDoppioClic);
        riga("frmImportaMagazzino_PB", " Importa articoli da magazzino", kElenco,
             "Riepilogo articoli in magazzino", kUnClic);
        riga("frmTrovaPreventivi_PB", " Trova preventivi in archivio", kElenco,
             "Riepilogo preventivi emessi", kDoppioClic);
        // From here on the rows are list windows: the empty count selects the list branch of the
        // test, and that branch also requires it to be empty.
        riga("frmRicontatta", " Riepilogo clienti da ricontattare", {},
             "Riepilogo clienti da ricontattare", kDoppioClic);
        riga("frmRicontattaFor", " Riepilogo fornitori da ricontattare", {},
             "Riepilogo fornitori da ricontattare", kDoppioClic);
        riga("frmSottoscorta", " Materiali in esaurimento", {}, "Materiali in esaurimento",
             kDoppioClic);
        riga("frmDaRiconsegnare", " Riepilogo veicoli non riconsegnati", {},
             "Riepilogo veicoli non riconsegnati", kDoppioClic);
        riga("frmDisponibili", " Riepilogo automezzi in vendita", {},
             "Riepilogo automezzi in vendita", kDoppioClic);
        riga("frmConfermati", " Riepilogo manutenzioni da effettuare", {},
             "Riepilogo manutenzioni da effettuare", kDoppioClic);
        riga("frmNonConfermati", " Riepilogo manutenzioni effettuate", {},
             "Riepilogo manutenzioni effettuate", kDoppioClic);
        riga("frmDaConfermare", " Riepilogo appuntamenti da confermare", {},
             "Riepilogo appuntamenti da confermare", kDoppioClic);
        riga("frmSospesi_PB", " Riepilogo preventivi in sospeso", {},
             "Riepilogo preventivi in sospeso", kDoppioClic);
    }
    void testiDellaFinestra()
    {
        QFETCH(QString, nome);
        QFETCH(QString, titolo);
        QFETCH(QString, conteggio);
        QFETCH(QString, stampa);
        QFETCH(QString, rigo03);
        // Looks up the factory registered under the row's name; an empty factory means the name is
        // not registered, and the QVERIFY stops the row before any call.
        const Finestre::Fabbrica crea = Finestre::fabbrica(nome);
        QVERIFY(crea);
        // Created with no parent, so the unique_ptr alone deletes the dialog when the row ends.
        std::unique_ptr<QDialog> d(crea(nullptr));
        QCOMPARE(d->windowTitle(), titolo);
        // Reads a label by object name and returns the marker (nessuna) when no such label exists,
        // so a missing label can be compared like any other text.
        auto testo = [&d](const char *etichetta) {
            auto *l = d->findChild<QLabel *>(etichetta);
            return l ? l->text() : QStringLiteral("(nessuna)");
        };
        QCOMPARE(testo("lblRigo01"), QString("Immettere una o più parole consecutive presenti "
                                             "nella scheda in elenco da cercare e premere il "
                                             "pulsante Trova."));
        QCOMPARE(testo("lblRigo02"), QString("Per spostarsi sulla voce successiva contenente la "
                                             "stessa chiave di ricerca, fare di nuovo clic su "
                                             "Trova."));
        QCOMPARE(testo("lblRigo03"), rigo03);
        // A search window must carry a count sentence and a wait notice, and in a fresh window
        // every search row expects the same zero-record count line.
        if (auto *r = qobject_cast<TSchermataRicerca *>(d.get())) {
            QVERIFY(!conteggio.isEmpty());
            QCOMPARE(r->Parametri().fraseConteggio, conteggio);
            QCOMPARE(r->Parametri().titoloStampa, stampa);
            QCOMPARE(testo("lblTrovate"), QString("Il presente elenco contiene 0 schede."));
            QCOMPARE(testo("lblAttendere"), QString("Ricerca schede in corso. Attendere..."));
        } else {
            // Anything that is not a search window must be a list window; a dialog of neither kind
            // fails here.
            auto *e = qobject_cast<TSchermataElenco *>(d.get());
            QVERIFY(e);
            QVERIFY(conteggio.isEmpty());
            QCOMPARE(e->Parametri().titoloStampa, stampa);
            // A list has no count line and no wait notice.
            QCOMPARE(testo("lblTrovate"), QString("(nessuna)"));
            QCOMPARE(testo("lblAttendere"), QString("(nessuna)"));
        }
    }
};

QTEST_MAIN(TestElenchiProgramma)
#include "tst_elenchiprogramma.moc"
