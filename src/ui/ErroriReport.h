#pragma once

#include <QString>

#include <functional>

class QWidget;

// The display of a report's failures (a printer that is missing or not valid, a PDF file that
// cannot be written): an error message (Messaggi::Errore). Tests install a recorder, which
// takes them in place of the message while it is installed.
using SegnalatoreErrori = std::function<void(QWidget *finestra, const QString &testo)>;

void ImpostaSegnalatoreErrori(SegnalatoreErrori segnalatore); // empty restores the message
void SegnalaErroreReport(QWidget *finestra, const QString &testo);
