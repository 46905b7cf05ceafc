/*
 * Reads and writes controls of windows by object name, picking the accessor for each widget kind
 * with qobject_cast, and routes a dialog's named results to caller windows through key tables.
 * Every path goes through controllo, which returns null for a null window or an empty name. A
 * failed window lookup therefore turns writes into no-ops and reads into empty text. Debug builds
 * warn about unknown window names and missing controls.
 */
#include "ui/ChiaveChiamante.h"

#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "ui/CaricaScheda.h"
#include "ui/Finestre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace
{
QWidget *controllo(QWidget *finestra, const QString &nome)
{
    if (!finestra || nome.isEmpty()) return nullptr;
    // findChild searches only descendants, so the window is matched against its own name first;
    // this lets a caller address the window itself by name.
    if (finestra->objectName() == nome) return finestra;
    QWidget *w = finestra->findChild<QWidget *>(nome);
#ifndef NDEBUG
    // What the user sees is unchanged; a mistyped name shows up while developing.
    if (!w)
        qWarning("ChiaveChiamante: la finestra %s non ha il controllo %s",
                 qPrintable(finestra->objectName()), qPrintable(nome));
#endif
    return w;
}

// The registered window nome; a debug build warns about a name nobody registered.
QWidget *finestraRegistrata(const QString &nome)
{
    QWidget *w = Finestre::trova(nome);
#ifndef NDEBUG
    // A name listed by Finestre::nomi() whose window is not found gives no warning; only names
    // nobody registered are reported.
    if (!w && !Finestre::nomi().contains(nome))
        qWarning("ChiaveChiamante: nessuna finestra registrata con il nome %s", qPrintable(nome));
#endif
    return w;
}
} // namespace

QWidget *ControlloDellaFinestra(const QString &nomeFinestra, const QString &nome)
{
    return controllo(finestraRegistrata(nomeFinestra), nome);
}

bool ScriviNelControllo(QWidget *finestra, const QString &nome, const QString &valore)
{
    QWidget *w = controllo(finestra, nome);
    // The combo and check-box branches below can leave the control unchanged and still return
    // true; false means only a missing control or an unsupported kind.
    if (!w) return false;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(valore);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable())
            c->setEditText(valore);
        else
            c->setCurrentIndex(c->findText(valore, Qt::MatchExactly));
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(valore);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(valore);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(valore);
    } else if (auto *k = qobject_cast<QCheckBox *>(w)) {
        // Any other value, for example an empty field, leaves the box as it was.
        if (valore == kFlagSi)
            k->setChecked(true);
        else if (valore == kFlagNo)
            k->setChecked(false);
    } else {
        return false;
    }
    return true;
}

bool ScriviNellaFinestra(const QString &nomeFinestra, const QString &nome, const QString &valore)
{
    return ScriviNelControllo(finestraRegistrata(nomeFinestra), nome, valore);
}

QString LeggiDalControllo(QWidget *finestra, const QString &nome)
{
    QWidget *w = controllo(finestra, nome);
    // qobject_cast of a null pointer is null, so a missing control falls through every test to the
    // empty text.
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w)) return m->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(w)) return t->toPlainText();
    // A check box reads back the same flag texts that ScriviNelControllo accepts, so reading a
    // control and writing the value back keeps its state.
    if (auto *k = qobject_cast<QCheckBox *>(w)) return k->isChecked() ? kFlagSi : kFlagNo;
    return QString();
}

QString LeggiDallaFinestra(const QString &nomeFinestra, const QString &nome)
{
    return LeggiDalControllo(finestraRegistrata(nomeFinestra), nome);
}

bool ScriviPerChiave(const QString &chiave, const QList<VoceChiave> &tabella,
                     const Risultato &risultato, bool rifila)
{
    // Only the incoming key is trimmed; table keys are compared exactly as written, case included.
    const QString k = Rifila(chiave);
    bool trovata = false;
    for (const VoceChiave &voce : tabella) {
        // The loop does not stop at the first match, so duplicate keys each write to their own
        // window.
        if (voce.chiave != k) continue;
        trovata = true;
        // For a window that is not found, bersaglio is null: every write below does nothing, and
        // the notice is skipped because dynamic_cast of null is null.
        QWidget *bersaglio = finestraRegistrata(voce.finestra);
        bool caricata = false;
        for (const ValoreControllo &c : voce.campi) {
            const QString valore = risultato.value(c.valore);
            ScriviNelControllo(bersaglio, c.controllo, rifila ? Rifila(valore) : valore);
            // Writing lblPosizione marks a record load, as in CaricaScheda, which writes the
            // position just before the same notice.
            caricata = caricata || c.controllo == u"lblPosizione";
        }
        // The notice follows all of the row's writes, so the form sees the complete record.
        if (caricata) AvvisaSchedaCaricata(bersaglio);
    }
    return trovata;
}
