#pragma once

#include "ui/Comportamenti.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QLabel;
class QMouseEvent;
class QWidget;

// The hint bar of one form (MostraSuggerimento and the background that empties it).
class BarraSuggerimenti : public QObject
{
    Q_OBJECT
public:
    BarraSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                      const QStringList &sfondi);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void scrivi(const QString &testo);
    void mostra(QObject *obj, QMouseEvent *e);
    QPointer<QWidget> m_modulo;
    QHash<QObject *, QString> m_frasi;
    QSet<QObject *> m_sfondi;
};
