/*
 * Tests the listing helpers: fixed-width client and supplier rows, padded columns, the line order
 * used to sort lists, search criteria, the spreadsheet export, grid sorting and reading an archive
 * into a list. Each data-driven slot pairs a _data function that fills a table with a body that
 * fetches one row at a time. Rows are built by filling a Scheda field by field with imposta and
 * passing it to the row builders. The archive tests write concatenated record bytes from
 * Scheda::dati to a temporary file and read them back through LeggiElenco or ScorriArchivio.
 * elencoDaPercorso sets the program folder and clears it again before it returns.
 */
#include "CelleExcel.h"

#include "common/Ambiente.h"
#include "common/Elenchi.h"
#include "common/EsportaExcel.h"
#include "common/OrdinaGriglia.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "common/Win1252.h"

#include <QtTest>

class TestElenchi : public QObject
{
    Q_OBJECT
private slots:
    void rigaCliente_data();
    void rigaCliente();
    void rigaFornitore_data();
    void rigaFornitore();
    void colonna_data();
    void colonna();
    void ordine_data();
    void ordine();
    void ordineStabile();
    void ordineComeConfronto_data();
    void ordineComeConfronto();
    void criterio_data();
    void criterio();
    void piuCriteri();
    void excelCompleto();
    void excelCelle_data();
    void excelCelle();
    void excelScritturaFallita();
    void ordinaGriglia_data();
    void ordinaGriglia();
    void ordinaGrigliaSpostaRigheIntere();
    void elencoDaPercorso();
    void scansioneSaltaIlleggibili();
    void scansioneArchivioInaccessibile();
};

