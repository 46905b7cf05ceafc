// The fleet's search and picker (its line, order, criteria and every caller key), the list
// of vehicles for sale, and the export grid and file.
#include "../ui/ProvaElenchi.h"

#include "common/Elenchi.h"
#include "common/EsportaExcel.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "registries/Clienti.h"
#include "registries/TrovaClienti.h"
#include "ui/ListaRighe.h"
#include "ui/Shell.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>

namespace
{

// A vehicle with a distinct value in every field.
QHash<QString, QString> VeicoloCompleto()
{
    QHash<QString, QString> v = ValoriDistinti(TAutomezzo());
    v["Marca"] = "Fiat";
    v["Modello"] = "Panda";
    v["Targa"] = "AB123CD";
    v["CodFisc"] = "RSSMRA";
    v["Disponibile"] = kFlagSi;
    return v;
}

QByteArray Veicolo(const QHash<QString, QString> &valori)
{
    return Record(TAutomezzo(), valori);
}

// Searches with the criteria given and double-clicks the line at riga.
void ScegliRiga(TSchermataRicerca *f, int riga)
{
    // QVERIFY inside this helper returns only from ScegliRiga on failure, so the calling test goes
    // on and fails at its own later checks instead.
    QVERIFY(f->CercaInArchivio());
    // The index is a position in the sorted list, not in the archive, so 0 is the first line
    // alphabetically whatever record it came from.
    f->lstRecords->Seleziona(riga);
    // The double-click hands the selected line to whatever key lblMemory holds, which decides
    // which window receives the vehicle.
    f->lstRecordsDblClick();
}

QStringList Righe(const ListaRighe *l)
{
    // Collects the text of each line in display order, so callers can check the sort without
    // reading the archive themselves.
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->Testo(i);
    return r;
}

} // namespace

// Each test function runs between banco.prepara() and banco.chiudi(), and reads the archive files,
// captured messages (messaggi) and print jobs (stampe) kept by banco.
class TestElenchiFlotta : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

