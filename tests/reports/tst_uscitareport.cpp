// The template toolkit, the one output seam of print, preview and PDF, and the preview.
#include "reports/ElementoReport.h"
#include "reports/Report.h"
#include "reports/RiepilogoDati.h"
#include "ui/AnteprimaReport.h"
#include "ui/ErroriReport.h"
#include "ui/Messaggi.h"
#include "ui/UscitaReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Tests the report output layer: the element builders and unit conversions, the single handler
// that print, preview and PDF requests all pass through, the PDF writer behind
// UscitaReport::Predefinita, the preview dialog's zoom and full-screen controls, and the error
// reporter. Before each test, init installs a handler that only records requests and an error
// recorder, so no device or dialog is reached. A test that wants real output installs a handler
// forwarding to Predefinita. cleanup removes both so later tests start from the defaults. The
// interactive tests queue a zero-delay timer before opening the modal preview, so the lambda runs
// inside its event loop, drives it and closes it. The metatype declaration lets QFETCH carry
// OpzioniAnteprima.
Q_DECLARE_METATYPE(OpzioniAnteprima)

namespace
{
// A one-page report with a memo and a picture.
Report Documento(const QString &testo)
{
    // The memo and image names here are the ones the tests later look up on the prepared page. The
    // second info entry is the subject that the PDF checks find again.
    ModelloReport m;
    m.nome = QStringLiteral("Prova");
    m.info = {QStringLiteral("Titolo"), QStringLiteral("Soggetto"), QStringLiteral("Autore"),
              QStringLiteral("Creatore")};
    m.oggetti.append(ElementoReport::Memo(QStringLiteral("txtNome"), QRectF(0, 0, 100, 6)));
    m.oggetti.append(ElementoReport::Immagine(QStringLiteral("imgLogo"), QRectF(0, 10, 20, 10)));
    Report r(m);
    // The text and picture are set before Prepara, so the prepared page already carries them when
    // a handler receives it.
    r.ImpostaTesto(QStringLiteral("txtNome"), testo);
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.ImpostaImmagine(QStringLiteral("imgLogo"), logo);
    // Prepara must run before the report is handed out, because every output hands over the
    // prepared pages. The tests expect exactly one page.
    r.Prepara();
    return r;
}
} // namespace

// Holds the temporary folder for PDFs for the whole run, and three lists that init clears and its
// recorders fill: handler requests, error texts and the names of modal widgets the guard timer had
// to close.
class TestUscitaReport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_cartella;
    QList<UscitaReport::Richiesta> m_uscite;
    QStringList m_errori;
    QStringList m_finestreAperte;

private slots:
    void init();
    void cleanup();
    void unitaDelModello();
    void costruttori();
    void laBaseRestaUguale();
    void ilGestoreRiceveOgniUscita_data();
    void ilGestoreRiceveOgniUscita();
    void pdfRegistratoEScritto();
    void pdfSuUnaCartella();
    void gestoreCheLasciaPassareIlPdf();
    void anteprimaDiPiuPagine();
    void aperturaDellAnteprima_data();
    void aperturaDellAnteprima();
    void segnalatoreDegliErrori();
};

void TestUscitaReport::init()
{
    // If the temporary folder could not be created, the test stops here, before any path in it is
    // used.
    QVERIFY(m_cartella.isValid());
    m_uscite.clear();
    m_errori.clear();
    m_finestreAperte.clear();
    // The handler returns a default EsitoReport, which Riuscito() reports as success, so outputs
    // succeed without touching a device.
    ImpostaSegnalatoreErrori([this](QWidget *, const QString &t) { m_errori << t; });
    UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *) {
        m_uscite.append(r);
        return EsitoReport{};
    });
}

void TestUscitaReport::cleanup()
{
    // Empty functions restore the default paths, so a handler that captured a test's locals by
    // reference cannot outlive them.
    UscitaReport::ImpostaGestore({});
    ImpostaSegnalatoreErrori({});
}

void TestUscitaReport::unitaDelModello()
{
    // Pixels at 96 per inch become millimetres: 96 px is one inch, 25.4 mm; 332.60 px gives 332.60
    // × 25.4 / 96 ≈ 88.0004 mm. MmDiPunti uses 72 points per inch.
    QCOMPARE(ElementoReport::Pixel(96), 25.4);
    QVERIFY(qAbs(ElementoReport::Pixel(332.60) - 88.0) < 0.001); // a stored position
    QCOMPARE(ElementoReport::MmDiPunti(72), 25.4);
}

