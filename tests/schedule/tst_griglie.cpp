// The schedule's lists, search, time-ordered grids and year export, against a stand-in
// schedule form owning the editor's controls, lblFile and the calendar.
#include "../ui/ProvaElenchi.h"

#include "common/EsportaExcel.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "schedule/Confermati.h"
#include "schedule/DaConfermare.h"
#include "schedule/ElencoScadenze.h"
#include "schedule/ExpGiornaliere.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpMensili.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/NonConfermati.h"
#include "schedule/TrovaScadenzario.h"
#include "ui/ListaRighe.h"
#include "ui/Shell.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace
{

// Month names indexed by month minus one, in the form the editor stores in the Mese field.
const char *const kMesi[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                               "Maggio",    "Giugno",   "Luglio",   "Agosto",
                               "Settembre", "Ottobre",  "Novembre", "Dicembre"};

// A deadline as the editor saves it, due on d at hh:mm.
QHash<QString, QString> Scadenza(const QDate &d, const QString &hh, const QString &mm)
{
    // All fields are kept as text: the day with two digits, Data as dd/MM/yyyy, Ora as hh:mm, and
    // zero notice days.
    QHash<QString, QString> v;
    v["Giorno"] = d.toString("dd");
    v["Mese"] = kMesi[d.month() - 1];
    v["Anno"] = d.toString("yyyy");
    v["Data"] = d.toString("dd/MM/yyyy");
    v["OreApp"] = hh;
    v["MinutiApp"] = mm;
    v["Ora"] = hh + ":" + mm;
    v["Avviso"] = "0";
    v["Conducente"] = "Rossi Mario";
    v["Recapito"] = "0543 123";
    v["Veicolo"] = "Auto";
    v["Marca"] = "Fiat";
    v["Modello"] = "Panda";
    v["Targa"] = "AB123CD";
    v["Manutenzione"] = "Tagliando";
    v["Costo"] = "0,00";
    // Both flags are set to kFlagNo, so the record matches no flag-based list unless a test
    // changes them.
    v["DaConfermare"] = kFlagNo;
    v["Effettuata"] = kFlagNo;
    return v;
}

QByteArray Rec(const QHash<QString, QString> &v)
{
    // Serialises the field hash into one archive record using the TScadenza layout.
    return Record(TScadenza(), v);
}

QStringList Colonna0(const GrigliaCelle *g)
{
    // Column 0 is the grid's "N." number, which follows its row through the sort.
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i)
        r << g->testo(i, 0);
    return r;
}

QStringList Righe(const ListaRighe *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->Testo(i);
    return r;
}

} // namespace

// banco provides the temporary archive folder, file writing and reading, and the messages shown to
// the user. scadenzario is the frmScadenzario window whose controls receive a loaded record, and
// calendario is its calendar.
class TestGriglie : public QObject
{
    Q_OBJECT
    BancoElenchi banco;
    FinestraFinta *scadenzario = nullptr;
    QCalendarWidget *calendario = nullptr;

    // The stand-in schedule form: 2024's archive open in the editor, the calendar on d.
    void apri(const QDate &d = QDate(2024, 3, 5))
    {
        // The form gets every control of the TScadenza layout plus lblFile.
        scadenzario =
            banco.bersaglio("frmScadenzario", FinestraFinta::ControlliDi(TScadenza()) << "lblFile");
        // The archive path is padded with a space each side, so the tests compare it trimmed.
        scadenzario->findChild<QLabel *>("lblFile")->setText(" " + banco.percorso("2024.sca") +
                                                             " ");
        // The month and day grids read this calendar's selected date, which is 05/03/2024 unless a
        // test moves it.
        calendario = new QCalendarWidget(scadenzario);
        calendario->setObjectName("calAppuntamenti");
        calendario->setSelectedDate(d);
    }

private slots:
    void init()
    {
        banco.prepara(); // today is 05/03/2024
        apri();
        // For the length of each test, Shell gets a registrar that ignores its text. cleanup
        // clears it.
        Shell::impostaRegistratore([](const QString &) {});
    }
    void cleanup()
    {
        Shell::impostaRegistratore({});
        banco.chiudi();
    }

