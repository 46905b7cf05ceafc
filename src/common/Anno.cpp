/*
 * Accepts a typed year only when Rifila leaves exactly four characters, each between '0' and '9':
 * "2024" passes, while "24" or "20a4" fail.
 */
#include "common/Anno.h"

#include "common/Testo.h"

bool AnnoValido(const QString &testo)
{
    const QString t = Rifila(testo);
    if (t.size() != 4) return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString MessaggioAnnoNonValido()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}
