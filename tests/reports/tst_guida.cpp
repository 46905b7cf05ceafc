#include "StrumentiPdf.h"

#include "reports/Guida.h"
#include "reports/MisuraTestoPdf.h"

#include <QtTest>

namespace
{

void Scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

QString Lungo(int parole)
{
    QStringList p;
    for (int i = 1; i <= parole; ++i)
        p.append(QStringLiteral("parola%1").arg(i));
    return p.join(' ');
}

// Memo lines of a page that belong to the body text (not the title, the heading or the
// page number).
QStringList RigheTesto(const PaginaReport &p)
{
    QStringList r;
    for (const auto &o : p.oggetti)
        if (o.tipo == OggettoReport::Tipo::Memo && o.punti == 11) r += o.Righe();
    return r;
}

} // namespace

class TestGuida : public QObject
{
    Q_OBJECT
private slots:
    void leggi_data();
    void leggi();
    void cartella();
    void aCapo();
    void numeriDiPagina();
    void strumento();
    void strumentoDestinazioneImpossibile();
    void testiDelProgramma();
    void manualeNellaCartellaDelProgramma();
};

void TestGuida::leggi_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QStringList>("paragrafi");
    QTest::newRow("LF") << QByteArray("Argomento.\n\nUno.\n\nDue è qui.\n") << "Argomento."
                        << QStringList{"Uno.", QString::fromUtf8("Due è qui.")};
    QTest::newRow("CR LF e BOM") << QByteArray("\xEF\xBB\xBFTitolo.\r\n\r\nUno.\r\n\r\nDue.")
                                 << "Titolo." << QStringList{"Uno.", "Due."};
    // Lines as written, as the help window shows them; a line of blanks is no paragraph.
    QTest::newRow("righe vuote in più e spazi")
        << QByteArray("  Titolo.  \n\n\n   Uno.  \n \n\nDue.\n\n\n") << "  Titolo.  "
        << QStringList{"   Uno.  ", "Due."};
    QTest::newRow("CR da solo") << QByteArray("Titolo.\r\rUno.\r\rDue.") << "Titolo."
                                << QStringList{"Uno.", "Due."};
    QTest::newRow("senza paragrafi")
        << QByteArray("Solo titolo.") << "Solo titolo." << QStringList();
    QTest::newRow("vuoto") << QByteArray() << "" << QStringList();
}

void TestGuida::leggi()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, titolo);
    QFETCH(QStringList, paragrafi);
    const TestoGuida a = Guida::Leggi(file);
    QCOMPARE(a.argomento, titolo);
    QCOMPARE(a.paragrafi, paragrafi);
}

// The general topic first, the others by file name; empty files left out; a text repeated
// for two windows appears once.
void TestGuida::cartella()
{
    QTemporaryDir dir;
    Scrivi(dir.filePath("avvio.txt"), "Uno sguardo.\n\nGenerale.\n");
    Scrivi(dir.filePath("clienti.txt"), "Clienti.\n\nTesto clienti.\n");
    Scrivi(dir.filePath("aaa.txt"), "Primo per nome.\n\nTesto.\n");
    Scrivi(dir.filePath("inventario.txt"), "Inventario.\n\nStesso testo.\n");
    Scrivi(dir.filePath("inventario2.txt"), "Inventario.\n\nStesso testo.\n");
    Scrivi(dir.filePath("vuoto.txt"), "\n\n");
    Scrivi(dir.filePath("spazi.txt"), "   \n\nSolo un paragrafo.\n");
    Scrivi(dir.filePath("note.md"), "Non un testo di guida.\n");
    QStringList scartati;
    const QList<TestoGuida> a = Guida::LeggiCartella(dir.path(), &scartati);
    QStringList titoli;
    for (const auto &x : a)
        titoli.append(x.argomento);
    QCOMPARE(titoli, (QStringList{"Uno sguardo.", "Primo per nome.", "Clienti.", "Inventario."}));
    QCOMPARE(scartati, (QStringList{"spazi.txt", "vuoto.txt"}));
}

// Paragraphs wrap to the text width in the PDF font, words kept whole and in order, and flow
// onto the next page; a word longer than a line is cut.
void TestGuida::aCapo()
{
    const QString parolone(300, QLatin1Char('m'));
    const TestoGuida a{QStringLiteral("Argomento lungo."), {Lungo(1500), parolone}};
    const QList<PaginaReport> pagine = Guida::Impagina({a});
    QVERIFY(pagine.size() >= 4); // title page + a paragraph over several pages

    MisuraTestoPdf misura;
    QStringList righe;
    for (qsizetype n = 1; n < pagine.size(); ++n) {
        const OggettoReport *numero = pagine[n].oggetti.last().testo.startsWith("Pagina ")
                                          ? &pagine[n].oggetti.last()
                                          : nullptr;
        QVERIFY(numero && numero->geometria.bottom() <= 297 - 5);
        for (const auto &o : pagine[n].oggetti)
            if (o.tipo == OggettoReport::Tipo::Memo) {
                if (&o != numero) // the text never runs into the page number
                    QVERIFY(o.geometria.bottom() <= numero->geometria.top());
                for (const QString &riga : o.Righe())
                    QVERIFY2(misura.Larghezza(riga, o.famiglia, o.punti, o.grassetto) <=
                                 o.geometria.width() - 1,
                             qPrintable(riga));
            }
        righe += RigheTesto(pagine[n]);
    }
    QVERIFY(righe.size() > 100);
    const qsizetype ultima = righe.indexOf(QRegularExpression("^m+$"));
    QVERIFY(ultima > 0);
    QCOMPARE(righe.mid(0, ultima).join(' '), Lungo(1500));
    QVERIFY(righe.size() - ultima >= 2);
    QCOMPARE(righe.mid(ultima).join(QString()), parolone);
}

