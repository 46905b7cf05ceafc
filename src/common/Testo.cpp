/*
 * Implements the ASCII-only text rules: trimming, case changes that touch only the letters A-Z and
 * a-z, and substring helpers that clamp their positions to the text.
 */
#include "common/Testo.h"

QString Rifila(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && s.at(b - 1).unicode() <= 0x20)
        --b;
    // A text with nothing to trim is returned as it is, without calling mid.
    return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}

QString Maiuscolo(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString Minuscolo(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QString Sinistra(const QString &s, quint16 n)
{
    return s.left(n);
}

QString Destra(const QString &s, quint16 n)
{
    // k caps n at the length, so Destra("abc", 5) gives "abc" instead of asking mid for a negative
    // start.
    const qsizetype k = qMin<qsizetype>(n, s.size());
    return s.mid(s.size() - k, k);
}

QString Estrai(const QString &s, quint16 i, quint16 n)
{
    if (i == 0)
        i = 1; // position 0 reads as the first character
    // A start past the end gives an empty text. Estrai("abc", 3, 5) gives "c", because mid cuts
    // the count to what is left.
    if (i > s.size())
        return QString();
    return s.mid(i - 1, n);
}

bool SoloCifre(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}
