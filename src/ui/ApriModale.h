#pragma once

#include "ui/ChiaveChiamante.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

// Opens a dialog for one use: a new instance with the calling window as owner, the caller
// key (when given) written into its hidden label lblMemory, the prefilled values written
// into its controls, shown modally, freed when it closes. The caller reads nothing back:
// what the dialog produces it writes into the caller's registered window or into files.
void ApriModale(QWidget *chiamante, const std::function<QDialog *(QWidget *proprietario)> &crea,
                const QString &chiave = QString(), const QList<ValoreControllo> &valori = {},
                const std::function<void(QDialog *)> &prepara = {});

// The same for the dialog registered under nome in the window registry (Finestre): a fresh
// instance from the name's factory, so the caller needs no header of the dialog's
// application. A name without a factory (its application is not in the program) opens
// nothing: the command is silent. True when a dialog was opened.
bool ApriModale(QWidget *chiamante, const QString &nome, const QString &chiave = QString(),
                const QList<ValoreControllo> &valori = {},
                const std::function<void(QDialog *)> &prepara = {});

// The same for dialog class T (constructible from its owner). prepara, when given, runs after
// the prefilled values and before the dialog is shown, for what a value list cannot express.
template <class T>
void ApriModale(QWidget *chiamante, const QString &chiave = QString(),
                const QList<ValoreControllo> &valori = {},
                const std::function<void(T &)> &prepara = {})
{
    ApriModale(
        chiamante, [](QWidget *p) -> QDialog * { return new T(p); }, chiave, valori,
        [&prepara](QDialog *d) {
            if (prepara) prepara(*static_cast<T *>(d));
        });
}
