// The warehouse editor's satellites: the article search, the under-stock list and the
// export to Magazzino.xls, over archives built from the article layout.
#include "CelleExcel.h"
#include "ProvaMagazzino.h"

#include "common/Elenchi.h"
#include "common/Testo.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/Shell.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Criteri = QHash<QString, QString>;

namespace
{

// An article with a distinct value in every field.
QHash<QString, QString> ArticoloCompleto()
{
    QHash<QString, QString> v;
    for (const Campo &c : TArticolo().campi())
        v.insert(c.nome, (c.nome + "_v").left(c.capacita));
    v["Codice"] = "A-001";
    v["Marca"] = "Pirelli";
    v["Modello"] = "P Zero";
    v["Costo"] = "12,50";
    v["Valore"] = "50,00";
    v["Giacenza"] = "4";
    v["Sottoscorta"] = "5";
    v["PercIva"] = "22,00";
    return v;
}

FinestraFinta *Editor(BancoElenchi &banco)
{
    return banco.bersaglio("frmMagazzino", FinestraFinta::ControlliDi(TArticolo()));
}

} // namespace

class TestElenchiMagazzino : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

private slots:
    // Each test starts from a freshly prepared bench, so archives, prints and messages written by
    // one test never reach the next.
    void init() { banco.prepara(); }
    void cleanup()
    {
        // esportaCelle and esportaGrande install an empty Shell recorder; clearing it here keeps
        // later tests from inheriting it.
        Shell::impostaRegistratore({});
        banco.chiudi();
    }

    // Rows give code, brand and model, plus the expected first 72 characters: the code trimmed and
    // cut to 30, two spaces, then "brand model" cut or padded to 40.
    void righe_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QString>("inizio"); // the first 72 characters
        QTest::newRow("tutto") << "A-001"
                               << "Pirelli"
                               << "P Zero"
                               << QString("A-001").leftJustified(30) + "  " +
                                      QString("Pirelli P Zero").leftJustified(40);
        // A 35-character code keeps only its first 30; with an empty model, "Bosch" plus 35 spaces
        // fills the 40-column brand block.
        QTest::newRow("codice lungo tagliato")
            << QString(35, 'C') << "Bosch"
            << "" << QString(30, 'C') + "  " + "Bosch" + QString(35, ' ');
        // The code " X " is trimmed to "X". An empty brand still leaves the joining space, so the
        // block is " Filtro" plus 33 spaces, 40 in all.
        QTest::newRow("senza marca")
            << " X "
            << ""
            << "Filtro" << QString("X").leftJustified(30) + "   Filtro" + QString(33, ' ');
        // Brand and model together give 30 + 1 + 20 = 51 characters; cutting to 40 keeps the 30
        // M's, the space and only 9 m's.
        QTest::newRow("marca e modello oltre 40")
            << "B" << QString(30, 'M') << QString(20, 'm')
            << QString("B").leftJustified(30) + "  " + QString(30, 'M') + " " + QString(9, 'm');
    }

    // The fixed-width lines of the search, the under-stock list and the inventory.
    void righe()
    {
        QFETCH(QString, codice);
        QFETCH(QString, marca);
        QFETCH(QString, modello);
        QFETCH(QString, inizio);
        const Scheda s(TArticolo(), Articolo({{"Codice", codice},
                                              {"Marca", marca},
                                              {"Modello", modello},
                                              {"Costo", " 12,50 "},
                                              {"Giacenza", "4"},
                                              {"Valore", "50,00"},
                                              {"Note", "da ordinare"}}));
        // After the 72-character block, the under-stock line pads cost and stock to 12 characters
        // each and ends with the notes unpadded. The cost " 12,50 " is trimmed before padding.
        QCOMPARE(RigaElencoMagazzino(s), inizio + "  Costo: 12,50       " +
                                             "  Giacenza: 4           " + "  Note: da ordinare");
        // The inventory line puts "€ " before each amount, pads the cost and ends with the value
        // in place of the notes.
        QCOMPARE(RigaElencoInventario(s), inizio + "  Costo: € 12,50       " +
                                              "  Giacenza: 4           " + "  Valore: € 50,00");
        const Scheda vuota(TArticolo());
        // Empty fields are still padded: 72 for code and brand block, 9 for "  Costo: ", 12 for
        // its value, 12 for "  Giacenza: ", 12 for its value, 8 for "  Note: ". That makes 137.
        QCOMPARE(RigaElencoMagazzino(vuota).size(), 30 + 2 + 40 + 9 + 12 + 12 + 12 + 8);
        QVERIFY(RigaElencoMagazzino(vuota).endsWith("  Note: "));
    }

    // Checks the search window's fixed texts and the Return-key walk through its ten criterion
    // boxes.
    void ricercaTesti()
    {
        TfrmTrovaMagazzino f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
        QCOMPARE(f.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        QCOMPARE(f.lblAttendere->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
        const QStringList controlli{
            "txtCodice",    "txtTipologia", "txtMarca",     "txtModello",      "txtDescrizione",
            "txtAccessori", "txtFornitore", "txtDocumento", "txtCollocazione", "txtNote"};
        const QStringList etichette{"Codice articolo:",
                                    "Tipologia:",
                                    "Marca:",
                                    "Modello:",
                                    "Descrizione:",
                                    "Accessori:",
                                    "Fornitore:",
                                    "Estremi documento di acquisto:",
                                    "Collocazione in magazzino:",
                                    "Note:"};
        // txtCriteri holds the ten boxes in form order; controlli and etichette are indexed the
        // same way.
        QCOMPARE(f.txtCriteri.size(), 10);
        f.show();
        QCOMPARE(f.focusWidget(), f.txtCriteri[0]);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f.txtCriteri[i]->objectName(), controlli[i]);
            // Each label's name is "tit" followed by its box's name without "txt", e.g. txtMarca →
            // titMarca.
            QCOMPARE(f.findChild<QLabel *>("tit" + controlli[i].mid(3))->text(), etichette[i]);
            f.txtCriteri[i]->setFocus();
            QTest::keyClick(f.txtCriteri[i], Qt::Key_Return);
            // Return moves focus to the next box, and from the last box (i = 9) back to the first,
            // through (i + 1) % 10.
            QCOMPARE(f.focusWidget(), f.txtCriteri[(i + 1) % 10]);
        }
    }

    // Each row gives the text put in some criterion boxes and the codes expected in the result
    // list.
    void ricerca_data()
    {
        QTest::addColumn<Criteri>("criteri");
        QTest::addColumn<QStringList>("codici"); // in list order
        // With no criterion every record is listed. The order A1, B2, C3 differs from the file
        // order C3, A1, B2, so the list comes out sorted.
        QTest::newRow("nessun criterio") << Criteri{} << QStringList{"A1", "B2", "C3"};
        // Matching ignores case: "pirelli" finds both "Pirelli" and "PIRELLI".
        QTest::newRow("marca senza maiuscole")
            << Criteri{{"txtMarca", "pirelli"}} << QStringList{"A1", "C3"};
        // "estivo" matches inside "pneumatico estivo", so a criterion may match part of the field;
        // adding it drops A1, whose notes do not contain it.
        QTest::newRow("ogni criterio deve corrispondere")
            << Criteri{{"txtMarca", "pirelli"}, {"txtNote", "estivo"}} << QStringList{"C3"};
        QTest::newRow("criterio di soli spazi ignorato")
            << Criteri{{"txtMarca", "pirelli"}, {"txtCollocazione", "  "}}
            << QStringList{"A1", "C3"};
        // "sc. 4" matches "Sc. 4" and "Olio" matches "Olio motore", again part of the field and
        // ignoring case.
        QTest::newRow("tipologia e collocazione")
            << Criteri{{"txtTipologia", "Olio"}, {"txtCollocazione", "sc. 4"}} << QStringList{"B2"};
        // The trailing space in "A1 " is kept, so it matches no code.
        QTest::newRow("spazio finale non rifilato")
            << Criteri{{"txtCodice", "A1 "}} << QStringList{};
    }

    // Every filled criterion must match its own field; the count sentence says "elenco".
    void ricerca()
    {
        QFETCH(Criteri, criteri);
        QFETCH(QStringList, codici);
        // The three records are written in the order C3, A1, B2; their position in the file is
        // what a loaded card reports.
        banco.scrivi(kFileMagazzino,
                     {Articolo({{"Codice", "C3"},
                                {"Marca", "Pirelli"},
                                {"Note", "pneumatico estivo"},
                                {"Collocazione", "sc. 1"}}),
                      Articolo({{"Codice", "A1"}, {"Marca", "PIRELLI"}, {"Note", "invernale"}}),
                      Articolo({{"Codice", "B2"},
                                {"Marca", "Castrol"},
                                {"Tipologia", "Olio motore"},
                                {"Collocazione", "Sc. 4"}})});
        TfrmTrovaMagazzino f;
        for (auto it = criteri.begin(); it != criteri.end(); ++it)
            f.Criterio(it.key())->setText(it.value());
        QVERIFY(f.CercaInArchivio());
        QStringList trovati;
        for (const QString &r : f.lstRecords->Testi())
            trovati << Rifila(r.left(30));
        QCOMPARE(trovati, codici);
        QCOMPARE(f.lblTrovate->text(),
                 QStringLiteral("Il presente elenco contiene %1 schede.").arg(codici.size()));
        // Printing makes exactly one job, and its first page's title object names the search
        // summary.
        f.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 1);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Riepilogo articoli in magazzino"));
    }

    // The key "magazzino" loads the whole article and its position; another key, nothing.
    void ricercaCaricaArticolo()
    {
        // The second record is the full article, so loading it must report position 2.
        const QHash<QString, QString> v = ArticoloCompleto();
        banco.scrivi(kFileMagazzino, {Articolo({{"Codice", "Z"}}), Articolo(v)});
        FinestraFinta *editor = Editor(banco);
        {
            TfrmTrovaMagazzino f;
            // "Magazzino" with a capital letter is not the loading key.
            f.lblMemory()->setText("Magazzino");
            QVERIFY(f.CercaInArchivio());
            f.lstRecords->Seleziona(0);
            f.CaricaSelezionata();
            // The editor's txtCodice still reads "prima", so nothing was loaded for the
            // capitalised key.
            QCOMPARE(editor->testo("txtCodice"), QStringLiteral("prima"));
        }
        TfrmTrovaMagazzino f;
        // With surrounding spaces the key still loads. The key check therefore ignores spaces but
        // not case.
        f.lblMemory()->setText(" magazzino ");
        f.Criterio("txtCodice")->setText("A-001");
        QVERIFY(f.CercaInArchivio());
        f.lstRecords->Seleziona(0);
        // Double-clicking the selected line loads it just as CaricaSelezionata would for a
        // matching key.
        f.lstRecordsDblClick();
        // Every field of the layout reaches its own control, not only the overridden ones.
        for (const Campo &c : TArticolo().campi())
            QCOMPARE(editor->testo(c.controllo), v.value(c.nome));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("2"));
    }

    // From the warehouse editor itself: its search and under-stock commands open these
    // windows, and the chosen article lands on the card with its position.
    void dalEditore()
    {
        // Stock 0 under threshold 5 makes this article the only one in the under-stock list, and
        // the only "A-001" for the search.
        QHash<QString, QString> v = ArticoloCompleto();
        v["Giacenza"] = "0";
        v["Sottoscorta"] = "5";
        // The first record, with stock 9 over threshold 1, is neither listed as running out nor
        // matched by code.
        banco.scrivi(kFileMagazzino, {Articolo("Z", "9", "1"), Articolo(v)});
        // The real editor needs its start window and its own registration. The factories let its
        // commands create the two dialogs.
        Finestre::registra("frmAvvio", new QWidget);
        auto *editor = new TfrmMagazzino;
        Finestre::registra("frmMagazzino", editor);
        Finestre::registraFabbrica<TfrmTrovaMagazzino>("frmTrovaMagazzino");
        Finestre::registraFabbrica<TfrmSottoscorta>("frmSottoscorta");
        editor->mostra();
        for (const char *comando : {"cmdTrova", "cmdSottoscorta"}) {
            // cmdNuovo clears the card first, so an empty position proves the next load came from
            // the dialog.
            editor->findChild<QAbstractButton *>("cmdNuovo")->click();
            QVERIFY(LeggiDalControllo(editor, "lblPosizione").isEmpty());
            // The handler runs on whichever dialog the command opens. The search dialog is checked
            // for the caller key "magazzino", and the lowercase code still finds "A-001".
            SulDialogo([](QDialog *d) {
                if (auto *t = qobject_cast<TfrmTrovaMagazzino *>(d)) {
                    QCOMPARE(t->ChiaveChiamante(), QStringLiteral("magazzino"));
                    t->Criterio("txtCodice")->setText("a-001");
                    QVERIFY(t->CercaInArchivio());
                    t->lstRecords->Seleziona(0);
                    t->lstRecordsDblClick();
                } else if (auto *s = qobject_cast<TfrmSottoscorta *>(d)) {
                    // Only the article with stock 0 and threshold 5 is running out, so the list
                    // holds one line.
                    QCOMPARE(s->lstRecords->count(), 1);
                    s->lstRecords->Seleziona(0);
                    s->lstRecordsDblClick();
                } else {
                    QFAIL("another window opened");
                }
            });
            editor->findChild<QAbstractButton *>(comando)->click();
            // A few controls, including the memo and a file label, are mapped back through
            // indiceControllo to their field names, so the right value is checked for each.
            for (const char *c : {"txtCodice", "txtNote", "txtPercIva", "memOnde", "lblFile03"})
                QCOMPARE(LeggiDalControllo(editor, c),
                         v.value(TArticolo().campo(TArticolo().indiceControllo(c)).nome));
            QCOMPARE(LeggiDalControllo(editor, "lblPosizione"), QStringLiteral("2"));
        }
        // Clearing the factories keeps later tests from opening real dialogs.
        Finestre::registraFabbrica("frmTrovaMagazzino", {});
        Finestre::registraFabbrica("frmSottoscorta", {});
    }

    // Each row gives the stock and threshold of record X and whether X must appear in the list.
    void sottoscorta_data()
    {
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("soglia");
        QTest::addColumn<bool>("elencato");
        // The comparison includes equality: 0 against 0 and 3 against 3 are both listed.
        QTest::newRow("zero e zero") << "0"
                                     << "0" << true;
        QTest::newRow("uguali") << "3"
                                << "3" << true;
        QTest::newRow("sopra la soglia") << "4"
                                         << "3" << false;
        // Compared as text, "10" would sort before "9" and be listed; compared as numbers, 10 > 9
        // and it is not.
        QTest::newRow("numeri, non testi: 10 e 9") << "10"
                                                   << "9" << false;
        QTest::newRow("numeri, non testi: 9 e 10") << "9"
                                                   << "10" << true;
        // The comma is the decimal separator: 2,5 is read as 2.5 ≤ 3.
        QTest::newRow("decimali") << "2,5"
                                  << "3" << true;
        QTest::newRow("negativa") << "-3"
                                  << "0" << true;
        // "1E1" is read as 10, above 9, so an exponent is accepted as a number.
        QTest::newRow("esponente") << "1E1"
                                   << "9" << false;
    }

    // An article is running out when its stock, read as a number, is at or below the
    // threshold.
    void sottoscorta()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, soglia);
        QFETCH(bool, elencato);
        // Record Y, with 0 against 0, is always listed, so the count is 2 when X is listed and 1
        // when it is not.
        banco.scrivi(kFileMagazzino, {Articolo("X", giacenza, soglia), Articolo("Y", "0", "0")});
        TfrmSottoscorta f;
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), elencato ? 2 : 1);
        QCOMPARE(f.lstRecords->Testi().contains(
                     RigaElencoMagazzino(Scheda(TArticolo(), Articolo("X", giacenza, soglia)))),
                 elencato);
        // Pending events are processed so that a queued warning would show up before the check
        // that none came.
        QCoreApplication::processEvents();
        QVERIFY(banco.messaggi.isEmpty());
    }

    void sottoscortaTesti()
    {
        // Both records are running out: 1 ≤ 2 and 0 ≤ 0.
        banco.scrivi(kFileMagazzino, {Articolo("B", "1", "2"), Articolo("A", "0", "0")});
        TfrmSottoscorta f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
        // Unlike the search, this window has no count label.
        QVERIFY(!f.findChild<QLabel *>("lblTrovate"));
        f.show();
        // A is listed before B although B comes first in the file, so the list is sorted.
        QCOMPARE(f.lstRecords->Testi(),
                 (QStringList{RigaElencoMagazzino(Scheda(TArticolo(), Articolo("A", "0", "0"))),
                              RigaElencoMagazzino(Scheda(TArticolo(), Articolo("B", "1", "2")))}));
        QCOMPARE(f.focusWidget(), f.txtTrova);
        f.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 1);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Materiali in esaurimento"));
        // The print summary is the list's lines joined with newlines, in list order.
        QCOMPARE(banco.stampe[0][0].Oggetto("txtRiepilogo")->testo,
                 f.lstRecords->Testi().join('\n'));
    }

    // Each row makes one record unreadable through its stock or threshold: an empty stock, a word,
    // or a number with two commas.
    void sottoscortaIlleggibili_data()
    {
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("soglia");
        QTest::newRow("giacenza vuota") << ""
                                        << "0";
        QTest::newRow("soglia non numerica") << "0"
                                             << "tre";
        QTest::newRow("due virgole") << "1,2,3"
                                     << "5";
    }

    // A record whose stock or threshold cannot be read is skipped, the scan finishes, and the
    // user is told once.
    void sottoscortaIlleggibili()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, soglia);
        QList<QByteArray> articoli;
        // Records 1 to 10 all have stock 0. Odd ones have threshold 0 and are listed (0 ≤ 0); even
        // ones have -1 and are not; record 4 is replaced by the unreadable one.
        for (int i = 1; i <= 10; ++i)
            articoli << (i == 4 ? Articolo("R", giacenza, soglia)
                                : Articolo(QString::number(i), "0", i % 2 ? "0" : "-1"));
        banco.scrivi(kFileMagazzino, articoli);
        TfrmSottoscorta f;
        f.RiempiElenco();
        QStringList codici;
        for (const QString &r : f.lstRecords->Testi())
            codici << Rifila(r.left(30));
        // Only the odd codes remain, so the bad fourth record stopped neither the scan nor the
        // records after it.
        QCOMPARE(codici, (QStringList{"1", "3", "5", "7", "9"}));
        // The warning may arrive later, so QTRY waits for it. Exactly one warning comes, however
        // the records are arranged.
        QTRY_COMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QVERIFY(banco.messaggi[0].testo.startsWith(kInizioIlleggibili));
        QCOMPARE(banco.messaggi[0].testo, TfrmSottoscorta::AvvisoIlleggibili());
    }

    // A line loads the listed record behind it, never a later one that is not running out,
    // even when that one gives the same line.
    void sottoscortaCarica()
    {
        // v is running out (0 ≤ 5). non differs from it only in threshold (-1) and type, so it is
        // not listed but gives the same list line.
        QHash<QString, QString> v = ArticoloCompleto();
        v["Giacenza"] = "0";
        v["Sottoscorta"] = "5";
        QHash<QString, QString> non = v;
        non["Sottoscorta"] = "-1";
        non["Tipologia"] = "altra";
        // v is second and non is fifth, so a lookup by line text could land on the wrong one.
        banco.scrivi(kFileMagazzino, {Articolo("Q", "9", "1"), Articolo(v), Articolo("W", "9", "1"),
                                      Articolo("E", "9", "1"), Articolo(non)});
        FinestraFinta *editor = Editor(banco);
        TfrmSottoscorta f;
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 1);
        f.lstRecords->Seleziona(0);
        f.lstRecordsDblClick();
        // Position 2 and v's own type show that the loaded card is the listed record.
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("2"));
        QCOMPARE(editor->testo("txtTipologia"), v["Tipologia"]);
        QCOMPARE(editor->testo("lblCartellaDesc"), v["CartellaDesc"]);
    }

    // A file that ends with part of a record, and a damaged length byte: the whole records
    // are shown, the damaged one is skipped with the warning, nothing crashes.
    void archivioDanneggiato()
    {
        // A length byte above the capacity, over a field full of text.
        QByteArray rotto = Articolo("D", "1", "1");
        // The length byte sits at the stock field's offset and is overwritten with 0xFF, above
        // that field's capacity.
        const int giacenza = TArticolo().offset(TArticolo().indice("Giacenza"));
        rotto[giacenza] = char(0xFF);
        for (int i = 2; i <= 15; ++i)
            rotto[giacenza + i] = 'x';
        // The damaged record is second. The trailing 1000 bytes are less than a whole record.
        banco.scrivi(kFileMagazzino, {Articolo("A", "0", "0"), rotto, Articolo("C", "0", "0"),
                                      QByteArray(1000, 'x')});
        // Each record is 4805 bytes, so the file ends in a 1000-byte fragment.
        QCOMPARE(QFileInfo(banco.percorso(kFileMagazzino)).size() % 4805, 1000);
        TfrmSottoscorta f;
        f.RiempiElenco();
        // A and C (0 against 0) are listed, and the damaged record is skipped.
        QCOMPARE(f.lstRecords->count(), 2);
        QTRY_COMPARE(banco.messaggi.size(), 1);
        QVERIFY(banco.messaggi[0].testo.startsWith(kInizioIlleggibili));

        TfrmTrovaMagazzino t;
        QVERIFY(t.CercaInArchivio());
        // The search lists all three whole records, the damaged one included, and ignores the
        // fragment.
        QCOMPARE(t.lstRecords->count(), 3);

        TfrmExpMagazzino e;
        e.show();
        QCOMPARE(e.grdRecords->rowCount(), 3);
        // After all three readers the file is the same size, so reading neither cuts off the
        // fragment nor rewrites records.
        QCOMPARE(QFileInfo(banco.percorso(kFileMagazzino)).size(), 3 * 4805 + 1000);
    }

    // Heads, widths and cells in the order of the grid: description before accessories, no
    // threshold, no attachments; "&", "<" and ">" escaped.
    void esportaCelle()
    {
        QHash<QString, QString> v = ArticoloCompleto();
        v["Note"] = "<olio> & filtri";
        banco.scrivi(kFileMagazzino, {Articolo(v)});
        TfrmExpMagazzino f;
        QCOMPARE(f.windowTitle(),
                 QStringLiteral(" Esporta magazzino autoricambi in Microsoft Excel"));
        f.show();
        // 24 columns: a row number in column 0 followed by the 23 exported fields.
        QCOMPARE(f.grdRecords->columnCount(), 24);
        // The grid head reads "Estremi documento di acquisto", while the file head is "Estremi
        // documento acquisto".
        QCOMPARE(f.grdRecords->intestazione(10), QStringLiteral("Estremi documento di acquisto"));
        QCOMPARE(f.grdRecords->testo(0, 0), QStringLiteral("1"));
        // Read-only columns: all but accessories and the four tyre values.
        for (int c = 1; c <= 23; ++c)
            QCOMPARE(f.grdRecords->modificabile(0, c), c == 6 || (c >= 19 && c <= 22));

        // Each pair is a file head and its width. The heads are Latin-1 bytes, matching the cells
        // encoded with toLatin1.
        const QList<QPair<QByteArray, int>> teste = {{"Codice articolo", 250},
                                                     {"Tipologia", 250},
                                                     {"Marca", 250},
                                                     {"Modello", 250},
                                                     {"Descrizione", 400},
                                                     {"Accessori", 400},
                                                     {"Fornitore", 250},
                                                     {"Recapito preferenziale", 250},
                                                     {"Data acquisto", 200},
                                                     {"Estremi documento acquisto", 350},
                                                     {"Modalit\xE0 ordine merce", 350},
                                                     {"Giacenza", 200},
                                                     {"Costo", 200},
                                                     {"Valore", 200},
                                                     {"Prezzo senza IVA", 200},
                                                     {"Perc. IVA", 150},
                                                     {"Prezzo con IVA", 200},
                                                     {"Collocazione in magazzino", 350},
                                                     {"Consumo pneumatici", 200},
                                                     {"Aderenza pneumatici", 200},
                                                     {"Rumorosit\xE0 pneumatici", 200},
                                                     {"Onde nere pneumatici", 200},
                                                     {"Note", 400}};
        QByteArray testa = "<tr>";
        for (const auto &t : teste)
            testa += "<td style=\"text-align: left; font-weight: bold;\" width=" +
                     QByteArray::number(t.second) + ">" + t.first + "</td>";
        testa += "</tr>";
        QByteArray riga = "<tr>";
        // The 22 fields run in grid order. Notes come last and are escaped.
        for (const char *campo :
             {"Codice",    "Tipologia", "Marca",  "Modello",   "Descrizione",    "Accessori",
              "Fornitore", "Recapiti",  "Data",   "Documento", "Ordine",         "Giacenza",
              "Costo",     "Valore",    "Prezzo", "PercIva",   "Prezzo_con_Iva", "Collocazione",
              "Consumo",   "Aderenza",  "Rumore", "Onde"})
            riga += CellaExcel(v.value(campo).toLatin1());
        // "<" becomes "&lt;", ">" becomes "&gt;" and "&" becomes "&amp;".
        riga += CellaExcel("&lt;olio&gt; &amp; filtri") + "</tr>";

        Shell::impostaRegistratore([](const QString &) {});
        f.cmdEsportaClick();
        QFile file(banco.percorso("Magazzino.xls"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contenuto = file.readAll();
        QVERIFY(contenuto.contains("<x:Name>Magazzino Autoricambi</x:Name>"));
        // One record, so the head row, its single row and "</table>" must follow each other
        // directly.
        QVERIFY(contenuto.contains(testa + riga + "</table>"));
        // The whole export is written without a single newline.
        QVERIFY(!contenuto.contains('\n'));
    }

    // An export far larger than the write buffer: the file holds exactly the grid's content;
    // a file that cannot take it all gets the export error, not the success question.
    void esportaGrande()
    {
        // 300 records, each field filled to capacity with a letter from a to z by record.
        // Positions 7 to 9 are replaced with "è&<", so every field needs escaping and a non-ASCII
        // byte.
        QList<QByteArray> articoli;
        for (int i = 0; i < 300; ++i) {
            QHash<QString, QString> v;
            for (const Campo &c : TArticolo().campi())
                v.insert(c.nome, QString(c.capacita, QChar(u'a' + i % 26)).replace(7, 3, "è&<"));
            articoli << Articolo(v);
        }
        banco.scrivi(kFileMagazzino, articoli);
        Shell::impostaRegistratore([](const QString &) {});
        TfrmExpMagazzino f;
        f.show();
        f.cmdEsportaClick();
        QFile file(banco.percorso("Magazzino.xls"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray scritto = file.readAll();
        // The written file is over 1 MiB and must equal the grid content byte for byte.
        QVERIFY(scritto.size() > 1024 * 1024);
        QCOMPARE(scritto, f.ContenutoGriglia());
        file.close();

        QVERIFY(QFile::remove(banco.percorso("Magazzino.xls")));
        // A link to /dev/full makes every write fail for lack of space.
        QVERIFY(QFile::link("/dev/full", banco.percorso("Magazzino.xls")));
        banco.messaggi.clear();
        f.cmdEsportaClick();
        // The failed export gives two messages, and the second is the export error.
        QCOMPARE(banco.messaggi.size(), 2);
        QCOMPARE(banco.messaggi[1].tipo, Messaggi::Tipo::Semplice);
        QVERIFY(banco.messaggi[1].testo.startsWith(
            "Attenzione: il sistema non permette di esportare i dati."));
    }

    // An empty archive: the head row and 10 rows of 23 empty cells.
    void esportaVuoto()
    {
        TfrmExpMagazzino f;
        f.show();
        // An empty archive still gives 10 grid rows, while an archive of 3 records gives 3.
        QCOMPARE(f.grdRecords->rowCount(), 10);
        const QByteArray c = f.ContenutoGriglia();
        // 10 rows × 23 cells = 230 empty cells; the head cells are styled, so they do not count.
        QCOMPARE(c.count(CellaExcel("")), 230);
        // The head row plus the 10 rows make 11.
        QCOMPARE(c.count("<tr>"), 11);
    }

    void esportaGuida()
    {
        TfrmExpMagazzino f;
        // Opens the help from the guide button and reads its topic and paragraphs.
        const TestoGuida g = GuidaAperta(f.cmdGuida);
        QCOMPARE(g.argomento,
                 QStringLiteral("Esportazione archivio magazzino in Microsoft Excel."));
        QCOMPARE(g.paragrafi.size(), 3);
        QCOMPARE(g.paragrafi[0],
                 QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le "
                                "schede del magazzino autoricambi in un foglio di lavoro di "
                                "Microsoft Excel, che potrà essere aperto con qualsiasi software "
                                "in grado di gestire i file in formato XLS (ad esempio, con Open "
                                "Office, Libre Office o Microsoft Office)."));
        QVERIFY(g.paragrafi[1].startsWith("Dopo aver aperto la finestra"));
        QVERIFY(g.paragrafi[2].endsWith("assegnandogli un nome qualsiasi."));
    }
};

// QTEST_MAIN creates the application and runs each private slot between init and cleanup, once for
// each row of its _data table.
QTEST_MAIN(TestElenchiMagazzino)
#include "tst_elenchimagazzino.moc"
