#include "common/Elenchi.h"
#include "common/EsportaExcel.h"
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
    void ordine_data();
    void ordine();
    void ordineStabile();
    void criterio_data();
    void criterio();
    void piuCriteri();
    void excelCompleto();
    void excelCelle_data();
    void excelCelle();
    void excelScritturaFallita();
};

void TestElenchi::rigaCliente_data()
{
    QTest::addColumn<QStringList>("valori"); // Cognome, Nome, Recapito, Marca, Targa, Note, Questioni
    QTest::addColumn<bool>("ricontatto");
    QTest::addColumn<QString>("riga");
    QTest::newRow("normale") << QStringList{"Rossi", "Mario", "333 1234567", "Fiat Panda", "AB123CD",
                                            "cliente storico", "richiamare"}
                             << false
                             << "Rossi Mario                     Tel. 333 1234567       Fiat Panda"
                                "            Targa: AB123CD     cliente storico";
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
    QTest::newRow("cognome di cinque lettere, nome vuoto, ricontatto")
        << QStringList{" Rossi ", "  ", "", "", "", "n", "q"} << true
        << "Rossi                           Tel.                                         Targa: "
           "            q";
    QTest::newRow("nome e cognome oltre trenta")
        << QStringList{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghij", "", "", "", "", ""} << false
        << "Abcdefghijklmnopqrstuvwxyz Abc  Tel.                                         Targa: "
           "            ";
    QTest::newRow("valori troppo lunghi tagliati")
        << QStringList{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghij", "12345678901234567890",
                       "Marca molto lunga oltre venti", "AB123CD4567", "", ""}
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
    const char *campi[] = {"Cognome", "Nome", "Recapito", "Marca", "Targa", "Note", "Questioni"};
    for (int i = 0; i < 7; ++i)
        c.imposta(campi[i], valori[i]);
    const QString r = RigaElencoClienti(c, ricontatto);
    QCOMPARE(r, riga);
    QCOMPARE(r.mid(96), c.testo(ricontatto ? "Questioni" : "Note"));
}

void TestElenchi::rigaFornitore_data()
{
    QTest::addColumn<QStringList>("valori"); // Ditta, Titolare, Recapito, Note, Questioni
    QTest::addColumn<bool>("ricontatto");
    QTest::addColumn<QString>("riga");
    QTest::newRow("ditta di 35 caratteri")
        << QStringList{"Ricambi Auto Emilia Romagna S.r.l.X", "Bianchi Luca", "051 123456",
                       "consegna rapida", "sollecito"}
        << false
        << "Ricambi Auto Emilia Romagna S.  Bianchi Luca                    Tel. 051 123456      "
           "      consegna rapida";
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
    QCOMPARE(r.mid(91), f.testo(ricontatto ? "Questioni" : "Note"));
}

void TestElenchi::ordine_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("dopo");
    QTest::newRow("b minuscola dopo A") << "Alfa" << "beta";
    QTest::newRow("b minuscola prima di C") << "beta" << "Carlo";
    QTest::newRow("spazio prima delle lettere") << " Zeta" << "Alfa";
    QTest::newRow("Z prima di È") << "Zeta" << "Èlite";
    QTest::newRow("Z prima di _") << "Zeta" << "_x";
    QTest::newRow("prefisso prima") << "Rossi" << "Rossi Anna";
    QTest::newRow("vuoto prima di tutto") << "" << " ";
    QTest::newRow("minuscola accentata dopo _") << "_" << "à";
    QTest::newRow("z minuscola prima di [") << "z" << "[";
    QTest::newRow("è prima di ò per codice") << "è" << "ò";
}

void TestElenchi::ordine()
{
    QFETCH(QString, prima);
    QFETCH(QString, dopo);
    QVERIFY(ConfrontaRighe(prima, dopo) < 0);
    QVERIFY(ConfrontaRighe(dopo, prima) > 0);
    QCOMPARE(ConfrontaRighe(Maiuscolo(prima), prima), 0);
}

