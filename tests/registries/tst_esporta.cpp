// The export windows of customers and suppliers: the grid filled on show, the two questions,
// the one-line Windows-1252 file, the failure message, hints and help.
#include "CelleExcel.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"
#include "programma/AvvioProgramma.h"
#include "registries/Clienti.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/Fornitori.h"
#include "ui/ApriModale.h"
#include "ui/ErroriReport.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace
{

// The fixed start of every export file. The sheet's <x:Name> follows it, then kOpzioni, all joined
// with no line breaks.
const QByteArray kInizio =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
    "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook>"
    "<x:ExcelWorksheets><x:ExcelWorksheet>";
const QByteArray kOpzioni =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3"
    "</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml>"
    "<![endif]--></head><body><table x:str>";
const QByteArray kFine = "</table></body></html>";

// File heads and widths as the customer file must carry them (Windows-1252 bytes).
const QList<QPair<QByteArray, int>> kTesteClienti = {{"Cognome e nome cliente", 250},
                                                     {"Denominazione Ditta", 250},
                                                     {"Sesso", 150},
                                                     {"Telefono preferenziale", 250},
                                                     {"Indirizzo di residenza", 300},
                                                     {"Comune di residenza", 250},
                                                     {"CAP", 180},
                                                     {"Tel. casa", 250},
                                                     {"Tel. ufficio", 250},
                                                     {"Tel. cellulare", 250},
                                                     {"Indirizzo PEC", 250},
                                                     {"E-mail", 250},
                                                     {"Codice fiscale", 250},
                                                     {"Partita IVA", 250},
                                                     {"Carta di credito n.", 300},
                                                     {"IBAN", 300},
                                                     {"Tipo veicolo", 250},
                                                     {"Marca e modello", 250},
                                                     {"Telaio", 250},
                                                     {"Anno immatricolazione", 200},
                                                     {"Alimentazione", 250},
                                                     {"Targa", 200},
                                                     {"Questioni in sospeso", 300},
                                                     {"Note", 300},
                                                     {"Codice Destinatario", 200}};

// Twenty-two supplier heads. The grid has 23 columns because it adds the "N." column in front.
const QList<QPair<QByteArray, int>> kTesteFornitori = {{"Denominazione Ditta", 250},
                                                       {"Titolare o responsabile", 250},
                                                       {"Recapito preferenziale", 250},
                                                       {"Indirizzo", 300},
                                                       {"Citt\xE0", 250},
                                                       {"CAP", 150},
                                                       {"Modalit\xE0 di pagamento", 250},
                                                       {"Tel. casa", 250},
                                                       {"Tel. ufficio", 250},
                                                       {"Tel. cellulare", 250},
                                                       {"Fax", 250},
                                                       {"E-mail", 250},
                                                       {"Codice fiscale", 250},
                                                       {"Partita IVA", 250},
                                                       {"Carta di credito n.", 300},
                                                       {"Scadenza", 150},
                                                       {"IBAN", 300},
                                                       {"Articoli forniti", 300},
                                                       {"Offerte e sconti", 300},
                                                       {"Modalit\xE0 di ordine merce", 300},
                                                       {"Questioni in sospeso", 300},
                                                       {"Note", 300}};

// Builds the bold, left-aligned head row, with each column's width written as a bare number
// attribute.
QByteArray Testa(const QList<QPair<QByteArray, int>> &teste)
{
    QByteArray b = "<tr>";
    for (const auto &t : teste)
        b += "<td style=\"text-align: left; font-weight: bold;\" width=" +
             QByteArray::number(t.second) + ">" + t.first + "</td>";
    return b + "</tr>";
}

// Each cell goes through CellaExcel, the same formatting the export file is compared against.
QByteArray Riga(const QList<QByteArray> &celle)
{
    QByteArray b = "<tr>";
    for (const QByteArray &c : celle)
        b += CellaExcel(c);
    return b + "</tr>";
}

// The whole expected file, in this order: head, sheet name, options, head row, data rows, end.
// Nothing separates the pieces, so any line break in the real file breaks the comparison.
QByteArray File(const QByteArray &foglio, const QList<QPair<QByteArray, int>> &teste,
                const QList<QList<QByteArray>> &righe)
{
    QByteArray b = kInizio + "<x:Name>" + foglio + "</x:Name>" + kOpzioni + Testa(teste);
    for (const auto &r : righe)
        b += Riga(r);
    return b + kFine;
}

// A file that is missing or cannot be opened reads as an empty array, so tests can compare
// contents without checking for existence first.
QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failing QVERIFY or QCOMPARE here returns only from this helper; the calling test carries on.
void Scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dati), dati.size());
}

