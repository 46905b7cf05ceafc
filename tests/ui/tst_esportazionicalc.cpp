// Every export of the program read back by LibreOffice Calc: a record of each archive holding
// values a spreadsheet likes to take for numbers, dates or formulas goes through the real
// export window, and the sheet Calc makes of the file must show each cell as the grid held it.
#include "ProvaElenchi.h"
#include "ProvaProgramma.h"

#include "common/Ambiente.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "programma/AvvioProgramma.h"
#include "ui/FinestraEsporta.h"

#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

#include <utility>

namespace
{

const QString kTelefono = QStringLiteral("0612345678");
const QString kCap = QStringLiteral("00100");
const QString kPartitaIva = QStringLiteral("01234567890");
const QString kCodice = QStringLiteral("007");
const QString kData = QStringLiteral("01/02/2026");
const QString kEsponente = QStringLiteral("1E3");
const QString kFormula = QStringLiteral("=1+1");
const QString kTesto = QStringLiteral("Rossi & <Figli> è");

// Each export writes every one of them as a whole cell.
const QStringList kInsidiosi = {kTelefono, kCap,       kPartitaIva, kCodice,
                                kData,     kEsponente, kFormula,    kTesto};

// The year the job sheets and deadlines are read from: today, and the calendar's day.
const QDate kGiorno(2026, 2, 1);

struct Archivio {
    QString file; // in the program folder
    const Tracciato *tracciato;
    QHash<QString, QString> valori;
};

QList<Archivio> Archivi()
{
    return {
        {kFileClienti,
         &TCliente(),
         {{"Cognome", kTesto},
          {"Recapito", kTelefono},
          {"TelCasa", kTelefono},
          {"ComuneRes", "Roma"},
          {"ProvRes", "RM"},
          {"CapRes", kCap},
          {"PartitaIva", kPartitaIva},
          {"CodiceDest", kCodice},
          {"Immatricolazione", kData},
          {"Targa", kEsponente},
          {"Questioni", "12,50"},
          {"Note", kFormula}}},
        {kFileFornitori,
         &TFornitore(),
         {{"Ditta", kTesto},
          {"Recapito", kTelefono},
          {"Fax", kTelefono},
          {"CapRes", kCap},
          {"PartitaIva", kPartitaIva},
          {"Articoli", kCodice},
          {"ScadeCarta", kData},
          {"Carta", kEsponente},
          {"Note", kFormula}}},
        {kFileMagazzino,
         &TArticolo(),
         {{"Codice", kCodice},
          {"Descrizione", kTesto},
          {"Recapiti", kTelefono},
          {"Collocazione", kCap},
          {"Documento", kPartitaIva},
          {"Data", kData},
          {"Giacenza", kEsponente},
          {"Prezzo", "12,50"},
          {"PercIva", "22"},
          {"Note", kFormula}}},
        {kFileFlotta,
         &TAutomezzo(),
         {{"Targa", kEsponente},
          {"Impianti", kTesto},
          {"Immatricolazione", kData},
          {"Cilindrata", kCap},
          {"Posti", kCodice},
          {"Recapito", kTelefono},
          {"CodFisc", kPartitaIva},
          {"DataAcq", kData},
          {"PrezzoAcq", "1.500,00"},
          {"Note", kFormula}}},
        {"2026" + kEstensioneLavoro,
         &TSchedaLavoro(),
         {{"NumScheda", kCodice},
          {"Data", kData},
          {"Cliente", kTesto},
          {"Recapito", kTelefono},
          {"Km", kCap},
          {"CodFisc", kPartitaIva},
          {"Olio", kEsponente},
          {"DataAccetta", kData},
          {"Fattura", "Ric. 12"},
          {"TotFattura", "150,00"},
          {"Annotazioni", kFormula},
          {"Riconsegnato", kFlagNo},
          {"Garanzia", kFlagNo}}},
        // Due today with no notice days: imminent, of the calendar's day and month alike.
        {"2026" + kEstensioneScadenze,
         &TScadenza(),
         {{"Giorno", "01"},
          {"Mese", "Febbraio"},
          {"Anno", "2026"},
          {"Data", kData},
          {"OreApp", "09"},
          {"MinutiApp", "00"},
          {"Ora", "09:00"},
          {"Avviso", "0"},
          {"Conducente", kTesto},
          {"Recapito", kTelefono},
          {"CodFisc", kPartitaIva},
          {"Targa", kEsponente},
          {"Costo", kCap},
          {"Meccanico", kCodice},
          {"Note", kFormula},
          {"DaConfermare", kFlagNo},
          {"Effettuata", kFlagNo}}},
        {kFilePreventivi,
         &TPreventivo(),
         {{"NumFatt", kCodice},
          {"Data", kData},
          {"Ditta", kTesto},
          {"IvaDitta", kPartitaIva},
          {"Cliente", kTesto},
          {"CapCliente", kCap},
          {"Riferimenti", kTelefono},
          {"TotImponibile", kEsponente},
          {"PercIva", "22"},
          {"TotFattura", "12,50"},
          {"Note", kFormula},
          {"Sospeso", kFlagNo}}},
    };
}

const QStringList kEsportazioni = {"frmExpClienti",      "frmExpFornitori", "frmExpMagazzino",
                                   "frmExpFlotta",       "frmExpLavoro",    "frmExpImminenti",
                                   "frmExpGiornaliere",  "frmExpMensili",   "frmExpScadenzario",
                                   "frmExpPreventivi_PB"};

// A cell of the CSV text, and whether it came quoted (a text cell, not a number).
struct CellaCsv {
    QString testo;
    bool testuale = false;
};

// The rows of a CSV text: fields split at commas outside quotes; a quoted field may hold
// commas, line breaks and doubled quotes.
QList<QList<CellaCsv>> RigheCsv(const QString &t)
{
    QList<QList<CellaCsv>> righe;
    QList<CellaCsv> riga;
    CellaCsv cella;
    bool traVirgolette = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (traVirgolette) {
            if (c != u'"')
                cella.testo += c;
            else if (i + 1 < t.size() && t[i + 1] == u'"')
                cella.testo += t[++i];
            else
                traVirgolette = false;
        } else if (c == u'"') {
            traVirgolette = true;
            cella.testuale = true;
        } else if (c == u',' || c == u'\n' || c == u'\r') {
            riga.append(std::exchange(cella, {}));
            if (c == u',') continue;
            if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
            righe.append(std::exchange(riga, {}));
        } else {
            cella.testo += c;
        }
    }
    if (!cella.testo.isEmpty() || cella.testuale || !riga.isEmpty()) {
        riga.append(cella);
        righe.append(riga);
    }
    return righe;
}

