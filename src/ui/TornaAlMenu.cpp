/*
 * Shows registered windows by name and swaps the start menu with them.
 */
#include "ui/TornaAlMenu.h"

#include "ui/Finestra.h"
#include "ui/Finestre.h"

#include <QWidget>

bool MostraFinestra(const QString &nome)
{
    QWidget *w = Finestre::trova(nome);
    if (!w) return false;
    // Windows of the Finestra class show themselves through mostra(); any other widget is shown
    // and activated directly.
    if (auto *f = qobject_cast<Finestra *>(w)) {
        f->mostra();
    } else {
        w->show();
        w->activateWindow();
    }
    return true;
}

void ApriDalMenu(const QString &nome)
{
    if (!MostraFinestra(nome)) return;
    if (QWidget *menu = Finestre::trova(QStringLiteral("frmAvvio"))) menu->hide();
}

void TornaAlMenu(QWidget *finestra)
{
    MostraFinestra(QStringLiteral("frmAvvio"));
    // finestra is hidden even when no start menu is registered.
    if (finestra) finestra->hide();
}
