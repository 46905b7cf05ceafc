// The quote document: the fill from the quote editor's controls, rows in their slots, the
// three windows' copies, the PDF file and its failures, the logo.
#include "../reports/StrumentiPdf.h"
#include "BancoEditori.h"
#include "PannelloDocumento.h"

#include "quotes/AnteprimaPrev_PB.h"
#include "quotes/Crea_PDF_Prev_PB.h"
#include "quotes/DocumentoPreventivo.h"
#include "quotes/PreventiviBrevi.h"
#include "quotes/StampaPrev_PB.h"
#include "reports/Report.h"
#include "ui/BloccoRighe.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Logo.h"
#include "ui/UscitaReport.h"

#include <QRegularExpression>

namespace
{
// Holds characters that mean something in markup (&, <, >), a backslash, brackets, parentheses and
// a euro sign outside Latin-1. The tests type it into controls and expect it back unchanged, both
// in the prepared texts and in the text pulled out of the PDF.
const QString kSpeciali = QStringLiteral("A&B <srl> (sede) \\ [x] €");

// Builds a row control's name through BloccoRighe::Nome, the same call the code under test uses,
// so loops over rows address the same controls the document reads.
QString Riga(const char *colonna, int k)
{
    return BloccoRighe::Nome(QString::fromLatin1(colonna), k);
}

// Every control the document reads, emptied: a quote typed from nothing.
void SvuotaTutto(QWidget *e)
{
    // Line edits and the edit text of combo boxes are cleared by type. The memo and total controls
    // listed next are emptied by name through Imposta, so no value left by an earlier test reaches
    // the document.
    for (QLineEdit *l : e->findChildren<QLineEdit *>())
        l->clear();
    for (QComboBox *c : e->findChildren<QComboBox *>())
        c->setEditText(QString());
    for (const char *n : {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                          "memAlimentazione", "memTarga", "txtTotImponibile", "txtTotImposta",
                          "txtTotIva", "txtTotEsente", "txtTotFattura"})
        Imposta(e, QString::fromLatin1(n), QString());
    // The amount column is emptied in every item row from 1 to 30 inclusive; row 30 is the last
    // row the layout checks place.
    for (int k = 1; k <= 30; ++k)
        Imposta(e, Riga("txtImporto", k), QString());
}
} // namespace

// Drives the quote editor's preview, print and PDF windows and the layout model behind them. Every
// test starts from the one editor registered in initTestCase, shown and emptied by init, and reads
// what the windows hand to the report output through the requests captured in uscite.
class TestDocumentoPreventivo : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // The editor shared by all tests. It is created once by RegistraEditore and emptied before
    // each test rather than rebuilt.
    TfrmPreventiviBrevi *e = nullptr;
    // Output requests in the order the windows sent them. The handler set in init fills the list
    // and init clears it first, so a size of 1 means exactly one document went out during that
    // test.
    QList<UscitaReport::Richiesta> uscite;

    // Full path of Preventivo.pdf inside the folder the bench prepares; the PDF window writes
    // there, and the tests check, pre-fill or block that path.
    QString Pdf() const { return b.percorso(QStringLiteral("Preventivo.pdf")); }

    // The document the window of class T prepares for the editor as it stands.
    template <class T> Report Prepara()
    {
        // Builds the window of type T over the editor, shows it, presses its action button and
        // returns the report it prepared. The matching request is appended to uscite by the
        // handler installed in init.
        T f(e);
        f.show();
        f.btnStampaClick();
        return f.repDocumento();
    }

