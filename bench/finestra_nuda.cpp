// The yardstick of the program's start-up and exit: a bare Qt window the size of the login
// window, built the same way (application object, one window, shown). With --misura it prints
// its start-up and exit figures like the program's benchmark child; without, it stays open
// until closed (for polling a virtual screen).
#include "AttesaDisegno.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const long long inizio = AdessoNs();
    const bool misura = argc > 1 && std::strcmp(argv[1], "--misura") == 0;
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral(" Finestra nuda"));
    w.setFixedSize(388, 405);
    if (argc > 2 && std::strcmp(argv[2], "--testo") == 0) {
        auto *riga = new QLabel(QStringLiteral("Immetti la password e premi OK."), &w);
        riga->setGeometry(30, 212, 328, 24);
    }
    w.show();
    if (!misura) return app.exec();
    AttendiDisegno(&w);
    StampaAvvio(inizio);
    QTimer::singleShot(0, &app, [] {
        StampaUscita();
        QCoreApplication::quit();
    });
    return app.exec();
}
