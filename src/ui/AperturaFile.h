#pragma once

#include <QString>

class QWidget;
class Report;

// After a file was written: asks domanda (Yes and No) and, unless the answer is No, hands the
// path in double quotes to the desktop. True when the file was handed on.
bool ProponiApertura(const QString &percorso, const QString &domanda, QWidget *finestra);

// A prepared report to the PDF file percorso (replaced). Only a file that was written leads
// to the question and to opening it; a failure is shown and asks nothing. True when the file
// was written and handed to the desktop.
bool CreaPdfEApri(const Report &report, const QString &percorso, QWidget *finestra);
