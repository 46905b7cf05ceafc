#pragma once

#include "ui/SchermataConElenco.h"

// The goods inventory: the articles of the type typed in the inventory menu (every article
// when it is empty), sorted, with their cost, stock and stored value, the total of the values
// listed, find-next and print. A double-click loads nothing.
class TfrmRiepilogo : public TSchermataTotale
{
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *proprietario = nullptr);

    // Reads the archive and shows the inventory of the menu's article type. Records whose
    // values cannot be read are left out of both the lines and the total, and the user is
    // told once.
    void RiempiInventario();

    // "€ " and the total rounded half up to 4 decimals, with at least two.
    static QString TestoTotale(double totale);
    static QString AvvisoIlleggibili();

    // The pattern's total, count line and close button under this window's own names.
    QLabel *const infValore, *const lblTotale, *const panInfo;
    QPushButton *const btnEsci;

protected:
    void FormShow() override;
};

extern TfrmRiepilogo *frmRiepilogo;
