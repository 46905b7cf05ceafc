/*
 * Writes and reads the length-prefixed text fields of records, where one length byte is followed
 * by capacita bytes of Windows-1252 text.
 */
#include "common/StringaCorta.h"

#include "common/Testo.h"
#include "common/Win1252.h"

#include <cstring>

void ScriviStringaCorta(char *campo, int capacita, const QString &valore)
{
    const QByteArray b = CodificaWin1252(Rifila(valore));
    const int n = int(qMin<qsizetype>(b.size(), capacita));
    // The length byte never exceeds capacita. The zero fill after the text makes the stored bytes
    // depend only on the value.
    campo[0] = char(quint8(n));
    std::memcpy(campo + 1, b.constData(), size_t(n));
    std::memset(campo + 1 + n, 0, size_t(capacita - n));
}

QByteArrayView RifilaStringaCorta(const char *campo, int capacita)
{
    const char *p = campo + 1;
    qsizetype n = qMin<int>(quint8(campo[0]), capacita);
    while (n > 0 && quint8(*p) <= 0x20) {
        ++p;
        --n;
    }
    while (n > 0 && quint8(p[n - 1]) <= 0x20)
        --n;
    return QByteArrayView(p, n);
}

QString LeggiStringaCorta(const char *campo, int capacita)
{
    // Trimmed before decoding, in one allocation.
    const QByteArrayView b = RifilaStringaCorta(campo, capacita);
    return DecodificaWin1252(b.data(), b.size());
}