private slots:
    void initTestCase()
    {
        // The editor is registered under its form name with its global pointer, and each document
        // window gets a factory under its own name, so the editor's commands in comandiDellEditore
        // can create them.
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        Finestre::registraFabbrica<TfrmAnteprimaPrev_PB>("frmAnteprimaPrev_PB");
        Finestre::registraFabbrica<TfrmStampaPrev_PB>("frmStampaPrev_PB");
        Finestre::registraFabbrica<TfrmCrea_PDF_Prev_PB>("frmCrea_PDF_Prev_PB");
    }
    // Destroys every window the registrations created, the shared editor included, once all tests
    // are done.
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        // Order matters: the bench is reset and the editor shown first, then every control is
        // emptied, so each test types onto a blank quote.
        b.prepara();
        b.mostra(e);
        SvuotaTutto(e);
        uscite.clear();
        // Every request is recorded. A PDF request still goes to the default output so
        // Preventivo.pdf is really written, while preview and print return an empty result, so
        // nothing reaches a screen or printer.
        UscitaReport::ImpostaGestore([this](const UscitaReport::Richiesta &r, QWidget *w) {
            uscite.append(r);
            return r.tipo == UscitaReport::Tipo::Pdf ? UscitaReport::Predefinita(r, w)
                                                     : EsitoReport{};
        });
    }
    void cleanup()
    {
        // An empty handler replaces the one that writes into uscite, before the bench closes.
        UscitaReport::ImpostaGestore({});
        b.chiudi();
    }

    void compilaDaiControlli();
    void preventivoVuoto();
    void righeClienteCondizionali_data();
    void righeClienteCondizionali();
    void righeNelleLoroPosizioni();
    void comandiDellEditore_data();
    void comandiDellEditore();
    void differenzeTraLeCopie_data();
    void differenzeTraLeCopie();
    void pdfScrittoNonCompresso();
    void pdfNonScrivibile_data();
    void pdfNonScrivibile();
    void annullaNonPreparaNulla();
    void logoNonImmagine();
    void pannelli_data();
    void pannelli();
};

