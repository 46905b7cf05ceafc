#include "ui/ComportamentoCampo.h"

#include "common/Numeri.h"
#include "ui/Protezione.h"
#include "ui/RettangoloEvidenza.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace
{
bool motivoIgnorato(Qt::FocusReason r)
{
    // Focus lost to a message box, another window or a popup is not leaving the field.
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
}
} // namespace

ComportamentoCampo::ComportamentoCampo(QWidget *campo, const CampoModulo &riga, QWidget *modulo)
    : QObject(campo), m_campo(campo), m_riga(riga), m_modulo(modulo)
{
    if (riga.evidenzia) {
        m_evidenza = RettangoloEvidenza::di(campo);
        if (m_evidenza) m_evidenza->setVisible(campo->hasFocus());
    }
    if (QLineEdit *ed = editor(); ed && riga.allineamento) ed->setAlignment(riga.allineamento);
    campo->installEventFilter(this);
    // A combo's mouse events (context menu, drop, middle click) reach its line edit.
    if (QLineEdit *ed = editor(); ed && ed != campo) ed->installEventFilter(this);
}

QLineEdit *ComportamentoCampo::editor() const
{
    if (auto *e = qobject_cast<QLineEdit *>(m_campo)) return e;
    if (auto *c = qobject_cast<QComboBox *>(m_campo)) return c->lineEdit();
    return nullptr;
}

void ComportamentoCampo::applica(Trasformazione t)
{
    QLineEdit *e = editor();
    if (!e || t == Trasformazione::Nessuna) return;
    const QString vecchio = e->text();
    const QString nuovo = Trasforma(vecchio, t);
    if (nuovo == vecchio) return;
    int pos = e->cursorPosition();
    if (t == Trasformazione::Rifila || t == Trasformazione::RifilaMaiuscolo) {
        int iniziali = 0;
        while (iniziali < vecchio.size() && vecchio.at(iniziali).unicode() <= 0x20)
            ++iniziali;
        pos -= qMin(pos, iniziali);
    }
    e->setText(nuovo);
    e->setCursorPosition(qBound(0, pos, int(nuovo.size())));
}

