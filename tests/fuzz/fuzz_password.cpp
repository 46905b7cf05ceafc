// The password store: any store file reads without fault as the login reads it, a stored
// value decodes only when every pair is hexadecimal, and what decodes scrambles back to the
// stored digits.
#include "Ingresso.h"

#include "common/Crypt.h"
#include "common/FileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
QString cartella()
{
    // tmpfs when there is one: a file per input is written.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                       : QDir::tempPath() + "/fuzz-XXXXXX");
    return dir.path();
}

bool Esadecimale(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Decoding the value, and what a successful decoding promises.
void Decodifica(const QString &valore)
{
    QString testo = QStringLiteral("invariato");
    const bool ok = DecriptaPassword(valore, testo);
    const qsizetype coppie = valore.size() / 2;
    bool cifre = true;
    for (qsizetype i = 0; i < coppie * 2; ++i)
        cifre = cifre && Esadecimale(valore.at(i));
    VERIFICA(ok == cifre);
    if (!ok) {
        VERIFICA(testo == QStringLiteral("invariato"));
        return;
    }
    VERIFICA(testo.size() == coppie);
    for (const QChar c : testo)
        VERIFICA(c.unicode() < 0x100);
    VERIFICA(CriptaPassword(testo) == valore.left(coppie * 2).toUpper());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    static const QString store = cartella() + QStringLiteral("/unins000.dll");
    Ingresso in(dati, n);
    const int modo = in.intero(0, 2);
    if (modo == 0) {
        // A password typed by the user: only the low 8 bits of each character are kept.
        const QString parola = in.testo(64);
        QString letta;
        VERIFICA(DecriptaPassword(CriptaPassword(parola), letta));
        VERIFICA(letta.size() == parola.size());
        for (qsizetype i = 0; i < parola.size(); ++i)
            VERIFICA(letta.at(i).unicode() == (parola.at(i).unicode() & 0xFF));
        return 0;
    }
    if (modo == 1) {
        Decodifica(in.testo(256));
        return 0;
    }
    // The store as the login and the password change read it.
    const QByteArray contenuto = in.resto();
    {
        QFile f(store);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenuto);
    }
    const QString valore =
        FileIni(store).leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString());
    Decodifica(valore);
    // The login's and the password change's reader agrees with the decoding.
    QString letta = QStringLiteral("invariato"), attesa = QStringLiteral("invariato");
    VERIFICA(LeggiPassword(store, letta) == DecriptaPassword(valore, attesa));
    VERIFICA(letta == attesa);
    return 0;
}
