// The job sheet's article picker: each key fills its row of the job sheet and nothing else,
// the draw-down rewrites only the stock and value of the chosen article, and every warning
// leaves the archive and the row as they were.
#include "../ui/ProvaElenchi.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"
#include "jobsheets/ImportaMagazzinoDoc.h"
#include "ui/EditorScheda.h"
#include "ui/ListaRighe.h"

#include <QApplication>
#include <QPushButton>

namespace
{
QString Due(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The controls of the job sheet's item rows, for a stand-in frmLavoro.
QStringList ControlliRighe(int righe, const QString &descrizione = QStringLiteral("txtDescrizione"))
{
    QStringList c;
    for (int n = 1; n <= righe; ++n)
        c << "txtQuant" + Due(n) << "txtCodice" + Due(n) << descrizione + Due(n)
          << "txtPrezzo" + Due(n) << "txtPercSconto" + Due(n) << "chkEs" + Due(n);
    return c;
}

QByteArray Articolo(const QString &codice, const QString &giacenza, const QString &costo = "2,5")
{
    return Record(TArticolo(), {{"Codice", codice},
                                {"Descrizione", "Filtro olio " + codice},
                                {"Marca", "Bosch"},
                                {"Prezzo", " 12,50 "},
                                {"Costo", costo},
                                {"Valore", "1,00"},
                                {"Giacenza", giacenza},
                                {"Note", "scaffale alto"}});
}

// The record of the article with the stock and value the draw-down gives it.
QByteArray Scaricato(const QByteArray &r, const QString &giacenza, const QString &valore)
{
    Scheda s(TArticolo(), r);
    s.imposta("Giacenza", giacenza);
    s.imposta("Valore", valore);
    return s.dati();
}
} // namespace

class TestImportaMagazzino : public QObject
{
    Q_OBJECT
    BancoElenchi banco;
    FinestraFinta *lavoro = nullptr;
    const QByteArray a1 = Articolo("A1", "1");
    const QByteArray b2 = Articolo("B2", "10");
    const QByteArray c3 = Articolo("C3", "5");

    // A picker with key chiave that has searched the archive (lines sorted by code) and
    // selected line riga.
    std::unique_ptr<TfrmImportaMagazzinoDoc> Picker(const QString &chiave, int riga)
    {
        auto f = std::make_unique<TfrmImportaMagazzinoDoc>();
        f->lblMemory()->setText(chiave);
        f->show();
        if (!f->CercaInArchivio()) return nullptr;
        f->lstRecords->Seleziona(riga);
        return f;
    }
    QString Magazzino() const { return banco.percorso(kFileMagazzino); }

private slots:
    void init()
    {
        banco.prepara();
        lavoro = banco.bersaglio("frmLavoro", ControlliRighe(20));
        banco.scrivi(kFileMagazzino, {c3, a1, b2});
    }
    void cleanup() { banco.chiudi(); }

