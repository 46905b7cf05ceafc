#pragma once

#include "common/Anno.h"
#include "ui/Finestra.h"

#include <QString>

class ImmagineCliccabile;
class QLabel;
class QLineEdit;
class QPushButton;

// The job-sheet year menu: a year opens that year's archive in the job-sheet editor or the
// summary of the sheets issued in that year. It hands over the path, the year and a caption;
// it never opens the archive itself.
class TfrmMenuLavoro : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmMenuLavoro(QWidget *parent = nullptr);

    QLabel *lblInformazioni;
    QLineEdit *txtAnnoLavoro, *txtAnnoRiepLavoro;
    QPushButton *btnApriLavoro, *btnApriRiepLavoro;
    QLabel *lblMemory; // where the window goes when it closes
    ImmagineCliccabile *imgEsci, *imgGuida;

    void btnApriLavoroClick();
    void btnApriRiepLavoroClick();
    void imgGuidaClick();

    static QString MessaggioAnno();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The trimmed year of campo, or an empty text after the warning.
    QString annoDi(QLineEdit *campo);
};

extern TfrmMenuLavoro *frmMenuLavoro;
