// The paper job sheet: the fill from the editor's controls by name, the variants of the
// print, preview, PDF and detailed windows, and the PDF file.
#include "PannelloDocumento.h"
#include "ProvaLavoro.h"

#include "jobsheets/AnteprimaLav.h"
#include "jobsheets/Crea_PDF_Lav.h"
#include "jobsheets/DocumentoLavoro.h"
#include "jobsheets/StampaDet.h"
#include "jobsheets/StampaLav.h"
#include "reports/Report.h"
#include "ui/Logo.h"
#include "ui/Shell.h"
#include "ui/UscitaReport.h"

#include <QPushButton>

class TestDocumentoLavoro : public QObject
{
    Q_OBJECT
    BancoElenchi m_banco;
    FinestraFinta *m_editor = nullptr;
    // Every request given to the report output, in order; only PDF requests are carried out, the
    // others return an empty EsitoReport.
    QList<UscitaReport::Richiesta> m_uscite;
    // Texts given to the error reporter; a PDF that cannot be written must add exactly one.
    QStringList m_errori;
    // Whatever Shell was asked to open, such as the quoted PDF path after a Yes.
    QStringList m_aperti;
    // The answer every message box gets; init resets it to No, so a question after the PDF leaves
    // the window open unless a test sets Yes.
    QMessageBox::StandardButton m_risposta = QMessageBox::No;

    // Sets a line edit of the editor by name; a missing control fails through QVERIFY2, which
    // leaves only this helper, not the calling test.
    void Scrivi(const QString &controllo, const QString &testo)
    {
        auto *e = m_editor->findChild<QLineEdit *>(controllo);
        QVERIFY2(e, qPrintable(controllo));
        e->setText(testo);
    }
    // Ticks or clears a checkbox of the editor by its name.
    void Spunta(const QString &controllo, bool si)
    {
        m_editor->findChild<QCheckBox *>(controllo)->setChecked(si);
    }
    // Where the PDF window writes its file, inside the bench's folder.
    QString Pdf() const { return m_banco.percorso("Scheda_di_Lavoro.pdf"); }

private slots:
    // Runs before each test: the bench is prepared first because the editor is registered on it.
    // Every line edit is then cleared, so a test sees only the texts it writes and editorVuoto
    // sees none.
    void init()
    {
        m_banco.prepara();
        m_editor = EditorLavoro(m_banco);
        for (QLineEdit *e : m_editor->findChildren<QLineEdit *>())
            e->clear();
        m_uscite.clear();
        m_errori.clear();
        m_aperti.clear();
        m_risposta = QMessageBox::No;
        // PDF requests go through the default output so a real file is written and can be
        // inspected; print and preview requests are only recorded.
        UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
            m_uscite.append(r);
            return r.tipo == UscitaReport::Tipo::Pdf ? UscitaReport::Predefinita(r, w)
                                                     : EsitoReport{};
        });
        // Each message is kept in the bench's list so tests can count and read them, and gets the
        // current m_risposta.
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            m_banco.messaggi.append(r);
            return m_risposta;
        });
        Shell::impostaRegistratore([this](const QString &t) { m_aperti << t; });
        ImpostaSegnalatoreErrori([this](QWidget *, const QString &t) { m_errori << t; });
    }
    // Runs after each test: the output, shell and error hooks are emptied before the bench closes.
    void cleanup()
    {
        UscitaReport::ImpostaGestore({});
        Shell::impostaRegistratore({});
        ImpostaSegnalatoreErrori({});
        m_banco.chiudi();
    }

    void compilaDaiControlli();
    void editorVuoto();
    void numeroInGrassettoSoloSuCarta_data();
    void numeroInGrassettoSoloSuCarta();
    void dettaglioConRighe();
    void pdfScrittoNonCompresso();
    void pdfNonScrivibile_data();
    void pdfNonScrivibile();
    void logoDanneggiato();
    void pannelli_data();
    void pannelli();
};

