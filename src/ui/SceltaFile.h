#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file-open dialog (attachments, company logo).
class SceltaFile
{
public:
    // The full path chosen, or the empty text when the user cancels.
    static QString apri(QWidget *padre, const QString &titolo, const QString &filtro,
                        const QString &cartella = QString());

    // Test seam: while set, apri() returns its answer instead of showing a dialog.
    using Risponditore = std::function<QString(const QString &titolo, const QString &filtro)>;
    static void impostaRisponditore(Risponditore r);
};
