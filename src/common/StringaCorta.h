#pragma once

#include <QByteArrayView>
#include <QString>

// The text field of every record: one length byte (0..capacity) and capacity bytes of
// Windows-1252 text. Storing trims, encodes and cuts to the capacity without a message and
// writes zeros after the text; loading clamps a damaged length byte to the capacity,
// decodes and trims.
void ScriviStringaCorta(char *campo, int capacita, const QString &valore);
QString LeggiStringaCorta(const char *campo, int capacita);

// The stored bytes of the field as loading trims them, not decoded: in Windows-1252 the
// bytes up to 0x20 are exactly the characters up to U+0020, and only ASCII bytes decode to
// ASCII characters, so comparing them with an ASCII text compares the decoded text.
QByteArrayView RifilaStringaCorta(const char *campo, int capacita);

// The two flag values behind a check box.
inline const QString kFlagSi = QStringLiteral("S\u00ec");
inline const QString kFlagNo = QStringLiteral("No");