// A cell as a sheet shows it: trimmed, and an HTML table folds runs of blanks into one.
QString ComeNelFoglio(const QString &s)
{
    QString r = Rifila(s);
    while (r.contains(QLatin1String("  ")))
        r.replace(QLatin1String("  "), QLatin1String(" "));
    return r;
}

// The head row and the data rows an export window wrote, as its grid held them.
struct Foglio {
    QString file;
    QStringList teste;
    QVector<QStringList> righe;
};

} // namespace

class TestEsportazioniCalc : public QObject
{
    Q_OBJECT
    ProvaProgramma programma;
    QTemporaryDir lavoro; // Calc's profile and the CSV files, apart from the program folder
    QMap<QString, Foglio> fogli;
    bool avviato = false;

    // Converts the files to UTF-8 CSV in one run of Calc with a profile of its own. Calc
    // reads them in Italian with its detection of dates and exponents switched on, the
    // harshest reading a user can choose; it writes text cells quoted, every cell as shown.
    void convertiInCsv(const QString &soffice, const QStringList &file)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(soffice,
                QStringList{"-env:UserInstallation=" +
                                QUrl::fromLocalFile(lavoro.filePath("profilo")).toString(),
                            "--headless", "--norestore",
                            "--infilter=HTML (StarCalc):1040 true true", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,false,true,"
                            "false,false",
                            "--outdir", lavoro.filePath("csv")}
                    << file);
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
        // A fresh profile makes the first start slow, more so on a busy machine.
        if (!p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("LibreOffice non ha finito la conversione in 240 secondi.");
        }
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAll().constData());
    }

