#pragma once

#include <QString>

#include <functional>

class QWidget;

// The report layer's own error display (a printer that is missing or not valid, a PDF file
// that cannot be written). The layer sits below the message dialogs of the windows, so the
// program installs them here at start-up; tests install a recorder. By default a plain
// critical message box with the caption "Errore".
using SegnalatoreErrori = std::function<void(QWidget *finestra, const QString &testo)>;

void ImpostaSegnalatoreErrori(SegnalatoreErrori segnalatore); // empty restores the default

// The program's own display, used while no segnalatore above is installed: start-up routes
// the layer's errors to the windows' message dialogs. Empty restores the plain message box.
void ImpostaSegnalatorePredefinito(SegnalatoreErrori segnalatore);
void SegnalaErroreReport(QWidget *finestra, const QString &testo);
