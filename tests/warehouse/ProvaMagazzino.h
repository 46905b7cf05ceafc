#pragma once

// Articles for the warehouse list, search, export and inventory tests.

#include "../ui/ProvaElenchi.h"

#include "common/Tracciati.h"
#include "ui/Guida.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// An article with the fields given; every other field empty.
inline QByteArray Articolo(const QHash<QString, QString> &valori)
{
    return Record(TArticolo(), valori);
}

// An article with code, make, stock, threshold and stored value.
inline QByteArray Articolo(const QString &codice, const QString &giacenza,
                           const QString &sottoscorta, const QString &valore = "0,00",
                           const QString &tipologia = QString())
{
    return Articolo({{"Codice", codice},
                     {"Marca", "Marca" + codice},
                     {"Modello", "Mod"},
                     {"Costo", "1,00"},
                     {"Giacenza", giacenza},
                     {"Sottoscorta", sottoscorta},
                     {"Valore", valore},
                     {"Tipologia", tipologia}});
}

// Runs f on the modal dialog that opens next, then closes it if f left it open.
inline void SulDialogo(std::function<void(QDialog *)> f)
{
    QTimer::singleShot(0, [f] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(d);
        f(d);
        if (d->isVisible()) d->close();
    });
}

inline const QString kInizioIlleggibili =
    QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili");

// The topic and text of the help window that a click on comando opens.
inline TestoGuida GuidaAperta(QAbstractButton *comando)
{
    TestoGuida letta;
    QTimer::singleShot(0, [&] {
        auto *g = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
        QVERIFY(g);
        letta.argomento = g->lblTitolo->text();
        letta.paragrafi = g->testo().split(QStringLiteral("\r\n\r\n"));
        g->btnChiudi->click();
    });
    comando->click();
    return letta;
}