void TestElenchi::ordineStabile()
{
    QVector<RigaElenco> r{{"rossi", 1}, {"Bianchi", 2}, {"ROSSI", 3}, {"Rossi", 4}, {"alfa", 5}};
    OrdinaRighe(r);
    QVector<qint64> pos;
    for (const RigaElenco &x : r)
        pos << x.posizione;
    QCOMPARE(pos, (QVector<qint64>{5, 2, 1, 3, 4}));
}

void TestElenchi::criterio_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("criterio");
    QTest::addColumn<bool>("atteso");
    QTest::newRow("maiuscole") << "Rossi" << "ROSSI" << true;
    QTest::newRow("sottostringa") << "Rossi Mario" << "ssi m" << true;
    QTest::newRow("accento non piegato") << "è" << "È" << false;
    QTest::newRow("stesso accento") << "Città" << "CITTà" << true;
    QTest::newRow("spazio finale non rifilato") << "Rossi" << "rossi " << false;
    QTest::newRow("vuoto mai") << "Rossi" << "" << false;
    QTest::newRow("piu lungo del campo") << "Ro" << "Ros" << false;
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
    QVERIFY(!RecordCorrisponde(campi, {"ross", "xyz", ""}));
    // A criterion of blanks only is not filled: it neither lists nor excludes.
    QVERIFY(!RecordCorrisponde(campi, {"bianchi", "", "  "}));
    QVERIFY(RecordCorrisponde(campi, {"", "", "   "}));
    // No criterion: every record.
    QVERIFY(RecordCorrisponde(campi, {"", "", ""}));
}

void TestElenchi::excelCompleto()
{
    const QVector<ColonnaExcel> colonne{{"Cognome e nome cliente", 250}, {"Città", 150}};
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
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Citt\xE0</td></tr>"
        "<tr><td style=\"text-align: left;\">Rossi</td><td style=\"text-align: left;\">Forl\xEC"
        "</td></tr><tr><td style=\"text-align: left;\"></td><td style=\"text-align: left;\"></td>"
        "</tr></table></body></html>";
    QTemporaryDir dir;
    const QString p = dir.filePath("Clienti.xls");
    QVERIFY(ScriviExcel(p, "Riepilogo Clienti", colonne, {{"Rossi ", "Forlì"}, {"", ""}}));
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), atteso);
}

void TestElenchi::excelCelle_data()
{
    QTest::addColumn<QString>("cella");
    QTest::addColumn<QByteArray>("scritto");
    QTest::newRow("escape") << "A&B <c> d" << QByteArray("A&amp;B &lt;c&gt; d");
    QTest::newRow("euro") << "10 €" << QByteArray("10 \x80");
    QTest::newRow("fuori pagina") << "a\u4e2d" << QByteArray("a?");
    QTest::newRow("rifilata") << "  x  " << QByteArray("x");
}

void TestElenchi::excelCelle()
{
    QFETCH(QString, cella);
    QFETCH(QByteArray, scritto);
    const QByteArray c = ContenutoExcel("S", {{"H", 1}}, {{cella}});
    QVERIFY2(c.contains("<td style=\"text-align: left;\">" + scritto + "</td>"), c.constData());
    QVERIFY(!c.contains('\n') && !c.contains('\r'));
}

void TestElenchi::excelScritturaFallita()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("Clienti.xls")));
    QVERIFY(!ScriviExcel(dir.filePath("Clienti.xls"), "S", {{"H", 1}}, {}));
    QVERIFY(QFile::link("/dev/full", dir.filePath("pieno.xls")));
    QVERIFY(!ScriviExcel(dir.filePath("pieno.xls"), "S", {{"H", 1}}, {}));
}

QTEST_GUILESS_MAIN(TestElenchi)
#include "tst_elenchi.moc"