private slots:
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty())
            QSKIP("LibreOffice manca (soffice non è nel PATH): le esportazioni non si possono "
                  "rileggere.");
        QVERIFY(lavoro.isValid());
        programma.avvia();
        avviato = true;
        ImpostaOrologio(kGiorno.startOfDay().addSecs(8 * 3600));
        for (const Archivio &a : Archivi())
            QVERIFY(programma.banco.scrivi(a.file, Record(*a.tracciato, a.valori)));
        Imposta(Finestre::trova("frmLavoro"), "lblFile",
                " " + programma.banco.percorso("2026" + kEstensioneLavoro) + " ");
        QWidget *scadenzario = Finestre::trova("frmScadenzario");
        Imposta(scadenzario, "lblFile",
                " " + programma.banco.percorso("2026" + kEstensioneScadenze) + " ");
        auto *calendario = Figlio<QCalendarWidget>(scadenzario, "calAppuntamenti");
        QVERIFY(calendario);
        calendario->setSelectedDate(kGiorno);

        QStringList file;
        for (const QString &nome : kEsportazioni) {
            auto *w = qobject_cast<FinestraEsporta *>(programma.finestra(nome));
            QVERIFY2(w, qPrintable(nome));
            Foglio f;
            f.file = w->PercorsoFile();
            for (const FinestraEsporta::Colonna &c : w->definizione().colonne)
                f.teste << (c.testata.isEmpty() ? c.intestazione : c.testata);
            f.righe = w->RigheGriglia();
            QCOMPARE(f.righe.size(), 1);
            for (const QString &v : kInsidiosi) {
                bool trovato = false;
                for (const QString &c : f.righe[0])
                    trovato = trovato || Rifila(c) == v;
                QVERIFY2(trovato, qPrintable(nome + ": manca " + v));
            }
            programma.banco.messaggi.clear();
            w->cmdEsportaClick();
            for (const Messaggio &m : std::as_const(programma.banco.messaggi))
                QVERIFY2(m.tipo == Messaggi::Tipo::Domanda, qPrintable(m.testo));
            QVERIFY(QFileInfo::exists(f.file));
            file << f.file;
            fogli.insert(nome, f);
        }

        QElapsedTimer tempo;
        tempo.start();
        convertiInCsv(soffice, file);
        if (QTest::currentTestFailed()) return;
        qInfo("Conversione di %lld file in %lld ms", qint64(file.size()), tempo.elapsed());
    }

    void cleanupTestCase()
    {
        if (avviato) programma.chiudi();
    }

    void rilettaComeLaGriglia_data()
    {
        QTest::addColumn<QString>("nome");
        for (const QString &nome : kEsportazioni)
            QTest::newRow(qPrintable(nome)) << nome;
    }

    // Every head and every data cell comes back as a text cell holding what the grid held.
    void rilettaComeLaGriglia()
    {
        QFETCH(QString, nome);
        const Foglio f = fogli.value(nome);
        QFile csv(lavoro.filePath("csv/" + QFileInfo(f.file).completeBaseName() + ".csv"));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
        const QList<QList<CellaCsv>> lette = RigheCsv(QString::fromUtf8(csv.readAll()));

        QList<QStringList> attese{f.teste};
        attese += QList<QStringList>(f.righe.begin(), f.righe.end());
        QCOMPARE(lette.size(), attese.size());
        QStringList differenze;
        for (qsizetype r = 0; r < attese.size(); ++r) {
            const int colonne = int(qMax(attese[r].size(), lette[r].size()));
            for (int c = 0; c < colonne; ++c) {
                const QString attesa = ComeNelFoglio(attese[r].value(c));
                const CellaCsv letta = lette[r].value(c);
                if (letta.testo == attesa && (attesa.isEmpty() || letta.testuale)) continue;
                differenze << QStringLiteral("riga %1, «%2»: attesa «%3», letta «%4»%5")
                                  .arg(r)
                                  .arg(f.teste.value(c))
                                  .arg(attesa, letta.testo,
                                       letta.testuale ? QString() : QStringLiteral(" (numero)"));
            }
        }
        QVERIFY2(differenze.isEmpty(), qPrintable("\n" + differenze.join("\n")));
    }
};

QTEST_MAIN(TestEsportazioniCalc)
#include "tst_esportazionicalc.moc"
