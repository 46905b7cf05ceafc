#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Process-wide seams of the widget-free core. The defaults are the real machine; a test
// installs its own program folder and clock.

// The program folder: every archive and settings file lives here. Default: the folder of
// the executable. Always ends without a separator; build paths with PercorsoProgramma().
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString &cartella); // empty restores the default
QString PercorsoProgramma(const QString &nomeFile);

// The clock. A test fixes it with ImpostaOrologio(); an invalid value restores the system clock.
QDateTime Adesso();
QDate Oggi();
void ImpostaOrologio(const QDateTime &fisso);
