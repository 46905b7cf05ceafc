// The registries' list and search windows: their texts, what the recontact lists show, each
// caller key of the two pickers writing its controls, and the editors opening them.
#include "../ui/ProvaElenchi.h"

#include "common/Elenchi.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "registries/Ricontatta.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"
#include "ui/ListaRighe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace
{

// A customer with a distinct value in every field.
QHash<QString, QString> ClienteCompleto()
{
    QHash<QString, QString> v = ValoriDistinti(TCliente());
    v["Cognome"] = "Rossi";
    v["Nome"] = "Mario";
    v["ProvRes"] = "RA";
    v["ProvNasc"] = "FC";
    v["Sesso"] = "M";
    v["CapRes"] = "48100";
    v["PartitaIva"] = "IT0123";
    v["CodFisc"] = "RSSMRA";
    v["CodiceDest"] = "ABC1234";
    v["Ricontatta"] = kFlagSi;
    return v;
}

QHash<QString, QString> FornitoreCompleto()
{
    QHash<QString, QString> v = ValoriDistinti(TFornitore());
    v["ProvRes"] = "RA";
    v["CapRes"] = "48100";
    v["PartitaIva"] = "IT0123";
    v["Ricontatta"] = kFlagSi;
    return v;
}

// Runs f on the modal dialog that the caller opens next. A modal dialog's exec() blocks until it
// closes, so f must be queued before the click that opens it. The zero-delay timer fires inside
// the dialog's own event loop, where activeModalWidget() is that dialog. A failing QVERIFY only
// returns from the lambda, recording the failure.
void SulDialogo(std::function<void(QDialog *)> f)
{
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
        // f may already have closed the dialog, for example with a double-click that loads a card.
        // Otherwise it is closed here so the blocked exec() returns and the test goes on.
        if (d->isVisible()) d->close();
    });
}

// Searches with no criterion and double-clicks the line at riga.
void ScegliRiga(TSchermataRicerca *f, int riga)
{
    // The double-click acts on whatever caller key lblMemory holds, so callers set that key before
    // calling this.
    QVERIFY(f->CercaInArchivio());
    f->lstRecords->Seleziona(riga);
    f->lstRecordsDblClick();
}

// Looks for a label first, then any button, with the same object name. A missing control yields
// "<assente>", so a comparison fails showing that text instead of dereferencing null.
QString Testo(QWidget *w, const QString &nome)
{
    auto *l = w->findChild<QLabel *>(nome);
    if (l) return l->text();
    auto *b = w->findChild<QAbstractButton *>(nome);
    return b ? b->text() : QStringLiteral("<assente>");
}

} // namespace

// Each test slot gets a freshly prepared banco through init() and cleanup(). Tests write archive
// files with banco.scrivi and register fake target windows with banco.bersaglio before building
// the forms that read or write them.
class TestRicerche : public QObject
{
    Q_OBJECT
    BancoElenchi banco;

private slots:
    // prepara runs before every test function and every data row, and chiudi after, so files and
    // windows written by one test never reach the next.
    void init() { banco.prepara(); }
    void cleanup() { banco.chiudi(); }

    void testiDelleFinestre()
    {
        TfrmRicontatta r;
        TfrmRicontattaFor rf;
        // The expected window titles begin with a space. The print titles checked in
        // stampaConIlTitolo have none.
        QCOMPARE(r.windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
        QCOMPARE(rf.windowTitle(), QStringLiteral(" Riepilogo fornitori da ricontattare"));
        QCOMPARE(r.size(), QSize(862, 560));
        // Both recontact forms carry the same three guide lines and the same three buttons, so one
        // loop checks both.
        for (QWidget *w : {static_cast<QWidget *>(&r), static_cast<QWidget *>(&rf)}) {
            QCOMPARE(Testo(w, "lblRigo01"),
                     QStringLiteral("Immettere una o più parole consecutive presenti nella scheda "
                                    "in elenco da cercare e premere il pulsante Trova."));
            QCOMPARE(Testo(w, "lblRigo02"),
                     QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa "
                                    "chiave di ricerca, fare di nuovo clic su Trova."));
            QCOMPARE(Testo(w, "lblRigo03"),
                     QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un "
                                    "doppio clic."));
            QCOMPARE(Testo(w, "btnTrova"), QStringLiteral("Trova"));
            QCOMPARE(Testo(w, "btnChiudi"), QStringLiteral("Chiudi"));
            QCOMPARE(Testo(w, "btnStampa"), QStringLiteral("Stampa"));
        }