void TestElenchi::rigaCliente_data()
{
    // rigaCliente sets the seven values in this order, so each row must list exactly seven
    // strings.
    QTest::addColumn<QStringList>(
        "valori"); // Cognome, Nome, Recapito, Marca, Targa, Note, Questioni
    QTest::addColumn<bool>("ricontatto");
    QTest::addColumn<QString>("riga");
    QTest::newRow("normale") << QStringList{"Rossi",      "Mario",   "333 1234567",
                                            "Fiat Panda", "AB123CD", "cliente storico",
                                            "richiamare"}
                             << false
                             << "Rossi Mario                     Tel. 333 1234567       Fiat Panda"
                                "            Targa: AB123CD     cliente storico";
    // With ricontatto set, the tail holds the questions instead of the note, and the row shows
    // "richiamare" without the blanks around it.
    QTest::newRow("ricontatto con questioni")
        << QStringList{"Rossi", "Mario", "333", "Fiat", "AB", "note", " richiamare "} << true
        << "Rossi Mario                     Tel. 333               Fiat                  Targa: AB "
           "         richiamare";
    QTest::newRow("nome vuoto e coda vuota")
        << QStringList{"Verdi", "", "", "", "", "", ""} << false
        << "Verdi                           Tel.                                         Targa: "
           "            ";
    // The joined name is padded as a whole: an empty surname keeps the joining blank.
    QTest::newRow("cognome vuoto")
        << QStringList{"", "Mario", "", "", "", "", ""} << false
        << " Mario                          Tel.                                         Targa: "
           "            ";
    // A blank-only name disappears together with its joining blank, unlike the empty surname
    // above: " Rossi " and "  " give "Rossi" padded on its own.
    QTest::newRow("cognome di cinque lettere, nome vuoto, ricontatto")
        << QStringList{" Rossi ", "  ", "", "", "", "n", "q"} << true
        << "Rossi                           Tel.                                         Targa: "
           "            q";
    // The joined name is 26 + 1 + 10 = 37 characters; cutting it to 30 leaves only "Abc" of the
    // name.
    QTest::newRow("nome e cognome oltre trenta")
        << QStringList{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghij", "", "", "", "", ""} << false
        << "Abcdefghijklmnopqrstuvwxyz Abc  Tel.                                         Targa: "
           "            ";
    // Widths traced from this row: the name takes 32 places with at most 30 used, "Tel. " plus a
    // 16-character phone and two blanks take 23, the make takes 20 plus two blanks, "Targa: "
    // takes 7, and the plate takes 10 plus two blanks, so 32 + 23 + 22 + 7 + 12 = 96 is where the
    // last column starts.
    QTest::newRow("valori troppo lunghi tagliati")
        << QStringList{"Abcdefghijklmnopqrstuvwxyz",
                       "Abcdefghij",
                       "12345678901234567890",
                       "Marca molto lunga oltre venti",
                       "AB123CD4567",
                       "",
                       ""}
        << false
        << "Abcdefghijklmnopqrstuvwxyz Abc  Tel. 1234567890123456  Marca molto lunga ol  Targa: "
           "AB123CD456  ";
}

void TestElenchi::rigaCliente()
{
    QFETCH(QStringList, valori);
    QFETCH(bool, ricontatto);
    QFETCH(QString, riga);
    Scheda c(TCliente());
    // The indices follow the column order of the data table, and the names must be fields of
    // TCliente.
    const char *campi[] = {"Cognome", "Nome", "Recapito", "Marca", "Targa", "Note", "Questioni"};
    for (int i = 0; i < 7; ++i)
        c.imposta(campi[i], valori[i]);
    const QString r = RigaElencoClienti(c, ricontatto);
    QCOMPARE(r, riga);
    // From index 96 on, the row equals the text that testo returns for the field that ricontatto
    // chooses, so the last column carries no padding.
    QCOMPARE(r.mid(96), c.testo(ricontatto ? "Questioni" : "Note"));
}

void TestElenchi::rigaFornitore_data()
{
    QTest::addColumn<QStringList>("valori"); // Ditta, Titolare, Recapito, Note, Questioni
    QTest::addColumn<bool>("ricontatto");
    QTest::addColumn<QString>("riga");
    // The 35-character company name is cut to its first 30 characters; the note then starts at
    // index 91, which the body checks with mid(91).
    QTest::newRow("ditta di 35 caratteri")
        << QStringList{"Ricambi Auto Emilia Romagna S.r.l.X", "Bianchi Luca", "051 123456",
                       "consegna rapida", "sollecito"}
        << false
        << "Ricambi Auto Emilia Romagna S.  Bianchi Luca                    Tel. 051 123456      "
           "      consegna rapida";
    // The empty holder and phone keep their padded widths, so the questions also start at index
    // 91.
    QTest::newRow("ricontatto")
        << QStringList{"Gomme Srl", "", "", "n", "sollecito"} << true
        << "Gomme Srl                                                       Tel.                  "
           "     sollecito";
}

void TestElenchi::rigaFornitore()
{
    QFETCH(QStringList, valori);
    QFETCH(bool, ricontatto);
    QFETCH(QString, riga);
    Scheda f(TFornitore());
    const char *campi[] = {"Ditta", "Titolare", "Recapito", "Note", "Questioni"};
    for (int i = 0; i < 5; ++i)
        f.imposta(campi[i], valori[i]);
    const QString r = RigaElencoFornitori(f, ricontatto);
    QCOMPARE(r, riga);
    // The same tail check as for clients, at offset 91 and with the supplier's Note or Questioni
    // field.
    QCOMPARE(r.mid(91), f.testo(ricontatto ? "Questioni" : "Note"));
}

// A padded column, made alone or appended to a line, cuts, pads and trims alike.
void TestElenchi::colonna_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("corto") << "ab" << 5 << "ab   ";
    QTest::newRow("esatto") << "abcde" << 5 << "abcde";
    QTest::newRow("lungo") << "abcdefg" << 5 << "abcde";
    // Tabs, blanks, CR and LF around the text are removed before padding; "Forlì" counts as five
    // characters, so two blanks fill width 7.
    QTest::newRow("spazi e controlli") << "\t  Forlì \r\n" << 7 << "Forlì  ";
    QTest::newRow("vuoto") << "" << 3 << "   ";
    // Width zero gives an empty column, even for text that is not empty.
    QTest::newRow("larghezza zero") << "abc" << 0 << "";
}

void TestElenchi::colonna()
{
    QFETCH(QString, testo);
    QFETCH(int, larghezza);
    QFETCH(QString, atteso);
    QCOMPARE(Colonna(testo, larghezza), atteso);
    // The "x|" prefix shows that AggiungiColonna appends after existing text instead of replacing
    // it.
    QString riga = "x|";
    AggiungiColonna(riga, testo, larghezza);
    QCOMPARE(riga, "x|" + atteso);
}