private slots:
    // QtTest calls init before every test function, each data row included, so rows of a
    // data-driven test do not see each other's files.
    void init() { banco.prepara(); }
    void cleanup() { banco.chiudi(); }

    void testiDelleFinestre()
    {
        TfrmTrovaFlotta t;
        // The expected title keeps its leading blank, so a trimmed title would fail the
        // comparison.
        QCOMPARE(t.windowTitle(), QString(" Trova automezzi in archivio"));
        QCOMPARE(t.size(), QSize(862, 560));
        // Design texts; the count after a search says "riepilogo" (tested with the search).
        QCOMPARE(t.lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
        QCOMPARE(t.lblAttendere->text(), QString("Ricerca schede in corso. Attendere..."));
        const QStringList controlli = {
            "txtVeicolo", "txtAlimentazione", "txtMarca",   "txtModello",   "txtTarga",
            "txtTelaio",  "txtConducente",    "txtCodFisc", "txtIncidenti", "txtNote"};
        const QStringList etichette = {
            "Tipo veicolo:", "Alimentazione:", "Marca:",          "Modello:",          "Targa:",
            "Telaio:",       "Proprietario:",  "Codice fiscale:", "Incidenti subiti:", "Note:"};
        // The window is shown so that the initial focus and the focus moves on Return can be
        // checked.
        t.show();
        QCOMPARE(t.txtCriteri.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(t.txtCriteri[i]->objectName(), controlli[i]);
            // mid(3) drops the "txt" prefix, so for example "txtMarca" is paired with the label
            // named "titMarca".
            QCOMPARE(t.findChild<QLabel *>("tit" + controlli[i].mid(3))->text(), etichette[i]);
        }
        QCOMPARE(t.focusWidget(), t.txtCriteri[0]);
        for (int i = 0; i < 10; ++i) {
            t.txtCriteri[i]->setFocus();
            QTest::keyClick(t.txtCriteri[i], Qt::Key_Return);
            // With i = 9 the expected widget is txtCriteri[0], so Return in the last criterion
            // wraps back to the first one.
            QCOMPARE(t.focusWidget(), t.txtCriteri[(i + 1) % 10]);
        }
        t.hide();
        TfrmDisponibili d;
        QCOMPARE(d.windowTitle(), QString(" Riepilogo automezzi in vendita"));
        // A null result means the for-sale list has no count label at all, not merely an empty
        // one.
        QVERIFY(!d.findChild<QLabel *>("lblTrovate")); // no count line
        TfrmExpFlotta e;
        QCOMPARE(e.windowTitle(), QString(" Esporta archivio parco automezzi in Microsoft Excel"));
    }

    // The line: make and model in 30, plate in 12, owner in 25, phone in 15, notes whole.
    void rigaElenco_data()
    {
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QString>("targa");
        QTest::addColumn<QString>("conducente");
        QTest::addColumn<QString>("recapito");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("riga");
        // Traced: the make " Fiat " is trimmed and joined to the model as "Fiat Panda" (10 chars),
        // padded to 30 plus a two-blank gap; "AB123CD" fills 7 of 12; "Rossi Mario" 11 of 25;
        // "0543" 4 of 15; the notes follow unpadded.
        QTest::newRow("corta") << " Fiat "
                               << "Panda"
                               << "AB123CD"
                               << "Rossi Mario"
                               << "0543"
                               << "tagliando"
                               << "Fiat Panda                      Targa: AB123CD       Rossi "
                                  "Mario                Tel. 0543             tagliando";
        // Each column is cut to its width: the 36-char make and model stops at "Station" (30), the
        // 13-digit plate loses its last digit, the owner loses " Maria", the phone keeps 15 chars;
        // the 40 notes characters stay whole.
        QTest::newRow("tagliate")
            << "Mercedes-Benz"
            << "Classe E Station Wagon"
            << "1234567890123"
            << "Ferrari Giovanni Battista Maria"
            << "0543 123456789012" << QString(40, u'n')
            << "Mercedes-Benz Classe E Station  Targa: 123456789012  Ferrari Giovanni Battista"
               "  Tel. 0543 1234567890  " +
                   QString(40, u'n');
        // The make and model are joined with one blank even when the make is empty, and the join
        // itself is not trimmed, so the line starts with " Panda"; empty fields still take their
        // padded width, and the line ends after the phone column's padding.
        QTest::newRow("senza marca") << ""
                                     << "Panda"
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << " Panda                          Targa:                 "
                                        "                         Tel.                  ";
    }
    void rigaElenco()
    {
        QFETCH(QString, marca);
        QFETCH(QString, modello);
        QFETCH(QString, targa);
        QFETCH(QString, conducente);
        QFETCH(QString, recapito);
        QFETCH(QString, note);
        QFETCH(QString, riga);
        const Scheda s(TAutomezzo(), Veicolo({{"Marca", marca},
                                              {"Modello", modello},
                                              {"Targa", targa},
                                              {"Conducente", conducente},
                                              {"Recapito", recapito},
                                              {"Note", note}}));
        // Only the six fields given are set, so the line depends on nothing else in the record.
        QCOMPARE(RigaElencoAutomezzi(s), riga);
    }

    // Criteria: each tests its own field, untrimmed, a–z folded only; every filled one must
    // match; blanks alone do not count. Lines sorted ignoring case.
    void criteri_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("testo");
        // The makes listed, in list order; "" is the vehicle without a make, whose line
        // starts with a blank.
        QTest::addColumn<QStringList>("marche");
        // With no criterion all five vehicles are listed; the line starting with a blank sorts
        // first, and "Fiat Ducato" precedes "FIAT Punto" because case is ignored and 'd' comes
        // before 'p'.
        QTest::newRow("nessuno") << "txtMarca"
                                 << "" << QStringList{"", "alfa", "BMW", "Fiat Ducato", "FIAT"};
        // A criterion made only of blanks counts as empty, so the list matches the row with no
        // criterion.
        QTest::newRow("solo spazi")
            << "txtMarca"
            << "   " << QStringList{"", "alfa", "BMW", "Fiat Ducato", "FIAT"};
        // Folding case matches both "FIAT" and "Fiat Ducato", but not the vehicle whose model is
        // "Fiat", because this box tests only the make.
        QTest::newRow("fiat") << "txtMarca"
                              << "fiat" << QStringList{"Fiat Ducato", "FIAT"};
        // The trailing blank is kept, so only "Fiat Ducato" contains "fiat "; the make "FIAT" has
        // nothing after it.
        QTest::newRow("spazio in coda") << "txtMarca"
                                        << "fiat " << QStringList{"Fiat Ducato"};
        // Only a–z are folded: "è" finds BMW's note "è ok" but not the capital "È" in the notes of
        // Fiat Ducato.
        QTest::newRow("è non trova È") << "txtNote" << QString::fromUtf8("è") << QStringList{"BMW"};
        // The model box tests the model field only, so it finds just the make-less vehicle, listed
        // here as "".
        QTest::newRow("modello") << "txtModello"
                                 << "fiat" << QStringList{""};
    }
    void criteri()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, testo);
        QFETCH(QStringList, marche);
        // The archive order is deliberately unsorted, so the expected lists also check the
        // case-ignoring sort.
        banco.scrivi(kFileFlotta,
                     {Veicolo({{"Marca", "FIAT"}, {"Modello", "Punto"}}),
                      Veicolo({{"Marca", "BMW"}, {"Note", QString::fromUtf8("è ok")}}),
                      Veicolo({{"Marca", ""}, {"Modello", "Fiat"}}),
                      Veicolo({{"Marca", "Fiat Ducato"}, {"Note", QString::fromUtf8("È")}}),
                      Veicolo({{"Marca", "alfa"}})});
        TfrmTrovaFlotta f;
        f.Criterio(controllo)->setText(testo);
        QVERIFY(f.CercaInArchivio());
        QStringList listate;
        for (const RigaElenco &r : f.lstRecords->Righe()) {
            // The first 30 characters are the make-and-model column; trimming turns the make-less
            // " Fiat" line into "Fiat".
            const QString mm = Rifila(r.testo.left(30));
            // "Fiat" can only come from the make-less vehicle, so it is mapped to ""; section
            // drops " Punto" and what follows, e.g. "FIAT Punto" gives "FIAT", and leaves makes
            // without it as they are.
            listate << (mm == "Fiat" ? QString() : mm.section(" Punto", 0, 0));
        }
        QCOMPARE(listate, marche);
        // After a search the count reads "riepilogo", not the design text's "elenco", with the
        // number of lines listed.
        QCOMPARE(f.lblTrovate->text(),
                 "Il presente riepilogo contiene " + QString::number(marche.size()) + " schede.");
        // A successful search hides the criteria panel so the list is in front.
        QVERIFY(f.panAvvio->isHidden());
    }

    void archivioMancante()
    {
        TfrmTrovaFlotta f;
        // A missing archive is not an error: the search succeeds and lists nothing.
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lstRecords->count(), 0);
        QCOMPARE(f.lblTrovate->text(), QString("Il presente riepilogo contiene 0 schede."));
        // The search leaves behind an archive file of zero bytes where there was none.
        QVERIFY(QFile::exists(banco.percorso(kFileFlotta)));
        QCOMPARE(QFileInfo(banco.percorso(kFileFlotta)).size(), 0);
    }

    // An archive that cannot be read: the access message, the criteria stay in front.
    void archivioInaccessibile()
    {
        // A directory at the archive's path makes the archive impossible to open as a file.
        QVERIFY(QDir().mkdir(banco.percorso(kFileFlotta)));
        TfrmTrovaFlotta f;
        // The search reports failure, and banco captures the single access message instead of
        // showing it.
        QVERIFY(!f.CercaInArchivio());
        QCOMPARE(banco.messaggi.size(), 1);
        QVERIFY(banco.messaggi[0].testo.startsWith(
            "Attenzione: il sistema non permette di accedere all'archivio."));
        // The criteria panel stays visible, unlike after the successful searches above.
        QVERIFY(!f.panAvvio->isHidden());
    }

    // A torn last record is no vehicle: only whole records are listed. A damaged length
    // byte reads as the field's capacity, never past it.
    void codaIncompleta()
    {
        // The make field of this record is overwritten: a 0xFF length byte, then 50 'b' bytes,
        // then 0xFF bytes. A read that went past the field's capacity would pull the 0xFF bytes
        // into the line checked below.
        QByteArray danneggiato = Veicolo({{"Marca", "Bmw"}});
        danneggiato[51] = char(0xFF);
        danneggiato.replace(52, 50, QByteArray(50, 'b'));
        danneggiato.replace(102, 51, QByteArray(51, '\xFF'));
        // The 1200 'x' bytes are a tail shorter than a record, so they must not become a third
        // vehicle.
        banco.scrivi(kFileFlotta,
                     {Veicolo({{"Marca", "Alfa"}}), danneggiato, QByteArray(1200, 'x')});
        TfrmTrovaFlotta f;
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lstRecords->count(), 2);
        // The second line (sorted after "Alfa") shows exactly 30 'b's before the gap, the
        // make-and-model width, with no 0xFF characters.
        QVERIFY(f.lstRecords->Testo(1).startsWith(QString(30, u'b') + "  Targa: "));
        TfrmDisponibili d;
        d.RiempiElenco();
        // The for-sale list built from the same archive is empty, so the torn tail yields no
        // vehicle there either.
        QCOMPARE(d.lstRecords->count(), 0);
    }

    void chiavi_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QList<QStringList>>("attesi"); // {control, value}
        // "prima" is the value a fake window's control keeps when nothing writes to it, so here
        // the position and notes must stay untouched while the other nine controls get the
        // vehicle's values directly.
        QTest::newRow("scadenzario") << "scadenzario"
                                     << "frmScadenzario"
                                     << QList<QStringList>{{"txtVeicolo", "Veicolo_v"},
                                                           {"txtMarca", "Fiat"},
                                                           {"txtModello", "Panda"},
                                                           {"txtColore", "Colore_v"},
                                                           {"txtAlimentazione", "Alimentazione_v"},
                                                           {"txtTarga", "AB123CD"},
                                                           {"txtConducente", "Conducente_v"},
                                                           {"txtCodFisc", "RSSMRA"},
                                                           {"txtRecapito", "Recapito_v"},
                                                           {"lblPosizione", "prima"},
                                                           {"txtNote", "prima"}};
        // For customers the make and model arrive joined in txtMarca, the chassis goes into
        // txtColore, and the owner fields and the position are left alone.
        QTest::newRow("clienti") << "clienti"
                                 << "frmClienti"
                                 << QList<QStringList>{{"txtVeicolo", "Veicolo_v"},
                                                       {"txtMarca", "Fiat Panda"},
                                                       {"txtColore", "Telaio_v"},
                                                       {"txtImmatricolazione", "Immatricolaz"
                                                                               "ione_v"},
                                                       {"txtAlimentazione", "Alimentazione_v"},
                                                       {"txtTarga", "AB123CD"},
                                                       {"txtCognome", "prima"},
                                                       {"txtCodFisc", "prima"},
                                                       {"txtRecapito", "prima"},
                                                       {"lblPosizione", "prima"}};
    }

    // Each key writes its controls, and only those; the fleet editor is untouched.
    void chiavi()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, finestra);
        QFETCH(QList<QStringList>, attesi);
        banco.scrivi(kFileFlotta, {Veicolo(VeicoloCompleto())});
        QStringList controlli;
        for (const QStringList &a : attesi)
            controlli << a[0];
        // The fake target has only the controls listed for the key, so a write to any other
        // control would be left unseen by this window.
        FinestraFinta *bersaglio = banco.bersaglio(finestra, controlli);
        // The fleet editor is registered with every vehicle control, to prove that keys other than
        // "flotta" never write into it.
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        TfrmTrovaFlotta f;
        // The key is padded with blanks on both sides and still selects its target.
        f.lblMemory()->setText(" " + chiave + " ");
        ScegliRiga(&f, 0);
        for (const QStringList &a : attesi)
            QCOMPARE(bersaglio->testo(a[0]), a[1]);
        QCOMPARE(editor->testo("txtMarca"), QString("prima"));
        QCOMPARE(editor->testo("lblPosizione"), QString("prima"));
    }

    // "clienti" with an empty model leaves the blank after the make.
    void clientiSenzaModello()
    {
        auto v = VeicoloCompleto();
        v["Modello"] = "";
        banco.scrivi(kFileFlotta, {Veicolo(v)});
        FinestraFinta *clienti = banco.bersaglio("frmClienti", {"txtMarca"});
        TfrmTrovaFlotta f;
        f.lblMemory()->setText("clienti");
        ScegliRiga(&f, 0);
        // With an empty model the join keeps its blank, "Fiat" + " " + "", and nothing trims it.
        QCOMPARE(clienti->testo("txtMarca"), QString("Fiat "));
    }

    // "flotta" loads the whole vehicle and its position; a flag that is neither "Sì" nor
    // "No" leaves the box; a key with a capital writes nothing and the form still closes.
    void chiaveFlotta_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("flag");
        // "No" must clear the box, which the test pre-checks.
        QTest::newRow("flotta") << "flotta" << QString(kFlagNo);
        // A flag that is neither value leaves the box as it was, checked from the setup.
        QTest::newRow("flag strano") << "flotta"
                                     << "forse";
        // Keys are matched with their case, so "Flotta" and "Clienti" reach neither the editor nor
        // the customer card.
        QTest::newRow("Flotta") << "Flotta" << QString(kFlagNo);
        QTest::newRow("Clienti") << "Clienti" << QString(kFlagNo);
    }
    void chiaveFlotta()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, flag);
        auto v = VeicoloCompleto();
        v["Disponibile"] = flag;
        // A vehicle type outside the usual values shows that the text is copied as it stands.
        v["Veicolo"] = "Hovercraft";
        auto altro = VeicoloCompleto();
        altro["Marca"] = "Zastava";
        // The chosen vehicle is the second record, so a correct load reports position 2 while its
        // line sorts first.
        banco.scrivi(kFileFlotta, {Veicolo(altro), Veicolo(v)});
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        FinestraFinta *clienti =
            banco.bersaglio("frmClienti", {"txtVeicolo", "txtMarca", "txtColore", "txtTarga"});
        // The box starts checked so that both clearing it and leaving it alone can be told apart.
        editor->findChild<QCheckBox *>("chkDisponibile")->setChecked(true);
        TfrmTrovaFlotta f;
        f.lblMemory()->setText(chiave);
        f.show();
        ScegliRiga(&f, 0); // Fiat before Zastava
        // The picker closes for every key, including those that write nothing.
        QVERIFY(!f.isVisible());
        // The customer card is never written by the fleet keys tested here, "Clienti" included.
        QCOMPARE(clienti->testo("txtMarca"), QString("prima"));
        if (chiave != "flotta") {
            for (const Campo &c : TAutomezzo().campi())
                if (c.tipo == TipoCampo::Testo)
                    QCOMPARE(editor->testo(c.controllo), QString("prima"));
            QCOMPARE(editor->testo("lblPosizione"), QString("prima"));
            return;
        }
        for (const Campo &c : TAutomezzo().campi())
            if (c.tipo == TipoCampo::Testo)
                QCOMPARE(editor->testo(c.controllo), Rifila(v[c.nome]).left(c.capacita));
        QCOMPARE(editor->testo("txtVeicolo"), QString("Hovercraft"));
        // This control's name differs from its field's, and it still receives that field's value
        // "Libretto_v".
        QCOMPARE(editor->testo("txtOfficina"), QString("Libretto_v"));
        QCOMPARE(editor->testo("lblFile02"), QString("File02_v"));
        // The position is the record's place in the archive counting from 1, not its place in the
        // sorted list.
        QCOMPARE(editor->testo("lblPosizione"), QString("2"));
        // Traced: flag "No" gives unchecked; "forse" gives checked, kept from the setup at the
        // start.
        QCOMPARE(editor->findChild<QCheckBox *>("chkDisponibile")->isChecked(), flag != kFlagNo);
    }

    // Two vehicles with the same line: the later record is loaded, with its position.
    void righeUgualiCaricaLaSuccessiva()
    {
        auto a = VeicoloCompleto();
        auto b = a;
        b["Colore"] = "secondo";
        auto c = a;
        c["Marca"] = "Zeta";
        // Records a (1), c (2), b (3): a and b differ only in colour, which is not in the line, so
        // their lines are equal and sort before "Zeta".
        banco.scrivi(kFileFlotta, {Veicolo(a), Veicolo(c), Veicolo(b)});
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        TfrmTrovaFlotta f;
        f.lblMemory()->setText("flotta");
        // Index 1 is one of the two equal lines; either way the record loaded is b, at position 3.
        ScegliRiga(&f, 1); // either of the two equal lines
        QCOMPARE(editor->testo("txtColore"), QString("secondo"));
        QCOMPARE(editor->testo("lblPosizione"), QString("3"));
    }

    // Changed by another workstation between the search and the double-click: a record whose
    // line now differs is not loaded; one that moved is found by the scan.
    void schedaCambiataNelFrattempo()
    {
        auto a = VeicoloCompleto();
        auto b = a;
        b["Targa"] = "ZZ999ZZ";
        banco.scrivi(kFileFlotta, {Veicolo(a), Veicolo(b)});
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        {
            TfrmTrovaFlotta f;
            f.lblMemory()->setText("flotta");
            QVERIFY(f.CercaInArchivio());
            auto cambiata = a;
            cambiata["Targa"] = "XX000XX";
            // Record 1 now has another plate, so its current line no longer matches the listed one
            // and the editor must stay untouched.
            banco.riscrivi(kFileFlotta, 1, Veicolo(cambiata));
            f.lstRecords->Seleziona(0); // the line of record 1 as it was
            f.show();
            f.lstRecordsDblClick();
            // Even when nothing is loaded, the double-click still closes the picker.
            QVERIFY(!f.isVisible());
            QCOMPARE(editor->testo("lblPosizione"), QString("prima"));
            QCOMPARE(editor->testo("txtTarga"), QString("prima"));
        }
        {
            // The archive is restored before the second case, so both start from a and b in that
            // order.
            banco.scrivi(kFileFlotta, {Veicolo(a), Veicolo(b)});
            TfrmTrovaFlotta f;
            f.lblMemory()->setText("flotta");
            QVERIFY(f.CercaInArchivio());
            // Record 2 now holds the vehicle listed from record 1.
            banco.scrivi(kFileFlotta, {Veicolo(b), Veicolo(a)});
            f.lstRecords->Seleziona(0);
            f.lstRecordsDblClick();
            QCOMPARE(editor->testo("txtTarga"), QString("AB123CD"));
            QCOMPARE(editor->testo("lblPosizione"), QString("2"));
        }
    }

    // For sale: the exact "Sì" only, sorted ignoring case; a double-click loads into the
    // fleet editor with the position.
    void inVendita()
    {
        QList<QByteArray> r;
        // Only Bmw and alfa carry the exact flag; the lower-case and capital variants, the empty
        // flag and "No" must all be excluded.
        const QList<QPair<QString, QString>> voci = {{"Bmw", kFlagSi},
                                                     {"Citroen", kFlagNo},
                                                     {"Dacia", ""},
                                                     {"alfa", kFlagSi},
                                                     {"Ford", QString::fromUtf8("sì")},
                                                     {"Jeep", QString::fromUtf8("SÌ")}};
        for (const auto &[marca, flag] : voci)
            r << Veicolo({{"Marca", marca}, {"Disponibile", flag}});
        banco.scrivi(kFileFlotta, r);
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        // The box starts unchecked so that the load must set it from the record's flag.
        editor->findChild<QCheckBox *>("chkDisponibile")->setChecked(false);
        TfrmDisponibili d;
        d.show();
        // Pending events are processed after show before the list is read.
        QTest::qWait(0);
        const QStringList righe = Righe(d.lstRecords);
        QCOMPARE(righe.size(), 2);
        // "alfa" comes before "Bmw" because case is ignored in the sort.
        QVERIFY(righe[0].startsWith("alfa "));
        QVERIFY(righe[1].startsWith("Bmw "));
        // Focus starts on the search box of the list.
        QCOMPARE(d.focusWidget(), d.txtTrova);
        d.lstRecords->Seleziona(1);
        d.lstRecordsDblClick();
        QVERIFY(!d.isVisible());
        QCOMPARE(editor->testo("txtMarca"), QString("Bmw"));
        // Bmw is the first record in the archive, so its position is "1" although it is the second
        // line listed.
        QCOMPARE(editor->testo("lblPosizione"), QString("1"));
        QVERIFY(editor->findChild<QCheckBox *>("chkDisponibile")->isChecked());
        d.btnStampa->click();
        // value() yields an empty default if nothing was printed, so a missing print fails the
        // comparison rather than crashing.
        QCOMPARE(banco.stampe.value(0).value(0).Oggetto("txtTitolo")->testo,
                 QString("Riepilogo automezzi in vendita"));
    }

    // A double-click with no line selected closes the list and changes nothing.
    void inVenditaSenzaSelezione()
    {
        banco.scrivi(kFileFlotta, {Veicolo(VeicoloCompleto())});
        FinestraFinta *editor =
            banco.bersaglio("frmFlotta", FinestraFinta::ControlliDi(TAutomezzo()));
        TfrmDisponibili d;
        d.show();
        // -1 clears the selection, so the double-click has no line to load.
        d.lstRecords->Seleziona(-1);
        d.lstRecordsDblClick();
        QVERIFY(!d.isVisible());
        // The list still closes, and the editor keeps its position untouched.
        QCOMPARE(editor->testo("lblPosizione"), QString("prima"));
    }

    void stampaRicerca()
    {
        banco.scrivi(kFileFlotta, {Veicolo(VeicoloCompleto())});
        TfrmTrovaFlotta f;
        QVERIFY(f.CercaInArchivio());
        f.btnStampa->click();
        // One click produces exactly one print job, and its title checked below names the fleet
        // summary, unlike the for-sale title.
        QCOMPARE(banco.stampe.size(), 1);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QString("Riepilogo parco automezzi"));
    }

    // The export grid: every vehicle in archive order with its position, the joined columns
    // untrimmed; the file: 25 heads with their widths, cells trimmed.
    void esportazione()
    {
        // Record a leaves the model, date and price empty, and record b the make, so every join is
        // tested with an empty part.
        auto a = VeicoloCompleto();
        a["Modello"] = "";
        a["DataAcq"] = "";
        a["PrezzoAcq"] = "";
        a["Disponibile"] = kFlagNo;
        auto b = VeicoloCompleto();
        b["Marca"] = "";
        b["DataAcq"] = "01/02/2020";
        b["PrezzoAcq"] = QString::fromUtf8("€ 9.000 & <iva>");
        banco.scrivi(kFileFlotta, {Veicolo(a), Veicolo(b)});
        // The shell callback is replaced by one that ignores its text, so the export runs without
        // touching the shell.
        Shell::impostaRegistratore([](const QString &) {});
        TfrmExpFlotta e;
        e.show();
        GrigliaCelle *g = e.grdRecords;
        QCOMPARE(g->rowCount(), 2);
        // Column 0 holds the archive position, and columns 1–25 match the 25 file heads below one
        // for one.
        QCOMPARE(g->columnCount(), 26);
        QCOMPARE(g->testo(0, 0), QString("1"));
        QCOMPARE(g->testo(1, 0), QString("2"));
        QCOMPARE(g->testo(0, 2), QString("Fiat "));
        QCOMPARE(g->testo(1, 2), QString(" Panda"));
        // Column 11 is "Data: " + date + "  Prezzo: " + price; with both empty that leaves three
        // blanks in the middle and one at the end.
        QCOMPARE(g->testo(0, 11), QString("Data:   Prezzo: "));
        QCOMPARE(g->testo(1, 11), QString::fromUtf8("Data: 01/02/2020  Prezzo: € 9.000 & <iva>"));
        QCOMPARE(g->testo(0, 18), QString("Libretto_v"));
        QCOMPARE(g->testo(0, 25), QString("Note_v"));
        for (int c = 0; c < 26; ++c)
            QCOMPARE(g->modificabile(0, c), c == 23 || c == 24);

        // Head i of this list is grid column i + 1, e.g. "Acquisto" (index 10) is column 11.
        const QVector<ColonnaExcel> teste = {
            {"Tipo veicolo", 250},
            {"Marca e modello", 250},
            {"Colore", 250},
            {"Alimentazione", 250},
            {"Targa", 250},
            {"Impianti e accessori", 300},
            {"Telaio", 250},
            {"Data immatricolazione", 200},
            {"Cilindrata", 200},
            {"Cavalli fiscali / kW", 250},
            {"Acquisto", 250},
            {"Apparato Telepass", 250},
            {"Numero posti", 150},
            {"Tessera Viacard", 250},
            {"Destinazione ed uso", 250},
            {"Pneumatici", 250},
            {QString::fromUtf8("Compatibilità ambientale"), 200},
            {QString::fromUtf8("Libretto circolazione e Certificato proprietà"), 300},
            {"Compagnia assicurazione", 250},
            {"Incidenti subiti", 300},
            {"Stato veicolo", 250},
            {"Proprietario o responsabile", 250},
            {"Codice fiscale", 200},
            {"Telefono preferenziale", 250},
            {"Note", 350}};
        QStringList primo, secondo;
        // The cells are collected untrimmed; the expected file content is built from these same
        // rows.
        for (int c = 1; c <= 25; ++c) {
            primo << g->testo(0, c);
            secondo << g->testo(1, c);
        }
        // A correction typed into the owner's phone goes into the file, not the archive.
        g->scrivi(1, 24, "333 1234567");
        // Column 24 of the grid is index 23 of the collected row, so the expected row carries the
        // typed phone.
        secondo[23] = "333 1234567";
        // Questions are answered Yes and other messages Ok, so the export runs through without
        // stopping on a dialog.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            banco.messaggi.append(r);
            return r.tipo == Messaggi::Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok;
        });
        e.cmdEsportaClick();
        QFile file(banco.percorso("Flotta_Automezzi.xls"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray scritto = file.readAll();
        // The file must equal exactly the content built from the title, the heads with their
        // widths and both rows.
        QCOMPARE(scritto, ContenutoExcel("Flotta Automezzi", teste, {primo, secondo}));
        // In the file "Fiat " is trimmed, and so is the trailing blank of the empty purchase cell,
        // while its inner blanks stay.
        QVERIFY(scritto.contains(">Fiat<"));
        QVERIFY(scritto.contains(">Data:   Prezzo:<"));
        // The euro sign is written as the single byte 0x80, and &, < and > are escaped as
        // entities.
        QVERIFY(scritto.contains("Prezzo: \x80 9.000 &amp; &lt;iva&gt;<"));
        // The for-sale flag is not among the exported columns, so the word appears nowhere in the
        // file.
        QVERIFY(!scritto.contains("Disponibile"));
        // The shell callback is reset so later tests do not inherit this one.
        Shell::impostaRegistratore({});
    }

    // No vehicle: no rows, and the file holds the head row alone.
    void esportazioneVuota()
    {
        TfrmExpFlotta e;
        e.show();
        QCOMPARE(e.grdRecords->rowCount(), 0);
        // Opening the export window creates the archive file when none exists.
        QVERIFY(QFile::exists(banco.percorso(kFileFlotta)));
        // RigheGriglia() returns no rows, matching the empty grid.
        QVERIFY(e.RigheGriglia().isEmpty());
    }

    // An export file that cannot be written: the plain error, no success question.
    void esportazioneNonScrivibile()
    {
        banco.scrivi(kFileFlotta, {Veicolo(VeicoloCompleto())});
        // A link to /dev/full can be opened, but every write to it fails, so the failure happens
        // while writing the file.
        QVERIFY(QFile::link("/dev/full", banco.percorso("Flotta_Automezzi.xls")));
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            banco.messaggi.append(r);
            return r.tipo == Messaggi::Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok;
        });
        QStringList aperti;
        Shell::impostaRegistratore([&](const QString &t) { aperti << t; });
        TfrmExpFlotta e;
        e.show();
        e.cmdEsportaClick();
        // The second captured message is the plain export error, with its two line breaks.
        QCOMPARE(banco.messaggi.size(), 2);
        QCOMPARE(banco.messaggi[1].testo,
                 QString("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                         "Accertarsi che il file di Excel non sia già aperto."));
        // When the write fails the shell callback is never called.
        QVERIFY(aperti.isEmpty());
        Shell::impostaRegistratore({});
    }

    // The pickers between the real editors: the customer card takes a vehicle from the
    // fleet, the fleet editor its owner from the customers; each keeps its own position.
    void pickerTraEditori()
    {
        auto v = VeicoloCompleto();
        banco.scrivi(kFileFlotta, {Veicolo(v)});
        banco.scrivi(kFileClienti, {Record(TCliente(), {{"Cognome", " Rossi "},
                                                        {"Nome", "Mario"},
                                                        {"CodFisc", "RSSMRA80A01H199Z"},
                                                        {"Recapito", "0543 1"},
                                                        {"Marca", "Lancia Y"}})});
        Finestre::registra("frmAvvio", new QWidget);
        auto *clienti = new TfrmClienti;
        Finestre::registra("frmClienti", clienti);
        auto *flotta = new TfrmFlotta;
        Finestre::registra("frmFlotta", flotta);
        // The pickers are registered as factories, so each button press builds a new picker.
        Finestre::registraFabbrica<TfrmTrovaFlotta>("frmTrovaFlotta");
        Finestre::registraFabbrica<TfrmTrovaClienti>("frmTrovaClienti");
        auto scegli = [](const QString &classe) {
            // The zero-delay timer runs once the modal picker opened by the click is running its
            // own event loop; without it the click would block before the search and selection
            // could be done.
            QTimer::singleShot(0, [classe] {
                auto *r = qobject_cast<TSchermataRicerca *>(QApplication::activeModalWidget());
                // QVERIFY here returns only from the lambda, so a missing picker also shows up as
                // failing field checks later.
                QVERIFY(r);
                QCOMPARE(QString(r->metaObject()->className()), classe);
                r->btnCerca->click();
                r->lstRecords->Seleziona(0);
                r->lstRecordsDblClick();
            });
        };
        // A preset position of 7 must survive the pick, since the picker writes no position into
        // the customer card.
        clienti->findChild<QLabel *>("lblPosizione")->setText("7");
        scegli("TfrmTrovaFlotta");
        clienti->findChild<QAbstractButton *>("impAutomezzo")->click();
        auto testo = [](QWidget *w, const char *n) { return LeggiDalControllo(w, n); };
        QCOMPARE(testo(clienti, "txtMarca"), QString("Fiat Panda"));
        QCOMPARE(testo(clienti, "txtColore"), QString("Telaio_v"));
        QCOMPARE(testo(clienti, "txtTarga"), QString("AB123CD"));
        // The fiscal code stays empty: the vehicle's owner data does not go into the customer
        // card.
        QCOMPARE(testo(clienti, "txtCodFisc"), QString());
        QCOMPARE(testo(clienti, "lblPosizione"), QString("7"));

        flotta->findChild<QLabel *>("lblPosizione")->setText("3");
        // A preset make must survive picking an owner, since the customer's own "Lancia Y" is not
        // copied.
        ScriviNelControllo(flotta, "txtMarca", "Iveco");
        scegli("TfrmTrovaClienti");
        flotta->findChild<QAbstractButton *>("impAutomezzo")->click();
        // The surname " Rossi " is trimmed and joined to the first name with one blank.
        QCOMPARE(testo(flotta, "txtConducente"), QString("Rossi Mario"));
        QCOMPARE(testo(flotta, "txtCodFisc"), QString("RSSMRA80A01H199Z"));
        QCOMPARE(testo(flotta, "txtRecapito"), QString("0543 1"));
        QCOMPARE(testo(flotta, "txtMarca"), QString("Iveco"));
        QCOMPARE(testo(flotta, "lblPosizione"), QString("3"));
    }

    // The windows with lines listed, for a look; every control inside the window.
    void finestreLeggibili()
    {
        QList<QByteArray> r;
        for (int i = 0; i < 30; ++i) {
            auto v = VeicoloCompleto();
            // Zero-padded numbers (Marca00 to Marca29) make the case-ignoring sort match the
            // archive order.
            v["Marca"] = QStringLiteral("Marca%1").arg(i, 2, 10, QChar('0'));
            r << Veicolo(v);
        }
        banco.scrivi(kFileFlotta, r);
        // When this variable names a folder, screenshots of each window are saved there; when it
        // is empty, nothing is written.
        const QString cartella = qEnvironmentVariable("BRENNOMAR_CATTURE");
        TfrmTrovaFlotta t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        if (!cartella.isEmpty()) t.grab().save(cartella + "/trova_flotta_criteri.png");
        QVERIFY(t.CercaInArchivio());
        t.lstRecords->Seleziona(2);
        if (!cartella.isEmpty()) t.grab().save(cartella + "/trova_flotta_elenco.png");
        TfrmDisponibili d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Each of the 30 vehicles carries the exact "Sì" flag from VeicoloCompleto, so all are for
        // sale.
        QCOMPARE(d.lstRecords->count(), 30);
        if (!cartella.isEmpty()) d.grab().save(cartella + "/disponibili.png");
        TfrmExpFlotta e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        if (!cartella.isEmpty()) e.grab().save(cartella + "/esporta_flotta.png");
        // Every visible direct child of each window must lie entirely inside the window's
        // rectangle, and a failure names the control.
        for (QWidget *w :
             {static_cast<QWidget *>(&t), static_cast<QWidget *>(&d), static_cast<QWidget *>(&e)})
            for (QWidget *c : w->findChildren<QWidget *>())
                if (c->isVisibleTo(w) && c->parentWidget() == w)
                    QVERIFY2(w->rect().contains(QRect(c->pos(), c->size())),
                             qPrintable(c->objectName()));
    }
};

// QTEST_MAIN creates the application and runs the slots in order; the moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestElenchiFlotta)
#include "tst_elenchiflotta.moc"
