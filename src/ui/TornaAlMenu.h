#pragma once

#include <QString>

class QWidget;

// Switching between the start menu "frmAvvio" and the application windows, both registered
// in Finestre.

// From the start menu: shows the registered window nome (maximised when it is an
// application window), then hides the start menu.
void ApriDalMenu(const QString &nome);

// Back: shows the start menu, then hides finestra. The window is not destroyed.
void TornaAlMenu(QWidget *finestra);

// Shows the registered window nome as its kind requires; false when no such window exists.
bool MostraFinestra(const QString &nome);
