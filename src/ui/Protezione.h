#pragma once

#include <QString>
#include <exception>
#include <utility>

class QWidget;

// No exception may leave an event handler: Qt would end the process. Every handler body that
// can fail runs inside Protetto(); a failure shows "Attenzione: si è verificato un errore
// imprevisto." with the failure's text, and the window stays as it was.
void MostraErroreImprevisto(const QString &dettaglio, QWidget *padre = nullptr);

template <class F> bool Protetto(F &&f, QWidget *padre = nullptr) noexcept
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &e) {
        MostraErroreImprevisto(QString::fromLocal8Bit(e.what()), padre);
    } catch (...) {
        MostraErroreImprevisto(QString(), padre);
    }
    return false;
}
