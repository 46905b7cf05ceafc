/*
 * Tests the report layer with one common order of calls: a Report is built from a template, filled
 * through ImpostaTesto and ImpostaImmagine, laid out by Prepara, and then read back through Pagine
 * and TestoPreparato or rendered by ScriviPdf, GeneraPdf or DisegnaPagina. The cases cover name
 * lookup, memo line splitting, Windows-1252 encoding, picture handling, font mapping and failure
 * reporting. Written PDFs are checked with the external tools from StrumentiPdf.h, and the screen
 * renderer is checked by counting dark pixels.
 */
#include "StrumentiPdf.h"

#include "reports/DisegnoReport.h"
#include "reports/ElementoReport.h"
#include "reports/FontReport.h"
#include "reports/PdfReport.h"
#include "reports/Report.h"
#include "reports/RiepilogoDati.h"
#include "reports/StampaScheda.h"

#include <QFontInfo>
#include <QPainter>
#include <QtTest>

namespace
{

// A small template with every kind of object and look the layer knows.
ModelloReport ModelloDiProva()
{
    ModelloReport m;
    m.nome = QStringLiteral("Prova");
    // pdfDiUnModello checks these four strings against pdfinfo's Title, Subject, Author and
    // Creator, so their order must follow the field order of the info type.
    m.info = {QStringLiteral("Titolo di prova"), QStringLiteral("Soggetto di prova"),
              QStringLiteral("Autore di prova"), QStringLiteral("Creatore di prova")};
    // Only name, box, family and alignment are set, and every other field keeps the OggettoReport
    // default.
    auto memo = [](const QString &nome, const QRectF &g, const QString &famiglia, Qt::Alignment a) {
        OggettoReport o;
        o.nome = nome;
        o.geometria = g;
        o.famiglia = famiglia;
        o.allineamento = a;
        return o;
    };
    // Verdana in bold maps to Helvetica-Bold in PDF (see famiglie_data), and pdfDiUnModello looks
    // for that name in the raw file.
    OggettoReport titolo = memo("txtTitolo", QRectF(0, 0, 190, 12), "Verdana", Qt::AlignCenter);
    titolo.grassetto = true;
    titolo.punti = 14;
    titolo.sfondo = QColor(0x70, 0x80, 0x90);
    titolo.coloreTesto = Qt::white;
    m.oggetti.append(titolo);
    m.oggetti.append(
        memo("txtDestra", QRectF(0, 20, 190, 8), "Tahoma", Qt::AlignRight | Qt::AlignBottom));
    // Courier New maps to the PDF font Courier, the other name pdfDiUnModello expects in the file.
    m.oggetti.append(
        memo("txtFisso", QRectF(0, 30, 190, 20), "Courier New", Qt::AlignLeft | Qt::AlignTop));
    OggettoReport riquadro;
    riquadro.nome = "shpRiquadro";
    riquadro.tipo = OggettoReport::Tipo::Rettangolo;
    riquadro.geometria = QRectF(0, 60, 190, 30);
    riquadro.sfondo = QColor(0xFF, 0xF0, 0xC0);
    m.oggetti.append(riquadro);
    OggettoReport linea;
    linea.nome = "linSepara";
    linea.tipo = OggettoReport::Tipo::Linea;
    linea.geometria = QRectF(0, 95, 190, 0);
    m.oggetti.append(linea);
    OggettoReport figura;
    figura.nome = "imgFigura";
    figura.tipo = OggettoReport::Tipo::Immagine;
    figura.geometria = QRectF(0, 100, 40, 30);
    // The picture is left empty here; pdfDiUnModello fills it with Figura.
    m.oggetti.append(figura);
    return m;
}

QImage Figura()
{
    // RGB32 has no alpha channel, so this picture is fully opaque.
    QImage img(80, 60, QImage::Format_RGB32);
    img.fill(QColor(0x20, 0x90, 0x40));
    return img;
}

QString RigaInfo(const QString &info, const QString &chiave)
{
    // chiave goes into the pattern as it is, and MultilineOption lets ^ and $ match each line of
    // the pdfinfo output. A key that is absent yields an empty string.
    const QRegularExpression re("^" + chiave + ": +(.*)$", QRegularExpression::MultilineOption);
    return re.match(info).captured(1);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void oggettoPerNome_data();
    void oggettoPerNome();
    void bandaPerNome();
    void nomeSconosciuto();
    void preparaRicomincia();
    void testoLetterale();
    void righeDelMemo_data();
    void righeDelMemo();
    void caratteriFuoriCodifica();
    void immagineSenzaTrasparenza();
    void allargaEInAngolo_data();
    void allargaEInAngolo();
    void documentoSenzaPagine();
    void erroreDellaLibreria();
    void famiglie_data();
    void famiglie();
    void pdfDiUnModello();
    void scritturaImpossibile_data();
    void scritturaImpossibile();
};

void TestReport::oggettoPerNome_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("trovato");
    // Lookup ignores case but nothing else: a shortened name or one with a trailing blank finds
    // nothing. The StampaScheda template holds titCampo24 but no txtCampo25.
    QTest::newRow("esatto") << "txtTitolo"
                            << "txtTitolo";
    QTest::newRow("maiuscolo") << "TXTTITOLO"
                               << "txtTitolo";
    QTest::newRow("minuscolo") << "txtcampo07"
                               << "txtCampo07";
    QTest::newRow("misto") << "TiTcAmPo24"
                           << "titCampo24";
    QTest::newRow("figura") << "IMGLOGO"
                            << "imgLogo";
    QTest::newRow("linea") << "linsepara02"
                           << "linSepara02";
    QTest::newRow("troncato") << "txtTitol"
                              << "";
    QTest::newRow("con spazio") << "txtTitolo "
                                << "";
    QTest::newRow("riga inesistente") << "txtCampo25"
                                      << "";
    QTest::newRow("vuoto") << ""
                           << "";
}

