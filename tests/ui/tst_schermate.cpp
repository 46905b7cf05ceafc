// The list form and search form patterns: order and fill of the list, find-next, the
// multi-criteria search, the load of the record behind a line, the list print.
#include "ProvaElenchi.h"

#include "common/Elenchi.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "ui/EditorScheda.h"
#include "ui/ListaRighe.h"
#include "ui/SchermataElenco.h"
#include "ui/SchermataRicerca.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace
{

// The warning the search form must show, word for word, when the archive path cannot be opened as
// a file.
const QString kAccesso =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

// A customer record; flag sets Ricontatta to kFlagSi or kFlagNo, which decides whether Richiamati
// lists it.
QByteArray Cliente(const QString &cognome, const QString &nome, bool flag = true,
                   const QString &note = {}, const QString &marca = {},
                   const QString &questioni = {})
{
    return Record(TCliente(), {{"Cognome", cognome},
                               {"Nome", nome},
                               {"Note", note},
                               {"Marca", marca},
                               {"Questioni", questioni},
                               {"Ricontatta", flag ? kFlagSi : kFlagNo}});
}

// The customer archive with its layout and line builder; ricontatto chooses the line format passed
// to RigaElencoClienti.
ArchivioElenco ArchivioClienti(bool ricontatto)
{
    return {kFileClienti, &TCliente(),
            [ricontatto](const Scheda &s) { return RigaElencoClienti(s, ricontatto); }};
}

// A list of customers to call back: records whose Ricontatta is not kFlagSi are judged No and left
// out, and a double-click loads into frmEditor.
ParametriElenco Richiamati()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Prova");
    p.archivio = ArchivioClienti(true);
    p.condizione = [](const Scheda &s) {
        return s.testo(QStringLiteral("Ricontatta")) == kFlagSi ? Condizione::Si : Condizione::No;
    };
    p.titoloStampa = QStringLiteral("Titolo della stampa");
    p.editor = QStringLiteral("frmEditor");
    return p;
}

// Search over three criteria, each a control, its caption and the field matched. Caller key
// "tutto" writes the whole record to frmEditor; "poco" writes only Cognome+Nome to txtCliente and
// Note to txtNote of frmAltro.
ParametriRicerca Ricerca()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Cerca");
    p.archivio = ArchivioClienti(false);
    p.criteri = {{"txtCognome", "Cognome:", "Cognome"},
                 {"txtMarca", "Marca:", "Marca"},
                 {"txtNote", "Note:", "Note"}};
    p.titoloStampa = QStringLiteral("Riepilogo prova");
    p.chiavi = {VoceScheda("tutto", "frmEditor", TCliente()),
                {"poco", "frmAltro", {{"txtCliente", "Cognome+Nome"}, {"txtNote", "Note"}}}};
    return p;
}

// The lines as displayed, in row order.
QStringList Testi(const ListaRighe *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->Testo(i);
    return t;
}

// The first 30 characters hold surname and name; trimmed, "Rossi Anna" is left, and section(' ',
// 1) of it gives the name.
QString Prefisso(const QString &riga)
{
    return riga.left(30).trimmed();
}

// Runs f once the modal dialog is open.
void SulDialogo(std::function<void(QDialog *)> f)
{
    // A zero timer fires once exec has entered the dialog's event loop, so the active modal widget
    // is the dialog under test.
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
        // A failed check must not leave the window open.
        if (d->isVisible()) d->close();
    });
}

} // namespace

class TestSchermate : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

