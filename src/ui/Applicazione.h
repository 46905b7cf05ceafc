#pragma once

#include <QApplication>

// The application object of the program: the last line of defence, so that no exception
// leaves an event handler even where a handler forgot its own guard.
class Applicazione : public QApplication
{
    Q_OBJECT
public:
    Applicazione(int &argc, char **argv);
    bool notify(QObject *destinatario, QEvent *e) override;
};
