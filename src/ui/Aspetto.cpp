#include "ui/Aspetto.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace
{
// A frame that paints its styled background and border on another widget's painter, as it
// would paint them on itself.
class Modello : public QFrame
{
public:
    using QFrame::QFrame;
    void dipingi(QPainter *p, const QSize &dimensione)
    {
        if (size() != dimensione) resize(dimensione);
        QStyleOption opt;
        opt.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &opt, p, this);
        drawFrame(p);
    }
};

// The hidden frames carrying each sheet, shared by every window, inside one hidden holder that
// goes with the application.
QHash<QString, Modello *> &Modelli()
{
    static QHash<QString, Modello *> m;
    return m;
}

Modello *ModelloDi(const QString &foglio)
{
    static QWidget *deposito = nullptr;
    if (!deposito) {
        deposito = new QWidget;
        deposito->setAttribute(Qt::WA_DontShowOnScreen);
        qAddPostRoutine([] {
            delete deposito;
            deposito = nullptr;
            Modelli().clear();
        });
    }
    Modello *&f = Modelli()[foglio];
    if (!f) {
        f = new Modello(deposito);
        f->setStyleSheet(foglio);
        f->ensurePolished();
    }
    return f;
}

// Draws the sheet's frame under whatever the widget itself paints.
class DisegnoFoglio : public QObject
{
public:
    DisegnoFoglio(QWidget *w, Modello *modello) : QObject(w), m_modello(modello)
    {
        w->setContentsMargins(modello->contentsMargins());
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A frame sets its margins again from its own (missing) border on a style change.
        if (e->type() == QEvent::ContentsRectChange) {
            auto *w = static_cast<QWidget *>(o);
            if (w->contentsMargins() != m_modello->contentsMargins())
                w->setContentsMargins(m_modello->contentsMargins());
        } else if (e->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(o);
            QPainter p(w);
            m_modello->dipingi(&p, w->size());
        }
        return false;
    }

private:
    Modello *m_modello;
};
} // namespace

void Aspetto::Foglio(QWidget *w, const QString &foglio)
{
    // The sheet's border is the model's frame width, so w's contents keep their place.
    new DisegnoFoglio(w, ModelloDi(foglio));
    // Under a sheet the widgets inside w took the application's palette, not the window's.
    QPalette tavolozza = QApplication::palette();
    tavolozza.setResolveMask(~QPalette::ResolveMask(0));
    w->setPalette(tavolozza);
}

void Aspetto::ColoreTesto(QWidget *w, const QColor &colore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colore);
    pal.setColor(QPalette::Text, colore);
    w->setPalette(pal);
}

void Aspetto::Fondo(QWidget *w, const QColor &colore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colore);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void Aspetto::Grassetto(QWidget *w, int spaziatura)
{
    QFont f = w->font();
    f.setBold(true);
    if (spaziatura) f.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
    w->setFont(f);
}

void Aspetto::Sfumatura(QWidget *w, const QColor &da, const QColor &a)
{
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, da);
    g.setColorAt(1, a);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QFont Aspetto::Carattere(const QString &famiglia, qreal punti, bool grassetto)
{
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

QFont Aspetto::CaratterePixel(const QString &famiglia, int pixel, bool grassetto)
{
    QFont f(famiglia);
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

int Aspetto::LarghezzaPer(const QWidget *w, const QString &testo)
{
    const QFontMetrics fm(w->font());
    const int largo = fm.horizontalAdvance(testo);
    auto dentroLinea = [&](const QLineEdit *e) {
        // A line edit keeps 2 pixels on each side, and room for the cursor after the text.
        const QMargins m = e->textMargins();
        const int cursore = e->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, e);
        return QSize(largo + 1 + cursore + 4 + m.left() + m.right(), fm.height());
    };
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        if (!c->lineEdit()) return largo;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = true;
        o.frame = c->hasFrame();
        return c->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &o, dentroLinea(c->lineEdit()), c)
            .width();
    }
    if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        o.midLineWidth = 0;
        o.state |= QStyle::State_Sunken;
        return e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, dentroLinea(e), e).width();
    }
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // A label draws inside its contents margins (its frame included) and its margin; a
        // framed label without an indent of its own indents its text by half an "x".
        const QMargins cornice = l->contentsMargins();
        const int rientro = l->indent() >= 0      ? l->indent()
                            : l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                                                  : 0;
        return largo + cornice.left() + cornice.right() + 2 * l->margin() + rientro;
    }
    return largo;
}

void Aspetto::LargoPer(QWidget *w, const QString &campione)
{
    if (!campione.isEmpty()) w->setMinimumWidth(LarghezzaPer(w, campione));
}
