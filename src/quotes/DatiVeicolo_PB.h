#pragma once

#include "ui/ChiaveChiamante.h"
#include "ui/Dialogo.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// The vehicle of the quote on screen: six free texts that the quote editor keeps in hidden
// labels. "Applica e chiudi" writes them back trimmed; the user then saves the quote.
class TfrmDatiVeicolo_PB : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo_PB(QWidget *proprietario = nullptr);

    // Who receives the six texts: the quote editor, for the key "preventivi_pb" only.
    static const QList<VoceChiave> &TabellaChiavi();

    QLabel *lblIstruzioni;
    QLineEdit *txtVeicolo, *txtMarca, *txtColore, *txtImmatricolazione, *txtAlimentazione,
        *txtTarga;
    QPushButton *btnAnnulla, *btnApplica;

    void btnApplicaClick();

protected:
    void FormShow() override;
};

extern TfrmDatiVeicolo_PB *frmDatiVeicolo_PB;
