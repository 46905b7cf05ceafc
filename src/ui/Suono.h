#pragma once

#include <QString>
#include <functional>

// The warning sound: one sound at a time, played once; it outlives the handler that starts it.
class Suono
{
public:
    static void riproduci(const QString &percorso);
    static void ferma();
    // True when a sound has been loaded and not stopped since.
    static bool caricato();

    // Test seam: while set, nothing is played; it receives "riproduci" with the path, or
    // "ferma" with the empty text.
    static void
    impostaRegistratore(std::function<void(const QString &azione, const QString &percorso)> f);
};
