#pragma once

#include <QLabel>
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
