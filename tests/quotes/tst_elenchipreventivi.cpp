// The quote lists against the real quote editor: the list line, the search and its criteria,
// the pending list, the loads through the editor's own commands, and the export.
#include "BancoEditori.h"
#include "CelleExcel.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/ElencoPreventivi.h"
#include "quotes/ExpPreventivi_PB.h"
#include "quotes/PreventiviBrevi.h"
#include "quotes/Sospesi_PB.h"
#include "quotes/TrovaPreventivi_PB.h"
#include "registries/TrovaClienti.h"
#include "ui/ListaRighe.h"

#include <QFileInfo>

namespace
{
using Valori = QList<std::pair<QString, QString>>;

// Builds one record in the quote layout from field–value pairs, set in order so that a later pair
// for the same field replaces an earlier one. The assert stops debug builds on a field name the
// layout does not know. The returned bytes can be concatenated to form a whole archive.
QByteArray Preventivo(const Valori &valori)
{
    Scheda s(TPreventivo());
    for (const auto &[campo, valore] : valori) {
        Q_ASSERT(s.tracciato().indice(campo) >= 0);
        s.imposta(campo, valore);
    }
    return s.dati();
}

// A quote with the fields its list line shows.
QByteArray Preventivo(const QString &numero, const QString &cliente,
                      const QString &sospeso = kFlagNo, const Valori &altri = {})
{
    // The five list fields come first and altri after, so a Data in altri replaces 05/03/2024; the
    // search archive relies on this for its dates.
    return Preventivo(Valori{{"NumFatt", numero},
                             {"Data", "05/03/2024"},
                             {"Cliente", cliente},
                             {"TotFattura", "10,00"},
                             {"Sospeso", sospeso}} +
                      altri);
}

// The numbers of the quotes behind the lines, in list order.
QStringList Numeri(const ListaRighe *lista)
{
    // Every list line starts with "Prev. n. " (9 characters), and the number runs up to " del ".
    // "Prev. n. 12 del 05/03/2024" gives mid(9, 11 − 9) = "12".
    QStringList n;
    for (const QString &riga : lista->Testi())
        n << riga.mid(9, riga.indexOf(QLatin1String(" del ")) - 9);
    return n;
}

QString Riempi(const QString &s, int n)
{
    // A negative field width pads on the right without cutting: Riempi("ab", 4) is "ab  ", and a
    // longer string comes back whole.
    return QStringLiteral("%1").arg(s, -n);
}

// Runs a modal window opened by the editor's command: azione gets the window as it shows.
template <class T>
void Esegui(QWidget *editor, const QString &comando, std::function<void(T *)> azione)
{
    // Clic blocks while the modal window runs, so the zero-delay timer fires inside its loop. It
    // hands the window to azione and closes it if azione left it open, so Clic returns. If no
    // window of type T is modal, the lambda returns early and visto stays false, failing the test.
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto *f = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(f);
        visto = true;
        azione(f);
        if (f->isVisible()) f->close();
    });
    Clic(editor, comando);
    QVERIFY(visto);
}

// The message shown when find-next is pressed on a list with no lines.
const QString kNonApplicabile =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
} // namespace

// Tests the quote list windows against the registered editor. Each test writes its archive through
// the bench, opens the window directly or through an editor command, and reads lines, messages,
// prints and opened files back from the bench.
class TestElenchiPreventivi : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // The editor registered once and shared by every test.
    TfrmPreventiviBrevi *e = nullptr;

    // Ten quotes that the criteria tell apart.
    void scriviArchivioRicerca()
    {
        // Four quotes. "Rossi Mario" and "Rossini Carlo" both contain "rossi"; the notes "Èlite"
        // and "èlite" differ only in the case of an accented letter; two customers live in Forlì;
        // dates fall in 2023 and 2024; quote 2 fills every one of the ten search fields.
        QVERIFY(b.scrivi(
            kFilePreventivi,
            Preventivo("1", "Rossi Mario", kFlagNo,
                       {{"CittaCliente", "Forlì"}, {"Note", "Èlite"}, {"Data", "05/03/2024"}}) +
                Preventivo(
                    "10", "Bianchi Anna", kFlagNo,
                    {{"CittaCliente", "Cesena"}, {"Note", "èlite"}, {"Data", "12/11/2023"}}) +
                Preventivo("2", "Rossini Carlo", kFlagNo,
                           {{"CittaCliente", "Ravenna"},
                            {"Data", "01/01/2024"},
                            {"ViaCliente", "Via Roma 1"},
                            {"Pagamento", "Bonifico"},
                            {"IvaCliente", "0987"},
                            {"CodFiscCliente", "RSSCRL"},
                            {"Riferimenti", "Tagliando"},
                            {"Note", "urgente"}}) +
                Preventivo("21", "Verdi", kFlagNo,
                           {{"CittaCliente", "Forlì"}, {"Data", "15/06/2023"}})));
    }