    void testi()
    {
        TfrmImportaMagazzinoDoc f;
        QCOMPARE(f.windowTitle(), QStringLiteral(" Importa articoli da magazzino"));
        const QStringList criteri{"txtCodice",       "txtTipologia", "txtMarca",     "txtModello",
                                  "txtDescrizione",  "txtAccessori", "txtFornitore", "txtDocumento",
                                  "txtCollocazione", "txtNote"};
        QCOMPARE(f.txtCriteri.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(f.txtCriteri[i]->objectName(), criteri[i]);
        QCOMPARE(f.findChild<QLabel *>("titDocumento")->text(),
                 QStringLiteral("Estremi documento di acquisto:"));
        QCOMPARE(f.txtQuant->text(), QStringLiteral("0"));
        QCOMPARE(f.btnAggiorna->text(), QStringLiteral("Importa articolo e aggiorna giacenza"));
        QCOMPARE(f.btnNonAggiornare->text(),
                 QStringLiteral("Importa articolo senza aggiornare giacenza"));
        QCOMPARE(f.findChild<QLabel *>("lblRigo03")->text(),
                 QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
        QVERIFY(f.findChild<QWidget *>("effQuant"));
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 3 schede."));
        QCOMPARE(f.lstRecords->Testi().first(), RigaElencoArticoli(Scheda(TArticolo(), a1)));
    }

    void chiavi_data()
    {
        QTest::addColumn<int>("riga");
        QTest::addColumn<bool>("scarica");
        for (int n = 1; n <= 20; ++n) {
            QTest::addRow("lav_art_%02d senza scarico", n) << n << false;
            QTest::addRow("lav_art_%02d con scarico", n) << n << true;
        }
    }

    // Row NN gets the trimmed code, description and price; nothing else of the sheet moves.
    // Without the draw-down not one byte of the archive changes.
    void chiavi()
    {
        QFETCH(int, riga);
        QFETCH(bool, scarica);
        auto f = Picker("lav_art_" + Due(riga), 1); // B2
        QVERIFY(f);
        f->txtQuant->setText("3");
        if (scarica)
            f->btnAggiornaClick();
        else
            f->btnNonAggiornareClick();
        QVERIFY(!f->isVisible());
        QVERIFY(banco.messaggi.isEmpty());
        for (const QString &c : ControlliRighe(20)) {
            QString atteso = c.startsWith("chk") ? "No" : "prima";
            if (c == "txtCodice" + Due(riga)) atteso = "B2";
            if (c == "txtDescrizione" + Due(riga)) atteso = "Filtro olio B2";
            if (c == "txtPrezzo" + Due(riga)) atteso = "12,50";
            QCOMPARE(lavoro->testo(c), atteso);
        }
        const QByteArray b2dopo = scarica ? Scaricato(b2, "7", "17,50") : b2;
        QCOMPARE(banco.contenuto(kFileMagazzino), c3 + a1 + b2dopo);
    }

    // A key outside the table, or a row the window lacks, fills nothing, so it draws no
    // stock either.
    void chiaveSconosciuta_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::newRow("riga 21") << "lav_art_21";
        QTest::newRow("maiuscole") << "LAV_ART_01";
        QTest::newRow("chiave del preventivo") << "pre_art_01";
        QTest::newRow("riga assente nella finestra") << "lav_art_05";
    }
    void chiaveSconosciuta()
    {
        QFETCH(QString, chiave);
        delete lavoro->findChild<QWidget *>("txtPrezzo05");
        const QByteArray prima = banco.contenuto(kFileMagazzino);
        auto f = Picker(chiave, 1);
        f->txtQuant->setText("10");
        f->btnAggiornaClick();
        QVERIFY(!f->isVisible());
        for (const QString &c : ControlliRighe(20))
            if (c != "txtPrezzo05")
                QCOMPARE(lavoro->testo(c), c.startsWith("chk") ? "No" : "prima");
        QCOMPARE(banco.contenuto(kFileMagazzino), prima);
    }

    void nienteScritto_data()
    {
        QTest::addColumn<QString>("quantita");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("oltre la giacenza")
            << "11" << 1 << TSchermataPrelievo::MessaggioQuantitaEccessiva();
        QTest::newRow("sotto zero") << "-2" << 1 << TSchermataPrelievo::MessaggioQuantitaNegativa();
        QTest::newRow("quantità vuota")
            << "" << 1 << TSchermataPrelievo::MessaggioQuantitaIlleggibile();
        QTest::newRow("quantità illeggibile")
            << "1.5" << 1 << TSchermataPrelievo::MessaggioQuantitaIlleggibile();
        QTest::newRow("giacenza illeggibile")
            << "1" << 3 << TSchermataPrelievo::MessaggioGiacenzaIlleggibile();
        QTest::newRow("nessuna riga scelta")
            << "1" << -1 << TSchermataPrelievo::MessaggioSelezione();
    }

    // Each warning: the archive and the row as they were, the picker still open.
    void nienteScritto()
    {
        QFETCH(QString, quantita);
        QFETCH(int, riga);
        QFETCH(QString, messaggio);
        const QByteArray d4 = Articolo("D4", "tre");
        banco.scrivi(kFileMagazzino, {c3, a1, b2, d4});
        const QByteArray prima = banco.contenuto(kFileMagazzino);
        auto f = Picker("lav_art_05", riga);
        f->txtQuant->setText(quantita);
        f->btnAggiornaClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(banco.messaggi[0].testo, messaggio);
        QVERIFY(f->isVisible());
        QCOMPARE(banco.contenuto(kFileMagazzino), prima);
        QCOMPARE(lavoro->testo("txtCodice05"), QStringLiteral("prima"));
        // The same picker can still import without the draw-down, whatever the quantity.
        if (riga >= 0) {
            f->btnNonAggiornareClick();
            QVERIFY(!f->isVisible());
            QCOMPARE(banco.contenuto(kFileMagazzino), prima);
            QVERIFY(lavoro->testo("txtCodice05") != QStringLiteral("prima"));
        }
    }

    void senzaRigaSceltaSenzaScarico()
    {
        auto f = Picker("lav_art_05", -1);
        f->btnNonAggiornareClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, TSchermataPrelievo::MessaggioSelezione());
        QVERIFY(f->isVisible());
    }