using Campi = QList<QPair<QString, QString>>;

// Fields not named keep the empty value of a fresh Scheda.
QByteArray Record(const Tracciato &t, const Campi &campi)
{
    Scheda s(t);
    for (const auto &c : campi)
        s.imposta(c.first, c.second);
    return s.dati();
}

// Records are concatenated with no separator, so the archive's size is the number of records times
// the layout size.
void ScriviArchivio(const QString &percorso, const Tracciato &t, const QList<Campi> &schede)
{
    QByteArray dati;
    for (const Campi &c : schede)
        dati += Record(t, c);
    Scrivi(percorso, dati);
}

// Customer 1 with every exported field set and no first name; customer 2 with accents, the
// euro sign, markup characters and blanks around its values.
QList<Campi> DueClienti()
{
    // Each field gets its name and its 1-based place in the layout, so Cognome is "Cognome 1" and
    // Ditta is "Ditta 3". The overrides below replace some of these.
    Campi primo;
    int n = 0;
    for (const Campo &c : TCliente().campi())
        primo.append({c.nome, QStringLiteral("%1 %2").arg(c.nome).arg(++n)});
    // Emptying Nome makes the name cell "Cognome 1 " in the grid, with the joining blank kept,
    // while the exported cell is trimmed to "Cognome 1".
    primo += Campi{{"Nome", ""},
                   {"Sesso", "M"},
                   {"ProvRes", "FC"},
                   {"CapRes", "47121"},
                   {"CodFisc", "RSSMRA80A01D704X"},
                   {"PartitaIva", "01234567890"},
                   {"CodiceDest", "ABC1234"}};
    // Only these fields are set; the rest of the second record stays empty and exports as empty
    // cells.
    const Campi secondo = {{"Cognome", QStringLiteral("Niccolò")},
                           {"Nome", QStringLiteral("Perù")},
                           {"Ditta", QStringLiteral("Rossi & Figli <srl>")},
                           {"ComuneRes", QStringLiteral("Forlì")},
                           {"Questioni", QStringLiteral("Saldo € 10")},
                           {"Note", QStringLiteral("“virgolette” – è ok")}};
    return {primo, secondo};
}

// A data row of n empty cells, edited by index to build the expected rows.
QList<QByteArray> Vuote(int n)
{
    return QList<QByteArray>(n);
}

} // namespace

class TestEsporta : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> cartella;
    QList<Messaggi::Richiesta> messaggi;
    // Answers are consumed in order. When the list is empty every question gets No.
    QList<QMessageBox::StandardButton> risposte; // answers to the questions, in order
    QStringList aperti;

    // Every file a test touches lives in a fresh temporary folder that is also the program folder.
    QString percorso(const QString &nome) const { return cartella->filePath(nome); }

    // Shows the window as the program does (FormShow fills the grid).
    template <class T> std::unique_ptr<T> Apri()
    {
        auto w = std::make_unique<T>();
        w->show();
        return w;
    }

