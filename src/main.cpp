// Brennomar: start-up only.
#include "shell/Disegni.h"
#include "shell/programma/AvvioProgramma.h"
#include "ui/Applicazione.h"
#include "ui/Programma.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    // Qt Widgets draw in software already; nothing to switch.
    Applicazione app(argc, argv);
    app.setApplicationName(QStringLiteral("Brennomar"));
    app.setWindowIcon(QIcon(Disegni::Simbolo(Disegni::Icona::Lucchetto, 64)));
    Programma::InstallaTraduzioni();

    AvviaProgramma();
    const int esito = app.exec();
    ChiudiProgramma();
    return esito;
}
