#pragma once

#include "ui/Finestra.h"

// An application window whose real form is not in the program yet: it carries its caption,
// opens maximised and goes back to the start menu when closed.
class FinestraSegnaposto : public Finestra
{
    Q_OBJECT
public:
    explicit FinestraSegnaposto(const QString &titolo, QWidget *parent = nullptr);
};
