// The document window pattern: logo on show, fill from the caller, the three actions, cancel.
#include "PannelloDocumento.h"

#include "common/Ambiente.h"
#include "reports/ElementoReport.h"
#include "ui/DisegniDialoghi.h"
#include "ui/ErroriReport.h"
#include "ui/FinestraDocumento.h"
#include "ui/Logo.h"
#include "ui/Messaggi.h"
#include "ui/Shell.h"
#include "ui/UscitaReport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
// A 40 by 20 picture of one colour, used as a logo whose pixels can be recognised again after a
// save and reload.
QImage Tinta(const QColor &c)
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Equal only when the sizes match and the pixels match after both images are brought to RGB32, so
// a picture read back from disk in another format still equals the one drawn here.
bool StesseImmagini(const QImage &a, const QImage &b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A small template: the logo and one memo named after the caller's control.
ModelloReport ModelloProva()
{
    // The memo is named after the caller's control, txtCliente, and its placeholder text stays
    // only until the compila callback of Finestra replaces it.
    ModelloReport m;
    m.nome = QStringLiteral("Documento di prova");
    m.info.titolo = QStringLiteral("Prova");
    m.oggetti.append(ElementoReport::Immagine(QStringLiteral("imgLogo"), QRectF(1, 1, 79, 39)));
    m.oggetti.append(ElementoReport::Memo(QStringLiteral("txtCliente"), QRectF(83, 1, 100, 5),
                                          QStringLiteral("segnaposto")));
    return m;
}
} // namespace

class TestFinestraDocumento : public QObject
{
    Q_OBJECT
    QTemporaryDir m_cartella;
    // Read by the compila callback at the moment of the action, not when the window is built, so a
    // change made after creation must reach the document.
    QLineEdit m_txtCliente; // the calling editor's control
    // Count of compila calls; it stays zero until an action is pressed.
    int m_compilazioni = 0;
    // Every request the output handler installed in init receives, in order.
    QList<UscitaReport::Richiesta> m_uscite;
    EsitoReport m_esito;
    QList<Messaggi::Richiesta> m_messaggi;
    // Answer that every message returns; init puts it back to Yes before each test.
    QMessageBox::StandardButton m_risposta = QMessageBox::Yes;
    QStringList m_aperti;
    QStringList m_errori;

    // Builds a document window for the given action with a fixed caption, PDF name and panel, and
    // shows it at once, because the logo is read when the window is shown.
    std::unique_ptr<FinestraDocumento> Finestra(FinestraDocumento::Azione azione)
    {
        FinestraDocumento::Descrizione d;
        d.azione = azione;
        d.titolo = QStringLiteral(" Esporta in PDF");
        d.testoAzione = QStringLiteral("Crea PDF");
        d.filePdf = QStringLiteral("Prova.pdf");
        d.pannello = FinestraDocumento::Pannello(azione, d.titolo, QStringLiteral("Esporta."),
                                                 QStringLiteral("Premere Crea PDF."));
        d.modello = ModelloProva;
        d.compila = [this](Report &r) {
            ++m_compilazioni;
            r.ImpostaTesto(QStringLiteral("txtCliente"),
                           QStringLiteral("Cognome e nome:  ") + m_txtCliente.text());
        };
        auto f = std::make_unique<FinestraDocumento>(d);
        f->show();
        return f;
    }
    // Full path where the PDF is expected: the program folder, which initTestCase points at the
    // temporary directory, joined with the file name given in the description.
    QString Pdf() const { return QDir(m_cartella.path()).filePath("Prova.pdf"); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void logoAllaComparsa_data();
    void logoAllaComparsa();
    void aspetto();
    void pannello_data();
    void pannello();
    void azione_data();
    void azione();
    void pdfSenzaAperturaRestaAperta();
    void pdfNonScrittoNonChiede();
    void esitoDellaStampa_data();
    void esitoDellaStampa();
    void annullaChiudeSenzaUscite();
};

// Every file the tests write, the logo and the PDF alike, lands inside the temporary folder.
void TestFinestraDocumento::initTestCase()
{
    QVERIFY(m_cartella.isValid());
    ImpostaCartellaProgramma(m_cartella.path());
}

// Clears the records and the files of the previous test, then installs hooks that record output
// requests, messages, opened paths and errors instead of acting on them.
void TestFinestraDocumento::init()
{
    m_compilazioni = 0;
    m_uscite.clear();
    m_esito = {};
    m_messaggi.clear();
    m_risposta = QMessageBox::Yes;
    m_aperti.clear();
    m_errori.clear();
    m_txtCliente.setText(QStringLiteral("Rossi Mario"));
    QFile::remove(PercorsoLogo());
    QFile::remove(Pdf());
    // Removes the folder that pdfNonScrittoNonChiede puts in place of the PDF; when no such empty
    // folder exists, the call simply fails.
    QDir(m_cartella.path()).rmdir("Prova.pdf");
    UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
        m_uscite.append(r);
        // A PDF request goes to the default handler, so a real file is written; print and preview
        // get the outcome the test set in m_esito.
        return r.tipo == UscitaReport::Tipo::Pdf ? UscitaReport::Predefinita(r, w) : m_esito;
    });
    Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
        m_messaggi.append(r);
        return m_risposta;
    });
    Shell::impostaRegistratore([this](const QString &t) { m_aperti << t; });
    ImpostaSegnalatoreErrori([this](QWidget *, const QString &t) { m_errori << t; });
}

