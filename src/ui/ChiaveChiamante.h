#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

// The caller key. A dialog that serves several windows is told who opened it by a key word
// in its hidden label lblMemory. On a result it looks the trimmed key up in its key table
// (exact case: "Scadenzario" and "scadenzario" differ) and writes the result into named
// controls of the caller's registered window. Nothing else passes back.

// One value for one control.
struct ValoreControllo {
    QString controllo;
    QString valore;
};

// One row of a key table: for chiave, the registered window finestra receives, in each
// control, the result value named valore (a name in the dialog's Risultato).
struct VoceChiave {
    QString chiave;
    QString finestra;
    QList<ValoreControllo> campi; // {target control, name of the result value}
};

// The values a dialog produced, by name.
using Risultato = QHash<QString, QString>;

// Writes valore into the control nome of finestra, whatever its kind: line edit, editable
// combo (its text), other combo (the matching entry), label, plain-text memo, or check box
// by the flag rule ("Sì" checks, "No" unchecks, anything else leaves it). False when the
// control does not exist or is of another kind (a debug build warns about a missing one).
bool ScriviNelControllo(QWidget *finestra, const QString &nome, const QString &valore);

// The same on the registered window nomeFinestra.
bool ScriviNellaFinestra(const QString &nomeFinestra, const QString &nome, const QString &valore);

// The text of control nome of finestra (line edit, combo, label, memo; a check box gives
// "Sì" or "No"); the empty text when there is no such control.
QString LeggiDalControllo(QWidget *finestra, const QString &nome);

// The same on the registered window nomeFinestra (empty when it is not registered).
QString LeggiDallaFinestra(const QString &nomeFinestra, const QString &nome);

// The control nome of the registered window nomeFinestra, or nullptr: the one way a window
// reaches another window's widget. A debug build warns when the window name is not registered
// or the window has no such control.
QWidget *ControlloDellaFinestra(const QString &nomeFinestra, const QString &nome);
template <class T> T *ControlloDellaFinestra(const QString &nomeFinestra, const QString &nome)
{
    return qobject_cast<T *>(ControlloDellaFinestra(nomeFinestra, nome));
}

// Compares the trimmed chiave with every row of the table, each on its own, and for each
// matching row writes the named result values, trimmed (unless rifila is false), into the
// row's window. A value name missing from risultato writes the empty text. A row that writes
// lblPosizione has loaded a record, and its editor is told so (AvvisaSchedaCaricata).
// Returns true when some row matched.
bool ScriviPerChiave(const QString &chiave, const QList<VoceChiave> &tabella,
                     const Risultato &risultato, bool rifila = true);
