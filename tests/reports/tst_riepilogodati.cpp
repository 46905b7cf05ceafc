/*
 * Tests that RiepilogoDati::Prepara turns a list of text lines into landscape report pages, and
 * that the same report reaches the print handler and the PDF writer intact. init fixes the clock
 * so the footer date is predictable. cleanup removes the clock, the output handler and the error
 * reporter so no test carries its hooks into the next. The pagination test joins the lines of
 * every page's data block back into one list to check order and completeness. The PDF test reads
 * the written file back through the helper tools to check font, paper size and text.
 */
#include "StrumentiPdf.h"

#include "common/Ambiente.h"
#include "reports/PdfReport.h"
#include "reports/RiepilogoDati.h"
#include "ui/ErroriReport.h"
#include "ui/UscitaReport.h"

#include <QtTest>

namespace
{

// The footer text expected on every page; it must match the clock set in init, and this report's
// footer shows no time.
const QString kPiede = QStringLiteral("Stampa eseguita in data 05/03/2024");

// Builds n numbered lines from 1 with at least three zero-padded digits, so 7 gives 007 and 1000
// gives 1000; the run of blanks, the accented letter and the euro sign exercise fixed-width layout
// and non-ASCII text.
QStringList Elenco(int n)
{
    QStringList righe;
    for (int i = 1; i <= n; ++i)
        righe.append(QStringLiteral("Rossi Mario %1                    Tel. 0543 123456    "
                                    "Targa: AB%1CD  Note: già pagato € 10")
                         .arg(i, 3, 10, QLatin1Char('0')));
    return righe;
}

} // namespace

class TestRiepilogoDati : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paginazione_data();
    void paginazione();
    void elencoVuoto();
    void stampa();
    void pdfConPiedeSuOgniPagina();
};

void TestRiepilogoDati::init()
{
    // Fixes the clock before each test so the footer always shows the same date.
    ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)));
}

void TestRiepilogoDati::cleanup()
{
    // An empty function removes each hook; stampa installs the first two, so they are cleared even
    // when it fails midway.
    UscitaReport::ImpostaGestore({});
    ImpostaSegnalatoreErrori({});
    ImpostaOrologio({});
}

void TestRiepilogoDati::paginazione_data()
{
    // One line must still make a page, and the two larger lists must span at least four pages
    // each.
    QTest::addColumn<int>("righe");
    QTest::newRow("una") << 1;
    QTest::newRow("duecento") << 200;
    QTest::newRow("mille") << 1000;
}

// Landscape pages; the title once at the top; every line once, in order, split line by line;
// each page but the last full; the footer on every page, below the data.
void TestRiepilogoDati::paginazione()
{
    QFETCH(int, righe);
    const QStringList elenco = Elenco(righe);
    const Report r = RiepilogoDati::Prepara("Riepilogo clienti", elenco);
    const QList<PaginaReport> &pagine = r.Pagine();
    if (righe >= 200) QVERIFY(pagine.size() >= 4);

    QStringList ricomposte;
    for (qsizetype n = 0; n < pagine.size(); ++n) {
        const PaginaReport &p = pagine[n];
        // Sizes are in mm: 297 x 210 is A4 landscape.
        QCOMPARE(p.dimensioni, QSizeF(297, 210));
        const OggettoReport *titolo = p.Oggetto("txtTitolo");
        // The title object exists on the first page only.
        QCOMPARE(titolo != nullptr, n == 0);
        if (titolo) QCOMPARE(titolo->testo, QStringLiteral("Riepilogo clienti"));
        const OggettoReport *piede = p.Oggetto("txtPagina");
        QVERIFY(piede);
        QCOMPARE(piede->testo, kPiede);
        // The 10 mm bottom margin puts the printable limit at 200 mm; the epsilon absorbs
        // rounding.
        QVERIFY(piede->geometria.bottom() <= 200 + 1e-9); // inside the bottom margin

        const OggettoReport *dati = p.Oggetto("txtRiepilogo");
        QVERIFY(dati);
        QCOMPARE(dati->famiglia, QStringLiteral("Courier New"));
        const QStringList qui = dati->Righe();
        QVERIFY(!qui.isEmpty());
        // The data block is exactly its line count times the line pitch, so no blank space is
        // added below the last line.
        QVERIFY(qFuzzyCompare(dati->geometria.height(), qui.size() * dati->Interlinea()));
        // The data never overlaps the footer.
        QVERIFY(dati->geometria.bottom() <= piede->geometria.top());
        if (n + 1 < pagine.size()) // a full page: one more line would reach the footer band
            QVERIFY(dati->geometria.bottom() + dati->Interlinea() > piede->geometria.top() - 2);
        if (titolo) QVERIFY(dati->geometria.top() >= titolo->geometria.bottom());
        ricomposte += qui;
    }
    // Joined in page order, the lines must give back the input exactly, so no line is lost,
    // doubled or reordered across a page break.
    QCOMPARE(ricomposte, elenco);
}

