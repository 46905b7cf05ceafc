#include "schedule/ElencoScadenze.h"

#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Disegni.h"

namespace
{
QString Pezzo(const Scheda &s, const char *nome)
{
    return Rifila(s.testo(QString::fromLatin1(nome)));
}
} // namespace

QString RigaElencoScadenze(const Scheda &s)
{
    QString r;
    r.reserve(180);
    r.append(Colonna(Pezzo(s, "Marca") + QLatin1Char(' ') + Pezzo(s, "Modello"), 28));
    r.append(QLatin1String("  Targa: "));
    r.append(Colonna(Pezzo(s, "Targa"), 12));
    r.append(QLatin1String("  Data: "));
    r.append(Colonna(Pezzo(s, "Data"), 10));
    r.append(QLatin1String("  Ora: "));
    r.append(Colonna(Pezzo(s, "Ora"), 5));
    r.append(QLatin1String("  "));
    r.append(Colonna(Pezzo(s, "Conducente"), 28));
    r.append(QLatin1String("  Tel. "));
    r.append(Colonna(Pezzo(s, "Recapito"), 14));
    r.append(QLatin1String("  "));
    r.append(Pezzo(s, "Manutenzione"));
    return r;
}

QString PercorsoArchivioScadenzario()
{
    return Rifila(LeggiDallaFinestra(QStringLiteral("frmScadenzario"), QStringLiteral("lblFile")));
}

ArchivioElenco ArchivioScadenzario()
{
    return {QString(), &TScadenza(), RigaElencoScadenze, PercorsoArchivioScadenzario};
}

ParametriElenco ParametriElencoScadenze(const VarianteElencoScadenze &v)
{
    ParametriElenco p;
    const QString titolo = QString::fromUtf8(v.titolo);
    p.titolo = QLatin1Char(' ') + titolo;
    p.archivio = ArchivioScadenzario();
    const QString campo = QString::fromLatin1(v.campoFlag);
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
