#pragma once

#include "ui/Comportamenti.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QLabel;
class QMouseEvent;
class QWidget;

// The hint bar of one form (MostraSuggerimento and the background that empties it). A form
// has one: hints added later (widgets an editor builds late) join it. The bar's text is
// never cut: it is kept at least as wide as the longest sentence it can show, in its own
// font, and the sentence shown never resizes it, so nothing beside the bar moves.
class BarraSuggerimenti : public QObject
{
    Q_OBJECT
public:
    BarraSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                      const QStringList &sfondi);

    // More hinted controls and backgrounds of the same form.
    void aggiungi(const QList<Suggerimento> &suggerimenti, const QStringList &sfondi);

    // The controls with a hint and their sentences.
    QList<std::pair<QWidget *, QString>> frasi() const;

    // The width the bar's label needs to show every text it can hold on one line.
    int larghezzaNecessaria() const;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QLabel *barra() const;
    void adatta();
    void scrivi(const QString &testo);
    void mostra(QObject *obj, QMouseEvent *e);
    QPointer<QWidget> m_modulo;
    QPointer<QObject> m_barra; // the label kept wide enough (compared only: it may be dying)
    QString m_testoIniziale;   // the bar's design text
    QHash<QObject *, QString> m_frasi;
    QSet<QObject *> m_sfondi;
};
