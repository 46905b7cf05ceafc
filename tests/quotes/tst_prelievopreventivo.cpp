// The quote's article picker against the real quote editor: a row's import button opens it
// with the row's key and quantity, the draw-down rewrites the stock and value of one article
// only, and every refusal leaves the warehouse and the quote as they were.
#include "BancoEditori.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/ImportaMagazzino_PB.h"
#include "quotes/PreventiviBrevi.h"
#include "ui/ListaRighe.h"

namespace
{
QByteArray Articolo(const QString &codice, const QString &giacenza, const QString &costo = "4")
{
    Scheda s(TArticolo());
    s.imposta("Codice", codice);
    s.imposta("Descrizione", "  Pastiglie freno " + codice + " ");
    s.imposta("Marca", "Brembo");
    s.imposta("Prezzo", " 18,40 ");
    s.imposta("Costo", costo);
    s.imposta("Valore", "1,00");
    s.imposta("Giacenza", giacenza);
    s.imposta("Note", "scaffale 3");
    return s.dati();
}

QByteArray Scaricato(const QByteArray &r, const QString &giacenza, const QString &valore)
{
    Scheda s(TArticolo(), r);
    s.imposta("Giacenza", giacenza);
    s.imposta("Valore", valore);
    return s.dati();
}

// The item-row controls of the quote, with what each one holds.
QHash<QString, QString> Righe(QWidget *e)
{
    QHash<QString, QString> r;
    for (int n = 1; n <= kRighePreventivo; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        for (const char *c : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"})
            r.insert(QString::fromLatin1(c) + nn, Testo(e, QString::fromLatin1(c) + nn));
    }
    return r;
}
} // namespace

class TestPrelievoPreventivo : public QObject
{
    Q_OBJECT
    BancoEditori b;
    TfrmPreventiviBrevi *e = nullptr;
    const QByteArray a1 = Articolo("A1", "8");
    const QByteArray b2 = Articolo("B2", "10");

    // A picker with key chiave that has searched the warehouse and selected line riga
    // (A1 is line 0, B2 line 1).
    std::unique_ptr<TfrmImportaMagazzino_PB> Picker(const QString &chiave, int riga)
    {
        auto f = std::make_unique<TfrmImportaMagazzino_PB>(e);
        f->lblMemory()->setText(chiave);
        f->show();
        if (!f->CercaInArchivio()) return nullptr;
        f->lstRecords->Seleziona(riga);
        return f;
    }

private slots:
    void initTestCase()
    {
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        Finestre::registraFabbrica<TfrmImportaMagazzino_PB>("frmImportaMagazzino_PB");
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        b.mostra(e);
        QVERIFY(b.scrivi(kFileMagazzino, b2 + a1));
    }
    void cleanup() { b.chiudi(); }

    // The row's import button: the picker comes with "pre_art_07" and the row's quantity;
    // the draw-down fills code, description and price of row 7 and nothing else of the
    // quote, and rewrites only the stock and value bytes of the article chosen.
    void importaDallaRiga()
    {
        Imposta(e, "txtQuant07", " 2,5 ");
        Imposta(e, "txtPercSconto07", "10");
        QHash<QString, QString> attese = Righe(e);
        QString chiave, quantita;
        QTimer::singleShot(0, [&] {
            auto *f = qobject_cast<TfrmImportaMagazzino_PB *>(QApplication::activeModalWidget());
            QVERIFY(f);
            chiave = f->ChiaveChiamante();
            quantita = f->txtQuant->text();
            QVERIFY(f->CercaInArchivio());
            f->lstRecords->Seleziona(1);
            f->btnAggiornaClick();
        });
        e->ApriMagazzinoRiga(7);
        QCOMPARE(chiave, QStringLiteral("pre_art_07"));
        QCOMPARE(quantita, QStringLiteral("2,5"));
        QVERIFY(b.messaggi.isEmpty());
        attese["txtCodice07"] = "B2";
        attese["txtDesc07"] = "Pastiglie freno B2";
        attese["txtPrezzo07"] = "18,40";
        QCOMPARE(Righe(e), attese);
        QCOMPARE(Testo(e, "txtTotFattura"), QString());
        QCOMPARE(b.leggi(kFileMagazzino), Scaricato(b2, "7,5", "30,00") + a1);
    }

