#include "common/StringaCorta.h"

#include "common/Testo.h"
#include "common/Win1252.h"

#include <cstring>

void ScriviStringaCorta(char *campo, int capacita, const QString &valore)
{
    const QByteArray b = CodificaWin1252(Rifila(valore));
    const int n = int(qMin<qsizetype>(b.size(), capacita));
    campo[0] = char(quint8(n));
    std::memcpy(campo + 1, b.constData(), size_t(n));
    std::memset(campo + 1 + n, 0, size_t(capacita - n));
}

QString LeggiStringaCorta(const char *campo, int capacita)
{
    const int n = qMin<int>(quint8(campo[0]), capacita);
    return Rifila(DecodificaWin1252(campo + 1, n));
}
