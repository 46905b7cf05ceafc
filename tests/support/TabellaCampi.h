#pragma once

// A form's field table checked against the real window. One row a control: its caption,
// what typing a sample leaves, the capacity, the highlight while focused, where Return and
// Tab lead, what leaving the field makes of a text, the alignment, a combo's items, the hint,
// the font its form states, and the button or picture beside the field with what a click
// does. An empty column is not
// checked. One routine checks each aspect; Verifica and VerificaScheda run them in the order
// a form and a registry card need.

#include "BancoEditori.h"

#include <QGroupBox>
#include <QMouseEvent>

#include <optional>

// A font as a form states it: the asked family (empty: not checked), the size in points (0:
// not checked) and the weight.
struct CarattereCampo {
    QString famiglia;
    qreal punti = 0;
    bool grassetto = false;
};

struct RigaCampo {
    QString controllo;
    // The caption: the object whose text it is (the control itself for boxes and buttons);
    // empty: "lbl" or "tit" and the name without "txt"; kCompagno: the label buddied to it.
    QString etichetta;
    std::optional<QString> didascalia;         // none: not checked
    std::optional<QString> iniziale;           // the text a new form shows; none: not checked
    int capacita = 0;                          // longest typed text; 0: not checked; -1: no limit
    QChar riempi = u'X';                       // what the capacity is typed with
    std::optional<QString> digitato;           // typed key by key into the emptied field
    QString atteso;                            // what the field then shows
    QList<std::pair<QString, QString>> uscite; // text set, what leaving the field leaves
    bool campo = false;                        // an input field: highlight and Return checked
    bool evidenzia = false;
    QString invio;    // the control Return leads to; the field itself when it leads nowhere
    QString tab;      // where Tab leads; empty: not checked; "*": a tab stop, leading anywhere
    QString caricato; // put in by a command before Return; null: the field as typed
    QString uscita;   // what Return leaves in the field; null: not checked
    Qt::Alignment allineamento = {};         // empty: not checked
    QStringList voci;                        // a combo's items; empty: not checked
    QString suggerimento;                    // the hint; empty: not checked
    std::optional<CarattereCampo> carattere; // none: not checked
    bool sfondo = false;                     // a background: hovering it empties the hint bar
    QString bersaglio, dopoClic;             // a click writes dopoClic into bersaglio
    QString pulsante, suggerimentoPulsante, effetto; // the button beside the field, its hint,
                                                     // what its click does (EffettoPulsante)
    QString pannello; // what the form must show first (the test decides)
};
Q_DECLARE_METATYPE(RigaCampo)

namespace TabellaCampi
{
inline const QString kCompagno = QStringLiteral("(compagno)");

inline QLineEdit *Linea(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e;
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->lineEdit();
    return nullptr;
}

inline QString TestoDi(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    return QStringLiteral("(non è un campo)");
}

inline void ScriviTesto(QWidget *w, const QString &t)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(t);
    if (auto *c = qobject_cast<QComboBox *>(w)) c->setEditText(t);
}

// The name of the widget with the focus; an editable combo's line edit stands for its combo.
inline QString Fuoco()
{
    QWidget *w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox *>(w->parentWidget())) w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("(nessuno)");
}

// The focus after tasto is pressed in w.
inline QString FuocoDopo(QWidget *w, Qt::Key tasto)
{
    QTest::keyClick(w, tasto);
    return Fuoco();
}