    // The last row, and a row of a later page, with and without the draw-down.
    void righe_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("scarica");
        QTest::newRow("riga 1 con scarico") << 1 << true;
        QTest::newRow("riga 12 senza scarico") << 12 << false;
        QTest::newRow("riga 30 con scarico") << 30 << true;
        QTest::newRow("riga 30 senza scarico") << 30 << false;
    }
    void righe()
    {
        QFETCH(int, riga);
        QFETCH(bool, scarica);
        const QString nn = QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0'));
        QHash<QString, QString> attese = Righe(e);
        auto f = Picker("pre_art_" + nn, 0); // A1
        f->txtQuant->setText("8");
        scarica ? f->btnAggiornaClick() : f->btnNonAggiornareClick();
        QVERIFY(!f->isVisible());
        QVERIFY(b.messaggi.isEmpty());
        attese["txtCodice" + nn] = "A1";
        attese["txtDesc" + nn] = "Pastiglie freno A1";
        attese["txtPrezzo" + nn] = "18,40";
        QCOMPARE(Righe(e), attese);
        // Drawing the whole stock leaves 0 and a value of 0,00.
        QCOMPARE(b.leggi(kFileMagazzino), b2 + (scarica ? Scaricato(a1, "0", "0,00") : a1));
    }

    // Every refusal of the draw-down: its warning, the warehouse and the quote untouched,
    // the picker open for another quantity or the import without the draw-down.
    void rifiuti_data()
    {
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("oltre la giacenza")
            << "8,0001"
            << "8" << TSchermataPrelievo::MessaggioQuantitaEccessiva();
        QTest::newRow("negativa") << "-1"
                                  << "8" << TSchermataPrelievo::MessaggioQuantitaNegativa();
        QTest::newRow("vuota") << ""
                               << "8" << TSchermataPrelievo::MessaggioQuantitaIlleggibile();
        QTest::newRow("non numerica") << "2.5"
                                      << "8" << TSchermataPrelievo::MessaggioQuantitaIlleggibile();
        QTest::newRow("giacenza illeggibile")
            << "1"
            << "otto" << TSchermataPrelievo::MessaggioGiacenzaIlleggibile();
    }
    void rifiuti()
    {
        QFETCH(QString, quantita);
        QFETCH(QString, giacenza);
        QFETCH(QString, messaggio);
        QVERIFY(b.scrivi(kFileMagazzino, b2 + Articolo("A1", giacenza)));
        const QByteArray prima = b.leggi(kFileMagazzino);
        const QHash<QString, QString> righe = Righe(e);
        auto f = Picker("pre_art_03", 0);
        f->txtQuant->setText(quantita);
        f->btnAggiornaClick();
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(b.messaggi[0].testo, messaggio);
        QVERIFY(f->isVisible());
        QCOMPARE(b.leggi(kFileMagazzino), prima);
        QCOMPARE(Righe(e), righe);
        f->btnNonAggiornareClick();
        QVERIFY(!f->isVisible());
        QCOMPARE(b.leggi(kFileMagazzino), prima);
        QCOMPARE(Testo(e, "txtCodice03"), QStringLiteral("A1"));
    }

    // The article was changed on disk between the search and the import: warned, nothing
    // drawn, no row filled.
    void articoloCambiato()
    {
        auto f = Picker("pre_art_04", 1); // B2, record 1
        QByteArray cambiato = Articolo("B2", "3");
        QVERIFY(b.scrivi(kFileMagazzino, cambiato + a1));
        const QHash<QString, QString> righe = Righe(e);
        f->txtQuant->setText("1");
        f->btnAggiornaClick();
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].testo, TSchermataPrelievo::MessaggioSchedaCambiata());
        QVERIFY(!f->isVisible());
        QCOMPARE(b.leggi(kFileMagazzino), cambiato + a1);
        QCOMPARE(Righe(e), righe);
    }

    // A key that names no row of the quote draws no stock.
    void chiaveSenzaRiga_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("riga 31") << "pre_art_31";
        QTest::newRow("riga 00") << "pre_art_00";
        QTest::newRow("maiuscole") << "PRE_ART_01";
        QTest::newRow("chiave della scheda di lavoro") << "lav_art_01";
        QTest::newRow("vuota") << "";
    }
    void chiaveSenzaRiga()
    {
        QFETCH(QString, chiave);
        const QByteArray prima = b.leggi(kFileMagazzino);
        const QHash<QString, QString> righe = Righe(e);
        auto f = Picker(chiave, 0);
        f->txtQuant->setText("1");
        f->btnAggiornaClick();
        QVERIFY(!f->isVisible());
        QCOMPARE(b.leggi(kFileMagazzino), prima);
        QCOMPARE(Righe(e), righe);
    }
};

QTEST_MAIN(TestPrelievoPreventivo)
#include "tst_prelievopreventivo.moc"
