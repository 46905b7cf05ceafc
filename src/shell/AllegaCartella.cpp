/*
 * Defines ApriAllegati, declared in the shell header.
 */
#include "shell/AllegaCartella.h"

void ApriAllegati(QWidget *editor, const QString &chiave)
{
    Q_UNUSED(editor);
    Q_UNUSED(chiave);
}