// Every memo from the control of its name, trimmed, with its caption; the faults' memo is
// named in another case; texts with markup characters print literally; unsaved edits count.
void TestDocumentoLavoro::compilaDaiControlli()
{
    // The spaces around " 12 " must be gone in the printed "n. 12"; the customer text carries
    // markup characters that must print literally.
    Scrivi("txtNumScheda", " 12 ");
    Scrivi("txtCliente", "  A & B <srl> (sede) \\ €  ");
    Scrivi("txtFattura", "Ric. 12");
    Scrivi("txtTotFattura", "150,00");
    Scrivi("txtColore", "ZFA123");
    Scrivi("txtAnomalie", "rumore <forte>");
    Scrivi("txtOraAccetta", "08:30");
    Spunta("chkGaranzia", true);
    Spunta("chkRiconsegnato", false);

    // The window is shown before the click; after printing it must be hidden again.
    TfrmStampaLav f;
    f.show();
    f.btnStampaClick();
    QCOMPARE(m_uscite.size(), 1);
    QCOMPARE(m_uscite.first().tipo, UscitaReport::Tipo::Stampa);
    const Report &r = f.repDocumento();
    QCOMPARE(r.Modello().nome, QStringLiteral("Scheda di Lavoro"));
    // Memo name and expected text. For example, txtFattura joins "Ric. 12", " - Importo totale: €
    // " and "150,00". The ticked chkGaranzia reads "Sì", the cleared chkRiconsegnato "No", and
    // txtColore carries the caption "Telaio:".
    const QList<QPair<QString, QString>> attesi{
        {"txtNumScheda", "Scheda di Lavoro n. 12"},
        {"txtCliente", "Cognome e nome:  A & B <srl> (sede) \\ €"},
        {"txtFattura", "Ric. 12 - Importo totale: € 150,00"},
        {"txtColore", "Telaio:  ZFA123"},
        {"txtAnomalie", "rumore <forte>"},
        {"txtOraAccetta", "Ora accettazione:  08:30"},
        {"txtGaranzia", "Garanzia:  Sì"},
        {"txtRiconsegnato", "No"},
        {"txtCalce", "Stampa eseguita in data 05/03/2024 alle ore 09:07:05"},
    };
    for (const auto &[memo, testo] : attesi)
        QCOMPARE(r.TestoPreparato(memo), testo);
    QVERIFY(!f.isVisible());
}

// With every field empty the captions still print with nothing after them, and an unticked
// warranty prints "No".
void TestDocumentoLavoro::editorVuoto()
{
    TfrmAnteprimaLav f;
    f.show();
    f.btnStampaClick();
    QCOMPARE(m_uscite.first().tipo, UscitaReport::Tipo::Anteprima);
    // No zoom or other option is passed, so the preview keeps its own.
    QVERIFY(m_uscite.first().anteprima == OpzioniAnteprima{}); // the preview's own zoom
    const Report &r = f.repDocumento();
    QCOMPARE(r.TestoPreparato("txtCliente"), QStringLiteral("Cognome e nome:  "));
    QCOMPARE(r.TestoPreparato("txtFattura"), QStringLiteral(" - Importo totale: € "));
    QCOMPARE(r.TestoPreparato("txtGaranzia"), QStringLiteral("Garanzia:  No"));
    QCOMPARE(r.TestoPreparato("txtLavori"), QString());
}

// Per variant: whether the sheet number is bold and whether the model has the detail rows.
void TestDocumentoLavoro::numeroInGrassettoSoloSuCarta_data()
{
    QTest::addColumn<int>("variante");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<bool>("righe");
    QTest::newRow("stampa") << int(DocumentoLavoro::Variante::Stampa) << true << false;
    QTest::newRow("anteprima e PDF") << int(DocumentoLavoro::Variante::Schermo) << false << false;
    QTest::newRow("dettaglio") << int(DocumentoLavoro::Variante::Dettaglio) << true << true;
}

// Only paper variants make the number bold. The detailed variant gains row memos such as
// txtPrezzo20 and loses txtLavori and txtOraAccetta. Every variant keeps the return date, the logo
// and the title "Fattura".
void TestDocumentoLavoro::numeroInGrassettoSoloSuCarta()
{
    QFETCH(int, variante);
    QFETCH(bool, grassetto);
    QFETCH(bool, righe);
    const ModelloReport m = DocumentoLavoro::Modello(DocumentoLavoro::Variante(variante));
    QCOMPARE(m.Oggetto("txtNumScheda")->grassetto, grassetto);
    QCOMPARE(m.Oggetto("txtCliente")->grassetto, false);
    QCOMPARE(m.Oggetto("txtPrezzo20") != nullptr, righe);
    QCOMPARE(m.Oggetto("txtLavori") == nullptr, righe);
    QCOMPARE(m.Oggetto("txtOraAccetta") == nullptr, righe);
    QVERIFY(m.Oggetto("txtDataRiconsegna"));
    QVERIFY(m.Oggetto("imgLogo"));
    QCOMPARE(m.info.titolo, QStringLiteral("Fattura"));
}

