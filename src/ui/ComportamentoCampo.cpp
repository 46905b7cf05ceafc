#include "ui/ComportamentoCampo.h"

#include "common/Numeri.h"
#include "ui/Protezione.h"
#include "ui/RettangoloEvidenza.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
    campo->installEventFilter(this);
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
    if (!TastoAmmesso(m_riga.filtro, *e)) return true;

    QLineEdit *ed = editor();
    if (ed && m_riga.capacita > 0) {
        const qsizetype resta = m_riga.capacita - (ed->text().size() - ed->selectedText().size());
        if (e->matches(QKeySequence::Paste)) {
            // Paste only what fits.
            QString incolla = QApplication::clipboard()->text();
            incolla.replace(u'\n', u' ');
            ed->insert(incolla.left(qMax<qsizetype>(0, resta)));
            if (m_riga.inDigitazione != Trasformazione::Nessuna) applica(m_riga.inDigitazione);
            return true;
        }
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
    case Normalizzatore::Tipo::Nessuno:
        break;
    }
    applica(m_riga.inUscita);
}

bool ComportamentoCampo::eventFilter(QObject *obj, QEvent *e)
{
    if (obj != m_campo) return false;
    bool mangiato = false;
    switch (e->type()) {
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
        Protetto([&] { entrata(nuovo); }, m_campo);
        return false;
    }
    case QEvent::FocusOut:
        if (!motivoIgnorato(static_cast<QFocusEvent *>(e)->reason()))
            Protetto([&] { uscita(); }, m_campo);
        return false;
    default:
        return false;
    }
}
