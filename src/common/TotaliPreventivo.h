#pragma once

#include <QString>
#include <QVector>

// The arithmetic of "Calcola", on the texts of the quote's controls: row amounts with
// discount, the taxable and exempt sums, VAT and the quote total. No widgets.

struct RigaTotali {
    QString quant, prezzo, sconto, importo; // texts as the row shows them
    bool esente = false;
};

struct Totali {
    QVector<RigaTotali> righe; // with the defaults written and the new amounts
    QString percIva;
    QString imponibile, imposta, iva, esente, fattura;
};

// Where a value could not be read: the row (1..n, 0 for the VAT rate) and the control's prefix
// ("txtQuant", "txtPrezzo", "txtPercSconto", "txtImporto", "txtPercIva").
struct ValoreIllegibile {
    int riga = 0;
    QString prefisso;
};

// Finishes an amount's text: a whole value gains ",00", a single decimal gains "0".
QString CompletaImporto(const QString &testo);

// Computes every row and total. Every value is read before anything is computed, so an
// unreadable one leaves the result unset and fills errore: nothing half-done is shown.
bool CalcolaTotali(const QVector<RigaTotali> &righe, const QString &percIva, Totali &esito,
                   ValoreIllegibile &errore);
