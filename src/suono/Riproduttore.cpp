// The player behind ui/Suono, loaded by it on first use.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace
{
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

extern "C" Q_DECL_EXPORT void BrennomarSuonoRiproduci(const QString &percorso)
{
    QMediaPlayer *p = lettore();
    p->stop();
    p->setSource(QUrl::fromLocalFile(percorso));
    p->play();
}

extern "C" Q_DECL_EXPORT void BrennomarSuonoFerma()
{
    lettore()->stop();
}