void TestReport::oggettoPerNome()
{
    QFETCH(QString, nome);
    QFETCH(QString, trovato);
    Report r(StampaScheda::Modello());
    OggettoReport *o = r.Oggetto(nome);
    // A null pointer is compared as an empty name, which is the expected value in every row where
    // nothing is found.
    QCOMPARE(o ? o->nome : QString(), trovato);
}

void TestReport::bandaPerNome()
{
    Report r(RiepilogoDati::Modello());
    // Band names are matched without regard to case, like object names.
    QVERIFY(r.Modello().Banda("masterdata"));
    QCOMPARE(r.Modello().Banda("MASTERDATA")->tipo, BandaReport::Tipo::Dati);
    // Objects inside bands are found like any other.
    QVERIFY(r.ImpostaTesto("TXTRIEPILOGO", "riga"));
    QCOMPARE(r.Oggetto("txtRiepilogo")->testo, QStringLiteral("riga"));
}

void TestReport::nomeSconosciuto()
{
    Report r(StampaScheda::Modello());
    // The copy lets the test prove that failed fills added no object to the template.
    const ModelloReport prima = r.Modello();
    QVERIFY(!r.ImpostaTesto("txtInesistente", "x"));
    QVERIFY(!r.ImpostaImmagine("imgInesistente", QImage(2, 2, QImage::Format_RGB32)));
    QCOMPARE(r.Modello().oggetti.size(), prima.oggetti.size());
    r.Prepara();
    // An unknown name still yields an empty string after Prepara.
    QCOMPARE(r.TestoPreparato("txtInesistente"), QString());
}

// Preparing again throws the earlier pages away and reflects the current fill only.
void TestReport::preparaRicomincia()
{
    Report r(RiepilogoDati::Modello());
    QStringList molte;
    // Three hundred lines are enough to spread the memo over more than three pages.
    for (int i = 0; i < 300; ++i)
        molte.append(QStringLiteral("riga %1").arg(i));
    r.ImpostaTesto("txtRiepilogo", molte.join('\n'));
    r.Prepara();
    QVERIFY(r.Pagine().size() > 3);
    r.ImpostaTesto("txtRiepilogo", "sola");
    r.Prepara();
    QCOMPARE(r.Pagine().size(), 1);
    // TestiPreparati gives the texts from every prepared page, so a single "sola" shows that no
    // page from the first pass is left.
    QCOMPARE(r.TestiPreparati("txtRiepilogo"), QStringList{"sola"});
    // Filling without preparing leaves the prepared pages as they were.
    r.ImpostaTesto("txtRiepilogo", "nuova");
    QCOMPARE(r.TestoPreparato("txtRiepilogo"), QStringLiteral("sola"));
}

// Memo texts are never interpreted: brackets, tags and ampersands print as typed.
void TestReport::testoLetterale()
{
    const QString nota = QStringLiteral("[DATE] <b>grassetto</b> & [txtNome] %1 \\n");
    // StampaScheda::Prepara builds and prepares the report in one call, and the first pair's value
    // lands in txtCampo01.
    const Report r = StampaScheda::Prepara("T", {{"Note:", nota}});
    QCOMPARE(r.TestoPreparato("txtCampo01"), nota);
    QTemporaryDir dir;
    const QString percorso = dir.filePath("letterale.pdf");
    QVERIFY(ScriviPdf(r, percorso).Riuscito());
    // The text is checked in the written file as well, so neither the layout nor the PDF back end
    // treats it as markup.
    QVERIFY2(TestoEstratto(percorso).contains(nota), qPrintable(TestoEstratto(percorso)));
}

