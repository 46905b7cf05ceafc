/*
 * ApriValidatore receives an editor, a validator kind and some text, and uses none of them.
 */
#include "shell/Validatori.h"

void ApriValidatore(QWidget *editor, Validatore tipo, const QString &testoCampo)
{
    Q_UNUSED(editor);
    Q_UNUSED(tipo);
    Q_UNUSED(testoCampo);
}
