#pragma once

#include "ui/Dialogo.h"

#include <QString>
#include <QStringList>

class ImmagineCliccabile;
class ListaRighe;
class QLabel;
class QLineEdit;
class QPushButton;

// The statement of the job sheets issued in a period: the sheets of the year's archive that
// match the customer and plate of the summary filter and whose date lies in its period, in
// line order, with the total of their invoiced amounts. It reads its criteria from the
// registered window "frmMenuRiepLavoro" when shown, and writes nothing.
class TfrmRiepLavoro : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmRiepLavoro(QWidget *proprietario = nullptr);

    QLabel *lblTipologia, *titTipologia;
    ListaRighe *lstRecords;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnStampa, *btnEsci;
    QLabel *infIntervallo, *lblIntervallo, *infTotKmPercorsi, *lblTotCosti, *lblConta;
    ImmagineCliccabile *imgGuida;

    // Reads the archive and fills list, period and total. Sheets whose date or total cannot
    // be read are left out of both, and the user is told once.
    void CostruisciRiepilogo();
    void btnTrovaClick();
    void btnStampaClick();
    // The lines of the printed statement: the list, a separator, the period and the total.
    QStringList RigheStampa() const;

    static QString AvvisoSchedeIlleggibili();

protected:
    void FormShow() override;
    void done(int r) override;
};
