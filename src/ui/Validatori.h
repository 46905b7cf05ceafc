#pragma once

#include <QString>

class QWidget;

// The check dialogs opened from an editor's buttons beside its identifier fields.
enum class Validatore { CodFisc, PartitaIva, Carta, Iban };

// Opens the check dialog of `tipo` with the editor as owner, its input filled with the trimmed
// field text, shown modally and freed. A tax-code button whose trimmed text is not empty and
// all digits opens the VAT-number check instead. Nothing is written back into the editor.
void ApriValidatore(QWidget *editor, Validatore tipo, const QString &testoCampo);
