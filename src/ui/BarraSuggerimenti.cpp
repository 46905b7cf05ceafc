#include "ui/BarraSuggerimenti.h"

#include "ui/Aspetto.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

BarraSuggerimenti::BarraSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                                     const QStringList &sfondi)
    : QObject(modulo), m_modulo(modulo)
{
    m_sfondi.insert(modulo);
    modulo->setMouseTracking(true);
    modulo->installEventFilter(this);
    if (QLabel *bar = barra()) m_testoIniziale = bar->text();
    aggiungi(suggerimenti, sfondi);
}

void BarraSuggerimenti::aggiungi(const QList<Suggerimento> &suggerimenti, const QStringList &sfondi)
{
    for (const Suggerimento &s : suggerimenti) {
        auto *w = m_modulo->findChild<QWidget *>(s.controllo);
        if (!w) {
            qWarning("Suggerimento: controllo %s assente", qPrintable(s.controllo));
            continue;
        }
        m_frasi.insert(w, s.frase);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (const QString &nome : sfondi) {
        auto *w = m_modulo->findChild<QWidget *>(nome);
        if (!w) {
            qWarning("Suggerimento: sfondo %s assente", qPrintable(nome));
            continue;
        }
        m_sfondi.insert(w);
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    adatta();
}

QList<std::pair<QWidget *, QString>> BarraSuggerimenti::frasi() const
{
    QList<std::pair<QWidget *, QString>> elenco;
    for (auto it = m_frasi.cbegin(); it != m_frasi.cend(); ++it)
        elenco.append({static_cast<QWidget *>(it.key()), it.value()});
    return elenco;
}

QLabel *BarraSuggerimenti::barra() const
{
    return m_modulo ? m_modulo->findChild<QLabel *>(QStringLiteral("panInfo")) : nullptr;
}

int BarraSuggerimenti::larghezzaNecessaria() const
{
    QLabel *bar = barra();
    if (!bar) return 0;
    int larghezza = ::Aspetto::LarghezzaPer(bar, m_testoIniziale);
    for (const QString &frase : m_frasi)
        larghezza = std::max(larghezza, ::Aspetto::LarghezzaPer(bar, frase));
    return larghezza;
}

void BarraSuggerimenti::adatta()
{
    QLabel *bar = barra();
    if (!bar) return;
    if (bar != m_barra) {
        m_barra = bar;
        // A new font (or style) changes the sentences' widths.
        bar->installEventFilter(this);
        // The sentence on show must not size the bar, or a long hint would push what lies
        // beside it; the widest sentence does, once.
        QSizePolicy politica = bar->sizePolicy();
        politica.setHorizontalPolicy(QSizePolicy::Ignored);
        bar->setSizePolicy(politica);
    }
    const int larghezza = larghezzaNecessaria();
    if (bar->minimumWidth() != larghezza) bar->setMinimumWidth(larghezza);
}

void BarraSuggerimenti::scrivi(const QString &testo)
{
    if (QLabel *bar = barra()) bar->setText(testo);
}

bool BarraSuggerimenti::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == m_barra && (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)) {
        Protetto([&] { adatta(); }, m_modulo.data());
        return false;
    }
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