void TestReport::righeDelMemo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("righe");
    // Empty text gives no lines at all, not one empty line; an empty line between two others is
    // kept.
    QTest::newRow("vuoto") << "" << QStringList();
    QTest::newRow("una") << "a b" << QStringList{"a b"};
    QTest::newRow("LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("riga vuota in mezzo") << "a\n\nb" << QStringList{"a", "", "b"};
}

void TestReport::righeDelMemo()
{
    QFETCH(QString, testo);
    QFETCH(QStringList, righe);
    OggettoReport o;
    o.testo = testo;
    QCOMPARE(o.Righe(), righe);
}

// A character outside Windows-1252 prints as "?" and never breaks the file.
void TestReport::caratteriFuoriCodifica()
{
    // Ł, ź, ★ and the two ideographs are absent from Windows-1252, while ó is present. The string
    // also holds a tab and a control character.
    const QString valore = QStringLiteral("Łódź ★ 東京 tab\there\x01");
    const Report r = StampaScheda::Prepara("T", {{"Comune:", valore}});
    QTemporaryDir dir;
    const QString percorso = dir.filePath("codifica.pdf");
    QVERIFY(ScriviPdf(r, percorso).Riuscito());
    VERIFICA_PDF_INTEGRO(percorso);
    QVERIFY(TestoEstratto(percorso).simplified().contains("?ód? ? ?? tab here"));
    // TestoPdf works on bytes directly: Ł becomes '?' and x passes through unchanged.
    QCOMPARE(TestoPdf(QString::fromUtf8("Łx")), QByteArray("?x"));
}

// A transparent picture lands on white, as JPEG.
void TestReport::immagineSenzaTrasparenza()
{
    QImage trasparente(40, 30, QImage::Format_ARGB32);
    // Every pixel is fully transparent, so if the alpha were kept the picture would need a soft
    // mask.
    trasparente.fill(Qt::transparent);
    Report r(StampaScheda::Modello());
    QVERIFY(r.ImpostaImmagine("imgLogo", trasparente));
    r.Prepara();
    // GeneraPdf returns the file's bytes in memory, so nothing is written to disk.
    const QByteArray pdf = GeneraPdf(r.Pagine(), r.Modello().info);
    QVERIFY(pdf.contains("/DCTDecode"));
    QVERIFY(!pdf.contains("/SMask"));
}

void TestReport::allargaEInAngolo_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("attivo");
    QTest::newRow("schermo, come da modello") << false << false;
    QTest::newRow("schermo, allargato e in angolo") << false << true;
    QTest::newRow("PDF, come da modello") << true << false;
    QTest::newRow("PDF, allargato e in angolo") << true << true;
}

