/*
 * Tests the customer card: StampaScheda builds one A4 portrait page of 24 labelled rows between
 * orange title and footer strips, and UscitaReport sends it to a printer, a PDF file or a preview.
 * init gives each test a fresh temporary folder as the program folder, a fixed clock and an error
 * collector in m_errori. It also installs a handler that records every print request in m_stampe
 * and answers with m_esitoStampa, leaving other request kinds to the default path. cleanup removes
 * all four hooks. The data tests check the model's layout and the prepared page's texts, and the
 * output tests check results, shown errors and written files.
 */
#include "StrumentiPdf.h"

#include "common/Ambiente.h"
#include "reports/StampaScheda.h"
#include "ui/AnteprimaReport.h"
#include "ui/ErroriReport.h"
#include "ui/UscitaReport.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

namespace
{

// The title every test passes to Prepara; it is expected back unchanged in the prepared page and
// in the PDF text.
const QString kTitolo = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");

// The card to Cliente.pdf in the program folder, as the customer editor writes it.
EsitoReport EsportaPdf(const QList<RigaScheda> &righe)
{
    // Only print requests are intercepted in init, so this goes through the default PDF path and
    // writes a real file.
    return UscitaReport::Pdf(StampaScheda::Prepara(kTitolo, righe),
                             PercorsoProgramma(QStringLiteral("Cliente.pdf")), nullptr);
}

// The 24 row labels in card order; index k is row k + 1, so Carta di credito is row 16 (index 15)
// and Note is row 24.
const QStringList kTitoli = {"Cognome e nome:",
                             "Data di nascita:",
                             "Comune di nascita:",
                             "Codice Destinatario:",
                             "Telefono preferenziale:",
                             "Indirizzo di residenza:",
                             "Comune di residenza:",
                             "Denominazione Ditta:",
                             "Tel. casa:",
                             "Tel. ufficio:",
                             "Tel. cellulare:",
                             "Indirizzo PEC:",
                             "E-mail:",
                             "Codice fiscale:",
                             "Partita IVA:",
                             "Carta di credito:",
                             "IBAN:",
                             "Tipo veicolo:",
                             "Marca e modello:",
                             "Targa:",
                             "Data immatricolazione:",
                             "Alimentazione:",
                             "Questioni in sospeso:",
                             "Note:"};

// The rows an editor builds from its controls: trimmed texts, pairs joined by their separator.
QList<RigaScheda> Righe(const QStringList &valori)
{
    QList<RigaScheda> r;
    // QStringList::value gives an empty string past the end, so a shorter value list leaves the
    // later rows empty.
    for (qsizetype k = 0; k < kTitoli.size(); ++k)
        r.append({kTitoli[k], valori.value(k)});
    return r;
}

QList<RigaScheda> RigheCompilate()
{
    // Every value starts as valore N, then a few are overwritten with accented letters, the euro
    // sign, square brackets and double blanks, which the PDF text checks must find intact.
    QStringList v;
    for (qsizetype k = 0; k < kTitoli.size(); ++k)
        v.append(QStringLiteral("valore %1").arg(k + 1));
    v[0] = QStringLiteral("Niccolò Perù");
    v[2] = QStringLiteral("Forlì FC");
    v[15] = QStringLiteral("N. 4111111111111111  -  Scadenza: 12/27");
    v[22] = QStringLiteral("Saldo di € 1.250,00 da incassare");
    v[23] = QStringLiteral("Richiamare [lunedì] per il tagliando");
    return Righe(v);
}

QList<RigaScheda> RigheVuote()
{
    // Most values are empty and a few are single blanks; a combined row keeps only its fixed
    // separators, so row 16 becomes "N.   -  Scadenza: ".
    QStringList v(kTitoli.size());
    v[0] = QStringLiteral(" ");
    v[2] = QStringLiteral(" ");
    v[6] = QStringLiteral(" ");
    v[15] = QStringLiteral("N. ") + QStringLiteral("  -  Scadenza: ");
    v[20] = QStringLiteral("  -  Telaio: ");
    return Righe(v);
}

QString Riga(int k)
{
    // Two-digit zero-padded row number, so 3 gives 03 and 24 gives 24, matching object names such
    // as txtCampo03.
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

} // namespace

class TestStampaScheda : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void riempimento_data();
    void riempimento();
    void disposizione_data();
    void disposizione();
    void righeOltreIlLimite();
    void stampaPassaPerIlDialogo_data();
    void stampaPassaPerIlDialogo();
    void pdf();
    void pdfSovrascrive();
    void pdfNonScrivibile_data();
    void pdfNonScrivibile();
    void anteprima();
    void senzaStampante();

private:
    // Recreated in init so each test writes into a new empty folder; replacing the pointer deletes
    // the previous folder.
    std::unique_ptr<QTemporaryDir> m_cartella;
    QDir m_dir;
    // The texts passed to the error reporter during the current test.
    QStringList m_errori;
    // The pages of each intercepted print request, one entry per request.
    QList<QList<PaginaReport>> m_stampe;
    // What the intercepting handler returns for print requests; a test sets it to try success,
    // cancel or failure.
    EsitoReport m_esitoStampa;
};

