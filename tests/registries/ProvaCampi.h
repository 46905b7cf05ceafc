#pragma once

// One row of a registry card's field table, checked against the running editor: caption,
// what typing a sample leaves (key filter, upper-casing, trimming), the typing capacity, the
// highlight, the Return target, the tab order, what leaving does to a loaded text, the hint
// bar over the field, and the picture button beside the field with its hint and effect.

#include "BancoEditori.h"

#include <QMouseEvent>

struct RigaCampo {
    const char *controllo;
    const char *etichetta;
    int capacita;
    const char *successivo; // Return
    const char *tab;        // Tab; empty: not checked
    const char *digitato;   // typed key by key into the empty field
    const char *atteso;     // what the field then shows
    const char *caricato;   // put into the field by a command, then the field is left
    const char *uscita;     // what leaving leaves of it
    const char *pulsante;   // the picture button beside the field, or empty
    const char *suggerimento;
    // What a click on the button does, the field holding "uscita": "shell:" and the text
    // handed to the shell, or the class or registered name of the dialog it opens, ":" and the
    // caller key when it passes one.
    const char *effetto;
};

inline QStringList EvidenzeAccese(QWidget *f)
{
    QStringList lit;
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->objectName().startsWith("eff") && w->isVisible()) lit << w->objectName();
    return lit;
}

inline void MuoviSopra(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline QString Evidenza(const QString &controllo)
{
    return QStringLiteral("eff") + controllo.mid(3);
}

inline void SvuotaCampo(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    if (auto *c = qobject_cast<QComboBox *>(w)) c->setEditText(QString());
}

// Clicks the button and tells what happened (see RigaCampo::effetto).
inline QString EffettoPulsante(QWidget *f, BancoEditori &b, const QString &pulsante)
{
    QString visto;
    b.aperti.clear();
    QTimer::singleShot(0, f, [&visto] {
        QWidget *d = QApplication::activeModalWidget();
        if (!d) return;
        visto = QString::fromLatin1(d->metaObject()->className());
        if (visto == u"QDialog") visto = d->objectName();
        if (auto *k = d->findChild<QLabel *>("lblMemory"); k && !k->text().isEmpty())
            visto += u':' + k->text();
        if (auto *chiudi = d->findChild<QPushButton *>("btnChiudi"))
            chiudi->click();
        else if (auto *dd = qobject_cast<QDialog *>(d))
            dd->reject();
    });
    Clic(f, pulsante);
    QCoreApplication::processEvents();
    if (!b.aperti.isEmpty()) return QStringLiteral("shell:") + b.aperti.join(u'|');
    return visto;
}

// The whole row against the editor f, shown afresh and active.
inline void VerificaRigaCampo(QWidget *f, QLabel *panInfo, BancoEditori &b, const RigaCampo &r)
{
    const QString nome = QString::fromLatin1(r.controllo);
    QWidget *campo = f->findChild<QWidget *>(nome);
    QVERIFY2(campo, r.controllo);

    // The caption above the field.
    QLabel *didascalia = f->findChild<QLabel *>(QStringLiteral("lbl") + nome.mid(3));
    if (!didascalia) didascalia = f->findChild<QLabel *>(QStringLiteral("tit") + nome.mid(3));
    QVERIFY2(didascalia, r.controllo);
    QCOMPARE(didascalia->text(), QString::fromUtf8(r.etichetta));

    // Entering lights this field alone.
    campo->setFocus(Qt::MouseFocusReason);
    QVERIFY(campo->hasFocus() || campo->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(EvidenzeAccese(f), QStringList{Evidenza(nome)});

    // Typing a sample, then the capacity.
    SvuotaCampo(campo);
    Digita(campo, QString::fromUtf8(r.digitato));
    QCOMPARE(Testo(f, nome), QString::fromUtf8(r.atteso));
    SvuotaCampo(campo);
    const bool cifre = nome == u"txtCapRes" || nome == u"txtCarta" || nome == u"txtPartitaIva";
    QTest::keyClicks(campo, QString(r.capacita + 3, cifre ? u'7' : u'K'));
    QCOMPARE(Testo(f, nome).size(), r.capacita);

    // The field has no hint: the bar keeps the last one.
    MuoviSopra(f->findChild<QWidget *>("cmdSalva"));
    const QString prima = panInfo->text();
    QVERIFY(!prima.isEmpty());
    MuoviSopra(campo);
    QCOMPARE(panInfo->text(), prima);

    // Tab follows the reading order.
    if (*r.tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(r.tab));
        campo->setFocus(Qt::MouseFocusReason);
    }

    // A text put in by a command, then Return: the focus and the highlight move on and the
    // field's exit normaliser, if any, has run.
    Imposta(f, nome, QString::fromUtf8(r.caricato));
    // The key goes down in the field and comes up in the field it moved to.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QWidget *prossimo = f->findChild<QWidget *>(r.successivo);
    QVERIFY2(prossimo, r.successivo);
    QVERIFY2(prossimo->hasFocus() || prossimo->isAncestorOf(QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
    QCOMPARE(EvidenzeAccese(f), QStringList{Evidenza(QString::fromLatin1(r.successivo))});
    QCOMPARE(Testo(f, nome), QString::fromUtf8(r.uscita));

    // The button beside the field: to its right on the same line, its hint, its effect.
    if (*r.pulsante) {
        QWidget *p = f->findChild<QWidget *>(r.pulsante);
        QVERIFY2(p, r.pulsante);
        QCOMPARE(p->focusPolicy(), Qt::NoFocus);
        const QRect gc(campo->mapTo(f, QPoint()), campo->size());
        const QRect gp(p->mapTo(f, QPoint()), p->size());
        QVERIFY2(gp.left() >= gc.right() && gp.top() < gc.bottom() && gp.bottom() > gc.top(),
                 r.pulsante);
        MuoviSopra(p);
        QCOMPARE(panInfo->text(), QString::fromUtf8(r.suggerimento));
        QCOMPARE(EffettoPulsante(f, b, QString::fromLatin1(r.pulsante)),
                 QString::fromUtf8(r.effetto));
        QCOMPARE(Testo(f, nome), QString::fromUtf8(r.uscita));
    }
}
