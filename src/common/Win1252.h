#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every record, INI and export file. Our own table: bytes
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D decode to the C1 control of the same value, so all 256
// bytes survive a round trip. A character the code page lacks encodes as "?".

QByteArray CodificaWin1252(const QString &s);
QString DecodificaWin1252(const char *dati, qsizetype n);
inline QString DecodificaWin1252(const QByteArray &b) { return DecodificaWin1252(b.constData(), b.size()); }
// The same decoding appended to testo, without a string of its own.
void AccodaWin1252(QString &testo, const char *dati, qsizetype n);
char CarattereWin1252(QChar c); // one character; '?' when not representable
