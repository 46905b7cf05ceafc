#include "StrumentiPdf.h"

#include "reports/PdfReport.h"
#include "reports/Report.h"
#include "reports/RiepilogoDati.h"
#include "reports/StampaScheda.h"

#include <QtTest>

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
    void documentoSenzaPagine();
    void erroreDellaLibreria();
};

void TestReport::oggettoPerNome_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("trovato");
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
    QCOMPARE(o ? o->nome : QString(), trovato);
}

void TestReport::bandaPerNome()
{
    Report r(RiepilogoDati::Modello());
    QVERIFY(r.Modello().Banda("masterdata"));
    QCOMPARE(r.Modello().Banda("MASTERDATA")->tipo, BandaReport::Tipo::Dati);
    // Objects inside bands are found like any other.
    QVERIFY(r.ImpostaTesto("TXTRIEPILOGO", "riga"));
    QCOMPARE(r.Oggetto("txtRiepilogo")->testo, QStringLiteral("riga"));
}

void TestReport::nomeSconosciuto()
{
    Report r(StampaScheda::Modello());
    const ModelloReport prima = r.Modello();
    QVERIFY(!r.ImpostaTesto("txtInesistente", "x"));
    QVERIFY(!r.ImpostaImmagine("imgInesistente", QImage(2, 2, QImage::Format_RGB32)));
    QCOMPARE(r.Modello().oggetti.size(), prima.oggetti.size());
    r.Prepara();
    QCOMPARE(r.TestoPreparato("txtInesistente"), QString());
}

// Preparing again throws the earlier pages away and reflects the current fill only.
void TestReport::preparaRicomincia()
{
    Report r(RiepilogoDati::Modello());
    QStringList molte;
    for (int i = 0; i < 300; ++i)
        molte.append(QStringLiteral("riga %1").arg(i));
    r.ImpostaTesto("txtRiepilogo", molte.join('\n'));
    r.Prepara();
    QVERIFY(r.Pagine().size() > 3);
    r.ImpostaTesto("txtRiepilogo", "sola");
    r.Prepara();
    QCOMPARE(r.Pagine().size(), 1);
    QCOMPARE(r.TestiPreparati("txtRiepilogo"), QStringList{"sola"});
    // Filling without preparing leaves the prepared pages as they were.
    r.ImpostaTesto("txtRiepilogo", "nuova");
    QCOMPARE(r.TestoPreparato("txtRiepilogo"), QStringLiteral("sola"));
}

// Memo texts are never interpreted: brackets, tags and ampersands print as typed.
void TestReport::testoLetterale()
{
    const QString nota = QStringLiteral("[DATE] <b>grassetto</b> & [txtNome] %1 \\n");
    const Report r = StampaScheda::Prepara("T", {{"Note:", nota}});
    QCOMPARE(r.TestoPreparato("txtCampo01"), nota);
    QTemporaryDir dir;
    const QString percorso = dir.filePath("letterale.pdf");
    QVERIFY(ScriviPdf(r, percorso).Riuscito());
    QVERIFY2(TestoEstratto(percorso).contains(nota), qPrintable(TestoEstratto(percorso)));
}

void TestReport::righeDelMemo_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QStringList>("righe");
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
    const QString valore = QStringLiteral("Łódź ★ 東京 tab\there\x01");
    const Report r = StampaScheda::Prepara("T", {{"Comune:", valore}});
    QTemporaryDir dir;
    const QString percorso = dir.filePath("codifica.pdf");
    QVERIFY(ScriviPdf(r, percorso).Riuscito());
    VERIFICA_PDF_INTEGRO(percorso);
    QVERIFY(TestoEstratto(percorso).simplified().contains("?ód? ? ?? tab here"));
    QCOMPARE(TestoPdf(QString::fromUtf8("Łx")), QByteArray("?x"));
}

// A transparent picture lands on white, as JPEG.
void TestReport::immagineSenzaTrasparenza()
{
    QImage trasparente(40, 30, QImage::Format_ARGB32);
    trasparente.fill(Qt::transparent);
    Report r(StampaScheda::Modello());
    QVERIFY(r.ImpostaImmagine("imgLogo", trasparente));
    r.Prepara();
    const QByteArray pdf = GeneraPdf(r.Pagine(), r.Modello().info);
    QVERIFY(pdf.contains("/DCTDecode"));
    QVERIFY(!pdf.contains("/SMask"));
}

void TestReport::documentoSenzaPagine()
{
    QTemporaryDir dir;
    const EsitoReport e = ScriviPdf(QList<PaginaReport>{}, InfoDocumento{}, dir.filePath("x.pdf"));
    QCOMPARE(int(e.stato), int(EsitoReport::Stato::Fallito));
    QVERIFY(!e.errore.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
}

// libharu refuses a page wider than 14400 points: the refusal comes back as text.
void TestReport::erroreDellaLibreria()
{
    PaginaReport enorme;
    enorme.dimensioni = QSizeF(6000, 297);
    QString errore;
    QVERIFY(GeneraPdf({enorme}, {}, &errore).isEmpty());
    QVERIFY2(errore.contains("errore interno"), qPrintable(errore));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
