#pragma once

#include <QString>

// What became of a print or an export. A failure carries the Italian text shown to the user.
struct EsitoReport {
    enum class Stato { Riuscito, Annullato, Fallito };

    Stato stato = Stato::Riuscito;
    QString errore;
    QString percorso; // the file written, for exports

    bool Riuscito() const { return stato == Stato::Riuscito; }
    static EsitoReport Fallito(const QString &errore) { return {Stato::Fallito, errore, {}}; }
    static EsitoReport Annullato() { return {Stato::Annullato, {}, {}}; }
};
