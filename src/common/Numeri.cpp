#include "common/Numeri.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace
{
// The C library's number conversions follow the user's LC_NUMERIC, which a Qt program takes
// from the environment: with an Italian desktop "%e" would write a comma and strtold would
// stop at the point. Number texts are converted in the C locale, for this thread only.
class InLocaleC
{
public:
    InLocaleC()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        m_prima = c ? uselocale(c) : locale_t(nullptr);
    }
    ~InLocaleC()
    {
        if (m_prima) uselocale(m_prima);
    }
    InLocaleC(const InLocaleC &) = delete;
    InLocaleC &operator=(const InLocaleC &) = delete;

private:
    locale_t m_prima;
};
} // namespace

bool LeggiNumero(const QString &testo, double &valore)
{
    qsizetype a = 0, b = testo.size();
    while (a < b && testo.at(a) == u' ')
        ++a;
    while (b > a && testo.at(b - 1) == u' ')
        --b;
    if (a == b) return false;

    // Rebuild a C-locale text and let strtold read it in extended precision.
    std::string c;
    c.reserve(b - a + 1);
    qsizetype i = a;
    if (testo.at(i) == u'+' || testo.at(i) == u'-') c.push_back(char(testo.at(i++).unicode()));
    bool cifre = false, virgola = false;
    while (i < b) {
        const char16_t ch = testo.at(i).unicode();
        if (ch >= u'0' && ch <= u'9') {
            c.push_back(char(ch));
            cifre = true;
        } else if (ch == u',' && !virgola) {
            c.push_back('.');
            virgola = true;
        } else {
            break;
        }
        ++i;
    }
    if (!cifre && !virgola) return false;       // nothing after the sign
    if (!cifre) c.insert(c.size() - 1, 1, '0'); // a lone comma reads as 0
    if (i < b && (testo.at(i) == u'e' || testo.at(i) == u'E')) {
        c.push_back('e');
        ++i;
        if (i < b && (testo.at(i) == u'+' || testo.at(i) == u'-'))
            c.push_back(char(testo.at(i++).unicode()));
        bool esp = false;
        while (i < b && testo.at(i).unicode() >= u'0' && testo.at(i).unicode() <= u'9') {
            c.push_back(char(testo.at(i++).unicode()));
            esp = true;
        }
        if (!esp) return false;
    }
    if (i != b) return false;
    if (c.back() == '.') c.push_back('0');
    char *fine = nullptr;
    long double v;
    {
        InLocaleC inC;
        v = std::strtold(c.c_str(), &fine);
    }
    if (fine != c.c_str() + c.size()) return false;
    const double d = double(v);
    if (!std::isfinite(d)) return false;
    valore = d;
    return true;
}

QString NumeroInTesto(double valore)
{
    if (std::isnan(valore)) return QStringLiteral("NAN");
    if (std::isinf(valore)) return valore < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (valore == 0) return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±xx
    InLocaleC inC;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valore));
    if (std::isinf(std::strtod(buf, nullptr))) {
        // Rounded up past the largest double, the text would read back as infinite: at the
        // top of the range the digits are cut toward zero instead (glibc prints exact digits).
        char esatto[64];
        std::snprintf(esatto, sizeof esatto, "%.20e", std::fabs(valore));
        const char *e = std::strchr(esatto, 'e');
        std::snprintf(buf, sizeof buf, "%.16s%s", esatto, e);
    }
    std::string mant;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mant.push_back(*p);
    const int esp = std::atoi(p + 1);
    while (mant.size() > 1 && mant.back() == '0')
        mant.pop_back();

    std::string out;
    if (valore < 0) out.push_back('-');
    if (esp >= -5 && esp < 15) {
        if (esp < 0) {
            out += "0,";
            out.append(size_t(-esp - 1), '0');
            out += mant;
        } else if (size_t(esp) + 1 >= mant.size()) {
            out += mant;
            out.append(size_t(esp) + 1 - mant.size(), '0');
        } else {
            out += mant.substr(0, size_t(esp) + 1);
            out += ',';
            out += mant.substr(size_t(esp) + 1);
        }
    } else {
        out += mant.substr(0, 1);
        if (mant.size() > 1) {
            out += ',';
            out += mant.substr(1);
        }
        out += 'E';
        out += std::to_string(esp);
    }
    return QString::fromLatin1(out.c_str());
}

double Arrotonda(double x, int n)
{
    if (std::isnan(x) || std::isinf(x)) return x;
    if (x < 0) return -Arrotonda(-x, n);
    long double f = 1.0L;
    for (int i = 0; i < n; ++i)
        f *= 10.0L;
    // volatile keeps the sum in 80-bit memory form rather than letting the compiler fold it.
    volatile long double v = static_cast<long double>(x) * f + 0.5L;
    const long double t = truncl(v);
    return static_cast<double>(t / f);
}

namespace
{
// Empty or only characters up to U+0020: a field the normalisers treat as left blank.
bool Bianco(const QString &testo)
{
    for (QChar c : testo)
        if (c.unicode() > 0x20) return false;
    return true;
}
} // namespace

QString NormalizzaImporto(const QString &testo, int n, const QString &seVuoto,
                          const QString &seErrore)
{
    if (Bianco(testo)) return seVuoto;
    double v = 0;
    if (!LeggiNumero(testo, v)) return seErrore;
    QString r = NumeroInTesto(Arrotonda(v, n));
    // A value of 10^15 or more is written in exponent form ("1,5E15"); decimals appended
    // to it would make a text that no longer reads back as a number.
    if (r.contains(u'E')) return r;
    if (!r.contains(u','))
        r += QStringLiteral(",00");
    else if (r.size() >= 2 && r.at(r.size() - 2) == u',')
        r += u'0';
    return r;
}

QString NormalizzaIntero(const QString &testo, const QString &predefinito)
{
    if (Bianco(testo)) return predefinito;
    double v = 0;
    if (!LeggiNumero(testo, v)) return predefinito;
    return NumeroInTesto(Arrotonda(v, 0));
}

QString NormalizzaQuantita(const QString &testo, const QString &seErrore)
{
    if (Bianco(testo)) return testo;
    double v = 0;
    if (!LeggiNumero(testo, v)) return seErrore;
    return NumeroInTesto(Arrotonda(v, 4));
}