void TestStampaScheda::init()
{
    m_cartella = std::make_unique<QTemporaryDir>();
    QVERIFY(m_cartella->isValid());
    m_dir.setPath(m_cartella->path());
    // The folder becomes the program folder, so PercorsoProgramma resolves Cliente.pdf inside it.
    ImpostaCartellaProgramma(m_dir.path());
    // The footer of the card must show this exact date and time.
    ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 5)));
    m_errori.clear();
    m_stampe.clear();
    m_esitoStampa = {};
    ImpostaSegnalatoreErrori([this](QWidget *, const QString &t) { m_errori.append(t); });
    UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
        if (r.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(r, w);
        m_stampe.append(r.pagine);
        // Print requests never reach a real printer; each test sees the outcome it chose.
        return m_esitoStampa;
    });
}

void TestStampaScheda::cleanup()
{
    UscitaReport::ImpostaGestore({});
    ImpostaSegnalatoreErrori({});
    ImpostaOrologio({});
    // Empty values remove each hook so the next test starts from the defaults.
    ImpostaCartellaProgramma({});
}

void TestStampaScheda::riempimento_data()
{
    QTest::addColumn<QList<RigaScheda>>("righe");
    QTest::newRow("compilata") << RigheCompilate();
    QTest::newRow("vuota") << RigheVuote();
}

