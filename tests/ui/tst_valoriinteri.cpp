// Every amount, rate, quantity and number field of the editors and dialogs shows its longest
// usual value whole, in its own font, with the window at its normal size: a rate "10,2525"
// cut to "252" reads as 252 %.
#include "programma/AvvioProgramma.h"

#include "ProvaProgramma.h"

#include <QLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{
// Shows w's panel as its window would: the page of a stack, a hidden panel in place of the
// panel shown beside it.
void Rivela(QWidget *w)
{
    QList<QWidget *> catena;
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        catena.prepend(p);
    for (QWidget *p : catena) {
        if (auto *pila = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pila->setCurrentWidget(p);
        if (!p->isHidden()) continue;
        for (QObject *o : p->parentWidget()->children())
            if (auto *fratello = qobject_cast<QWidget *>(o);
                fratello && fratello != p && fratello->objectName().startsWith(u"pan") &&
                fratello->geometry().intersects(p->geometry()))
                fratello->hide();
        p->show();
    }
    QCoreApplication::processEvents();
}

// Why testo would not show whole in w ("" when it does): the room for text inside the frame
// and margins, against the text's advance (and the cursor's, in an edit) and its height.
QString Taglio(QWidget *w, const QString &testo)
{
    const QFontMetrics fm(w->font());
    const int largo = fm.horizontalAdvance(testo);
    QRect area;
    int serve = largo;
    if (auto *c = qobject_cast<QComboBox *>(w)) w = c->lineEdit();
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.rect = e->rect();
        o.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        o.state |= QStyle::State_Sunken;
        area = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
        area = area.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
        serve += 1 + e->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, e);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        const int rientro = l->indent() >= 0      ? l->indent()
                            : l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                                                  : 0;
        area = l->contentsRect().adjusted(l->margin() + rientro, l->margin(), -l->margin(),
                                          -l->margin());
    } else {
        return QStringLiteral("non è un campo");
    }
    if (serve > area.width())
        return QStringLiteral("servono %1 pixel, ce ne sono %2").arg(serve).arg(area.width());
    if (fm.height() > area.height())
        return QStringLiteral("alto %1, c'è posto per %2").arg(fm.height()).arg(area.height());
    return {};
}
} // namespace

class TestValoriInteri : public QObject
{
    Q_OBJECT
    ProvaProgramma programma;

    static void riga(const char *finestra, const char *campi, const char *valore)
    {
        QTest::addRow("%s %s", finestra, campi)
            << QString::fromLatin1(finestra) << QString::fromLatin1(campi)
            << QString::fromUtf8(valore);
    }

private slots:
    void initTestCase() { programma.avvia(); }
    void cleanupTestCase() { programma.chiudi(); }