    void rigaElenco()
    {
        auto v = Scadenza(QDate(2024, 3, 7), "09", "30");
        v["Marca"] = " Alfa Romeo ";
        v["Modello"] = "Giulietta Sprint Veloce 1600";
        v["Targa"] = "AB123CDEFGHIJ";
        v["Conducente"] = "Rossi";
        v["Recapito"] = "0543 1234567890";
        v["Manutenzione"] = "Cambio olio e filtri completo";
        // The row uses fixed widths. Make and model are trimmed, joined and padded or cut to 30,
        // giving "Alfa Romeo Giulietta Sprint" plus three spaces. The plate is cut to 12, the
        // driver is padded to 30 and the phone is cut to 14, "0543 123456789". The maintenance
        // text is kept whole.
        QCOMPARE(RigaElencoScadenze(Scheda(TScadenza(), Rec(v))),
                 QString("Alfa Romeo Giulietta Sprint   Targa: AB123CDEFGHI  Data: 07/03/2024"
                         "  Ora: 09:30  Rossi                         Tel. 0543 123456789"
                         "  Cambio olio e filtri completo"));
    }

    // Which list holds which deadline: the exact flag word only.
    void liste()
    {
        // Four records, one per case. da is marked to be confirmed, fatta is done, strana has an
        // empty Effettuata and a lower-case "sì" in DaConfermare, and seconda has both flags off.
        auto da = Scadenza(QDate(2024, 5, 1), "09", "00");
        da["Marca"] = "Bmw";
        da["DaConfermare"] = kFlagSi;
        auto fatta = Scadenza(QDate(2024, 1, 1), "10", "00");
        fatta["Marca"] = "audi";
        fatta["Effettuata"] = kFlagSi;
        auto strana = Scadenza(QDate(2024, 2, 1), "11", "00");
        strana["Marca"] = "Citroen";
        strana["Effettuata"] = "";
        strana["DaConfermare"] = QString::fromUtf8("sì");
        auto seconda = Scadenza(QDate(2024, 6, 1), "12", "00");
        seconda["Marca"] = "Alfa";
        banco.scrivi("2024.sca", {Rec(da), Rec(fatta), Rec(strana), Rec(seconda)});

        TfrmConfermati c;
        QCOMPARE(c.windowTitle(), QString(" Riepilogo manutenzioni da effettuare"));
        c.show();
        // The to-do list holds seconda and da but not strana. Alfa comes before Bmw although its
        // date is later, so rows are not in date order.
        const QStringList l = Righe(c.lstRecords);
        QCOMPARE(l.size(), 2);
        QVERIFY(l[0].startsWith("Alfa Panda"));
        QVERIFY(l[1].startsWith("Bmw Panda"));
        TfrmNonConfermati n;
        QCOMPARE(n.windowTitle(), QString(" Riepilogo manutenzioni effettuate"));
        n.show();
        QCOMPARE(n.lstRecords->count(), 1);
        QVERIFY(n.lstRecords->Testo(0).startsWith("audi Panda"));
        TfrmDaConfermare d;
        QCOMPARE(d.windowTitle(), QString(" Riepilogo appuntamenti da confermare"));
        d.show();
        // strana appears in no list, because neither of its flag texts matches the flag words
        // exactly.
        QCOMPARE(d.lstRecords->count(), 1);
        QVERIFY(d.lstRecords->Testo(0).startsWith("Bmw Panda"));

        // The done one goes into the editor with its box ticked and its position.
        n.lstRecords->Seleziona(0);
        n.lstRecordsDblClick();
        QCOMPARE(scadenzario->testo("txtMarca"), QString("audi"));
        QCOMPARE(scadenzario->testo("lblData"), QString("01/01/2024"));
        QCOMPARE(scadenzario->testo("chkEffettuata"), QString::fromUtf8("Sì"));
        // The position is 1-based in the archive: fatta is the second record written.
        QCOMPARE(scadenzario->testo("lblPosizione"), QString("2"));
        QCOMPARE(scadenzario->testo("lblFile").trimmed(), banco.percorso("2024.sca"));
    }

