/*
 * Sends every event delivery through Protetto; if the handler's call does not return, r stays
 * false and notify returns false.
 */
#include "ui/Applicazione.h"

#include "ui/Protezione.h"

Applicazione::Applicazione(int &argc, char **argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject *destinatario, QEvent *e)
{
    bool r = false;
    Protetto([&] { r = QApplication::notify(destinatario, e); });
    return r;
}
