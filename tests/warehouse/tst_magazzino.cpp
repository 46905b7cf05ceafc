// The warehouse editor: save with its defaults and recomputations, the three price
// computations, refusals that write nothing, the VAT rates of Quadrivel.ini, the web search,
// duplicate, the record card, help and the field behaviours.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "common/Tracciati.h"
#include "ui/AllegaCartella.h"
#include "ui/Dialogo.h"
#include "ui/Guida.h"
#include "warehouse/Magazzino.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

namespace
{
// The archive file the editor saves into and loads from.
const QString kArchivio = QStringLiteral("Magazzino.pro");
// The length of one stored record in the archive. One save leaves the file exactly this size, and
// salvata cuts record k from (k - 1) * kDim, so record 2 starts at byte 4805.
constexpr int kDim = 4805;

using Valori = QList<QPair<QString, QString>>;

// Builds one record's bytes through a Scheda over the TArticolo layout, setting only the named
// fields. It seeds the archive and also gives the exact bytes a save is expected to write.
QByteArray Record(const Valori &valori)
{
    Scheda s(TArticolo());
    for (const auto &[campo, valore] : valori)
        s.imposta(campo, valore);
    return s.dati();
}
} // namespace

// One editor is created for the whole run and reused. init prepares the bench and shows it again,
// so each test starts from what showing does: a new card and the rates reread.
class TestMagazzino : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // Shared by every test; it is never rebuilt between tests.
    TfrmMagazzino *f = nullptr;

    // Reads record k, counted from 1, from the archive as saved, so tests can check stored fields
    // by name.
    Scheda salvata(int k)
    {
        return Scheda(TArticolo(), b.leggi(kArchivio).mid((k - 1) * kDim, kDim));
    }
    // The position label's text: the number of the loaded record, empty while the card is not in
    // the archive.
    QString posizione() { return f->lblPosizione()->text(); }
    // The rate box is a combo, not a line edit, so the tests reach it through this helper.
    QComboBox *iva() { return Figlio<QComboBox>(f, "txtPercIva"); }

