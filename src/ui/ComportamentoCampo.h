#pragma once

#include "ui/Comportamenti.h"

#include <QObject>
#include <QPointer>

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QLineEdit;
class QWidget;

// The behaviours of one field row, as an event filter living on the field.
class ComportamentoCampo : public QObject
{
    Q_OBJECT
public:
    ComportamentoCampo(QWidget *campo, const CampoModulo &riga, QWidget *modulo);

    const CampoModulo &riga() const { return m_riga; }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    bool tastoPremuto(QKeyEvent *e);
    bool testoComposto(QInputMethodEvent *e);
    // Paste and drop reach the field without key events: they go through the same filter.
    void incolla(const QString &testo);
    bool menuContestuale(QContextMenuEvent *e);
    bool rilascio(QDropEvent *e);
    bool eventoEditor(QEvent *e);
    void entrata(bool azzera);
    void uscita();
    // The focus went to another window: the field stays its window's focus widget, lit, until
    // that window gives the focus to something else.
    void attendiRitorno();
    void fineAttesa();
    QLineEdit *editor() const;
    void applica(Trasformazione t);

    QWidget *m_campo;
    CampoModulo m_riga;
    QPointer<QWidget> m_modulo;
    QPointer<QWidget> m_evidenza;
    QMetaObject::Connection m_attesa;
};
