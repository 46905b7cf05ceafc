// Every text of every window reads on what it is drawn on: at least 4.5 : 1 between the text
// and its background, 3 : 1 for large text (18 pt, or 14 pt bold, and above). Texts of disabled
// controls are exempt. Texts written into pictures count as texts.
#include "ContrastoTesti.h"
#include "ProvaProgramma.h"

#include "programma/AvvioProgramma.h"
#include "ui/Aspetto.h"
#include "ui/Disegni.h"
#include "ui/Finestra.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace ContrastoTesti;

namespace
{
QString Colore(QRgb c)
{
    return QColor(c).name().toUpper();
}

QString Descrivi(const QString &finestra, const Misura &m)
{
    QString nome = QStringLiteral("?");
    for (QWidget *w = m.testo.widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            nome = w->objectName();
            break;
        }
    }
    return QStringLiteral("%1.%2 \u00ab%3\u00bb: %4 : 1 (%5 su %6, %7 pixel), minimo %8")
        .arg(finestra, nome, m.testo.testo.left(60))
        .arg(m.rapporto, 0, 'f', 2)
        .arg(Colore(m.inchiostro), Colore(m.fondo))
        .arg(m.pixel)
        .arg(m.soglia(), 0, 'f', 1);
}

// The measure of the text reading testo, or a failed comparison.
Misura Di(const QList<Misura> &misure, const QString &testo)
{
    for (const Misura &m : misure)
        if (m.testo.testo == testo) return m;
    [&] { QFAIL(qPrintable(QStringLiteral("non disegnato: ") + testo)); }();
    return {};
}
} // namespace

class TestContrasto : public QObject
{
    Q_OBJECT
    ProvaProgramma programma;

private slots:
    void initTestCase()
    {
        // Before any picture is drawn.
        Disegni::TieniScritteDaParte();
        // A text cursor that blinks would change between two paintings.
        QApplication::setCursorFlashTime(0);
        programma.avvia();
    }
    void cleanupTestCase() { programma.chiudi(); }