bool ComportamentoCampo::tastoPremuto(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    if (TastoInvio(*e)) {
        if (m_riga.successivo.isEmpty() || !m_modulo) return false;
        if (auto *prossimo = m_modulo->findChild<QWidget *>(m_riga.successivo))
            prossimo->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (m_riga.filtro == Filtro::Combo &&
        (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)) {
        if (QLineEdit *ed = editor(); ed && !ed->isReadOnly()) ed->clear();
        return true;
    }
    if (!TastoAmmesso(m_riga.filtro, *e)) return true;

    QLineEdit *ed = editor();
    if (ed && e->matches(QKeySequence::Paste)) {
        if (!ed->isReadOnly()) incolla(QApplication::clipboard()->text());
        return true;
    }
    if (ed && m_riga.capacita > 0) {
        const qsizetype resta = m_riga.capacita - (ed->text().size() - ed->selectedText().size());
        const QString t = e->text();
        if (!t.isEmpty() && t.at(0).unicode() >= 0x20 && t.at(0).unicode() != 0x7f &&
            !(e->modifiers() & Qt::ControlModifier) && t.size() > resta)
            return true;
    }

    if (m_riga.inDigitazione != Trasformazione::Nessuna && ed) {
        // Let the field handle the key first, then rewrite what it typed, so that every
        // change signal ends with the final text.
        const QString prima = ed->text();
        static_cast<QObject *>(m_campo)->event(e);
        if (ed->text() != prima) applica(m_riga.inDigitazione);
        return true;
    }
    return false;
}

bool ComportamentoCampo::testoComposto(QInputMethodEvent *e)
{
    const QString testo = e->commitString();
    if (testo.isEmpty()) return false;
    for (const QChar c : testo) {
        const QKeyEvent finto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        if (!TastoAmmesso(m_riga.filtro, finto)) return true;
    }
    QLineEdit *ed = editor();
    if (ed && m_riga.capacita > 0 &&
        ed->text().size() - ed->selectedText().size() + testo.size() > m_riga.capacita)
        return true;
    if (m_riga.inDigitazione != Trasformazione::Nessuna && ed) {
        const QString prima = ed->text();
        static_cast<QObject *>(m_campo)->event(e);
        if (ed->text() != prima) applica(m_riga.inDigitazione);
        return true;
    }
    return false;
}

void ComportamentoCampo::incolla(const QString &testo)
{
    QLineEdit *ed = editor();
    if (!ed || ed->isReadOnly()) return;
    QString t = FiltraTestoIncollato(testo, m_riga.filtro);
    if (m_riga.capacita > 0) {
        // Paste only what fits.
        const qsizetype resta = m_riga.capacita - (ed->text().size() - ed->selectedText().size());
        t = t.left(qMax<qsizetype>(0, resta));
    }
    // Nothing left to insert: like a swallowed key, the selection stays as it is.
    if (t.isEmpty()) return;
    ed->insert(t);
    applica(m_riga.inDigitazione);
}

bool ComportamentoCampo::menuContestuale(QContextMenuEvent *e)
{
    QLineEdit *ed = editor();
    if (!ed || (ed == m_campo && ed->contextMenuPolicy() != Qt::DefaultContextMenu)) return false;
    QMenu *menu = ed->createStandardContextMenu();
    if (!menu) return false;
    // The menu's own Paste inserts the clipboard unfiltered: send it through the field.
    bool trovato = false;
    for (QAction *a : menu->actions()) {
        const bool incollaVoce =
            QObject::disconnect(a, &QAction::triggered, ed, &QLineEdit::paste) ||
            QObject::disconnect(a, SIGNAL(triggered()), ed, SLOT(paste())) ||
            QObject::disconnect(a, SIGNAL(triggered(bool)), ed, SLOT(paste()));
        if (!incollaVoce) continue;
        trovato = true;
        connect(a, &QAction::triggered, this, [this] {
            Protetto([this] { incolla(QApplication::clipboard()->text()); }, m_campo);
        });
    }
    if (!trovato) {
        // A toolkit whose menu we cannot rewire gets no Paste entry rather than an
        // unfiltered one.
        const QString scorciatoia =
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction *a : menu->actions())
            if (!scorciatoia.isEmpty() && a->text().endsWith(u'\t' + scorciatoia))
                a->setVisible(false);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
}

bool ComportamentoCampo::rilascio(QDropEvent *e)
{
    QLineEdit *ed = editor();
    // Moving text inside the field itself brings nothing new into it.
    if (!ed || ed->isReadOnly() || e->source() == ed || !e->mimeData() || !e->mimeData()->hasText())
        return false;
    const QString grezzo = e->mimeData()->text();
    QString t = FiltraTestoIncollato(grezzo, m_riga.filtro);
    if (m_riga.capacita > 0) t = t.left(qMax<qsizetype>(0, m_riga.capacita - ed->text().size()));
    if (t.isEmpty()) {
        e->ignore();
        return true;
    }
    if (t != grezzo) {
        // Let the field drop the filtered text in place of the original.
        QMimeData filtrato;
        filtrato.setText(t);
        QDropEvent copia(e->position(), e->possibleActions(), &filtrato, e->buttons(),
                         e->modifiers());
        copia.setDropAction(e->dropAction());
        static_cast<QObject *>(ed)->event(&copia);
        e->setDropAction(copia.dropAction());
        e->setAccepted(copia.isAccepted());
    } else {
        static_cast<QObject *>(ed)->event(e);
    }
    applica(m_riga.inDigitazione);
    return true;
}

bool ComportamentoCampo::eventoEditor(QEvent *e)
{
    bool mangiato = false;
    switch (e->type()) {
    case QEvent::ContextMenu:
        Protetto([&] { mangiato = menuContestuale(static_cast<QContextMenuEvent *>(e)); }, m_campo);
        // Accepted, or it travels on to the parent, which may open a menu of its own.
        if (mangiato) e->accept();
        return mangiato;
    case QEvent::Drop:
        Protetto([&] { mangiato = rilascio(static_cast<QDropEvent *>(e)); }, m_campo);
        return mangiato;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the system has one.
        auto *m = static_cast<QMouseEvent *>(e);
        QLineEdit *ed = editor();
        if (m->button() != Qt::MiddleButton || !ed || ed->isReadOnly() ||
            !QApplication::clipboard()->supportsSelection())
            return false;
        Protetto(
            [&] {
                ed->deselect();
                incolla(QApplication::clipboard()->text(QClipboard::Selection));
            },
            m_campo);
        return true;
    }
    default:
        return false;
    }
}

