#pragma once

#include <QDialog>

class QLabel;

// Base of the windows created for one use and shown modally (ApriModale): searches, pickers,
// lists, exports, report windows, settings dialogs, help and about windows. It closes only
// through its own buttons: Esc does nothing, Return never presses a button, the window
// manager's close request is ignored (the maximised kind has normal borders and closes).
class Dialogo : public QDialog
{
    Q_OBJECT
public:
    enum class Aspetto {
        Fissa,       // fixed client area, no title-bar buttons, centred on its owner
        Massimizzata // normal borders, opened maximised (the two summary lists)
    };

    explicit Dialogo(QWidget *proprietario = nullptr, QSize area = QSize(),
                     Aspetto aspetto = Aspetto::Fissa);

    // The hidden label of the caller key; created on first use with its design text
    // "lblMemory", which matches no key.
    QLabel *lblMemory();
    // The caller key, trimmed.
    QString ChiaveChiamante();

    int exec() override;

protected:
    virtual void FormShow() {}

    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    Aspetto m_aspetto;
};
