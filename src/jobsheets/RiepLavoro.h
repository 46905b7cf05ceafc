#pragma once

#include "ui/SchermataConElenco.h"

#include <QStringList>

// The statement of the job sheets issued in a period: the sheets of the year's archive that
// match the customer and plate of the summary filter and whose date lies in its period, in
// line order, with the total of their invoiced amounts. It reads its criteria from the
// registered window "frmMenuRiepLavoro" when shown, and writes nothing.
class TfrmRiepLavoro : public TSchermataTotale
{
    Q_OBJECT
public:
    explicit TfrmRiepLavoro(QWidget *proprietario = nullptr);

    QPushButton *btnEsci;
    QLabel *infIntervallo, *lblIntervallo, *infTotKmPercorsi, *lblTotCosti, *lblConta;

    // Reads the archive and fills list, period and total. Sheets whose date or total cannot
    // be read are left out of both, and the user is told once.
    void CostruisciRiepilogo();

    static QString AvvisoSchedeIlleggibili();

protected:
    void FormShow() override;
    void done(int r) override;
};