void ComportamentoCampo::entrata(bool azzera)
{
    if (azzera && m_riga.azzeraScelta) {
        if (auto *c = qobject_cast<QComboBox *>(m_campo)) {
            // The text stays as it is; no handler hears of the change.
            const QString testo = c->currentText();
            const QSignalBlocker blocco(c);
            c->setCurrentIndex(-1);
            if (c->isEditable()) c->setEditText(testo);
        }
    }
    if (m_evidenza) m_evidenza->show();
}

void ComportamentoCampo::attendiRitorno()
{
    if (m_attesa) return;
    // While its window is inactive, moving the focus inside it sends no focus events: the
    // field would never hear that it was left. The next focus change inside its window tells.
    m_attesa = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *ora) {
        if (!ora || ora->window() != m_campo->window()) return;
        if (ora != m_campo && !m_campo->isAncestorOf(ora) && m_evidenza) m_evidenza->hide();
        fineAttesa();
    });
}

void ComportamentoCampo::fineAttesa()
{
    if (m_attesa) disconnect(m_attesa);
    m_attesa = {};
}

void ComportamentoCampo::uscita()
{
    if (m_evidenza) m_evidenza->hide();
    QLineEdit *e = editor();
    if (!e) return;
    switch (m_riga.normalizza.tipo) {
    case Normalizzatore::Tipo::Importo:
        e->setText(NormalizzaImporto(e->text(), m_riga.normalizza.decimali,
                                     m_riga.normalizza.seVuoto, m_riga.normalizza.seErrore));
        break;
    case Normalizzatore::Tipo::Intero:
        e->setText(NormalizzaIntero(e->text(), m_riga.normalizza.seVuoto));
        break;
    case Normalizzatore::Tipo::Quantita:
        e->setText(NormalizzaQuantita(e->text(), m_riga.normalizza.seErrore));
        break;
    case Normalizzatore::Tipo::SoloCifre: {
        // The untrimmed text: a pasted number with a blank in front is not digits only.
        const QString t = e->text();
        for (const QChar c : t)
            if (c < u'0' || c > u'9') {
                e->setText(m_riga.normalizza.seErrore);
                break;
            }
        break;
    }
    case Normalizzatore::Tipo::Nessuno:
        break;
    }
    applica(m_riga.inUscita);
}

bool ComportamentoCampo::eventFilter(QObject *obj, QEvent *e)
{
    QLineEdit *ed = editor();
    if (obj != m_campo) return ed && obj == ed ? eventoEditor(e) : false;
    bool mangiato = false;
    switch (e->type()) {
    case QEvent::ContextMenu:
        // A combo opens its line edit's menu itself, past the line edit's filters.
        return eventoEditor(e);
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
        return obj == ed ? eventoEditor(e) : false;
    case QEvent::KeyPress:
        Protetto([&] { mangiato = tastoPremuto(static_cast<QKeyEvent *>(e)); }, m_campo);
        if (mangiato) e->accept();
        return mangiato;
    case QEvent::InputMethod:
        // Text composed by an input method (dead keys, compose) passes the same filters.
        Protetto([&] { mangiato = testoComposto(static_cast<QInputMethodEvent *>(e)); }, m_campo);
        return mangiato;
    case QEvent::KeyRelease:
        if (m_riga.alRilascio != Trasformazione::Nessuna)
            Protetto([&] { applica(m_riga.alRilascio); }, m_campo);
        return false;
    case QEvent::FocusIn: {
        // Coming back from a message box or a popup lights the field again but is not
        // entering it anew.
        const bool nuovo = !motivoIgnorato(static_cast<QFocusEvent *>(e)->reason());
        fineAttesa();
        Protetto([&] { entrata(nuovo); }, m_campo);
        return false;
    }
    case QEvent::FocusOut:
        // Focus lost to another window is not leaving the field (no normaliser runs), but the
        // highlight must still go if the field is left while that window is in front.
        if (motivoIgnorato(static_cast<QFocusEvent *>(e)->reason())) {
            Protetto([&] { attendiRitorno(); }, m_campo);
        } else {
            fineAttesa();
            Protetto([&] { uscita(); }, m_campo);
        }
        return false;
    default:
        return false;
    }
}
