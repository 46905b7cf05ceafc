// Build step: the manual Guida.pdf from the help texts.
// Usage: GeneraGuida <folder of the *.txt help texts> <Guida.pdf>

#include "reports/Guida.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 3) {
        err << "uso: GeneraGuida <cartella dei testi> <Guida.pdf>\n";
        return 2;
    }
    QStringList scartati;
    const QList<TestoGuida> testi = Guida::LeggiCartella(argomenti[1], &scartati);
    for (const QString &nome : scartati)
        err << "GeneraGuida: " << nome << " has no topic line, left out\n";
    const EsitoReport esito = Guida::Scrivi(testi, argomenti[2]);
    if (!esito.Riuscito()) {
        err << "GeneraGuida: " << esito.errore << "\n";
        return 1;
    }
    return 0;
}