void TestElenchi::ordine_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("dopo");
    // Lowercase a-z compares as its uppercase letter, and every other character compares by its
    // code: "beta" falls between "Alfa" and "Carlo", and "z" sorts before "[" only because it is
    // read as Z, whose code is below that of "[".
    QTest::newRow("b minuscola dopo A") << "Alfa"
                                        << "beta";
    QTest::newRow("b minuscola prima di C") << "beta"
                                            << "Carlo";
    QTest::newRow("spazio prima delle lettere") << " Zeta"
                                                << "Alfa";
    // Accented letters are not folded, so È sorts after Z by its code, and è sorts before ò in the
    // same way.
    QTest::newRow("Z prima di È") << "Zeta"
                                  << "Èlite";
    QTest::newRow("Z prima di _") << "Zeta"
                                  << "_x";
    QTest::newRow("prefisso prima") << "Rossi"
                                    << "Rossi Anna";
    // The empty line sorts before any other line, and a line sorts before every longer line that
    // it begins.
    QTest::newRow("vuoto prima di tutto") << ""
                                          << " ";
    QTest::newRow("minuscola accentata dopo _") << "_"
                                                << "à";
    QTest::newRow("z minuscola prima di [") << "z"
                                            << "[";
    QTest::newRow("è prima di ò per codice") << "è"
                                             << "ò";
}

void TestElenchi::ordine()
{
    QFETCH(QString, prima);
    QFETCH(QString, dopo);
    // Both directions are checked, so the comparison must be antisymmetric and not merely negative
    // one way.
    QVERIFY(ConfrontaRighe(prima, dopo) < 0);
    QVERIFY(ConfrontaRighe(dopo, prima) > 0);
    // Maiuscolo's output must compare equal to its input, so any change Maiuscolo makes must be
    // one that ConfrontaRighe ignores.
    QCOMPARE(ConfrontaRighe(Maiuscolo(prima), prima), 0);
}

void TestElenchi::ordineStabile()
{
    // Positions are 1-based record numbers; the three spellings of rossi compare equal.
    QVector<RigaElenco> r{{"rossi", 1}, {"Bianchi", 2}, {"ROSSI", 3}, {"Rossi", 4}, {"alfa", 5}};
    OrdinaRighe(r);
    QVector<qint64> pos;
    for (const RigaElenco &x : r)
        pos << x.posizione;
    // alfa (5) comes first, then Bianchi (2), then the three rossi lines in input order 1, 3, 4,
    // which shows the sort is stable.
    QCOMPARE(pos, (QVector<qint64>{5, 2, 1, 3, 4}));
}

// Lines that share long prefixes, end within the sixteen characters the sort reads at a time,
// differ only in the case of a-z or hold U+0000: the order must be the stable one by
// ConfrontaRighe, also when the same room sorts several lists.
void TestElenchi::ordineComeConfronto_data()
{
    QTest::addColumn<QStringList>("testi");
    // Forty x's give lines that share far more than sixteen characters; left(16) and left(17) end
    // exactly at a sixteen-character boundary and one past it.
    const QString lungo = QString(40, u'x');
    const QString zero(1, QChar(0));
    QTest::newRow("prefissi lunghi") << QStringList{
        lungo + "b", lungo + "A", lungo, lungo + "a", lungo + "B", lungo.left(16), lungo.left(17)};
    // Embedded U+0000 characters must sort as ordinary characters and not as an end of text, next
    // to exact duplicates, the empty line and a prefix.
    QTest::newRow("fine dentro la chiave") << QStringList{
        "Rossi", "Rossi Anna", "rossi", "Rossi" + zero, "ROSSI" + zero + zero, "Rossi" + zero + "a",
        "",      "Ross",       "Rossi"};
    QStringList uguali;
    // i % 3 and i % 5 repeat together every 15 values, so the 40 lines hold 15 distinct texts, ten
    // of them three times and five twice, all sharing a prefix longer than sixteen characters.
    for (int i = 0; i < 40; ++i)
        uguali << QStringLiteral("Cliente %1 Mario                  Tel. 0543").arg(i % 3) +
                      QString(i % 5, u'z');
    QTest::newRow("gruppi uguali") << uguali;
}