inline void Entra(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Empties the field and types campione into it, as the user would after selecting all.
inline void Riscrivi(QWidget *w, const QString &campione)
{
    Linea(w)->clear();
    Digita(w, campione);
}

// The mouse moving over w at dove (its middle when not given), as the hint bar hears it.
inline void Sorvola(QWidget *w, std::optional<QPointF> dove = QPointF(2, 2))
{
    const QPointF qui = dove.value_or(QRectF(w->rect()).center());
    QMouseEvent e(QEvent::MouseMove, qui, w->mapToGlobal(qui), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The hint w puts into the bar; "(nessuno)" when it leaves the bar alone.
inline QString SuggerimentoDi(QWidget *modulo, QWidget *w)
{
    Imposta(modulo, QStringLiteral("panInfo"), QStringLiteral("(nessuno)"));
    Sorvola(w);
    return Testo(modulo, QStringLiteral("panInfo"));
}

// The text a caption shows.
inline QString Didascalia(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    return QStringLiteral("(senza testo)");
}

// The caption a card puts above a field: "lbl" or "tit" and the name without "txt".
inline QString Didascalia(QWidget *modulo, const QString &controllo)
{
    for (const char *prefisso : {"lbl", "tit"})
        if (auto *l = modulo->findChild<QLabel *>(QLatin1String(prefisso) + controllo.mid(3)))
            return l->text();
    return QStringLiteral("(nessuna didascalia)");
}

inline QString Evidenza(const QString &controllo)
{
    return QStringLiteral("eff") + controllo.mid(3);
}

// The highlight rectangles lit in modulo, by name.
inline QStringList Evidenziati(QWidget *modulo)
{
    QStringList accesi;
    for (QWidget *w : modulo->findChildren<QWidget *>())
        if (w->objectName().startsWith(QLatin1String("eff")) && w->isVisible())
            accesi << w->objectName();
    return accesi;
}

// True while the highlight of the field controllo is lit.
inline bool Acceso(QWidget *modulo, const QString &controllo)
{
    auto *r = modulo->findChild<QWidget *>(Evidenza(controllo));
    return r && r->isVisible();
}

// True while the highlight of the field controllo is hidden (or missing).
inline bool Spento(QWidget *modulo, const QString &controllo)
{
    auto *r = modulo->findChild<QWidget *>(Evidenza(controllo));
    return !r || r->isHidden();
}

// Text right, centre or left, as the tables name it.
inline QString Allineamento(QWidget *w)
{
    const Qt::Alignment a = Linea(w)->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) return QStringLiteral("destra");
    if (a & Qt::AlignHCenter) return QStringLiteral("centro");
    return QStringLiteral("sinistra");
}

// True when b lies on the same line as campo, after it (a button beside a field); gioco is
// how far b may reach back over the field's edge.
inline bool Accanto(QWidget *campo, QWidget *b, int gioco = 2)
{
    const QRect rc(campo->mapTo(campo->window(), QPoint(0, 0)), campo->size());
    const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
    const bool stessaRiga = rb.top() < rc.bottom() && rb.bottom() > rc.top();
    return stessaRiga && rb.left() >= rc.right() - gioco && rb.left() - rc.right() < 200;
}

inline QStringList Voci(QComboBox *c)
{
    QStringList voci;
    for (int i = 0; i < c->count(); ++i)
        voci << c->itemText(i);
    return voci;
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

// What a click on the button does: "shell:" and the texts handed to the shell, or the class
// (a plain dialog: its name) of the dialog it opens, ":" and the caller key it passes.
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

// --- One routine an aspect. ---

inline void VerificaDidascalia(QWidget *modulo, const RigaCampo &r)
{
    if (!r.didascalia) return;
    if (r.etichetta.isEmpty()) {
        QCOMPARE(Didascalia(modulo, r.controllo), *r.didascalia);
    } else if (r.etichetta == kCompagno) {
        QWidget *w = modulo->findChild<QWidget *>(r.controllo);
        QString testo;
        for (QLabel *l : modulo->findChildren<QLabel *>())
            if (l->buddy() == w) testo = l->text();
        QCOMPARE(testo, *r.didascalia);
    } else {
        auto *e = modulo->findChild<QWidget *>(r.etichetta);
        QVERIFY2(e, qPrintable(r.etichetta));
        QCOMPARE(Didascalia(e), *r.didascalia);
    }
}

inline void VerificaCarattere(QWidget *w, const std::optional<CarattereCampo> &c)
{
    if (!c) return;
    const QFont f = w->font();
    if (!c->famiglia.isEmpty()) QCOMPARE(f.family(), c->famiglia);
    if (c->punti > 0) QCOMPARE(f.pointSizeF(), c->punti);
    QCOMPARE(f.bold(), c->grassetto);
}

inline void VerificaIniziale(QWidget *w, const RigaCampo &r)
{
    if (r.iniziale) QCOMPARE(TestoDi(w), *r.iniziale);
}

inline void VerificaAllineamento(QWidget *w, const RigaCampo &r)
{
    if (!r.allineamento) return;
    QLineEdit *ed = Linea(w);
    QVERIFY(ed);
    QCOMPARE(ed->alignment() & Qt::AlignHorizontal_Mask, r.allineamento & Qt::AlignHorizontal_Mask);
}

// A combo's items; entering it, from altro, leaves its text and selects no item.
inline void VerificaVoci(QWidget *w, const RigaCampo &r, QWidget *altro)
{
    if (r.voci.isEmpty()) return;
    auto *c = qobject_cast<QComboBox *>(w);
    QVERIFY(c);
    QCOMPARE(Voci(c), r.voci);
    Entra(altro);
    c->setCurrentIndex(1);
    Entra(c);
    QCOMPARE(c->currentIndex(), -1);
    QCOMPARE(c->currentText(), r.voci.at(1));
}

// Entering the field, from altro, lights its highlight, or, with tutti, lights it alone.
inline void VerificaEvidenza(QWidget *modulo, QWidget *w, const RigaCampo &r, QWidget *altro,
                             bool tutti = false)
{
    if (altro) Entra(altro);
    Entra(w);
    QCOMPARE(Fuoco(), r.controllo);
    if (tutti)
        QCOMPARE(Evidenziati(modulo),
                 r.evidenzia ? QStringList{Evidenza(r.controllo)} : QStringList());
    else if (r.evidenzia)
        QVERIFY2(Acceso(modulo, r.controllo), qPrintable(Evidenza(r.controllo) + " spento"));
    else
        QVERIFY2(Spento(modulo, r.controllo), qPrintable(Evidenza(r.controllo) + " acceso"));
}

// Return in the field: the key goes down in the field and comes up where the focus went.
// The focus reaches r.invio, the highlight goes with it, and a text r.caricato put in first
// is left as r.uscita.
inline void VerificaInvio(QWidget *modulo, QWidget *w, const RigaCampo &r, bool tutti = false)
{
    if (!r.caricato.isNull()) Imposta(modulo, r.controllo, r.caricato);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(Fuoco(), r.invio);
    if (tutti)
        QCOMPARE(Evidenziati(modulo), QStringList{Evidenza(r.invio)});
    else if (r.invio != r.controllo)
        QVERIFY2(Spento(modulo, r.controllo), qPrintable(Evidenza(r.controllo) + " resta acceso"));
    if (!r.uscita.isNull()) QCOMPARE(TestoDi(w), r.uscita);
}

// Tab from the field.
inline void VerificaTab(QWidget *w, const RigaCampo &r)
{
    if (r.tab.isEmpty()) return;
    if (r.tab == u"*") {
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
        return;
    }
    Entra(w);
    QCOMPARE(FuocoDopo(QApplication::focusWidget(), Qt::Key_Tab), r.tab);
}

// The sample typed key by key into the emptied field.
inline void VerificaDigitazione(QWidget *w, const RigaCampo &r)
{
    if (!r.digitato) return;
    QVERIFY(Linea(w));
    Entra(w);
    ScriviTesto(w, QString());
    Digita(QApplication::focusWidget(), *r.digitato);
    QCOMPARE(TestoDi(w), r.atteso);
}

// Typing past the capacity: a text one short of it, then three more keys.
inline void VerificaCapacita(QWidget *w, const RigaCampo &r)
{
    if (r.capacita == 0) return;
    QLineEdit *ed = Linea(w);
    QVERIFY(ed);
    const int pieno = r.capacita > 0 ? r.capacita : 300;
    Entra(w);
    ScriviTesto(w, QString(pieno - 1, r.riempi));
    ed->end(false);
    Digita(QApplication::focusWidget(), QString(3, r.riempi));
    QCOMPARE(TestoDi(w).size(), r.capacita > 0 ? r.capacita : pieno + 2);
}

// What leaving the field, for altro, makes of each text.
inline void VerificaUscite(QWidget *w, const RigaCampo &r, QWidget *altro)
{
    for (const auto &[prima, dopo] : r.uscite) {
        Entra(w);
        ScriviTesto(w, prima);
        Entra(altro);
        QCOMPARE(TestoDi(w), dopo);
    }
}

// The hint bar over the control: its own sentence, emptied by a background, left alone by a
// field.
inline void VerificaSuggerimento(QWidget *modulo, QWidget *w, const RigaCampo &r,
                                 std::optional<QPointF> dove = QPointF(2, 2))
{
    auto *info = modulo->findChild<QLabel *>(QStringLiteral("panInfo"));
    if (!info) {
        QVERIFY2(r.suggerimento.isEmpty() && !r.sfondo, "manca panInfo");
        return;
    }
    if (r.suggerimento.isEmpty() && !r.sfondo && !r.campo) return;
    const QString prima = QStringLiteral("-");
    info->setText(prima);
    Sorvola(w, dove);
    QCOMPARE(info->text(), !r.suggerimento.isEmpty() ? r.suggerimento
                           : r.sfondo                ? QString()
                                                     : prima);
}

// A picture that writes into a field: the focus stays in altro.
inline void VerificaBersaglio(QWidget *modulo, QWidget *w, const RigaCampo &r, QWidget *altro)
{
    if (r.bersaglio.isEmpty()) return;
    auto *b = qobject_cast<QAbstractButton *>(w);
    QVERIFY(b);
    auto *dove = modulo->findChild<QWidget *>(r.bersaglio);
    QVERIFY(dove);
    ScriviTesto(dove, QStringLiteral("vecchio testo"));
    Entra(altro);
    b->click();
    QCOMPARE(TestoDi(dove), r.dopoClic);
    QCOMPARE(Fuoco(), altro->objectName());
}

// The button beside the field: out of the tab order, to its right on the same line, its
// hint and what its click does; the field's text stays.
inline void VerificaPulsante(QWidget *modulo, BancoEditori &b, QWidget *w, const RigaCampo &r)
{
    if (r.pulsante.isEmpty()) return;
    QWidget *p = modulo->findChild<QWidget *>(r.pulsante);
    QVERIFY2(p, qPrintable(r.pulsante));
    QCOMPARE(p->focusPolicy(), Qt::NoFocus);
    QVERIFY2(Accanto(w, p, 0), qPrintable(r.pulsante));
    RigaCampo suo;
    suo.suggerimento = r.suggerimentoPulsante;
    VerificaSuggerimento(modulo, p, suo);
    QCOMPARE(EffettoPulsante(modulo, b, r.pulsante), r.effetto);
    QCOMPARE(TestoDi(w), r.uscita);
}

// --- The whole row. ---

// Row r in finestra; altrove is a field outside the row the focus can go to.
inline void Verifica(QWidget *finestra, const RigaCampo &r, const QString &altrove)
{
    auto *w = finestra->findChild<QWidget *>(r.controllo);
    QVERIFY2(w, qPrintable(r.controllo));
    if (r.campo || !r.suggerimento.isEmpty() || !r.bersaglio.isEmpty())
        QVERIFY2(w->isVisible(), qPrintable(r.controllo + QStringLiteral(" non visibile")));
    auto *altro = finestra->findChild<QWidget *>(altrove);
    QVERIFY(altro);

    VerificaDidascalia(finestra, r);
    if (QTest::currentTestFailed()) return;
    VerificaIniziale(w, r);
    if (QTest::currentTestFailed()) return;
    VerificaCarattere(w, r.carattere);
    if (QTest::currentTestFailed()) return;
    VerificaVoci(w, r, altro);
    if (QTest::currentTestFailed()) return;
    if (r.campo) {
        VerificaEvidenza(finestra, w, r, altro);
        if (QTest::currentTestFailed()) return;
        VerificaInvio(finestra, w, r);
        if (QTest::currentTestFailed()) return;
        VerificaTab(w, r);
        if (QTest::currentTestFailed()) return;
    }
    if (Linea(w)) {
        VerificaAllineamento(w, r);
        if (QTest::currentTestFailed()) return;
        VerificaDigitazione(w, r);
        if (QTest::currentTestFailed()) return;
        VerificaCapacita(w, r);
        if (QTest::currentTestFailed()) return;
        VerificaUscite(w, r, altro);
        if (QTest::currentTestFailed()) return;
        ScriviTesto(w, QString());
    }
    VerificaSuggerimento(finestra, w, r, std::nullopt);
    if (QTest::currentTestFailed()) return;
    VerificaBersaglio(finestra, w, r, altro);
}

// A registry card's row, the card shown afresh and active: every field lights alone, keeps
// the bar's last hint, and Return moves the highlight on.
inline void VerificaScheda(QWidget *f, BancoEditori &b, const RigaCampo &r)
{
    QWidget *campo = f->findChild<QWidget *>(r.controllo);
    QVERIFY2(campo, qPrintable(r.controllo));
    VerificaDidascalia(f, r);
    if (QTest::currentTestFailed()) return;
    VerificaCarattere(campo, r.carattere);
    if (QTest::currentTestFailed()) return;
    VerificaEvidenza(f, campo, r, nullptr, true);
    if (QTest::currentTestFailed()) return;
    VerificaDigitazione(campo, r);
    if (QTest::currentTestFailed()) return;
    VerificaCapacita(campo, r);
    if (QTest::currentTestFailed()) return;
    // The field has no hint: the bar keeps the last one.
    Sorvola(f->findChild<QWidget *>("cmdSalva"));
    QVERIFY(!Testo(f, "panInfo").isEmpty());
    VerificaSuggerimento(f, campo, r);
    if (QTest::currentTestFailed()) return;
    VerificaTab(campo, r);
    if (QTest::currentTestFailed()) return;
    Entra(campo);
    VerificaInvio(f, campo, r, true);
    if (QTest::currentTestFailed()) return;
    VerificaPulsante(f, b, campo, r);
}

// The registry cards' rows: a field with its caption above, lit alone while focused.
inline RigaCampo CampoScheda(const char *controllo, const char *didascalia, int capacita,
                             const char *invio, const char *tab, const char *digitato,
                             const char *atteso, const char *caricato, const char *uscita,
                             const char *pulsante = "", const char *suggerimento = "",
                             const char *effetto = "")
{
    RigaCampo r;
    r.controllo = QString::fromLatin1(controllo);
    r.didascalia = QString::fromUtf8(didascalia);
    r.capacita = capacita;
    // The digits-only fields are filled with digits.
    for (const char *cifre : {"txtCapRes", "txtCarta", "txtPartitaIva"})
        if (r.controllo == QLatin1String(cifre)) r.riempi = u'7';
    if (r.riempi != u'7') r.riempi = u'K';
    r.campo = r.evidenzia = true;
    r.invio = QString::fromLatin1(invio);
    r.tab = QString::fromLatin1(tab);
    r.digitato = QString::fromUtf8(digitato);
    r.atteso = QString::fromUtf8(atteso);
    r.caricato = QString::fromUtf8(caricato);
    r.uscita = QString::fromUtf8(uscita);
    r.pulsante = QString::fromLatin1(pulsante);
    r.suggerimentoPulsante = QString::fromUtf8(suggerimento);
    r.effetto = QString::fromUtf8(effetto);
    return r;
}
// A background of the form: hovering it empties the hint bar.
inline void VerificaSfondo(QWidget *modulo, const QString &nome)
{
    QWidget *w = modulo->findChild<QWidget *>(nome);
    QVERIFY2(w, qPrintable(nome));
    RigaCampo r;
    r.controllo = nome;
    r.sfondo = true;
    VerificaSuggerimento(modulo, w, r);
}

// At most one field is lit, also after the focus went to another window: types in campo,
// presses comando (a dialog it opens is closed at once; an editor it hides is shown again as
// the start menu does), checks that only acceso is lit, then that entering poi lights poi's
// highlight alone.
inline void VerificaUnaSolaEvidenza(Finestra *modulo, BancoEditori &banco, const QString &campo,
                                    const QString &comando, const QString &acceso,
                                    const QString &poi)
{
    QWidget *w = modulo->findChild<QWidget *>(campo);
    QVERIFY2(w, qPrintable(campo));
    w->setFocus(Qt::MouseFocusReason);
    Digita(w, QStringLiteral("x"));
    QTimer::singleShot(0, modulo, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) d->reject();
    });
    Clic(modulo, comando);
    if (!modulo->isVisible()) banco.mostra(modulo);
    // The desktop gives the editor back its activation when the dialog closes; the offscreen
    // screen does not.
    if (QApplication::activeWindow() != modulo) QApplication::setActiveWindow(modulo);
    QTest::qWait(10);
    QCOMPARE(Evidenziati(modulo).join(QLatin1Char(',')), acceso);
    QWidget *dopo = modulo->findChild<QWidget *>(poi);
    QVERIFY2(dopo, qPrintable(poi));
    dopo->setFocus(Qt::MouseFocusReason);
    QCOMPARE(Evidenziati(modulo), QStringList{Evidenza(poi)});
}
} // namespace TabellaCampi
