#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The window registry: every global window instance, created once at start-up, is registered
// under its name ("frmClienti") in creation order, and found again by that name. Windows
// talk to each other only through names, so no application includes another one's headers.
class Finestre
{
public:
    // Registers w under nome and sets its objectName. With possiede the registry deletes the
    // window in distruggiTutte(). A name registered again replaces the old entry (deleting the
    // old window when the registry owned it).
    static void registra(const QString &nome, QWidget *w, bool possiede = true);

    // The window registered under nome (exact case), or nullptr.
    static QWidget *trova(const QString &nome);
    template <class T> static T *trova(const QString &nome)
    {
        return qobject_cast<T *>(trova(nome));
    }

    // Registered names in creation order.
    static QStringList nomi();

    // Drops the entry without deleting the window.
    static void rimuovi(const QString &nome);

    // Deletes the owned windows in reverse creation order and empties the registry.
    static void distruggiTutte();

private:
    struct Voce {
        QString nome;
        QPointer<QWidget> finestra;
        bool possiede;
    };
    static QList<Voce> &voci();
};
