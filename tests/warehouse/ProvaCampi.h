#pragma once

// Reading a form's fields the way its user meets them: the caption above a field, the
// highlights lit, what typing inserts, where Return and Tab lead, the hint a hover shows.
// The editors' and dialogs' table tests walk their rows with these.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace ProvaCampi
{
inline QLineEdit *Linea(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e;
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->lineEdit();
    return nullptr;
}

inline QString TestoDi(QWidget *w)
{
    QLineEdit *e = Linea(w);
    return e ? e->text() : QStringLiteral("(non è un campo)");
}

// The caption a card puts above a field: "lbl" or "tit" and the name without "txt".
inline QString Didascalia(QWidget *modulo, const QString &controllo)
{
    for (const char *prefisso : {"lbl", "tit"})
        if (auto *l = modulo->findChild<QLabel *>(QLatin1String(prefisso) + controllo.mid(3)))
            return l->text();
    return QStringLiteral("(nessuna didascalia)");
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
    auto *r = modulo->findChild<QWidget *>(QStringLiteral("eff") + controllo.mid(3));
    return r && r->isVisible();
}

// Types each character as a key press of its own.
inline void Batti(QWidget *w, const QString &testo)
{
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

// Empties the field and types campione into it, as the user would after selecting all.
inline void Riscrivi(QWidget *w, const QString &campione)
{
    Linea(w)->clear();
    Batti(w, campione);
}

// The name of the widget that has the focus after key is pressed in w.
inline QString FuocoDopo(QWidget *w, Qt::Key tasto)
{
    QTest::keyClick(w, tasto);
    QWidget *f = QApplication::focusWidget();
    // An editable combo's line edit stands for its combo.
    if (f && f->objectName().isEmpty() && qobject_cast<QComboBox *>(f->parentWidget()))
        f = f->parentWidget();
    return f ? f->objectName() : QStringLiteral("(nessuno)");
}

// Moves the mouse over w, as MostraSuggerimento hears it.
inline void Sorvola(QWidget *w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Text right, centre or left, as the tables name it.
inline QString Allineamento(QWidget *w)
{
    const Qt::Alignment a = Linea(w)->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) return QStringLiteral("destra");
    if (a & Qt::AlignHCenter) return QStringLiteral("centro");
    return QStringLiteral("sinistra");
}

// True when b lies on the same line as campo, after it (a button beside a field).
inline bool Accanto(QWidget *campo, QWidget *b)
{
    const QRect rc(campo->mapTo(campo->window(), QPoint(0, 0)), campo->size());
    const QRect rb(b->mapTo(b->window(), QPoint(0, 0)), b->size());
    const bool stessaRiga = rb.top() < rc.bottom() && rb.bottom() > rc.top();
    return stessaRiga && rb.left() >= rc.right() - 2 && rb.left() - rc.right() < 200;
}
} // namespace ProvaCampi