void TestGuida::numeriDiPagina()
{
    const QList<PaginaReport> pagine = Guida::Impagina(
        {{QStringLiteral("Primo."), {Lungo(2000)}}, {QStringLiteral("Secondo."), {"Breve."}}});
    const qsizetype totale = pagine.size();
    QVERIFY(totale >= 4);
    for (qsizetype n = 0; n < totale; ++n) {
        bool numero = false;
        for (const auto &o : pagine[n].oggetti)
            numero = numero || o.testo == QStringLiteral("Pagina %1 di %2").arg(n + 1).arg(totale);
        QCOMPARE(numero, n > 0); // the title page carries none
    }
    // Each topic starts on a page of its own.
    bool trovato = false;
    for (const auto &o : pagine.last().oggetti)
        trovato = trovato || o.testo == QStringLiteral("Secondo.");
    QVERIFY(trovato);
}

// The build step: texts in, Guida.pdf out, through the PDF back end.
void TestGuida::strumento()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("guida"));
    Scrivi(dir.filePath("guida/clienti.txt"),
           "Applicazione Anagrafica Clienti.\n\nLe schede dei clienti: perché è utile.\n");
    Scrivi(dir.filePath("guida/avvio.txt"),
           "Uno sguardo ad Brennomar.\n\nIl programma costa 0 €.\n\nSecondo paragrafo.\n");
    const QString pdf = dir.filePath("Guida.pdf");
    const Uscita u = Esegui(GENERA_GUIDA, {dir.filePath("guida"), pdf});
    QVERIFY2(u.codice == 0, qPrintable(u.testo));
    VERIFICA_PDF_INTEGRO(pdf);
    QVERIFY(TestoEstratto(pdf, 1).contains("Guida all'utilizzo del software"));
    const QString generale = TestoEstratto(pdf, 2);
    QVERIFY(generale.contains("Uno sguardo ad Brennomar."));
    QVERIFY(generale.contains("Il programma costa 0 €."));
    QVERIFY(generale.contains("Pagina 2 di 3"));
    QVERIFY(TestoEstratto(pdf, 3).contains("perché è utile"));
    const QString info = InfoPdf(pdf);
    QVERIFY(
        info.contains(QRegularExpression("^Title: +Brennomar - Guida all'utilizzo del software$",
                                         QRegularExpression::MultilineOption)));
    QVERIFY(info.contains(QRegularExpression("^Pages: +3$", QRegularExpression::MultilineOption)));
}

void TestGuida::strumentoDestinazioneImpossibile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Guida.pdf"));
    const Uscita u = Esegui(GENERA_GUIDA, {dir.path(), dir.filePath("Guida.pdf")});
    QCOMPARE(u.codice, 1);
    QVERIFY(u.testo.contains("Guida.pdf"));
}

// The program's own help texts make a sound manual with every topic in it.
void TestGuida::testiDelProgramma()
{
    QStringList scartati;
    const QList<TestoGuida> argomenti = Guida::LeggiCartella(GUIDA_TESTI, &scartati);
    QVERIFY2(!argomenti.isEmpty(), GUIDA_TESTI);
    QCOMPARE(scartati, QStringList());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Guida.pdf");
    const EsitoReport e = Guida::Scrivi(argomenti, pdf);
    QVERIFY2(e.Riuscito(), qPrintable(e.errore));
    VERIFICA_PDF_INTEGRO(pdf);
    // A long title wraps onto a second line of the page.
    const QString testo = TestoEstratto(pdf).simplified();
    for (const auto &a : argomenti)
        QVERIFY2(testo.contains(a.argomento), qPrintable(a.argomento));
    QCOMPARE(argomenti.first().argomento, QStringLiteral("Uno sguardo ad Brennomar."));
}

// The build leaves Guida.pdf in the program folder, newer than every help text and with
// every topic in it, so the manual matches the help windows.
void TestGuida::manualeNellaCartellaDelProgramma()
{
    const QFileInfo manuale(QStringLiteral(GUIDA_PDF));
    QVERIFY2(manuale.exists(), GUIDA_PDF);
    VERIFICA_PDF_INTEGRO(manuale.filePath());
    const QString testo = TestoEstratto(manuale.filePath()).simplified();
    const QFileInfoList testi = QDir(GUIDA_TESTI).entryInfoList({"*.txt"}, QDir::Files);
    QVERIFY(!testi.isEmpty());
    for (const QFileInfo &t : testi) {
        QVERIFY2(manuale.lastModified() >= t.lastModified(), qPrintable(t.fileName()));
        QFile f(t.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const TestoGuida a = Guida::Leggi(f.readAll());
        QVERIFY2(testo.contains(a.argomento), qPrintable(a.argomento));
    }
}

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