void TestElenchi::ordineComeConfronto()
{
    QFETCH(QStringList, testi);
    QVector<RigaElenco> attese;
    for (qsizetype i = 0; i < testi.size(); ++i)
        attese.append({testi[i], i + 1});
    // The reference order comes from std::stable_sort with ConfrontaRighe, so OrdinaRighe must
    // agree with both the comparison and the stability.
    std::stable_sort(attese.begin(), attese.end(), [](const RigaElenco &a, const RigaElenco &b) {
        return ConfrontaRighe(a.testo, b.testo) < 0;
    });
    // One SpazioOrdine is kept across both rounds, so the second sort runs on space the first one
    // already used.
    SpazioOrdine spazio;
    for (int giro = 0; giro < 2; ++giro) {
        QVector<RigaElenco> righe;
        for (qsizetype i = 0; i < testi.size(); ++i)
            righe.append({testi[i], i + 1});
        OrdinaRighe(righe, spazio);
        QCOMPARE(righe.size(), attese.size());
        for (qsizetype i = 0; i < righe.size(); ++i) {
            QCOMPARE(righe[i].posizione, attese[i].posizione);
            QCOMPARE(righe[i].testo, attese[i].testo);
        }
        // RilasciaRighe gives the lines back to the space and must leave the vector empty before
        // the next round refills it.
        RilasciaRighe(righe, spazio);
        QVERIFY(righe.isEmpty());
    }
}

void TestElenchi::criterio_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<bool>("atteso");
    // The match is a substring search that ignores case only for a-z: "ssi m" is found in "Rossi
    // Mario", È and è stay different, and "CITTà" matches because its à equals the field's à.
    QTest::newRow("maiuscole") << "Rossi"
                               << "ROSSI" << true;
    QTest::newRow("sottostringa") << "Rossi Mario"
                                  << "ssi m" << true;
    QTest::newRow("accento non piegato") << "è"
                                         << "È" << false;
    QTest::newRow("stesso accento") << "Città"
                                    << "CITTà" << true;
    // Blanks in the criterion are kept, so "rossi " would need a blank after Rossi in the field.
    QTest::newRow("spazio finale non rifilato") << "Rossi"
                                                << "rossi " << false;
    // An empty criterion never matches, and a criterion longer than the field cannot match.
    QTest::newRow("vuoto mai") << "Rossi"
                               << "" << false;
    QTest::newRow("piu lungo del campo") << "Ro"
                                         << "Ros" << false;
}

void TestElenchi::criterio()
{
    QFETCH(QString, campo);
    QFETCH(QString, criterio);
    QFETCH(bool, atteso);
    QCOMPARE(CriterioCorrisponde(campo, criterio), atteso);
}

void TestElenchi::piuCriteri()
{
    const QStringList campi{"Rossi", "Officina", "note  con spazi"};
    // Every filled criterion must match.
    QVERIFY(RecordCorrisponde(campi, {"ross", "", ""}));
    QVERIFY(RecordCorrisponde(campi, {"ross", "offi", "con"}));
    // One filled criterion that fails rejects the record, even when the others match.
    QVERIFY(!RecordCorrisponde(campi, {"ross", "xyz", ""}));
    // A criterion of blanks only is not filled: it neither lists nor excludes.
    QVERIFY(!RecordCorrisponde(campi, {"bianchi", "", "  "}));
    QVERIFY(RecordCorrisponde(campi, {"", "", "   "}));
    // No criterion: every record.
    QVERIFY(RecordCorrisponde(campi, {"", "", ""}));
}