    // The measure on texts of known colours: each text's ink and background come out as the
    // colours asked, on a plain and a gradient background, in a field, a button and a
    // picture; what is painted through the measuring engine is what the window shows.
    void misuraColoriNoti()
    {
        QWidget finestra;
        finestra.resize(500, 400);
        Aspetto::Fondo(&finestra, Qt::white);
        auto *l = new QVBoxLayout(&finestra);
        auto etichetta = [&](const QString &testo, const QColor &colore, qreal punti,
                             bool grassetto) {
            auto *e = new QLabel(testo, &finestra);
            e->setFont(Aspetto::Carattere(QStringLiteral("DejaVu Sans"), punti, grassetto));
            Aspetto::ColoreTesto(e, colore);
            l->addWidget(e);
            return e;
        };
        // #767676 is the lightest grey that reads on white; #777777 is just under.
        etichetta(QStringLiteral("grigio 767676"), QColor(0x76, 0x76, 0x76), 16, true);
        etichetta(QStringLiteral("grigio 777777"), QColor(0x77, 0x77, 0x77), 16, true);
        // About 3.5 : 1: enough for large text only.
        const QColor medio(0x88, 0x88, 0x88);
        etichetta(QStringLiteral("grande 18 punti"), medio, 18, false);
        etichetta(QStringLiteral("grassetto 14 punti"), medio, 14, true);
        etichetta(QStringLiteral("normale 13 punti"), medio, 13, true);
        auto *spento = etichetta(QStringLiteral("spento"), QColor(0x77, 0x77, 0x77), 16, true);
        spento->setEnabled(false);
        auto *campo = new QLineEdit(QStringLiteral("campo"), &finestra);
        campo->setReadOnly(true); // no text cursor
        campo->setFont(Aspetto::Carattere(QStringLiteral("DejaVu Sans"), 16, true));
        l->addWidget(campo);
        auto *immagine = new QLabel(&finestra);
        immagine->setPixmap(Disegni::Didascalia(QStringLiteral("didascalia")));
        l->addWidget(immagine);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));

        const QList<Misura> misure = MisuraFinestra(&finestra);
        // What is measured is what the window shows.
        for (const Misura &m : misure)
            QVERIFY2(m.difformi == 0, qPrintable(m.testo.testo));
        const Misura chiaro = Di(misure, QStringLiteral("grigio 767676"));
        QCOMPARE(Colore(chiaro.inchiostro), QStringLiteral("#767676"));
        QCOMPARE(Colore(chiaro.fondo), QStringLiteral("#FFFFFF"));
        QVERIFY(chiaro.rapporto >= 4.5);
        QVERIFY(Di(misure, QStringLiteral("grigio 777777")).rapporto < 4.5);
        for (const char *grande : {"grande 18 punti", "grassetto 14 punti"}) {
            const Misura m = Di(misure, QString::fromLatin1(grande));
            QVERIFY2(m.testo.grande && m.soglia() == 3.0, grande);
            QVERIFY(m.rapporto >= 3.0);
        }
        const Misura normale = Di(misure, QStringLiteral("normale 13 punti"));
        QVERIFY(!normale.testo.grande);
        QVERIFY(normale.rapporto < 4.5);
        QVERIFY(Di(misure, QStringLiteral("spento")).testo.widget->isEnabled() == false);
        const Misura c = Di(misure, QStringLiteral("campo"));
        QCOMPARE(c.testo.widget.data(), campo);
        QCOMPARE(Colore(c.fondo), Colore(campo->palette().color(QPalette::Base).rgb()));
        // The picture's caption: white on the blue of the picture, not on the window.
        const Misura d = Di(misure, QStringLiteral("didascalia"));
        QVERIFY(d.testo.immagine);
        QCOMPARE(d.testo.widget.data(), immagine);
        QCOMPARE(Colore(d.inchiostro), QStringLiteral("#FFFFFF"));
        QVERIFY(qBlue(d.fondo) > qRed(d.fondo) + 40);
    }

    // Every window as start-up builds it, each dialog a fresh instance, each page of a stack in
    // turn (the job sheet's bodies, the quote's pages of rows). A window that opens maximised
    // is measured maximised on the smallest screen the program is used on (a client area of
    // 1280 x 730), where its gradient is the steepest. With CONTRASTO_IMMAGINI naming a
    // folder, each window is saved there as measured.
    void ogniTestoSiLegge()
    {
        QStringList difetti;
        int misurati = 0;
        const QString immagini = qEnvironmentVariable("CONTRASTO_IMMAGINI");
        for (const QString &nome : Finestre::nomi()) {
            QWidget *w = programma.finestra(nome);
            QVERIFY2(w, qPrintable(nome));
            if (auto *f = qobject_cast<Finestra *>(w);
                f && f->aspetto() == Finestra::Aspetto::Massimizzata)
                w->resize(1280, 730);
            QList<std::pair<QStackedWidget *, int>> pagine = {{nullptr, -1}};
            for (QStackedWidget *pila : w->findChildren<QStackedWidget *>())
                for (int i = 0; i < pila->count(); ++i)
                    if (i != pila->currentIndex()) pagine.append({pila, i});
            for (const auto &[pila, pagina] : std::as_const(pagine)) {
                const int prima = pila ? pila->currentIndex() : -1;
                if (pila) pila->setCurrentIndex(pagina);
                QApplication::sendPostedEvents();
                if (!immagini.isEmpty())
                    Disegna(w, Testi::Tutti)
                        .save(QStringLiteral("%1/%2%3.png")
                                  .arg(immagini, nome,
                                       pila ? QStringLiteral("-%1").arg(pagina) : QString()));
                for (const Misura &m : MisuraFinestra(w)) {
                    if (!m.testo.widget || !m.testo.widget->isEnabled()) continue;
                    ++misurati;
                    if (m.rapporto < m.soglia()) difetti << Descrivi(nome, m);
                    // What is measured is what the window shows.
                    if (m.difformi > 0)
                        difetti << Descrivi(nome, m) +
                                       QStringLiteral(", %1 pixel diversi dalla finestra")
                                           .arg(m.difformi);
                }
                if (pila) pila->setCurrentIndex(prima);
            }
            w->hide();
        }
        QVERIFY(misurati > 500);
        difetti.removeDuplicates();
        for (const QString &d : std::as_const(difetti))
            qWarning("%s", qPrintable(d));
        QVERIFY2(difetti.isEmpty(), qPrintable(QString::number(difetti.size())));
    }
};

QTEST_MAIN(TestContrasto)
#include "tst_contrasto.moc"