void TestUscitaReport::costruttori()
{
    // Each builder call returns the element with one more property set; Carattere takes family,
    // size in points and a bold flag.
    const OggettoReport memo = ElementoReport::Memo("txtA", QRectF(1, 2, 30, 4), "testo")
                                   .Carattere("Verdana", 9, true)
                                   .Colori(Qt::white, Qt::blue)
                                   .Allineato(Qt::AlignCenter)
                                   .Interlinea(5);
    QCOMPARE(memo.tipo, OggettoReport::Tipo::Memo);
    QCOMPARE(memo.nome, QString("txtA"));
    QCOMPARE(memo.geometria, QRectF(1, 2, 30, 4));
    QCOMPARE(memo.testo, QString("testo"));
    QCOMPARE(memo.famiglia, QString("Verdana"));
    QCOMPARE(memo.punti, 9.0);
    QVERIFY(memo.grassetto);
    QCOMPARE(memo.coloreTesto, QColor(Qt::white));
    QCOMPARE(memo.sfondo, QColor(Qt::blue));
    QCOMPARE(memo.allineamento, Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(memo.Interlinea(), 5.0);

    // The defaults: Arial 10, black, no background, left and top.
    const OggettoReport semplice = ElementoReport::Memo("txtB", QRectF(0, 0, 10, 4));
    QCOMPARE(semplice.famiglia, QString("Arial"));
    QCOMPARE(semplice.punti, 10.0);
    QVERIFY(!semplice.sfondo.isValid());
    QCOMPARE(semplice.allineamento, Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));

    // A line is given by name, x, y and length. The horizontal one gets a zero-height rectangle
    // and the vertical one a zero-width rectangle.
    const OggettoReport orizzontale = ElementoReport::Linea("linA", 3, 16, 165);
    QCOMPARE(orizzontale.tipo, OggettoReport::Tipo::Linea);
    QCOMPARE(orizzontale.geometria, QRectF(3, 16, 165, 0));
    const OggettoReport verticale =
        ElementoReport::LineaVerticale("linB", 64, 110, 12).Tratto(Qt::red, 0.4);
    QCOMPARE(verticale.geometria, QRectF(64, 110, 0, 12));
    QCOMPARE(verticale.coloreLinea, QColor(Qt::red));
    QCOMPARE(verticale.spessoreLinea, 0.4);

    // A rectangle is a black outline, transparent until filled.
    const OggettoReport cornice = ElementoReport::Rettangolo("shpA", QRectF(1, 1, 188, 275));
    QCOMPARE(cornice.tipo, OggettoReport::Tipo::Rettangolo);
    QCOMPARE(cornice.coloreLinea, QColor(Qt::black));
    QVERIFY(!cornice.sfondo.isValid());

    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(Qt::green);
    const OggettoReport figura = ElementoReport::Immagine("imgA", QRectF(3, 4, 77, 38), img);
    QCOMPARE(figura.tipo, OggettoReport::Tipo::Immagine);
    QCOMPARE(figura.immagine, img);
}

// A shared look stays as it was when variants are built from it.
void TestUscitaReport::laBaseRestaUguale()
{
    // barra, with an empty name and rectangle, serves as a template. Nome, In, Testo and Corpo
    // build new elements from it and leave barra's empty name and 9-point size unchanged. b keeps
    // barra's darkCyan background but not a's text.
    const ElementoReport barra =
        ElementoReport::Memo({}, {}).Corpo(9).Colori(Qt::white, Qt::darkCyan);
    const OggettoReport a = barra.Nome("titA").In(QRectF(0, 0, 10, 5)).Testo("A");
    const OggettoReport b = barra.Nome("titB").Corpo(12, true);
    QCOMPARE(barra.Oggetto().nome, QString());
    QCOMPARE(barra.Oggetto().punti, 9.0);
    QCOMPARE(a.nome, QString("titA"));
    QCOMPARE(a.punti, 9.0);
    QCOMPARE(b.nome, QString("titB"));
    QCOMPARE(b.testo, QString());
    QCOMPARE(b.punti, 12.0);
    QCOMPARE(b.sfondo, QColor(Qt::darkCyan));
}