        TfrmTrovaClienti c;
        TfrmTrovaFornitori fo;
        QCOMPARE(c.windowTitle(), QStringLiteral(" Trova clienti in archivio"));
        QCOMPARE(fo.windowTitle(), QStringLiteral(" Trova fornitori in archivio"));
        for (TSchermataRicerca *w :
             {static_cast<TSchermataRicerca *>(&c), static_cast<TSchermataRicerca *>(&fo)}) {
            // A fresh search form shows the criteria panel (panAvvio) and keeps the results panel
            // (panContainer) hidden.
            QVERIFY(!w->panAvvio->isHidden());
            QVERIFY(w->panContainer->isHidden());
            QCOMPARE(Testo(w, "btnCerca"), QStringLiteral("Cerca"));
            QCOMPARE(Testo(w, "btnAnnulla"), QStringLiteral("Chiudi"));
            // Before any search the counter shows "0" and the summary uses the word "elenco".
            // After a search, criterioCittaFornitori expects "riepilogo" in that sentence instead.
            QCOMPARE(Testo(w, "lblConta"), QStringLiteral("0"));
            QCOMPARE(Testo(w, "lblAttendere"),
                     QStringLiteral("Ricerca schede in corso. Attendere..."));
            QCOMPARE(Testo(w, "lblTrovate"),
                     QStringLiteral("Il presente elenco contiene 0 schede."));
            QVERIFY(w->lblAttendere->isHidden());
            // With no caller key set, lblMemory still shows its own object name.
            // editoriApronoGliElenchi relies on this text to mean "no key".
            QCOMPARE(w->lblMemory()->text(), QStringLiteral("lblMemory"));
            QStringList guida;
            // The guide sentences are gathered from every label inside panAvvio, so only their
            // presence is checked, not their order or position.
            for (QLabel *l : w->panAvvio->findChildren<QLabel *>())
                guida << l->text();
            QVERIFY(
                guida.contains("Immettere nei campi prescelti una o più parole consecutive "
                               "presenti nelle schede da trovare e premere il pulsante Cerca."));
            QVERIFY(guida.contains("Lasciare in bianco tutti gli altri campi."));
            QVERIFY(guida.contains(
                "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));
        }
    }

    void criteri_data()
    {
        // Each row gives the ten criterion object names and their captions in focus-ring order,
        // and index i of one list matches index i of the other.
        QTest::addColumn<bool>("fornitori");
        QTest::addColumn<QStringList>("controlli");
        QTest::addColumn<QStringList>("etichette");
        QTest::newRow("clienti") << false
                                 << QStringList{"txtCognome", "txtDitta",      "txtPartitaIva",
                                                "txtCodFisc", "txtComuneRes",  "txtMarca",
                                                "txtTarga",   "txtCodiceDest", "txtQuestioni",
                                                "txtNote"}
                                 << QStringList{"Cognome Cliente:",
                                                "Denominazione Ditta:",
                                                "Partita IVA:",
                                                "Codice fiscale:",
                                                "Comune di residenza:",
                                                "Marca e modello veicolo:",
                                                "Targa:",
                                                "Codice Destinatario:",
                                                "Questioni in sospeso:",
                                                "Note:"};
        // For suppliers the criterion named txtComuneRes is captioned "Città:".
        // criterioCittaFornitori checks that it searches the town field.
        QTest::newRow("fornitori")
            << true << QStringList{"txtDitta",        "txtTitolare",  "txtPartitaIva", "txtCodFisc",
                                   "txtIndirizzoRes", "txtComuneRes", "txtArticoli",   "txtOfferte",
                                   "txtQuestioni",    "txtNote"}
            << QStringList{"Denominazione Ditta:",
                           "Titolare o responsabile:",
                           "Partita IVA:",
                           "Codice fiscale:",
                           "Via / Piazza e numero civico:",
                           "Città:",
                           "Articoli forniti:",
                           "Offerte e sconti:",
                           "Questioni in sospeso:",
                           "Note:"};
    }

    // The criteria, their captions and the Return ring, the last leading back to the first.
    void criteri()
    {
        QFETCH(bool, fornitori);
        QFETCH(QStringList, controlli);
        QFETCH(QStringList, etichette);
        std::unique_ptr<TSchermataRicerca> f;
        if (fornitori)
            f = std::make_unique<TfrmTrovaFornitori>();
        else
            f = std::make_unique<TfrmTrovaClienti>();
        // txtCriteri must hold exactly ten controls, because both loops below index 0 to 9 and
        // wrap with % 10.
        QCOMPARE(f->txtCriteri.size(), 10);
        f->show();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->txtCriteri[i]->objectName(), controlli[i]);
            // The caption and "eff" companion of each criterion are found by swapping the
            // three-letter prefix. For example, mid(3) of "txtCognome" is "Cognome", giving
            // "titCognome" and "effCognome".
            QCOMPARE(Testo(f.get(), "tit" + controlli[i].mid(3)), etichette[i]);
            QVERIFY(f->findChild<QWidget *>("eff" + controlli[i].mid(3)));
        }
        // Showing the form puts focus on criterion 0: txtCognome for customers and txtDitta for
        // suppliers.
        QCOMPARE(f->focusWidget(), f->txtCriteri[0]);
        for (int i = 0; i < 10; ++i) {
            f->txtCriteri[i]->setFocus();
            QTest::keyClick(f->txtCriteri[i], Qt::Key_Return);
            // Return moves focus to the next criterion. When i is 9, (9 + 1) % 10 is 0, so focus
            // returns to the first criterion.
            QCOMPARE(f->focusWidget(), f->txtCriteri[(i + 1) % 10]);
        }
        // Tab from the last criterion goes on to "Cerca".
        f->txtCriteri[9]->setFocus();
        // Tab, unlike Return, leaves the ring: from the tenth criterion it goes to the Cerca
        // button.
        QTest::keyClick(f->txtCriteri[9], Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), f->btnCerca);
        f->hide();
    }

    // The supplier town criterion searches the town, not the province.
    void criterioCittaFornitori()
    {
        // Both provinces, "FO" and "FC", contain an "f". A search on the province would therefore
        // list two suppliers, while "f" in the town matches only "Forlì" (the match ignores case).
        auto a = FornitoreCompleto();
        a["Ditta"] = "Alfa";
        a["ComuneRes"] = "Forlì";
        a["ProvRes"] = "FO";
        auto b = a;
        b["Ditta"] = "Beta";
        b["ComuneRes"] = "Cesena";
        b["ProvRes"] = "FC";
        banco.scrivi(kFileFornitori, {Record(TFornitore(), a), Record(TFornitore(), b)});
        TfrmTrovaFornitori f;
        f.Criterio("txtComuneRes")->setText("f");
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lstRecords->count(), 1);
        // Each line starts with the company name followed by a space, so a startsWith check
        // identifies the record.
        QVERIFY(f.lstRecords->Testo(0).startsWith("Alfa "));
        QCOMPARE(f.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    }

    void chiaviClienti_data()
    {
        // Each row gives the caller key, the name of the fake window registered for it, and
        // {control, expected text} pairs. "prima" is the text the fake controls start with, so an
        // expected "prima" means the key must leave that control alone.
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QList<QStringList>>("attesi"); // {control, value}
        // The "lavoro" key joins the home address and town with one space and writes Telaio into
        // txtColore. It leaves the window's lblPosizione and txtDitta untouched.
        QTest::newRow("lavoro") << "lavoro"
                                << "frmLavoro"
                                << QList<QStringList>{
                                       {"txtCliente", "Rossi Mario"},
                                       {"txtIndirizzoRes", "IndirizzoRes_v ComuneRes_v"},
                                       {"txtRecapito", "Recapito_v"},
                                       {"txtCodFisc", "RSSMRA"},
                                       {"txtVeicolo", "Veicolo_v"},
                                       {"txtMarca", "Marca_v"},
                                       {"txtColore", "Telaio_v"},
                                       {"txtImmatricolazione", "Immatricolazione_v"},
                                       {"txtAlimentazione", "Alimentazione_v"},
                                       {"txtTarga", "Targa_v"},
                                       {"lblPosizione", "prima"},
                                       {"txtDitta", "prima"}};
        // The "preventivi_pb" key splits the address into street, postcode, town and province, and
        // also sends the VAT number. The vehicle data go into mem* controls.
        QTest::newRow("preventivi_pb")
            << "preventivi_pb"
            << "frmPreventiviBrevi"
            << QList<QStringList>{{"txtCliente", "Rossi Mario"},
                                  {"txtViaCliente", "IndirizzoRes_v"},
                                  {"txtCapCliente", "48100"},
                                  {"txtCittaCliente", "ComuneRes_v"},
                                  {"txtProvCliente", "RA"},
                                  {"txtCodFiscCliente", "RSSMRA"},
                                  {"txtIvaCliente", "IT0123"},
                                  {"memVeicolo", "Veicolo_v"},
                                  {"memMarca", "Marca_v"},
                                  {"memColore", "Telaio_v"},
                                  {"memImmatricolazione", "Immatricolazione_v"},
                                  {"memAlimentazione", "Alimentazione_v"},
                                  {"memTarga", "Targa_v"},
                                  {"lblPosizione", "prima"}};
        // The "flotta" key writes "Cognome Nome" into the driver field, plus the tax code and
        // contact.
        QTest::newRow("flotta") << "flotta"
                                << "frmFlotta"
                                << QList<QStringList>{{"txtConducente", "Rossi Mario"},
                                                      {"txtCodFisc", "RSSMRA"},
                                                      {"txtRecapito", "Recapito_v"},
                                                      {"lblPosizione", "prima"}};
        // The "riepilogo" key sends only the customer's name and the plate.
        QTest::newRow("riepilogo") << "riepilogo"
                                   << "frmMenuRiepLavoro"
                                   << QList<QStringList>{{"txtCliente", "Rossi Mario"},
                                                         {"txtTarga", "Targa_v"},
                                                         {"lblPosizione", "prima"}};
    }

    // Each key of the customer picker writes its controls of its window, and only those.
    void chiaviClienti()
    {
        QFETCH(QString, chiave);
        QFETCH(QString, finestra);
        QFETCH(QList<QStringList>, attesi);
        const auto v = ClienteCompleto();
        banco.scrivi(kFileClienti, {Record(TCliente(), v)});
        QStringList controlli;
        for (const QStringList &a : attesi)
            controlli << a[0];
        // Only the controls named in the row exist on the fake window. The customer editor is
        // registered as well, to show that these keys never write into it.
        FinestraFinta *bersaglio = banco.bersaglio(finestra, controlli);
        FinestraFinta *editor =
            banco.bersaglio("frmClienti", FinestraFinta::ControlliDi(TCliente()));
        TfrmTrovaClienti f;
        // The caller key travels through lblMemory's text. It is set before the double-click,
        // which reads it to choose the target window.
        f.lblMemory()->setText(chiave);
        ScegliRiga(&f, 0);
        for (const QStringList &a : attesi)
            QCOMPARE(bersaglio->testo(a[0]), a[1]);
        // The editor's surname keeps its starting text "prima", so none of these four keys also
        // loads the card into frmClienti.
        QCOMPARE(editor->testo("txtCognome"), QStringLiteral("prima"));
    }

    // "clienti" loads the whole card into the customer editor with its position.
    void chiaveClientiCaricaLaScheda()
    {
        const auto v = ClienteCompleto();
        auto altro = v;
        altro["Cognome"] = "Bianchi";
        banco.scrivi(kFileClienti, {Record(TCliente(), altro), Record(TCliente(), v)});
        FinestraFinta *editor =
            banco.bersaglio("frmClienti", FinestraFinta::ControlliDi(TCliente()));
        // The checkbox is cleared first, so the comparison over every field shows that loading the
        // card sets it again from the Ricontatta value.
        editor->findChild<QCheckBox *>("chkRicontatta")->setChecked(false);
        TfrmTrovaClienti f;
        f.lblMemory()->setText("clienti");
        ScegliRiga(&f, 1); // Rossi, after Bianchi
        for (const Campo &c : TCliente().campi())
            QCOMPARE(editor->testo(c.controllo), Rifila(v[c.nome]).left(c.capacita));
        // As with the "lavoro" key, the editor's txtColore control shows the Telaio field.
        QCOMPARE(editor->testo("txtColore"), QStringLiteral("Telaio_v"));
        QCOMPARE(editor->testo("txtProvRes"), QStringLiteral("RA"));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("2"));
    }

    // The picker loads the listed record behind the line: a later record giving the same line
    // that the criteria left out is never loaded. A key whose window does not exist (yet)
    // writes nothing and the form still closes.
    void sceltaSoloTraLeSchedeElencate()
    {
        auto a = ClienteCompleto();
        a["Ditta"] = "Alfa";
        a["Email"] = "elencata";
        // The two cards differ in Ditta and Email. Email reveals which stored record was loaded,
        // and the "alfa" criterion lists only the first card.
        auto b = a;
        b["Ditta"] = "Beta";
        b["Email"] = "esclusa";
        banco.scrivi(kFileClienti, {Record(TCliente(), a), Record(TCliente(), b)});
        FinestraFinta *editor =
            banco.bersaglio("frmClienti", FinestraFinta::ControlliDi(TCliente()));
        TfrmTrovaClienti f;
        f.lblMemory()->setText("clienti");
        f.Criterio("txtDitta")->setText("alfa");
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lstRecords->count(), 1);
        f.lstRecords->Seleziona(0);
        f.lstRecordsDblClick();
        QCOMPARE(editor->testo("txtEmail"), QStringLiteral("elencata"));
        QCOMPARE(editor->testo("txtDitta"), QStringLiteral("Alfa"));
        // Alfa is stored first, so its position is 1.
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("1"));

        TfrmTrovaClienti g;
        g.lblMemory()->setText("lavoro");
        // The form is shown so that its being hidden after the double-click proves that the form
        // closed itself.
        g.show();
        QVERIFY(g.CercaInArchivio());
        g.lstRecords->Seleziona(0);
        g.lstRecordsDblClick(); // no frmLavoro registered
        QVERIFY(!g.isVisible());
        // The position is still 1 from the first load: a key with no registered window writes
        // nowhere, not even into the customer editor.
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("1"));
    }

    void chiaviFornitori_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("fornitori") << "fornitori";
        QTest::newRow("magazzino") << "magazzino";
        // Keys are compared with case: "Magazzino" matches neither "fornitori" nor "magazzino", so
        // neither window changes.
        QTest::newRow("chiave in maiuscolo non vale") << "Magazzino";
    }

    void chiaviFornitori()
    {
        QFETCH(QString, chiave);
        const auto v = FornitoreCompleto();
        banco.scrivi(kFileFornitori, {Record(TFornitore(), v)});
        FinestraFinta *editor =
            banco.bersaglio("frmFornitori", FinestraFinta::ControlliDi(TFornitore()));
        FinestraFinta *magazzino = banco.bersaglio(
            "frmMagazzino", {"txtFornitore", "txtRecapiti", "txtOrdine", "lblPosizione"});
        // The editor's texts are taken before the pick, so for keys other than "fornitori" every
        // field can be checked as unchanged.
        QStringList prima;
        for (const Campo &c : TFornitore().campi())
            prima << editor->testo(c.controllo);
        TfrmTrovaFornitori f;
        f.lblMemory()->setText(chiave);
        ScegliRiga(&f, 0);
        // At most one of the two flags is true. For the upper-case key both are false, and every
        // comparison below expects the untouched text.
        const bool aFornitori = chiave == "fornitori", aMagazzino = chiave == "magazzino";
        for (int i = 0; i < TFornitore().numeroCampi(); ++i) {
            const Campo &c = TFornitore().campo(i);
            QCOMPARE(editor->testo(c.controllo),
                     aFornitori ? Rifila(v[c.nome]).left(c.capacita) : prima[i]);
        }
        QCOMPARE(editor->testo("lblPosizione"), aFornitori ? "1" : "prima");
        // The "magazzino" key writes the supplier's Ditta, Recapito and Ordine into the stock
        // window, all of them values produced by ValoriDistinti.
        QCOMPARE(magazzino->testo("txtFornitore"), aMagazzino ? "Ditta_v" : "prima");
        QCOMPARE(magazzino->testo("txtRecapiti"), aMagazzino ? "Recapito_v" : "prima");
        QCOMPARE(magazzino->testo("txtOrdine"), aMagazzino ? "Ordine_v" : "prima");
        // An article keeps its own position.
        QCOMPARE(magazzino->testo("lblPosizione"), QStringLiteral("prima"));
    }

    // Two suppliers with the same line: the one stored later is loaded.
    void fornitoriUgualiCaricaIlSuccessivo()
    {
        auto a = FornitoreCompleto();
        auto b = a;
        b["Email"] = "secondo";
        auto c = a;
        c["Ditta"] = "Zeta";
        banco.scrivi(kFileFornitori,
                     {Record(TFornitore(), a), Record(TFornitore(), c), Record(TFornitore(), b)});
        FinestraFinta *editor =
            banco.bersaglio("frmFornitori", FinestraFinta::ControlliDi(TFornitore()));
        TfrmTrovaFornitori f;
        f.lblMemory()->setText("fornitori");
        ScegliRiga(&f, 0);
        QCOMPARE(editor->testo("txtEmail"), QStringLiteral("secondo"));
        QCOMPARE(editor->testo("lblPosizione"), QStringLiteral("3"));
    }

    // Only the exact word ticks a card into the recontact list.
    void ricontattaSoloSi()
    {
        QList<QByteArray> r;
        // Five flag values are tried: "Sì", lower-case "sì", upper-case "SÌ", "No" and empty. Each
        // surname is "C" plus its flag, so the listed line shows which flag passed.
        for (const QString &flag : {QStringLiteral("Sì"), QStringLiteral("sì"),
                                    QStringLiteral("SÌ"), QStringLiteral("No"), QString()})
            r << Record(TCliente(), {{"Cognome", "C" + flag}, {"Ricontatta", flag}});
        banco.scrivi(kFileClienti, r);
        TfrmRicontatta f;
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 1);
        QVERIFY(f.lstRecords->Testo(0).startsWith("CSì "));
        // posizione is the card's 1-based stored position. "CSì" is the first record written, so
        // it is 1.
        QCOMPARE(f.lstRecords->Righe()[0].posizione, 1);
    }

    void righeRicontattaFornitori()
    {
        // The 35-character company name exceeds its column. The expected line keeps its first 30
        // characters, "Ricambi Auto Emilia Romagna S.", and pads each column with spaces.
        banco.scrivi(kFileFornitori,
                     {Record(TFornitore(), {{"Ditta", "Ricambi Auto Emilia Romagna S.r.l.X"},
                                            {"Titolare", "Bianchi"},
                                            {"Recapito", "051"},
                                            {"Questioni", "sollecito"},
                                            {"Note", "no"},
                                            {"Ricontatta", kFlagSi}})});
        TfrmRicontattaFor f;
        f.RiempiElenco();
        QCOMPARE(f.lstRecords->count(), 1);
        // The contact is shown prefixed with "Tel. " and the pending issues come last. The Note
        // value "no" does not appear on the line.
        QCOMPARE(f.lstRecords->Testo(0),
                 QStringLiteral("Ricambi Auto Emilia Romagna S.  Bianchi                         "
                                "Tel. 051                   sollecito"));
    }

    void editoriApronoLaRicerca_data()
    {
        QTest::addColumn<bool>("fornitori");
        QTest::newRow("clienti") << false;
        QTest::newRow("fornitori") << true;
    }

    // Each editor's "Trova" opens its search with its own key; a double-click there loads the
    // card into the editor.
    void editoriApronoLaRicerca()
    {
        QFETCH(bool, fornitori);
        // The focused criterion is the first one of each search form: txtDitta for suppliers and
        // txtCognome for customers, as listed in criteri_data.
        const QString campo = fornitori ? "txtDitta" : "txtCognome";
        if (fornitori)
            banco.scrivi(kFileFornitori, {Record(TFornitore(), {{"Ditta", "Rossi"}}),
                                          Record(TFornitore(), {{"Ditta", "Verdi"}})});
        else
            banco.scrivi(kFileClienti,
                         {Record(TCliente(), {{"Cognome", "Rossi"}, {"Nome", "Anna"}}),
                          Record(TCliente(), {{"Cognome", "Verdi"}, {"Nome", "Ugo"}})});
        Finestre::registra("frmAvvio", new QWidget);
        QWidget *editor;
        if (fornitori)
            editor = new TfrmFornitori;
        else
            editor = new TfrmClienti;
        Finestre::registra(fornitori ? "frmFornitori" : "frmClienti", editor);
        QString classe, chiave;
        // Queued before the editor's button is clicked, because that click blocks in the dialog's
        // exec() until the lambda has run.
        SulDialogo([&](QDialog *d) {
            classe = d->metaObject()->className();
            // The search dialog's parent is the editor that opened it.
            QCOMPARE(d->parentWidget(), editor);
            auto *r = qobject_cast<TSchermataRicerca *>(d);
            QVERIFY(r);
            chiave = r->ChiaveChiamante();
            QCOMPARE(r->focusWidget(), r->Criterio(campo));
            // The lower-case "verdi" still matches "Verdi", so the list holds a single line: the
            // second stored record.
            r->Criterio(campo)->setText("verdi");
            r->btnCerca->click();
            r->lstRecords->Seleziona(0);
            r->lstRecordsDblClick();
        });
        // The click returns only after the dialog has closed, so the values captured by the lambda
        // are ready for the comparisons below.
        editor->findChild<QAbstractButton *>("cmdTrova")->click();
        QCOMPARE(classe, fornitori ? "TfrmTrovaFornitori" : "TfrmTrovaClienti");
        QCOMPARE(chiave, fornitori ? "fornitori" : "clienti");
        QCOMPARE(editor->findChild<QLineEdit *>(campo)->text(), QStringLiteral("Verdi"));
        // "2" is Verdi's stored position, written into the editor together with the card.
        QCOMPARE(editor->findChild<QLabel *>("lblPosizione")->text(), QStringLiteral("2"));
    }

    void editoriApronoGliElenchi_data()
    {
        QTest::addColumn<bool>("fornitori");
        QTest::newRow("clienti") << false;
        QTest::newRow("fornitori") << true;
    }

    // "Da ricontattare" opens the list without a key; a double-click loads into the editor.
    void editoriApronoGliElenchi()
    {
        QFETCH(bool, fornitori);
        // Only Beta is flagged for recontact, so the list has one line. Alfa carries kFlagNo for
        // suppliers and no Ricontatta value for customers.
        if (fornitori)
            banco.scrivi(kFileFornitori,
                         {Record(TFornitore(), {{"Ditta", "Alfa"}, {"Ricontatta", kFlagNo}}),
                          Record(TFornitore(), {{"Ditta", "Beta"}, {"Ricontatta", kFlagSi}})});
        else
            banco.scrivi(kFileClienti,
                         {Record(TCliente(), {{"Cognome", "Alfa"}}),
                          Record(TCliente(), {{"Cognome", "Beta"}, {"Ricontatta", kFlagSi}})});
        Finestre::registra("frmAvvio", new QWidget);
        QWidget *editor;
        if (fornitori)
            editor = new TfrmFornitori;
        else
            editor = new TfrmClienti;
        Finestre::registra(fornitori ? "frmFornitori" : "frmClienti", editor);
        QString classe, chiave;
        int righe = -1;
        SulDialogo([&](QDialog *d) {
            classe = d->metaObject()->className();
            auto *e = qobject_cast<TSchermataElenco *>(d);
            QVERIFY(e);
            chiave = e->lblMemory()->text();
            righe = e->lstRecords->count();
            e->lstRecords->Seleziona(0);
            e->lstRecordsDblClick();
        });
        editor->findChild<QAbstractButton *>("cmdRicontatta")->click();
        QCOMPARE(classe, fornitori ? "TfrmRicontattaFor" : "TfrmRicontatta");
        // The list is opened with no caller key, so lblMemory keeps its default text and the
        // double-click still loads into the editor.
        QCOMPARE(chiave, QStringLiteral("lblMemory"));
        QCOMPARE(righe, 1);
        QCOMPARE(editor->findChild<QLineEdit *>(fornitori ? "txtDitta" : "txtCognome")->text(),
                 QStringLiteral("Beta"));
        QCOMPARE(editor->findChild<QLabel *>("lblPosizione")->text(), QStringLiteral("2"));
        // Beta was stored with kFlagSi, so loading its card ticks the editor's recontact box.
        QVERIFY(editor->findChild<QCheckBox *>("chkRicontatta")->isChecked());
    }

    // The forms as the user sees them, with results listed: every control of the shown panel
    // lies inside the window and no two of them overlap.
    void finestreLeggibili()
    {
        QList<QByteArray> clienti, fornitori;
        // Thirty records of each kind fill the lists. arg(i, 2, 10, '0') pads the number to two
        // digits, so 7 gives "Cognome07" and the names sort in numeric order.
        for (int i = 0; i < 30; ++i) {
            auto c = ClienteCompleto();
            c["Cognome"] = QStringLiteral("Cognome%1").arg(i, 2, 10, QChar('0'));
            clienti << Record(TCliente(), c);
            auto f = FornitoreCompleto();
            f["Ditta"] = QStringLiteral("Ditta%1").arg(i, 2, 10, QChar('0'));
            fornitori << Record(TFornitore(), f);
        }
        banco.scrivi(kFileClienti, clienti);
        banco.scrivi(kFileFornitori, fornitori);
        // When the environment variable names a folder, each checked form is also saved there as a
        // PNG. When it is empty, no file is written.
        const QString cartella = qEnvironmentVariable("BRENNOMAR_CATTURE");
        const auto controlla = [&](QWidget *f, const QString &nome) {
            if (!cartella.isEmpty()) f->grab().save(cartella + "/" + nome + ".png");
            QList<QWidget *> visibili;
            for (QWidget *w : f->findChildren<QWidget *>()) {
                // The form's own controls: its children and those of its panels.
                QWidget *padre = w->parentWidget();
                // Only visible widgets that are direct children of the form, or children of one of
                // its direct children (its panels), are checked. "eff" companions are skipped.
                if (!w->isVisibleTo(f) || (padre != f && padre->parentWidget() != f) ||
                    w->objectName().startsWith("eff"))
                    continue;
                // The widget's rectangle is mapped into form coordinates so that widgets on
                // different panels can be compared.
                const QRect g(w->mapTo(f, QPoint(0, 0)), w->size());
                QVERIFY2(f->rect().contains(g), qPrintable(nome + ": " + w->objectName()));
                // Panels must fit inside the form but are left out of the overlap test, because
                // they contain the other controls.
                if (w->objectName().startsWith("pan")) continue;
                // Each new control is compared against every control kept so far, so every pair is
                // tested once.
                for (QWidget *v : visibili) {
                    const QRect h(v->mapTo(f, QPoint(0, 0)), v->size());
                    QVERIFY2(!g.intersects(h),
                             qPrintable(nome + ": " + w->objectName() + " / " + v->objectName()));
                }
                visibili << w;
            }
        };
        for (bool suFornitori : {false, true}) {
            std::unique_ptr<TSchermataRicerca> f;
            if (suFornitori)
                f = std::make_unique<TfrmTrovaFornitori>();
            else
                f = std::make_unique<TfrmTrovaClienti>();
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            MostraAttesa(f->lblAttendere);
            controlla(f.get(), suFornitori ? "trova_fornitori_criteri" : "trova_clienti_criteri");
            QVERIFY(f->CercaInArchivio());
            f->lstRecords->Seleziona(3);
            controlla(f.get(), suFornitori ? "trova_fornitori_elenco" : "trova_clienti_elenco");
            f->hide();
        }
        for (bool suFornitori : {false, true}) {
            std::unique_ptr<TSchermataElenco> f;
            if (suFornitori)
                f = std::make_unique<TfrmRicontattaFor>();
            else
                f = std::make_unique<TfrmRicontatta>();
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.get()));
            f->lstRecords->Seleziona(3);
            controlla(f.get(), suFornitori ? "ricontatta_fornitori" : "ricontatta_clienti");
            f->hide();
        }
    }

    void stampaConIlTitolo_data()
    {
        // quale picks the form: 0 and 1 are the search forms, 2 the customer recontact list and 3
        // the supplier recontact list.
        QTest::addColumn<int>("quale");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("clienti") << 0 << "Riepilogo clienti";
        QTest::newRow("fornitori") << 1 << "Riepilogo fornitori";
        QTest::newRow("ricontatta") << 2 << "Riepilogo clienti da ricontattare";
        QTest::newRow("ricontatta fornitori") << 3 << "Riepilogo fornitori da ricontattare";
    }

    void stampaConIlTitolo()
    {
        QFETCH(int, quale);
        QFETCH(QString, titolo);
        // w owns whichever form is built, so it is destroyed when the test ends. stampa points at
        // that form's print button.
        std::unique_ptr<QWidget> w;
        QPushButton *stampa = nullptr;
        switch (quale) {
        case 0: {
            auto *f = new TfrmTrovaClienti;
            w.reset(f);
            QVERIFY(f->CercaInArchivio());
            stampa = f->btnStampa;
            break;
        }
        case 1: {
            auto *f = new TfrmTrovaFornitori;
            w.reset(f);
            QVERIFY(f->CercaInArchivio());
            stampa = f->btnStampa;
            break;
        }
        default: {
            // The cast gives both branches of the conditional the common type TSchermataElenco *.
            auto *f = quale == 2 ? static_cast<TSchermataElenco *>(new TfrmRicontatta)
                                 : new TfrmRicontattaFor;
            w.reset(f);
            f->RiempiElenco();
            stampa = f->btnStampa;
        }
        }
        stampa->click();
        // banco.stampe records the prints. Exactly one must be produced, and the title is read
        // from the txtTitolo object of its first entry.
        QCOMPARE(banco.stampe.size(), 1);
        QCOMPARE(banco.stampe[0][0].Oggetto("txtTitolo")->testo, titolo);
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRicerche)
#include "tst_ricerche.moc"