// Rows print as on screen, an empty row stays empty; no work or status texts.
void TestDocumentoLavoro::dettaglioConRighe()
{
    // Row 2 is left blank to show it prints blank; " 2 " is trimmed to "2", while "12,5" prints as
    // typed.
    Scrivi("txtQuant01", " 2 ");
    Scrivi("txtDescrizione01", "Filtro olio");
    Scrivi("txtPrezzo01", "12,5");
    Scrivi("txtQuant03", "1");
    Scrivi("txtPercSconto03", "10");
    Scrivi("txtDataAccetta", "01/03/2024");
    Scrivi("txtOraAccetta", "08:30");
    TfrmStampaDet f;
    f.show();
    f.btnStampaClick();
    QCOMPARE(m_uscite.first().tipo, UscitaReport::Tipo::Stampa);
    const Report &r = f.repDocumento();
    QCOMPARE(r.TestoPreparato("txtQuant01"), QStringLiteral("2"));
    QCOMPARE(r.TestoPreparato("txtPrezzo01"), QStringLiteral("12,5"));
    QCOMPARE(r.TestoPreparato("txtQuant02"), QString());
    QCOMPARE(r.TestoPreparato("txtPercSconto03"), QStringLiteral("10"));
    QCOMPARE(r.TestoPreparato("txtDataAccetta"), QStringLiteral("Data accettazione:  01/03/2024"));
    // The acceptance time was written but has no memo in the detailed model.
    QVERIFY(!r.Modello().Oggetto("txtOraAccetta"));
    QVERIFY(!f.isVisible());
}

