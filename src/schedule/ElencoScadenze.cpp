/*
 * Supplies what the three deadline lists share: the text line of a record, the archive path taken
 * from the editor's hidden lblFile label, and the list parameters built from one variant.
 * ParametriElencoScadenze ties them together. The archive is read through the TScadenza layout.
 * Each record becomes a line by RigaElencoScadenze. A record enters a list when its chosen flag
 * field, trimmed, equals the variant's flag word.
 */
#include "schedule/ElencoScadenze.h"

#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Disegni.h"

namespace
{
// The fields of the list line, looked up once by name.
struct CampiRiga {
    int marca, modello, targa, data, ora, conducente, recapito, manutenzione;
    CampiRiga()
    {
        const Tracciato &t = TScadenza();
        marca = t.indice(QStringLiteral("Marca"));
        modello = t.indice(QStringLiteral("Modello"));
        targa = t.indice(QStringLiteral("Targa"));
        data = t.indice(QStringLiteral("Data"));
        ora = t.indice(QStringLiteral("Ora"));
        conducente = t.indice(QStringLiteral("Conducente"));
        recapito = t.indice(QStringLiteral("Recapito"));
        manutenzione = t.indice(QStringLiteral("Manutenzione"));
    }
};
} // namespace

QString RigaElencoScadenze(const Scheda &s)
{
    // The static is built on the first call only, so the eight field lookups by name happen once
    // and every later line uses the stored indexes.
    static const CampiRiga c;
    QString r;
    r.reserve(180);
    // The widths passed to AggiungiColonna are 28, 12, 10, 5, 28 and 14. Make and model share the
    // first width. The maintenance kind goes last with no width.
    AggiungiColonna(r, s.testo(c.marca) + QLatin1Char(' ') + s.testo(c.modello), 28);
    r.append(QLatin1String("  Targa: "));
    AggiungiColonna(r, s.testo(c.targa), 12);
    r.append(QLatin1String("  Data: "));
    AggiungiColonna(r, s.testo(c.data), 10);
    r.append(QLatin1String("  Ora: "));
    AggiungiColonna(r, s.testo(c.ora), 5);
    r.append(QLatin1String("  "));
    AggiungiColonna(r, s.testo(c.conducente), 28);
    r.append(QLatin1String("  Tel. "));
    AggiungiColonna(r, s.testo(c.recapito), 14);
    r.append(QLatin1String("  "));
    r.append(s.testo(c.manutenzione));
    return r;
}

QString PercorsoArchivioScadenzario()
{
    return Rifila(LeggiDallaFinestra(QStringLiteral("frmScadenzario"), QStringLiteral("lblFile")));
}

ArchivioElenco ArchivioScadenzario()
{
    // The path is given as a function, so lblFile is read each time it is called, after a year has
    // been opened, rather than now.
    return {QString(), &TScadenza(), RigaElencoScadenze, PercorsoArchivioScadenzario};
}

ParametriElenco ParametriElencoScadenze(const VarianteElencoScadenze &v)
{
    ParametriElenco p;
    const QString titolo = QString::fromUtf8(v.titolo);
    // The caption carries a leading blank and the print title does not.
    p.titolo = QLatin1Char(' ') + titolo;
    p.archivio = ArchivioScadenzario();
    // The flag field's index is resolved once here, so the condition run on each record does only
    // an indexed read.
    const int campo = TScadenza().indice(QString::fromLatin1(v.campoFlag));
    const QString valore = v.flagSi ? kFlagSi : kFlagNo;
    // Only the exact word counts: "sì", "SI" or an empty flag is in no list.
    p.condizione = [campo, valore](const Scheda &s) {
        return Rifila(s.testo(campo)) == valore ? Condizione::Si : Condizione::No;
    };
    p.ordinato = true;
    p.titoloStampa = titolo;
    p.editor = QStringLiteral("frmScadenzario");
    p.intestazione =
        Disegni::Intestazione(QSize(862, 80), Disegni::Icona::Info, titolo,
                              {QString::fromUtf8(v.spiegazione)}, QColor(0x43, 0x6C, 0xCA));
    return p;
}
