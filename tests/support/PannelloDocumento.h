#pragma once

// What the white panel of a print, preview or PDF window shows: its pictures by name with
// their texts, and every fault a user would see (a text cut, a picture cut, outside the panel
// or over another, the lower part left empty).

#include "ui/FinestraDocumento.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <algorithm>

struct FiguraVista {
    QString nome;
    QStringList testi; // top to bottom
    bool operator==(const FiguraVista &) const = default;
};

inline char *toString(const FiguraVista &v)
{
    return QTest::toString(v.nome + ": " + v.testi.join(" | "));
}

namespace PannelloDocumento
{

// The named pictures, top to bottom and left to right.
inline QList<QWidget *> Figure(const FinestraDocumento *f)
{
    QList<QWidget *> figure;
    for (QWidget *w : f->shpSfondo->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty()) figure << w;
    std::stable_sort(figure.begin(), figure.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() + a->height() <= b->y() || (a->y() < b->y() + b->height() && a->x() < b->x());
    });
    return figure;
}

inline QList<QLabel *> Etichette(QWidget *figura)
{
    QList<QLabel *> etichette = figura->findChildren<QLabel *>();
    if (auto *l = qobject_cast<QLabel *>(figura)) etichette.prepend(l);
    std::stable_sort(etichette.begin(), etichette.end(), [figura](QLabel *a, QLabel *b) {
        return a->mapTo(figura, QPoint()).y() < b->mapTo(figura, QPoint()).y();
    });
    return etichette;
}

inline QList<FiguraVista> Vista(const FinestraDocumento *f)
{
    QList<FiguraVista> vista;
    for (QWidget *figura : Figure(f)) {
        FiguraVista v{figura->objectName(), {}};
        for (QLabel *l : Etichette(figura))
            if (!l->text().isEmpty()) v.testi << l->text();
        vista << v;
    }
    return vista;
}

inline QStringList Difetti(const FinestraDocumento *f)
{
    QStringList difetti;
    const QRect pannello = f->shpSfondo->rect();
    const QList<QWidget *> figure = Figure(f);
    int fondo = 0;
    for (qsizetype i = 0; i < figure.size(); ++i) {
        QWidget *figura = figure[i];
        const QString nome = figura->objectName();
        if (!pannello.contains(figura->geometry())) difetti << nome + " esce dal pannello";
        for (qsizetype j = i + 1; j < figure.size(); ++j)
            if (figura->geometry().intersects(figure[j]->geometry()))
                difetti << nome + " copre " + figure[j]->objectName();
        fondo = qMax(fondo, figura->geometry().bottom());
        for (QLabel *l : Etichette(figura)) {
            const QRect dove(l->mapTo(figura, QPoint()), l->size());
            if (l != figura && !figura->rect().contains(dove))
                difetti << nome + ": un testo esce dalla figura";
            const QRect spazio = l->contentsRect();
            if (!l->pixmap().isNull() &&
                (l->pixmap().width() > spazio.width() || l->pixmap().height() > spazio.height()))
                difetti << nome + ": disegno tagliato";
            if (l->text().isEmpty()) continue;
            const QRect serve = QFontMetrics(l->font()).boundingRect(
                QRect(0, 0, spazio.width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, l->text());
            if (serve.width() > spazio.width() || serve.height() > spazio.height())
                difetti << nome + ": testo tagliato: " + l->text();
        }
    }
    if (fondo < pannello.height() * 85 / 100) difetti << "la parte bassa del pannello è vuota";
    return difetti;
}

// Shows f and compares its panel with attesa; nothing may be cut, out of place or missing.
// With BRENNOMAR_SCHERMATE set the window is grabbed there as schermata.png.
inline void Controlla(FinestraDocumento *f, const QList<FiguraVista> &attesa,
                      const QString &schermata)
{
    f->show();
    QCOMPARE(Vista(f), attesa);
    QCOMPARE(Difetti(f), QStringList());
    if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE"))
        f->grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/" + schermata + ".png");
}

} // namespace PannelloDocumento
