// Every window of the program, as start-up builds it, asks for the fonts it is designed with:
// family, size in points, weight and underline of each control that has its own. The family
// is the asked one (Verdana and Tahoma are drawn with a fallback on this system).
#include "programma/AvvioProgramma.h"

#include "ProvaProgramma.h"

namespace
{
enum Tratto { Indifferente, Si, No };

struct Carattere {
    QString famiglia; // empty: not checked
    qreal punti = 0;  // 0: not checked
    Tratto grassetto = Indifferente;
    Tratto sottolineato = Indifferente;
};

const QString kVerdana = QStringLiteral("Verdana");
const QString kTahoma = QStringLiteral("Tahoma");
const QString kCourier = QStringLiteral("Courier New");

QString Descrivi(const QFont &f)
{
    return QStringLiteral("%1 %2pt%3%4")
        .arg(f.family())
        .arg(f.pointSizeF())
        .arg(f.bold() ? QStringLiteral(" grassetto") : QString())
        .arg(f.underline() ? QStringLiteral(" sottolineato") : QString());
}

bool Conforme(const QFont &f, const Carattere &c)
{
    auto tratto = [](Tratto t, bool vero) { return t == Indifferente || (t == Si) == vero; };
    return (c.famiglia.isEmpty() || f.family() == c.famiglia) &&
           (c.punti == 0 || qFuzzyCompare(f.pointSizeF(), c.punti)) &&
           tratto(c.grassetto, f.bold()) && tratto(c.sottolineato, f.underline());
}
} // namespace
Q_DECLARE_METATYPE(Carattere)

class TestCaratteri : public QObject
{
    Q_OBJECT
    ProvaProgramma programma;

    static void riga(const char *finestra, const char *controlli, const Carattere &c)
    {
        QTest::addRow("%s %s", finestra, controlli)
            << QString::fromLatin1(finestra) << QString::fromLatin1(controlli) << c;
    }

private slots:
    void initTestCase() { programma.avvia(); }
    void cleanupTestCase() { programma.chiudi(); }

    void caratteri_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("controlli"); // a pattern of object names, whole
        QTest::addColumn<Carattere>("carattere");

        const Carattere grassetto{{}, 0, Si};
        const Carattere verdana12{kVerdana, 12, Si, No};
        const Carattere collegamento{kTahoma, 14, Indifferente, Si};
        const Carattere inserimento{kCourier, 20, Si};

        // Access and the shared dialogs.
        riga("frmPassword", "txtPassword", {kVerdana, 14, Si});
        riga("frmCambiaPassword", "txtPasswordOld|txtPasswordNew|txtConferma", {kVerdana, 14, Si});
        riga("frmAllegaCartella", "txtFile0[1-3]", {kVerdana, 0, Si});
        riga("frmAllegaCartella", "txtDesc0[1-3]", verdana12);
        riga("frmGuida", "lblTitolo", {QStringLiteral("Arial"), 16, Si});
        riga("frmGuida", "txtGuida", verdana12);
        for (const char *f : {"frmGuida", "frmInfo", "frmSplash"})
            riga(f, "lnkWeb", collegamento);
        riga("frmCodFisc", "txtCodFisc", inserimento);
        riga("frmPartitaIva", "txtPartitaIva", inserimento);
        riga("frmCarta", "txtNumero", inserimento);
        riga("frmIban", "txtIban", inserimento);

        // The record editors: the position between the arrows and the hint bar.
        for (const char *f : {"frmClienti", "frmFornitori", "frmMagazzino", "frmLavoro",
                              "frmFlotta", "frmScadenzario", "frmPreventiviBrevi"}) {
            riga(f, "lblPosizione", verdana12);
            riga(f, "panInfo", {kTahoma, 12, No});
        }
        // The warehouse card's fields are bold, the rate combo aside.
        riga("frmMagazzino", "txt(?!PercIva$)[A-Za-z_]+", grassetto);
        riga("frmGiacenza", "txtGiacenza|txtAggiunta|txtTotale", grassetto);

        // The lists and searches: the find field and the list lines.
        for (const char *f :
             {"frmRicontatta", "frmRicontattaFor", "frmTrovaClienti", "frmTrovaFornitori",
              "frmTrovaMagazzino", "frmSottoscorta", "frmRiepilogo", "frmDaRiconsegnare",
              "frmTrovaLavoro", "frmRiepLavoro", "frmTrovaFlotta", "frmDisponibili",
              "frmConfermati", "frmNonConfermati", "frmDaConfermare", "frmTrovaScadenzario",
              "frmTrovaPreventivi_PB", "frmSospesi_PB"}) {
            riga(f, "txtTrova", verdana12);
            riga(f, "lstRecords", {kCourier, 12, No});
        }
        for (const char *f : {"frmImportaMagazzinoDoc", "frmImportaMagazzino_PB"})
            riga(f, "lstRecords", {kCourier, 12, No});

        // The inventory.
        riga("frmMenuRiepilogo", "txtTipologia", {kVerdana, 22, Si});
        riga("frmRiepilogo", "panInfo", {kTahoma, 12, No});

        // Years shown large and bold.
        riga("frmMenuRiepLavoro", "lblAnnoInizio|lblAnnoFine", grassetto);
        riga("frmScadenzario", "lblAnno", grassetto);

        // The quote's rows, rate and column titles.
        riga("frmPreventiviBrevi", "lblNum\\d\\d", verdana12);
        riga("frmPreventiviBrevi", "txt(Quant|Codice|Desc|Prezzo|PercSconto)\\d\\d", verdana12);
        riga("frmPreventiviBrevi", "txtPercIva", verdana12);
        riga("frmPreventiviBrevi", "txtImporto\\d\\d", {kVerdana, 0, Si});
        riga("frmPreventiviBrevi", "tit(Quant|Codice|Desc|Prezzo|PercSconto|Importo|Es)_[A-F]",
             {kVerdana});
        // The quote's document windows and numbering.
        for (const char *f : {"frmAnteprimaPrev_PB", "frmStampaPrev_PB", "frmCrea_PDF_Prev_PB"})
            riga(f, "btnAnnulla|btnStampa", {kVerdana});
        riga("frmNumerazione_PB", "txtInizio", grassetto);
    }

    void caratteri()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, controlli);
        QFETCH(Carattere, carattere);
        QStringList diversi;
        for (QWidget *c : programma.controlli(finestra, controlli))
            if (!Conforme(c->font(), carattere))
                diversi << c->objectName() + QStringLiteral(": ") + Descrivi(c->font());
        if (QTest::currentTestFailed()) return;
        QVERIFY2(diversi.isEmpty(), qPrintable(diversi.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaratteri)
#include "tst_caratteri.moc"