void TestElenchi::excelCompleto()
{
    // The widths go unchanged into the head cells; "Città" appears in the expected bytes as a
    // single Windows-1252 byte.
    const QVector<ColonnaExcel> colonne{{"Cognome e nome cliente", 250}, {"Città", 150}};
    // The expected file is one unbroken line: the head with the sheet name, a bold left-aligned
    // head row, then one row per record; data cells come from CellaExcel, so only their content is
    // fixed here.
    const QByteArray atteso =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
        "<x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Riepilogo Clienti</x:Name>"
        "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3"
        "</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False"
        "</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
        "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>"
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome cliente</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Citt\xE0</td></tr><tr>" +
        CellaExcel("Rossi") + CellaExcel("Forl\xEC") + "</tr><tr>" + CellaExcel("") +
        CellaExcel("") + "</tr></table></body></html>";
    QTemporaryDir dir;
    const QString p = dir.filePath("Clienti.xls");
    // "Rossi " loses its trailing blank, and the empty second record still produces two empty
    // cells.
    QVERIFY(ScriviExcel(p, "Riepilogo Clienti", colonne, {{"Rossi ", "Forlì"}, {"", ""}}));
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), atteso);
}

void TestElenchi::excelCelle_data()
{
    QTest::addColumn<QString>("cella");
    QTest::addColumn<QByteArray>("scritto");
    // Only &, < and > are escaped; the blanks and letters pass through unchanged.
    QTest::newRow("escape") << "A&B <c> d" << QByteArray("A&amp;B &lt;c&gt; d");
    QTest::newRow("euro") << "10 €" << QByteArray("10 \x80");
    // A character outside the Windows-1252 code page becomes one "?".
    QTest::newRow("fuori pagina") << "a\u4e2d" << QByteArray("a?");
    QTest::newRow("rifilata") << "  x  " << QByteArray("x");
}

void TestElenchi::excelCelle()
{
    QFETCH(QString, cella);
    QFETCH(QByteArray, scritto);
    // One column and one row, so the cell under test is the only data cell.
    const QByteArray c = ContenutoExcel("S", {{"H", 1}}, {{cella}});
    QVERIFY2(c.contains(CellaExcel(scritto)), c.constData());
    // The whole document contains no CR or LF, so the output is a single line.
    QVERIFY(!c.contains('\n') && !c.contains('\r'));
}

void TestElenchi::excelScritturaFallita()
{
    QTemporaryDir dir;
    // A folder at the target path makes opening for writing fail.
    QVERIFY(QDir().mkpath(dir.filePath("Clienti.xls")));
    QVERIFY(!ScriviExcel(dir.filePath("Clienti.xls"), "S", {{"H", 1}}, {}));
    // Writes to /dev/full fail for lack of space, so ScriviExcel must report a failed write and
    // not only a failed open; this check needs a system that provides /dev/full.
    QVERIFY(QFile::link("/dev/full", dir.filePath("pieno.xls")));
    QVERIFY(!ScriviExcel(dir.filePath("pieno.xls"), "S", {{"H", 1}}, {}));
}

void TestElenchi::ordinaGriglia_data()
{
    QTest::addColumn<QStringList>("chiavi"); // in archive order, rows numbered from 1
    QTest::addColumn<QList<int>>("ordine");  // the rows' numbers from the top after sorting
    QTest::newRow("nessuna riga") << QStringList{} << QList<int>{};
    QTest::newRow("una riga") << QStringList{"03070930"} << QList<int>{1};
    QTest::newRow("gia in ordine") << QStringList{"01", "02", "03"} << QList<int>{1, 2, 3};
    // Keys compare as text, so "03070830" sorts before "03070900".
    QTest::newRow("stesso giorno, ora prima dopo")
        << QStringList{"03070900", "03070830"} << QList<int>{2, 1};
    // Equal keys end where the partitioning leaves them: not archive order.
    QTest::newRow("due uguali") << QStringList{"03070900", "03070900"} << QList<int>{2, 1};
    QTest::newRow("tre uguali") << QStringList(3, "x") << QList<int>{3, 2, 1};
    // These exact orders of equal keys pin down the partitioning, so changing how OrdinaGriglia
    // splits ranges changes these rows even when the keys still end in a correct order.
    QTest::newRow("quattro uguali") << QStringList(4, "x") << QList<int>{3, 4, 1, 2};
    QTest::newRow("cinque uguali") << QStringList(5, "x") << QList<int>{4, 5, 3, 1, 2};
    // Three "05", two "01" and one "03": rows 5 and 2 take the "01" places, row 4 takes "03", then
    // rows 6, 1 and 3 follow.
    QTest::newRow("uguali mescolate")
        << QStringList{"05", "01", "05", "03", "01", "05"} << QList<int>{5, 2, 4, 6, 1, 3};
    QTest::newRow("alterne") << QStringList{"2", "1", "2", "1", "2"} << QList<int>{4, 2, 5, 1, 3};
    // A key is text, not a number: a short key comes before the longer ones it begins.
    QTest::newRow("chiave corta") << QStringList{"03070900", "0307", "0308"} << QList<int>{2, 1, 3};
    // "a" and "A" are equal keys and both come before "b"; here row 3 ends above row 2.
    QTest::newRow("maiuscole ignorate") << QStringList{"b", "A", "a"} << QList<int>{3, 2, 1};
}

