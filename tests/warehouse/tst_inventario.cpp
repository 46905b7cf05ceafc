// The goods inventory: the menu with its article-type filter, the inventory window with its
// lines, total, count line, find-next and print, and records whose values cannot be read.
#include "ProvaMagazzino.h"

#include "common/Elenchi.h"
#include "common/Testo.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Builds the list of article codes the window shows: the first 30 characters of each line, passed
// through Rifila. The tests compare this list in list order, so it checks both which articles were
// kept and the order they appear in.
QStringList Codici(const ListaRighe *l)
{
    QStringList c;
    for (const QString &r : l->Testi())
        c << Rifila(r.left(30));
    return c;
}

} // namespace

// Each test gets a freshly prepared bench and a new menu registered as "frmMenuRiepilogo". A plain
// widget is registered beside it as "frmAvvio", so the menu's exit has a start window to bring
// back.
class TestInventario : public QObject
{
    Q_OBJECT
    BancoElenchi banco;
    // Created anew in init for every test. The inventory windows built below take it as parent and
    // list by the type typed in its txtTipologia, so state left from one test never reaches the
    // next.
    TfrmMenuRiepilogo *menu = nullptr;

    // Types the article-type filter straight into the menu's box without showing the menu. An
    // inventory window reads it when it fills, so it must be set before RiempiInventario to take
    // effect.
    void filtro(const QString &testo) { menu->txtTipologia->setText(testo); }

private slots:
    void init()
    {
        // The bench is prepared before any window is made, so the windows start against the
        // bench's fresh files and an empty message list.
        banco.prepara();
        // A bare widget stands in for the start window only so menuTesti can see it become visible
        // when the menu closes.
        Finestre::registra("frmAvvio", new QWidget);
        menu = new TfrmMenuRiepilogo;
        Finestre::registra("frmMenuRiepilogo", menu);
    }
    // Closes the bench after every test; the menu made in init is not reused.
    void cleanup() { banco.chiudi(); }

    // Checks the menu's fixed texts, that the wait notice starts hidden, and what mostra does:
    // maximise, empty the type box and give it the focus.
    void menuTesti()
    {
        QCOMPARE(menu->windowTitle(), QStringLiteral(" Brennomar - Inventario Merce"));
        QCOMPARE(menu->btnVisualizza->text(), QStringLiteral("Visualizza"));
        QCOMPARE(menu->lblApri->text(),
                 QStringLiteral("Indicare una tipologia di articoli e premere il pulsante "
                                "Visualizza."));
        QCOMPARE(menu->lblInformazioni->text(),
                 QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, "
                                "premere il pulsante Visualizza senza indicare alcuna "
                                "tipologia."));
        QCOMPARE(menu->lblAttendere->text(),
                 QStringLiteral("Caricamento inventario in corso. Attendere..."));
        QVERIFY(menu->lblAttendere->isHidden());
        // The type typed before showing must be gone afterwards, so each showing of the menu
        // starts with no filter.
        filtro("olio");
        menu->mostra();
        QVERIFY(menu->windowState() & Qt::WindowMaximized);
        QVERIFY(menu->txtTipologia->text().isEmpty());
        QCOMPARE(menu->focusWidget(), menu->txtTipologia);

