#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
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

// connect() whose handler runs inside Protetto(); the handler takes no arguments.
template <class Emittente, class Segnale, class F>
QMetaObject::Connection Collega(Emittente *emittente, Segnale segnale, QObject *contesto, F f)
{
    return QObject::connect(emittente, segnale, contesto, [f = std::move(f), contesto]() mutable {
        Protetto(f, qobject_cast<QWidget *>(contesto));
    });
}