// Every text the page shows comes from the fill: the design texts never reach the paper.
void TestStampaScheda::riempimento()
{
    QFETCH(QList<RigaScheda>, righe);
    const Report r = StampaScheda::Prepara(kTitolo, righe);
    QCOMPARE(r.Pagine().size(), 1);
    QCOMPARE(r.Pagine()[0].dimensioni, QSizeF(210, 297));
    QCOMPARE(r.TestoPreparato("txtTitolo"), kTitolo);
    // Row k uses its two-digit number in both names: titCampo for the label and txtCampo for the
    // value.
    for (int k = 1; k <= 24; ++k) {
        QCOMPARE(r.TestoPreparato("titCampo" + Riga(k)), righe[k - 1].titolo);
        QCOMPARE(r.TestoPreparato("txtCampo" + Riga(k)), righe[k - 1].valore);
    }
    QCOMPARE(r.TestoPreparato("txtCalce"),
             QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:05"));
    // No object may keep its design text: Campo N, Titolo Scheda and Termine scheda belong to the
    // model only.
    for (const auto &o : r.Pagine()[0].oggetti) {
        QVERIFY2(!o.testo.startsWith("Campo "), qPrintable(o.nome));
        QVERIFY(o.testo != "Titolo Scheda" && o.testo != "Termine scheda");
    }
    // Row k sits 24 + 10 (k - 1) mm below the margin.
    const OggettoReport *ultima = r.Pagine()[0].Oggetto("txtCampo24");
    QVERIFY(ultima);
    // Row 24 sits at 24 + 10 * 23 = 254 mm inside the margins; adding the 10 mm margin gives 264,
    // and x is 60 + 10 = 70, so prepared geometry is measured from the paper edge.
    QCOMPARE(ultima->geometria, QRectF(70, 10 + 254, 128, 6));
}

void TestStampaScheda::disposizione_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QRectF>("geometria"); // mm inside the margins
    QTest::addColumn<double>("punti");
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<QColor>("sfondo");
    QTest::addColumn<int>("allineamento");
    QTest::addColumn<QString>("progetto");
    // Types and alignments are stored as int so they fit the data table's columns.
    const int memo = int(OggettoReport::Tipo::Memo);
    const QColor bianco(Qt::white), nero(Qt::black), arancio(0xFF, 0x8C, 0x00),
        verde(0x00, 0x80, 0x80);
    const int centro = int(Qt::AlignCenter);
    const int sinistra = int(Qt::AlignLeft | Qt::AlignVCenter);
    // Images and lines carry no font, colour or design text; the test stops after their type and
    // geometry.
    QTest::newRow("imgLogo") << "imgLogo" << int(OggettoReport::Tipo::Immagine)
                             << QRectF(3, 3, 17, 13) << 0.0 << QColor() << QColor() << 0
                             << QString();
    QTest::newRow("txtTitolo") << "txtTitolo" << memo << QRectF(23, 3, 165, 9) << 16.0 << bianco
                               << arancio << centro << "Titolo Scheda";
    QTest::newRow("linSepara01") << "linSepara01" << int(OggettoReport::Tipo::Linea)
                                 << QRectF(23, 16, 165, 0) << 0.0 << QColor() << QColor() << 0
                                 << QString();
    // Only rows 1, 2, 13 and 24 are sampled; y = 24 + 10 (k - 1), so row 13 sits at 144 mm.
    for (int k : {1, 2, 13, 24}) {
        const double y = 24 + 10 * (k - 1);
        QTest::newRow(qPrintable("titCampo" + Riga(k)))
            << "titCampo" + Riga(k) << memo << QRectF(3, y, 52, 6) << 9.0 << bianco << verde
            << sinistra << QStringLiteral("Campo %1").arg(k);
        QTest::newRow(qPrintable("txtCampo" + Riga(k)))
            << "txtCampo" + Riga(k) << memo << QRectF(60, y, 128, 6) << 10.0 << nero << QColor()
            << sinistra << QStringLiteral("Campo %1").arg(k);
    }
    // Row 24 ends at 254 + 6 = 260 mm; the lower line is 5 mm below it, and the footer strip
    // starts 4 mm below the line.
    QTest::newRow("linSepara02") << "linSepara02" << int(OggettoReport::Tipo::Linea)
                                 << QRectF(3, 265, 185, 0) << 0.0 << QColor() << QColor() << 0
                                 << QString();
    QTest::newRow("txtCalce") << "txtCalce" << memo << QRectF(3, 269, 185, 6) << 10.0 << bianco
                              << arancio << centro << "Termine scheda";
}