// Passing empty hooks removes the recorders set in init.
void TestFinestraDocumento::cleanup()
{
    UscitaReport::ImpostaGestore({});
    Messaggi::impostaRisponditore({});
    Shell::impostaRegistratore({});
    ImpostaSegnalatoreErrori({});
}

void TestFinestraDocumento::logoAllaComparsa_data()
{
    QTest::addColumn<QByteArray>("file"); // Logo.bmp: none, a picture, not a picture
    QTest::newRow("senza Logo.bmp") << QByteArray();
    QTest::newRow("Logo.bmp") << QByteArray("bmp");
    QTest::newRow("Logo.bmp non immagine") << QByteArray("non è un'immagine");
}

// Every showing reads Logo.bmp anew into imgLogo, else the built-in logo; the document gets
// the picture the window holds.
void TestFinestraDocumento::logoAllaComparsa()
{
    QFETCH(QByteArray, file);
    QImage atteso = DisegniDialoghi::LogoPredefinito();
    // The tag bmp stands for a real picture: a red one is saved and expected. Any other non-empty
    // bytes are written raw, and the built-in logo is expected instead.
    if (file == "bmp") {
        atteso = Tinta(Qt::red);
        QVERIFY(SalvaLogo(atteso));
    } else if (!file.isEmpty()) {
        QFile f(PercorsoLogo());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    auto f = Finestra(FinestraDocumento::Azione::Stampa);
    QVERIFY(StesseImmagini(f->imgLogo->immagine(), atteso));
    // Both imgLogo and imgTemp are expected hidden; the logo is held as a picture, not shown.
    QVERIFY(!f->imgLogo->isVisible() && !f->imgTemp->isVisible());

    // Replaced while the window is hidden: the next showing takes the new file.
    f->hide();
    QVERIFY(SalvaLogo(Tinta(Qt::blue)));
    f->show();
    QVERIFY(StesseImmagini(f->imgLogo->immagine(), Tinta(Qt::blue)));
    // Printing proves that the document takes the logo the window holds now, the blue one, not the
    // one from the first showing.
    f->btnStampa->click();
    QCOMPARE(m_uscite.size(), 1);
    QVERIFY(StesseImmagini(m_uscite.first().pagine.first().Oggetto("imgLogo")->immagine,
                           Tinta(Qt::blue)));
}

void TestFinestraDocumento::aspetto()
{
    auto f = Finestra(FinestraDocumento::Azione::Pdf);
    QCOMPARE(f->windowTitle(), QString(" Esporta in PDF"));
    // Fixed dialog size. Annulla stands to the left of the action button and comes before it in
    // the focus chain, and the action button is not a default button.
    QCOMPARE(f->size(), QSize(364, 287));
    QCOMPARE(f->btnAnnulla->text(), QString("Annulla"));
    QCOMPARE(f->btnStampa->text(), QString("Crea PDF"));
    QVERIFY(f->btnAnnulla->x() < f->btnStampa->x());
    QCOMPARE(f->btnAnnulla->nextInFocusChain(), f->btnStampa);
    QVERIFY(!f->btnStampa->isDefault() && !f->btnStampa->autoDefault());
    QVERIFY(f->shpSfondo->geometry().bottom() < f->btnAnnulla->y());
    // Saves a picture of the window only when the environment variable names a folder.
    if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
        f->grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/finestra_documento.png");
}

void TestFinestraDocumento::pannello_data()
{
    QTest::addColumn<int>("azione");
    QTest::addColumn<QList<FiguraVista>>("attesa");
    const QString titolo = QStringLiteral("Esporta in PDF"), testo = QStringLiteral("Esporta."),
                  invito = QStringLiteral("Premere Crea PDF.");
    // Preview splits its text over two info icons placed around the logo, the section picture and
    // the separator; print and PDF put heading, text and invitation beside a single picture.
    QTest::newRow("anteprima") << int(FinestraDocumento::Azione::Anteprima)
                               << QList<FiguraVista>{{"icoInf01", {titolo, testo}},
                                                     {"imgLogo01", {}},
                                                     {"imgSezione04", {}},
                                                     {"shpSepara", {}},
                                                     {"icoInf02", {invito}}};
    QTest::newRow("stampa") << int(FinestraDocumento::Azione::Stampa)
                            << QList<FiguraVista>{{"imgLogo01", {titolo, testo, invito}}};
    QTest::newRow("pdf") << int(FinestraDocumento::Azione::Pdf)
                         << QList<FiguraVista>{{"icoPDF", {titolo, testo, invito}}};
}

// The panel of each action: its pictures, the heading taken from the caption, the sentences,
// all shown whole and filling the panel.
void TestFinestraDocumento::pannello()
{
    QFETCH(int, azione);
    QFETCH(QList<FiguraVista>, attesa);
    auto f = Finestra(FinestraDocumento::Azione(azione));
    PannelloDocumento::Controlla(f.get(), attesa,
                                 QStringLiteral("pannello_%1").arg(QTest::currentDataTag()));
}

void TestFinestraDocumento::azione_data()
{
    QTest::addColumn<int>("azione");
    QTest::addColumn<int>("uscita");
    QTest::newRow("stampa") << int(FinestraDocumento::Azione::Stampa)
                            << int(UscitaReport::Tipo::Stampa);
    QTest::newRow("anteprima") << int(FinestraDocumento::Azione::Anteprima)
                               << int(UscitaReport::Tipo::Anteprima);
    QTest::newRow("pdf") << int(FinestraDocumento::Azione::Pdf) << int(UscitaReport::Tipo::Pdf);
}

// The action fills the template from the caller's controls as they are now, prepares it,
// sends it out and closes the window; the PDF is written, the question follows, and Yes
// opens the quoted path.
void TestFinestraDocumento::azione()
{
    QFETCH(int, azione);
    QFETCH(int, uscita);
    auto f = Finestra(FinestraDocumento::Azione(azione));
    // Nothing is filled at creation; the name changed afterwards must be the one the page carries.
    QCOMPARE(m_compilazioni, 0);
    m_txtCliente.setText(QStringLiteral("Bianchi Niccolò"));
    f->btnStampa->click();
    QCOMPARE(m_compilazioni, 1);
    QCOMPARE(m_uscite.size(), 1);
    QCOMPARE(int(m_uscite.first().tipo), uscita);
    QCOMPARE(m_uscite.first().pagine.size(), 1);
    QCOMPARE(m_uscite.first().pagine.first().Oggetto("txtCliente")->testo,
             QString("Cognome e nome:  Bianchi Niccolò"));
    // The window keeps the prepared report, so its text can be read back after the window has
    // closed.
    QCOMPARE(f->repDocumento().TestoPreparato("txtCliente"),
             QString("Cognome e nome:  Bianchi Niccolò"));
    QVERIFY(!f->isVisible());
    QVERIFY(m_errori.isEmpty());
    // Only the PDF action writes a file and asks a question; the responder answers Yes, so the
    // quoted path is handed to the shell registrar.
    if (FinestraDocumento::Azione(azione) == FinestraDocumento::Azione::Pdf) {
        QVERIFY(QFile::exists(Pdf()));
        QCOMPARE(m_uscite.first().percorso, Pdf());
        QCOMPARE(m_messaggi.size(), 1);
        QCOMPARE(m_messaggi.first().tipo, Messaggi::Tipo::Domanda);
        QCOMPARE(m_messaggi.first().testo,
                 QString::fromUtf8("L'esportazione della scheda in PDF è terminata con "
                                   "successo.\r\n\r\nSi vuole aprire il file?"));
        QCOMPARE(m_aperti, QStringList{'"' + Pdf() + '"'});
    } else {
        QVERIFY(m_messaggi.isEmpty());
        QVERIFY(m_aperti.isEmpty());
    }
}

// After No the window stays: a second press fills, writes and asks again.
void TestFinestraDocumento::pdfSenzaAperturaRestaAperta()
{
    // With No the window must stay open and nothing is opened.
    m_risposta = QMessageBox::No;
    auto f = Finestra(FinestraDocumento::Azione::Pdf);
    f->btnStampa->click();
    QVERIFY(f->isVisible());
    QVERIFY(QFile::exists(Pdf()));
    QVERIFY(m_aperti.isEmpty());
    // The PDF is removed so that the second press has to write it again to pass.
    QVERIFY(QFile::remove(Pdf()));
    m_txtCliente.setText(QStringLiteral("Verdi"));
    f->btnStampa->click();
    QVERIFY(QFile::exists(Pdf()));
    QCOMPARE(m_compilazioni, 2);
    QCOMPARE(m_messaggi.size(), 2);
    QCOMPARE(m_uscite.last().pagine.first().Oggetto("txtCliente")->testo,
             QString("Cognome e nome:  Verdi"));
    QVERIFY(f->isVisible());
}

// A PDF that cannot be written (a folder in its place) shows the error, asks nothing, opens
// nothing, and the window stays open.
void TestFinestraDocumento::pdfNonScrittoNonChiede()
{
    // A folder named like the PDF stops the file from being created.
    QVERIFY(QDir(m_cartella.path()).mkdir("Prova.pdf"));
    auto f = Finestra(FinestraDocumento::Azione::Pdf);
    f->btnStampa->click();
    QCOMPARE(m_errori.size(), 1);
    QVERIFY(m_errori.first().startsWith("Impossibile creare il file"));
    QVERIFY(m_messaggi.isEmpty());
    QVERIFY(m_aperti.isEmpty());
    QVERIFY(f->isVisible());
}

void TestFinestraDocumento::esitoDellaStampa_data()
{
    QTest::addColumn<int>("stato");
    QTest::addColumn<bool>("chiusa");
    QTest::newRow("stampata") << int(EsitoReport::Stato::Riuscito) << true;
    QTest::newRow("dialogo annullato") << int(EsitoReport::Stato::Annullato) << true;
    QTest::newRow("stampante non valida") << int(EsitoReport::Stato::Fallito) << false;
}

// A cancelled print dialog closes the print window too; a failure is shown and keeps it.
void TestFinestraDocumento::esitoDellaStampa()
{
    QFETCH(int, stato);
    QFETCH(bool, chiusa);
    m_esito.stato = EsitoReport::Stato(stato);
    // Only a failure carries an error text, and that text is the one expected in m_errori.
    if (m_esito.stato == EsitoReport::Stato::Fallito) m_esito.errore = QStringLiteral("guasto");
    auto f = Finestra(FinestraDocumento::Azione::Stampa);
    f->btnStampa->click();
    // Success and a cancelled dialog both close the window with no error; a failure keeps it
    // visible and shows the handler's text.
    QCOMPARE(f->isVisible(), !chiusa);
    QCOMPARE(m_errori, chiusa ? QStringList() : QStringList{"guasto"});
}

void TestFinestraDocumento::annullaChiudeSenzaUscite()
{
    // Each action's window is built and cancelled in turn, and the counters checked after the loop
    // cover all three.
    for (auto azione : {FinestraDocumento::Azione::Stampa, FinestraDocumento::Azione::Anteprima,
                        FinestraDocumento::Azione::Pdf}) {
        auto f = Finestra(azione);
        f->btnAnnulla->click();
        QVERIFY(!f->isVisible());
    }
    QCOMPARE(m_compilazioni, 0);
    QVERIFY(m_uscite.isEmpty());
    QVERIFY(m_messaggi.isEmpty());
    // No PDF may exist after cancelling, since init removed any earlier one.
    QVERIFY(!QFile::exists(Pdf()));
}

QTEST_MAIN(TestFinestraDocumento)
#include "tst_finestradocumento.moc"
