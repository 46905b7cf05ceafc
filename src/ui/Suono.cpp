/*
 * Plays and stops the warning sound through two functions looked up in a separate player library,
 * or reports each action to a recorder function. A flag is set by riproduci and cleared by ferma.
 * That flag backs caricato() and makes ferma a no-op unless a sound was started.
 */
#include "ui/Suono.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace
{
std::function<void(const QString &, const QString &)> &registratore()
{
    static std::function<void(const QString &, const QString &)> f;
    return f;
}
bool &inCorso()
{
    static bool b = false;
    return b;
}

// The player module, looked for next to the executable, then where the build puts it.
struct Modulo {
    void (*riproduci)(const QString &) = nullptr;
    void (*ferma)() = nullptr;
};
const Modulo &modulo()
{
    // The lookup runs once, on first use; its outcome, found or not, is kept for the whole
    // process, so a library that appears later is never seen.
    static const Modulo m = [] {
        Modulo r;
        for (const QString &cartella :
             {QCoreApplication::applicationDirPath(), QStringLiteral(BRENNOMAR_CARTELLA_MODULI)}) {
            QLibrary l(QDir(cartella).filePath(QStringLiteral("brennomar_suono")));
            if (!l.load()) continue; // stays loaded for the life of the process
            r.riproduci =
                reinterpret_cast<void (*)(const QString &)>(l.resolve("BrennomarSuonoRiproduci"));
            r.ferma = reinterpret_cast<void (*)()>(l.resolve("BrennomarSuonoFerma"));
            // Both entry points are required; a library missing either one is dropped and the next
            // folder is tried.
            if (r.riproduci && r.ferma) return r;
            r = {};
        }
        qWarning("Brennomar: the sound player module (brennomar_suono) was not found");
        return r;
    }();
    return m;
}
} // namespace

void Suono::riproduci(const QString &percorso)
{
    // The flag is set even when no player was found, so caricato() reports the request rather than
    // actual playback.
    inCorso() = true;
    if (registratore()) {
        registratore()(QStringLiteral("riproduci"), percorso);
        return;
    }
    if (modulo().riproduci) modulo().riproduci(percorso);
}

void Suono::ferma()
{
    if (!inCorso()) return;
    inCorso() = false;
    if (registratore()) {
        registratore()(QStringLiteral("ferma"), QString());
        return;
    }
    if (modulo().ferma) modulo().ferma();
}

bool Suono::caricato()
{
    return inCorso();
}

void Suono::impostaRegistratore(std::function<void(const QString &, const QString &)> f)
{
    registratore() = std::move(f);
}
