#pragma once

#include "ui/Finestra.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ImmagineCliccabile;

// The job-sheet summary filter: a year, optionally a customer and a plate, and a period of
// that year; it checks them, composes the two dates and the year's archive path into its
// hidden labels and opens the summary list, which reads them from here.
class TfrmMenuRiepLavoro : public Finestra
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepLavoro(QWidget *parent = nullptr);

    QLineEdit *txtAnno, *txtCliente, *txtTarga;
    ImmagineCliccabile *impCodTariffa;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QLabel *lblAnnoInizio, *lblAnnoFine;
    QLabel *lblDataInizio, *lblDataFine, *lblFile; // hidden
    QLabel *lblAttendere;
    QPushButton *btnVisualizza, *btnEsci;

    // The checks; when they pass, the summary list. False when a check stopped it.
    bool btnVisualizzaClick();
    void impCodTariffaClick();

    // "01" to "12" for a month name of the list in any letter case; empty otherwise.
    static QString NumeroMese(const QString &mese);

protected:
    void FormShow() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // A check that failed: the wait notice goes, the message shows, the focus moves.
    bool Rifiuta(const QString &testo, QWidget *campo, bool avviso);
};

extern TfrmMenuRiepLavoro *frmMenuRiepLavoro;
