#pragma once

#include <QString>

#include <functional>

class Scheda;

// Stock and prices of warehouse articles; the stock is changed in place in Magazzino.pro.

// The stock value of an article: cost x stock, half up to 2 decimals, as an amount text
// ("17,50"). An empty cost or stock counts as zero; one that cannot be read gives "0,00".
QString ValoreGiacenza(const QString &costo, const QString &giacenza);

// The three price texts of an article card: Prezzo, PercIva and Prezzo_con_Iva.
struct PrezziArticolo {
    QString prezzo, percIva, prezzoConIva;
    bool operator==(const PrezziArticolo &) const = default;
};

// What a price computation gives back to the card.
struct CalcoloPrezzi {
    enum Esito {
        Fatto,          // prezzi holds the result, the defaults of empty texts included
        Illeggibile,    // a text is not a number: campo names its field, prezzi is unchanged
        ValoriNonValidi // readable values that allow no result (a VAT rate of -100, a result
                        // beyond the range of numbers): prezzi is reset to "0,00", "0", "0,00"
    };
    Esito esito = Fatto;
    QString campo; // "Prezzo", "PercIva" or "Prezzo_con_Iva" when Illeggibile
    PrezziArticolo prezzi;
};

// The price with VAT from the price and the rate: price + price x rate / 100, half up to the
// cent. Empty texts count as "0,00", "0", "0,00"; the price with VAT is only checked to be a
// number.
CalcoloPrezzi PrezzoConIva(const PrezziArticolo &p);

// The price without VAT from the price with VAT and the rate: price with VAT x 100 /
// (rate + 100), half up to the cent; the rate is written back in its shortest form
// ("22,00" -> "22"). Empty rate and price with VAT count as "0" and "0,00"; the price is
// not read.
CalcoloPrezzi ScorporoIva(const PrezziArticolo &p);

// What a draw-down did.
enum class EsitoPrelievo {
    Fatto,
    QuantitaIlleggibile,   // the quantity is empty or not a number
    QuantitaNegativa,      // below zero: it would raise the stock
    GiacenzaIlleggibile,   // the stored stock is not a number
    GiacenzaInsufficiente, // the quantity is above the stock
    SchedaCambiata,        // the record at the position is no longer the chosen article
    RisultatoTroppoLungo,  // the new stock or its value has more digits than its field holds
    ErroreArchivio         // the archive could not be opened, read or written
};

// Draws quantita from the stock of the article at posizione (1-based) of the archive
// percorso: the record is read again and handed to verifica, which tells whether it still is
// the article the user chose (another workstation may have changed the file); then Giacenza
// becomes stock - quantity (not rounded) and Valore the cost times the new stock, and the
// record is rewritten at its place with every other byte as it was read. The read, the check
// and the write hold the archive's write lock. Nothing is written unless the result is Fatto
// (a lock held elsewhere too long is an ErroreArchivio); articolo, when given, receives the
// record as written.
EsitoPrelievo PrelevaGiacenza(const QString &percorso, qint64 posizione, const QString &quantita,
                              const std::function<bool(const Scheda &)> &verifica,
                              Scheda *articolo = nullptr);
