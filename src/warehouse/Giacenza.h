#pragma once

#include "ui/Dialogo.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The stock dialog: adds a quantity to the stock of the article card, or subtracts one, shows
// the total and writes it into the card's stock field (the card is saved by the user). The
// text of lblAggiunta is the mode.
class TfrmGiacenza : public Dialogo
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *proprietario = nullptr);

    QLabel *imgMerce;
    QLabel *imgTitolo;
    QLabel *lblGiacenza;
    QLineEdit *txtGiacenza;
    QLabel *lblAggiunta;
    QLineEdit *txtAggiunta;
    QPushButton *btnTotale;
    QLineEdit *txtTotale;
    QPushButton *btnAggiorna;
    QPushButton *btnChiudi;

    // Adding ("Quantità da aggiungere:") or subtracting ("Quantità da sottrarre:").
    void impostaModo(bool aggiungi);

    // "Calcola totale": false, with a warning naming the field, when the stock or the quantity
    // cannot be read; nothing changes then.
    bool btnTotaleClick();
    // "Applica e chiudi": the total into the card's stock, only after a computation that
    // worked.
    void btnAggiornaClick();
};

extern TfrmGiacenza *frmGiacenza;
