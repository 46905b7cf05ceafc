#pragma once

#include "ui/Finestra.h"

#include <QString>

class ImmagineCliccabile;

// The start menu: eight application tiles in two rows of four, and the small commands.
class TfrmAvvio : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    // The tiles: photograph, caption picture, caption text and the window each one shows.
    struct Tessera {
        const char *immagine; // "imgFlotta"
        const char *pulsante; // "btnFlotta"
        const char *didascalia;
        const char *finestra; // "frmFlotta"
    };
    static const Tessera kTessere[8];

    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void icoSitoClick();
    void imgEsciClick();

protected:
    void FormClose() override;
};

extern TfrmAvvio *frmAvvio;
