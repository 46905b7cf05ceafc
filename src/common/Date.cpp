/*
 * Converts between QDate/QTime and fixed text forms. TestoInData splits the text on '/' and
 * requires digit-only parts of set lengths. QDate then rejects days that do not exist, and the
 * result is written only on success.
 */
#include "common/Date.h"

#include <QStringList>

namespace {
bool soloCifre(const QString &s, int min, int max)
{
    if (s.size() < min || s.size() > max)
        return false;
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}
} // namespace

bool TestoInData(const QString &testo, QDate &data)
{
    const QStringList p = testo.split(u'/');
    if (p.size() != 3 || !soloCifre(p[0], 1, 2) || !soloCifre(p[1], 1, 2) || !soloCifre(p[2], 4, 4))
        return false;
    // So "31/2/2024" passes the digit checks but fails here.
    const QDate d(p[2].toInt(), p[1].toInt(), p[0].toInt());
    if (!d.isValid())
        return false;
    data = d;
    return true;
}

bool DataValida(const QString &testo)
{
    QDate d;
    return TestoInData(testo, d);
}

QString DataInTesto(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString OraInTesto(const QTime &ora)
{
    return ora.toString(QStringLiteral("hh:mm"));
}
