#pragma once

#include <functional>

// Process-wide settings and the end of the program.
class Programma
{
public:
    // The format settings every form sets when it is created: Italian locale, decimal comma,
    // no thousands separator. Dates and numbers held as text use common's own routines
    // (Date.h, Numeri.h), which do not depend on the locale; this covers what Qt itself shows
    // (calendar names, spin boxes).
    static void ImpostaFormati();

    // Italian texts for Qt's own dialogs and context menus, when the translations exist.
    static void InstallaTraduzioni();

    // Ends the program: the message loop stops after the current handler. Hidden windows
    // are destroyed afterwards without questions.
    static void Termina();

    // Test seam: while set, Termina() calls it instead of quitting.
    static void impostaTerminazione(std::function<void()> f);
};
