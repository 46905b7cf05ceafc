/*
 * Writes each record field into the control its layout names, then the record's position into
 * lblPosizione, and only then tells a record-logic form that a record was loaded. The overload
 * taking a window name looks the window up first and returns false when it is not found.
 */
#include "ui/CaricaScheda.h"

#include "common/Tracciato.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Finestre.h"
#include "ui/LogicaScheda.h"

#include <QWidget>

void CaricaScheda(QWidget *editor, const Scheda &scheda, qint64 posizione)
{
    if (!editor) return;
    const Tracciato &t = scheda.tracciato();
    for (int i = 0; i < t.numeroCampi(); ++i) {
        const QString &controllo = t.campo(i).controllo;
        // Fields whose layout names no control are skipped. A false result from
        // ScriviNelControllo, for a missing or unsupported control, is ignored.
        if (!controllo.isEmpty()) ScriviNelControllo(editor, controllo, scheda.testo(i));
    }
    ScriviNelControllo(editor, QStringLiteral("lblPosizione"), QString::number(posizione));
    // The notice comes after every write, so a form reacting to the load finds all fields and the
    // position already in place.
    AvvisaSchedaCaricata(editor);
}

void AvvisaSchedaCaricata(QWidget *editor)
{
    // A form built on the record logic hears of it whatever its layout.
    if (auto *logica = dynamic_cast<LogicaScheda *>(editor)) logica->SchedaCaricata();
}

bool CaricaScheda(const QString &nomeFinestra, const Scheda &scheda, qint64 posizione)
{
    QWidget *w = Finestre::trova(nomeFinestra);
    if (!w) return false;
    CaricaScheda(w, scheda, posizione);
    return true;
}
