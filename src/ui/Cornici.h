#pragma once

#include <QColor>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The pieces of an editor that lays out its own form (toolbar, blocks of rows, panels):
//
//     QFrame *c = Cornici::Contenitore(this, QSize(1340, 860)); // the centred panContainer
//     auto *sezione = Cornici::Cornice("shpSezione01", c);     // a white rounded frame
namespace Cornici
{
// Paints the window's blue-to-white background and centres in it the framed panContainer,
// at most massimo large.
QFrame *Contenitore(QWidget *finestra, const QSize &massimo);
// A framed section named nome: translucent white, rounded, blue border.
QFrame *Cornice(const QString &nome, QWidget *parent);
// The hint bar shpInfo, a band of colour fondo, with its one line of white text panInfo
// ("Pronto per archiviare una nuova scheda..."). The hints make the text as wide as the
// longest of them (ApplicaSuggerimenti): give the band a whole line of the form.
QFrame *BarraInfo(QWidget *parent, const QColor &fondo = QColor(0x1F, 0x4F, 0xA8));
} // namespace Cornici