    // The article changed in the archive after the search: warned, nothing written, closed.
    void schedaCambiata_data()
    {
        QTest::addColumn<bool>("scarica");
        QTest::newRow("con scarico") << true;
        QTest::newRow("senza scarico") << false;
    }
    void schedaCambiata()
    {
        QFETCH(bool, scarica);
        auto f = Picker("lav_art_02", 1); // B2, record 3
        banco.riscrivi(kFileMagazzino, 3, Articolo("B2", "4"));
        const QByteArray dopo = banco.contenuto(kFileMagazzino);
        if (scarica)
            f->btnAggiornaClick();
        else
            f->btnNonAggiornareClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, TSchermataPrelievo::MessaggioSchedaCambiata());
        QVERIFY(!f->isVisible());
        QCOMPARE(banco.contenuto(kFileMagazzino), dopo);
        QCOMPARE(lavoro->testo("txtCodice02"), QStringLiteral("prima"));
    }

    // An article moved to another place in the file is still found and drawn there.
    void schedaSpostata()
    {
        auto f = Picker("lav_art_02", 1); // B2
        banco.scrivi(kFileMagazzino, {b2, c3, a1});
        f->txtQuant->setText("1");
        f->btnAggiornaClick();
        QVERIFY(banco.messaggi.isEmpty());
        QCOMPARE(banco.contenuto(kFileMagazzino), Scaricato(b2, "9", "22,50") + c3 + a1);
        QCOMPARE(lavoro->testo("txtCodice02"), QStringLiteral("B2"));
    }

    // The archive cannot be opened at import time: the access message, nothing written, the
    // picker stays open.
    void archivioInaccessibile_data()
    {
        QTest::addColumn<bool>("scarica");
        QTest::newRow("con scarico") << true;
        QTest::newRow("senza scarico") << false;
    }
    void archivioInaccessibile()
    {
        QFETCH(bool, scarica);
        auto f = Picker("lav_art_02", 1);
        QVERIFY(QFile::remove(Magazzino()));
        QVERIFY(QDir().mkpath(Magazzino()));
        if (scarica)
            f->btnAggiornaClick();
        else
            f->btnNonAggiornareClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        QVERIFY(f->isVisible());
        QCOMPARE(lavoro->testo("txtCodice02"), QStringLiteral("prima"));
        QVERIFY(QFileInfo(Magazzino()).isDir());
    }

    void ricercaArchivioInaccessibile()
    {
        QVERIFY(QFile::remove(Magazzino()));
        QVERIFY(QDir().mkpath(Magazzino()));
        TfrmImportaMagazzinoDoc f;
        QVERIFY(!f.CercaInArchivio());
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        QVERIFY(!f.panAvvio->isHidden());
    }

    // A click shows the article behind the line; of two equal lines, the later record.
    void clic()
    {
        Scheda altro(TArticolo(), a1);
        altro.imposta("Costo", "9,99");
        banco.scrivi(kFileMagazzino, {a1, c3, altro.dati()});
        auto f = Picker("lav_art_01", 0);
        QCOMPARE(f->lstRecords->count(), 3);
        f->lstRecordsClick();
        QCOMPARE(f->lblCodice->text(), QStringLiteral("A1"));
        QCOMPARE(f->lblDescrizione->text(), QStringLiteral("Filtro olio A1"));
        QCOMPARE(f->lblGiacenza->text(), QStringLiteral("1"));
        QCOMPARE(f->lblCosto->text(), QStringLiteral("9,99"));
        QCOMPARE(f->lblPosizione->text(), QStringLiteral("3"));
        // The double-click imports nothing and leaves the picker open.
        emit f->lstRecords->doppioClic();
        QVERIFY(f->isVisible());
        QCOMPARE(lavoro->testo("txtCodice01"), QStringLiteral("prima"));
    }

    // Criteria as typed, A-Z ignoring case; a criterion of blanks takes no part.
    void criteri()
    {
        TfrmImportaMagazzinoDoc f;
        f.Criterio("txtMarca")->setText("bOSCH");
        f.Criterio("txtNote")->setText("   ");
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lstRecords->count(), 3);
        TfrmImportaMagazzinoDoc g;
        g.Criterio("txtCodice")->setText("c3");
        QVERIFY(g.CercaInArchivio());
        QCOMPARE(g.lstRecords->Testi(), QStringList{RigaElencoArticoli(Scheda(TArticolo(), c3))});
    }

    void normalizzaQuantita_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("2,50") << "2,50"
                              << "2,5";
        QTest::newRow("007") << "007"
                             << "7";
        QTest::newRow("incollato") << "abc"
                                   << "0";
        QTest::newRow("vuoto") << ""
                               << "";
    }
    // Leaving the quantity, as a click on an import button does.
    void normalizzaQuantita()
    {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        auto f = Picker("lav_art_01", 0);
        QApplication::setActiveWindow(f.get());
        f->txtQuant->setFocus();
        f->txtQuant->setText(testo);
        f->btnAggiorna->setFocus();
        QCOMPARE(f->txtQuant->text(), atteso);
    }
};

QTEST_MAIN(TestImportaMagazzino)
#include "tst_importamagazzino.moc"