void TestRiepilogoDati::elencoVuoto()
{
    Report r = RiepilogoDati::Prepara("Riepilogo fornitori", {});
    // An empty list still yields one page with its title and footer.
    QCOMPARE(r.Pagine().size(), 1);
    QCOMPARE(r.TestoPreparato("txtTitolo"), QStringLiteral("Riepilogo fornitori"));
    QCOMPARE(r.TestoPreparato("txtPagina"), kPiede);
    // The data text is empty, not the design text.
    QCOMPARE(r.TestoPreparato("txtRiepilogo"), QString());
    // The data band is only its closing space: 10 units of 1/96 inch.
    QVERIFY(qAbs(r.Modello().Banda("MasterData")->altezza - 10 * 25.4 / 96) < 1e-9);
}

void TestRiepilogoDati::stampa()
{
    QList<PaginaReport> stampate;
    QString documento;
    // Only print requests are captured; other kinds go to the default path, and returning a
    // default EsitoReport lets Stampa report success.
    UscitaReport::ImpostaGestore([&](const UscitaReport::Richiesta &r, QWidget *w) {
        if (r.tipo != UscitaReport::Tipo::Stampa) return UscitaReport::Predefinita(r, w);
        stampate = r.pagine;
        documento = r.documento;
        return EsitoReport{};
    });
    QStringList errori;
    // Every error text shown to the user is collected here, and none is expected.
    ImpostaSegnalatoreErrori([&](QWidget *, const QString &t) { errori.append(t); });
    QVERIFY(UscitaReport::Stampa(RiepilogoDati::Prepara("Riepilogo clienti", Elenco(200)), nullptr)
                .Riuscito());
    // Preparing the same list again must give as many pages as the printer received.
    QCOMPARE(stampate.size(),
             RiepilogoDati::Prepara("Riepilogo clienti", Elenco(200)).Pagine().size());
    // The document name given to the print job.
    QCOMPARE(documento, QStringLiteral("Riepilogo dati"));
    QVERIFY(errori.isEmpty());
}

// The PDF back end draws the same pages: every page carries the footer.
void TestRiepilogoDati::pdfConPiedeSuOgniPagina()
{
    const Report r = RiepilogoDati::Prepara("Riepilogo clienti", Elenco(200));
    QTemporaryDir dir;
    const QString percorso = dir.filePath("elenco.pdf");
    QVERIFY(ScriviPdf(r, percorso).Riuscito());
    // When the screenshots variable is set, the PDF is also kept in that folder for manual
    // inspection.
    if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
        QFile::copy(percorso, qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/elenco.pdf");
    VERIFICA_PDF_INTEGRO(percorso);
    // The data text is set in a fixed-width font, which the PDF names as Courier.
    QVERIFY(Contenuto(percorso).contains("/Courier"));
    QString tutto;
    // The text extractor numbers pages from 1.
    for (int n = 1; n <= r.Pagine().size(); ++n) {
        const QString pagina = TestoEstratto(percorso, n);
        QVERIFY2(pagina.contains(kPiede), qPrintable(QString::number(n)));
        QCOMPARE(pagina.contains("Riepilogo clienti"), n == 1);
        tutto += pagina;
    }
    QVERIFY(tutto.contains("Rossi Mario 001"));
    QVERIFY(tutto.contains("Rossi Mario 200"));
    // Accented letters and the euro sign must survive the PDF encoding.
    QVERIFY(tutto.contains("già pagato € 10"));
    // A4 landscape in points, width first.
    QVERIFY(InfoPdf(percorso).contains("841.89 x 595.276 pts (A4)"));
}

QTEST_MAIN(TestRiepilogoDati)
#include "tst_riepilogodati.moc"