private slots:
    void init()
    {
        cartella = std::make_unique<QTemporaryDir>();
        QVERIFY(cartella->isValid());
        ImpostaCartellaProgramma(cartella->path());
        messaggi.clear();
        risposte.clear();
        aperti.clear();
        // Every request is recorded. Messages that are not questions return Ok; questions take the
        // next queued answer.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            if (r.tipo != Messaggi::Tipo::Domanda) return QMessageBox::Ok;
            return risposte.isEmpty() ? QMessageBox::No : risposte.takeFirst();
        });
        // Records the text handed to the shell instead of opening anything.
        Shell::impostaRegistratore([this](const QString &t) { aperti << t; });
    }

    void cleanup()
    {
        // Resets the seams and the program folder before the temporary folder goes away.
        Messaggi::impostaRisponditore({});
        Shell::impostaRegistratore({});
        ImpostaCartellaProgramma({});
        cartella.reset();
    }

    // The grid shows each record in file order, its position in "N.", values trimmed and
    // pairs joined by one blank; only the columns not marked read-only can be edited.
    void grigliaClienti()
    {
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), DueClienti());
        auto w = Apri<TfrmExpClienti>();
        QCOMPARE(w->windowTitle(), QString(" Esporta archivio clienti in Microsoft Excel"));
        QCOMPARE(w->size(), QSize(862, 560));
        GrigliaCelle *g = w->grdRecords;
        // Two records give two rows, with no padding to ten.
        QCOMPARE(g->rowCount(), 2);
        // Twenty-six columns: the "N." position plus one for each of the 25 file columns.
        QCOMPARE(g->columnCount(), 26);
        QCOMPARE(g->intestazione(0), QString("N."));
        QCOMPARE(g->intestazione(20), QString("Data immatricolazione"));
        QCOMPARE(g->testo(0, 0), QString("1"));
        QCOMPARE(g->testo(1, 0), QString("2"));
        // The pair is joined by one blank even when its second value is empty.
        QCOMPARE(g->testo(0, 1), QString("Cognome 1 ")); // empty first name
        QCOMPARE(g->testo(0, 6), QString("ComuneRes 8 FC"));
        QCOMPARE(g->testo(1, 1), QString("Niccolò Perù"));
        // Forlì has no province, so only the joining blank follows it.
        QCOMPARE(g->testo(1, 6), QString("Forlì ")); // no province
        QCOMPARE(g->testo(1, 2), QString("Rossi & Figli <srl>"));
        QVERIFY(messaggi.isEmpty());

        // An optional screenshot, written only when the variable names a folder.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
            w->grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/esporta_clienti.png");

        // Columns 6, 14, 16, 17, 18, 20, 23, 24 and 25 can be edited; every other column,
        // including 0, must be read-only.
        const QSet<int> modificabili{6, 14, 16, 17, 18, 20, 23, 24, 25};
        for (int c = 0; c <= 25; ++c)
            QCOMPARE(g->modificabile(0, c), modificabili.contains(c));
    }

    // The file, byte for byte: the fixed head, the head row, one row per grid row with its
    // cells trimmed, Windows-1252 text, "&", "<", ">" escaped, and no line break anywhere.
    void fileDiUnPiccoloArchivio()
    {
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), DueClienti());
        const QByteArray archivio = Leggi(percorso("Clienti.pro"));
        auto w = Apri<TfrmExpClienti>();
        // Yes to the export question, No to opening the file, so nothing reaches the shell.
        risposte = {QMessageBox::Yes, QMessageBox::No};
        w->cmdEsportaClick();

        // Trimmed values in file column order; grid column c maps to file column c-1, since the
        // grid has "N." first.
        QList<QByteArray> primo{"Cognome 1",
                                "Ditta 3",
                                "M",
                                "Recapito 5",
                                "IndirizzoRes 6",
                                "ComuneRes 8 FC",
                                "47121",
                                "TelCasa 13",
                                "TelUff 14",
                                "TelCel 15",
                                "Pec 16",
                                "Email 17",
                                "RSSMRA80A01D704X",
                                "01234567890",
                                "Carta 19",
                                "Iban 22",
                                "Veicolo 23",
                                "Marca 24",
                                "Telaio 25",
                                "Immatricolazione 26",
                                "Alimentazione 27",
                                "Targa 28",
                                "Questioni 29",
                                "Note 30",
                                "ABC1234"};
        QList<QByteArray> secondo = Vuote(25);
        // Non-ASCII characters are expected as single Windows-1252 bytes, and "&", "<" and ">" as
        // entities.
        secondo[0] = "Niccol\xF2 Per\xF9";
        secondo[1] = "Rossi &amp; Figli &lt;srl&gt;";
        secondo[5] = "Forl\xEC";
        secondo[22] = "Saldo \x80 10";
        secondo[23] = "\x93virgolette\x94 \x96 \xE8 ok";
        const QByteArray atteso = File("Riepilogo Clienti", kTesteClienti, {primo, secondo});
        const QByteArray scritto = Leggi(percorso("Clienti.xls"));
        QCOMPARE(scritto, atteso);
        QVERIFY(!scritto.contains('\n') && !scritto.contains('\r'));
        // The export never touches the archive.
        QCOMPARE(Leggi(percorso("Clienti.pro")), archivio);
    }

    void fileDeiFornitori()
    {
        ScriviArchivio(percorso("Fornitori.pro"), TFornitore(),
                       {{{"Ditta", QStringLiteral("Ricambi Sud")},
                         {"ComuneRes", QStringLiteral("Cesena")},
                         {"ProvRes", "FC"},
                         {"ScadeCarta", "12/27"},
                         {"Ordine", QStringLiteral("Per telefono > 100 €")}}});
        auto w = Apri<TfrmExpFornitori>();
        QCOMPARE(w->windowTitle(), QString(" Esporta archivio fornitori in Microsoft Excel"));
        QCOMPARE(w->grdRecords->columnCount(), 23);
        QCOMPARE(w->grdRecords->intestazione(5), QString("Città"));
        risposte = {QMessageBox::Yes, QMessageBox::No};
        w->cmdEsportaClick();
        QList<QByteArray> riga = Vuote(22);
        riga[0] = "Ricambi Sud";
        // City and province are joined as in the grid.
        riga[4] = "Cesena FC";
        riga[15] = "12/27";
        riga[19] = "Per telefono &gt; 100 \x80";
        QCOMPARE(Leggi(percorso("Fornitori.xls")),
                 File("Riepilogo Fornitori", kTesteFornitori, {riga}));
        // The supplier window writes only its own file.
        QVERIFY(!QFile::exists(percorso("Clienti.xls")));
    }

    // A missing archive is created empty; the grid keeps its ten empty rows, and so does the
    // file: the head row and ten rows of empty cells.
    void archivioVuoto()
    {
        auto w = Apri<TfrmExpClienti>();
        // Opening the window creates the missing archive with zero bytes.
        QVERIFY(QFile::exists(percorso("Clienti.pro")));
        QCOMPARE(QFileInfo(percorso("Clienti.pro")).size(), 0);
        QCOMPARE(w->grdRecords->rowCount(), 10);
        QVERIFY(w->grdRecords->testo(9, 1).isEmpty());
        // Empty rows keep the read-only marks of their columns.
        QVERIFY(!w->grdRecords->modificabile(0, 1));
        // Column 24 is in the editable set even though the row holds no record.
        QVERIFY(w->grdRecords->modificabile(0, 24));
        risposte = {QMessageBox::Yes, QMessageBox::No};
        w->cmdEsportaClick();
        // Ten blank rows of 25 cells, matching the ten empty grid rows.
        QList<QList<QByteArray>> righe(10, Vuote(25));
        QCOMPARE(Leggi(percorso("Clienti.xls")), File("Riepilogo Clienti", kTesteClienti, righe));
        // The only messages are the two questions.
        QVERIFY(messaggi.size() == 2);
    }

    void domande_data()
    {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("risposte");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("aperto");
        // Declining the first question writes nothing and asks nothing else.
        QTest::newRow("no all'esportazione") << QList{QMessageBox::No} << false << false;
        QTest::newRow("sì, poi apri") << QList{QMessageBox::Yes, QMessageBox::Yes} << true << true;
        QTest::newRow("sì, poi no") << QList{QMessageBox::Yes, QMessageBox::No} << true << false;
        // Only No declines.
        QTest::newRow("chiusa senza risposta")
            << QList{QMessageBox::Yes, QMessageBox::NoButton} << true << true;
    }

    // First the warning that it may take minutes; after the file is written, the offer to
    // open it, handed to the shell as the quoted full path.
    void domande()
    {
        QFETCH(QList<QMessageBox::StandardButton>, risposte);
        QFETCH(bool, file);
        QFETCH(bool, aperto);
        // Old content stands in for an earlier export. It is still there when the export is
        // declined, so the file does not start with "<html".
        Scrivi(percorso("Clienti.xls"), "vecchio");
        auto w = Apri<TfrmExpClienti>();
        this->risposte = risposte;
        w->cmdEsportaClick();

        // The second question is asked only after a successful write.
        QCOMPARE(messaggi.size(), file ? 2 : 1);
        QCOMPARE(messaggi[0].tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(messaggi[0].pulsanti, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(messaggi[0].testo,
                 QString("L'esportazione dei dati in Excel può richiedere diversi minuti a "
                         "seconda del numero di schede presenti in archivio.\r\n\r\n"
                         "Si vuole esportare i dati adesso?"));
        if (file) {
            QCOMPARE(messaggi[1].tipo, Messaggi::Tipo::Domanda);
            QCOMPARE(messaggi[1].testo,
                     QString("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                             "Si vuole aprire il file di Excel?"));
        }
        QCOMPARE(Leggi(percorso("Clienti.xls")).startsWith("<html"), file);
        // The shell receives the full path in double quotes, once, and only after Yes.
        QCOMPARE(aperti, aperto ? QStringList{'"' + percorso("Clienti.xls") + '"'} : QStringList());
    }

    void fallimento_data()
    {
        QTest::addColumn<QString>("ostacolo");
        QTest::newRow("una cartella al posto del file") << "cartella";
        QTest::newRow("disco pieno") << "pieno";
    }

    // A file that cannot be written gets the plain message box, never the success question.
    void fallimento()
    {
        QFETCH(QString, ostacolo);
        // A folder with the file's name makes opening it fail. The link to /dev/full instead makes
        // the write itself fail, because every write there reports a full disk.
        if (ostacolo == "cartella")
            QVERIFY(QDir().mkdir(percorso("Clienti.xls")));
        else
            QVERIFY(QFile::link("/dev/full", percorso("Clienti.xls")));
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), DueClienti());
        auto w = Apri<TfrmExpClienti>();
        risposte = {QMessageBox::Yes, QMessageBox::Yes};
        w->cmdEsportaClick();
        // The export question, then the plain failure box in place of the success question.
        QCOMPARE(messaggi.size(), 2);
        QCOMPARE(messaggi[1].tipo, Messaggi::Tipo::Semplice);
        QCOMPARE(messaggi[1].testo,
                 QString("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                         "Accertarsi che il file di Excel non sia già aperto."));
        QVERIFY(aperti.isEmpty());
    }

    // The export writes what the cells hold when it starts, trimmed, also a cell being
    // edited; the archive stays as it was.
    void scriveLaGriglia()
    {
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), DueClienti());
        const QByteArray archivio = Leggi(percorso("Clienti.pro"));
        auto w = Apri<TfrmExpClienti>();
        // Column 24 is the Note column. Its surrounding blanks are trimmed on export.
        w->grdRecords->scrivi(1, 24, QStringLiteral("  nota cambiata  "));
        // Opens an editor on column 23, Questioni, of row 0. Its text is taken although it has not
        // been committed.
        w->grdRecords->modifica(0, 23);
        auto *editor = w->grdRecords->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("in modifica"));
        risposte = {QMessageBox::Yes, QMessageBox::No};
        w->cmdEsportaClick();
        const QByteArray scritto = Leggi(percorso("Clienti.xls"));
        QVERIFY(scritto.contains(CellaExcel("nota cambiata")));
        QVERIFY(scritto.contains(CellaExcel("in modifica")));
        // The value from the archive is gone, replaced by the text being edited.
        QVERIFY(!scritto.contains("Questioni 29"));
        QCOMPARE(Leggi(percorso("Clienti.pro")), archivio);

        // A second export rewrites the file from the same grid.
        Scrivi(percorso("Clienti.xls"), "altro");
        risposte = {QMessageBox::Yes, QMessageBox::No};
        w->cmdEsportaClick();
        QCOMPARE(Leggi(percorso("Clienti.xls")), scritto);
    }

    // An archive that exists but cannot be opened gets the access message, and the export
    // then leaves the spreadsheet written before as it was.
    void archivioInaccessibile()
    {
        // A directory with the archive's name exists but cannot be read as a file.
        QVERIFY(QDir().mkdir(percorso("Clienti.pro")));
        Scrivi(percorso("Clienti.xls"), "esportazione precedente");
        auto w = Apri<TfrmExpClienti>();
        // The grid falls back to ten empty rows, and showing it reports the access problem once.
        QCOMPARE(w->grdRecords->rowCount(), 10);
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(messaggi[0].testo, EditorScheda::MessaggioAccesso());
        // No export question follows. The access message is repeated and the earlier file is left
        // alone.
        w->cmdEsportaClick();
        QCOMPARE(messaggi.size(), 2);
        QCOMPARE(messaggi[1].testo, EditorScheda::MessaggioAccesso());
        QCOMPARE(Leggi(percorso("Clienti.xls")), QByteArray("esportazione precedente"));
    }

    // Records a member cannot read are skipped, the rest is shown and the user told once;
    // records it leaves out on purpose are not mentioned.
    void schedeIlleggibiliSaltate()
    {
        QList<Campi> schede;
        // Six records: two the reader rejects as unreadable and one it excludes on purpose.
        for (const char *c : {"Uno", "ROTTO", "Due", "ESCLUSO", "ROTTO", "Tre"})
            schede.append(Campi{{"Cognome", QString::fromLatin1(c)}});
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), schede);
        FinestraEsporta::Definizione d = TfrmExpClienti::DefinizioneClienti();
        // Only the first column is kept, so the reader returns one value per row.
        d.colonne = d.colonne.mid(0, 1);
        // The field's stored form is one length byte at this offset, followed by its bytes.
        const int offset = TCliente().offset(TCliente().indice("Cognome"));
        d.lettore = [offset](const char *record, QStringList &valori) {
            const QByteArray cognome(record + offset + 1, quint8(record[offset]));
            if (cognome == "ROTTO") return FinestraEsporta::Lettura::Illeggibile;
            if (cognome == "ESCLUSO") return FinestraEsporta::Lettura::Esclusa;
            valori = {QString::fromLatin1(cognome)};
            return FinestraEsporta::Lettura::Riga;
        };
        FinestraEsporta w(nullptr, d);
        w.show();
        QCOMPARE(w.grdRecords->rowCount(), 3);
        QStringList visti, numeri;
        for (int r = 0; r < 3; ++r) {
            numeri << w.grdRecords->testo(r, 0);
            visti << w.grdRecords->testo(r, 1);
        }
        QCOMPARE(visti, QStringList({"Uno", "Due", "Tre"}));
        // "N." is the record's place in the archive (Uno 1, Due 3, Tre 6), not the row number, so
        // skipped records leave gaps.
        QCOMPARE(numeri, QStringList({"1", "3", "6"}));
        // Two unreadable records but one warning, and nothing at all for the excluded one.
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi[0].testo, FinestraEsporta::AvvisoSchedeIlleggibili());
    }

    // The help button opens the help window with the member's topic and its three
    // paragraphs joined by CR LF CR LF.
    void guida_data()
    {
        QTest::addColumn<bool>("clienti");
        QTest::addColumn<QString>("argomento");
        QTest::addColumn<QString>("primo");
        QTest::newRow("clienti")
            << true << "Esportazione archivio clienti in Microsoft Excel."
            << "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i "
               "clienti in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
               "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con "
               "Open Office, Libre Office o Microsoft Office).";
        QTest::newRow("fornitori")
            << false << "Esportazione archivio fornitori in Microsoft Excel."
            << "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i "
               "fornitori in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
               "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con "
               "Open Office, Libre Office o Microsoft Office).";
    }

    void guida()
    {
        QFETCH(bool, clienti);
        QFETCH(QString, argomento);
        QFETCH(QString, primo);
        std::unique_ptr<FinestraEsporta> w;
        if (clienti)
            w = Apri<TfrmExpClienti>();
        else
            w = Apri<TfrmExpFornitori>();
        QString titolo, testo;
        // Runs once the modal help loop has started. It reads the help window and closes it, so
        // the click below can return.
        QTimer::singleShot(0, this, [&] {
            auto *g = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
            QVERIFY(g);
            titolo = g->lblTitolo->text();
            testo = g->testo();
            g->btnChiudi->click();
        });
        // Blocks until the help window is closed by the timer's callback.
        w->cmdGuida->click();
        QCOMPARE(titolo, argomento);
        QCOMPARE(testo,
                 primo + "\r\n\r\n" +
                     "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare "
                     "clic sull'icona di Excel. Questa operazione crea in tempo reale un file in "
                     "formato XLS contenente le schede in archivio, che potrà essere aperto "
                     "immediatamente rispondendo affermativamente al messaggio di domanda che "
                     "appare.\r\n\r\nA questo punto è sufficiente salvare il file sul proprio "
                     "disco fisso assegnandogli un nome qualsiasi.");
    }

    // Each command writes its hint into panInfo; the background and the grid empty it.
    void suggerimenti()
    {
        auto w = Apri<TfrmExpClienti>();
        QCOMPARE(w->panInfo->text(), QString("Esportazione archivio in Microsoft Excel."));
        // A mouse move with no buttons, sent straight to the widget at point (2,2), as a pointer
        // passing over it would.
        auto muovi = [](QWidget *su) {
            QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), su->mapToGlobal(QPointF(2, 2)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(su, &e);
        };
        // Each empty case follows one that set a hint, so every step proves that the area clears
        // the text rather than merely leaving it empty.
        const QList<QPair<QWidget *, QString>> casi = {
            {w->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
            {w->grdRecords->viewport(), ""},
            {w->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
            {w.get(), ""},
            {w->cmdEsci, "Esci da questo ambiente di lavoro."},
            {w->findChild<QWidget *>("shpInfo"), ""}};
        for (const auto &c : casi) {
            QVERIFY(c.first);
            muovi(c.first);
            QCOMPARE(w->panInfo->text(), c.second);
        }
    }

    // Opened for one use by its caller: the export command and the close button work on the
    // modal window, which is freed afterwards.
    void apertaDalChiamante()
    {
        ScriviArchivio(percorso("Clienti.pro"), TCliente(), DueClienti());
        QWidget chiamante;
        QPointer<FinestraEsporta> vista;
        // Yes to exporting and Yes to opening, so the shell gets exactly one path.
        risposte = {QMessageBox::Yes, QMessageBox::Yes};
        QTimer::singleShot(0, this, [&] {
            vista = qobject_cast<FinestraEsporta *>(QApplication::activeModalWidget());
            QVERIFY(vista);
            QCOMPARE(vista->grdRecords->rowCount(), 2);
            vista->cmdEsporta->click();
            vista->cmdEsci->click();
        });
        // Blocks while the modal window runs. The timer's callback clicks Esporta and then Esci.
        ApriModale<TfrmExpClienti>(&chiamante);
        // The guarded pointer is null once the modal call returns, so the window was deleted.
        QVERIFY(vista.isNull());
        QVERIFY(Leggi(percorso("Clienti.xls")).contains("Niccol\xF2"));
        QCOMPARE(aperti.size(), 1);
    }

    // The export command of each registry editor opens its export window over the editor.
    void dalleSchede()
    {
        TfrmClienti clienti;
        TfrmFornitori fornitori;
        const QList<QPair<QWidget *, QString>> casi = {{&clienti, "frmExpClienti"},
                                                       {&fornitori, "frmExpFornitori"}};
        for (const auto &c : casi) {
            QString aperta;
            QWidget *proprietario = nullptr;
            // One timer per editor; each opened window is checked and then closed so that the
            // click returns.
            QTimer::singleShot(0, this, [&] {
                auto *e = qobject_cast<FinestraEsporta *>(QApplication::activeModalWidget());
                QVERIFY(e);
                aperta = e->objectName();
                proprietario = e->parentWidget();
                e->cmdEsci->click();
            });
            auto *comando = c.first->findChild<QAbstractButton *>("cmdEsporta");
            QVERIFY(comando);
            comando->click();
            QCOMPARE(aperta, c.second);
            // The export window's parent is the editor whose command opened it.
            QCOMPARE(proprietario, c.first);
        }
    }

    // In the running program the report layer's failures reach the error dialogs, so the
    // message seam sees them.
    void erroriDelReportNeiMessaggi()
    {
        // Starts the program, so that report errors go through the error dialogs and reach the
        // recorded message seam.
        AvviaProgramma();
        // A dialog's global comes into being when its name is first looked up.
        QVERIFY(Finestre::trova("frmExpClienti") && Finestre::trova("frmExpFornitori"));
        // After lookup the global pointers are set. ChiudiProgramma must clear them again.
        QVERIFY(frmExpClienti && frmExpFornitori);
        SegnalaErroreReport(nullptr, QStringLiteral("Impossibile creare il file Cliente.pdf."));
        ChiudiProgramma();
        QVERIFY(!frmExpClienti);
        // Only the report's error is seen, and it is shown as an error-type message.
        QCOMPARE(messaggi.size(), 1);
        QCOMPARE(messaggi[0].tipo, Messaggi::Tipo::Errore);
        QCOMPARE(messaggi[0].testo, QString("Impossibile creare il file Cliente.pdf."));
    }
};

QTEST_MAIN(TestEsporta)
#include "tst_esporta.moc"
