#include "ui/Dialogo.h"

#include "common/Testo.h"
#include "ui/Protezione.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Dialogo::Dialogo(QWidget *proprietario, QSize area, Aspetto aspetto)
    : QDialog(proprietario), m_aspetto(aspetto)
{
    if (aspetto == Aspetto::Fissa) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        if (area.isValid()) setFixedSize(area);
    } else {
        setWindowFlags(Qt::Window);
        if (area.isValid()) resize(area);
    }
}

QLabel *Dialogo::lblMemory()
{
    auto *l = findChild<QLabel *>(QStringLiteral("lblMemory"));
    if (!l) {
        l = new QLabel(QStringLiteral("lblMemory"), this);
        l->setObjectName(QStringLiteral("lblMemory"));
        l->hide();
    }
    return l;
}

QString Dialogo::ChiaveChiamante()
{
    return Rifila(lblMemory()->text());
}

int Dialogo::exec()
{
    if (m_aspetto == Aspetto::Massimizzata) setWindowState(windowState() | Qt::WindowMaximized);
    return QDialog::exec();
}

void Dialogo::showEvent(QShowEvent *e)
{
    // No button is the default: Return in a field never presses one.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    QDialog::showEvent(e);
    if (!e->spontaneous()) Protetto([this] { FormShow(); }, this);
}

void Dialogo::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only a focused button answers Return, as on any desktop; Return in a field has
        // done its own work (moving the focus) before it gets here.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && b->isEnabled()) b->click();
        e->accept();
        return;
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void Dialogo::closeEvent(QCloseEvent *e)
{
    // A fixed dialog has no close box: the window manager's request is not the user's. The
    // maximised list windows have normal borders, so their close box works.
    if (e->spontaneous() && m_aspetto == Aspetto::Fissa) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

bool Dialogo::event(QEvent *e)
{
    bool r = false;
    Protetto([&] { r = QDialog::event(e); }, this);
    return r;
}