void TestUscitaReport::ilGestoreRiceveOgniUscita_data()
{
    QTest::addColumn<int>("tipo");
    // Each row stores the output type as an int, which the test turns back into
    // UscitaReport::Tipo.
    QTest::newRow("stampa") << int(UscitaReport::Tipo::Stampa);
    QTest::newRow("anteprima") << int(UscitaReport::Tipo::Anteprima);
    QTest::newRow("pdf") << int(UscitaReport::Tipo::Pdf);
}

// Print, preview and PDF all hand the prepared pages to the seam, and no device is used:
// no dialog opens and no file is written.
void TestUscitaReport::ilGestoreRiceveOgniUscita()
{
    QFETCH(int, tipo);
    const Report r = Documento(QStringLiteral("Niccolò"));
    const QString percorso = QDir(m_cartella.path()).filePath("Prova.pdf");
    // Every 50 ms the timer closes any active modal widget and records its name, so a dialog that
    // opens does not hang the test and fails the empty-list check.
    QTimer guardia;
    connect(&guardia, &QTimer::timeout, this, [this] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            m_finestreAperte << w->objectName();
            w->close();
        }
    });
    guardia.start(50);
    EsitoReport e;
    switch (UscitaReport::Tipo(tipo)) {
    case UscitaReport::Tipo::Stampa:
        e = UscitaReport::Stampa(r, nullptr);
        break;
    case UscitaReport::Tipo::Anteprima:
        e = UscitaReport::Anteprima(r, nullptr);
        break;
    case UscitaReport::Tipo::Pdf:
        e = UscitaReport::Pdf(r, percorso, nullptr);
        // The result carries the requested path even though the recording handler writes nothing.
        QCOMPARE(e.percorso, percorso);
        break;
    }
    QVERIFY(e.Riuscito());
    QVERIFY(m_finestreAperte.isEmpty());
    // Nothing is written, because the recording handler never calls Predefinita.
    QVERIFY(!QFile::exists(percorso));
    QCOMPARE(m_uscite.size(), 1);
    const UscitaReport::Richiesta &u = m_uscite.first();
    QCOMPARE(int(u.tipo), tipo);
    QCOMPARE(u.documento, QString("Prova"));
    QCOMPARE(u.pagine.size(), 1);
    QCOMPARE(u.pagine.first().Oggetto("txtNome")->testo, QString("Niccolò"));
    QCOMPARE(u.pagine.first().Oggetto("imgLogo")->immagine.pixelColor(0, 0), QColor(Qt::red));
    // The path and document info are checked only on PDF requests.
    if (u.tipo == UscitaReport::Tipo::Pdf) {
        QCOMPARE(u.percorso, percorso);
        QCOMPARE(u.info.soggetto, QString("Soggetto"));
    }
}

// A recorder may hand the request on: the file is then written as without it.
void TestUscitaReport::pdfRegistratoEScritto()
{
    // Because this handler forwards to Predefinita after recording, the request still reaches the
    // PDF writer.
    UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
        m_uscite.append(r);
        return UscitaReport::Predefinita(r, w);
    });
    const QString percorso = QDir(m_cartella.path()).filePath("Prova.pdf");
    const EsitoReport e = UscitaReport::Pdf(Documento("uno"), percorso, nullptr);
    QVERIFY2(e.Riuscito(), qPrintable(e.errore));
    QCOMPARE(e.percorso, percorso);
    QCOMPARE(m_uscite.size(), 1);
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // The file must start with the PDF header, hold the memo text as the literal string "(uno)"
    // and carry the subject in its info entries.
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.contains("(uno)"));
    QVERIFY(pdf.contains("/Subject (Soggetto)"));
    QVERIFY(m_errori.isEmpty());
}

// A PDF whose path is a folder fails: the error is shown once and no file is named.
void TestUscitaReport::pdfSuUnaCartella()
{
    // With no handler installed, the request goes to the device, so writing to the folder path is
    // really attempted.
    UscitaReport::ImpostaGestore({});
    // A directory named like the PDF makes file creation fail.
    QVERIFY(QDir(m_cartella.path()).mkdir("Cartella.pdf"));
    const QString percorso = QDir(m_cartella.path()).filePath("Cartella.pdf");
    const EsitoReport e = UscitaReport::Pdf(Documento("uno"), percorso, nullptr);
    QCOMPARE(e.stato, EsitoReport::Stato::Fallito);
    QVERIFY(e.percorso.isEmpty());
    // init's error recorder receives the failure exactly once, with the same text the result
    // carries.
    QCOMPARE(m_errori.size(), 1);
    QCOMPARE(m_errori.first(), e.errore);
    QVERIFY(e.errore.startsWith("Impossibile creare il file"));
}

