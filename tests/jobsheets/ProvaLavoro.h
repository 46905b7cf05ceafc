#pragma once

// Fixtures of the job-sheet services: a year's archive written from the layout, and a
// stand-in job-sheet editor registered as "frmLavoro" owning every control by name, its
// hidden lblFile naming the archive.

#include "../reports/StrumentiPdf.h"
#include "../ui/ProvaElenchi.h"

#include "common/StringaCorta.h"
#include "common/Tracciati.h"

inline const QString kAnnoProva = QStringLiteral("2024.lav");

// A sheet with the fields the lists show; more through altri.
inline QByteArray SchedaLavoro(const QString &numero, const QString &data, const QString &cliente,
                               const QString &targa, const QString &totale,
                               const QString &riconsegnato = kFlagNo,
                               const QHash<QString, QString> &altri = {})
{
    QHash<QString, QString> v{{"NumScheda", numero},   {"Data", data},
                              {"Cliente", cliente},    {"Recapito", "0544 123"},
                              {"Marca", "Fiat Panda"}, {"Targa", targa},
                              {"TotFattura", totale},  {"Riconsegnato", riconsegnato},
                              {"Garanzia", kFlagNo}};
    for (auto it = altri.begin(); it != altri.end(); ++it)
        v.insert(it.key(), it.value());
    return Record(TSchedaLavoro(), v);
}

inline FinestraFinta *EditorLavoro(const BancoElenchi &banco)
{
    QStringList controlli = FinestraFinta::ControlliDi(TSchedaLavoro());
    controlli << QStringLiteral("lblFile");
    FinestraFinta *w = banco.bersaglio(QStringLiteral("frmLavoro"), controlli);
    w->findChild<QLabel *>(QStringLiteral("lblFile"))
        ->setText(QLatin1Char(' ') + banco.percorso(kAnnoProva) + QLatin1Char(' '));
    return w;
}