void TestElenchi::ordinaGriglia()
{
    QFETCH(QStringList, chiavi);
    QFETCH(QList<int>, ordine);
    QVector<QStringList> righe;
    for (int i = 0; i < chiavi.size(); ++i)
        righe.append({QString::number(i + 1), chiavi[i]});
    OrdinaGriglia(righe, 1);
    QList<int> numeri;
    for (const QStringList &r : righe)
        numeri << r[0].toInt();
    QCOMPARE(numeri, ordine);
}

// Every cell moves with its key; a row without the key column sorts as an empty key.
void TestElenchi::ordinaGrigliaSpostaRigheIntere()
{
    // Row {"3"} has no column 3, so its key is empty and it goes first; "k1" before "k2" moves the
    // other rows whole.
    QVector<QStringList> righe{{"1", "b", "x1", "k2"}, {"2", "a", "x2", "k1"}, {"3"}};
    OrdinaGriglia(righe, 3);
    QCOMPARE(righe, (QVector<QStringList>{{"3"}, {"2", "a", "x2", "k1"}, {"1", "b", "x1", "k2"}}));
    // With column -1 no row has the key, so every key is empty; the check pins only the row {"3"}
    // at the top.
    OrdinaGriglia(righe, -1);
    QCOMPARE(righe[0], QStringList{"3"});
    // ConfrontaChiaviGriglia is the comparison behind the grid sort: text order with case ignored.
    QVERIFY(ConfrontaChiaviGriglia("0101", "0102") < 0);
    QCOMPARE(ConfrontaChiaviGriglia("abc", "ABC"), 0);
}

namespace
{
// Returns one client record's bytes from a fresh Scheda; the tests concatenate these into an
// archive whose records are numbered from 1 in writing order.
QByteArray Cliente(const QString &cognome, const QString &note = {})
{
    Scheda s(TCliente());
    s.imposta("Cognome", cognome);
    s.imposta("Note", note);
    return s.dati();
}
} // namespace

