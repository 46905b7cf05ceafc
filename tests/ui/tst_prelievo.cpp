// The article picker pattern on its own: a member is its key table, built from a row count
// and the names of the row controls, so another editor's picker is data alone.
#include "ProvaElenchi.h"

#include "common/Tracciati.h"
#include "ui/ListaRighe.h"
#include "ui/SchermataPrelievo.h"

#include <QApplication>
#include <QTimer>

namespace
{
// A stock record for one article where only code and stock vary, so the expected file after a draw
// is built with this same call and a new stock value.
QByteArray Articolo(const QString &codice, const QString &giacenza)
{
    return Record(TArticolo(), {{"Codice", codice},
                                {"Descrizione", "Candela " + codice},
                                {"Prezzo", "4,20"},
                                {"Costo", "2"},
                                {"Giacenza", giacenza}});
}

// Names every row control of a fake editor, six per row with a two-digit row number: row 7 gives
// txtQuant07, txtCodice07, txtDesc07, txtPrezzo07, txtPercSconto07 and chkEs07, so 30 rows give
// 180 names.
QStringList Controlli(int righe)
{
    QStringList c;
    for (int n = 1; n <= righe; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        c << "txtQuant" + nn << "txtCodice" + nn << "txtDesc" + nn << "txtPrezzo" + nn
          << "txtPercSconto" + nn << "chkEs" + nn;
    }
    return c;
}

// Picker parameters for the quote editor, where the key table alone says which window and which
// three row controls receive the chosen article.
ParametriPrelievo Preventivo()
{
    ParametriPrelievo p;
    p.chiavi = ChiaviRigheArticolo("pre_art_", 30, "frmPreventiviBrevi", "txtCodice", "txtDesc",
                                   "txtPrezzo");
    return p;
}

} // namespace

class TestPrelievo : public QObject
{
    Q_OBJECT
    BancoElenchi banco;
    FinestraFinta *preventivo = nullptr;

private slots:
    void init()
    {
        banco.prepara();
        // altroEditore expects every control left alone to read "prima", and check boxes "No", so
        // these are the texts this fake window starts with.
        preventivo = banco.bersaglio("frmPreventiviBrevi", Controlli(30));
        // N1 with stock 8, then M2 with stock 3; the final file comparison relies on this order.
        banco.scrivi(kFileMagazzino, {Articolo("N1", "8"), Articolo("M2", "3")});
    }
    void cleanup() { banco.chiudi(); }

    void tabellaDelleChiavi()
    {
        const QList<VoceChiave> t = Preventivo().chiavi;
        // One key per row, numbered with two digits from pre_art_01 to pre_art_30.
        QCOMPARE(t.size(), 30);
        QCOMPARE(t[0].chiave, QStringLiteral("pre_art_01"));
        QCOMPARE(t[29].chiave, QStringLiteral("pre_art_30"));
        for (const VoceChiave &v : t)
            QCOMPARE(v.finestra, QStringLiteral("frmPreventiviBrevi"));
        // Index 6 is row 7; its fields come in code, description, price order, matching the three
        // control names passed to ChiaviRigheArticolo.
        QCOMPARE(t[6].campi.size(), 3);
        QCOMPARE(t[6].campi[0].controllo, QStringLiteral("txtCodice07"));
        QCOMPARE(t[6].campi[1].controllo, QStringLiteral("txtDesc07"));
        QCOMPARE(t[6].campi[2].controllo, QStringLiteral("txtPrezzo07"));
    }

