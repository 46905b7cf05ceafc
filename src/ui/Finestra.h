#pragma once

#include <QWidget>

// Base of the global windows switched by showing and hiding (the start menu, the login and
// change-password windows, the application main windows). The instance lives from start-up
// to exit and keeps its contents while hidden.
class Finestra : public QWidget
{
    Q_OBJECT
public:
    enum class Aspetto {
        Massimizzata, // normal borders, shown maximised
        Fissa         // fixed client area, no title-bar buttons, centred on the screen
    };

    explicit Finestra(Aspetto aspetto = Aspetto::Massimizzata, QSize area = QSize(),
                      QWidget *parent = nullptr);

    Aspetto aspetto() const { return m_aspetto; }

    // Shows the window as its kind requires and brings it to the front.
    void mostra();

protected:
    // FormShow: runs each time the window is shown.
    virtual void FormShow() {}
    // FormClose: runs when the window closes (by its close box or close()); the default goes
    // back to the start menu. The window hides afterwards unless the handler hid it already.
    virtual void FormClose();

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    Aspetto m_aspetto;
};