        // Closing goes back to the start menu.
        menu->imgEsci->click();
        QVERIFY(!menu->isVisible());
        QVERIFY(Finestre::trova("frmAvvio")->isVisible());
    }

    // "Visualizza" shows the wait notice, opens the inventory over the menu, and the notice
    // goes when the inventory closes; the menu keeps the type typed.
    void menuApreInventario()
    {
        // Only "Olio motore" holds "olio" once case is folded, so the window opened by Visualizza
        // must list A alone.
        banco.scrivi(kFileMagazzino, {Articolo("A", "1", "0", "2,00", "Olio motore"),
                                      Articolo("B", "1", "0", "3,00", "Gomme")});
        menu->mostra();
        filtro("olio");
        bool aperto = false;
        // The checks run inside the callback, while the inventory is up: the wait notice is
        // visible only then. btnEsci closes it so the click below can return.
        SulDialogo([&](QDialog *d) {
            auto *r = qobject_cast<TfrmRiepilogo *>(d);
            QVERIFY(r);
            aperto = true;
            QCOMPARE(r->parentWidget(), menu);
            QVERIFY(r->windowState() & Qt::WindowMaximized);
            QVERIFY(menu->lblAttendere->isVisible());
            QCOMPARE(r->windowTitle(), QStringLiteral(" Brennomar - Inventario Merce"));
            QCOMPARE(Codici(r->lstRecords), QStringList{"A"});
            QCOMPARE(r->titTipologia->text(), QStringLiteral("olio"));
            QCOMPARE(r->focusWidget(), r->txtTrova);
            r->btnEsci->click();
        });
        // The click returns only after the inventory has closed, so the notice can be checked as
        // hidden and the typed type as kept.
        QTest::mouseClick(menu->btnVisualizza, Qt::LeftButton);
        // Guards against the callback never running, which would otherwise leave every check above
        // unexecuted and the test passing.
        QVERIFY(aperto);
        QVERIFY(menu->lblAttendere->isHidden());
        QCOMPARE(menu->txtTipologia->text(), QStringLiteral("olio"));
    }

    // The five articles hold the values 1, 2, 4, 8 and 16, so each total names exactly the set
    // listed. For example "olio" matches A1, A2 and A5: 1 + 2 + 16 = 19.
    void filtro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("codici");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("totale");
        const QString tutti = QStringLiteral("Tutti gli articoli in magazzino.");
        // An empty filter lists every article, including A3 with no type at all: 1 + 2 + 4 + 8 +
        // 16 = 31. The title shows the all-articles text.
        QTest::newRow("vuoto: tutti, anche senza tipo")
            << "" << QStringList{"A1", "A2", "A3", "A4", "A5"} << tutti << "€ 31,00";
        QTest::newRow("parte del tipo, maiuscole piegate")
            << "olio" << QStringList{"A1", "A2", "A5"} << "olio"
            << "€ 19,00";
        // Blanks alone act like an empty filter, and each article appears once.
        QTest::newRow("soli spazi: tutti una volta")
            << "   " << QStringList{"A1", "A2", "A3", "A4", "A5"} << tutti << "€ 31,00";
        // The trailing space is part of the key, so "Filtri olio", which ends right after "olio",
        // no longer matches. A1 and A5 give 1 + 16 = 17, while the title shows the key trimmed.
        QTest::newRow("spazio finale cercato") << "OLIO " << QStringList{"A1", "A5"} << "OLIO"
                                               << "€ 17,00";
        // Only A-Z are folded, so the typed "è" never meets the stored "È". Nothing is listed and
        // the total is € 0,00.
        QTest::newRow("accento non piegato") << "Gomme è" << QStringList{} << "Gomme è"
                                             << "€ 0,00";
        // The leading space is searched too, and "Gomme È" has nothing before "Gomme", so no
        // article is listed. The title is still trimmed.
        QTest::newRow("nessun articolo") << " gomme " << QStringList{} << "gomme"
                                         << "€ 0,00";
    }

    // The filter lists the articles whose type holds it (only A-Z folded), never one without
    // a type; blanks alone list every article. The total and count follow the lines.
    void filtro()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, codici);
        QFETCH(QString, titolo);
        QFETCH(QString, totale);
        banco.scrivi(kFileMagazzino, {Articolo("A1", "1", "0", "1,00", "Olio motore"),
                                      Articolo("A2", "1", "0", "2,00", "Filtri olio"),
                                      Articolo("A3", "1", "0", "4,00", ""),
                                      Articolo("A4", "1", "0", "8,00", "Gomme È"),
                                      Articolo("A5", "1", "0", "16,00", "Olio  sintetico")});
        // The filter is typed before the window is built and filled, as RiempiInventario reads it
        // from the menu.
        filtro(tipo);
        // Built on the stack with the menu as parent and filled directly, without being opened as
        // a dialog.
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        QCOMPARE(Codici(f.lstRecords), codici);
        QCOMPARE(f.titTipologia->text(), titolo);
        QCOMPARE(f.lblTotale->text(), totale);
        // The count line uses the number of lines listed, e.g. 3 for "olio".
        QCOMPARE(f.panInfo->text(),
                 QStringLiteral("Il presente inventario contiene %1 articoli.").arg(codici.size()));
        // Lets any warning posted through the event loop arrive before checking that none did.
        QCoreApplication::processEvents();
        QVERIFY(banco.messaggi.isEmpty());
    }

    // Each total is the exact sum of the stored texts. "0,1" and "0,2" must show € 0,30. Up to
    // four decimals stay (1,2345 + 1 = 2,2345), while 2,00004 + 1 falls back to two decimals: €
    // 3,00.
    void totale_data()
    {
        QTest::addColumn<QStringList>("valori");
        QTest::addColumn<QString>("totale");
        // An empty archive still shows the euro sign, unlike an archive that cannot be opened,
        // whose total reads "0,00".
        QTest::newRow("archivio vuoto") << QStringList{} << "€ 0,00";
        QTest::newRow("al centesimo") << QStringList{"10,10", "20,20"} << "€ 30,30";
        QTest::newRow("0,1 + 0,2") << QStringList{"0,1", "0,2"} << "€ 0,30";
        // A single decimal is padded to two: 1234,5 shows as 1234,50.
        QTest::newRow("un decimale") << QStringList{"1234,5"} << "€ 1234,50";
        QTest::newRow("quattro decimali") << QStringList{"1,2345", "1"} << "€ 2,2345";
        QTest::newRow("oltre quattro decimali") << QStringList{"2,00004", "1"} << "€ 3,00";
        // A negative value lowers the total: -5 + 2 = -3,00.
        QTest::newRow("negativo") << QStringList{"-5", "2"} << "€ -3,00";
        // Blanks around a stored value do not make it unreadable: " 7 " counts as 7.
        QTest::newRow("spazi intorno") << QStringList{" 7 "} << "€ 7,00";
    }

    // The stored values are added up (not cost times stock) and shown with "€ " and two to
    // four decimals.
    void totale()
    {
        QFETCH(QStringList, valori);
        QFETCH(QString, totale);
        QList<QByteArray> articoli;
        // Cost 1,00 and stock 3: the value stored is what counts.
        for (int i = 0; i < valori.size(); ++i)
            articoli << Articolo(QString("C%1").arg(i), "3", "0", valori[i]);
        // One record per value, coded C0, C1 and so on in the order of the row.
        banco.scrivi(kFileMagazzino, articoli);
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        QCOMPARE(f.lblTotale->text(), totale);
        // Every readable value gives one line, so the count matches the row's values.
        QCOMPARE(f.lstRecords->count(), valori.size());
        if (!valori.isEmpty())
            QVERIFY(f.lstRecords->Testi()[0].endsWith("  Valore: € " + Rifila(valori[0])));
    }

    // A value that cannot be read leaves its article out of both the lines and the total;
    // the scan finishes and the user is told once. An article the filter leaves out is not
    // looked at.
    void valoriIlleggibili()
    {
        // R2 gets a normal record first, then the bytes of its Valore field are spoiled below.
        QByteArray rotto = Articolo("R2", "1", "0", "9,00", "Olio");
        // The field's position comes from the TArticolo layout, so the test follows any change of
        // layout.
        const int valore = TArticolo().offset(TArticolo().indice("Valore"));
        // The field's first byte and bytes 5 to 15 after it are overwritten, so the stored text no
        // longer reads as a number.
        rotto[valore] = char(0xFF);
        for (int i = 5; i <= 15; ++i)
            rotto[valore + i] = 'x';
        // With no filter, R1 (empty value), R2 and E ("abc") are all unreadable. A, B, C and D
        // remain: 1,50 + 2,25 + 4,00 + 8,00 = 15,75. Three unreadable articles still give a single
        // warning.
        banco.scrivi(kFileMagazzino,
                     {Articolo("A", "1", "0", "1,50", "Olio"),
                      Articolo("B", "1", "0", "2,25", "Olio"),
                      Articolo("C", "1", "0", "4,00", "Olio"), Articolo("R1", "1", "0", "", "Olio"),
                      Articolo("D", "1", "0", "8,00", "Olio"), rotto,
                      Articolo("E", "1", "0", "abc", "Gomme")});
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        QCOMPARE(Codici(f.lstRecords), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(f.lblTotale->text(), QStringLiteral("€ 15,75"));
        QCOMPARE(f.panInfo->text(), QStringLiteral("Il presente inventario contiene 4 articoli."));
        // The warning arrives later through the event loop, so QTRY waits for it; there must be
        // exactly one.
        QTRY_COMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QVERIFY(banco.messaggi[0].testo.startsWith(kInizioIlleggibili));
        // The warning text is the one AvvisoIlleggibili builds.
        QCOMPARE(banco.messaggi[0].testo, TfrmRiepilogo::AvvisoIlleggibili());

        // A value the total cannot hold is left out like an unreadable one.
        banco.messaggi.clear();
        // A alone holds 1E308. Adding B's 1E308 would overflow the total, so B is dropped like an
        // unreadable value, and C's 1 is still added.
        banco.scrivi(kFileMagazzino,
                     {Articolo("A", "1", "0", "1E308"), Articolo("B", "1", "0", "1E308"),
                      Articolo("C", "1", "0", "1")});
        // The same window is refilled and its earlier lines are replaced, leaving only A and C.
        f.RiempiInventario();
        QCOMPARE(Codici(f.lstRecords), (QStringList{"A", "C"}));
        QTRY_COMPARE(banco.messaggi.size(), 1);

        // Only the damaged article outside the filter: nothing to tell.
        banco.messaggi.clear();
        // E's "abc" now sits outside the "olio" filter, so it is never read and no warning is due.
        filtro("olio");
        banco.scrivi(kFileMagazzino, {Articolo("A", "1", "0", "1,50", "Olio"),
                                      Articolo("E", "1", "0", "abc", "Gomme")});
        f.RiempiInventario();
        QCOMPARE(Codici(f.lstRecords), QStringList{"A"});
        // Gives a posted warning the chance to arrive before checking that none came.
        QCoreApplication::processEvents();
        QVERIFY(banco.messaggi.isEmpty());
    }

    // An archive that cannot be opened is said so; nothing is shown as a total.
    void archivioInaccessibile()
    {
        // A folder in place of the archive file makes opening it fail.
        QVERIFY(QDir().mkpath(banco.percorso(kFileMagazzino)));
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        QCOMPARE(f.lstRecords->count(), 0);
        // The total shows "0,00" without the euro sign, unlike an empty archive's "€ 0,00".
        QCOMPARE(f.lblTotale->text(), QStringLiteral("0,00"));
        QCOMPARE(f.panInfo->text(), QStringLiteral("Il presente inventario contiene 0 articoli."));
        // One access warning, delivered through the event loop.
        QTRY_COMPARE(banco.messaggi.size(), 1);
        QVERIFY(banco.messaggi[0].testo.startsWith(
            "Attenzione: il sistema non permette di accedere all'archivio."));
    }

    // A file that ends with part of a record: the whole records are listed and added up.
    void codaIncompleta()
    {
        // Two whole records are followed by 4804 bytes that make no whole record. Only A and B are
        // listed: 1,00 + 2,00 = 3,00.
        banco.scrivi(kFileMagazzino, {Articolo("A", "1", "0", "1,00"),
                                      Articolo("B", "1", "0", "2,00"), QByteArray(4804, '7')});
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        QCOMPARE(f.lstRecords->count(), 2);
        QCOMPARE(f.lblTotale->text(), QStringLiteral("€ 3,00"));
    }

    // Find-next moves through the lines holding the key and wraps; a new key starts from the
    // top; an empty list answers with an information dialog. Return in the box does nothing.
    void trova()
    {
        // No archive was written, so the list is empty.
        TfrmRiepilogo vuota(menu);
        vuota.RiempiInventario();
        // Find-next on an empty list answers with an information message carrying a Cancel button.
        vuota.btnTrova->click();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Informazione);
        QCOMPARE(banco.messaggi[0].testo,
                 QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QVERIFY(banco.messaggi[0].pulsanti & QMessageBox::Cancel);

        // The lines come ordered by code, as in stampa, so row 0 is "1" Bianchi, row 1 is "2"
        // Rossi Anna and row 2 is "3" Rossi Mario.
        banco.scrivi(
            kFileMagazzino,
            {Articolo({{"Codice", "3"}, {"Marca", "Rossi"}, {"Modello", "Mario"}, {"Valore", "0"}}),
             Articolo({{"Codice", "1"}, {"Marca", "Bianchi"}, {"Valore", "0"}}),
             Articolo(
                 {{"Codice", "2"}, {"Marca", "Rossi"}, {"Modello", "Anna"}, {"Valore", "0"}})});
        TfrmRiepilogo f(menu);
        // Shown so the focus can be checked.
        f.show();
        f.txtTrova->setText("rossi");
        // Return in the search box neither searches nor moves the focus away.
        QTest::keyClick(f.txtTrova, Qt::Key_Return);
        QCOMPARE(f.focusWidget(), f.txtTrova);
        QCOMPARE(f.lstRecords->Selezionata(), -1);
        // "rossi" matches rows 1 and 2 regardless of case, then wraps back to row 1.
        for (int atteso : {1, 2, 1}) {
            f.btnTrova->click();
            QCOMPARE(f.lstRecords->Selezionata(), atteso);
        }
        // A new key starts again from the top, and "BIANCHI" finds row 0.
        f.txtTrova->setText("BIANCHI");
        f.btnTrova->click();
        QCOMPARE(f.lstRecords->Selezionata(), 0);
        f.close();
    }

    // The print: the title with the type shown, every line, the hyphens and the total.
    void stampa()
    {
        // Written B first; the print lists by code, so A comes first. The first print has no
        // filter, the second follows "olio".
        banco.scrivi(kFileMagazzino, {Articolo("B", "1", "0", "2,50", "Olio"),
                                      Articolo("A", "1", "0", "1,00", "Gomme")});
        TfrmRiepilogo f(menu);
        f.RiempiInventario();
        // Each print takes what the list holds at that moment, so the window is refilled after the
        // filter changes.
        f.btnStampa->click();
        filtro("olio");
        f.RiempiInventario();
        f.btnStampa->click();
        QCOMPARE(banco.stampe.size(), 2);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Inventario merce - Tipologia: Tutti gli articoli in magazzino."));
        // Four lines: A, B, the hyphen line and the total of 1,00 + 2,50.
        const QStringList righe = banco.stampe[0][0].Oggetto("txtRiepilogo")->testo.split('\n');
        QCOMPARE(righe.size(), 4);
        QVERIFY(righe[0].startsWith("A "));
        QVERIFY(righe[1].startsWith("B "));
        QCOMPARE(righe[2], QStringLiteral("--------------------------"));
        QCOMPARE(righe[3], QStringLiteral("VALORE TOTALE: € 3,50"));
        // The second print's title shows the typed type, and its total is B's 2,50 alone.
        QCOMPARE(banco.stampe[1][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Inventario merce - Tipologia: olio"));
        QCOMPARE(banco.stampe[1][0].Oggetto("txtRiepilogo")->testo.split('\n').last(),
                 QStringLiteral("VALORE TOTALE: € 2,50"));
    }

    // A double-click loads nothing and leaves the window open.
    void doppioClicSenzaEffetto()
    {
        banco.scrivi(kFileMagazzino, {Articolo("A", "1", "0", "1,00")});
        // A fake editor registered as "frmMagazzino" with the article's controls. Its texts still
        // reading "prima" afterwards show that nothing was loaded into it.
        FinestraFinta *editor =
            banco.bersaglio("frmMagazzino", FinestraFinta::ControlliDi(TArticolo()));
        TfrmRiepilogo f(menu);
        f.show();
        // Row 0 is selected first, so only the double-click itself is being tested.
        f.lstRecords->Seleziona(0);
        const QRect r = f.lstRecords->RettangoloRiga(0);
        // Mouse events are sent to the viewport at the centre of row 0, where a real double-click
        // would land.
        QTest::mouseDClick(f.lstRecords->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(f.isVisible());
        QCOMPARE(editor->testo("txtCodice"), QStringLiteral("prima"));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("prima"));
        f.close();
    }

    // Both windows open the same help.
    void guida()
    {
        TfrmRiepilogo f(menu);
        // The same checks run on the menu's help image and on the window's, so both must open the
        // same text.
        for (ImmagineCliccabile *img : {menu->imgGuida, f.imgGuida}) {
            const TestoGuida g = GuidaAperta(img);
            QCOMPARE(g.argomento, QStringLiteral("Visualizzazione inventario merce."));
            const QStringList &p = g.paragrafi;
            // The help holds exactly four paragraphs; only their beginnings, some inner phrases
            // and their ends are checked.
            QCOMPARE(p.size(), 4);
            QVERIFY(p[0].startsWith("Per visualizzare l'inventario di tutti i prodotti"));
            QVERIFY(p[1].contains("la marca e il modello, il costo"));
            QVERIFY(p[1].endsWith("che si ottiene sommando il valore di tutti gli articoli "
                                  "merceologici."));
            QVERIFY(p[2].startsWith("Il campo \"Tipologia\" presente"));
            QVERIFY(p[2].contains("inventari parziali, dal momento"));
            QCOMPARE(p[3], QStringLiteral("Il pulsante Stampa inventario permette di ottenere su "
                                          "carta l'elenco della merce visualizzata in quel "
                                          "momento con l'indicazione in calce del valore "
                                          "complessivo."));
        }
    }
};

QTEST_MAIN(TestInventario)
#include "tst_inventario.moc"
