#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <string>

// AddressSanitizer keeps freed memory out of use until 256 MB more were allocated. The Qt
// strings and records an input makes then always land on fresh pages, and faulting them in
// and filling them took most of each execution; a use after free within one input is still
// caught with a smaller quarantine. ASAN_OPTIONS set by hand still wins.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

// The fuzzer's bytes as the values the core works on.
class Ingresso
{
public:
    Ingresso(const uint8_t *dati, size_t n) : m_fdp(dati, n) {}

    bool vuoto() { return m_fdp.remaining_bytes() == 0; }
    bool flag() { return m_fdp.ConsumeBool(); }
    template <typename T> T intero(T min, T max) { return m_fdp.ConsumeIntegralInRange(min, max); }
    double reale() { return m_fdp.ConsumeFloatingPoint<double>(); }

    QByteArray byte(size_t massimo = 4096)
    {
        const std::string s = m_fdp.ConsumeRandomLengthString(massimo);
        return QByteArray(s.data(), qsizetype(s.size()));
    }
    QByteArray resto()
    {
        const std::string s = m_fdp.ConsumeRemainingBytesAsString();
        return QByteArray(s.data(), qsizetype(s.size()));
    }

    // A text read as UTF-8, Latin-1 or raw UTF-16, so that odd code units (lone surrogates,
    // C1 controls, characters outside Windows-1252) all come through.
    QString testo(size_t massimo = 512)
    {
        const int modo = m_fdp.ConsumeIntegralInRange(0, 2);
        const QByteArray b = byte(massimo * 2);
        switch (modo) {
        case 0:
            return QString::fromUtf8(b);
        case 1:
            return QString::fromLatin1(b);
        default: {
            std::u16string u(size_t(b.size() / 2), u'\0');
            std::memcpy(u.data(), b.constData(), u.size() * 2);
            return QString::fromStdU16String(u);
        }
        }
    }

private:
    FuzzedDataProvider m_fdp;
};

// A property that must hold: report it the way a crash is reported.
#define VERIFICA(condizione)                                                                       \
    do {                                                                                           \
        if (!(condizione)) {                                                                       \
            fprintf(stderr, "%s:%d: violata: %s\n", __FILE__, __LINE__, #condizione);              \
            abort();                                                                               \
        }                                                                                          \
    } while (0)
