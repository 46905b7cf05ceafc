#pragma once

#include "ui/Dialogo.h"

// The start-up instance of a dialog whose real form is not in the program yet. Dialog
// globals are never shown, so it stays light.
class DialogoSegnaposto : public Dialogo
{
    Q_OBJECT
public:
    explicit DialogoSegnaposto(QWidget *proprietario = nullptr) : Dialogo(proprietario) {}
};
