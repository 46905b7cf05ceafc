#pragma once

#include "common/Giacenze.h"
#include "ui/EditorScheda.h"

#include <QStringList>

class QLabel;

// The VAT rates the warehouse offers: the three keys of Quadrivel.ini in the program folder,
// read and never written. A rate that is missing, empty, "0,00" or not a number gives way to
// its default ("22,00", "10,00", "5,00"); raw holds the three texts as read.
QStringList LeggiAliquoteIva(QStringList *grezze = nullptr);

// The address of the web search for an article: the search page with the make, one blank and
// the model as the query value, percent-encoded so that no character of the texts can change
// the address ("#", "&", "%", quotation marks).
QString IndirizzoRicercaWeb(const QString &marca, const QString &modello);

// The warehouse editor "Magazzino Autoricambi": one card of Magazzino.pro at a time, with
// the price computations, the stock and tyre dialogs and the web search.
class TfrmMagazzino : public EditorScheda
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);

    // The editor's description: fields, behaviours, hints, commands, card rows.
    static EditorScheda::Descrizione Descrizione();

    // The card's commands. Each computation first checks that every amount it reads can be
    // read; on the first that cannot it warns naming the field, puts the focus there and
    // changes nothing. Readable prices that allow no result ("Scorpora" at a rate of -100)
    // get the computation's own warning and reset the three prices. They return false then.
    bool btnCalcolaClick();  // price with VAT from price and rate
    bool btnScorporaClick(); // price without VAT from price with VAT and rate
    bool btnValoreClick();   // stock value = cost x stock
    void btnAggiungiClick(); // stock dialog, adding
    void btnSottraiClick();  // stock dialog, subtracting
    void btnPneumaticiClick();
    void cmdWebClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void impFornitoreClick();   // supplier picker, key "magazzino"
    void cmdTrovaClick();       // article search, key "magazzino"
    void cmdSottoscortaClick(); // under-stock list
    void cmdEsportaClick();     // spreadsheet export of the archive

protected:
    void FormShow() override;
    void DopoSvuota() override;
    bool ControlliAggiuntivi() override;

private:
    // A warning naming the field whose text cannot be read, focus there; false when some
    // control of controlli (empty texts pass) is not a number.
    bool numeriLeggibili(const QStringList &controlli, const QString &seguito);
    // A number that would not survive the cut to its record field: warning, focus, false.
    void apriGiacenza(bool aggiungi);
    void avvisoCampo(const QString &controllo, const QString &seguito);
    PrezziArticolo prezzi();
    // Shows a price computation's outcome: its texts, or its warning; true when it was done.
    bool mostraPrezzi(const CalcoloPrezzi &calcolo, const QString &seguito);
    QString testo(const QString &controllo);
    void scrivi(const QString &controllo, const QString &valore);

    QLabel *m_iva[3] = {};
};

extern TfrmMagazzino *frmMagazzino;