// A year's archive lives wherever the calling window says, not in the program folder; each
// line keeps its record's position and the condition picks the records.
void TestElenchi::elencoDaPercorso()
{
    QTemporaryDir programma, anni;
    // The program folder points at an empty temporary folder, so the final check can prove that
    // nothing was created there.
    ImpostaCartellaProgramma(programma.path());
    QFile f(anni.filePath("2025.lav"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Cliente("Rossi") + Cliente("Bianchi") + Cliente("Verdi"));
    f.close();
    QString anno = "2025";
    // "Clienti.pro" is used only when no percorso is set, and then only in the program folder; the
    // lambda gives each line's text.
    ArchivioElenco a{"Clienti.pro", &TCliente(),
                     [](const Scheda &s) { return s.testo("Cognome"); }};
    // The lambda captures anno by reference, so changing anno later changes the path of the next
    // read.
    a.percorso = [&] { return anni.filePath(anno + ".lav"); };
    QCOMPARE(a.Percorso(), anni.filePath("2025.lav"));

    // Condizione::No drops Bianchi, so Rossi and Verdi remain with their record positions 1 and 3.
    const ElencoLetto e = LeggiElenco(a, [](const Scheda &s) {
        return s.testo("Cognome") == "Bianchi" ? Condizione::No : Condizione::Si;
    });
    QVERIFY(e.scansione.Completa());
    QCOMPARE(e.righe.size(), 2);
    QCOMPARE(e.righe[0].testo, QString("Rossi"));
    QCOMPARE(e.righe[1].testo, QString("Verdi"));
    QCOMPARE(e.righe[1].posizione, 3);
    QVERIFY(!QFile::exists(programma.filePath("Clienti.pro")));

    // The path is asked at each read: another year, a new archive created empty there.
    anno = "2026";
    // 2026.lav does not exist yet; LeggiElenco creates it and reports a complete scan with no
    // lines.
    const ElencoLetto vuoto = LeggiElenco(a);
    QVERIFY(vuoto.scansione.Completa());
    QVERIFY(vuoto.righe.isEmpty());
    QVERIFY(QFile::exists(anni.filePath("2026.lav")));

    // Without a provider, the file in the program folder.
    a.percorso = {};
    QCOMPARE(a.Percorso(), PercorsoProgramma("Clienti.pro"));
    // The temporary program folder is removed when this function returns, so the setting is
    // cleared to leave no path pointing at a deleted folder.
    ImpostaCartellaProgramma({});
}

// Records the condition cannot judge, or that throw, are skipped and counted; the scan goes
// on to the end.
void TestElenchi::scansioneSaltaIlleggibili()
{
    QTemporaryDir d;
    QFile f(d.filePath("a.pro"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Cliente("A") + Cliente("Rotto") + Cliente("B") + Cliente("Lancia") + Cliente("C"));
    f.close();
    // With an empty name, the archive is reached only through percorso.
    ArchivioElenco a{{}, &TCliente(), [](const Scheda &s) { return s.testo("Cognome"); }};
    a.percorso = [&] { return d.filePath("a.pro"); };
    const ElencoLetto e = LeggiElenco(a, [](const Scheda &s) {
        // A thrown exception and Condizione::Illeggibile are both skipped and counted, which gives
        // 2 unreadable records.
        if (s.testo("Cognome") == "Lancia") throw std::runtime_error("valore");
        return s.testo("Cognome") == "Rotto" ? Condizione::Illeggibile : Condizione::Si;
    });
    // The file opened, yet Completa is false because some records were skipped.
    QVERIFY(e.scansione.aperto);
    QVERIFY(!e.scansione.Completa());
    QCOMPARE(e.scansione.illeggibili, 2);
    QCOMPARE(e.righe.size(), 3);
    // C keeps its record position 5, although it is the third listed line.
    QCOMPARE(e.righe[2].testo, QString("C"));
    QCOMPARE(e.righe[2].posizione, 5);

    // The raw scan sees every record once, in file order.
    QList<qint64> viste;
    // The callback receives each record's 1-based position and a pointer to its bytes, with
    // records sized by TCliente().dimensione(); here it returns true for every record.
    const ScansioneArchivio s =
        ScorriArchivio(d.filePath("a.pro"), TCliente().dimensione(), [&](qint64 k, const char *) {
            viste << k;
            return true;
        });
    QVERIFY(s.Completa());
    QCOMPARE(viste, (QList<qint64>{1, 2, 3, 4, 5}));
}

// An existing archive that cannot be opened is told apart from a missing one that cannot be
// created (nothing to show).
void TestElenchi::scansioneArchivioInaccessibile()
{
    QTemporaryDir d;
    // A folder with the archive's name exists but cannot be opened as a file, which counts as
    // inaccessible.
    QVERIFY(QDir().mkpath(d.filePath("cartella.pro")));
    const auto nulla = [](qint64, const char *) { return true; };
    const ScansioneArchivio bloccato = ScorriArchivio(d.filePath("cartella.pro"), 10, nulla);
    QVERIFY(!bloccato.aperto);
    QVERIFY(bloccato.inaccessibile);
    // The missing parent folders stop the archive from being created; this is not reported as
    // inaccessible, and the scan stays incomplete.
    const ScansioneArchivio mancante = ScorriArchivio(d.filePath("manca/dentro/x.pro"), 10, nulla);
    QVERIFY(!mancante.aperto);
    QVERIFY(!mancante.inaccessibile);
    QVERIFY(!mancante.Completa());
}

QTEST_GUILESS_MAIN(TestElenchi)
#include "tst_elenchi.moc"
