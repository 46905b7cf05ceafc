#pragma once

#include <QString>

// Numbers live only as the text of their field: decimal comma, no thousands separator.

// Text to number: blanks (U+0020) around, optional sign, digits with an optional comma
// (a lone comma is 0), optional exponent. Anything else is an error (returns false).
bool LeggiNumero(const QString &testo, double &valore);

// Number to text: at most 15 significant digits, decimal comma, no trailing zeros; plain
// notation from 0,00001 up to below 10^15, exponent form ("1E-6", "1,5E15") outside.
// Every finite value's text reads back: next to the largest double the digits are cut
// toward zero rather than rounded past it.
QString NumeroInTesto(double valore);

// Half up to n decimals. Non-negative values: x*10^n + 0.5 in 80-bit precision, fraction
// dropped. Negative values round symmetrically: -Arrotonda(-x).
double Arrotonda(double x, int n);

// The amount normaliser run when an amount field is left (result has 2..n decimals).
// An empty (trimmed) text becomes seVuoto; a text that is not a number becomes seErrore.
// A result of 10^15 or more keeps its exponent form, so it still reads back.
QString NormalizzaImporto(const QString &testo, int n, const QString &seVuoto,
                          const QString &seErrore);

// The whole-number normaliser: rounds to 0 decimals; empty or unreadable gives predefinito.
QString NormalizzaIntero(const QString &testo, const QString &predefinito);

// The quantity normaliser: rounds to 4 decimals and writes the shortest form (2,50 -> 2,5),
// never padding decimals. A blank text is left as it is; a text that is not a number becomes
// seErrore.
QString NormalizzaQuantita(const QString &testo, const QString &seErrore);
