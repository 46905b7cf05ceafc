#include "ui/BarraSuggerimenti.h"

#include "ui/Protezione.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

BarraSuggerimenti::BarraSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                                     const QStringList &sfondi)
    : QObject(modulo), m_modulo(modulo)
{
    for (const Suggerimento &s : suggerimenti) {
        auto *w = modulo->findChild<QWidget *>(s.controllo);
        if (!w) {
            qWarning("Suggerimento: controllo %s assente", qPrintable(s.controllo));
            continue;
        }
        m_frasi.insert(w, s.frase);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    m_sfondi.insert(modulo);
    modulo->setMouseTracking(true);
    modulo->installEventFilter(this);
    for (const QString &nome : sfondi) {
        auto *w = modulo->findChild<QWidget *>(nome);
        if (!w) {
            qWarning("Suggerimento: sfondo %s assente", qPrintable(nome));
            continue;
        }
        m_sfondi.insert(w);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void BarraSuggerimenti::scrivi(const QString &testo)
{
    if (!m_modulo) return;
    if (auto *bar = m_modulo->findChild<QLabel *>(QStringLiteral("panInfo"))) bar->setText(testo);
}

bool BarraSuggerimenti::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::MouseMove) return false;
    Protetto([&] { mostra(obj, static_cast<QMouseEvent *>(e)); }, m_modulo.data());
    return false;
}

void BarraSuggerimenti::mostra(QObject *obj, QMouseEvent *e)
{
    if (m_frasi.contains(obj)) {
        auto *w = static_cast<QWidget *>(obj);
        if (w->isEnabled()) {
            scrivi(m_frasi.value(obj));
            return;
        }
        // A disabled control takes no mouse: the move belongs to what lies behind it.
        if (m_sfondi.contains(w->parentWidget())) scrivi(QString());
        return;
    }
    if (m_sfondi.contains(obj)) {
        // A move that reached a background by propagation from a child counts only when
        // the pointer is on the background itself (not over an input field or a label) or
        // over a disabled command, which takes no mouse.
        auto *w = static_cast<QWidget *>(obj);
        const QPoint pos = e->position().toPoint();
        QWidget *sotto = w->childAt(pos);
        if (!sotto || m_sfondi.contains(sotto) || (m_frasi.contains(sotto) && !sotto->isEnabled()))
            scrivi(QString());
    }
}
