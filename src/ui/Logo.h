#pragma once

#include "ui/AreaLogo.h"
#include "ui/Dialogo.h"

#include <QImage>

class ImmagineCliccabile;
class QLabel;
class QPushButton;

// The company logo printed on job sheets and quotes: Logo.bmp in the program folder.

// The file's full path.
QString PercorsoLogo();
// The logo as the documents print it: Logo.bmp, or the built-in default logo when the file
// is missing, unreadable or not a picture. Never reports anything.
QImage CaricaLogo();
// The same into the picture control "imgLogo" of finestra (a QLabel or an AreaLogo).
void CaricaLogo(QWidget *finestra);
// A JPEG or BMP picture from a file; a null image when it cannot be read as one.
QImage LeggiImmagineLogo(const QString &percorso);
// Writes the picture as Logo.bmp, replacing the file only with a complete new one.
bool SalvaLogo(const QImage &logo);

// The logo dialog: load a JPEG or bitmap picture, blank the logo or go back to the default,
// and store the result as Logo.bmp.
class TfrmLogo : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *proprietario = nullptr);

    QLabel *imgTitolo;
    AreaLogo *imgLogo;
    ImmagineCliccabile *imgEuro;
    ImmagineCliccabile *btnCancLogo;
    AreaLogo *imgTemp;   // hidden: the default logo
    AreaLogo *imgBianco; // hidden: the blank logo
    QPushButton *btnAnnulla;
    QPushButton *btnSfoglia;
    QPushButton *btnApplica;

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();

protected:
    void FormShow() override;
};

extern TfrmLogo *frmLogo;
