#pragma once

// One row of a form's field table, checked against the real window: caption, what typing
// leaves, the capacity, the highlight while focused, where Return leads, what leaving the
// field makes of a text, the alignment, a combo's items and its reset on entry, and, for the
// pictures, buttons and boxes beside the fields, their hint and what a click writes.

#include "BancoEditori.h"

#include <QGroupBox>
#include <QMouseEvent>

struct RigaCampo {
    QString controllo;
    QString etichetta;  // objectName of the caption (the control itself for boxes, buttons)
    QString didascalia; // its text
    int capacita = 0;   // longest typed text; 0: not checked
    QChar riempi = u'X';
    bool digita = false;
    QString digitato, atteso;                  // typed into the emptied field, what it shows
    QList<std::pair<QString, QString>> uscite; // text set, what leaving the field leaves
    bool campo = false;                        // an input field: highlight and Return checked
    bool evidenzia = false;
    QString invio; // the control Return leads to; the field itself when it leads nowhere
    Qt::Alignment allineamento = {}; // empty: not checked
    QStringList voci;                // a combo's items; empty: not checked
    QString suggerimento;            // the hint; empty: not checked
    bool sfondo = false;             // a background: hovering it empties the hint bar
    QString bersaglio, dopoClic;     // a click writes dopoClic into bersaglio
    QString pannello;                // what the form must show first (the test decides)
};
Q_DECLARE_METATYPE(RigaCampo)

namespace TabellaCampi
{
inline QString Fuoco()
{
    QWidget *w = QApplication::focusWidget();
    // A combo's line edit stands for its combo.
    if (w && qobject_cast<QComboBox *>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QString();
}

inline QString Didascalia(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return QStringLiteral("(senza testo)");
}

inline QString TestoDi(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    return QString();
}

inline void ScriviTesto(QWidget *w, const QString &t)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(t);
    if (auto *c = qobject_cast<QComboBox *>(w)) c->setEditText(t);
}

inline QLineEdit *Editor(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e;
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->lineEdit();
    return nullptr;
}

inline void Entra(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// The mouse moving over w's middle, as the pointer would (also where the test screen is
// smaller than the form).
inline void Sorvola(QWidget *w)
{
    const QPointF qui = QRectF(w->rect()).center();
    QMouseEvent e(QEvent::MouseMove, qui, w->mapToGlobal(qui), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The check window the tax-code button opens for testo in txtCodFisc: its class and what
// its input field was given.
inline QStringList ControlloCodice(QWidget *finestra, const QString &testo)
{
    ScriviTesto(finestra->findChild<QWidget *>(QStringLiteral("txtCodFisc")), testo);
    QStringList aperta;
    QTimer::singleShot(0, finestra, [&aperta] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m) return;
        aperta << QString::fromLatin1(m->metaObject()->className());
        for (const char *nome : {"txtCodFisc", "txtPartitaIva"})
            if (auto *e = m->findChild<QLineEdit *>(QString::fromLatin1(nome))) aperta << e->text();
        m->close();
    });
    if (auto *b = finestra->findChild<QAbstractButton *>(QStringLiteral("btnCodFisc"))) b->click();
    return aperta;
}

// Checks row r in finestra; altrove is a field outside the row the focus can go to.
inline void Verifica(QWidget *finestra, const RigaCampo &r, const QString &altrove)
{
    auto *w = finestra->findChild<QWidget *>(r.controllo);
    QVERIFY2(w, qPrintable(r.controllo));
    if (r.campo || !r.suggerimento.isEmpty() || !r.bersaglio.isEmpty())
        QVERIFY2(w->isVisible(), qPrintable(r.controllo + QStringLiteral(" non visibile")));

    if (!r.etichetta.isEmpty()) {
        auto *e = finestra->findChild<QWidget *>(r.etichetta);
        QVERIFY2(e, qPrintable(r.etichetta));
        QCOMPARE(Didascalia(e), r.didascalia);
    }
    if (!r.voci.isEmpty()) {
        auto *c = qobject_cast<QComboBox *>(w);
        QVERIFY(c);
        QStringList voci;
        for (int i = 0; i < c->count(); ++i)
            voci << c->itemText(i);
        QCOMPARE(voci, r.voci);
        // Entering the combo leaves its text and selects no item.
        Entra(finestra->findChild<QWidget *>(altrove));
        c->setCurrentIndex(1);
        Entra(c);
        QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(c->currentText(), r.voci.at(1));
    }
    auto *altro = finestra->findChild<QWidget *>(altrove);
    QVERIFY(altro);
    const QString eff = QStringLiteral("eff") + r.controllo.mid(3);
    auto acceso = [&] {
        auto *rettangolo = finestra->findChild<QWidget *>(eff);
        return rettangolo && !rettangolo->isHidden();
    };
    if (r.campo) {
        Entra(altro);
        Entra(w);
        QCOMPARE(Fuoco(), r.controllo);
        QCOMPARE(acceso(), r.evidenzia);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Fuoco(), r.invio);
        if (r.invio != r.controllo) QVERIFY2(!acceso(), qPrintable(eff + " resta acceso"));
    }
    if (QLineEdit *ed = Editor(w)) {
        if (r.allineamento)
            QCOMPARE(ed->alignment() & Qt::AlignHorizontal_Mask,
                     r.allineamento & Qt::AlignHorizontal_Mask);
        if (r.digita) {
            Entra(w);
            ScriviTesto(w, QString());
            Digita(QApplication::focusWidget(), r.digitato);
            QCOMPARE(TestoDi(w), r.atteso);
        }
        if (r.capacita > 0) {
            Entra(w);
            ScriviTesto(w, QString(r.capacita - 1, r.riempi));
            ed->end(false);
            Digita(QApplication::focusWidget(), QString(3, r.riempi));
            QCOMPARE(TestoDi(w).size(), r.capacita);
        }
        for (const auto &[prima, dopo] : r.uscite) {
            Entra(w);
            ScriviTesto(w, prima);
            Entra(altro);
            QCOMPARE(TestoDi(w), dopo);
        }
        ScriviTesto(w, QString());
    }
    // Hints: a control's own sentence, a background empties the bar, a field leaves it.
    if (auto *info = finestra->findChild<QLabel *>(QStringLiteral("panInfo"))) {
        const QString prima = QStringLiteral("-");
        if (!r.suggerimento.isEmpty() || r.sfondo || r.campo) {
            info->setText(prima);
            Sorvola(w);
            QCOMPARE(info->text(), !r.suggerimento.isEmpty() ? r.suggerimento
                                   : r.sfondo                ? QString()
                                                             : prima);
        }
    } else {
        QVERIFY2(r.suggerimento.isEmpty() && !r.sfondo, "manca panInfo");
    }
    if (!r.bersaglio.isEmpty()) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        QVERIFY(b);
        auto *dove = finestra->findChild<QWidget *>(r.bersaglio);
        QVERIFY(dove);
        ScriviTesto(dove, QStringLiteral("vecchio testo"));
        Entra(altro);
        b->click();
        QCOMPARE(TestoDi(dove), r.dopoClic);
        QCOMPARE(Fuoco(), altrove); // the focus stays where it was
    }
}
} // namespace TabellaCampi