    void valoriInteri_data()
    {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("campi"); // a pattern of object names, whole
        QTest::addColumn<QString>("valore");

        const char *importo = "1234567,89";
        const char *pezzi = "99999";
        const char *anno = "2024";
        const char *partitaIva = "12345678901";
        const char *cap = "00000";

        // The registries.
        for (const char *f : {"frmClienti", "frmFornitori"}) {
            riga(f, "txtCapRes", cap);
            riga(f, "txtPartitaIva", partitaIva);
            riga(f, "txtCarta", "4111111111111111111");
            riga(f, "txtIban", "IT60X0542811101000000123456");
        }
        // The warehouse and its dialogs.
        riga("frmMagazzino", "txtCosto|txtValore|txtPrezzo|txtPrezzo_con_Iva", importo);
        riga("frmMagazzino", "txtPercIva", "22,00");
        riga("frmMagazzino", "txtGiacenza|txtSottoscorta", pezzi);
        riga("frmGiacenza", "txtGiacenza|txtAggiunta|txtTotale", pezzi);
        riga("frmRiepilogo", "lblTotale", "123456789,99");
        riga("frmDatiPneumatici", "txtRumore", "72");
        // Job sheets.
        riga("frmMenuLavoro", "txtAnnoLavoro|txtAnnoRiepLavoro", anno);
        riga("frmMenuRiepLavoro", "txtAnno", anno);
        riga("frmLavoro", "txtNumScheda", "12345");
        riga("frmLavoro", "txtKm", "1234567");
        riga("frmLavoro", "txtTotFattura", importo);
        riga("frmLavoro", "txtOraAccetta|txtOraRiconsegna", "23:59");
        riga("frmLavoro", "txtQuant\\d\\d", "100,25");
        riga("frmLavoro", "txtPrezzo\\d\\d", "12345,6789");
        riga("frmLavoro", "txtPercSconto\\d\\d", "12,525");
        riga("frmRiepLavoro", "lblTotCosti", "123456789,99");
        riga("frmImportaMagazzinoDoc", "txtQuant", "100,25");
        riga("frmNumerazioneDoc", "txtInizio", pezzi);
        // The fleet.
        riga("frmFlotta", "txtCilindrata|txtPeso", "12345");
        riga("frmFlotta", "txtCavalli|txtPosti|txtAssi", "999");
        riga("frmFlotta", "txtPrezzoAcq", importo);
        // The schedule.
        riga("frmScadenzario", "txtAnno", anno);
        riga("frmScadenzario", "txtAvviso", "999");
        riga("frmScadenzario", "txtOreApp|txtMinutiApp", "59");
        riga("frmScadenzario", "txtCosto", importo);
        // Quotes.
        riga("frmPreventiviBrevi", "txtCapDitta|txtCapCliente", cap);
        riga("frmPreventiviBrevi", "txtIvaDitta|txtIvaCliente", partitaIva);
        riga("frmPreventiviBrevi", "txtNumFatt", "12345");
        riga("frmPreventiviBrevi", "txtQuant\\d\\d", "100,25");
        riga("frmPreventiviBrevi", "txtPrezzo\\d\\d", "12345,6789");
        riga("frmPreventiviBrevi", "txtPercSconto\\d\\d", "12,525");
        riga("frmPreventiviBrevi", "txtImporto\\d\\d", "123456,78");
        riga("frmPreventiviBrevi", "txtPercIva", "10,2525");
        riga("frmPreventiviBrevi", "txtTot(Imponibile|Imposta|Iva|Esente|Fattura)", importo);
        riga("frmImportaMagazzino_PB", "txtQuant", "100,25");
        riga("frmNumerazione_PB", "txtInizio", pezzi);
        // The check dialogs, in their large type.
        riga("frmCodFisc", "txtCodFisc", "RSSMRA80A01H501U");
        riga("frmPartitaIva", "txtPartitaIva", partitaIva);
        riga("frmCarta", "txtNumero", "4111111111111111111");
        riga("frmIban", "txtIban", "IT60X0542811101000000123456");
    }

    void valoriInteri()
    {
        QFETCH(QString, finestra);
        QFETCH(QString, campi);
        QFETCH(QString, valore);
        const QList<QWidget *> trovati = programma.controlli(finestra, campi);
        if (QTest::currentTestFailed()) return;
        QWidget *w = programma.finestra(finestra);
        QStringList tagliati;
        for (QWidget *c : trovati) {
            Rivela(c);
            QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
            // Inside the window as it opens.
            const QRect dove(c->mapTo(w, QPoint(0, 0)), c->size());
            QVERIFY2(w->rect().contains(dove),
                     qPrintable(c->objectName() + QStringLiteral(" fuori dalla finestra")));
            if (const QString perche = Taglio(c, valore); !perche.isEmpty())
                tagliati << c->objectName() + QStringLiteral(": ") + perche;
        }
        QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QLatin1Char('\n'))));
        // Nothing asks for more room than the window has.
        if (w->layout()) {
            const QSize minimo = w->layout()->totalMinimumSize();
            QVERIFY2(minimo.width() <= w->width() && minimo.height() <= w->height(),
                     qPrintable(QStringLiteral("%1x%2").arg(minimo.width()).arg(minimo.height())));
        }
    }

    // A window that asks for more than a maximised window has on a 1280 x 800 screen cuts
    // its right or bottom edge there, values and commands included.
    void finestreNelloSchermo()
    {
        QStringList troppoGrandi;
        for (const QString &nome : Finestre::nomi()) {
            QWidget *w = programma.finestra(nome);
            if (!w) continue;
            const QSize minimo = w->minimumSizeHint().expandedTo(w->minimumSize());
            if (minimo.width() > 1280 || minimo.height() > 768)
                troppoGrandi << QStringLiteral("%1: %2x%3")
                                    .arg(nome)
                                    .arg(minimo.width())
                                    .arg(minimo.height());
        }
        QVERIFY2(troppoGrandi.isEmpty(), qPrintable(troppoGrandi.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestValoriInteri)
#include "tst_valoriinteri.moc"
