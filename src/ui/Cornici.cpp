/*
 * Builds the framing widgets of forms that lay themselves out. Contenitore paints a window's
 * gradient and centres one bounded panel in it, and Cornice makes a styled section frame.
 * BarraInfo makes a fixed-height coloured band holding one white label. Each returns a new QFrame
 * owned by the widget passed in, with an objectName that forms can look it up by.
 */
#include "ui/Cornici.h"

#include "ui/Aspetto.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace Cornici
{
QFrame *Contenitore(QWidget *finestra, const QSize &massimo)
{
    ::Aspetto::Sfumatura(finestra, QColor(0x43, 0x6C, 0xCA), Qt::white);
    auto *contenitore = new QFrame(finestra);
    contenitore->setObjectName(QStringLiteral("panContainer"));
    contenitore->setMaximumSize(massimo);
    ::Aspetto::Foglio(contenitore,
                      QStringLiteral("background: rgba(255,255,255,90); border: 1px solid "
                                     "rgba(255,255,255,200); border-radius: 14px;"));
    auto *esterno = new QGridLayout(finestra);
    esterno->setContentsMargins(6, 6, 6, 6);
    // The panel sits in cell (1,1), and rows 0 and 2 and columns 0 and 2 share all spare space
    // equally, so it stays centred and, capped by massimo, never grows past it.
    esterno->addWidget(contenitore, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);
    return contenitore;
}

QFrame *Cornice(const QString &nome, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nome);
    ::Aspetto::Foglio(f, QStringLiteral("background: rgba(255,255,255,170);"
                                        " border: 1px solid #7F9BD6; border-radius: 8px;"));
    return f;
}

QFrame *BarraInfo(QWidget *parent)
{
    auto *banda = new QFrame(parent);
    banda->setObjectName(QStringLiteral("shpInfo"));
    banda->setFixedHeight(28);
    ::Aspetto::Foglio(banda, QStringLiteral("background: #1F4FA8; border-radius: 6px;"));
    auto *info = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), banda);
    info->setObjectName(QStringLiteral("panInfo"));
    info->setFont(::Aspetto::Carattere(QStringLiteral("Tahoma"), 12));
    ::Aspetto::ColoreTesto(info, Qt::white);
    auto *lb = new QHBoxLayout(banda);
    // Only the 10-px side margins are set, so the label gets the band's full 28-px height.
    lb->setContentsMargins(10, 0, 10, 0);
    lb->addWidget(info);
    return banda;
}
} // namespace Cornici
