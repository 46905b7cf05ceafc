#pragma once

#include "ui/Finestra.h"

class ImmagineCliccabile;
class QLabel;
class QLineEdit;
class QPushButton;

// The goods inventory's application window: the article type to list (nothing for every
// article) and "Visualizza", which opens the inventory over it.
class TfrmMenuRiepilogo : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);

    QLineEdit *txtTipologia;
    QPushButton *btnVisualizza;
    ImmagineCliccabile *imgGuida, *imgEsci;
    QLabel *lblApri, *lblInformazioni, *lblAttendere;

    void btnVisualizzaClick();

protected:
    void FormShow() override;
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
