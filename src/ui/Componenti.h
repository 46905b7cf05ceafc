#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

// Small builders for forms laid out at fixed places.

inline QLabel *NuovaEtichetta(QWidget *padre, const QString &nome, const QString &testo,
                              const QRect &g)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setGeometry(g);
    return l;
}

// Return only moves the focus in these forms, so a button never becomes the default.
inline QPushButton *NuovoPulsante(QWidget *padre, const QString &nome, const QString &testo,
                                  const QRect &g)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setGeometry(g);
    return b;
}

// The fixed-size content of a maximised window ("panContainer"), kept centred however large
// the window is, with its header picture ("imgIntestazione") across the top.
inline QWidget *PannelloCentrato(QWidget *finestra, const QSize &dimensione,
                                 const QPixmap &intestazione)
{
    auto *pannello = new QWidget(finestra);
    pannello->setObjectName(QStringLiteral("panContainer"));
    pannello->setFixedSize(dimensione);
    auto *centro = new QGridLayout(finestra);
    centro->addWidget(pannello, 0, 0, Qt::AlignCenter);
    NuovaEtichetta(pannello, QStringLiteral("imgIntestazione"), QString(),
                   QRect(QPoint(0, 0), intestazione.size()))
        ->setPixmap(intestazione);
    return pannello;
}
