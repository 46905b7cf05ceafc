/*
 * Converts between QString and Windows-1252 bytes, using the local 32-entry table for bytes
 * 0x80..0x9F. Every other byte is its own code point. Encoding tests the direct ranges first and
 * otherwise searches the table; decoding indexes the table directly.
 */
#include "common/Win1252.h"

namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t kAlti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char CarattereWin1252(QChar qc)
{
    const char16_t c = qc.unicode();
    // Code points 0x80..0x9F are not taken directly. They are looked up in the table, where only
    // those listed as themselves map back to their own byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i)
        if (kAlti[i] == c)
            return char(0x80 + i);
    return '?';
}

QByteArray CodificaWin1252(const QString &s)
{
    QByteArray out;
    out.resize(s.size());
    char *p = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A surrogate pair is one character outside the page: one "?".
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        *p++ = CarattereWin1252(c);
    }
    // A surrogate pair writes one byte for two QChars, so the buffer sized by QChars is trimmed to
    // what was written.
    out.truncate(p - out.data());
    return out;
}

QString DecodificaWin1252(const char *dati, qsizetype n)
{
    QString out(n, Qt::Uninitialized);
    QChar *q = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(dati[i]);
        q[i] = QChar((b >= 0x80 && b < 0xA0) ? kAlti[b - 0x80] : char16_t(b));
    }
    return out;
}

void AccodaWin1252(QString &testo, const char *dati, qsizetype n)
{
    const qsizetype inizio = testo.size();
    testo.resize(inizio + n);
    QChar *q = testo.data() + inizio;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(dati[i]);
        q[i] = QChar((b >= 0x80 && b < 0xA0) ? kAlti[b - 0x80] : char16_t(b));
    }
}
