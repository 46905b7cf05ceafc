// The shared looks that stand in for style sheets: a framed panel painted from a shared sheet
// and a label's colour, background and weight look exactly as the sheets they replace, while
// the widgets inside stay out of the style-sheet style.
#include "ui/Aspetto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace
{
// A window as the forms build it: a gradient and a font of its own, and inside a panel with a
// caption, a field, a list, a box and a button.
struct Finestra {
    QWidget w;
    QFrame *pannello;
    Finestra()
    {
        w.resize(460, 220);
        Aspetto::Sfumatura(&w, QColor(0x43, 0x6C, 0xCA), Qt::white);
        w.setFont(Aspetto::CaratterePixel(QStringLiteral("Verdana"), 13, true));
        auto *esterno = new QVBoxLayout(&w);
        esterno->setContentsMargins(12, 12, 12, 12);
        pannello = new QFrame(&w);
        pannello->setObjectName(QStringLiteral("shpSezione01"));
        esterno->addWidget(pannello);
        auto *v = new QVBoxLayout(pannello);
        v->setContentsMargins(8, 6, 12, 8);
        v->addWidget(new QLabel(QStringLiteral("Cognome:"), pannello));
        auto *campo = new QLineEdit(QStringLiteral("Rossi"), pannello);
        campo->setObjectName(QStringLiteral("txtCognome"));
        v->addWidget(campo);
        auto *h = new QHBoxLayout;
        auto *elenco = new QComboBox(pannello);
        elenco->addItem(QStringLiteral("MI"));
        h->addWidget(elenco);
        h->addWidget(new QCheckBox(QStringLiteral("Da ricontattare"), pannello));
        h->addWidget(new QPushButton(QStringLiteral("Apri"), pannello));
        v->addLayout(h);
    }
    QImage foto()
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) return {};
        return w.grab().toImage();
    }
};
} // namespace

class TestAspetto : public QObject
{
    Q_OBJECT
private slots:
    void foglio_data()
    {
        QTest::addColumn<QString>("dichiarazioni");
        QTest::newRow("translucent, rounded, bordered")
            << "background: rgba(255,255,255,170); border: 1px solid #7F9BD6; border-radius: 8px;";
        QTest::newRow("solid, rounded, no border") << "background: #1F4FA8; border-radius: 6px;";
        QTest::newRow("white, square, bordered") << "background: white; border: 1px solid #9BB0CF;";
        QTest::newRow("thick border") << "background: rgba(255,255,255,90); border: 3px solid "
                                         "rgba(255,255,255,200); border-radius: 14px;";
    }
    // The panel looks as with the sheet set on it, pixel for pixel, contents in place; nothing
    // inside it is styled by a sheet, and a style change keeps its contents inside the border.
    void foglio()
    {
        QFETCH(QString, dichiarazioni);
        Finestra conFoglio;
        conFoglio.pannello->setStyleSheet(
            QStringLiteral("#shpSezione01 { %1 }").arg(dichiarazioni));
        Finestra dipinta;
        Aspetto::Foglio(dipinta.pannello, dichiarazioni);
        const QImage attesa = conFoglio.foto();
        QVERIFY(!attesa.isNull());
        QCOMPARE(dipinta.foto(), attesa);

        for (QWidget *c : dipinta.pannello->findChildren<QWidget *>()) {
            QVERIFY2(!c->testAttribute(Qt::WA_StyleSheet),
                     qPrintable(c->metaObject()->className()));
            QVERIFY(!c->style()->inherits("QStyleSheetStyle"));
        }
        QCOMPARE(dipinta.pannello->contentsRect(), conFoglio.pannello->contentsRect());
        QEvent cambio(QEvent::StyleChange);
        QApplication::sendEvent(dipinta.pannello, &cambio);
        QCOMPARE(dipinta.pannello->contentsRect(), conFoglio.pannello->contentsRect());
    }

    void etichetta_data()
    {
        QTest::addColumn<QString>("foglio");
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<int>("spaziatura");
        QTest::addColumn<bool>("cornice");
        QTest::newRow("colour") << "color: #1F4FA8; background: transparent; border: none;"
                                << QColor(0x1F, 0x4F, 0xA8) << QColor() << false << 0 << false;
        QTest::newRow("colour, bold") << "color: #800000; font-weight: bold; background: "
                                         "transparent;"
                                      << QColor(0x80, 0, 0) << QColor() << true << 0 << false;
        QTest::newRow("background, bold") << "background: #FDF1DA; font-weight: bold;" << QColor()
                                          << QColor(0xFD, 0xF1, 0xDA) << true << 0 << true;
        QTest::newRow("band") << "background: #1F4FA8; color: white; font-weight: bold; "
                                 "letter-spacing: 2px;"
                              << QColor(Qt::white) << QColor(0x1F, 0x4F, 0xA8) << true << 2
                              << false;
    }
    // A caption given its looks by palette and font draws as with its sheet (the amounts'
    // boxes keep their panel frame).
    void etichetta()
    {
        QFETCH(QString, foglio);
        QFETCH(QColor, testo);
        QFETCH(QColor, fondo);
        QFETCH(bool, grassetto);
        QFETCH(int, spaziatura);
        QFETCH(bool, cornice);
        const auto foto = [cornice](const std::function<void(QLabel *)> &aspetto) {
            QWidget w;
            w.resize(300, 60);
            Aspetto::Sfumatura(&w, QColor(0x43, 0x6C, 0xCA), Qt::white);
            auto *l = new QLabel(QStringLiteral("Totale preventivo"), &w);
            l->setGeometry(10, 10, 280, 30);
            if (cornice) l->setFrameShape(QFrame::StyledPanel);
            aspetto(l);
            w.show();
            if (!QTest::qWaitForWindowExposed(&w)) return QImage();
            return w.grab().toImage();
        };
        const QImage attesa = foto([&](QLabel *l) { l->setStyleSheet(foglio); });
        QVERIFY(!attesa.isNull());
        QCOMPARE(foto([&](QLabel *l) {
                     if (fondo.isValid()) Aspetto::Fondo(l, fondo);
                     if (testo.isValid()) Aspetto::ColoreTesto(l, testo);
                     if (grassetto) Aspetto::Grassetto(l, spaziatura);
                 }),
                 attesa);
    }
};

QTEST_MAIN(TestAspetto)
#include "tst_aspetto.moc"