// The layout as designed: A4 portrait with 10 mm margins, each object's place in mm, its
// Arial size, colours, alignment and design text.
void TestStampaScheda::disposizione()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(QRectF, geometria);
    QFETCH(double, punti);
    QFETCH(QColor, colore);
    QFETCH(QColor, sfondo);
    QFETCH(int, allineamento);
    QFETCH(QString, progetto);
    // The model is read before any fill, so these are the design values.
    const ModelloReport m = StampaScheda::Modello();
    QCOMPARE(m.carta, QSizeF(210, 297));
    QCOMPARE(m.orientamento, QPageLayout::Portrait);
    QCOMPARE(m.margini, QMarginsF(10, 10, 10, 10));
    // Logo, title, upper line, 24 labels and 24 values, lower line and footer: 53 objects.
    QCOMPARE(m.oggetti.size(), 1 + 1 + 1 + 48 + 1 + 1);
    const OggettoReport *o = nullptr;
    for (const OggettoReport &x : m.oggetti)
        if (x.nome == nome) o = &x;
    QVERIFY(o);
    QCOMPARE(int(o->tipo), tipo);
    QCOMPARE(o->geometria, geometria);
    if (tipo == int(OggettoReport::Tipo::Immagine)) QVERIFY(!o->immagine.isNull());
    // Lines and images end here; only text objects have font settings.
    if (tipo != int(OggettoReport::Tipo::Memo)) return;
    QCOMPARE(o->famiglia, QString("Arial"));
    QCOMPARE(o->punti, punti);
    QVERIFY(!o->grassetto);
    QCOMPARE(o->coloreTesto, colore);
    QCOMPARE(o->sfondo, sfondo);
    QCOMPARE(int(o->allineamento), allineamento);
    QCOMPARE(o->testo, progetto);
}

void TestStampaScheda::righeOltreIlLimite()
{
    QList<RigaScheda> molte = RigheCompilate();
    molte.append(RigaScheda{"Riga 25:", "in più"});
    Report r = StampaScheda::Prepara(kTitolo, molte);
    // A 25th row is dropped: the page has no object for it, and row 24 keeps its own value.
    QVERIFY(!r.Pagine()[0].Oggetto("txtCampo25"));
    QCOMPARE(r.TestoPreparato("txtCampo24"), molte[23].valore);

    // A card with fewer rows leaves the others empty; nothing survives from an earlier fill.
    r = StampaScheda::Prepara(kTitolo, molte.mid(0, 2));
    // Prepared again with two rows: rows 3 to 24 come back empty, labels included.
    QCOMPARE(r.TestoPreparato("txtCampo02"), molte[1].valore);
    QCOMPARE(r.TestoPreparato("titCampo03"), QString());
    QCOMPARE(r.TestoPreparato("txtCampo24"), QString());
}

void TestStampaScheda::stampaPassaPerIlDialogo_data()
{
    // Each outcome the print handler can report; only the failure carries a message.
    QTest::addColumn<int>("stato");
    QTest::addColumn<QString>("errore");
    QTest::newRow("stampata") << int(EsitoReport::Stato::Riuscito) << QString();
    QTest::newRow("annullata") << int(EsitoReport::Stato::Annullato) << QString();
    QTest::newRow("stampante non valida")
        << int(EsitoReport::Stato::Fallito) << QStringLiteral("La stampante non è valida.");
}

// The printer receives the one prepared page; only a failure is shown to the user.
void TestStampaScheda::stampaPassaPerIlDialogo()
{
    QFETCH(int, stato);
    QFETCH(QString, errore);
    // The handler in init returns this outcome for the print request.
    m_esitoStampa.stato = EsitoReport::Stato(stato);
    m_esitoStampa.errore = errore;
    const EsitoReport e =
        UscitaReport::Stampa(StampaScheda::Prepara(kTitolo, RigheCompilate()), nullptr);
    // Stampa passes on the handler's state unchanged.
    QCOMPARE(int(e.stato), stato);
    QCOMPARE(m_stampe.size(), 1);
    QCOMPARE(m_stampe[0].size(), 1);
    // The printed page carries the filled value of the last row.
    QCOMPARE(m_stampe[0][0].Oggetto("TXTCAMPO24")->testo, RigheCompilate()[23].valore);
    // A cancelled print is silent; a failure sends exactly its own message to the error reporter.
    QCOMPARE(m_errori, errore.isEmpty() ? QStringList() : QStringList{errore});
}