private slots:
    void init() { banco.prepara(); }
    void cleanup() { banco.chiudi(); }

    // The lines come out in the program's order, whatever the archive order; the toolkit's
    // own sort is never on; the font sits on the widget, not on each item.
    void elencoOrdinatoConLaPosizione()
    {
        // Seven records in file order 1 to 7; Alfa, record 4, has the flag off and is not listed.
        banco.scrivi(kFileClienti,
                     {Cliente("Zeta", "A"), Cliente("bianchi", "B"), Cliente("Éva", "C"),
                      Cliente("Alfa", "D", false), Cliente("_under", "E"), Cliente("Bianchi", "B"),
                      Cliente("Caio", "F")});
        TSchermataElenco f(nullptr, Richiamati());
        f.RiempiElenco();
        // bianchi (2) comes before Bianchi (6) as case is folded and equal keys keep file order;
        // _under and Éva follow the letters a-z.
        QStringList attesi{"bianchi B", "Bianchi B", "Caio F", "Zeta A", "_under E", "Éva C"};
        QStringList visti;
        for (const QString &r : Testi(f.lstRecords))
            visti << Prefisso(r);
        QCOMPARE(visti, attesi);
        QVector<qint64> posizioni;
        for (const RigaElenco &r : f.lstRecords->Righe())
            posizioni << r.posizione;
        // Positions are the 1-based record numbers: bianchi is record 2, Zeta record 1, Éva record
        // 3.
        QCOMPARE(posizioni, (QVector<qint64>{2, 6, 7, 1, 5, 3}));
        for (int i = 0; i < f.lstRecords->count(); ++i) // shown as stored, never re-sorted
            QCOMPARE(f.lstRecords->Testo(i), f.lstRecords->Righe().at(i).testo);
        // Uniform item sizes with a 1600-wide hint per item keep every row the same width.
        QVERIFY(f.lstRecords->uniformItemSizes());
        QCOMPARE(f.lstRecords->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(f.lstRecords->font().pointSize(), 12);
        QCOMPARE(f.lstRecords->sizeHintForIndex(f.lstRecords->model()->index(0, 0)).width(), 1600);
        // Filling selects no line.
        QCOMPARE(f.lstRecords->Selezionata(), -1);
        QVERIFY(banco.messaggi.isEmpty());
    }

    // The record behind a line: the last in the archive among the listed lines equal to it,
    // found next to the row (a sorted list keeps equal lines, and those equal but for the
    // case of a-z, in one run; a list in file order has the later record on a later row).
    void posizioneDellaRiga_data()
    {
        QTest::addColumn<bool>("ordina");
        QTest::addColumn<int>("riga");
        QTest::addColumn<qint64>("posizione");
        // Sorted: bianchi(2) Bianchi(4) bianchi(9) Bianchi(11) Caio(5) rossi(1) rossi(3).
        QTest::newRow("ordinata, prima delle uguali") << true << 0 << qint64(9);
        // Row 2 is bianchi(9) itself; row 0, bianchi(2), resolves to it too, as the later of the
        // two exact "bianchi" lines.
        QTest::newRow("ordinata, ultima delle uguali") << true << 2 << qint64(9);
        // Row 1 is Bianchi(4): only exact equals count, so it goes to Bianchi(11), not to
        // bianchi(9).
        QTest::newRow("ordinata, maiuscola tra le minuscole") << true << 1 << qint64(11);
        QTest::newRow("ordinata, riga sola") << true << 4 << qint64(5);
        // Row 5 is rossi(1), whose later equal rossi(3) sits at the end of the list.
        QTest::newRow("ordinata, in fondo") << true << 5 << qint64(3);
        // File order: rossi(1) bianchi(2) rossi(3) Bianchi(4) Caio(5) bianchi(9) Bianchi(11).
        QTest::newRow("in ordine d'archivio") << false << 0 << qint64(3);
        QTest::newRow("in ordine d'archivio, l'ultima") << false << 2 << qint64(3);
        // Row 1 is bianchi(2); the later bianchi(9) is chosen over Bianchi(4) and Bianchi(11).
        QTest::newRow("in ordine d'archivio, non la maiuscola") << false << 1 << qint64(9);
        // The seven rows run from 0 to 6, so row 7 and no selection both give 0.
        QTest::newRow("fuori dall'elenco") << true << 7 << qint64(0);
        QTest::newRow("nessuna riga") << true << -1 << qint64(0);
    }
    void posizioneDellaRiga()
    {
        QFETCH(bool, ordina);
        QFETCH(int, riga);
        QFETCH(qint64, posizione);
        ListaRighe lista;
        lista.Riempi({{"rossi", 1},
                      {"bianchi", 2},
                      {"rossi", 3},
                      {"Bianchi", 4},
                      {"Caio", 5},
                      {"bianchi", 9},
                      {"Bianchi", 11}},
                     ordina);
        QCOMPARE(lista.PosizioneDi(riga), posizione);
    }

    // Every line scrolls sideways as far as the item width, whichever line is the long one
    // and however the list was filled before.
    void righeLungheScorrono_data()
    {
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("lunga"); // the record with long notes
        QTest::newRow("una sola riga") << 1 << 0;
        QTest::newRow("riga lunga in mezzo") << 5 << 2;
        QTest::newRow("riga lunga in cima") << 5 << 0;
    }
    void righeLungheScorrono()
    {
        QFETCH(int, righe);
        QFETCH(int, lunga);
        QList<QByteArray> r;
        // One record gets notes and questions of 200 characters each; the others have empty ones.
        for (int i = 0; i < righe; ++i)
            r << Cliente(QStringLiteral("C%1").arg(i), "N", true,
                         i == lunga ? QString(200, u'x') : QString(), {},
                         i == lunga ? QString(200, u'q') : QString());
        banco.scrivi(kFileClienti, r);
        TSchermataElenco f(nullptr, Richiamati());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (int giro = 0; giro < 2; ++giro) { // the first filling, then a new one
            QCOMPARE(f.lstRecords->count(), righe);
            QCoreApplication::processEvents();
            // The scroll range plus the visible width must equal the item width of 1600, after the
            // first fill and again after refilling.
            const int estensione =
                f.lstRecords->horizontalScrollBar()->maximum() + f.lstRecords->viewport()->width();
            QCOMPARE(estensione, 1600);
            // Refilling at the end of the round makes the second round check the list as rebuilt.
            f.RiempiElenco();
        }
        f.hide();
    }

    void elencoVuotoSenzaMessaggio()
    {
        TSchermataElenco f(nullptr, Richiamati());
        // With no archive the fill creates the file empty and says nothing; the one simple message
        // comes from find-next on the empty list.
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 0);
        QVERIFY(QFile::exists(banco.percorso(kFileClienti)));
        f.btnTrovaClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(banco.messaggi[0].testo,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // An archive that cannot be opened (a folder, a FIFO another program left there) is not
    // shown as an empty list without a word, and a FIFO never makes the window wait.
    void archivioInaccessibileDetto_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("cartella") << false;
        QTest::newRow("fifo") << true;
    }
    void archivioInaccessibileDetto()
    {
        QFETCH(bool, fifo);
        const QByteArray percorso = QFile::encodeName(banco.percorso(kFileClienti));
        // A folder or a FIFO is put where the customer archive should be.
        if (fifo)
            QCOMPARE(::mkfifo(percorso.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(banco.percorso(kFileClienti)));
        TSchermataElenco f(nullptr, Richiamati());
        QElapsedTimer tempo;
        tempo.start();
        f.RiempiElenco();
        // Opening a FIFO for reading can block until a writer appears, so the fill must return
        // within 5 seconds.
        QVERIFY(tempo.elapsed() < 5000);
        QCOMPARE(f.lstRecords->count(), 0);
        // QTRY_COMPARE keeps processing events for a while, so a warning posted after the fill
        // still counts.
        QTRY_COMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        // Removes whichever was made, the FIFO as a file or the folder, so the next case starts
        // without it.
        QFile::remove(banco.percorso(kFileClienti));
        QDir().rmdir(banco.percorso(kFileClienti));
    }

    // Records the condition cannot judge are left out, the rest listed, the user told once.
    void schedeIlleggibiliSaltate()
    {
        banco.scrivi(kFileClienti, {Cliente("Uno", "A"), Cliente("Rotto", "B"), Cliente("Tre", "C"),
                                    Cliente("Rotto", "D")});
        ParametriElenco p = Richiamati();
        // Records judged Illeggibile are skipped: two of four are listed, and a single message
        // covers both.
        p.condizione = [](const Scheda &s) {
            return s.testo("Cognome") == "Rotto" ? Condizione::Illeggibile : Condizione::Si;
        };
        TSchermataElenco f(nullptr, p);
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 2);
        QTRY_COMPARE(banco.messaggi.size(), 1);
    }

    void trova_data()
    {
        QTest::addColumn<QStringList>("chiavi");   // one press each
        QTest::addColumn<QList<int>>("selezioni"); // the selected row after each press
        // Rows are Bianchi è, Rossi Anna, Rossi Mario; a repeated key moves to the next match,
        // Rossi Anna then Rossi Mario, then wraps back to Rossi Anna.
        QTest::newRow("stessa chiave avanza e riparte dall'alto")
            << QStringList{"rossi", "rossi", "rossi"} << QList<int>{1, 2, 1};
        QTest::newRow("maiuscole piegate") << QStringList{"ROSSI M"} << QList<int>{2};
        // "ros" is a new key, so the search starts again from the top and finds row 1.
        QTest::newRow("chiave nuova riparte dall'alto")
            << QStringList{"rossi", "rossi", "ros"} << QList<int>{1, 2, 1};
        QTest::newRow("prima riga trovata subito") << QStringList{"bian"} << QList<int>{0};
        // Only Rossi Mario matches, so pressing again stays on row 2.
        QTest::newRow("unica voce resta") << QStringList{"mario", "mario"} << QList<int>{2, 2};
        QTest::newRow("chiave vuota non trova") << QStringList{""} << QList<int>{0};
        QTest::newRow("nessuna voce lascia la selezione")
            << QStringList{"rossi", "zzz"} << QList<int>{1, 1};
        QTest::newRow("spazi non rifilati") << QStringList{"  anna"} << QList<int>{0};
        QTest::newRow("accento non piegato") << QStringList{"È"} << QList<int>{0};
    }

    // Find-next on Bianchi, Rossi Anna, Rossi Mario.
    void trova()
    {
        QFETCH(QStringList, chiavi);
        QFETCH(QList<int>, selezioni);
        banco.scrivi(kFileClienti, {Cliente("Rossi", "Mario"), Cliente("Bianchi", "è"),
                                    Cliente("Rossi", "Anna")});
        TSchermataElenco f(nullptr, Richiamati());
        f.RiempiElenco();
        // The remembered key is shared by every form of the class, so it is cleared here to keep
        // an earlier case's key from counting as a repeated press.
        ChiaveRicordata(&f).clear();
        for (int i = 0; i < chiavi.size(); ++i) {
            f.txtTrova->setText(chiavi[i]);
            f.btnTrova->click();
            QCOMPARE(f.lstRecords->Selezionata(), selezioni[i]);
        }
        QVERIFY(banco.messaggi.isEmpty());
    }

    // Two listed records with the same line load the later; a record outside the list with
    // the same line is never loaded, even when it stands last.
    void doppioClicCaricaIlRecordDellaRiga()
    {
        // Records 1 Verdi, 2 and 3 Rossi Anna with the flag on, 4 Rossi Anna with the flag off;
        // three lines are listed, Rossi Anna twice.
        banco.scrivi(kFileClienti, {Cliente("Verdi", "Luca", true, "", "", "x"),
                                    Record(TCliente(), {{"Cognome", "Rossi"},
                                                        {"Nome", "Anna"},
                                                        {"Ricontatta", kFlagSi},
                                                        {"Email", "primo"}}),
                                    Record(TCliente(), {{"Cognome", "Rossi"},
                                                        {"Nome", "Anna"},
                                                        {"Ricontatta", kFlagSi},
                                                        {"Email", "secondo"}}),
                                    Record(TCliente(), {{"Cognome", "Rossi"},
                                                        {"Nome", "Anna"},
                                                        {"Ricontatta", kFlagNo},
                                                        {"Email", "escluso"}})});
        FinestraFinta *editor =
            banco.bersaglio("frmEditor", FinestraFinta::ControlliDi(TCliente()));
        TSchermataElenco f(nullptr, Richiamati());
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 3);
        f.lstRecords->Seleziona(0); // Rossi Anna, the first of the two
        // Record 3 is loaded, the later listed one; record 4 is later still but outside the list.
        QVERIFY(f.CaricaSelezionata());
        QCOMPARE(editor->testo("txtEmail"), QStringLiteral("secondo"));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("3"));
        QCOMPARE(editor->testo("chkRicontatta"), QStringLiteral("Sì"));
        // Loading writes every field, so txtQuestioni goes from its starting text to empty.
        QCOMPARE(editor->testo("txtQuestioni"), QString());

        f.lstRecords->Seleziona(2); // Verdi
        QVERIFY(f.CaricaSelezionata());
        QCOMPARE(editor->testo("txtCognome"), QStringLiteral("Verdi"));
        QCOMPARE(editor->testo("txtQuestioni"), QStringLiteral("x"));
        // Verdi is record 1, with its own questions "x".
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("1"));
    }

    // A year's archive named by the calling window, outside the program folder: the list, the
    // search and the double-click all read it, asked again each time; the program folder's
    // archive of the same layout is not touched.
    void archivioDelChiamante()
    {
        QTemporaryDir anni;
        // The program folder's archive holds only Programma, which must appear in none of the
        // results below.
        banco.scrivi(kFileClienti, {Cliente("Programma", "X")});
        QFile f(anni.filePath("2025.lav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            Cliente("Rossi", "Anna") + Cliente("Bianchi", "Ugo", false) +
            Record(TCliente(), {{"Cognome", "Verdi"}, {"Ricontatta", kFlagSi}, {"Email", "anno"}}));
        f.close();
        QString anno = "2025";
        // Reads anno by reference, so each call gives the path of the current year.
        const auto percorso = [&] { return anni.filePath(anno + ".lav"); };
        FinestraFinta *editor =
            banco.bersaglio("frmEditor", FinestraFinta::ControlliDi(TCliente()));

        ParametriElenco p = Richiamati();
        p.archivio.percorso = percorso;
        TSchermataElenco elenco(nullptr, p);
        QCOMPARE(elenco.PercorsoArchivio(), anni.filePath("2025.lav"));
        elenco.RiempiElenco();
        // Bianchi has the flag off, so Rossi and Verdi are listed; Verdi is record 3 of the year
        // file.
        QCOMPARE(elenco.lstRecords->count(), 2);
        QVERIFY(Prefisso(elenco.lstRecords->Testo(1)).startsWith("Verdi"));
        elenco.lstRecords->Seleziona(1);
        QVERIFY(elenco.CaricaSelezionata());
        QCOMPARE(editor->testo("txtEmail"), QStringLiteral("anno"));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("3"));

        ParametriRicerca r = Ricerca();
        r.archivio.percorso = percorso;
        TSchermataRicerca ricerca(nullptr, r);
        // The search applies no flag condition; of Rossi, Bianchi and Verdi only Rossi contains
        // "o".
        ricerca.Criterio("txtCognome")->setText("o"); // "Rossi" here, "Programma" there
        QVERIFY(ricerca.CercaInArchivio());
        QCOMPARE(ricerca.lstRecords->count(), 1);
        QCOMPARE(Prefisso(ricerca.lstRecords->Testo(0)), QStringLiteral("Rossi Anna"));

        anno = "2026"; // another year: a new archive, created empty where the caller says
        elenco.RiempiElenco();
        QCOMPARE(elenco.lstRecords->count(), 0);
        // The fill asked for the path again and created 2026.lav, with no message.
        QVERIFY(QFile::exists(anni.filePath("2026.lav")));
        QVERIFY(banco.messaggi.isEmpty());
    }

    // The archive changed after the list was filled: the line is found again by scanning.
    void archivioCambiatoRicercaLaRiga()
    {
        banco.scrivi(kFileClienti,
                     {Cliente("Rossi", "Anna"), Cliente("Bianchi", "Ugo"), Cliente("Neri", "Ada")});
        FinestraFinta *editor =
            banco.bersaglio("frmEditor", FinestraFinta::ControlliDi(TCliente()));
        TSchermataElenco f(nullptr, Richiamati());
        f.RiempiElenco();
        // Record 1 becomes Gialli and record 3 a Rossi Anna with the flag off, while the list
        // still shows the lines read before.
        banco.riscrivi(kFileClienti, 1, Cliente("Gialli", "Eva"));
        banco.riscrivi(kFileClienti, 3, Cliente("Rossi", "Anna", false));
        f.lstRecords->Seleziona(2); // Rossi Anna, listed from record 1
        // Record 1 no longer gives the line, so the scan finds it at record 3 and loads that
        // record, flag off included.
        QVERIFY(f.CaricaSelezionata());
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("3"));
        QCOMPARE(editor->testo("chkRicontatta"), QStringLiteral("No"));

        // Now no record gives the line, so nothing loads and the sentinel text "prima" stays.
        banco.riscrivi(kFileClienti, 3, Cliente("Viola", "Ivo"));
        editor->findChild<QLabel *>("lblPosizione")->setText("prima");
        QVERIFY(!f.CaricaSelezionata());
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("prima"));
    }

    // Through the modal window: a double-click on a line loads and closes; a double-click
    // with no line selected closes and loads nothing.
    void doppioClicChiudeLaFinestra_data()
    {
        QTest::addColumn<bool>("selezione");
        QTest::newRow("su una riga") << true;
        QTest::newRow("senza selezione") << false;
    }
    void doppioClicChiudeLaFinestra()
    {
        QFETCH(bool, selezione);
        banco.scrivi(kFileClienti, {Cliente("Rossi", "Anna"), Cliente("Bianchi", "Ugo")});
        FinestraFinta *editor =
            banco.bersaglio("frmEditor", FinestraFinta::ControlliDi(TCliente()));
        // On the heap so exec can run and the window can be deleted after the checks.
        auto *f = new TSchermataElenco(nullptr, Richiamati());
        bool chiusa = false;
        SulDialogo([&](QDialog *d) {
            QCOMPARE(d, f);
            QCOMPARE(f->lstRecords->count(), 2);
            QCOMPARE(f->focusWidget(), f->txtTrova);
            QWidget *vp = f->lstRecords->viewport();
            // Row 1 is Rossi Anna in sorted order; the other point lies below the two rows, where
            // no line is hit.
            const QPoint punto = selezione ? f->lstRecords->RettangoloRiga(1).center()
                                           : QPoint(vp->width() / 2, vp->height() - 5);
            QTest::mouseDClick(vp, Qt::LeftButton, {}, punto);
            chiusa = !f->isVisible();
            if (!chiusa) f->close();
        });
        f->exec();
        QVERIFY(chiusa);
        // Closing the window empties the list.
        QCOMPARE(f->lstRecords->count(), 0);
        // The editor keeps its starting text "prima" when no line was hit.
        QCOMPARE(editor->testo("txtCognome"), selezione ? "Rossi" : "prima");
        delete f;
    }

    void stampaDellElenco()
    {
        banco.scrivi(kFileClienti, {Cliente("Rossi", "Anna"), Cliente("Bianchi", "Ugo")});
        TSchermataElenco f(nullptr, Richiamati());
        f.RiempiElenco();
        f.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 1);
        const QList<PaginaReport> &pagine = banco.stampe[0];
        QCOMPARE(pagine.size(), 1);
        QCOMPARE(pagine[0].Oggetto("txtTitolo")->testo, QStringLiteral("Titolo della stampa"));
        // The summary is the displayed lines joined by newlines in list order, Bianchi first.
        QCOMPARE(pagine[0].Oggetto("txtRiepilogo")->testo,
                 f.lstRecords->Testo(0) + "\n" + f.lstRecords->Testo(1));
        QVERIFY(pagine[0].Oggetto("txtRiepilogo")->testo.startsWith("Bianchi Ugo"));
        QCOMPARE(pagine[0].Oggetto("txtPagina")->testo,
                 QStringLiteral("Stampa eseguita in data 05/03/2024"));

        // Built before the archive is emptied; the fill reads the archive only when RiempiElenco
        // is called.
        TSchermataElenco vuota(nullptr, Richiamati());
        banco.scrivi(kFileClienti, {});
        vuota.RiempiElenco();
        vuota.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 2);
        // An empty list still prints one page carrying the title and page objects.
        QCOMPARE(banco.stampe[1].size(), 1);
        QVERIFY(banco.stampe[1][0].Oggetto("txtTitolo"));
        QVERIFY(banco.stampe[1][0].Oggetto("txtPagina"));
    }

    void cerca_data()
    {
        QTest::addColumn<QStringList>("criteri"); // Cognome, Marca, Note
        QTest::addColumn<QStringList>("trovati"); // names, in list order
        // The file order is Bruno, Carla, Anna, Dino; the list sorts by surname, then name.
        QTest::newRow("nessun criterio: tutti")
            << QStringList{"", "", ""} << QStringList{"Dino", "Anna", "Bruno", "Carla"};
        QTest::newRow("maiuscole piegate")
            << QStringList{"ROSSI", "", ""} << QStringList{"Anna", "Bruno"};
        QTest::newRow("accento non piegato") << QStringList{"", "", "È"} << QStringList{};
        QTest::newRow("stesso accento") << QStringList{"", "", "è"} << QStringList{"Carla"};
        // The trailing blank is kept, so "rossi " is not found within the surname Rossi.
        QTest::newRow("criterio non rifilato") << QStringList{"rossi ", "", ""} << QStringList{};
        // " panda" with its leading blank matches inside "Fiat Panda".
        QTest::newRow("spazio iniziale deve combaciare")
            << QStringList{"", " panda", ""} << QStringList{"Anna"};
        QTest::newRow("piu criteri tutti richiesti")
            << QStringList{"rossi", "fiat", ""} << QStringList{"Anna"};
        // The blank Note criterion is ignored, and no surname contains "nessuno".
        QTest::newRow("criterio di spazi ignorato")
            << QStringList{"nessuno", "", "  "} << QStringList{};
        QTest::newRow("solo spazi: tutti")
            << QStringList{"   ", "", "  "} << QStringList{"Dino", "Anna", "Bruno", "Carla"};
    }

    void cerca()
    {
        QFETCH(QStringList, criteri);
        QFETCH(QStringList, trovati);
        banco.scrivi(kFileClienti, {Cliente("Rossi", "Bruno", false, "", "Lancia"),
                                    Cliente("Verdi", "Carla", false, "caffè  due", ""),
                                    Cliente("Rossi", "Anna", false, "due  spazi", "Fiat Panda"),
                                    Cliente("Neri", "Dino", false, "", "")});
        TSchermataRicerca f(nullptr, Ricerca());
        for (int i = 0; i < 3; ++i)
            f.txtCriteri[i]->setText(criteri[i]);
        QVERIFY(f.CercaInArchivio());
        QStringList nomi;
        for (const QString &r : Testi(f.lstRecords))
            nomi << Prefisso(r).section(' ', 1);
        QCOMPARE(nomi, trovati);
        int pieni = 0;
        for (const QString &c : criteri)
            pieni += c.trimmed().isEmpty() ? 0 : 1;
        QCOMPARE(f.lblConta->text(), QString::number(pieni));
        QCOMPARE(f.lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(trovati.size()));
        // After a search the result panel is shown and the start panel hidden.
        QVERIFY(!f.panContainer->isHidden());
        QVERIFY(f.panAvvio->isHidden());
        QVERIFY(banco.messaggi.isEmpty());
    }

    void cercaArchivioMancanteCreato()
    {
        TSchermataRicerca f(nullptr, Ricerca());
        // A missing archive is created empty, and the search still succeeds with 0 found.
        QVERIFY(f.CercaInArchivio());
        QVERIFY(QFile::exists(banco.percorso(kFileClienti)));
        QCOMPARE(f.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    }

    void cercaArchivioInaccessibile()
    {
        // A folder at the archive path cannot be opened as a file.
        QVERIFY(QDir().mkpath(banco.percorso(kFileClienti)));
        TSchermataRicerca f(nullptr, Ricerca());
        f.lblAttendere->show();
        QVERIFY(!f.CercaInArchivio());
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(banco.messaggi[0].testo, kAccesso);
        // The failure puts the panels back to their start and hides the wait notice shown
        // beforehand.
        QVERIFY(!f.panAvvio->isHidden());
        QVERIFY(f.panContainer->isHidden());
        QVERIFY(f.lblAttendere->isHidden());
    }

    // The whole round in the modal window: the wait notice on pressing "Cerca", the result
    // panel, find-next, and the double-click writing by caller key.
    void ricercaCompleta_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("scheda intera") << "tutto";
        QTest::newRow("pochi campi, chiave con spazi") << "  poco ";
        // Keys are trimmed but not case-folded, so "Tutto" matches neither entry and nothing is
        // written.
        QTest::newRow("chiave sconosciuta") << "Tutto";
    }
    void ricercaCompleta()
    {
        QFETCH(QString, chiave);
        // Records 1 and 3 give the same line "Rossi"; all four contain "n" in Note, so all are
        // found.
        banco.scrivi(kFileClienti,
                     {Cliente("Rossi", "", false, "n1"), Cliente("Bianchi", "Ugo", false, "n2"),
                      Cliente("Rossi", "", false, "n1"), Cliente("Neri", "Ada", false, "n3")});
        FinestraFinta *editor =
            banco.bersaglio("frmEditor", FinestraFinta::ControlliDi(TCliente()));
        FinestraFinta *altro = banco.bersaglio("frmAltro", {"txtCliente", "txtNote"});
        auto *f = new TSchermataRicerca(nullptr, Ricerca());
        f->lblMemory()->setText(chiave);
        bool attesa = false, chiusa = false;
        SulDialogo([&](QDialog *) {
            QCOMPARE(f->focusWidget(), f->txtCriteri[0]);
            f->txtCriteri[2]->setText("n");
            // The wait notice must be up between press and release, before the click starts the
            // search.
            QTest::mousePress(f->btnCerca, Qt::LeftButton);
            attesa = f->lblAttendere->isVisible();
            QTest::mouseRelease(f->btnCerca, Qt::LeftButton);
            QCOMPARE(f->lstRecords->count(), 4);
            QCOMPARE(f->focusWidget(), f->txtTrova);
            QTest::keyClicks(f->txtTrova, "rossi");
            // Return in txtTrova moves focus to btnTrova without pressing it.
            QTest::keyClick(f->txtTrova, Qt::Key_Return);
            QCOMPARE(f->focusWidget(), f->btnTrova);
            QCOMPARE(f->lstRecords->Selezionata(), -1); // not pressed by Return
            f->btnTrova->click();
            // The sorted rows are Bianchi, Neri, Rossi, Rossi, so the first Rossi is row 2.
            QCOMPARE(f->lstRecords->Selezionata(), 2);
            // The line resolves to record 3, the later of the two Rossi records, hence position 3.
            f->lstRecordsDblClick();
            chiusa = !f->isVisible();
            if (!chiusa) f->close();
        });
        f->exec();
        QVERIFY(attesa);
        QVERIFY(chiusa);
        delete f;
        const QString k = chiave.trimmed();
        QCOMPARE(editor->testo("txtCognome"), k == "tutto" ? "Rossi" : "prima");
        QCOMPARE(editor->testo("lblPosizione"), k == "tutto" ? "3" : "prima");
        // Surname and an empty first name keep the joining blank.
        QCOMPARE(altro->testo("txtCliente"), k == "poco" ? "Rossi " : "prima");
        QCOMPARE(altro->testo("txtNote"), k == "poco" ? "n1" : "prima");
    }

    void stampaRicerca()
    {
        banco.scrivi(kFileClienti, {Cliente("Rossi", "Anna")});
        TSchermataRicerca f(nullptr, Ricerca());
        QVERIFY(f.CercaInArchivio());
        f.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 1);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo, QStringLiteral("Riepilogo prova"));
        // The search print uses its own title and the single line found.
        QCOMPARE(banco.stampe[0][0].Oggetto("txtRiepilogo")->testo, f.lstRecords->Testo(0));
    }

    // The remembered key belongs to the form class and is forgotten when a form is shown.
    void chiaveRicordataPerClasse()
    {
        TSchermataElenco a(nullptr, Richiamati());
        TSchermataRicerca b(nullptr, Ricerca());
        // A key set through one form is seen by every form of its class, so c reads "uno"; showing
        // c clears the TSchermataElenco key and leaves the TSchermataRicerca one.
        ChiaveRicordata(&a) = "uno";
        ChiaveRicordata(&b) = "due";
        TSchermataElenco c(nullptr, Richiamati());
        QCOMPARE(ChiaveRicordata(&c), QStringLiteral("uno"));
        c.show();
        QCOMPARE(ChiaveRicordata(&a), QString());
        QCOMPARE(ChiaveRicordata(&b), QStringLiteral("due"));
        c.hide();
    }
};

QTEST_MAIN(TestSchermate)
#include "tst_schermate.moc"