// A widening memo shows the text past its box, a cornered picture starts at the box's top;
// otherwise the text is cut and the picture centred. Both back ends alike, at 10 px per mm.
void TestReport::allargaEInAngolo()
{
    QFETCH(bool, pdf);
    QFETCH(bool, attivo);
    PaginaReport p;
    p.dimensioni = QSizeF(100, 100);
    // The box is only 5 mm wide and 6 mm tall, so ten M's at 12 points run past x = 20 mm only
    // when the memo widens.
    OggettoReport memo = ElementoReport::Memo("txtNumero", {10, 10, 5, 6}, "MMMMMMMMMM").Corpo(12);
    memo.allargaAlTesto = attivo;
    QImage nero(20, 10, QImage::Format_RGB32);
    nero.fill(Qt::black);
    // The 2:1 picture in a 40 by 40 mm box is expected to be drawn 40 mm wide and 20 mm tall.
    // Centred it covers y 50 to 70 mm, and in the corner y 40 to 60 mm, so the strip from 52 to 58
    // mm is dark in both cases.
    OggettoReport figura = ElementoReport::Immagine("imgLogo", {10, 40, 40, 40}, nero);
    figura.immagineInAngolo = attivo;
    p.oggetti << memo << figura;

    QImage pagina;
    if (pdf) {
        QTemporaryDir dir;
        QVERIFY(ScriviPdf({p}, {}, dir.filePath("p.pdf")).Riuscito());
        // 254 dpi is 10 pixels per mm (25.4 mm per inch), the same scale as the screen image.
        // -singlefile makes the output p.png with no page suffix.
        const Uscita u = Esegui("pdftoppm", {"-r", "254", "-gray", "-png", "-singlefile",
                                             dir.filePath("p.pdf"), dir.filePath("p")});
        QCOMPARE(u.codice, 0);
        QVERIFY(pagina.load(dir.filePath("p.png")));
    } else {
        pagina = QImage(1000, 1000, QImage::Format_RGB32);
        // 10000 dots per metre is 10 per mm, matching the 1000 pixel square for a 100 mm page.
        pagina.setDotsPerMeterX(10000);
        pagina.setDotsPerMeterY(10000);
        QPainter painter(&pagina);
        DisegnaPagina(painter, p, QRectF(0, 0, 1000, 1000));
    }
    // Millimetres are multiplied by 10 to get pixels, the loops stop before the right and bottom
    // edges, and a pixel counts as dark when its gray value is below 128.
    const auto scuri = [&](const QRect &mm) {
        int n = 0;
        for (int y = mm.top() * 10; y < mm.bottom() * 10; ++y)
            for (int x = mm.left() * 10; x < mm.right() * 10; ++x)
                n += qGray(pagina.pixel(x, y)) < 128;
        return n;
    };
    // More than 20 dark pixels between x 20 and 40 mm means text drawn past the memo's box.
    QCOMPARE(scuri(QRect(QPoint(20, 10), QPoint(40, 16))) > 20, attivo);
    QCOMPARE(scuri(QRect(QPoint(12, 42), QPoint(48, 48))) > 1000, attivo);
    QCOMPARE(scuri(QRect(QPoint(12, 62), QPoint(48, 68))) > 1000, !attivo);
    QVERIFY(scuri(QRect(QPoint(12, 52), QPoint(48, 58))) > 1000);
}

void TestReport::documentoSenzaPagine()
{
    QTemporaryDir dir;
    // An empty page list is the only obstacle here; the path itself is writable.
    const EsitoReport e = ScriviPdf(QList<PaginaReport>{}, InfoDocumento{}, dir.filePath("x.pdf"));
    QCOMPARE(int(e.stato), int(EsitoReport::Stato::Fallito));
    QVERIFY(!e.errore.isEmpty());
    // A failure leaves no partial file at the path.
    QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
}

// libharu refuses a page wider than 14400 points: the refusal comes back as text.
void TestReport::erroreDellaLibreria()
{
    PaginaReport enorme;
    // Dimensions are in millimetres, and 6000 mm is about 17008 points (6000 / 25.4 × 72).
    enorme.dimensioni = QSizeF(6000, 297);
    QString errore;
    // Failure is an empty byte array, and the message comes back through the pointer.
    QVERIFY(GeneraPdf({enorme}, {}, &errore).isEmpty());
    QVERIFY2(errore.contains("errore interno"), qPrintable(errore));
}

void TestReport::famiglie_data()
{
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QByteArray>("pdf");
    QTest::newRow("Arial") << "Arial" << false << "Liberation Sans" << QByteArray("Helvetica");
    QTest::newRow("Arial grassetto")
        << "Arial" << true << "Liberation Sans" << QByteArray("Helvetica-Bold");
    QTest::newRow("Verdana") << "Verdana" << true << "DejaVu Sans" << QByteArray("Helvetica-Bold");
    QTest::newRow("Tahoma") << "Tahoma" << false << "DejaVu Sans" << QByteArray("Helvetica");
    QTest::newRow("Courier New") << "Courier New" << false << "Liberation Mono"
                                 << QByteArray("Courier");
    // The family is written in lower case here, so the mapping must ignore case.
    QTest::newRow("Courier New grassetto")
        << "courier new" << true << "Liberation Mono" << QByteArray("Courier-Bold");
}

// The design families map to the metric-compatible fonts on screen (which must really be
// installed) and to the standard fonts in PDF files.
void TestReport::famiglie()
{
    QFETCH(QString, famiglia);
    QFETCH(bool, grassetto);
    QFETCH(QString, schermo);
    QFETCH(QByteArray, pdf);
    QCOMPARE(FamigliaSchermo(famiglia), schermo);
    QCOMPARE(FontPdf(famiglia, grassetto), pdf);
    // QFontInfo reports the font the system actually resolved, not the family that was asked for.
    const QFontInfo usato(FontSchermo(famiglia, 10, grassetto));
    QCOMPARE(usato.family(), schermo);
    QCOMPARE(usato.bold(), grassetto);
}

