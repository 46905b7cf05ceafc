#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The window registry: every global window instance, created once at start-up, is registered
// under its name ("frmClienti") in creation order, and found again by that name. Windows
// talk to each other only through names, so no application includes another one's headers.
// A name may also carry a factory that makes a fresh instance of its dialog for one use.
class Finestre
{
public:
    // Makes a new dialog owned by proprietario.
    using Fabbrica = std::function<QDialog *(QWidget *proprietario)>;

    // Registers w under nome and sets its objectName. With possiede the registry deletes the
    // window in distruggiTutte(). A name registered again replaces the old entry (deleting the
    // old window when the registry owned it).
    static void registra(const QString &nome, QWidget *w, bool possiede = true);

    // The same, and binds the global pointer that holds w: it is set to w now and back to
    // nullptr when w is destroyed (by distruggiTutte() or otherwise), so no global is left
    // pointing at a freed window.
    template <class T> static T *registra(const QString &nome, T *w, T **globale)
    {
        registra(nome, static_cast<QWidget *>(w));
        *globale = w;
        if (w)
            lega(w, [globale, w] {
                if (*globale == w) *globale = nullptr;
            });
        return w;
    }

    // Registers nome now, in its place of the creation order, and builds its window later:
    // the first time the name is looked up (trova), or, for a window built in order
    // (inOrdine: the application windows), when costruisciProssima() reaches it. Building a
    // window in order first builds the earlier ones still missing, so those windows come
    // into being in their creation order whatever is looked up first. crea makes the window
    // and binds its global when it has one; the registry owns what it returns.
    static void registraPigra(const QString &nome, std::function<QWidget *()> crea,
                              bool inOrdine = false);
    template <class T>
    static void registraPigra(const QString &nome, T **globale, bool inOrdine = false)
    {
        registraPigra(
            nome,
            [globale]() -> QWidget * {
                T *w = new T;
                if (globale) {
                    *globale = w;
                    lega(w, [globale, w] {
                        if (*globale == w) *globale = nullptr;
                    });
                }
                return w;
            },
            inOrdine);
    }
    // Builds the first window registered in order and not built yet. False when none is left.
    static bool costruisciProssima();
    // True when nome is registered and its window has been built.
    static bool costruita(const QString &nome);

    // The window registered under nome (exact case), or nullptr. A name registered lazily
    // gets its window built here.
    static QWidget *trova(const QString &nome);
    template <class T> static T *trova(const QString &nome)
    {
        return qobject_cast<T *>(trova(nome));
    }

    // Registered names in creation order.
    static QStringList nomi();

    // Drops the entry without deleting the window.
    static void rimuovi(const QString &nome);

    // Sets the factory of nome's dialog, replacing an earlier one. An empty factory removes it.
    static void registraFabbrica(const QString &nome, Fabbrica f);
    // The same for dialog class T (constructible from its owner).
    template <class T> static void registraFabbrica(const QString &nome)
    {
        registraFabbrica(nome, [](QWidget *p) -> QDialog * { return new T(p); });
    }
    // The factory registered under nome (exact case); empty when the name has none.
    static Fabbrica fabbrica(const QString &nome);

    // Deletes the owned windows in reverse creation order (their bound globals become
    // nullptr), forgets the factories and empties the registry. Lazy names never looked up
    // are dropped without being built.
    static void distruggiTutte();

private:
    struct Voce {
        QString nome;
        QPointer<QWidget> finestra;
        bool possiede;
        std::function<QWidget *()> crea; // set until a lazily registered window is built
        bool inOrdine = false;
    };
    static QWidget *costruisci(const QString &nome);
    static QList<Voce> &voci();
    static void lega(QWidget *w, std::function<void()> azzera);
};