    // The labels that show the clicked article are the ones found by name, not the criteria
    // captions; the help lines of both panels keep their own numbers.
    void nomiDeiControlli()
    {
        TSchermataPrelievo f(nullptr, Preventivo());
        QCOMPARE(f.findChild<QLabel *>("lblCodice"), f.lblCodice);
        QCOMPARE(f.findChild<QLabel *>("lblDescrizione"), f.lblDescrizione);
        QCOMPARE(f.findChild<QLabel *>("lblGiacenza"), f.lblGiacenza);
        QCOMPARE(f.findChild<QLabel *>("titCodice")->text(), QStringLiteral("Codice articolo:"));
        QCOMPARE(f.findChild<QLabel *>("titDescrizione")->parent(), f.panAvvio);
        const QStringList righe = {
            "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare "
            "e premere il pulsante Trova.",
            "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
            "nuovo clic su Trova.",
            "Richiamare i dati di una scheda selezionandola con un clic.",
            "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
            "trovare e premere il pulsante Cerca.",
            "Lasciare in bianco tutti gli altri campi.",
            "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."};
        // The help lines are lblRigo01 to lblRigo06; the first three sit on panContainer, the last
        // three on panAvvio.
        for (int i = 0; i < 6; ++i) {
            auto *l = f.findChild<QLabel *>(
                QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            QVERIFY2(l, qPrintable(QString::number(i + 1)));
            QCOMPARE(l->text(), righe[i]);
            QCOMPARE(l->parent(), i < 3 ? f.panContainer : f.panAvvio);
        }
    }

    // The quote's row 30 takes the article drawn from stock; no other control moves. The
    // line is chosen by find-next alone, without a click.
    void altroEditore()
    {
        TSchermataPrelievo f(nullptr, Preventivo());
        // The caller key picks the target: pre_art_30 names row 30 of frmPreventiviBrevi in the
        // key table.
        f.lblMemory()->setText("pre_art_30");
        f.show();
        // With no criteria filled the search lists both articles.
        QVERIFY(f.CercaInArchivio());
        f.txtTrova->setText("n1");
        // The lower-case key still lands on N1, at index 1, while lblCodice stays empty because
        // find-next fills none of the article labels.
        f.btnTrovaClick();
        QCOMPARE(f.lstRecords->Selezionata(), 1);
        QCOMPARE(f.lblCodice->text(), QString());
        f.txtQuant->setText("2");
        // Drawing 2 closes the picker and shows no message.
        f.btnAggiornaClick();
        QVERIFY(!f.isVisible());
        QVERIFY(banco.messaggi.isEmpty());
        for (const QString &c : Controlli(30)) {
            QString atteso = c.startsWith("chk") ? "No" : "prima";
            if (c == "txtCodice30") atteso = "N1";
            if (c == "txtDesc30") atteso = "Candela N1";
            if (c == "txtPrezzo30") atteso = "4,20";
            QCOMPARE(preventivo->testo(c), atteso);
        }
        // N1's stock goes from 8 to 6 and its Valore reads 12,00, which matches 6 pieces at cost
        // 2; M2 is written back unchanged.
        Scheda n1(TArticolo(), Articolo("N1", "6"));
        n1.imposta("Valore", "12,00");
        QCOMPARE(banco.contenuto(kFileMagazzino), n1.dati() + Articolo("M2", "3"));
    }

    // The row opener of any editor: its key, and the row's quantity when there is one.
    void apriMagazzinoRiga_data()
    {
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("atteso");
        // The quantity reaches the picker trimmed: " 2,5 " arrives as "2,5", and a blank one as
        // "0".
        QTest::newRow("quantità della riga") << " 2,5 "
                                             << "2,5";
        QTest::newRow("riga senza quantità") << "  "
                                             << "0";
    }
    void apriMagazzinoRiga()
    {
        QFETCH(QString, quantita);
        QFETCH(QString, atteso);
        QString chiave, quant;
        // The timer fires only once ApriMagazzinoRiga has opened the dialog and entered its modal
        // loop; it reads what the picker received and closes it so the call returns.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TSchermataPrelievo *>(QApplication::activeModalWidget());
            QVERIFY(d);
            chiave = d->ChiaveChiamante();
            quant = d->txtQuant->text();
            d->close();
        });
        ApriMagazzinoRiga(
            preventivo,
            [](QWidget *p) -> QDialog * { return new TSchermataPrelievo(p, Preventivo()); },
            "pre_art_", 30, quantita);
        // Prefix pre_art_ and row 30 give the key pre_art_30.
        QCOMPARE(chiave, QStringLiteral("pre_art_30"));
        QCOMPARE(quant, atteso);
    }
};

QTEST_MAIN(TestPrelievo)
#include "tst_prelievo.moc"