// Any template becomes a sound PDF: plain page streams, its own document information, the
// standard fonts unembedded in WinAnsiEncoding, the picture as JPEG, no outline and no
// encryption; texts with accents and the euro sign come back from the file.
void TestReport::pdfDiUnModello()
{
    Report r(ModelloDiProva());
    // The names here differ in case from the template's, which lookup must ignore.
    QVERIFY(r.ImpostaTesto("TXTTITOLO", QStringLiteral("Riepilogo è già pronto")));
    QVERIFY(r.ImpostaTesto("txtDestra", QStringLiteral("Totale: € 1.234,50")));
    // The double blanks are kept on purpose; the comparison below folds them.
    QVERIFY(r.ImpostaTesto("txtfisso", QStringLiteral("Perù  123\nForlì  456")));
    QVERIFY(r.ImpostaImmagine("imgFigura", Figura()));
    r.Prepara();
    QTemporaryDir dir;
    const QString percorso = dir.filePath("prova.pdf");
    const EsitoReport e = ScriviPdf(r, percorso);
    QVERIFY2(e.Riuscito(), qPrintable(e.errore));
    QCOMPARE(e.percorso, percorso);
    // The copy happens only when the environment variable is set, and its result is not checked.
    if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
        QFile::copy(percorso, qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/prova.pdf");
    VERIFICA_PDF_INTEGRO(percorso);

    const QByteArray grezzo = Contenuto(percorso);
    // /FontFile would mean an embedded font, /SMask a transparency mask and /Outlines a bookmark
    // tree; each name is searched for in the raw bytes.
    for (const char *c : {"/WinAnsiEncoding", "/Helvetica-Bold", "/Courier", "/DCTDecode"})
        QVERIFY2(grezzo.contains(c), c);
    for (const char *c : {"/Encrypt", "/Outlines", "/FontFile", "/SMask"})
        QVERIFY2(!grezzo.contains(c), c);

    // pdftotext rebuilds blanks from positions: compare with runs of blanks folded.
    const QString testo = TestoEstratto(percorso).simplified();
    for (const char *t :
         {"Riepilogo è già pronto", "Totale: € 1.234,50", "Perù  123", "Forlì  456"})
        QVERIFY2(testo.contains(QString::fromUtf8(t).simplified()), t);

    const QString info = InfoPdf(percorso);
    QCOMPARE(RigaInfo(info, "Title"), QStringLiteral("Titolo di prova"));
    QCOMPARE(RigaInfo(info, "Subject"), QStringLiteral("Soggetto di prova"));
    QCOMPARE(RigaInfo(info, "Author"), QStringLiteral("Autore di prova"));
    QCOMPARE(RigaInfo(info, "Creator"), QStringLiteral("Creatore di prova"));
    // pdfinfo prints "no" for a file without an /Encrypt entry.
    QCOMPARE(RigaInfo(info, "Encrypted"), QStringLiteral("no"));
    QCOMPARE(RigaInfo(info, "Pages"), QStringLiteral("1"));
}

void TestReport::scritturaImpossibile_data()
{
    QTest::addColumn<QString>("ostacolo");
    // The three rows cover three ways to fail: a directory where the file should be, a link to a
    // device that is always full, and a regular file used as the parent folder.
    QTest::newRow("una cartella al posto del file") << "cartella";
    QTest::newRow("disco pieno") << "pieno";
    QTest::newRow("un file al posto della cartella") << "file";
}

// A file that cannot be written is a failure with a text naming it, never a success.
void TestReport::scritturaImpossibile()
{
    QFETCH(QString, ostacolo);
    QTemporaryDir dir;
    QString percorso = dir.filePath("prova.pdf");
    if (ostacolo == "cartella") {
        QVERIFY(QDir().mkdir(percorso));
    } else if (ostacolo == "pieno") {
        // On Linux /dev/full opens normally but every write to it fails with no space left, so the
        // failure shows up only while writing.
        QVERIFY(QFile::link("/dev/full", percorso));
    } else {
        QFile f(dir.filePath("Programma"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        percorso = dir.filePath("Programma/prova.pdf");
    }
    Report r(ModelloDiProva());
    r.Prepara();
    const EsitoReport e = ScriviPdf(r, percorso);
    QCOMPARE(int(e.stato), int(EsitoReport::Stato::Fallito));
    // On failure the outcome carries no path, and the message names the native form of the path
    // that was refused.
    QVERIFY(e.percorso.isEmpty());
    QVERIFY2(e.errore.contains(QDir::toNativeSeparators(percorso)), qPrintable(e.errore));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