private slots:
    void initTestCase()
    {
        // Registers the editor and factories for the search, pending, export and customer-search
        // windows, so the editor's commands can open them by name.
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        Finestre::registraFabbrica<TfrmTrovaPreventivi_PB>("frmTrovaPreventivi_PB");
        Finestre::registraFabbrica<TfrmSospesi_PB>("frmSospesi_PB");
        Finestre::registraFabbrica<TfrmExpPreventivi_PB>("frmExpPreventivi_PB");
        Finestre::registraFabbrica<TfrmTrovaClienti>("frmTrovaClienti");
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        // Each test starts from a freshly prepared bench with the editor shown.
        b.prepara();
        b.mostra(e);
    }
    void cleanup() { b.chiudi(); }

    void riga_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("atteso");
        // The line puts each field at a fixed column: "Prev. n. " (9), number + " del " + date
        // padded to 25, two spaces, customer padded to 35, "  P.I. " with 11 VAT characters, "
        // Rif. " with references padded to 35, then "  Tot. € " at 131 and the total. Fields are
        // trimmed, so " 12 " prints as "12".
        QTest::newRow("campi brevi")
            << Preventivo({{"NumFatt", " 12 "},
                           {"Data", "05/03/2024"},
                           {"Cliente", "  Rossi Mario "},
                           {"IvaCliente", "01234567890"},
                           {"Riferimenti", "Tagliando"},
                           {"TotFattura", " 150,00 "}})
            << "Prev. n. " + Riempi("12 del 05/03/2024", 25) + "  " + Riempi("Rossi Mario", 35) +
                   "  P.I. 01234567890  Rif. " + Riempi("Tagliando", 35) + "  Tot. € 150,00";
        // A number of 20 characters hides the date; long names are cut at their width.
        QTest::newRow("campi lunghi")
            << Preventivo({{"NumFatt", "12345678901234567890"},
                           {"Data", "05/03/2024"},
                           {"Cliente", "Autofficina Meccanica Rossi e Figli snc"},
                           {"IvaCliente", "IT01234567890"},
                           {"Riferimenti", "Revisione completa con sostituzione frizione"},
                           {"TotFattura", "12345,67"}})
            << QStringLiteral("Prev. n. 12345678901234567890 del   Autofficina Meccanica Rossi e "
                              "Figli  P.I. IT012345678  Rif. Revisione completa con sostituzione"
                              "  Tot. € 12345,67");
        // Nothing stored: the fixed parts still stand at their places.
        QTest::newRow("scheda vuota")
            << Preventivo({})
            << "Prev. n. " + Riempi(" del ", 25) + Riempi("", 37) + "  P.I. " + Riempi("", 11) +
                   "  Rif. " + Riempi("", 35) + "  Tot. € ";
    }
    void riga()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, atteso);
        const QString riga = RigaElencoPreventivi(Scheda(TPreventivo(), record));
        QCOMPARE(riga, atteso);
        // Whatever the contents, the total caption starts at column 131.
        QCOMPARE(riga.mid(131, 9), QStringLiteral("  Tot. € "));
    }

    void ricerca_data()
    {
        QTest::addColumn<Valori>("criteri");
        QTest::addColumn<QStringList>("numeri");
        // Lines compare as text, so a space after the number sorts before a digit: "1" < "10" <
        // "2" < "21".
        QTest::newRow("nessun criterio, in ordine di testo")
            << Valori{} << QStringList{"1", "10", "2", "21"};
        // The rows trace the matching rules. Unaccented letters match in either case and a
        // substring of a field matches. Spaces at either end of a criterion count, unless the
        // criterion is spaces only. All criteria must match. Accented letters match only in the
        // case typed, so "È" finds "Èlite" alone and "FORLÌ" misses "Forlì".
        QTest::newRow("maiuscole e minuscole A-Z")
            << Valori{{"txtCliente", "ROSSI"}} << QStringList{"1", "2"};
        QTest::newRow("spazio iniziale conta") << Valori{{"txtCliente", " rossi"}} << QStringList{};
        QTest::newRow("spazio finale conta")
            << Valori{{"txtCliente", "rossi "}} << QStringList{"1"};
        QTest::newRow("criterio di soli spazi ignorato")
            << Valori{{"txtNote", "   "}} << QStringList{"1", "10", "2", "21"};
        QTest::newRow("spazi non fanno entrare altri")
            << Valori{{"txtNote", "  "}, {"txtCliente", "verdi"}} << QStringList{"21"};
        QTest::newRow("lettera accentata maiuscola")
            << Valori{{"txtNote", "È"}} << QStringList{"1"};
        QTest::newRow("lettera accentata minuscola")
            << Valori{{"txtNote", "è"}} << QStringList{"10"};
        // "1" is a substring of 1, 10 and 21 but not of 2.
        QTest::newRow("sottostringa del numero")
            << Valori{{"txtNumFatt", "1"}} << QStringList{"1", "10", "21"};
        // "/2023" matches the two quotes dated in 2023.
        QTest::newRow("anno nella data") << Valori{{"txtData", "/2023"}} << QStringList{"10", "21"};
        QTest::newRow("maiuscola accentata nel secondo criterio")
            << Valori{{"txtCliente", "rossi"}, {"txtCittaCliente", "FORLÌ"}} << QStringList{};
        QTest::newRow("due criteri che valgono entrambi")
            << Valori{{"txtCliente", "rossi"}, {"txtCittaCliente", "forlì"}} << QStringList{"1"};
        // A criterion matches only its own field: "rossi" in the city field finds nothing.
        QTest::newRow("un criterio nel campo sbagliato")
            << Valori{{"txtCittaCliente", "rossi"}} << QStringList{};
        // Each fragment matches quote 2 in its own field, and all of them together match only that
        // quote.
        QTest::newRow("tutti e dieci i campi")
            << Valori{{"txtNumFatt", "2"},          {"txtData", "01/01"},
                      {"txtCliente", "carlo"},      {"txtViaCliente", "roma"},
                      {"txtCittaCliente", "raven"}, {"txtPagamento", "bonif"},
                      {"txtIvaCliente", "098"},     {"txtCodFiscCliente", "rsscrl"},
                      {"txtRiferimenti", "tagli"},  {"txtNote", "urgente"}}
            << QStringList{"2"};
    }
    void ricerca()
    {
        QFETCH(Valori, criteri);
        QFETCH(QStringList, numeri);
        scriviArchivioRicerca();
        TfrmTrovaPreventivi_PB f(e);
        f.show();
        for (const auto &[controllo, testo] : criteri)
            f.Criterio(controllo)->setText(testo);
        // Runs the search, then checks the lines' numbers in list order, the count sentence, the
        // hidden start panel and that no message appeared.
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(Numeri(f.lstRecords), numeri);
        QCOMPARE(f.lblTrovate->text(),
                 QStringLiteral("Il presente elenco contiene %1 schede.").arg(numeri.size()));
        QVERIFY(f.panAvvio->isHidden());
        QVERIFY(b.messaggi.isEmpty());
    }

    void finestraDiRicerca()
    {
        TfrmTrovaPreventivi_PB f(e);
        // The title begins with a space.
        QCOMPARE(f.windowTitle(), QStringLiteral(" Trova preventivi in archivio"));
        const QStringList criteri{"txtNumFatt",    "txtData",           "txtCliente",
                                  "txtViaCliente", "txtCittaCliente",   "txtPagamento",
                                  "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
                                  "txtNote"};
        // Ten criterion edits, in this fixed order.
        QCOMPARE(f.txtCriteri.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(f.txtCriteri[i]->objectName(), criteri[i]);
        QCOMPARE(f.findChild<QLabel *>("titData")->text(),
                 QStringLiteral("Data emissione (gg/mm/aaaa):"));
        // A missing archive is created empty and lists nothing.
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(f.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
        QVERIFY(QFileInfo::exists(b.percorso(kFilePreventivi)));
        // Find-next on the empty list shows the not-applicable message.
        f.btnTrovaClick();
        QCOMPARE(b.ultimo().testo, kNonApplicabile);
        // An empty list still prints its title.
        f.btnStampaClick();
        QCOMPARE(b.stampe.size(), 1);
        QCOMPARE(b.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Riepilogo preventivi emessi"));
        // The summary body is empty when the list has no lines.
        QCOMPARE(b.stampe[0][0].Oggetto("txtRiepilogo")->testo, QString());
    }

    // Find-next goes on from the selected line, wraps to the top, and starts again with a
    // new key; a key found nowhere leaves the selection.
    void trovaSuccessivo()
    {
        // Stored as 3, 1, 2, the lines sort to 1 "Alfa", 2 "Beta", 3 "Alfa bis".
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("3", "Alfa bis") + Preventivo("1", "Alfa") +
                                              Preventivo("2", "Beta")));
        TfrmTrovaPreventivi_PB f(e);
        f.show();
        QVERIFY(f.CercaInArchivio());
        QCOMPARE(Numeri(f.lstRecords), (QStringList{"1", "2", "3"}));
        QList<int> scelte;
        // Each call types a key, presses find-next and records the selected index.
        const auto trova = [&](const QString &chiave) {
            f.txtTrova->setText(chiave);
            f.btnTrovaClick();
            scelte << f.lstRecords->Selezionata();
        };
        for (const char *chiave : {"ALFA", "ALFA", "ALFA", "beta", "alfa", "nessuno"})
            trova(QString::fromLatin1(chiave));
        // Traced: ALFA selects 0; again it moves on to 2; again it wraps to 0. beta selects 1.
        // alfa is a new key, so it starts from the top at 0 rather than going on to 2. nessuno is
        // found nowhere, so 0 stays selected. Keys match in either case.
        QCOMPARE(scelte, (QList<int>{0, 2, 0, 1, 0, 0}));
        QVERIFY(b.messaggi.isEmpty());
    }

    // "Trova" of the editor: the quote behind the line, every field and the position, into
    // the editor; of equal lines the later quote.
    void ricercaCaricaNellEditore()
    {
        // Fields outside the list line (a row-5 item, a checked row flag and totals) must all be
        // loaded.
        Valori tutti{{"Ditta", "Officina Bassi"}, {"ViaCliente", "Via Emilia 3"},
                     {"CapCliente", "47121"},     {"ProvCliente", "FC"},
                     {"Targa", "AB123CD"},        {"Quant05", "2"},
                     {"Desc05", "Olio motore"},   {"Importo05", "30,00"},
                     {"Es05", kFlagSi},           {"TotImponibile", "99,99"},
                     {"PercIva", "22"},           {"Note", "chiamare prima"}};
        // uguale has the same list fields as the plain Rossi quote, so both produce the same line;
        // it is stored third.
        const QByteArray uguale = Preventivo("7", "Rossi", kFlagSi, tutti);
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("8", "Bianchi") + Preventivo("7", "Rossi") +
                                              uguale + Preventivo("9", "Verdi")));
        // Row 6 holds text the loaded quote lacks, so the load must empty it.
        Imposta(e, "txtDesc06", "resta");
        QString chiave;
        Esegui<TfrmTrovaPreventivi_PB>(e, "cmdTrova", [&](TfrmTrovaPreventivi_PB *f) {
            // Records the key the window received from the editor, checked below.
            chiave = f->ChiaveChiamante();
            f->Criterio("txtCliente")->setText("rossi");
            QVERIFY(f->CercaInArchivio());
            // Both Rossi lines are listed, and the first one is opened.
            QCOMPARE(f->lstRecords->count(), 2);
            f->lstRecords->Seleziona(0);
            f->lstRecordsDblClick();
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(chiave, QStringLiteral("preventivi_pb"));
        // Position 3 is uguale's place in the archive (Bianchi 1, Rossi 2, uguale 3), so of two
        // equal lines the later quote was loaded.
        QCOMPARE(Testo(e, "lblPosizione"), QStringLiteral("3"));
        QCOMPARE(Testo(e, "txtNumFatt"), QStringLiteral("7"));
        QCOMPARE(Testo(e, "txtDitta"), QStringLiteral("Officina Bassi"));
        QCOMPARE(Testo(e, "txtProvCliente"), QStringLiteral("FC"));
        QCOMPARE(Testo(e, "memTarga"), QStringLiteral("AB123CD"));
        QCOMPARE(Testo(e, "txtDesc05"), QStringLiteral("Olio motore"));
        QCOMPARE(Testo(e, "txtImporto05"), QStringLiteral("30,00"));
        QCOMPARE(Testo(e, "txtTotImponibile"), QStringLiteral("99,99"));
        QCOMPARE(Testo(e, "txtDesc06"), QString());
        // chkEs05 and chkSaldata are checked from the stored Es05 and Sospeso flags.
        QVERIFY(Figlio<QCheckBox>(e, "chkEs05")->isChecked());
        QVERIFY(Figlio<QCheckBox>(e, "chkSaldata")->isChecked());
        QVERIFY(b.messaggi.isEmpty());
    }

    // Only the exact key loads; any other closes the window and leaves the editor alone.
    void altreChiaviNonCaricano_data()
    {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<bool>("carica");
        // The key is compared after trimming but with case, so only "  preventivi_pb " loads.
        QTest::newRow("chiave esatta con spazi") << "  preventivi_pb " << true;
        QTest::newRow("maiuscole") << "PREVENTIVI_PB" << false;
        QTest::newRow("chiave della scheda di lavoro") << "lavoro" << false;
        QTest::newRow("nessuna chiave") << "" << false;
    }
    void altreChiaviNonCaricano()
    {
        QFETCH(QString, chiave);
        QFETCH(bool, carica);
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("4", "Neri")));
        TfrmTrovaPreventivi_PB f(e);
        // lblMemory holds the key that decides whether a double-click loads into the editor.
        f.lblMemory()->setText(chiave);
        f.show();
        QVERIFY(f.CercaInArchivio());
        f.lstRecords->Seleziona(0);
        f.lstRecordsDblClick();
        // The window closes whatever the key.
        QVERIFY(!f.isVisible());
        // Without a load, the editor's customer and position stay empty.
        QCOMPARE(Testo(e, "txtCliente"), carica ? QStringLiteral("Neri") : QString());
        QCOMPARE(Testo(e, "lblPosizione"), carica ? QStringLiteral("1") : QString());
    }

    // Exactly "Sì" is pending; the list keeps archive order, not text order.
    void sospesi()
    {
        // Seven flags: "SI", kFlagSi, kFlagNo, an empty string, kFlagSi, "si" and "S". Only the
        // two kFlagSi quotes, at archive positions 2 and 5, are pending.
        QVERIFY(b.scrivi(kFilePreventivi,
                         Preventivo("5", "Uno", "SI") + Preventivo("9", "Due", kFlagSi) +
                             Preventivo("6", "Tre", kFlagNo) + Preventivo("7", "Quattro", "") +
                             Preventivo("1", "Cinque", kFlagSi) + Preventivo("8", "Sei", "si") +
                             Preventivo("2", "Sette", "S")));
        TfrmSospesi_PB f(e);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral(" Riepilogo preventivi in sospeso"));
        // Listed as 9 then 1, which is archive order; text order would put 1 first.
        QCOMPARE(Numeri(f.lstRecords), (QStringList{"9", "1"}));
        // posizione is the 1-based archive place each line loads.
        QCOMPARE(f.lstRecords->Righe()[0].posizione, 2);
        QCOMPARE(f.lstRecords->Righe()[1].posizione, 5);
        f.btnStampaClick();
        QCOMPARE(b.stampe.size(), 1);
        QCOMPARE(b.stampe[0][0].Oggetto("txtTitolo")->testo,
                 QStringLiteral("Riepilogo preventivi in sospeso"));
        // The printed summary is the lines joined by newlines.
        QCOMPARE(b.stampe[0][0].Oggetto("txtRiepilogo")->testo, f.lstRecords->Testi().join('\n'));
        QVERIFY(b.messaggi.isEmpty());
    }

    void sospesiVuoto()
    {
        // With a single quote that is not pending, the list opens empty without a message, and
        // find-next then shows the not-applicable message.
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("1", "Uno")));
        TfrmSospesi_PB f(e);
        f.show();
        QCOMPARE(f.lstRecords->count(), 0);
        QVERIFY(b.messaggi.isEmpty());
        f.btnTrovaClick();
        QCOMPARE(b.ultimo().testo, kNonApplicabile);
    }

    // "In sospeso" of the editor: a double-click loads the quote and its position. A quote
    // not pending stored later with the same line is not on the list, so it is never loaded.
    void sospesiCaricaNellEditore()
    {
        // Positions 1 and 2 are pending. The third record repeats the first one's line but is not
        // pending, and its note marks it.
        QVERIFY(b.scrivi(kFilePreventivi,
                         Preventivo("3", "Gialli", kFlagSi) + Preventivo("4", "Viola", kFlagSi) +
                             Preventivo("3", "Gialli", kFlagNo, {{"Note", "dopo"}})));
        Esegui<TfrmSospesi_PB>(e, "cmdSospese", [](TfrmSospesi_PB *f) {
            QCOMPARE(f->lstRecords->count(), 2);
            f->lstRecords->Seleziona(1);
            f->lstRecordsDblClick();
            QVERIFY(!f->isVisible());
        });
        QCOMPARE(Testo(e, "txtCliente"), QStringLiteral("Viola"));
        QCOMPARE(Testo(e, "lblPosizione"), QStringLiteral("2"));
        Esegui<TfrmSospesi_PB>(e, "cmdSospese", [](TfrmSospesi_PB *f) {
            f->lstRecords->Seleziona(0);
            f->lstRecordsDblClick();
        });
        QCOMPARE(Testo(e, "txtCliente"), QStringLiteral("Gialli"));
        QCOMPARE(Testo(e, "lblPosizione"), QStringLiteral("1"));
        QCOMPARE(Testo(e, "txtNote"), QString());
        QVERIFY(Figlio<QCheckBox>(e, "chkSaldata")->isChecked());
    }

    // The grid of a quote with thirty rows: the 25 exported fields, never the item rows.
    // The customer picker opened from the quote fills the quote's customer and the hidden
    // vehicle data, and nothing else of the quote.
    void clienteNelPreventivo()
    {
        // The customer record is set field by field, then written as the only customer.
        Scheda c(TCliente());
        const QList<std::pair<const char *, QString>> cliente{
            {"Cognome", "Rossi"},
            {"Nome", "Mario"},
            {"IndirizzoRes", "Via Roma 1"},
            {"CapRes", "47121"},
            {"ComuneRes", QString::fromUtf8("Forlì")},
            {"ProvRes", "FC"},
            {"CodFisc", "RSSMRA80A01D704X"},
            {"PartitaIva", "01234567890"},
            {"Veicolo", "Autovettura"},
            {"Marca", "Fiat Panda"},
            {"Telaio", "ZFA123"},
            {"Immatricolazione", "01/02/2020"},
            {"Alimentazione", "Benzina"},
            {"Targa", "AB123CD"}};
        for (const auto &[campo, valore] : cliente)
            c.imposta(QString::fromLatin1(campo), valore);
        QVERIFY(b.scrivi(kFileClienti, c.dati()));
        // Riferimenti and the position hold values the customer picker must leave as they are.
        Imposta(e, "txtRiferimenti", "resta");
        Imposta(e, "lblPosizione", "4");
        // impCliente opens the customer search, and its first line is loaded with a double-click.
        Esegui<TfrmTrovaClienti>(e, "impCliente", [](TfrmTrovaClienti *f) {
            QVERIFY(f->CercaInArchivio());
            f->lstRecords->Seleziona(0);
            f->lstRecordsDblClick();
        });
        // Cognome and Nome are joined with one space. The residence fields fill the customer's
        // address. The vehicle fields go to the mem controls, with Telaio going to memColore.
        const QList<std::pair<const char *, QString>> attesi{
            {"txtCliente", "Rossi Mario"},
            {"txtViaCliente", "Via Roma 1"},
            {"txtCapCliente", "47121"},
            {"txtCittaCliente", QString::fromUtf8("Forlì")},
            {"txtProvCliente", "FC"},
            {"txtCodFiscCliente", "RSSMRA80A01D704X"},
            {"txtIvaCliente", "01234567890"},
            {"memVeicolo", "Autovettura"},
            {"memMarca", "Fiat Panda"},
            {"memColore", "ZFA123"},
            {"memImmatricolazione", "01/02/2020"},
            {"memAlimentazione", "Benzina"},
            {"memTarga", "AB123CD"},
            {"txtRiferimenti", "resta"},
            {"lblPosizione", "4"}};
        for (const auto &[controllo, valore] : attesi)
            QCOMPARE(Testo(e, QString::fromLatin1(controllo)), valore);
    }

    void esportaCelle()
    {
        // Every exported field gets a distinctive value. ViaDitta and Targa are added because the
        // export must leave them out, and the number " 15/A " checks trimming.
        Valori v{{"NumFatt", " 15/A "},
                 {"Data", "05/03/2024"},
                 {"Ditta", "Officina Bassi"},
                 {"ViaDitta", "Via Nascosta"},
                 {"CittaDitta", "Forlì"},
                 {"IvaDitta", "01234567890"},
                 {"CodFiscDitta", "BSSMRA"},
                 {"Cliente", "Rossi Mario"},
                 {"ViaCliente", "Via Emilia 3"},
                 {"CapCliente", "47121"},
                 {"CittaCliente", "Cesena"},
                 {"ProvCliente", "FC"},
                 {"IvaCliente", "09876543210"},
                 {"CodFiscCliente", "RSSMRA"},
                 {"Riferimenti", "Tagliando"},
                 {"Pagamento", "Bonifico"},
                 {"Banca", "Banca di Forlì"},
                 {"Iban", "IT60X0542811101000000123456"},
                 {"TotImponibile", "100,00"},
                 {"PercIva", "22"},
                 {"TotImposta", "22,00"},
                 {"TotIva", "122,00"},
                 {"TotEsente", "5,00"},
                 {"TotFattura", "127,00"},
                 {"Note", "a < b & c € \\ (x)"},
                 {"Sospeso", kFlagSi},
                 {"Targa", "ZZ999ZZ"}};
        // Every item row gets a description and a quantity, its number padded to two digits (5
        // gives "05"); none of them may reach the grid or the file.
        for (int r = 1; r <= kRighePreventivo; ++r) {
            const QString nn = QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
            v << std::pair<QString, QString>("Desc" + nn, "Ricambio riga " + nn)
              << std::pair<QString, QString>("Quant" + nn, "1");
        }
        // A second, plain quote follows, so the grid has two rows.
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo(v) + Preventivo("16", "Verdi")));
        TfrmExpPreventivi_PB f(e);
        f.show();
        QCOMPARE(f.windowTitle(),
                 QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
        QCOMPARE(f.grdRecords->rowCount(), 2);
        // 26 columns: a running number first, then the 25 exported fields.
        QCOMPARE(f.grdRecords->columnCount(), 26);
        // The grid's header for the customer differs from the file's header below ("Cognome e nome
        // Cliente").
        QCOMPARE(f.grdRecords->intestazione(7),
                 QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(f.grdRecords->columnWidth(9), 100);
        // Column 0 is the running number, and the Sospeso flag shows as "Sì".
        const QStringList celle{"1",
                                "15/A",
                                "05/03/2024",
                                "Officina Bassi",
                                "Forlì",
                                "01234567890",
                                "BSSMRA",
                                "Rossi Mario",
                                "Via Emilia 3",
                                "47121",
                                "Cesena",
                                "FC",
                                "09876543210",
                                "RSSMRA",
                                "Tagliando",
                                "Bonifico",
                                "Banca di Forlì",
                                "IT60X0542811101000000123456",
                                "100,00",
                                "22",
                                "22,00",
                                "122,00",
                                "5,00",
                                "127,00",
                                "a < b & c € \\ (x)",
                                "Sì"};
        for (int c = 0; c < 26; ++c)
            QCOMPARE(f.grdRecords->testo(0, c), celle[c]);
        // The second quote's running number is 2.
        QCOMPARE(f.grdRecords->testo(1, 0), QStringLiteral("2"));
        // Only columns 20 to 25 are editable: imposta, total with VAT, exempt total, grand total,
        // note and the pending flag.
        for (int c = 0; c < 26; ++c)
            QCOMPARE(f.grdRecords->modificabile(0, c), c >= 20);

        // The content is one HTML document with Office namespaces, naming the sheet "Riepilogo
        // preventivi", with no line breaks anywhere.
        const QByteArray xls = f.ContenutoGriglia();
        QVERIFY(xls.startsWith("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
        QVERIFY(xls.contains("<x:Name>Riepilogo preventivi</x:Name>"));
        QVERIFY(!xls.contains('\r') && !xls.contains('\n'));
        QVERIFY(xls.endsWith("</table></body></html>"));
        // The header row has one bold, left-aligned cell per exported field, with its width,
        // compared as Latin-1 bytes.
        QString testata = "<tr>";
        const QList<std::pair<const char *, int>> teste{{"Preventivo n.", 160},
                                                        {"Data emissione", 120},
                                                        {"Ditta emittente", 250},
                                                        {"Città", 250},
                                                        {"Partita IVA", 150},
                                                        {"Codice fiscale", 150},
                                                        {"Cognome e nome Cliente", 250},
                                                        {"Via e numero civico", 250},
                                                        {"CAP", 70},
                                                        {"Città", 250},
                                                        {"Prov.", 50},
                                                        {"Partita IVA Cliente", 150},
                                                        {"Codice fiscale Cliente", 150},
                                                        {"Riferimenti", 250},
                                                        {"Pagamento", 250},
                                                        {"Banca d'appoggio", 250},
                                                        {"IBAN", 250},
                                                        {"Totale imponibile", 150},
                                                        {"% IVA", 100},
                                                        {"Totale imposta", 150},
                                                        {"Totale IVA inclusa", 150},
                                                        {"Totale esente", 150},
                                                        {"TOTALE PREVENTIVO", 150},
                                                        {"Note", 350},
                                                        {"In sospeso", 100}};
        for (const auto &[testo, larghezza] : teste)
            testata += QStringLiteral(
                           "<td style=\"text-align: left; font-weight: bold;\" width=%1>%2</td>")
                           .arg(larghezza)
                           .arg(QString::fromUtf8(testo));
        testata += "</tr>";
        QVERIFY(xls.contains(testata.toLatin1()));
        // The data row leaves out the running number. The six amount columns, 18 to 23, use the
        // right-aligned cell and the rest the left one. < and & are written as entities, and the ì
        // of "Sì" and the note's euro sign become the single bytes 0xEC and 0x80.
        QByteArray riga = "<tr>";
        for (int c = 1; c < 26; ++c) {
            QByteArray cella = celle[c].toLatin1();
            if (c == 25) cella = "S\xEC";
            if (c == 24) cella = "a &lt; b &amp; c \x80 \\ (x)";
            riga += (c >= 18 && c <= 23 ? kCellaDestra : kCellaSinistra) + cella + "</td>";
        }
        riga += "</tr>";
        QVERIFY2(xls.contains(riga), xls.constData());
        // Item rows, the firm's street and the plate stay out of the file.
        QVERIFY(!xls.contains("Ricambio"));
        QVERIFY(!xls.contains("Nascosta"));
        QVERIFY(!xls.contains("ZZ999ZZ"));
    }

    // Writing the file: both questions answered yes, the file in the program folder opened
    // through the shell; an edited note cell reaches the file, the archive is untouched.
    void esportaFile()
    {
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("1", "Rossi")));
        // The archive bytes are kept to show the export leaves that file unchanged.
        const QByteArray archivio = b.leggi(kFilePreventivi);
        Esegui<TfrmExpPreventivi_PB>(e, "cmdEsporta", [&](TfrmExpPreventivi_PB *f) {
            // Column 24 is the note; its edited text reaches the file trimmed and escaped.
            f->grdRecords->scrivi(0, 24, "  nota <nuova>  ");
            f->cmdEsportaClick();
            // The window stays open after the export.
            QVERIFY(f->isVisible());
        });
        const QString xls = b.percorso("Preventivi_30_Voci.xls");
        // The file, in the bench's folder, is opened by its native, quoted path, after two
        // messages.
        QCOMPARE(b.aperti, QStringList{"\"" + QDir::toNativeSeparators(xls) + "\""});
        QCOMPARE(b.messaggi.size(), 2);
        QVERIFY(b.leggi("Preventivi_30_Voci.xls").contains(">nota &lt;nuova&gt;</td>"));
        QCOMPARE(b.leggi(kFilePreventivi), archivio);
    }

    // An empty archive still gives the ten empty design rows, and ten empty data rows.
    void esportaArchivioVuoto()
    {
        TfrmExpPreventivi_PB f(e);
        f.show();
        // With no archive, the grid shows ten empty rows.
        QCOMPARE(f.grdRecords->rowCount(), 10);
        // An empty data row has 17 left cells, the 6 right-aligned amount cells and 2 more left
        // cells, 25 in all.
        const QByteArray vuota = "<tr>" + CellaExcel("").repeated(17) +
                                 QByteArray(kCellaDestra + "</td>").repeated(6) +
                                 CellaExcel("").repeated(2) + "</tr>";
        QCOMPARE(f.ContenutoGriglia().count(vuota), 10);
        // Opening the export creates the missing archive.
        QVERIFY(QFileInfo::exists(b.percorso(kFilePreventivi)));
    }

    // A file that cannot be written: the failure message, no success question, nothing opened.
    void esportaFileNonScrivibile()
    {
        QVERIFY(b.scrivi(kFilePreventivi, Preventivo("1", "Rossi")));
        // A folder in place of the file makes the write fail.
        QVERIFY(QDir().mkpath(b.percorso("Preventivi_30_Voci.xls")));
        TfrmExpPreventivi_PB f(e);
        f.show();
        f.cmdEsportaClick();
        // The question comes first, then the failure message, with no success question.
        QCOMPARE(b.messaggi.size(), 2);
        QCOMPARE(b.messaggi[0].tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(b.messaggi[1].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(b.messaggi[1].testo,
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                "Accertarsi che il file di Excel non sia già aperto."));
        QVERIFY(b.aperti.isEmpty());
        // The folder is left in place.
        QVERIFY(QFileInfo(b.percorso("Preventivi_30_Voci.xls")).isDir());
    }

    void esportaGuida()
    {
        TfrmExpPreventivi_PB f(e);
        f.show();
        // Reads the help opened from the window.
        const GuidaLetta g = LeggiGuidaAperta(&f);
        QCOMPARE(g.argomento,
                 QStringLiteral("Esportazione archivio preventivi in Microsoft Excel."));
        QVERIFY(g.testo.startsWith("Il pulsante Esporta archivio consente di esportare tutti i "
                                   "preventivi emessi in un anno solare"));
        QVERIFY(g.testo.contains("crea in tempo reale un file in formato XLS contenente"));
        // The help text has exactly two paragraph breaks.
        QCOMPARE(g.testo.count("\r\n\r\n"), 2);
    }
};

// QTEST_MAIN supplies the runner's main; the moc include is needed for the Q_OBJECT class declared
// in this .cpp file.
QTEST_MAIN(TestElenchiPreventivi)
#include "tst_elenchipreventivi.moc"
