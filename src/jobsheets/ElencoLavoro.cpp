/*
 * Supplies the job-sheet archive to list screens: the text of each row, and a path read from the
 * editor window.
 */
#include "jobsheets/ElencoLavoro.h"

#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/ChiaveChiamante.h"

namespace
{
QString Pezzo(const Scheda &s, const char *nome)
{
    return s.testo(QString::fromLatin1(nome));
}
} // namespace

// Builds fixed-width columns with Colonna (widths 24, 28, 14, 24 and 12). Number and date are
// trimmed and joined before padding, and the total is trimmed and left unpadded as the last item.
QString RigaElencoLavoro(const Scheda &s)
{
    QString r;
    r.reserve(160);
    r.append(QLatin1String("Scheda n. "));
    r.append(Colonna(
        Rifila(Pezzo(s, "NumScheda")) + QLatin1String(" del ") + Rifila(Pezzo(s, "Data")), 24));
    r.append(QLatin1String("  "));
    r.append(Colonna(Pezzo(s, "Cliente"), 28));
    r.append(QLatin1String("  Tel. "));
    r.append(Colonna(Pezzo(s, "Recapito"), 14));
    r.append(QLatin1String("  "));
    r.append(Colonna(Pezzo(s, "Marca"), 24));
    r.append(QLatin1String("  Targa: "));
    r.append(Colonna(Pezzo(s, "Targa"), 12));
    r.append(QStringLiteral("  Tot. \u20ac "));
    r.append(Rifila(Pezzo(s, "TotFattura")));
    return r;
}

QString PercorsoArchivioLavoro()
{
    return Rifila(LeggiDallaFinestra(QStringLiteral("frmLavoro"), QStringLiteral("lblFile")));
}

// There is no fixed path: the path function reads frmLavoro's lblFile, so lists follow the file
// shown in the editor.
ArchivioElenco ArchivioLavoro()
{
    return {QString(), &TSchedaLavoro(), RigaElencoLavoro, PercorsoArchivioLavoro};
}