private slots:
    // The editor is made once here; cleanupTestCase destroys every window at the end of the run.
    void initTestCase() { f = RegistraEditore("frmMagazzino", &frmMagazzino); }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        // The bench is prepared before showing, so the showing reads the fresh rate file.
        b.prepara();
        b.mostra(f);
    }
    void cleanup() { b.chiudi(); }

    // Checks the title, the focus on the code, one control per layout field, the extra commands,
    // the absence of a preview and the new card's defaults.
    void finestra()
    {
        QCOMPARE(f->windowTitle(), QString(" Brennomar - Magazzino Autoricambi"));
        QVERIFY(Figlio<QLineEdit>(f, "txtCodice")->hasFocus());
        // Each field of the TArticolo layout must have a control of the name the layout gives it.
        for (const Campo &c : TArticolo().campi())
            QVERIFY2(f->findChild<QWidget *>(c.controllo), qPrintable(c.controllo));
        for (const char *n : {"btnAggiungi", "btnSottrai", "btnPneumatici", "btnCalcola",
                              "btnScorpora", "btnValore", "impFornitore", "cmdWeb",
                              "cmdSottoscorta", "cmdEsporta", "memIva01", "memIva02", "memIva03"})
            QVERIFY2(f->findChild<QWidget *>(n), n);
        QVERIFY(!f->findChild<QWidget *>("cmdAnteprima")); // the article card has no preview
        // A new card shows its defaults.
        QCOMPARE(Testo(f, "txtCosto"), QString("0,00"));
        QCOMPARE(Testo(f, "txtPrezzo_con_Iva"), QString("0,00"));
        QCOMPARE(Testo(f, "txtGiacenza"), QString("0"));
        QCOMPARE(Testo(f, "txtSottoscorta"), QString("0"));
        // A new card leaves the rate empty, while the other amounts show their defaults.
        QCOMPARE(Testo(f, "txtPercIva"), QString());
        // Brought to a fixed size. When the capture variable names a folder, a picture of the card
        // is saved there.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        QTest::qWait(20);
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_CATTURE"))
            f->grab().save(qEnvironmentVariable("BRENNOMAR_CATTURE") + "/magazzino.png");
    }

    // A card with the code only: every amount gets its default, then two saves append once
    // and overwrite the same record.
    void soloCodice()
    {
        // The amounts are blanked, so the save itself must put in every default.
        for (const char *c : {"txtGiacenza", "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo",
                              "txtPrezzo_con_Iva"})
            Imposta(f, c, " ");
        // Typed with spaces around it; the code is stored trimmed as "A-100".
        Imposta(f, "txtCodice", " A-100 ");
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata inserita in archivio."));
        QCOMPARE(posizione(), QString("1"));
        // The first save appends one whole record.
        QCOMPARE(b.leggi(kArchivio).size(), kDim);
        // The exact record expected: the amounts at their defaults and an empty rate stored as
        // "0".
        const QByteArray atteso = Record({{"Codice", "A-100"},
                                          {"Costo", "0,00"},
                                          {"Valore", "0,00"},
                                          {"Prezzo", "0,00"},
                                          {"PercIva", "0"},
                                          {"Prezzo_con_Iva", "0,00"},
                                          {"Giacenza", "0"},
                                          {"Sottoscorta", "0"}});
        // Compared as hex, so a mismatch shows the bytes that differ.
        QCOMPARE(Hex(b.leggi(kArchivio)), Hex(atteso));
        // A second save of the same card overwrites record 1: the file stays one record long and
        // holds the new note.
        Imposta(f, "txtNote", "seconda");
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo,
                 QString("Le modifiche apportate alla scheda corrente sono state salvate in "
                         "archivio."));
        QCOMPARE(b.leggi(kArchivio).size(), kDim);
        QCOMPARE(salvata(1).testo("Note"), QString("seconda"));
    }

    // The missing code is reported before the unreadable cost, so the single message is about the
    // code.
    void codiceObbligatorio()
    {
        Imposta(f, "txtCodice", "   ");
        Imposta(f, "txtCosto", "abc"); // the code is asked for first
        // The focus is moved away first, so the check below shows the refusal brings it back to
        // the code.
        Figlio<QLineEdit>(f, "txtNote")->setFocus();
        Clic(f, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.messaggi[0].testo,
                 QString("Attenzione: per salvare la scheda è necessario indicare il codice "
                         "articolo."));
        QVERIFY(Figlio<QLineEdit>(f, "txtCodice")->hasFocus());
        // A refused save must not even create the archive.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
    }

    // What a save stores from the texts on the card: stock rounded, the price with VAT and
    // the value recomputed and rounded to the cent (half up on the double's own value).
    void ricalcoliAlSalvataggio_data()
    {
        // For each row: the texts typed, then what the record stores and the card shows after
        // saving.
        QTest::addColumn<QString>("giacenza");
        QTest::addColumn<QString>("sottoscorta");
        QTest::addColumn<QString>("costo");
        QTest::addColumn<QString>("prezzo");
        QTest::addColumn<QString>("aliquota");
        QTest::addColumn<QString>("salvataGiacenza");
        QTest::addColumn<QString>("salvatoValore");
        QTest::addColumn<QString>("salvatoConIva");
        QTest::addColumn<QString>("salvataAliquota");
        // The double nearest 2,675 lies just below it, so rounding half up on that value gives
        // 2,67. The value is 2,675 × 1 and the price with VAT is 2,675 at rate 0.
        QTest::newRow("2,675 al centesimo") << "1"
                                            << "0"
                                            << "2,675"
                                            << "2,675"
                                            << "0"
                                            << "1"
                                            << "2,67"
                                            << "2,67"
                                            << "0";
        // Likewise the double for 0,015 lies below it and rounds to 0,01. An empty rate is stored
        // as "0".
        QTest::newRow("0,015 al centesimo") << "1"
                                            << "0"
                                            << "0,015"
                                            << "0,015"
                                            << ""
                                            << "1"
                                            << "0,01"
                                            << "0,01"
                                            << "0";
        // 0,125 is exact as a double, so it rounds up to 0,13.
        QTest::newRow("0,125 sale") << "1"
                                    << "0"
                                    << "0,125"
                                    << "0,125"
                                    << "0"
                                    << "1"
                                    << "0,13"
                                    << "0,13"
                                    << "0";
        // Stock 2,6 is stored as 3, and the value uses the rounded stock: 1,5 × 3 = 4,50. The
        // price 10 at 22% gives 12,20.
        QTest::newRow("giacenza 2,6") << "2,6"
                                      << "4,5"
                                      << "1,5"
                                      << "10"
                                      << "22"
                                      << "3"
                                      << "4,50"
                                      << "12,20"
                                      << "22";
        // 9,99 × 1,22 = 12,1878, which gives 12,19. The value is 2,50 × 2 = 5,00, and the rate is
        // stored as typed, "22,00".
        QTest::newRow("prezzo 9,99 al 22") << "2"
                                           << "1"
                                           << "2,50"
                                           << "9,99"
                                           << "22,00"
                                           << "2"
                                           << "5,00"
                                           << "12,19"
                                           << "22,00";
        // A negative stock is kept: -3 × 2 = -6,00.
        QTest::newRow("giacenza negativa") << "-3"
                                           << "0"
                                           << "2"
                                           << "0"
                                           << "0"
                                           << "-3"
                                           << "-6,00"
                                           << "0,00"
                                           << "0";
        // -2,5 rounds away from zero to -3, so the value is -3 × 1 = -3,00.
        QTest::newRow("negativa a metà") << "-2,5"
                                         << "0"
                                         << "1"
                                         << "0"
                                         << "0"
                                         << "-3"
                                         << "-3,00"
                                         << "0,00"
                                         << "0";
        // A rate of -100 gives 10 × (1 - 1) = 0,00 and is stored as typed.
        QTest::newRow("aliquota -100") << "0"
                                       << "0"
                                       << "0"
                                       << "10"
                                       << "-100"
                                       << "0"
                                       << "0,00"
                                       << "0,00"
                                       << "-100";
        // 10 × (1 + 100/100) = 20,00, while the rate is stored one character shorter than typed,
        // as "100,0".
        QTest::newRow("aliquota 100,00 tagliata") << "0"
                                                  << "0"
                                                  << "0"
                                                  << "10"
                                                  << "100,00"
                                                  << "0"
                                                  << "0,00"
                                                  << "20,00"
                                                  << "100,0";
    }
    // Value 999 is typed only to show that the save recomputes it from cost and stock instead of
    // keeping it.
    void ricalcoliAlSalvataggio()
    {
        QFETCH(QString, giacenza);
        QFETCH(QString, sottoscorta);
        QFETCH(QString, costo);
        QFETCH(QString, prezzo);
        QFETCH(QString, aliquota);
        Imposta(f, "txtCodice", "X");
        Imposta(f, "txtGiacenza", giacenza);
        Imposta(f, "txtSottoscorta", sottoscorta);
        Imposta(f, "txtCosto", costo);
        Imposta(f, "txtValore", "999");
        Imposta(f, "txtPrezzo", prezzo);
        Imposta(f, "txtPercIva", aliquota);
        Clic(f, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata inserita in archivio."));
        // The first and only record written by this row's save.
        const Scheda s = salvata(1);
        QTEST(s.testo("Giacenza"), "salvataGiacenza");
        QTEST(s.testo("Valore"), "salvatoValore");
        QTEST(s.testo("Prezzo_con_Iva"), "salvatoConIva");
        QTEST(s.testo("PercIva"), "salvataAliquota");
        QCOMPARE(s.testo("Costo"), costo); // stored as typed: the field was never left
        // The card shows what was stored.
        QTEST(Testo(f, "txtGiacenza"), "salvataGiacenza");
        QTEST(Testo(f, "txtValore"), "salvatoValore");
    }

    // The three computations on their own, with the VAT of -100 among them.
    void calcoli_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<Valori>("prima");
        QTest::addColumn<Valori>("dopo");
        // 10 × 1,22 = 12,20, and the rate text stays "22".
        QTest::newRow("Calcola 10 al 22")
            << "btnCalcola" << Valori{{"txtPrezzo", "10"}, {"txtPercIva", "22"}}
            << Valori{{"txtPrezzo_con_Iva", "12,20"}, {"txtPercIva", "22"}};
        // Empty fields get their defaults and the computation gives 0,00 without a warning.
        QTest::newRow("Calcola vuoti")
            << "btnCalcola"
            << Valori{{"txtPrezzo", ""}, {"txtPercIva", ""}, {"txtPrezzo_con_Iva", ""}}
            << Valori{{"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}};
        // Calcola accepts -100 and gives 0,00, whereas Scorpora refuses it in valoriRifiutati.
        QTest::newRow("Calcola -100")
            << "btnCalcola" << Valori{{"txtPrezzo", "10"}, {"txtPercIva", "-100"}}
            << Valori{{"txtPrezzo_con_Iva", "0,00"}};
        // 12,20 / 1,22 = 10,00, and the rate "22,00" is rewritten as "22".
        QTest::newRow("Scorpora 12,20 al 22,00")
            << "btnScorpora" << Valori{{"txtPrezzo_con_Iva", "12,20"}, {"txtPercIva", "22,00"}}
            << Valori{{"txtPrezzo", "10,00"}, {"txtPercIva", "22"}};
        // 100 / 1,22 = 81,967…, which gives 81,97.
        QTest::newRow("Scorpora 100 al 22")
            << "btnScorpora" << Valori{{"txtPrezzo_con_Iva", "100"}, {"txtPercIva", "22"}}
            << Valori{{"txtPrezzo", "81,97"}};
        // 5 / (1 - 0,5) = 10,00.
        QTest::newRow("Scorpora -50")
            << "btnScorpora" << Valori{{"txtPrezzo_con_Iva", "5"}, {"txtPercIva", "-50"}}
            << Valori{{"txtPrezzo", "10,00"}, {"txtPercIva", "-50"}};
        // 2,50 × 3 = 7,50.
        QTest::newRow("Calcola valore")
            << "btnValore" << Valori{{"txtCosto", "2,50"}, {"txtGiacenza", "3"}}
            << Valori{{"txtValore", "7,50"}};
        // Empty cost and stock get their defaults, and the value is 0,00.
        QTest::newRow("Calcola valore vuoti")
            << "btnValore" << Valori{{"txtCosto", ""}, {"txtGiacenza", ""}, {"txtValore", ""}}
            << Valori{{"txtCosto", "0,00"}, {"txtGiacenza", "0"}, {"txtValore", "0,00"}};
    }
    // Types the row's values, clicks once, and checks only the listed fields, with no message at
    // all.
    void calcoli()
    {
        QFETCH(QString, pulsante);
        QFETCH(Valori, prima);
        QFETCH(Valori, dopo);
        for (const auto &[c, v] : prima)
            Imposta(f, c, v);
        Clic(f, pulsante);
        QCOMPARE(b.messaggi.size(), 0);
        for (const auto &[c, v] : dopo)
            QCOMPARE(Testo(f, c), v);
    }

    // A value a computation or the save refuses: one warning, the focus on what to mend and
    // nothing written. A value that cannot be read is named and no field changes; readable
    // prices that allow no result get the computation's own warning and reset the prices.
    void valoriRifiutati_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<Valori>("valori");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("fuoco");
        QTest::addColumn<bool>("azzera");
        // The closing sentence of each computation's warning, which names its own button.
        const QString calcola = "Inserire correttamente il prezzo e l'aliquota IVA prima di "
                                "premere il pulsante Calcola.";
        const QString scorpora = "Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA "
                                 "prima di premere il pulsante Scorpora.";
        const QString valore = "Inserire correttamente il costo e la giacenza prima di premere "
                               "il pulsante Calcola valore.";
        const QString salva = "Correggere il valore prima di salvare la scheda.";
        // A row where one field cannot be read. The warning names the field by its caption, the
        // focus goes to that field, and no field changes (azzera false).
        const auto illeggibile = [](const char *riga, const char *pulsante, const char *campo,
                                    const char *testo, const char *nome, const QString &seguito) {
            QTest::newRow(riga) << pulsante << Valori{{campo, testo}}
                                << QString("Attenzione: il campo \"%1\" non contiene un valore "
                                           "numerico valido.\r\n\r\n")
                                           .arg(nome) +
                                       seguito
                                << campo << false;
        };
        // A row whose values read but give no result. The generic warning appears, the focus goes
        // to the price with VAT, and the three price fields are reset.
        const auto nonValidi = [](const char *riga, const char *pulsante, const Valori &valori,
                                  const QString &seguito) {
            QTest::newRow(riga) << pulsante << valori
                                << "Attenzione: valori non validi.\r\n\r\n" + seguito
                                << "txtPrezzo_con_Iva" << true;
        };
        // Two commas make the price unreadable.
        illeggibile("Calcola prezzo", "btnCalcola", "txtPrezzo", "1,2,3", "Prezzo", calcola);
        illeggibile("Calcola aliquota", "btnCalcola", "txtPercIva", "ventidue", "Perc. IVA",
                    calcola);
        // A point is not accepted as the decimal sign, so "1.5" is unreadable.
        illeggibile("Calcola con IVA", "btnCalcola", "txtPrezzo_con_Iva", "1.5", "Prezzo con IVA",
                    calcola);
        illeggibile("Scorpora con IVA", "btnScorpora", "txtPrezzo_con_Iva", "12a", "Prezzo con IVA",
                    scorpora);
        // Trailing letters make the rate unreadable even when its digits are -100.
        illeggibile("Scorpora aliquota", "btnScorpora", "txtPercIva", "-100a", "Perc. IVA",
                    scorpora);
        illeggibile("Calcola valore costo", "btnValore", "txtCosto", "-", "Costo", valore);
        illeggibile("Calcola valore giacenza", "btnValore", "txtGiacenza", "3 pezzi", "Giacenza",
                    valore);
        illeggibile("Salva costo", "cmdSalva", "txtCosto", "1,2,3", "Costo", salva);
        illeggibile("Salva giacenza", "cmdSalva", "txtGiacenza", "x", "Giacenza", salva);
        // The threshold field is named "Avviso sottoscorta" in the warning.
        illeggibile("Salva sottoscorta", "cmdSalva", "txtSottoscorta", "1e", "Avviso sottoscorta",
                    salva);
        illeggibile("Salva prezzo", "cmdSalva", "txtPrezzo", ",,", "Prezzo", salva);
        illeggibile("Salva aliquota", "cmdSalva", "txtPercIva", "4,,5", "Perc. IVA", salva);
        // Scorpora at -100 would divide by 1 + (-100)/100 = 0, so it is refused.
        nonValidi("Scorpora -100", "btnScorpora", {{"txtPercIva", "-100"}}, scorpora);
        // "-100,00" is refused the same way, even with an empty price with VAT.
        nonValidi("Scorpora -100,00", "btnScorpora",
                  {{"txtPercIva", "-100,00"}, {"txtPrezzo_con_Iva", ""}}, scorpora);
        // Readable values so large that Calcola gives no result it can show.
        nonValidi("Calcola oltre i numeri", "btnCalcola",
                  {{"txtPrezzo", "1E300"}, {"txtPercIva", "1E10"}}, calcola);
        // The save refuses the same values with Calcola's warning, since it recomputes the price
        // with VAT itself.
        nonValidi("Salva oltre i numeri", "cmdSalva",
                  {{"txtPrezzo", "1E300"}, {"txtPercIva", "1E10"}}, calcola);
    }
    // Types a whole valid card, then the row's values, clicks once, and checks the one warning,
    // the focus and every field's text.
    void valoriRifiutati()
    {
        QFETCH(QString, pulsante);
        QFETCH(Valori, valori);
        QFETCH(bool, azzera);
        const Valori carta = {{"txtCodice", "A1"},     {"txtGiacenza", "4"},
                              {"txtSottoscorta", "1"}, {"txtCosto", "2,00"},
                              {"txtValore", "8,00"},   {"txtPrezzo", "10,00"},
                              {"txtPercIva", "22"},    {"txtPrezzo_con_Iva", "12,20"}};
        const Valori azzerati = {
            {"txtPrezzo", "0,00"}, {"txtPercIva", "0"}, {"txtPrezzo_con_Iva", "0,00"}};
        QHash<QString, QString> attesi;
        // The order sets who wins: the row's values override the card, and the resets override
        // both.
        for (const auto &[c, v] : carta + valori + (azzera ? azzerati : Valori()))
            attesi[c] = v;
        for (const auto &[c, v] : carta + valori)
            Imposta(f, c, v);
        // The focus is moved away first, so the check shows it was sent to the field to mend.
        Figlio<QLineEdit>(f, "txtNote")->setFocus();
        Clic(f, pulsante);
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
        QTEST(b.messaggi[0].testo, "messaggio");
        QFETCH(QString, fuoco);
        QVERIFY(f->findChild<QWidget *>(fuoco)->hasFocus());
        for (auto it = attesi.cbegin(); it != attesi.cend(); ++it)
            QCOMPARE(Testo(f, it.key()), it.value());
        // Nothing is written and the card gets no position.
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));
        QCOMPARE(posizione(), QString());
    }

    // An archive that cannot be opened: the access warning, nothing else changes.
    void archivioInaccessibile()
    {
        // A folder in place of the archive makes both saving and loading fail.
        QVERIFY(QDir().mkdir(b.percorso(kArchivio)));
        Imposta(f, "txtCodice", "A1");
        // Each command in turn must give the access warning MessaggioAccesso returns.
        for (const char *c : {"cmdSalva", "cmdUltimo"}) {
            Clic(f, c);
            QCOMPARE(b.messaggi.size(), 1);
            QCOMPARE(int(b.messaggi[0].tipo), int(Messaggi::Tipo::Avviso));
            QCOMPARE(b.ultimo().testo, TfrmMagazzino::MessaggioAccesso());
        }
        // The typed code survives and the card gets no position.
        QCOMPARE(Testo(f, "txtCodice"), QString("A1"));
        QCOMPARE(posizione(), QString());
    }

    // A damaged archive: a cut-off last record is not a card, a length byte beyond its field
    // reads as the field's capacity; an unreadable stored amount is kept until the user
    // corrects it.
    void archivioDanneggiato()
    {
        // A stored cost of "abc" and stock 2; the first byte is then overwritten.
        QByteArray dati = Record({{"Codice", "A1"}, {"Costo", "abc"}, {"Giacenza", "2"}});
        dati[0] = char(0xFF);
        // 100 trailing bytes form a cut-off record after the whole one.
        QVERIFY(b.scrivi(kArchivio, dati + QByteArray(100, 'x')));
        // "Last" lands on record 1, so the cut-off tail counts as no record.
        Clic(f, "cmdUltimo");
        QCOMPARE(posizione(), QString("1"));
        QCOMPARE(Testo(f, "txtCodice"), QString("A1")); // the zeros after it are trimmed
        QCOMPARE(Testo(f, "txtCosto"), QString("abc"));
        b.messaggi.clear();
        // The save refuses the stored "abc", naming "Costo", and the first record's bytes stay as
        // written.
        Clic(f, "cmdSalva");
        QVERIFY(b.ultimo().testo.contains("\"Costo\""));
        QCOMPARE(b.leggi(kArchivio).left(kDim), dati);
        // Once the cost reads, the save recomputes the value: 1,5 × 2 = 3,00.
        Imposta(f, "txtCosto", "1,5");
        Clic(f, "cmdSalva");
        QCOMPARE(salvata(1).testo("Valore"), QString("3,00"));
    }

    // A number longer than its field is refused rather than cut into another value.
    void numeroTroppoLungo()
    {
        Imposta(f, "txtCodice", "A1");
        // 999999999999 × 99999 = 99998999999900001, far more digits than txtValore's 15 can hold,
        // so the save refuses and sends the focus to the value.
        Imposta(f, "txtCosto", "999999999999");
        Imposta(f, "txtGiacenza", "99999");
        Clic(f, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY2(b.messaggi[0].testo.startsWith("Attenzione: il valore del campo \"Valore (costo "
                                                "x giacenza)\" ha troppe cifre"),
                 qPrintable(b.messaggi[0].testo));
        QVERIFY(Figlio<QLineEdit>(f, "txtValore")->hasFocus());
        QVERIFY(!QFile::exists(b.percorso(kArchivio)));

        // A stored article with a stock that no longer fits is not touched either.
        QVERIFY(b.scrivi(kArchivio, Record({{"Codice", "B"}, {"Giacenza", "7"}})));
        // Loads the stored article B with stock 7.
        Clic(f, "cmdPrimo");
        // Sixteen digits, one more than txtGiacenza's 15, so the save is refused and the stored 7
        // stays.
        Imposta(f, "txtGiacenza", "1234567890123456");
        b.messaggi.clear();
        Clic(f, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.messaggi[0].testo.contains("\"Giacenza\""));
        QCOMPARE(salvata(1).testo("Giacenza"), QString("7"));
    }

    // The VAT rates: read on each showing, defaults in place of missing, zero or unreadable
    // rates; the file is never written.
    void aliquoteIva_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no file; "DIR": a folder of that name
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QStringList>("memorie");
        // The rates used when the file gives none.
        const QStringList predefinite = {"22,00", "10,00", "5,00"};
        // memorie are the texts of memIva01 to memIva03: what the file holds for each key, empty
        // when the key is missing.
        QTest::newRow("senza file") << QByteArray() << predefinite << QStringList{"", "", ""};
        QTest::newRow("cartella") << QByteArray("DIR") << predefinite << QStringList{"", "", ""};
        // The value is trimmed to "4", in the list and in its memory alike.
        QTest::newRow("una chiave")
            << QByteArray("[Aliquote IVA]\r\nAliquota 2=  4  \r\n")
            << QStringList{"22,00", "4", "5,00"} << QStringList{"", "4", ""};
        // 0,00 and abc fall back to the defaults in the list, yet their memories keep the raw
        // text; 21 is used as given.
        QTest::newRow("zero e illeggibile")
            << QByteArray(
                   "[Aliquote IVA]\r\nAliquota 1=0,00\r\nAliquota 2=abc\r\nAliquota 3=21\r\n")
            << QStringList{"22,00", "10,00", "21"} << QStringList{"0,00", "abc", "21"};
        // A key outside the "Aliquote IVA" section is not read.
        QTest::newRow("altra sezione")
            << QByteArray("[Altro]\r\nAliquota 1=4\r\n") << predefinite << QStringList{"", "", ""};
        // An explicit length of 12, so the embedded NUL byte stays in the data.
        QTest::newRow("spazzatura")
            << QByteArray("\x00\xff\x01[[[=\r\n===", 12) << predefinite << QStringList{"", "", ""};
    }
    void aliquoteIva()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, voci);
        QFETCH(QStringList, memorie);
        // "DIR" puts a folder where the ini file would be.
        if (ini == "DIR")
            QVERIFY(QDir().mkdir(b.percorso("Quadrivel.ini")));
        else if (!ini.isEmpty())
            QVERIFY(b.scrivi("Quadrivel.ini", ini));
        b.mostra(f);
        QCOMPARE(TabellaCampi::Voci(iva()), voci);
        // After showing, no rate is selected and the box text is empty.
        QCOMPARE(iva()->currentIndex(), -1);
        QCOMPARE(iva()->currentText(), QString());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Testo(f, QStringLiteral("memIva0%1").arg(i + 1)), memorie[i]);
        // The file's bytes are unchanged after showing, since the editor never writes it.
        if (ini != "DIR") QCOMPARE(b.leggi("Quadrivel.ini"), ini);
        // Read again on the next showing.
        if (ini == "DIR")
            QDir().rmdir(b.percorso("Quadrivel.ini"));
        else
            QFile::remove(b.percorso("Quadrivel.ini"));
        // Lower-case section and key names with bare line feeds still count, and the next showing
        // rereads the file: rate 3 becomes 8.
        QVERIFY(b.scrivi("Quadrivel.ini", "[aliquote iva]\nALIQUOTA 3=8\n"));
        b.mostra(f);
        QCOMPARE(TabellaCampi::Voci(iva()).value(2), QString("8"));
    }

    // The web search opens a URL whose query value is the make and model, encoded.
    void ricercaWeb_data()
    {
        QTest::addColumn<QString>("marca");
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QString>("query"); // as encoded in the address
        // Make and model are trimmed and joined with one space: "Pirelli" and "P Zero" give
        // "Pirelli%20P%20Zero".
        QTest::newRow("modello di due parole") << " Pirelli "
                                               << "P Zero "
                                               << "Pirelli%20P%20Zero";
        // An empty model still leaves the joining space, encoded as a trailing %20.
        QTest::newRow("senza modello") << "Bosch"
                                       << ""
                                       << "Bosch%20";
        // &, the double quote, # and % are encoded as %26, %22, %23 and %25, so they cannot break
        // the query.
        QTest::newRow("caratteri speciali") << "A&B \"x\""
                                            << "#1 100%"
                                            << "A%26B%20%22x%22%20%231%20100%25";
    }
    void ricercaWeb()
    {
        QFETCH(QString, marca);
        QFETCH(QString, modello);
        QFETCH(QString, query);
        Imposta(f, "txtMarca", marca);
        Imposta(f, "txtModello", modello);
        Clic(f, "cmdWeb");
        QCOMPARE(b.messaggi.size(), 0);
        // Exactly one address is opened, handed over in double quotes.
        QCOMPARE(b.aperti, QStringList{"\"https://www.google.com/search?q=" + query + "\""});
        // The shell opens it as a web address whose query reads back the texts as typed.
        const QUrl url = Shell::inUrl(b.aperti[0]);
        QCOMPARE(url.scheme(), QString("https"));
        QCOMPARE(url.host(), QString("www.google.com"));
        QCOMPARE(url.path(), QString("/search"));
        // Decoded, the query value is the trimmed make, a space and the trimmed model.
        QCOMPARE(QUrlQuery(url).queryItemValue("q", QUrl::FullyDecoded),
                 marca.trimmed() + " " + modello.trimmed());
    }

    // A blank make refuses the search, puts the focus on the make and opens nothing.
    void ricercaWebSenzaMarca()
    {
        Imposta(f, "txtMarca", "  ");
        Imposta(f, "txtModello", "P Zero");
        Clic(f, "cmdWeb");
        QCOMPARE(b.ultimo().testo,
                 QString("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                         "compilare il campo relativo alla marca dell'articolo."));
        QVERIFY(Figlio<QLineEdit>(f, "txtMarca")->hasFocus());
        QVERIFY(b.aperti.isEmpty());
    }

    // The pickers and lists of other windows are opened by their registered names, with the
    // caller key the warehouse is known by; a name without a dialog stays silent.
    void comandiPerNome()
    {
        QStringList aperti;
        const QStringList nomi = {"frmTrovaFornitori", "frmTrovaMagazzino", "frmSottoscorta",
                                  "frmExpMagazzino"};
        // Nothing is registered yet, so this click finds no dialog, gives no message and is not
        // recorded.
        Clic(f, "cmdTrova"); // nothing registered yet
        for (const QString &nome : nomi)
            Finestre::registraFabbrica(nome, [&aperti, nome](QWidget *p) -> QDialog * {
                auto *d = new Dialogo(p);
                QTimer::singleShot(0, d, [d, nome, &aperti] {
                    aperti << nome + "/" + d->ChiaveChiamante();
                    d->done(QDialog::Accepted);
                });
                return d;
            });
        // Clicked in the same order as nomi, so the record lines up: pickers get the key
        // "magazzino" and the lists get "lblMemory".
        for (const char *c : {"impFornitore", "cmdTrova", "cmdSottoscorta", "cmdEsporta"})
            Clic(f, c);
        // The factories are removed, so later tests again see no dialog for these names.
        for (const QString &nome : nomi)
            Finestre::registraFabbrica(nome, {});
        QCOMPARE(aperti, QStringList({"frmTrovaFornitori/magazzino", "frmTrovaMagazzino/magazzino",
                                      "frmSottoscorta/lblMemory", "frmExpMagazzino/lblMemory"}));
        QCOMPARE(b.messaggi.size(), 0);
    }

    // The attachments dialog opens with the card's slots and writes them back by its key.
    void allegati()
    {
        Imposta(f, "lblFile01", " listino.pdf ");
        Imposta(f, "lblDesc01", "Listino");
        // Runs once the attachments dialog is modal. It checks the key and the trimmed first file,
        // types a description with spaces and applies.
        QTimer::singleShot(0, this, [] {
            auto *d = qobject_cast<TfrmAllegaCartella *>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->ChiaveChiamante(), QString("magazzino"));
            QCOMPARE(d->txtFile[0]->text(), QString("listino.pdf"));
            d->txtDesc[0]->setText(" Listino 2024 ");
            d->btnApplica->click();
        });
        Clic(f, "cmdFile");
        // The description comes back trimmed and the file unchanged.
        QCOMPARE(Testo(f, "lblDesc01"), QString("Listino 2024"));
        QCOMPARE(Testo(f, "lblFile01"), QString("listino.pdf"));
    }

    // Duplicate keeps the card but no attachments and no folder; the folder text of a stored
    // record survives load and save.
    void duplicaECartella()
    {
        // A stored article with a folder, its description, one file and Consumo "B".
        QVERIFY(b.scrivi(kArchivio, Record({{"Codice", "A1"},
                                            {"Giacenza", "5"},
                                            {"Cartella", "C:\\doc"},
                                            {"CartellaDesc", "Documenti"},
                                            {"File1", "f.pdf"},
                                            {"Consumo", "B"}})));
        Clic(f, "cmdPrimo");
        QCOMPARE(Testo(f, "lblCartella"), QString("C:\\doc"));
        b.messaggi.clear();
        // Saved back as record 1, the folder texts are kept.
        Clic(f, "cmdSalva");
        QCOMPARE(salvata(1).testo("Cartella"), QString("C:\\doc"));
        QCOMPARE(salvata(1).testo("CartellaDesc"), QString("Documenti"));

        // Duplicate reports with an information message and clears the folder, the attachment and
        // the position. The next save therefore appends record 2 instead of overwriting record 1.
        Clic(f, "cmdDuplica");
        QCOMPARE(int(b.ultimo().tipo), int(Messaggi::Tipo::Informazione));
        for (const char *c : {"lblCartella", "lblCartellaDesc", "lblFile01", "lblPosizione"})
            QCOMPARE(Testo(f, c), QString());
        QCOMPARE(Testo(f, "memConsumo"), QString("B"));
        Clic(f, "cmdSalva");
        QCOMPARE(posizione(), QString("2"));
        const Scheda copia = salvata(2);
        QCOMPARE(copia.testo("Codice"), QString("A1"));
        QCOMPARE(copia.testo("Giacenza"), QString("5"));
        QCOMPARE(copia.testo("Consumo"), QString("B"));
        QCOMPARE(copia.testo("Cartella"), QString());
        QCOMPARE(copia.testo("File1"), QString());

        // New empties the folder labels too.
        Clic(f, "cmdPrimo");
        // New, run from a loaded record, clears the folder label and restores the amount defaults.
        Clic(f, "cmdNuovo");
        QCOMPARE(Testo(f, "lblCartella"), QString());
        QCOMPARE(Testo(f, "txtCosto"), QString("0,00"));
    }

    // The record card: the article's 24 rows, and Articolo.pdf.
    void schedaStampata()
    {
        // The print order, which differs from the Return ring: here cost and value come before the
        // threshold.
        const QStringList controlli = {
            "txtCodice",      "txtTipologia",      "txtMarca",        "txtModello",
            "txtDescrizione", "txtAccessori",      "txtFornitore",    "txtRecapiti",
            "txtData",        "txtDocumento",      "txtOrdine",       "txtGiacenza",
            "txtCosto",       "txtValore",         "txtSottoscorta",  "txtPrezzo",
            "txtPercIva",     "txtPrezzo_con_Iva", "txtCollocazione", "memConsumo",
            "memAderenza",    "memRumore",         "memOnde",         "txtNote"};
        const QStringList titoli = {"Codice articolo:",
                                    "Tipologia:",
                                    "Marca:",
                                    "Modello:",
                                    "Descrizione:",
                                    "Accessori:",
                                    "Fornitore:",
                                    "Recapito preferenziale:",
                                    "Data acquisto:",
                                    "Documento acquisto:",
                                    "Modalità ordine merce:",
                                    "Giacenza:",
                                    "Costo:",
                                    "Valore (costo x giacenza):",
                                    "Preavviso sottoscorta:",
                                    "Prezzo:",
                                    "Aliquota IVA:",
                                    "Prezzo con IVA:",
                                    "Collocazione in magazzino:",
                                    "Consumo pneumatici:",
                                    "Aderenza pneumatici:",
                                    "Rumorosità pneumatici:",
                                    "Onde nere pneumatici:",
                                    "Note:"};
        // Each text carries spaces and an "è"; the print must show it trimmed with the accent
        // intact.
        for (int i = 0; i < 24; ++i)
            Imposta(f, controlli[i], QString::fromUtf8(" valore %1 è ").arg(i + 1));
        Clic(f, "cmdStampa");
        QCOMPARE(b.stampe.size(), 1);
        const PaginaReport &p = b.stampe[0][0];
        QCOMPARE(p.Oggetto("txtTitolo")->testo, QString("SCHEDA ARTICOLO"));
        for (int k = 1; k <= 24; ++k) {
            // Report objects are numbered with two digits, 01 to 24.
            const QString n = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
            QCOMPARE(p.Oggetto("titCampo" + n)->testo, titoli[k - 1]);
            QCOMPARE(p.Oggetto("txtCampo" + n)->testo, QString::fromUtf8("valore %1 è").arg(k));
        }
        // The answer given to the question cmdPDF asks. With Yes the PDF is written and then
        // opened, its quoted path reaching the shell.
        b.risposta = QMessageBox::Yes;
        Clic(f, "cmdPDF");
        QVERIFY(QFileInfo(b.percorso("Articolo.pdf")).size() > 0);
        QCOMPARE(b.aperti, QStringList{"\"" + b.percorso("Articolo.pdf") + "\""});
    }

    void guida()
    {
        // Paragraphs are split on blank CRLF lines; some of them end with a space.
        const auto [argomento, testo] = LeggiGuidaAperta(f);
        QCOMPARE(argomento, QString("Applicazione Magazzino Autoricambi."));
        const QStringList paragrafi = testo.split("\r\n\r\n");
        QCOMPARE(paragrafi.size(), 12);
        QVERIFY(paragrafi[3].startsWith("Il campo \"Giacenza\" deve essere utilizzato"));
        QVERIFY(paragrafi[6].startsWith("Il campo \"Tipologia\" è molto importante"));
        QVERIFY(paragrafi[7].endsWith("e così via. "));
        QVERIFY(paragrafi[9].endsWith("modello dell'articolo. "));
        QVERIFY(paragrafi[11].endsWith("Libre Office o Microsoft Office)."));
    }

    // Amount fields: the decimal filter, the normalisers on leaving, the Return ring.
    void campiImporto_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("atteso");
        // 12 becomes 12,00 on leaving.
        QTest::newRow("costo 12") << "txtCosto"
                                  << "12"
                                  << "12,00";
        // Letters, the point and the minus are dropped while typing, leaving "12,5", which becomes
        // 12,50 on leaving.
        QTest::newRow("costo lettere e punto") << "txtCosto"
                                               << "1a.2,5-"
                                               << "12,50";
        // The price keeps up to four decimals: 1,23456 gives 1,2346.
        QTest::newRow("prezzo quattro decimali") << "txtPrezzo"
                                                 << "1,23456"
                                                 << "1,2346";
        // Two commas cannot be read, so the cost falls back to 0,00.
        QTest::newRow("costo due virgole") << "txtCosto"
                                           << "1,,2"
                                           << "0,00";
        QTest::newRow("aliquota 12") << "txtPercIva"
                                     << "12"
                                     << "12,00";
        // The rate keeps two decimals: 22,456 gives 22,46.
        QTest::newRow("aliquota 22,456") << "txtPercIva"
                                         << "22,456"
                                         << "22,46";
        QTest::newRow("aliquota 100,00") << "txtPercIva"
                                         << "100,00"
                                         << "100,00";
        // An empty rate stays empty, and an unreadable one is emptied rather than given a default.
        QTest::newRow("aliquota vuota") << "txtPercIva"
                                        << ""
                                        << "";
        QTest::newRow("aliquota illeggibile") << "txtPercIva"
                                              << "4,,5"
                                              << "";
        // The stock filter drops the comma while typing, so 2,5 becomes 25.
        QTest::newRow("giacenza senza virgola") << "txtGiacenza"
                                                << "2,5"
                                                << "25";
        QTest::newRow("sottoscorta vuota") << "txtSottoscorta"
                                           << ""
                                           << "0";
        // The description drops "è", "&" and "°" but keeps their spaces: "Ruota", then two spaces,
        // then " 5".
        QTest::newRow("descrizione filtrata")
            << "txtDescrizione" << QString::fromUtf8("Ruota è & 5°") << "Ruota   5";
        QTest::newRow("accessori liberi")
            << "txtAccessori" << QString::fromUtf8("è & 5°") << QString::fromUtf8("è & 5°");
    }
    // The field is cleared and the sample typed key by key. Leaving with the Tab reason then makes
    // the field's normaliser run.
    void campiImporto()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, digitato);
        QWidget *w = f->findChild<QWidget *>(controllo);
        w->setFocus();
        // The rate is a combo, so it is cleared through its edit text.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else
            iva()->setEditText(QString());
        Digita(w, digitato);
        Figlio<QLineEdit>(f, "txtNote")->setFocus(Qt::TabFocusReason);
        QTEST(Testo(f, controllo), "atteso");
    }

    void anelloInvio()
    {
        // The Return order, which wraps from the note back to the code.
        const QStringList anello = {
            "txtCodice",      "txtTipologia",      "txtMarca",        "txtModello",
            "txtDescrizione", "txtAccessori",      "txtFornitore",    "txtRecapiti",
            "txtData",        "txtDocumento",      "txtOrdine",       "txtGiacenza",
            "txtSottoscorta", "txtCosto",          "txtValore",       "txtPrezzo",
            "txtPercIva",     "txtPrezzo_con_Iva", "txtCollocazione", "txtNote"};
        for (int i = 0; i < anello.size(); ++i) {
            QWidget *w = f->findChild<QWidget *>(anello[i]);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            // The modulo makes the last field's Return lead back to the first.
            QVERIFY2(f->findChild<QWidget *>(anello[(i + 1) % anello.size()])->hasFocus(),
                     qPrintable(anello[i]));
        }
    }

    void suggerimenti()
    {
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        // A synthetic mouse move at (2, 2) is sent straight to the widget, so the hint bar updates
        // without a real pointer.
        auto muovi = [](QWidget *w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        muovi(Figlio<QAbstractButton>(f, "btnValore"));
        QCOMPARE(f->panInfo()->text(),
                 QString("Calcola il valore totale della merce in magazzino moltiplicando il "
                         "costo per la giacenza."));
        muovi(Figlio<QAbstractButton>(f, "impFornitore"));
        QCOMPARE(f->panInfo()->text(),
                 QString("Importa i dati dall'archivio anagrafico dei Fornitori."));
        muovi(Figlio<QAbstractButton>(f, "cmdWeb"));
        QCOMPARE(f->panInfo()->text(),
                 QString("Cerca sul Web, tramite Google, informazioni relative all'articolo "
                         "corrente."));
        // Hovering the decoration empties the hint bar.
        muovi(f->findChild<QWidget *>("imgDecoro"));
        QCOMPARE(f->panInfo()->text(), QString());
    }

    // The article editor's field table, row by row: caption, longest text, text and alignment
    // of a new card, what typing a sample leaves, the highlight lit only while the field has
    // the focus, where Return and Tab lead, and what leaving the field makes of the sample.
    void campiDellaTabella_data()
    {
        QTest::addColumn<RigaCampo>("riga");
        // A sample with an accent, symbols and an apostrophe that the free fields keep whole.
        const QString libero = QString::fromUtf8("Aé&/<>£°'x");
        // What the description keeps of that sample: A, the apostrophe and x.
        const QString bloccato = QString::fromUtf8("A'x"); // set B swallowed
        // lung 0: no limit. What typing camp leaves, and Return then leaves usc.
        auto riga = [&](const char *c, const char *did, int lung, const char *iniz,
                        const char *alli, const QString &camp, const QString &dig,
                        const QString &usc, const char *inv, const char *tab) {
            RigaCampo r;
            r.controllo = c;
            r.didascalia = QString::fromUtf8(did);
            // A length of 0 becomes -1 in the row.
            r.capacita = lung ? lung : -1;
            r.riempi = u'1';
            r.iniziale = QString(iniz);
            const QString a(alli);
            r.allineamento = a == "destra"   ? Qt::AlignRight
                             : a == "centro" ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
            // Each row is an input field that lights while it has the focus.
            r.campo = r.evidenzia = true;
            r.digitato = camp;
            r.atteso = r.caricato = dig;
            r.uscita = usc;
            r.invio = inv;
            r.tab = tab;
            r.carattere = CarattereCampo{{}, 0, true}; // every field of the card is bold
            QTest::newRow(c) << r;
        };
        riga("txtCodice", "Codice articolo:", 30, "", "sinistra", libero, libero, libero,
             "txtTipologia", "txtTipologia");
        riga("txtTipologia", "Tipologia:", 250, "", "sinistra", libero, libero, libero, "txtMarca",
             "txtMarca");
        riga("txtMarca", "Marca:", 250, "", "sinistra", libero, libero, libero, "txtModello",
             "txtModello");
        riga("txtModello", "Modello:", 250, "", "sinistra", libero, libero, libero,
             "txtDescrizione", "txtDescrizione");
        riga("txtDescrizione", "Descrizione:", 250, "", "sinistra", libero, bloccato, bloccato,
             "txtAccessori", "txtAccessori");
        riga("txtAccessori", "Accessori:", 250, "", "sinistra", libero, libero, libero,
             "txtFornitore", "txtFornitore");
        riga("txtFornitore", "Fornitore:", 250, "", "sinistra", libero, libero, libero,
             "txtRecapiti", "txtRecapiti");
        riga("txtRecapiti", "Recapito preferenziale:", 50, "", "sinistra", libero, libero, libero,
             "txtData", "txtData");
        riga("txtData", "Data di acquisto:", 50, "", "sinistra", libero, libero, libero,
             "txtDocumento", "txtDocumento");
        riga("txtDocumento", "Estremi documento di acquisto:", 250, "", "sinistra", libero, libero,
             libero, "txtOrdine", "txtOrdine");
        riga("txtOrdine", "Modalità di ordine merce:", 250, "", "sinistra", libero, libero, libero,
             "txtGiacenza", "txtGiacenza");
        // "2,6a.-5" leaves "265" as typed. The stock is centred and starts at 0.
        riga("txtGiacenza", "Giacenza:", 15, "0", "centro", "2,6a.-5", "265", "265",
             "txtSottoscorta", "txtSottoscorta");
        // An empty threshold becomes 0 on leaving.
        riga("txtSottoscorta", "Avviso sottoscorta n.", 15, "0", "centro", "", "", "0", "txtCosto",
             "txtCosto");
        // "1a.2,5-" leaves "12,5", which Return turns into 12,50.
        riga("txtCosto", "Costo:", 15, "0,00", "destra", "1a.2,5-", "12,5", "12,50", "txtValore",
             "txtValore");
        riga("txtValore", "Valore (costo x giacenza):", 15, "0,00", "destra", "", "", "0,00",
             "txtPrezzo", "txtPrezzo");
        riga("txtPrezzo", "Prezzo:", 15, "0,00", "destra", "1,23456", "1,23456", "1,2346",
             "txtPercIva", "txtPercIva");
        // No capacity is given; the % is dropped while typing and Return turns 22,456 into 22,46.
        riga("txtPercIva", "Perc. IVA:", 0, "", "destra", "22,456%", "22,456", "22,46",
             "txtPrezzo_con_Iva", "txtPrezzo_con_Iva");
        // "4,,5" stays as typed but cannot be read, so Return resets it to 0,00.
        riga("txtPrezzo_con_Iva", "Prezzo con IVA:", 15, "0,00", "destra", "4,,5", "4,,5", "0,00",
             "txtCollocazione", "txtCollocazione");
        riga("txtCollocazione", "Collocazione in magazzino:", 250, "", "sinistra", libero, libero,
             libero, "txtNote", "txtNote");
        // From the note, Return wraps to the code while Tab leaves for btnSottrai.
        riga("txtNote", "Note:", 250, "", "sinistra", libero, libero, libero, "txtCodice",
             "btnSottrai");
    }
    // Static checks come first, then the highlight, typing, Return and Tab. Capacity comes last,
    // since it types the longest text into the field.
    void campiDellaTabella()
    {
        QFETCH(RigaCampo, riga);
        using namespace TabellaCampi;
        const QString controllo = riga.controllo;
        QWidget *w = f->findChild<QWidget *>(controllo);
        QVERIFY(w && Linea(w));
        VerificaDidascalia(f, riga);
        VerificaIniziale(w, riga);
        VerificaAllineamento(w, riga);
        VerificaCarattere(w, riga.carattere);
        // The words after a field: "%" after the rate, "pezzi rimasti." after the threshold.
        const QString dopo = controllo == "txtPercIva"       ? "%"
                             : controllo == "txtSottoscorta" ? "pezzi rimasti."
                                                             : "";
        // The label after a field is named "titDopo" plus the control name without its
        // three-letter prefix, e.g. "titDopoPercIva".
        auto *testoDopo = f->findChild<QLabel *>("titDopo" + controllo.mid(3));
        QCOMPARE(testoDopo ? testoDopo->text() : QString(), dopo);
        // When such a label exists, it must sit beside its field.
        if (testoDopo) QVERIFY(Accanto(w, testoDopo));

        // The field is lit only while it holds the focus.
        VerificaEvidenza(f, w, riga, nullptr);
        VerificaDigitazione(w, riga);
        // Return leaves the field: its highlight goes, the next one lights, it is normalised.
        VerificaInvio(f, w, riga, true);
        // Tab must reach the field the row names.
        VerificaTab(w, riga);
        // The longest text typing can make.
        VerificaCapacita(w, riga);
    }

    // The VAT combo offers the rates and, whenever it takes the focus, selects none of them;
    // its text stays.
    void comboIvaSenzaScelta()
    {
        // Index 1 puts "10,00" in the box; taking the focus drops the selection to -1 but keeps
        // the text.
        iva()->setCurrentIndex(1);
        QCOMPARE(iva()->currentText(), QString("10,00"));
        iva()->setFocus(Qt::TabFocusReason);
        QCOMPARE(iva()->currentIndex(), -1);
        QCOMPARE(iva()->currentText(), QString("10,00"));
    }

    // The commands and the buttons beside the fields, row by row: the hint a hover shows, the
    // text on the card, the field the button sits beside, whether Tab reaches it and where Tab
    // goes on from it, and what a click does.
    void comandiDellaTabella_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QString>("testo");   // on a text button
        QTest::addColumn<QString>("accanto"); // the field it follows on the card
        QTest::addColumn<QString>("tab");     // empty: Tab never reaches it
        QTest::addColumn<QStringList>("prima");
        QTest::addColumn<QStringList>("dopo"); // the card after a click; "apre": the dialog
        // The defaults mean no text on the button, no neighbouring field, Tab never reaching it,
        // and no click check.
        auto riga = [](const char *c, const char *frase, const char *testo = "",
                       const char *accanto = "", const char *tab = "", QStringList prima = {},
                       QStringList dopo = {}) {
            QTest::newRow(c) << QString(c) << QString::fromUtf8(frase) << QString::fromUtf8(testo)
                             << QString(accanto) << QString(tab) << prima << dopo;
        };
        riga("cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda.");
        riga("cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda "
                           "duplicando i dati correnti.");
        riga("cmdSalva", "Salva la scheda corrente in archivio.");
        riga("cmdTrova", "Trova una scheda in archivio.");
        riga("cmdStampa", "Stampa la scheda corrente.");
        riga("cmdPDF", "Esporta la scheda in formato PDF.");
        riga("cmdFile", "Allega file alla scheda corrente.");
        riga("cmdWeb",
             "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.");
        riga("cmdGuida", "Visualizza la pagina della guida sensibile al contesto.");
        riga("cmdEsci", "Esci da questa schermata di lavoro.");
        riga("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.");
        riga("cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento.");
        riga("cmdPrimo", "Visualizza la prima scheda in archivio.");
        riga("cmdIndietro", "Visualizza la scheda precedente in archivio.");
        riga("cmdAvanti", "Visualizza la scheda successiva in archivio.");
        riga("cmdUltimo", "Visualizza l'ultima scheda in archivio.");
        // Opens the supplier picker with the caller key "magazzino".
        riga("impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori.", "",
             "txtRecapiti", "", {}, {"apre=frmTrovaFornitori/magazzino"});
        // "+" opens a dialog titled " Aggiornamento giacenza" with the add caption and the current
        // stock, 12.
        riga("btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità.", "+",
             "txtGiacenza", "btnPneumatici", {"txtGiacenza=12"},
             {QString::fromUtf8("apre= Aggiornamento giacenza/Quantità da aggiungere:/12")});
        // With a blank stock, "-" shows 0, and after the dialog is cancelled the stock reads 0.
        riga("btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità.", "-",
             "txtGiacenza", "btnValore", {"txtGiacenza= "},
             {QString::fromUtf8("apre= Aggiornamento giacenza/Quantità da sottrarre:/0"),
              "txtGiacenza=0"});
        // The last Tab stop, so where Tab goes from it is not checked.
        riga("btnPneumatici", "Indica i dati relativi agli pneumatici.", "Dati pneumatici",
             "txtTipologia", "*", {"txtMarca=Pirelli"}, {"apre= Dati pneumatici"});
        // 9,99 × 1,22 = 12,1878, which gives 12,19.
        riga("btnCalcola",
             "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota "
             "indicata.",
             "Calcola", "txtPrezzo_con_Iva", "btnScorpora", {"txtPrezzo=9,99", "txtPercIva=22"},
             {"txtPrezzo_con_Iva=12,19"});
        // 100 / 1,22 gives 81,97, and the rate "22,00" is rewritten as "22".
        riga("btnScorpora",
             "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
             "all'aliquota IVA indicata.",
             "Scorpora", "txtPrezzo_con_Iva", "btnAggiungi",
             {"txtPrezzo_con_Iva=100", "txtPercIva=22,00"}, {"txtPrezzo=81,97", "txtPercIva=22"});
        // Together the rows chain Tab: btnSottrai, btnValore, btnCalcola, btnScorpora,
        // btnAggiungi, btnPneumatici.
        riga("btnValore",
             "Calcola il valore totale della merce in magazzino moltiplicando il costo per la "
             "giacenza.",
             "Calcola valore", "txtValore", "btnCalcola", {"txtCosto=2,50", "txtGiacenza=3"},
             {"txtValore=7,50"});
    }
    void comandiDellaTabella()
    {
        QFETCH(QString, controllo);
        QFETCH(QString, testo);
        QFETCH(QString, accanto);
        QFETCH(QString, tab);
        QFETCH(QStringList, prima);
        QFETCH(QStringList, dopo);
        using namespace TabellaCampi;
        // Set to a fixed size before the position checks.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 760);
        QTest::qWait(10);
        auto *c = Figlio<QAbstractButton>(f, controllo);
        QVERIFY(c);
        // Hovering the button must show its hint in the bar.
        Sorvola(c);
        QTEST(f->panInfo()->text(), "frase");
        if (!testo.isEmpty())
            QCOMPARE(c->text(), testo);
        else // a picture command shows the hand
            QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
        if (!accanto.isEmpty()) QVERIFY(Accanto(f->findChild<QWidget *>(accanto), c));
        if (tab.isEmpty()) {
            QVERIFY(!(c->focusPolicy() & Qt::TabFocus));
        } else if (tab == "*") {
            QVERIFY(c->focusPolicy() & Qt::TabFocus); // the last stop: where Tab goes is free
        } else {
            c->setFocus(Qt::TabFocusReason);
            QCOMPARE(FuocoDopo(c, Qt::Key_Tab), tab);
        }
        // Rows without a click check stop here.
        if (dopo.isEmpty()) return;

        for (const QString &p : prima)
            Imposta(f, p.section('=', 0, 0), p.section('=', 1));
        QString aperto;
        // A temporary picker titled with its own name, so the watcher can tell which dialog
        // opened.
        Finestre::registraFabbrica("frmTrovaFornitori", [](QWidget *p) -> QDialog * {
            auto *d = new Dialogo(p);
            d->setWindowTitle("frmTrovaFornitori");
            return d;
        });
        // Runs once a modal dialog is up. It joins the dialog's title, the caller key for titles
        // starting "frm", the lblAggiunta text and the txtGiacenza text, then rejects the dialog
        // so the click returns.
        QTimer::singleShot(0, this, [&aperto] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d) return;
            aperto = d->windowTitle();
            if (auto *dd = qobject_cast<Dialogo *>(d); dd && d->windowTitle().startsWith("frm"))
                aperto += "/" + dd->ChiaveChiamante();
            if (auto *l = d->findChild<QLabel *>("lblAggiunta")) aperto += "/" + l->text();
            if (auto *g = d->findChild<QLineEdit *>("txtGiacenza")) aperto += "/" + g->text();
            d->reject();
        });
        c->click();
        // The factory is removed, so later rows and tests see no picker.
        Finestre::registraFabbrica("frmTrovaFornitori", {});
        for (const QString &d : dopo) {
            const QString chi = d.section('=', 0, 0), valore = d.section('=', 1);
            // "apre" compares the description of the dialog; any other name compares that field's
            // text.
            QCOMPARE(chi == "apre" ? aperto : Testo(f, chi), valore);
        }
        // No click may raise a message.
        QCOMPARE(b.messaggi.size(), 0);
    }

    // Hovering the card's background empties the hint bar.
    void sfondiDellaTabella_data()
    {
        QTest::addColumn<QString>("sfondo");
        // Every background the hint bar must go empty over, checked one row each.
        for (const char *s :
             {"panContainer", "shpContainer", "panControlli", "shpFrecce", "lblPosizione",
              "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04", "imgDecoro"})
            QTest::newRow(s) << QString(s);
    }
    void sfondiDellaTabella()
    {
        QFETCH(QString, sfondo);
        TabellaCampi::VerificaSfondo(f, sfondo);
    }

    // At most one field is lit, the one with the focus, also after the focus went to another
    // window: the editor closed and opened again, or a dialog opened from a field and closed.
    void unaSolaEvidenza_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("acceso");
        // The focus is left on the note, then the editor is closed and shown again; only the code,
        // which takes the focus on showing, may be lit.
        QTest::newRow("esci e riapri") << "txtNote"
                                       << "cmdEsci"
                                       << "effCodice";
        // The tyre dialog is opened from the make and closed again; only the make may be lit
        // afterwards.
        QTest::newRow("dati pneumatici") << "txtMarca"
                                         << "btnPneumatici"
                                         << "effMarca";
    }
    void unaSolaEvidenza()
    {
        QFETCH(QString, campo);
        QFETCH(QString, comando);
        QFETCH(QString, acceso);
        TabellaCampi::VerificaUnaSolaEvidenza(f, b, campo, comando, acceso, "txtCollocazione");
    }
};

QTEST_MAIN(TestMagazzino)
#include "tst_magazzino.moc"