void TestStampaScheda::pdf()
{
    // Writes Cliente.pdf in the temporary program folder.
    const EsitoReport e = EsportaPdf(RigheCompilate());
    QVERIFY2(e.Riuscito(), qPrintable(e.errore));
    QCOMPARE(e.percorso, m_dir.filePath("Cliente.pdf"));
    // The question asked after a successful export before opening the file; the CR LF pairs are
    // part of the text.
    QCOMPARE(UscitaReport::DomandaApertura(),
             QString::fromUtf8("L'esportazione della scheda in PDF è terminata con successo."
                               "\r\n\r\nSi vuole aprire il file?"));
    QVERIFY(m_errori.isEmpty());
    VERIFICA_PDF_INTEGRO(e.percorso);

    const QByteArray grezzo = Contenuto(e.percorso);
    // The text uses a standard font with WinAnsi encoding, and no font file is embedded.
    QVERIFY(grezzo.contains("/WinAnsiEncoding"));
    QVERIFY(grezzo.contains("/Helvetica"));
    QVERIFY(grezzo.contains("/DCTDecode")); // the folder picture, as JPEG
    // The file has no encryption and no bookmarks.
    QVERIFY(!grezzo.contains("/Encrypt"));
    QVERIFY(!grezzo.contains("/Outlines"));
    QVERIFY(!grezzo.contains("/FontFile"));

    // pdftotext rebuilds blanks from positions: compare with runs of blanks folded.
    const QString testo = TestoEstratto(e.percorso).simplified();
    QVERIFY(testo.contains(kTitolo));
    for (const QString &t : kTitoli)
        QVERIFY2(testo.contains(t), qPrintable(t));
    // Each value is folded the same way before the search, so double blanks in a value still
    // match.
    for (const RigaScheda &r : RigheCompilate())
        QVERIFY2(testo.contains(r.valore.simplified()), qPrintable(r.valore));
    QVERIFY(testo.contains("Stampa eseguita in data 05/03/2024 alle ore 09:07:05"));

    // Document information from the PDF info tool: title, subject, author, creator, one page, A4
    // portrait in points and no encryption.
    const QString info = InfoPdf(e.percorso);
    QVERIFY2(info.contains(QRegularExpression("^Title: +Scheda informativa$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    QVERIFY(info.contains(
        QRegularExpression("^Subject: +Scheda informativa$", QRegularExpression::MultilineOption)));
    QVERIFY(info.contains(
        QRegularExpression("^Author: +Morvane Software$", QRegularExpression::MultilineOption)));
    QVERIFY(info.contains(
        QRegularExpression("^Creator: +Morvane Software$", QRegularExpression::MultilineOption)));
    QVERIFY(info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)));
    QVERIFY(info.contains("595.276 x 841.89 pts (A4)"));
    QVERIFY(
        info.contains(QRegularExpression("^Encrypted: +no$", QRegularExpression::MultilineOption)));
}

void TestStampaScheda::pdfSovrascrive()
{
    const QString percorso = m_dir.filePath("Cliente.pdf");
    {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'x')); // longer than the new file: no tail may survive
    }
    const EsitoReport e = EsportaPdf(RigheVuote());
    QVERIFY2(e.Riuscito(), qPrintable(e.errore));
    VERIFICA_PDF_INTEGRO(percorso);
    // The file must end at the PDF end marker, so none of the older, longer content is left after
    // it.
    QVERIFY(Contenuto(percorso).trimmed().endsWith("%%EOF"));
    // The empty card's combined row prints only its separators, folded to single blanks.
    QVERIFY(TestoEstratto(percorso).simplified().contains("Carta di credito: N. - Scadenza:"));
}

void TestStampaScheda::pdfNonScrivibile_data()
{
    // Two ways to fail: a folder takes the file's name, or the name links to a device where every
    // write fails for lack of space.
    QTest::addColumn<bool>("cartella");
    QTest::newRow("una cartella al posto del file") << true;
    QTest::newRow("disco pieno") << false;
}