    // The fixed texts of the three lists and the search, as their own windows give them.
    void testiElenchi()
    {
        TfrmConfermati c;
        TfrmNonConfermati n;
        TfrmDaConfermare d;
        TfrmTrovaScadenzario t;
        const QList<std::pair<TSchermataConElenco *, QString>> finestre = {
            {&c, "Riepilogo manutenzioni da effettuare"},
            {&n, "Riepilogo manutenzioni effettuate"},
            {&d, "Riepilogo appuntamenti da confermare"},
            {&t, "Riepilogo scadenze manutenzioni"}};
        for (const auto &[f, stampa] : finestre) {
            QCOMPARE(f->lblRigo01->text(),
                     QString::fromUtf8("Immettere una o più parole consecutive presenti nella "
                                       "scheda in elenco da cercare e premere il pulsante Trova."));
            QCOMPARE(f->lblRigo02->text(),
                     QString("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                             "ricerca, fare di nuovo clic su Trova."));
            QCOMPARE(f->lblRigo03->text(),
                     QString("Per richiamare i dati di una scheda, selezionarla con un doppio "
                             "clic."));
            QCOMPARE(f->btnTrova->text(), QString("Trova"));
            QCOMPARE(f->btnStampa->text(), QString("Stampa"));
            QCOMPARE(f->btnChiudi->text(), QString("Chiudi"));
            // The three lists are TSchermataElenco and are reached through the cast, while the
            // search form has its own Parametri.
            const QString titolo =
                f == &t ? t.Parametri().titoloStampa
                        : static_cast<TSchermataElenco *>(f)->Parametri().titoloStampa;
            QCOMPARE(titolo, stampa);
            // The lists show no count.
            QCOMPARE(f->findChild<QLabel *>("lblTrovate") != nullptr, f == &t);
        }
        QCOMPARE(t.btnCerca->text(), QString("Cerca"));
        QCOMPARE(t.btnAnnulla->text(), QString("Chiudi"));
        QCOMPARE(t.lblAttendere->text(), QString("Ricerca schede in corso. Attendere..."));
    }

    // Only the capital-S key loads the chosen deadline.
    void chiaveRicerca_data()
    {
        // The key is trimmed but compared case-sensitively, so the padded " Scadenzario " loads
        // and the others do not.
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<bool>("carica");
        QTest::newRow("Scadenzario") << " Scadenzario " << true;
        QTest::newRow("minuscolo") << "scadenzario" << false;
        QTest::newRow("vuota") << "" << false;
    }
    void chiaveRicerca()
    {
        QFETCH(QString, chiave);
        QFETCH(bool, carica);
        auto a = Scadenza(QDate(2024, 3, 1), "09", "15");
        auto b = Scadenza(QDate(2024, 3, 2), "19", "09");
        b["Note"] = "gomme & <freni>";
        auto c = Scadenza(QDate(2024, 4, 2), "10", "00");
        banco.scrivi("2024.sca", {Rec(a), Rec(b), Rec(c)});
        TfrmTrovaScadenzario t;
        QCOMPARE(t.windowTitle(), QString(" Trova scadenze manutenzioni in archivio"));
        // The key is set before show, so the form has it when the search opens.
        t.lblMemory()->setText(chiave);
        t.show();
        // "03/2024" keeps the two March records and drops April. "09" matches both 09:15 and 19:09
        // as part of the time. Blank notes set no condition, which leaves two results.
        t.findChild<QLineEdit *>("txtData")->setText("03/2024");
        t.findChild<QLineEdit *>("txtOra")->setText("09");
        t.findChild<QLineEdit *>("txtNote")->setText("  ");
        // Before any search the count reads zero.
        QCOMPARE(t.lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
        QVERIFY(t.CercaInArchivio());
        QCOMPARE(t.lstRecords->count(), 2);
        QCOMPARE(t.lblTrovate->text(), QString("Il presente elenco contiene 2 schede."));
        // Row 1 is b, the second record. Double-click hides the search whether or not it loads.
        // Without the right key the editor's controls keep "prima".
        t.lstRecords->Seleziona(1);
        t.lstRecordsDblClick();
        QVERIFY(!t.isVisible());
        QCOMPARE(scadenzario->testo("lblPosizione"), carica ? QString("2") : QString("prima"));
        QCOMPARE(scadenzario->testo("txtNote"), carica ? b["Note"] : QString("prima"));
    }

    // The day grid in time order: the number of each row moves with it.
    void ordine_data()
    {
        // Each expected key is MMDDhhmm.
        QTest::addColumn<QStringList>("ore"); // hhmm of each deadline in archive order
        QTest::addColumn<QStringList>("numeri");
        QTest::addColumn<QStringList>("chiavi");
        QTest::newRow("09:00 poi 08:30") << QStringList{"0900", "0830"} << QStringList{"2", "1"}
                                         << QStringList{"03050830", "03050900"};
        // With equal keys, the record included later ends up first.
        QTest::newRow("chiavi uguali") << QStringList{"1000", "1000"} << QStringList{"2", "1"}
                                       << QStringList{"03051000", "03051000"};
        // An empty time gives the four-character key "0305", which sorts before "03050800", so the
        // second record comes first.
        QTest::newRow("chiave corta")
            << QStringList{"0800", ""} << QStringList{"2", "1"} << QStringList{"0305", "03050800"};
        // In the "tre" row, 07:00 (second), 12:00 (third) and 15:00 (first) give numbers 2, 3, 1.
        QTest::newRow("tre") << QStringList{"1500", "0700", "1200"} << QStringList{"2", "3", "1"}
                             << QStringList{"03050700", "03051200", "03051500"};
    }
    void ordine()
    {
        QFETCH(QStringList, ore);
        QFETCH(QStringList, numeri);
        QFETCH(QStringList, chiavi);
        QList<QByteArray> r;
        for (const QString &o : ore)
            r << Rec(Scadenza(QDate(2024, 3, 5), o.left(2), o.mid(2)));
        // The 6 March record is never shown, because the day grid lists only the calendar's day.
        auto altroGiorno = Scadenza(QDate(2024, 3, 6), "06", "00");
        r << Rec(altroGiorno);
        banco.scrivi("2024.sca", r);
        TfrmExpGiornaliere g;
        QCOMPARE(g.windowTitle(), QString(" Scadenze del giorno"));
        g.show();
        QCOMPARE(Colonna0(g.grdRecords), numeri);
        QStringList k;
        for (int i = 0; i < g.grdRecords->rowCount(); ++i)
            k << g.grdRecords->testo(i, 20);
        QCOMPARE(k, chiavi);
        QVERIFY(banco.messaggi.isEmpty());
    }

    // Imminent: from notice days before the date through the date, flags not looked at; an
    // unreadable record is skipped, the rest filled and sorted, the user told once.
    void imminenti()
    {
        // Today is 5 March 2024. A record is listed when today lies between its date minus its
        // notice days and its date.
        auto oggi = Scadenza(QDate(2024, 3, 5), "18", "00");
        oggi["Effettuata"] = kFlagSi;
        oggi["Targa"] = "OGGI";
        // With ten days' notice, dieci covers 5 to 15 March and is listed. nove, with nine days,
        // starts on the 6th and is not.
        auto dieci = Scadenza(QDate(2024, 3, 15), "08", "00");
        dieci["Avviso"] = "10";
        dieci["Targa"] = "DIECI";
        auto nove = Scadenza(QDate(2024, 3, 15), "08", "00");
        nove["Avviso"] = "9";
        // ieri's date is already past, so 30 days' notice does not list it.
        auto ieri = Scadenza(QDate(2024, 3, 4), "08", "00");
        ieri["Avviso"] = "30";
        // The empty notice and the impossible date each make a record unreadable, yet only one
        // warning is expected.
        auto rotta = Scadenza(QDate(2024, 3, 5), "07", "00");
        rotta["Avviso"] = "";
        auto data = Scadenza(QDate(2024, 3, 5), "07", "00");
        data["Data"] = "31/02/2024";
        // 999 days before 2 January 2025 covers today, but the 2025 archive is not read by this
        // grid.
        auto anno = Scadenza(QDate(2025, 1, 2), "08", "00");
        anno["Avviso"] = "999";
        banco.scrivi("2024.sca",
                     {Rec(dieci), Rec(rotta), Rec(nove), Rec(oggi), Rec(ieri), Rec(data)});
        banco.scrivi("2025.sca", {Rec(anno)});
        calendario->setSelectedDate(QDate(2025, 1, 2)); // not read by this grid
        TfrmExpImminenti g;
        QCOMPARE(g.windowTitle(), QString(" Scadenze imminenti"));
        g.show();
        QCOMPARE(g.grdRecords->rowCount(), 2);
        QCOMPARE(g.grdRecords->testo(0, 11), QString("OGGI"));
        // "N." counts the listed records in archive order: dieci is 1 and oggi is 2. oggi sorts
        // first because its date is earlier.
        QCOMPARE(g.grdRecords->testo(0, 0), QString("2"));
        QCOMPARE(g.grdRecords->testo(1, 11), QString("DIECI"));
        QCOMPARE(banco.messaggi.size(), 1);
        QVERIFY(banco.messaggi[0].testo.startsWith(
            "Attenzione: alcune schede dell'archivio non sono leggibili"));
    }

    // The texts of a record as the grids read them: date, notice days and month name with
    // blanks around, in a short form, with other letter cases or foreign characters.
    void testiDelRecord_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("griglia");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("avvisi");
        // For the imminent grid, dates and notice days are trimmed. d/M/yyyy and a leading plus
        // are accepted. A dash, an impossible date, a negative number or exponent notation makes
        // the record unreadable, with one warning.
        QTest::newRow("data tra spazi") << "Data"
                                        << " 05/03/2024 "
                                        << "imminenti" << 1 << 0;
        QTest::newRow("data corta") << "Data"
                                    << "5/3/2024"
                                    << "imminenti" << 1 << 0;
        QTest::newRow("data col trattino") << "Data"
                                           << "05-03-2024"
                                           << "imminenti" << 0 << 1;
        QTest::newRow("data inesistente") << "Data"
                                          << "30/02/2024"
                                          << "imminenti" << 0 << 1;
        QTest::newRow("preavviso tra spazi") << "Avviso"
                                             << " 7 "
                                             << "imminenti" << 1 << 0;
        QTest::newRow("preavviso con segno") << "Avviso"
                                             << "+3"
                                             << "imminenti" << 1 << 0;
        QTest::newRow("preavviso negativo") << "Avviso"
                                            << "-1"
                                            << "imminenti" << 0 << 1;
        QTest::newRow("preavviso non numero") << "Avviso"
                                              << "1e1"
                                              << "imminenti" << 0 << 1;
        QTest::newRow("giorno tra spazi") << "Data"
                                          << " 05/03/2024"
                                          << "giorno" << 1 << 0;
        // The day grid drops the short date without a warning.
        QTest::newRow("giorno corto") << "Data"
                                      << "5/3/2024"
                                      << "giorno" << 0 << 0;
        // The month name matches trimmed and in any letter case. An accented variant simply does
        // not match, with no warning.
        QTest::newRow("mese misto") << "Mese"
                                    << " mArZo "
                                    << "mese" << 1 << 0;
        QTest::newRow("mese accentato") << "Mese" << QString::fromUtf8("Marzò") << "mese" << 0 << 0;
        QTest::newRow("anno tra spazi") << "Anno"
                                        << " 2024 "
                                        << "mese" << 1 << 0;
    }
    void testiDelRecord()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QString, griglia);
        QFETCH(int, righe);
        QFETCH(int, avvisi);
        auto v = Scadenza(QDate(2024, 3, 5), "08", "00");
        v[campo] = testo;
        banco.scrivi("2024.sca", {Rec(v)});
        std::unique_ptr<FinestraEsporta> g;
        // Each data row names one of the three grids, all handled through the FinestraEsporta
        // base.
        if (griglia == "imminenti") g = std::make_unique<TfrmExpImminenti>();
        if (griglia == "giorno") g = std::make_unique<TfrmExpGiornaliere>();
        if (griglia == "mese") g = std::make_unique<TfrmExpMensili>();
        g->show();
        QCOMPARE(g->grdRecords->rowCount(), righe);
        QCOMPARE(int(banco.messaggi.size()), avvisi);
    }