// A gestore that takes the prints and hands the rest to the devices lets a PDF reach its file.
void TestUscitaReport::gestoreCheLasciaPassareIlPdf()
{
    QList<PaginaReport> stampate;
    // Print requests are kept and cancelled. Every other type goes on to the devices.
    UscitaReport::ImpostaGestore([&](const UscitaReport::Richiesta &u, QWidget *w) {
        if (u.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(u, w);
        stampate = u.pagine;
        return EsitoReport::Annullato();
    });
    const Report r = Documento("due");
    // Stampa returns whatever the handler returns, here Annullato.
    QCOMPARE(UscitaReport::Stampa(r, nullptr).stato, EsitoReport::Stato::Annullato);
    QCOMPARE(stampate.size(), 1);
    const QString percorso = QDir(m_cartella.path()).filePath("Altro.pdf");
    QVERIFY(UscitaReport::Pdf(r, percorso, nullptr).Riuscito());
    QVERIFY(QFile::exists(percorso));
    // The handler captures the local stampate by reference, so it is removed before the test
    // returns.
    UscitaReport::ImpostaGestore({});
    QVERIFY(m_errori.isEmpty());
}

// The preview shows every page; its zoom choices, full screen and print work on them.
void TestUscitaReport::anteprimaDiPiuPagine()
{
    QStringList righe;
    // 120 accented lines, euro sign included, fill more than one page, as the next check requires.
    for (int i = 1; i <= 120; ++i)
        righe << QStringLiteral("Riga %1 dell'elenco, con à è ì ò ù e €").arg(i);
    const Report r = RiepilogoDati::Prepara("Riepilogo clienti", righe);
    QVERIFY(r.Pagine().size() >= 2);
    QList<PaginaReport> stampate;
    // Prints are captured, while the preview request goes to Predefinita, which opens the
    // AnteprimaReport dialog.
    UscitaReport::ImpostaGestore([&](const UscitaReport::Richiesta &u, QWidget *w) {
        if (u.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(u, w);
        stampate = u.pagine;
        return EsitoReport{};
    });
    bool visto = false;
    // The zero-delay shot is queued before Mostra starts its modal loop, so it fires while the
    // preview is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *a = qobject_cast<AnteprimaReport *>(QApplication::activeModalWidget());
        QVERIFY(a);
        visto = true;
        auto *zoom = a->findChild<QComboBox *>("cmbZoom");
        QVERIFY(zoom);
        // From 200% to 50% the scale shrinks by a factor of four, so four times the 50% scale must
        // equal the 200% scale.
        zoom->setCurrentIndex(zoom->findText("200%"));
        const double grande = a->Scala();
        zoom->setCurrentIndex(zoom->findText("50%"));
        QVERIFY(qAbs(a->Scala() * 4 - grande) < 1e-9);
        zoom->setCurrentIndex(zoom->findText("Larghezza pagina"));
        const double larghezza = a->Scala();
        zoom->setCurrentIndex(zoom->findText("Pagina intera"));
        // A whole page must fit both width and height, so its scale can be no larger than the
        // page-width scale.
        QVERIFY(a->Scala() <= larghezza);
        auto *schermo = a->findChild<QPushButton *>("btnSchermoIntero");
        schermo->click();
        QVERIFY(a->windowState() & Qt::WindowFullScreen);
        schermo->click();
        QVERIFY(!(a->windowState() & Qt::WindowFullScreen));
        // Pending layout and paint events run before the widget is grabbed.
        QApplication::processEvents();
        const QImage vista = a->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
            vista.save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/anteprima_elenco.png");
        // Printing from the preview sends every page to the handler as a Stampa request. Closing
        // then ends the modal loop so Mostra returns.
        a->findChild<QPushButton *>("btnStampa")->click();
        a->findChild<QPushButton *>("btnChiudi")->click();
    });
    AnteprimaReport::Mostra(r, nullptr);
    // Reset before the checks, so the handler that holds references to locals is gone before any
    // check can return early.
    UscitaReport::ImpostaGestore({});
    QVERIFY(visto);
    QCOMPARE(stampate.size(), r.Pagine().size());
    QCOMPARE(stampate.last().Oggetto("txtPagina")->testo, r.TestoPreparato("txtPagina"));
}