// Each text from its controls, trimmed, with its caption; special characters stay as typed.
void TestDocumentoPreventivo::compilaDaiControlli()
{
    // Some values have spaces at their ends (" 107 ", " Forlì ", " Fiat Panda ") to prove
    // trimming. txtLibero02 holds a braced control name that must come out literally. memColore
    // holds the chassis number, which the document prints under the "Telaio" caption.
    const QList<QPair<const char *, QString>> controlli{
        {"txtNumFatt", " 107 "},
        {"txtData", "05/03/2024"},
        {"txtDitta", "Officina " + kSpeciali},
        {"txtViaDitta", "Via Roma 1"},
        {"txtCapDitta", "47121"},
        {"txtCittaDitta", " Forlì "},
        {"txtProvDitta", "FC"},
        {"txtIvaDitta", "01234567890"},
        {"txtCodFiscDitta", "RSSMRA80A01D704X"},
        {"txtLibero01", "Tel. 0543 123"},
        {"txtLibero02", "[x] {txtDitta}"},
        {"txtCliente", kSpeciali},
        {"txtViaCliente", "Via Emilia 5"},
        {"txtCapCliente", "48121"},
        {"txtCittaCliente", "Ravenna"},
        {"txtProvCliente", "RA"},
        {"txtRiferimenti", "Sig. Bianchi"},
        {"txtPagamento", "Rimessa diretta"},
        {"txtBanca", "Banca & C."},
        {"txtIban", "IT60X0542811101000000123456"},
        {"txtNote", "Consegna <entro> venerdì"},
        {"txtPercIva", "22"},
        {"txtTotImponibile", "100,00"},
        {"txtTotImposta", "22,00"},
        {"txtTotIva", "122,00"},
        {"txtTotEsente", "0,00"},
        {"txtTotFattura", "122,00"},
        {"memVeicolo", "Autovettura"},
        {"memMarca", " Fiat Panda "},
        {"memColore", "ZFA123"},
        {"memImmatricolazione", "01/02/2020"},
        {"memAlimentazione", "Benzina"},
        {"memTarga", "ab123cd"},
    };
    for (const auto &[nome, valore] : controlli)
        Imposta(e, QString::fromLatin1(nome), valore);

    // Only the print window is used, so exactly one request of type Stampa must have been sent,
    // for the document named Preventivo.
    const Report r = Prepara<TfrmStampaPrev_PB>();
    QCOMPARE(uscite.size(), 1);
    QCOMPARE(uscite.first().tipo, UscitaReport::Tipo::Stampa);
    QCOMPARE(uscite.first().documento, QStringLiteral("Preventivo"));
    // Expected texts once captions are added. Joined fields use single spaces: "47121", " Forlì "
    // and "FC" become "47121 Forlì FC". The firm's VAT and tax code share one line as "P.IVA: " +
    // VAT + "  C.F. " + code.
    const QList<QPair<const char *, QString>> attesi{
        {"txtNumFatt", "Preventivo n. 107"},
        {"txtData", "Data emissione:  05/03/2024"},
        {"txtDitta", "Officina " + kSpeciali},
        {"txtCittaDitta", "47121 Forlì FC"},
        {"txtIvaDitta", "P.IVA: 01234567890  C.F. RSSMRA80A01D704X"},
        {"txtLibero02", "[x] {txtDitta}"},
        {"txtCliente", kSpeciali},
        {"txtCittaCliente", "48121 Ravenna RA"},
        {"txtRiferimenti", "Sig. Bianchi"},
        {"txtPagamento", "Pagamento: Rimessa diretta"},
        {"txtBanca", "Banca d'appoggio: Banca & C."},
        {"txtIban", "IBAN: IT60X0542811101000000123456"},
        {"txtNote", "Note: Consegna <entro> venerdì"},
        {"txtPercIva", "22"},
        {"txtTotFattura", "122,00"},
        {"txtVeicolo", "Tipo veicolo:  Autovettura"},
        {"txtMarca", "Marca e modello:  Fiat Panda"},
        {"txtColore", "Telaio:  ZFA123"},
        {"txtImmatricolazione", "Data immatricolazione:  01/02/2020"},
        {"txtAlimentazione", "Alimentazione:  Benzina"},
        {"txtTarga", "Targa:  ab123cd"},
        // The fixed captions are never written.
        {"titSpettabile", "Spettabile"},
        {"titTotFattura", "TOT. PREVENTIVO"},
        {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
    };
    // Each memo's text as prepared for the page is compared, not its design text.
    for (const auto &[memo, testo] : attesi)
        QCOMPARE(r.TestoPreparato(QString::fromLatin1(memo)), testo);
    // The whole quote fits on one portrait page.
    QCOMPARE(r.Pagine().size(), 1);
    QCOMPARE(r.Modello().orientamento, QPageLayout::Portrait);
}

// Nothing typed: the captions alone, with their blanks, and no design text left anywhere.
void TestDocumentoPreventivo::preventivoVuoto()
{
    // The preview window is used here; with every control empty, the captions stay with their
    // trailing spaces.
    const Report r = Prepara<TfrmAnteprimaPrev_PB>();
    QCOMPARE(uscite.first().tipo, UscitaReport::Tipo::Anteprima);
    // Empty parts keep their separators: txtCittaDitta is two spaces, from an empty CAP, a space,
    // an empty city, a space and an empty province. Unlike the firm's line, the customer's VAT and
    // tax code lines become empty strings with no caption.
    const QList<QPair<const char *, const char *>> attesi{
        {"txtNumFatt", "Preventivo n. "},
        {"txtData", "Data emissione:  "},
        {"txtDitta", ""},
        {"txtCittaDitta", "  "},
        {"txtIvaDitta", "P.IVA:   C.F. "},
        {"txtCittaCliente", "  "},
        {"txtIvaCliente", ""},
        {"txtCodFiscCliente", ""},
        {"txtPagamento", "Pagamento: "},
        {"txtBanca", "Banca d'appoggio: "},
        {"txtIban", "IBAN: "},
        {"txtNote", "Note: "},
        {"txtTotFattura", ""},
        {"txtPercIva", ""},
        {"txtVeicolo", "Tipo veicolo:  "},
        {"txtTarga", "Targa:  "},
    };
    for (const auto &[memo, testo] : attesi)
        QCOMPARE(r.TestoPreparato(QString::fromLatin1(memo)), QString::fromUtf8(testo));
    // A txt memo on the first page whose printed text still equals its own name was left at its
    // design text; the failure message names that memo.
    for (const OggettoReport &o : r.Pagine().first().oggetti)
        if (o.tipo == OggettoReport::Tipo::Memo && o.nome.startsWith(QLatin1String("txt")))
            QVERIFY2(o.testo != o.nome, qPrintable(o.nome));
}

void TestDocumentoPreventivo::righeClienteCondizionali_data()
{
    QTest::addColumn<QString>("iva");
    QTest::addColumn<QString>("codFisc");
    QTest::addColumn<QString>("rigaIva");
    QTest::addColumn<QString>("rigaCodFisc");
    // Four cases: each value alone, whitespace only (treated as empty, so the caption disappears
    // too), and both values with their spaces trimmed, so " 1 " gives "P.IVA: 1".
    QTest::newRow("solo partita IVA") << "01234567890"
                                      << ""
                                      << "P.IVA: 01234567890"
                                      << "";
    QTest::newRow("solo codice fiscale") << ""
                                         << "RSSMRA80A01D704X"
                                         << ""
                                         << "C.F. RSSMRA80A01D704X";
    QTest::newRow("blank contano come vuoto") << "   "
                                              << " \t "
                                              << ""
                                              << "";
    QTest::newRow("entrambi") << " 1 "
                              << " X "
                              << "P.IVA: 1"
                              << "C.F. X";
}

// Each line keeps its place: an empty VAT line never lets the tax code move up.
void TestDocumentoPreventivo::righeClienteCondizionali()
{
    QFETCH(QString, iva);
    QFETCH(QString, codFisc);
    QFETCH(QString, rigaIva);
    QFETCH(QString, rigaCodFisc);
    Imposta(e, "txtIvaCliente", iva);
    Imposta(e, "txtCodFiscCliente", codFisc);
    const Report r = Prepara<TfrmStampaPrev_PB>();
    const PaginaReport &p = r.Pagine().first();
    QCOMPARE(p.Oggetto("txtIvaCliente")->testo, rigaIva);
    QCOMPARE(p.Oggetto("txtCodFiscCliente")->testo, rigaCodFisc);
    // Tops are page coordinates in millimetres: the 10 mm top margin plus the design offset. The
    // VAT line sits at 48 and the tax code at 52.5 in every case, so an empty VAT line leaves a
    // gap rather than moving the tax code up.
    QCOMPARE(p.Oggetto("txtIvaCliente")->geometria.top(), 10 + 38.0);
    QCOMPARE(p.Oggetto("txtCodFiscCliente")->geometria.top(), 10 + 42.5);
}

// Row k at 88 + 5 (k - 1) mm, whatever the rows around it hold; rows go to their own slot,
// a stale amount prints as the editor shows it.
void TestDocumentoPreventivo::righeNelleLoroPosizioni()
{
    // Row 1 is full and row 2 is untouched. Row 3 has a discount and an amount of 99,00 that does
    // not follow from its quantity. Row 30 holds a 120-character description. The quantity " 2 "
    // also checks trimming.
    Imposta(e, "txtQuant01", " 2 ");
    Imposta(e, "txtCodice01", "FO-1");
    Imposta(e, "txtDesc01", "Filtro olio (originale)");
    Imposta(e, "txtPrezzo01", "12,5");
    Imposta(e, "txtImporto01", "25,00");
    Imposta(e, "txtQuant03", "1");
    Imposta(e, "txtPercSconto03", "10");
    Imposta(e, "txtImporto03", "99,00"); // stale: not recomputed
    Imposta(e, "txtDesc30", QString(120, QLatin1Char('W')));
    const Report r = Prepara<TfrmStampaPrev_PB>();
    const PaginaReport &p = r.Pagine().first();
    QCOMPARE(p.Oggetto("txtQuant01")->testo, QStringLiteral("2"));
    QCOMPARE(p.Oggetto("txtDesc01")->testo, QStringLiteral("Filtro olio (originale)"));
    QCOMPARE(p.Oggetto("txtImporto01")->testo, QStringLiteral("25,00"));
    // Every column of the untouched row 2 prints empty.
    for (const char *c :
         {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
        QCOMPARE(p.Oggetto(Riga(c, 2))->testo, QString());
    QCOMPARE(p.Oggetto("txtPercSconto03")->testo, QStringLiteral("10"));
    // The amount prints as typed and is not recomputed from quantity and discount.
    QCOMPARE(p.Oggetto("txtImporto03")->testo, QStringLiteral("99,00"));
    QCOMPARE(p.Oggetto("txtDesc30")->testo.size(), 120);
    // Rows 1, 2, 3 and 30 of three columns are checked. Row k's top is 10 + 88 + 5 (k − 1) mm, so
    // row 30 sits at 10 + 88 + 145 = 243. Each box is 4.5 mm high, leaving 0.5 mm between rows.
    for (int k : {1, 2, 3, 30})
        for (const char *c : {"txtQuant", "txtDesc", "txtImporto"}) {
            const OggettoReport *o = p.Oggetto(Riga(c, k));
            QCOMPARE(o->geometria.top(), 10 + 88 + 5.0 * (k - 1));
            QCOMPARE(o->geometria.height(), 4.5);
        }
    // A long description is cut at its column, never widened.
    QVERIFY(!p.Oggetto("txtDesc30")->allargaAlTesto);
    QCOMPARE(p.Oggetto("txtDesc30")->geometria.width(), 75.0);
}

void TestDocumentoPreventivo::comandiDellEditore_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<int>("tipo");
    // Each command button of the editor, with the output type its window must send.
    QTest::newRow("anteprima") << "cmdAnteprima" << int(UscitaReport::Tipo::Anteprima);
    QTest::newRow("stampa") << "cmdStampa" << int(UscitaReport::Tipo::Stampa);
    QTest::newRow("PDF") << "cmdPDF" << int(UscitaReport::Tipo::Pdf);
}

// The editor's commands open their window, which fills from unsaved edits and closes once
// the document went out (the PDF after a Yes).
void TestDocumentoPreventivo::comandiDellEditore()
{
    QFETCH(QString, comando);
    QFETCH(int, tipo);
    // The unsaved customer text must reach the document. The Yes answer lets the PDF window close
    // after its success question.
    Imposta(e, "txtCliente", "Non salvato");
    b.risposta = QMessageBox::Yes;
    bool chiusa = false;
    // Clic blocks while the window runs modally, so this zero-delay timer fires inside that modal
    // loop. It presses the action button and records whether the window closed; otherwise it
    // cancels, so Clic returns and the check below fails instead of hanging. If no modal window is
    // found, the lambda returns early with chiusa still false.
    QTimer::singleShot(0, e, [&] {
        auto *f = qobject_cast<FinestraDocumento *>(QApplication::activeModalWidget());
        QVERIFY(f);
        f->btnStampa->click();
        chiusa = !f->isVisible();
        if (!chiusa) f->btnAnnulla->click();
    });
    Clic(e, comando);
    QVERIFY(chiusa);
    QCOMPARE(uscite.size(), 1);
    QCOMPARE(int(uscite.first().tipo), tipo);
    QCOMPARE(uscite.first().pagine.first().Oggetto("txtCliente")->testo,
             QStringLiteral("Non salvato"));
    // The quote's preview opens at 100 %, maximised.
    if (tipo == int(UscitaReport::Tipo::Anteprima))
        QVERIFY(uscite.first().anteprima == OpzioniAnteprima::AlNaturale());
    // None of the three outputs raised a report error.
    QVERIFY(b.erroriReport.isEmpty());
}

void TestDocumentoPreventivo::differenzeTraLeCopie_data()
{
    QTest::addColumn<int>("copia");
    QTest::addColumn<double>("numero");
    QTest::addColumn<bool>("allarga");
    QTest::addColumn<double>("ditta");
    QTest::addColumn<double>("privacy");
    QTest::addColumn<bool>("personali");
    QTest::addColumn<bool>("titoliGrassetto");
    using C = DocumentoPreventivo::Copia;
    // Per copy, the columns give: the width of the number and date boxes, whether the number box
    // grows to its text, the width shared by the firm's six lines, the privacy note's width,
    // whether that note contains " personali ", and whether the subtotal captions are bold. Only
    // the PDF copy grows its number box, drops the " personali " wording and uses plain subtotal
    // captions.
    QTest::newRow("anteprima") << int(C::Anteprima) << 97.0 << false << 77.0 << 194.0 << true
                               << true;
    QTest::newRow("stampa") << int(C::Stampa) << 96.0 << false << 79.8 << 193.0 << true << true;
    QTest::newRow("PDF") << int(C::Pdf) << 97.0 << true << 77.0 << 193.0 << false << false;
}

void TestDocumentoPreventivo::differenzeTraLeCopie()
{
    QFETCH(int, copia);
    QFETCH(double, numero);
    QFETCH(bool, allarga);
    QFETCH(double, ditta);
    QFETCH(double, privacy);
    QFETCH(bool, personali);
    QFETCH(bool, titoliGrassetto);
    // Reads each copy's layout model directly, without a window or an editor.
    const ModelloReport m = DocumentoPreventivo::Modello(DocumentoPreventivo::Copia(copia));
    QCOMPARE(m.Oggetto("txtNumFatt")->geometria.width(), numero);
    QCOMPARE(m.Oggetto("txtData")->geometria.width(), numero);
    QCOMPARE(m.Oggetto("txtNumFatt")->allargaAlTesto, allarga);
    QCOMPARE(m.Oggetto("txtData")->allargaAlTesto, false);
    for (const char *n :
         {"txtDitta", "txtViaDitta", "txtCittaDitta", "txtIvaDitta", "txtLibero01", "txtLibero02"})
        QCOMPARE(m.Oggetto(QString::fromLatin1(n))->geometria.width(), ditta);
    QCOMPARE(m.Oggetto("titPrivacy")->geometria.width(), privacy);
    QCOMPARE(m.Oggetto("titPrivacy")->testo.contains(QStringLiteral(" personali ")), personali);
    QVERIFY(m.Oggetto("titPrivacy")->testo.startsWith(QStringLiteral("I dati ")));
    for (const char *n :
         {"titTotImponibile", "titPercIva", "titTotImposta", "titTotIva", "titTotEsente"})
        QCOMPARE(m.Oggetto(QString::fromLatin1(n))->grassetto, titoliGrassetto);
    // Shared by every copy: a bold grand-total caption with the same fill colour, the logo in its
    // corner, 10 mm margins on all sides and 210 × 297 mm paper.
    QVERIFY(m.Oggetto("titTotFattura")->grassetto);
    QCOMPARE(m.Oggetto("titTotFattura")->sfondo, QColor(0xFF, 0xA5, 0x00));
    QVERIFY(m.Oggetto("imgLogo")->immagineInAngolo);
    QCOMPARE(m.margini, QMarginsF(10, 10, 10, 10));
    QCOMPARE(m.carta, QSizeF(210, 297));
}

// Preventivo.pdf replaced, plain, with its information and the texts as typed; after No the
// window stays and a second press writes and asks again; Yes opens the file.
void TestDocumentoPreventivo::pdfScrittoNonCompresso()
{
    // Markup-like text ("<b>&amp;</b>"), a backslash, brackets and a 30-digit number must all
    // reach the PDF literally. The number is longer than its box, which the PDF copy widens to
    // fit.
    Imposta(e, "txtCliente", kSpeciali);
    Imposta(e, "txtNumFatt", QString(30, QLatin1Char('9')));
    Imposta(e, "txtNote", "(urgente) \\ <b>&amp;</b>");
    Imposta(e, "txtDesc05", "Olio [5W30] & filtro");
    // A file with non-PDF content is written first; the integrity check below can only pass if the
    // export replaced it.
    QVERIFY(b.scrivi(QStringLiteral("Preventivo.pdf"), "vecchio"));
    // The answer No means the file is written and reported, but the window stays open and nothing
    // is opened.
    b.risposta = QMessageBox::No;
    TfrmCrea_PDF_Prev_PB f(e);
    f.show();
    f.btnStampaClick();
    QVERIFY(b.erroriReport.isEmpty());
    QCOMPARE(b.messaggi.size(), 1);
    QCOMPARE(b.messaggi.first().tipo, Messaggi::Tipo::Domanda);
    QCOMPARE(b.messaggi.first().testo,
             QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                            "Si vuole aprire il file?"));
    QVERIFY(f.isVisible());
    QVERIFY(b.aperti.isEmpty());
    // The file must be a complete PDF whose information names Preventivo as title and subject and
    // counts exactly one page.
    VERIFICA_PDF_INTEGRO(Pdf());
    const QString info = InfoPdf(Pdf());
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Preventivo\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Subject:\\s+Preventivo\\n")));
    QVERIFY(info.contains(QRegularExpression("Author:\\s+FastReport\\n")));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Morvane Software\\n")));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    // The text pulled out of the PDF must contain each typed string unchanged, the full 30-digit
    // number after its caption, and the start of the privacy sentence.
    const QString testo = TestoEstratto(Pdf());
    for (const QString &atteso : {kSpeciali, QStringLiteral("Note: (urgente) \\ <b>&amp;</b>"),
                                  QStringLiteral("Olio [5W30] & filtro"),
                                  QStringLiteral("Preventivo n. ") + QString(30, '9'),
                                  QStringLiteral("I dati del Cliente saranno trattati")})
        QVERIFY2(testo.contains(atteso), qPrintable(atteso));

    // A second press, now answered Yes, writes again, asks the same single question, opens the
    // file by its quoted path and closes the window.
    b.messaggi.clear();
    b.risposta = QMessageBox::Yes;
    f.btnStampaClick();
    QCOMPARE(b.messaggi.size(), 1);
    QCOMPARE(b.aperti, QStringList{'"' + Pdf() + '"'});
    QVERIFY(!f.isVisible());
}

void TestDocumentoPreventivo::pdfNonScrivibile_data()
{
    // Two ways to make writing fail: a folder where the file should be, or a symbolic link to
    // /dev/full, where every write fails for lack of space.
    QTest::addColumn<bool>("cartella");
    QTest::newRow("una cartella al suo posto") << true;
    QTest::newRow("collegamento a /dev/full") << false;
}

// A file that cannot be written is an error, never followed by the success question.
void TestDocumentoPreventivo::pdfNonScrivibile()
{
    QFETCH(bool, cartella);
    if (cartella)
        QVERIFY(QDir().mkpath(Pdf()));
    else
        QVERIFY(QFile::link("/dev/full", Pdf()));
    TfrmCrea_PDF_Prev_PB f(e);
    f.show();
    // Exactly one report error is expected, with no question and nothing opened; the window stays
    // open for another try.
    f.btnStampaClick();
    QCOMPARE(b.erroriReport.size(), 1);
    QVERIFY(b.messaggi.isEmpty());
    QVERIFY(b.aperti.isEmpty());
    QVERIFY(f.isVisible());
}

void TestDocumentoPreventivo::annullaNonPreparaNulla()
{
    // Each window is created, shown, cancelled and deleted in turn; cancelling must hide it before
    // any page is prepared.
    for (FinestraDocumento *f : std::initializer_list<FinestraDocumento *>{
             new TfrmAnteprimaPrev_PB(e), new TfrmStampaPrev_PB(e), new TfrmCrea_PDF_Prev_PB(e)}) {
        f->show();
        f->btnAnnulla->click();
        QVERIFY(!f->isVisible());
        QVERIFY(f->repDocumento().Pagine().isEmpty());
        delete f;
    }
    // Cancelling sent no request and wrote no PDF file.
    QVERIFY(uscite.isEmpty());
    QVERIFY(!QFile::exists(Pdf()));
}

// A Logo.bmp that is not a picture: the built-in logo, nothing said; a logo replaced
// meanwhile is read at the next opening.
void TestDocumentoPreventivo::logoNonImmagine()
{
    // Logo.bmp starts with the bitmap signature but holds no picture. The document must fall back
    // to the built-in logo without any message.
    QVERIFY(b.scrivi(QStringLiteral("Logo.bmp"), "BM\x10\x00 non un'immagine"));
    Report r = Prepara<TfrmStampaPrev_PB>();
    QVERIFY(b.messaggi.isEmpty());
    // The built-in logo is converted to the format of the image on the page, so only size and
    // pixels are compared.
    QCOMPARE(r.Pagine().first().Oggetto("imgLogo")->immagine,
             DisegniDialoghi::LogoPredefinito().convertToFormat(
                 r.Pagine().first().Oggetto("imgLogo")->immagine.format()));

    // A red 40 × 10 picture saved as the logo must appear in the next window's report, showing the
    // file is read again for each window and not kept from the first.
    QImage rosso(40, 10, QImage::Format_RGB32);
    rosso.fill(Qt::red);
    QVERIFY(SalvaLogo(rosso));
    r = Prepara<TfrmStampaPrev_PB>();
    QCOMPARE(r.Pagine().first().Oggetto("imgLogo")->immagine.size(), QSize(40, 10));
}

void TestDocumentoPreventivo::pannelli_data()
{
    QTest::addColumn<int>("azione");
    QTest::addColumn<QList<FiguraVista>>("attesa");
    // Each row gives the action, the pictures and sentences the panel must show, and four
    // rectangles.
    QTest::addColumn<QList<QRect>>("posti"); // client area, panel, "Annulla", the action
    using A = FinestraDocumento::Azione;
    // Preview buttons are 145 wide at x 18 and 200; the other windows' buttons are 137 wide at 18
    // and 208, so every action button ends at x 345. The PDF window is one pixel narrower and 12
    // taller, which moves its buttons down to y 254.
    QTest::newRow("anteprima")
        << int(A::Anteprima)
        << QList<FiguraVista>{{"icoInf01",
                               {"Anteprima di stampa",
                                "Mostra sullo schermo il preventivo così come verrà stampato."}},
                              {"imgLogo01", {}},
                              {"imgSezione04", {}},
                              {"shpSepara", {}},
                              {"icoInf02",
                               {"Premere il pulsante Mostra anteprima per vedere il documento "
                                "sullo schermo "
                                "prima di stamparlo su carta."}}}
        << QList<QRect>{
               {0, 0, 364, 287}, {18, 18, 326, 215}, {18, 243, 145, 28}, {200, 243, 145, 28}};
    QTest::newRow("stampa")
        << int(A::Stampa)
        << QList<FiguraVista>{{"imgLogo01",
                               {"Stampa preventivo",
                                "Stampa su carta il preventivo così come appare sullo "
                                "schermo.",
                                "Premere Stampa per stampare oppure Annulla per "
                                "rinunciare."}}}
        << QList<QRect>{
               {0, 0, 364, 287}, {18, 18, 326, 215}, {18, 243, 137, 28}, {208, 243, 137, 28}};
    QTest::newRow("pdf")
        << int(A::Pdf)
        << QList<FiguraVista>{{"icoPDF",
                               {"Esporta in PDF",
                                "Salva il preventivo nel file Preventivo.pdf della cartella "
                                "del programma.",
                                "Premere Crea PDF per esportare oppure Annulla per "
                                "rinunciare."}}}
        << QList<QRect>{
               {0, 0, 363, 299}, {18, 18, 326, 223}, {18, 254, 137, 28}, {208, 254, 137, 28}};
}

// Each window's panel and buttons where they belong, its pictures and sentences, all shown
// whole.
void TestDocumentoPreventivo::pannelli()
{
    QFETCH(int, azione);
    QFETCH(QList<FiguraVista>, attesa);
    QFETCH(QList<QRect>, posti);
    // Builds the window for the row's action; the switch covers the three actions.
    std::unique_ptr<FinestraDocumento> f;
    switch (FinestraDocumento::Azione(azione)) {
    case FinestraDocumento::Azione::Anteprima:
        f = std::make_unique<TfrmAnteprimaPrev_PB>(e);
        break;
    case FinestraDocumento::Azione::Stampa:
        f = std::make_unique<TfrmStampaPrev_PB>(e);
        break;
    case FinestraDocumento::Azione::Pdf:
        f = std::make_unique<TfrmCrea_PDF_Prev_PB>(e);
        break;
    }
    // Checks the panel's pictures and sentences, naming this check "preventivo_" plus the data
    // tag, e.g. "preventivo_pdf".
    PannelloDocumento::Controlla(f.get(), attesa,
                                 QStringLiteral("preventivo_%1").arg(QTest::currentDataTag()));
    // The window's size must equal the client-area rectangle; then the panel and both buttons must
    // sit at their rectangles.
    QCOMPARE(f->size(), posti[0].size());
    QCOMPARE(f->shpSfondo->geometry(), posti[1]);
    QCOMPARE(f->btnAnnulla->geometry(), posti[2]);
    QCOMPARE(f->btnStampa->geometry(), posti[3]);
}

// QTEST_MAIN supplies the runner's main; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestDocumentoPreventivo)
#include "tst_documentopreventivo.moc"