    // The month grid reads the calendar's year and month; the day grid creates a missing year.
    void meseEGiorno()
    {
        // The calendar set to March 2025 selects 2025.sca and the month of March.
        calendario->setSelectedDate(QDate(2025, 3, 20));
        auto a = Scadenza(QDate(2025, 3, 30), "08", "00");
        a["Mese"] = "MARZO";
        a["Targa"] = "A";
        auto b = Scadenza(QDate(2025, 3, 2), "08", "00");
        b["Targa"] = "B";
        // This record sits in 2025.sca but its Anno field reads 2024, so it is left out, as is the
        // April one.
        auto altroAnno = Scadenza(QDate(2025, 3, 2), "08", "00");
        altroAnno["Anno"] = "2024";
        auto aprile = Scadenza(QDate(2025, 4, 2), "08", "00");
        banco.scrivi("2025.sca", {Rec(a), Rec(altroAnno), Rec(aprile), Rec(b)});
        TfrmExpMensili m;
        QCOMPARE(m.windowTitle(), QString(" Scadenze del mese"));
        m.show();
        QCOMPARE(m.grdRecords->rowCount(), 2);
        QCOMPARE(m.grdRecords->testo(0, 11), QString("B"));
        // a and b are included as 1 and 2, and b, on the 2nd, sorts first.
        QCOMPARE(Colonna0(m.grdRecords), QStringList({"2", "1"}));

        // No 2026 archive exists yet. The day grid creates it empty, shows nothing and gives no
        // warning.
        calendario->setSelectedDate(QDate(2026, 7, 1));
        TfrmExpGiornaliere g;
        g.show();
        QCOMPARE(g.grdRecords->rowCount(), 0);
        QVERIFY(QFile::exists(banco.percorso("2026.sca")));
        QVERIFY(banco.messaggi.isEmpty());
    }

