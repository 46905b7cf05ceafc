/*
 * Proposes the number of a new record: the start stored in the INI file plus the count of records
 * already in the archive. ProponiNumero reads the start, opens the archive read-only just to count
 * its records and closes it, then hands both to NumeroProposto, which parses the start and checks
 * the sum.
 */
#include "common/Numerazione.h"

#include "common/ArchivioSchede.h"
#include "common/FileIni.h"
#include "common/Testo.h"

#include <limits>

QString InizioNumerazione(const QString &percorsoIni, const QString &sezione)
{
    const QString v = Rifila(FileIni(percorsoIni).leggi(sezione, QStringLiteral("Inizio")));
    return v.isEmpty() ? QStringLiteral("1") : v;
}

bool NumeroProposto(const QString &inizio, qint64 schede, qint64 &numero)
{
    const QString t = Rifila(inizio);
    qint64 base = 1;
    if (!t.isEmpty()) {
        bool ok = false;
        base = t.toLongLong(&ok);
        if (!ok) return false;
    }
    // A negative count is refused, and with a positive start the sum must fit in qint64: a start
    // of 1 with a count of the qint64 maximum gives false. A start of zero or below cannot
    // overflow upward.
    if (schede < 0 || (base > 0 && schede > std::numeric_limits<qint64>::max() - base))
        return false;
    numero = base + schede;
    return true;
}

NumeroNuovo ProponiNumero(const QString &percorsoIni, const QString &sezione,
                          const QString &percorsoArchivio, int dimensioneRecord)
{
    // The start is read afresh each time: the numbering dialog writes it.
    NumeroNuovo esito;
    esito.inizio = InizioNumerazione(percorsoIni, sezione);
    ArchivioSchede archivio(percorsoArchivio, dimensioneRecord);
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) return esito;
    const qint64 schede = archivio.conta();
    archivio.chiudi();
    esito.ok = NumeroProposto(esito.inizio, schede, esito.numero);
    return esito;
}