void TestUscitaReport::aperturaDellAnteprima_data()
{
    QTest::addColumn<OpzioniAnteprima>("opzioni");
    QTest::addColumn<QString>("zoom");
    // The zoom column is the text the zoom combo box must show when the preview opens.
    QTest::addColumn<double>("percento"); // 0: a fitting zoom
    QTest::newRow("come d'abitudine") << OpzioniAnteprima{} << "Pagina intera" << 0.0;
    QTest::newRow("al naturale") << OpzioniAnteprima::AlNaturale() << "100%" << 100.0;
    // The second member is the ingrandita flag, so this row expects a maximised window.
    QTest::newRow("larghezza, ingrandita")
        << OpzioniAnteprima{OpzioniAnteprima::kLarghezzaPagina, true} << "Larghezza pagina" << 0.0;
}

// The preview opens at the caller's zoom, maximised if asked, and comes back from full screen
// as it was.
void TestUscitaReport::aperturaDellAnteprima()
{
    QFETCH(OpzioniAnteprima, opzioni);
    QFETCH(QString, zoom);
    QFETCH(double, percento);
    const Report r = Documento(QStringLiteral("Rossi"));
    QList<UscitaReport::Richiesta> richieste;
    UscitaReport::ImpostaGestore([&](const UscitaReport::Richiesta &u, QWidget *w) {
        richieste.append(u);
        return UscitaReport::Predefinita(u, w);
    });
    bool visto = false;
    QTimer::singleShot(0, this, [&] {
        auto *a = qobject_cast<AnteprimaReport *>(QApplication::activeModalWidget());
        QVERIFY(a);
        visto = true;
        QCOMPARE(a->findChild<QComboBox *>("cmbZoom")->currentText(), zoom);
        // At 100% the scale is the logical DPI divided by 25.4, in pixels per millimetre: 96 dpi
        // gives about 3.78.
        if (percento > 0) QVERIFY(qAbs(a->Scala() - a->logicalDpiY() / 25.4) < 1e-9);
        QCOMPARE(a->isMaximized(), opzioni.ingrandita);
        auto *schermo = a->findChild<QPushButton *>("btnSchermoIntero");
        schermo->click();
        QVERIFY(a->isFullScreen());
        schermo->click();
        QVERIFY(!a->isFullScreen());
        // Leaving full screen must bring back exactly the maximised state the options asked for.
        QCOMPARE(a->isMaximized(), opzioni.ingrandita);
        a->findChild<QPushButton *>("btnChiudi")->click();
    });
    // The options pass through Anteprima into the handler's request unchanged, and Predefinita
    // opens the preview with them.
    QVERIFY(UscitaReport::Anteprima(r, nullptr, opzioni).Riuscito());
    UscitaReport::ImpostaGestore({});
    QVERIFY(visto);
    QCOMPARE(richieste.size(), 1);
    QVERIFY(richieste.first().anteprima == opzioni);
}

// A report's failures show as error messages; a test's recorder takes them while it is
// installed.
void TestUscitaReport::segnalatoreDegliErrori()
{
    // programma collects what reaches Messaggi as errors, and prova collects what the test's
    // recorder receives.
    QStringList programma, prova;
    // With init's recorder removed, SegnalaErroreReport falls back to an error message through
    // Messaggi.
    ImpostaSegnalatoreErrori({});
    Messaggi::impostaRisponditore([&](const Messaggi::Richiesta &m) {
        if (m.tipo == Messaggi::Tipo::Errore) programma << m.testo;
        return QMessageBox::Ok;
    });
    SegnalaErroreReport(nullptr, "uno");
    ImpostaSegnalatoreErrori([&](QWidget *, const QString &t) { prova << t; });
    // "due" goes only to the installed recorder. "uno" and "tre", sent with none installed, reach
    // Messaggi.
    SegnalaErroreReport(nullptr, "due");
    ImpostaSegnalatoreErrori({});
    SegnalaErroreReport(nullptr, "tre");
    // The responder is restored so later tests get the normal message boxes.
    Messaggi::impostaRisponditore({});
    QCOMPARE(programma, QStringList({"uno", "tre"}));
    QCOMPARE(prova, QStringList{"due"});
}

// QTEST_MAIN creates the application object that the dialogs and modal loops need.
QTEST_MAIN(TestUscitaReport)
#include "tst_uscitareport.moc"
