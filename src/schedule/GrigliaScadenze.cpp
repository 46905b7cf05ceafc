#include "schedule/GrigliaScadenze.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"

#include <QCalendarWidget>

namespace
{

const char *const kMesi[12] = {"gennaio",   "febbraio", "marzo",    "aprile",
                               "maggio",    "giugno",   "luglio",   "agosto",
                               "settembre", "ottobre",  "novembre", "dicembre"};

// One trimmed field of a raw record.
struct CampoGrezzo {
    int offset;
    int capacita;
    explicit CampoGrezzo(const char *nome)
    {
        const Tracciato &t = TScadenza();
        const int i = t.indice(QString::fromLatin1(nome));
        Q_ASSERT(i >= 0);
        offset = t.offset(i);
        capacita = t.campo(i).capacita;
    }
    QString operator()(const char *record) const
    {
        return Rifila(LeggiStringaCorta(record + offset, capacita));
    }
};

QString ArchivioAnno(const QDate &d)
{
    return PercorsoProgramma(DataInTesto(d).mid(6, 4) + kEstensioneScadenze);
}

} // namespace

QList<FinestraEsporta::Colonna> TGrigliaScadenze::ColonneScadenze()
{
    // Grid header, file head, grid width, fields, read-only, file width.
    return {
        {"Data scadenza", {}, 150, {"Data"}},
        {"Ora appuntamento", {}, 150, {"Ora"}},
        {"Proprietario o responsabile", {}, 250, {"Conducente"}},
        {"Codice fiscale", {}, 180, {"CodFisc"}, true, 200},
        {"Recapito preferenziale", {}, 250, {"Recapito"}},
        {"Tipo veicolo", {}, 250, {"Veicolo"}},
        {"Marca", {}, 250, {"Marca"}},
        {"Modello", {}, 250, {"Modello"}},
        {"Colore", {}, 200, {"Colore"}},
        {"Alimentazione", {}, 200, {"Alimentazione"}},
        {"Targa", {}, 200, {"Targa"}},
        {"Tipo manutenzione", {}, 250, {"Manutenzione"}},
        {"Dettagli intervento", {}, 300, {"Dettagli"}},
        {"Ricambi sostituiti", {}, 300, {"Ricambi"}, false},
        {"Costo intervento", {}, 180, {"Costo"}, false, 200},
        {"Meccanico esecutore", {}, 250, {"Meccanico"}, false},
        {"Appuntamento da confermare", {}, 200, {"DaConfermare"}, false, 250},
        {"Manutenzione effettuata", {}, 200, {"Effettuata"}, false, 250},
        {"Note", {}, 300, {"Note"}},
    };
}

QDate TGrigliaScadenze::DataRiferimento(Variante v)
{
    if (v != Variante::Imminenti) {
        QWidget *scadenzario = Finestre::trova(QStringLiteral("frmScadenzario"));
        auto *calendario =
            scadenzario
                ? scadenzario->findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"))
                : nullptr;
        if (calendario && calendario->selectedDate().isValid()) return calendario->selectedDate();
    }
    return Oggi();
}

FinestraEsporta::Definizione TGrigliaScadenze::DefinizioneGriglia(Variante v,
                                                                  std::shared_ptr<QDate> giorno)
{
    Definizione d;
    d.tracciato = &TScadenza();
    d.colonne = ColonneScadenze();
    Colonna chiave{"Codice univoco", {}, 150, {"Data", "Giorno", "OreApp", "MinutiApp"}, false};
    // Month digits of the date, then day, hour and minute: the order within the year.
    chiave.componi = [](const QStringList &p) {
        return Estrai(p.value(0), 4, 2) + p.value(1) + p.value(2) + p.value(3);
    };
    d.colonne.append(chiave);
    d.numerazione = Numerazione::Progressivo;
    d.colonnaOrdine = kColonnaChiave;
    d.righeProgetto = 0;
    d.percorsoArchivio = [giorno] { return ArchivioAnno(*giorno); };

    switch (v) {
    case Variante::Imminenti: {
        d.nome = QStringLiteral("frmExpImminenti");
        d.titolo = QStringLiteral(" Scadenze imminenti");
        d.file = QStringLiteral("Scadenze_Imminenti.xls");
        d.foglio = QStringLiteral("Scadenze imminenti");
        const CampoGrezzo data("Data"), avviso("Avviso");
        // Due within the notice days ahead, both ends included; the flags do not matter.
        d.filtro = [giorno, data, avviso](const char *r) {
            QDate scadenza;
            bool ok = false;
            const int preavviso = avviso(r).toInt(&ok);
            if (!TestoInData(data(r), scadenza) || !ok || preavviso < 0)
                return Lettura::Illeggibile;
            const QDate &oggi = *giorno;
            return scadenza.addDays(-preavviso) <= oggi && oggi <= scadenza ? Lettura::Riga
                                                                            : Lettura::Esclusa;
        };
        break;
    }
    case Variante::Giornaliere: {
        d.nome = QStringLiteral("frmExpGiornaliere");
        d.titolo = QStringLiteral(" Scadenze del giorno");
        d.file = QStringLiteral("Scadenze_Giornaliere.xls");
        d.foglio = QStringLiteral("Scadenze del giorno");
        const CampoGrezzo data("Data");
        d.filtro = [giorno, data](const char *r) {
            return data(r) == DataInTesto(*giorno) ? Lettura::Riga : Lettura::Esclusa;
        };
        break;
    }
    case Variante::Mensili: {
        d.nome = QStringLiteral("frmExpMensili");
        d.titolo = QStringLiteral(" Scadenze del mese");
        d.file = QStringLiteral("Scadenze_Mensili.xls");
        d.foglio = QStringLiteral("Scadenze del mese");
        const CampoGrezzo mese("Mese"), anno("Anno");
        // The month by its name in any letter case, and the year of the record itself.
        d.filtro = [giorno, mese, anno](const char *r) {
            const QString testo = DataInTesto(*giorno);
            const QString nome = QString::fromLatin1(kMesi[giorno->month() - 1]);
            return Minuscolo(mese(r)) == nome && anno(r) == testo.mid(6, 4) ? Lettura::Riga
                                                                            : Lettura::Esclusa;
        };
        break;
    }
    }
    return d;
}

TGrigliaScadenze::TGrigliaScadenze(QWidget *proprietario, Variante variante)
    : TGrigliaScadenze(proprietario, variante, std::make_shared<QDate>(Oggi()))
{
}

TGrigliaScadenze::TGrigliaScadenze(QWidget *proprietario, Variante variante,
                                   std::shared_ptr<QDate> giorno)
    : FinestraEsporta(proprietario, DefinizioneGriglia(variante, giorno)), m_variante(variante),
      m_giorno(std::move(giorno))
{
}

void TGrigliaScadenze::RiempiGriglia()
{
    // The calendar (or today) as it is when the window comes up.
    *m_giorno = DataRiferimento(m_variante);
    FinestraEsporta::RiempiGriglia();
}

void TGrigliaScadenze::cmdGuidaClick()
{
    ApriGuida(this, QStringLiteral("scadenze"));
}
