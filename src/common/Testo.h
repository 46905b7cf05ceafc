#pragma once

#include <QString>

// Text rules shared by every window and file: trimming removes characters up to U+0020 at
// both ends, upper-casing touches only a-z, comparisons "ignoring case" fold only A-Z.
// QString's own trimmed()/toUpper() follow Unicode and must not be used for these.

QString Rifila(const QString &s);            // trim every leading/trailing char <= U+0020
QString Maiuscolo(const QString &s);         // a-z to A-Z, nothing else
QString Minuscolo(const QString &s);         // A-Z to a-z, nothing else
inline QString RifilaMaiuscolo(const QString &s) { return Maiuscolo(Rifila(s)); }

QString Sinistra(const QString &s, quint16 n);
QString Destra(const QString &s, quint16 n);
QString Estrai(const QString &s, quint16 i, quint16 n); // i is 1-based
bool SoloCifre(const QString &s);                       // true for the empty text
