#include "ui/Suono.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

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
QMediaPlayer *lettore()
{
    static QPointer<QMediaPlayer> p;
    if (!p) {
        // Owned by the application object, so it ends with it.
        p = new QMediaPlayer(QCoreApplication::instance());
        p->setAudioOutput(new QAudioOutput(p));
    }
    return p;
}
} // namespace

void Suono::riproduci(const QString &percorso)
{
    inCorso() = true;
    if (registratore()) {
        registratore()(QStringLiteral("riproduci"), percorso);
        return;
    }
    QMediaPlayer *p = lettore();
    p->stop();
    p->setSource(QUrl::fromLocalFile(percorso));
    p->play();
}

void Suono::ferma()
{
    if (!inCorso()) return;
    inCorso() = false;
    if (registratore()) {
        registratore()(QStringLiteral("ferma"), QString());
        return;
    }
    lettore()->stop();
}

bool Suono::caricato()
{
    return inCorso();
}

void Suono::impostaRegistratore(std::function<void(const QString &, const QString &)> f)
{
    registratore() = std::move(f);
}
