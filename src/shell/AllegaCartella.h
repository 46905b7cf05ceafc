#pragma once

#include <QString>

class QWidget;

// Opens the attachments dialog for the editor: the caller key in its lblMemory, its six
// slots filled with the trimmed texts of the editor's lblFile01..03 and lblDesc01..03; the
// dialog writes the slots back into those labels by key.
void ApriAllegati(QWidget *editor, const QString &chiave);
