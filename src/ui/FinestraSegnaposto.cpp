/*
 * Shows a maximised window with a gradient background, the caption's name in large bold type at
 * the centre and a close button under it. The name and the button sit between two equal stretches,
 * so they stay centred vertically at any window height.
 */
#include "ui/FinestraSegnaposto.h"

#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FinestraSegnaposto::FinestraSegnaposto(const QString &titolo, QWidget *parent)
    : Finestra(Aspetto::Massimizzata, QSize(1024, 720), parent)
{
    setWindowTitle(titolo);
    ::Aspetto::Sfumatura(this, QColor(0x46, 0x82, 0xB4), Qt::white);

    // The caption is trimmed. When it starts with the fixed application prefix, the label shows
    // only the text after it, so "X - Clienti" shows "Clienti"; a caption without the prefix is
    // shown whole.
    QString nome = Rifila(titolo);
    const QString prefisso = QStringLiteral("Brennomar - ");
    if (nome.startsWith(prefisso)) nome = nome.mid(prefisso.size());

    auto *titoloApp = new QLabel(nome, this);
    titoloApp->setObjectName(QStringLiteral("titApplicazione"));
    titoloApp->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 28, true));
    titoloApp->setAlignment(Qt::AlignCenter);
    titoloApp->setStyleSheet(QStringLiteral("color: #0b2a4a;"));

    // The button is not auto-default and never takes focus, so keyboard focus and Enter stay away
    // from it. ChiudiModulo wires what a click does.
    auto *esci = new QPushButton(QStringLiteral("Chiudi"), this);
    esci->setObjectName(QStringLiteral("cmdEsci"));
    esci->setAutoDefault(false);
    esci->setFocusPolicy(Qt::NoFocus);
    esci->setMinimumWidth(140);
    ChiudiModulo(esci);

    auto *l = new QVBoxLayout(this);
    l->addStretch();
    l->addWidget(titoloApp);
    l->addSpacing(24);
    l->addWidget(esci, 0, Qt::AlignHCenter);
    l->addStretch();
}
