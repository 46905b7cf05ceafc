#pragma once

#include "ui/Dialogo.h"

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The tyre-label dialog: the make and model of the article and the four values of the tyre
// label, which the card keeps in hidden labels. "Applica e chiudi" writes the six trimmed
// texts back into the card; the user then saves it.
class TfrmDatiPneumatici : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget *proprietario = nullptr);

    // Each field of the dialog with the card control it comes from and goes back to, in the
    // order of the Return ring.
    static const QList<QPair<QString, QString>> &Corrispondenze();

    QLabel *lblIntestazione;
    QLineEdit *txtMarca;
    QLineEdit *txtModello;
    QComboBox *txtConsumo;
    QComboBox *txtAderenza;
    QLineEdit *txtRumore;
    QComboBox *txtOnde;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    void btnApplicaClick();

protected:
    void FormShow() override;
};

extern TfrmDatiPneumatici *frmDatiPneumatici;
