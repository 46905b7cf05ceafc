// Brennomar: start-up only.
#include "programma/AvvioProgramma.h"
#include "ui/Applicazione.h"

#include <QtGlobal>

#include <cstdio>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort with several lines about platform plugins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Brennomar needs a graphical desktop and no display was found; to run it "
                   "anyway on a virtual screen: xvfb-run -a Brennomar\n",
                   stderr);
        return 1;
    }
#endif
    // Qt Widgets draw in software already; nothing to switch.
    PreparaCaratteri();
    Applicazione app(argc, argv);
    PreparaApplicazione();

    AvviaProgramma();
    FinisciProcesso(app.exec());
}