// A file that cannot be written is a reported failure, never a success.
void TestStampaScheda::pdfNonScrivibile()
{
    QFETCH(bool, cartella);
    const QString percorso = m_dir.filePath("Cliente.pdf");
    if (cartella)
        QVERIFY(QDir().mkdir(percorso));
    else
        QVERIFY(QFile::link("/dev/full", percorso));
    const EsitoReport e = EsportaPdf(RigheCompilate());
    // The failure is reported once, with the same text as the result, and that text names the path
    // with native separators.
    QCOMPARE(int(e.stato), int(EsitoReport::Stato::Fallito));
    QCOMPARE(m_errori.size(), 1);
    QCOMPARE(m_errori[0], e.errore);
    QVERIFY(e.errore.contains(QDir::toNativeSeparators(percorso)));
}

// The preview offers print, zoom, full screen and close; its print gets the same page.
void TestStampaScheda::anteprima()
{
    bool visto = false;
    QImage schermata;
    // The preview runs a modal loop, so the checks are queued on a zero-delay timer and run once
    // the dialog is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *a = qobject_cast<AnteprimaReport *>(QApplication::activeModalWidget());
        QVERIFY(a);
        visto = true;
        auto *zoom = a->findChild<QComboBox *>("cmbZoom");
        QVERIFY(zoom);
        zoom->setCurrentIndex(zoom->findText("100%"));
        // At 100% the scale is screen pixels per mm: logical DPI divided by 25.4.
        QVERIFY(qAbs(a->Scala() - a->logicalDpiY() / 25.4) < 1e-9);
        zoom->setCurrentIndex(zoom->findText("Pagina intera"));
        // Grabbed at whole-page zoom so the full sheet is in the image.
        schermata = a->grab().toImage();
        // Print from the preview goes through the intercepting handler and is recorded in
        // m_stampe.
        a->findChild<QPushButton *>("btnStampa")->click();
        QVERIFY(a->findChild<QPushButton *>("btnSchermoIntero"));
        // Closing ends the modal loop so Anteprima returns.
        a->findChild<QPushButton *>("btnChiudi")->click();
    });
    UscitaReport::Anteprima(StampaScheda::Prepara(kTitolo, RigheCompilate()), nullptr);
    QVERIFY(visto);
    QCOMPARE(m_stampe.size(), 1);
    QCOMPARE(m_stampe[0][0].Oggetto("txtTitolo")->testo, kTitolo);
    QVERIFY(!schermata.isNull());
    // The sheet is really drawn: the orange title and footer strips show.
    qsizetype arancio = 0;
    // Counts pixels of the exact title orange; more than 1000 means the strips were painted, not
    // only the dialog frame.
    for (int y = 0; y < schermata.height(); ++y)
        for (int x = 0; x < schermata.width(); ++x)
            arancio += schermata.pixelColor(x, y) == QColor(0xFF, 0x8C, 0x00);
    QVERIFY(arancio > 1000);
    if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
        schermata.save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/anteprima_scheda.png");
}

// Without the seam, a machine with no printer gets the layer's own message, no dialog.
void TestStampaScheda::senzaStampante()
{
    // Runs only where no printer is installed.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer");
    // Removes the handler so Stampa takes its default path.
    UscitaReport::ImpostaGestore({});
    const EsitoReport e =
        UscitaReport::Stampa(StampaScheda::Prepara(kTitolo, RigheCompilate()), nullptr);
    QCOMPARE(int(e.stato), int(EsitoReport::Stato::Fallito));
    QCOMPARE(m_errori.size(), 1);
    // Only the start of the message is checked; any text after it may vary.
    QVERIFY(m_errori[0].startsWith("Nessuna stampante installata."));
}

QTEST_MAIN(TestStampaScheda)
#include "tst_stampascheda.moc"
