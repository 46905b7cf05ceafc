/*
 * Gives the global windows their shared behaviour: the frame is chosen by kind at construction,
 * mostra shows the window maximised or centred, and the FormShow and FormClose hooks run from the
 * show and close events. Each hook, and every event, runs inside Protetto with the window as
 * context.
 */
#include "ui/Finestra.h"

#include "ui/Protezione.h"
#include "ui/TornaAlMenu.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Finestra::Finestra(Aspetto aspetto, QSize area, QWidget *parent)
    : QWidget(parent, Qt::Window), m_aspetto(aspetto)
{
    if (aspetto == Aspetto::Fissa) {
        // Replacing the flags keeps the title but drops the title-bar buttons.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        if (area.isValid()) setFixedSize(area);
    } else if (area.isValid()) {
        resize(area);
    }
}

void Finestra::mostra()
{
    if (m_aspetto == Aspetto::Massimizzata) {
        showMaximized();
    } else {
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r = rect();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
        showNormal();
    }
    // The offscreen platform of the tests cannot raise windows and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
}

void Finestra::FormClose()
{
    TornaAlMenu(this);
}

void Finestra::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as a restore, and do not rerun FormShow.
    if (!e->spontaneous()) Protetto([this] { FormShow(); }, this);
}

void Finestra::closeEvent(QCloseEvent *e)
{
    Protetto([this] { FormClose(); }, this);
    e->accept();
}

bool Finestra::event(QEvent *e)
{
    bool r = false;
    Protetto([&] { r = QWidget::event(e); }, this);
    return r;
}
