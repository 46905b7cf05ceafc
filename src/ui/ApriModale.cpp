/*
 * Opens a dialog for one modal use, made by a factory or found by its registered name. The new
 * instance gets the caller as owner, then the caller key and the prefilled values. The optional
 * prepara step runs next, then exec, and the dialog is deleted when that returns.
 */
#include "ui/ApriModale.h"

#include "ui/Dialogo.h"
#include "ui/Finestre.h"

#include <QLabel>
#include <QPointer>

void ApriModale(QWidget *chiamante, const std::function<QDialog *(QWidget *)> &crea,
                const QString &chiave, const QList<ValoreControllo> &valori,
                const std::function<void(QDialog *)> &prepara)
{
    // A QPointer becomes null if the dialog deletes itself during exec, so the guard below does
    // not delete it a second time.
    QPointer<QDialog> dialogo = crea(chiamante);
    if (!dialogo) return;
    // Freed whatever happens below, unless it deleted itself.
    struct Libera {
        QPointer<QDialog> &d;
        // Deleting a null pointer does nothing, which covers a dialog that is already gone.
        ~Libera() { delete d.data(); }
    } libera{dialogo};

    // Only a null key skips the label; an empty key that is not null is still written.
    if (!chiave.isNull()) {
        if (auto *d = qobject_cast<Dialogo *>(dialogo.data())) {
            d->lblMemory()->setText(chiave);
        } else {
            // A dialog not derived from Dialogo gets a hidden lblMemory label made on demand, so
            // the key always has a place.
            auto *l = dialogo->findChild<QLabel *>(QStringLiteral("lblMemory"));
            if (!l) {
                l = new QLabel(dialogo);
                l->setObjectName(QStringLiteral("lblMemory"));
                l->hide();
            }
            l->setText(chiave);
        }
    }
    // Values are written in list order, all before prepara runs.
    for (const ValoreControllo &v : valori)
        ScriviNelControllo(dialogo, v.controllo, v.valore);
    if (prepara) prepara(dialogo);
    dialogo->exec();
}

bool ApriModale(QWidget *chiamante, const QString &nome, const QString &chiave,
                const QList<ValoreControllo> &valori, const std::function<void(QDialog *)> &prepara)
{
    const Finestre::Fabbrica crea = Finestre::fabbrica(nome);
    if (!crea) {
#ifndef NDEBUG
        // Silent for the user; while developing a mistyped name must not pass for a window
        // that is not in the program.
        qWarning("ApriModale: nessuna finestra di dialogo registrata con il nome %s",
                 qPrintable(nome));
#endif
        // No factory for the name: nothing is created and the caller gets false.
        return false;
    }
    ApriModale(chiamante, crea, chiave, valori, prepara);
    return true;
}