// The file is replaced, plain, with the document's information; the question comes after,
// and after No the window stays.
void TestDocumentoLavoro::pdfScrittoNonCompresso()
{
    // A file with "vecchio" already at the path must be replaced. The first click answers No (set
    // in init), so nothing opens and the window stays; the second answers Yes.
    Scrivi("txtCliente", "A & B <srl> (sede) \\ €");
    QFile vecchio(Pdf());
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    TfrmCrea_PDF_Lav f;
    f.show();
    f.btnStampaClick();
    QVERIFY(m_errori.isEmpty());
    QCOMPARE(m_banco.messaggi.size(), 1);
    QCOMPARE(m_banco.messaggi.first().testo,
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    QVERIFY(f.isVisible());
    QVERIFY(m_aperti.isEmpty());
    VERIFICA_PDF_INTEGRO(Pdf());
    const QString info = InfoPdf(Pdf());
    // The document information checked as key-and-value lines of the PDF's info text, with any
    // spacing after each key.
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Fattura\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Subject:\\s+Scheda Lavoro\\n")));
    QVERIFY(info.contains(QRegularExpression("Author:\\s+FastReport\\n")));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Morvane Software\\n")));
    QVERIFY(TestoEstratto(Pdf()).contains("A & B <srl> (sede) \\ €"));

    m_risposta = QMessageBox::Yes;
    f.btnStampaClick();
    // The path is opened wrapped in double quotes, then the window closes.
    QCOMPARE(m_aperti, QStringList{'"' + Pdf() + '"'});
    QVERIFY(!f.isVisible());
}

void TestDocumentoLavoro::pdfNonScrivibile_data()
{
    QTest::addColumn<bool>("cartella");
    QTest::newRow("una cartella al suo posto") << true;
    QTest::newRow("collegamento a /dev/full") << false;
}

// Either a folder sits at the PDF's path or a link points it at /dev/full, where writes fail for
// lack of space. Either way the failure gives one error report, no success question, nothing
// opened, and the window stays.
void TestDocumentoLavoro::pdfNonScrivibile()
{
    QFETCH(bool, cartella);
    if (cartella)
        QVERIFY(QDir().mkpath(Pdf()));
    else
        QVERIFY(QFile::link("/dev/full", Pdf()));
    TfrmCrea_PDF_Lav f;
    f.show();
    f.btnStampaClick();
    QCOMPARE(m_errori.size(), 1);
    QVERIFY(m_banco.messaggi.isEmpty());
    QVERIFY(m_aperti.isEmpty());
    QVERIFY(f.isVisible());
}

// A Logo.bmp that is cut off is not a picture: the built-in logo goes on the document.
void TestDocumentoLavoro::logoDanneggiato()
{
    // A Logo.bmp too short to be a picture; printing must still give an image and report no error.
    QFile logo(PercorsoLogo());
    QVERIFY(logo.open(QIODevice::WriteOnly));
    logo.write("BM\x10\x00");
    logo.close();
    TfrmAnteprimaLav f;
    f.show();
    f.btnStampaClick();
    QVERIFY(m_errori.isEmpty());
    // The logo is taken from the first page the preview produced.
    const OggettoReport *img = f.repDocumento().Pagine().first().Oggetto("imgLogo");
    QVERIFY(img);
    QVERIFY(!img->immagine.isNull());
}

// Each row names a window and the pictures its panel shows, each with its hint sentences; an empty
// list means a picture with no sentence.
void TestDocumentoLavoro::pannelli_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<FiguraVista>>("attesa");
    const QString invitoStampa =
        QStringLiteral("Premere Stampa per stampare oppure Annulla per rinunciare.");
    QTest::newRow("anteprima")
        << "frmAnteprimaLav"
        << QList<FiguraVista>{
               {"icoInf01",
                {"Anteprima di stampa",
                 "Mostra sullo schermo la Scheda di Lavoro così come verrà stampata."}},
               {"imgLogo01", {}},
               {"imgSezione04", {}},
               {"shpSepara", {}},
               {"icoInf02",
                {"Premere il pulsante Mostra anteprima per vedere la scheda sullo schermo "
                 "prima di stamparla su carta."}}};
    QTest::newRow("stampa") << "frmStampaLav"
                            << QList<FiguraVista>{
                                   {"imgLogo01",
                                    {"Stampa Scheda di Lavoro",
                                     "Stampa su carta la Scheda di Lavoro così come appare "
                                     "sullo schermo.",
                                     invitoStampa}}};
    QTest::newRow("dettaglio") << "frmStampaDet"
                               << QList<FiguraVista>{
                                      {"imgLogo01",
                                       {"Stampa Scheda di Lavoro",
                                        "Stampa su carta la Scheda di Lavoro con l'elenco dei "
                                        "prodotti e servizi forniti.",
                                        invitoStampa}}};
    QTest::newRow("pdf") << "frmCrea_PDF_Lav"
                         << QList<FiguraVista>{
                                {"icoPDF",
                                 {"Esporta in PDF",
                                  "Salva la Scheda di Lavoro nel file Scheda_di_Lavoro.pdf "
                                  "della cartella del programma.",
                                  "Premere Crea PDF per esportare oppure Annulla per "
                                  "rinunciare."}}};
}

// Each window's panel: its pictures and sentences, all shown whole.
void TestDocumentoLavoro::pannelli()
{
    QFETCH(QString, finestra);
    QFETCH(QList<FiguraVista>, attesa);
    // The window is built from its name through the common base; any name not listed above gets
    // the PDF window.
    std::unique_ptr<FinestraDocumento> f;
    if (finestra == "frmAnteprimaLav")
        f = std::make_unique<TfrmAnteprimaLav>();
    else if (finestra == "frmStampaLav")
        f = std::make_unique<TfrmStampaLav>();
    else if (finestra == "frmStampaDet")
        f = std::make_unique<TfrmStampaDet>();
    else
        f = std::make_unique<TfrmCrea_PDF_Lav>();
    // Checks the panel's pictures and sentences against the row; the window's name is passed along
    // too.
    PannelloDocumento::Controlla(f.get(), attesa, finestra);
}

// QTEST_MAIN builds the application and runs every private slot, with init and cleanup around each
// test.
QTEST_MAIN(TestDocumentoLavoro)
#include "tst_documentolavoro.moc"
