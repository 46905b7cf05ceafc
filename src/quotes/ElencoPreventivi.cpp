/*
 * Builds the one-line text of a quote for the quote lists, and gives the list machinery the quote
 * archive, its record layout and that line builder. Each field is read from a Scheda by name and
 * trimmed. It is then padded or cut to a fixed width so the columns line up; the total alone keeps
 * its natural length.
 */
#include "quotes/ElencoPreventivi.h"

#include "common/Testo.h"
#include "common/Tracciati.h"
#include "common/Tracciato.h"

namespace
{
QString Pezzo(const Scheda &s, const char *nome)
{
    return s.testo(QString::fromLatin1(nome));
}

// Filled with blanks and cut to n, without trimming: an empty number leaves " del " as is.
void Accoda(QString &r, const QString &testo, int n)
{
    const qsizetype inizio = r.size();
    r.append(testo.left(n));
    // Blanks make up whatever the cut text lacks of n, so the slot is always n wide: with n = 11
    // and "123", eight blanks follow.
    r.append(QString(n - (r.size() - inizio), u' '));
}
} // namespace

QString RigaElencoPreventivi(const Scheda &s)
{
    QString r;
    r.reserve(160);
    r.append(QLatin1String("Prev. n. "));
    // Number, " del " and date share one 25-character slot, so a long number pushes the date
    // toward the cut.
    Accoda(r, Rifila(Pezzo(s, "NumFatt")) + QLatin1String(" del ") + Rifila(Pezzo(s, "Data")), 25);
    r.append(QLatin1String("  "));
    Accoda(r, Rifila(Pezzo(s, "Cliente")), 35);
    r.append(QLatin1String("  P.I. "));
    Accoda(r, Rifila(Pezzo(s, "IvaCliente")), 11);
    r.append(QLatin1String("  Rif. "));
    Accoda(r, Rifila(Pezzo(s, "Riferimenti")), 35);
    r.append(QStringLiteral("  Tot. \u20ac "));
    r.append(Rifila(Pezzo(s, "TotFattura")));
    return r;
}

ArchivioElenco ArchivioPreventivi()
{
    return {kFilePreventivi, &TPreventivo(), RigaElencoPreventivi, {}};
}
