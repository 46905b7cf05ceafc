/*
 * Scrambles a password with a 16-bit running key and keeps it in an INI file. The low byte of each
 * character is XORed with the key's high byte and written as two hex digits. The key then advances
 * from that output byte, so DecriptaPassword, reading the same bytes back, replays the same key
 * sequence. LeggiPassword and ScriviPassword go through FileIni under section Accesso, key Valore.
 */
#include "common/Crypt.h"

#include "common/FileIni.h"

namespace {
constexpr quint16 kChiaveIniziale = 0x0C3E;

inline quint16 avanza(quint16 chiave, quint8 b)
{
    return quint16((quint16(b + chiave) * 0xE58Cu + 0xD6B4u) & 0xFFFFu);
}

int cifraHex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
} // namespace

QString CriptaPassword(const QString &testo)
{
    static const char *kHex = "0123456789ABCDEF";
    QString out;
    out.reserve(testo.size() * 2);
    quint16 chiave = kChiaveIniziale;
    for (QChar c : testo) {
        // Characters above U+00FF lose their high byte here, so they do not come back unchanged.
        const quint8 b = quint8((c.unicode() & 0xFF) ^ (chiave >> 8));
        out += QChar(kHex[b >> 4]);
        out += QChar(kHex[b & 0xF]);
        chiave = avanza(chiave, b);
    }
    return out;
}

bool DecriptaPassword(const QString &esadecimale, QString &testo)
{
    const qsizetype n = esadecimale.size() / 2;
    QString out;
    out.reserve(n);
    quint16 chiave = kChiaveIniziale;
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = cifraHex(esadecimale.at(2 * i));
        const int lo = cifraHex(esadecimale.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            return false;
        const quint8 b = quint8(hi * 16 + lo);
        out += QChar(char16_t(b ^ (chiave >> 8)));
        chiave = avanza(chiave, b);
    }
    // testo is written only after every pair has decoded.
    testo = out;
    return true;
}

bool LeggiPassword(const QString &percorso, QString &testo)
{
    return DecriptaPassword(
        FileIni(percorso).leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()),
        testo);
}

bool ScriviPassword(const QString &percorso, const QString &cifrata)
{
    return FileIni(percorso).scrivi(QStringLiteral("Accesso"), QStringLiteral("Valore"), cifrata);
}
