// The number a new job sheet or quote proposes: any numbering file and any archive size give
// a trimmed, non-blank start, and a proposal only when the start is a whole number and the
// sum fits.
#include "Ingresso.h"

#include "common/FileIni.h"
#include "common/Numerazione.h"
#include "common/Testo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

namespace
{
QString cartella()
{
    // tmpfs when there is one: a file per input is written.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                       : QDir::tempPath() + "/fuzz-XXXXXX");
    return dir.path();
}

bool Scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(contenuto) == contenuto.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    static const QString ini = cartella() + QStringLiteral("/Numerazione.ini");
    static const QString archivio = cartella() + QStringLiteral("/2024.pro");
    static const QString sezioni[] = {QStringLiteral("Numerazione Schede Lavoro"),
                                      QStringLiteral("Numerazione Preventivi Brevi")};

    Ingresso in(dati, n);
    const QString sezione = in.flag() ? sezioni[in.intero(0, 1)] : in.testo(40);
    const int dimensione = in.intero(1, 64);
    const int byteArchivio = in.intero(0, 1024);
    const qint64 schede = in.flag() ? in.intero<qint64>(0, std::numeric_limits<qint64>::max())
                                    : in.intero<qint64>(-2, 100000);
    const QByteArray contenuto = in.resto();
    // The archive only when its size changes: its bytes do not matter, only how many.
    static int scritti = -1;
    if (byteArchivio != scritti) {
        if (!Scrivi(archivio, QByteArray(byteArchivio, 'x'))) return 0;
        scritti = byteArchivio;
    }
    if (!Scrivi(ini, contenuto)) return 0;

    const QString inizio = InizioNumerazione(ini, sezione);
    VERIFICA(!inizio.isEmpty() && Rifila(inizio) == inizio);
    const QString scritto = Rifila(FileIni(ini).leggi(sezione, QStringLiteral("Inizio")));
    VERIFICA(inizio == (scritto.isEmpty() ? QStringLiteral("1") : scritto));

    bool intero = false;
    const qint64 base = inizio.toLongLong(&intero);
    qint64 numero = 0;
    const bool ok = NumeroProposto(inizio, schede, numero);
    VERIFICA(!ok || intero);
    if (ok) VERIFICA(schede >= 0 && numero - schede == base);
    if (intero && schede >= 0 && (base <= 0 || schede <= std::numeric_limits<qint64>::max() - base))
        VERIFICA(ok);

    // The whole "Nuovo": the same start, and the records the archive holds added to it.
    const NumeroNuovo nuovo = ProponiNumero(ini, sezione, archivio, dimensione);
    VERIFICA(nuovo.inizio == inizio);
    const qint64 presenti = byteArchivio / dimensione;
    VERIFICA(nuovo.ok ==
             (intero && (base <= 0 || presenti <= std::numeric_limits<qint64>::max() - base)));
    if (nuovo.ok) VERIFICA(nuovo.numero == base + presenti);
    return 0;
}
