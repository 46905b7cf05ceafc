#pragma once

#include "ui/DisegniDialoghi.h"
#include "ui/Comportamenti.h"
#include "ui/Dialogo.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The common shape of the four check dialogs (tax code, VAT number, card, IBAN): a banner,
// a prompt, one input field and the buttons "Controlla" and "Chiudi". Return in the field
// moves the focus onto "Controlla" without pressing it; a length warning keeps the dialog
// open with the focus back in the field, every verdict closes it.
class DialogoControllo : public Dialogo
{
    Q_OBJECT
public:
    struct Forma {
        QString titolo;       // window caption
        QString intestazione; // heading of the banner
        DisegniDialoghi::Simbolo simbolo;
        QString invito; // the prompt
        QString campo;  // objectName of the input field
        int capacita;   // longest text typing may produce
        Filtro filtro;  // key filter of the field
        Trasformazione inDigitazione;
    };

    DialogoControllo(QWidget *proprietario, const Forma &forma);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QLineEdit *campo;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

    // The check, run by "Controlla".
    virtual void btnControllaClick() = 0;

protected:
    void FormShow() override;
    // A warning that keeps the dialog open, the focus back in the field.
    void AvvisoECorreggi(const QString &testo);
    // The verdict's message, then the dialog closes.
    void Verdetto(bool valido, const QString &testo);
};
