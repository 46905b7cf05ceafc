#pragma once

#include <QString>

class QWidget;
class Scheda;

// Loads a record into its editor window: every field of the record's layout, trimmed, into
// the control the layout names (a flag by the flag rule), and the record's 1-based position
// into the editor's lblPosizione. An editor that has more to do after a load (buttons that
// depend on the loaded values) hears of it through the record logic's hook
// (LogicaScheda::SchedaCaricata).
void CaricaScheda(QWidget *editor, const Scheda &scheda, qint64 posizione);

// Tells an editor on the record logic that a record was written into its controls.
void AvvisaSchedaCaricata(QWidget *editor);

// The same on the registered window nomeFinestra; false when there is no such window.
bool CaricaScheda(const QString &nomeFinestra, const Scheda &scheda, qint64 posizione);