    // The export writes the grid as shown: typed cells in, the archive untouched, texts
    // escaped, the key last and "N." left out.
    void esportazioneGriglia()
    {
        auto a = Scadenza(QDate(2024, 3, 5), "09", "00");
        a["Note"] = QString::fromUtf8("€ 10 & <iva>");
        a["Ricambi"] = "filtro";
        auto b = Scadenza(QDate(2024, 3, 5), "08", "30");
        banco.scrivi("2024.sca", {Rec(a), Rec(b)});
        const QByteArray archivio = banco.contenuto("2024.sca");
        TfrmExpGiornaliere g;
        g.show();
        GrigliaCelle *t = g.grdRecords;
        QCOMPARE(t->columnCount(), 21);
        // Of the 21 columns, only 14 to 18 and the key column 20 accept edits.
        for (int c = 0; c < 21; ++c)
            QCOMPARE(t->modificabile(0, c), (c >= 14 && c <= 18) || c == 20);
        // Row 1 is the 09:00 record, because 08:30 sorts first.
        t->scrivi(1, 14, "filtro olio");
        // The responder records every message and answers Yes to questions and Ok otherwise.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            banco.messaggi.append(r);
            return r.tipo == Messaggi::Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok;
        });
        g.cmdEsportaClick();
        const QByteArray scritto = banco.contenuto("Scadenze_Giornaliere.xls");
        QVERIFY(scritto.contains("Scadenze del giorno"));
        QVERIFY(scritto.contains(">filtro olio<"));
        // The euro sign is written as the single byte 0x80, and &, < and > as entities.
        QVERIFY(scritto.contains("\x80 10 &amp; &lt;iva&gt;"));
        // The key header comes after the Note header, which makes it the last column.
        QVERIFY(scritto.indexOf("Codice univoco") > scritto.indexOf(">Note<"));
        QVERIFY(scritto.indexOf(">03050830<") < scritto.indexOf(">03050900<"));
        // Edits made in the grid are exported but never saved to the archive.
        QCOMPARE(banco.contenuto("2024.sca"), archivio);
        QCOMPARE(g.RigheGriglia().size(), 2);
        // Each exported row has 20 cells: the 21 columns minus "N.".
        QCOMPARE(g.RigheGriglia()[1].size(), 20);
    }

    // A file that cannot be written: the failure message, the grid kept.
    void esportazioneNonScrivibile()
    {
        banco.scrivi("2024.sca", {Rec(Scadenza(QDate(2024, 3, 5), "09", "00"))});
        // A link to /dev/full opens but rejects writes on Linux, so the export fails.
        QVERIFY(QFile::link("/dev/full", banco.percorso("Scadenze_Imminenti.xls")));
        TfrmExpImminenti g;
        g.show();
        g.cmdEsportaClick();
        QVERIFY(!banco.messaggi.isEmpty());
        QVERIFY(banco.messaggi.last().testo.startsWith(
            "Attenzione: il sistema non permette di esportare i dati."));
        QCOMPARE(g.grdRecords->rowCount(), 1);
    }

    // The year export: every deadline of the open year by position, no key column.
    void esportaAnno()
    {
        auto a = Scadenza(QDate(2024, 5, 5), "09", "00");
        // An impossible date is not checked here. It is exported as the text stored.
        a["Data"] = "31/02/2024";
        auto b = Scadenza(QDate(2024, 1, 5), "09", "00");
        b["Effettuata"] = kFlagSi;
        banco.scrivi("2024.sca", {Rec(a), Rec(b)});
        banco.scrivi("2025.sca", {Rec(a)});
        // The calendar points at 2025, yet the rows come from 2024.sca, the archive named in
        // lblFile.
        calendario->setSelectedDate(QDate(2025, 1, 1));
        TfrmExpScadenzario e;
        QCOMPARE(e.windowTitle(), QString(" Esporta archivio Scadenzario Manutenzioni"));
        e.show();
        QCOMPARE(e.grdRecords->columnCount(), 20);
        // The rows stay in archive order: b, dated January, is still second.
        QCOMPARE(Colonna0(e.grdRecords), QStringList({"1", "2"}));
        QCOMPARE(e.grdRecords->testo(0, 1), QString("31/02/2024"));
        // The done flag is shown as "Sì" in column 18.
        QCOMPARE(e.grdRecords->testo(1, 18), QString::fromUtf8("Sì"));
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            banco.messaggi.append(r);
            return r.tipo == Messaggi::Tipo::Domanda ? QMessageBox::Yes : QMessageBox::Ok;
        });
        e.cmdEsportaClick();
        const QByteArray scritto = banco.contenuto("Scadenzario_Manutenzioni.xls");
        QVERIFY(scritto.contains("Scadenzario Manutenzioni"));
        // No key column is written, matching the 20 columns in the grid.
        QVERIFY(!scritto.contains("Codice univoco"));
        QVERIFY(scritto.contains(">31/02/2024<"));
    }
};

// QTEST_MAIN creates the application object that the forms and the calendar need.
QTEST_MAIN(TestGriglie)
#include "tst_griglie.moc"
