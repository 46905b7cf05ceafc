/*
 * Shows Qt's open-file dialog, unless a test responder is set, which answers from the title and
 * filter alone, ignoring padre and cartella.
 */
#include "ui/SceltaFile.h"

#include <QFileDialog>

namespace
{
SceltaFile::Risponditore &risponditore()
{
    static SceltaFile::Risponditore r;
    return r;
}
} // namespace

QString SceltaFile::apri(QWidget *padre, const QString &titolo, const QString &filtro,
                         const QString &cartella)
{
    if (risponditore()) return risponditore()(titolo, filtro);
    return QFileDialog::getOpenFileName(padre, titolo, cartella, filtro);
}

void SceltaFile::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
