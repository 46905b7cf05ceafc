#pragma once

#include <QString>

// Check-digit algorithms of the four check dialogs (tax code, VAT number, payment card, IBAN).
// Each Controlla* function takes the text of the dialog's field as it stands and says which
// verdict the dialog shows, with the data its message needs; the message texts live with the
// dialogs. No input makes a check fail: every text, however long or odd, ends in a verdict.

// --- Tax code (codice fiscale) ---

enum class EsitoCodiceFiscale {
    LunghezzaErrata, // not 16 characters: warn, keep the dialog open, focus back in the field
    Valido,          // the check character matches
    Errato,          // it does not, or a character outside 0-9 / A-Z among the first 15
};

// The text is upper-cased (a-z only) but not trimmed: the field trims while typing.
EsitoCodiceFiscale ControllaCodiceFiscale(const QString &testo);

// True when the 16th character is the check character of the first 15 (odd and even position
// tables, sum modulo 26 as a letter). Only the check character is tested, so codes with
// omocodia letters in place of digits are judged like any other. Expects upper case; any
// text that is not 16 characters long is false.
bool CodiceFiscaleValido(const QString &codice);

// --- VAT number (partita IVA) ---

struct EsitoPartitaIva {
    enum Verdetto {
        LunghezzaErrata, // not 11 characters: warn, keep the dialog open, focus back in the field
        Valida,          // the check digit matches
        Errata,          // it does not, or a character that is not a digit
    };
    Verdetto verdetto = LunghezzaErrata;
    QString codiceUfficio; // characters 8 to 10 of the text, when Valida
    QString ufficio;       // the office's name; empty when the code is not in the table
};

EsitoPartitaIva ControllaPartitaIva(const QString &testo);

// True for 11 digits whose last one is the check digit of the first ten.
bool PartitaIvaValida(const QString &numero);

// Name of the VAT office with the three-digit code ("015" -> "Milano 1"); empty when unknown.
QString UfficioIva(const QString &codice);

// --- Payment card ---

struct EsitoCarta {
    enum Verdetto {
        NumeroMancante, // the trimmed text is empty: warn, keep the dialog open, focus back
        Valida,         // Luhn passes and the leading digits name a family
        Errata,         // Luhn fails, no digits, or first digit 0, 1, 2, 7, 8 or 9
        FamigliaIgnota, // Luhn passes, starts with 3 but not 30, 31, 33..38: no message
    };
    Verdetto verdetto = NumeroMancante;
    QString numero;   // the trimmed text, which the valid message repeats
    QString famiglia; // "Visa", "MasterCard", ... when Valida
};

// Works on the trimmed text: its first 20 characters give the digits, its first two the family.
EsitoCarta ControllaCarta(const QString &testo);

// Digits 0-9 among the first 20 characters, in order; everything else is skipped.
QString CifreCarta(const QString &testo);

// Luhn check over a string of digits: the last one is the check digit. Empty is false.
bool LuhnValido(const QString &cifre);

// First digit (0..9) of the card number when its digits pass the Luhn check, else -1.
int TipoCarta(const QString &testo);

// --- IBAN ---

enum class EsitoIban {
    LunghezzaErrata, // trimmed text not 27 characters, blanks included: warn, keep the dialog
    Valido,          // remainder 1
    Errato,
};

EsitoIban ControllaIban(const QString &testo);

// Blanks removed, upper-cased, valid when ResiduoIban gives 1. No length test here.
bool IbanValido(const QString &testo);

// MOD 97 remainder of an upper-case IBAN without blanks: the first "IBAN" removed, the first
// four characters moved to the end, letters turned into numbers, then reduced piece by piece.
// Any character left that is not a digit gives 0.
int ResiduoIban(const QString &testo);

// Each letter A-Z becomes its two-digit number, A = 10 to Z = 35; other characters stay.
QString LettereIban(const QString &testo);
