#include "schedule/GrigliaScadenze.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "common/OrdinaGriglia.h"
#include "common/Scadenze.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "common/Win1252.h"
#include "ui/ChiaveChiamante.h"

#include <QCalendarWidget>
#include <QVarLengthArray>

namespace
{

const char *const kMesi[12] = {"gennaio",   "febbraio", "marzo",    "aprile",
                               "maggio",    "giugno",   "luglio",   "agosto",
                               "settembre", "ottobre",  "novembre", "dicembre"};

// The ASCII text of a value that changes only between fills (the day shown), made again
// only when the value changes.
template <typename T> class TestoDi
{
public:
    explicit TestoDi(std::function<QString(const T &)> testo) : m_testo(std::move(testo)) {}
    const QByteArray &operator()(const T &v)
    {
        if (!m_valido || v != m_valore) {
            m_valore = v;
            m_byte = m_testo(v).toLatin1();
            m_valido = true;
        }
        return m_byte;
    }

private:
    std::function<QString(const T &)> m_testo;
    T m_valore{};
    QByteArray m_byte;
    bool m_valido = false;
};

// Month digits of the date, then day, hour and minute: the order within the year.
QString ComponiChiave(const QStringList &p)
{
    return Estrai(p.value(0), 4, 2) + p.value(1) + p.value(2) + p.value(3);
}

// The order key of a raw record, as the grid's key column shows it: the bytes of the trimmed
// fields decode one to one into characters, so the key is cut from the bytes and decoded once.
class ChiaveDelRecord
{
public:
    QString operator()(const char *record) const
    {
        QVarLengthArray<char, 64> k;
        const QByteArrayView data = m_data.grezzo(record);
        if (data.size() >= 4) k.append(data.data() + 3, qMin<qsizetype>(2, data.size() - 3));
        for (const CampoGrezzo &c : m_altri) {
            const QByteArrayView b = c.grezzo(record);
            k.append(b.data(), b.size());
        }
        return DecodificaWin1252(k.constData(), k.size());
    }

private:
    CampoGrezzo m_data{"Data"};
    CampoGrezzo m_altri[3] = {CampoGrezzo("Giorno"), CampoGrezzo("OreApp"),
                              CampoGrezzo("MinutiApp")};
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
        auto *calendario = ControlloDellaFinestra<QCalendarWidget>(
            QStringLiteral("frmScadenzario"), QStringLiteral("calAppuntamenti"));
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
    chiave.componi = ComponiChiave;
    d.colonne.append(chiave);
    d.numerazione = Numerazione::Progressivo;
    d.colonnaOrdine = kColonnaChiave;
    d.righeProgetto = 0;
    d.percorsoArchivio = [giorno] { return ArchivioAnno(*giorno); };
    d.guida = QStringLiteral("scadenze");

    switch (v) {
    case Variante::Imminenti: {
        d.nome = QStringLiteral("frmExpImminenti");
        d.titolo = QStringLiteral(" Scadenze imminenti");
        d.file = QStringLiteral("Scadenze_Imminenti.xls");
        d.foglio = QStringLiteral("Scadenze imminenti");
        // Due within the notice days ahead, both ends included; the flags do not matter.
        d.filtro = [giorno, stato = LettoreImminenti()](const char *r) {
            switch (stato(r, *giorno)) {
            case StatoScadenza::Imminente:
                return Lettura::Riga;
            case StatoScadenza::Lontana:
                return Lettura::Esclusa;
            case StatoScadenza::Illeggibile:
                break;
            }
            return Lettura::Illeggibile;
        };
        break;
    }
    case Variante::Giornaliere: {
        d.nome = QStringLiteral("frmExpGiornaliere");
        d.titolo = QStringLiteral(" Scadenze del giorno");
        d.file = QStringLiteral("Scadenze_Giornaliere.xls");
        d.foglio = QStringLiteral("Scadenze del giorno");
        const CampoGrezzo data("Data");
        d.filtro = [giorno, data, testo = TestoDi<QDate>(DataInTesto)](const char *r) mutable {
            return data.grezzo(r) == testo(*giorno) ? Lettura::Riga : Lettura::Esclusa;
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
        const auto annoDi = [](const QDate &g) { return DataInTesto(g).mid(6, 4); };
        const auto meseDi = [](const QDate &g) {
            return QString::fromLatin1(kMesi[g.month() - 1]);
        };
        d.filtro = [giorno, mese, anno, testoAnno = TestoDi<QDate>(annoDi),
                    testoMese = TestoDi<QDate>(meseDi)](const char *r) mutable {
            const QByteArrayView nome(testoMese(*giorno));
            const QByteArrayView m = mese.grezzo(r);
            if (m.size() != nome.size() || anno.grezzo(r) != testoAnno(*giorno))
                return Lettura::Esclusa;
            // The month by its name with only A to Z folded, as the list of months has it.
            for (qsizetype i = 0; i < m.size(); ++i) {
                const char c = m[i] >= 'A' && m[i] <= 'Z' ? char(m[i] + 32) : m[i];
                if (c != nome[i]) return Lettura::Esclusa;
            }
            return Lettura::Riga;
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
    : TGrigliaScadenze(proprietario, variante, std::move(giorno), std::make_shared<QStringList>())
{
}

TGrigliaScadenze::TGrigliaScadenze(QWidget *proprietario, Variante variante,
                                   std::shared_ptr<QDate> giorno,
                                   std::shared_ptr<QStringList> chiavi)
    : FinestraEsporta(proprietario, RaccogliChiavi(DefinizioneGriglia(variante, giorno), chiavi)),
      m_variante(variante), m_giorno(std::move(giorno)), m_chiavi(std::move(chiavi))
{
}

FinestraEsporta::Definizione TGrigliaScadenze::RaccogliChiavi(Definizione d,
                                                              std::shared_ptr<QStringList> chiavi)
{
    d.filtro = [filtro = std::move(d.filtro), chiavi, chiave = ChiaveDelRecord()](const char *r) {
        const Lettura l = filtro(r);
        if (l == Lettura::Riga) chiavi->append(chiave(r));
        return l;
    };
    return d;
}

void TGrigliaScadenze::RiempiGriglia()
{
    // The calendar (or today) as it is when the window comes up.
    *m_giorno = DataRiferimento(m_variante);
    // The rows stay packed, decoded only when a cell is shown: the sort needs only their
    // keys, taken from the records as the filter lets them through.
    m_chiavi->clear();
    ArchivioLetto lette = LeggiArchivio();
    const qsizetype n = lette.inizi.size();
    if (n != m_chiavi->size() || !lette.righe.isEmpty()) {
        FinestraEsporta::RiempiGriglia();
        m_chiavi->clear();
        return;
    }
    // The sort of the grids, on the keys alone, with each row's place beside its key.
    QVector<QStringList> ordine;
    ordine.reserve(n);
    for (qsizetype r = 0; r < n; ++r)
        ordine.append({m_chiavi->at(r), QString::number(r)});
    m_chiavi->clear();
    OrdinaGriglia(ordine, 0);
    QVector<qsizetype> inizi(n);
    QVector<int> numeri(n);
    for (qsizetype r = 0; r < n; ++r) {
        const int da = ordine[r][1].toInt();
        inizi[r] = lette.inizi[da];
        numeri[r] = lette.numeri[da];
    }
    lette.inizi = std::move(inizi);
    lette.numeri = std::move(numeri);
    MostraRighe(lette);
    SegnalaLettura(lette);
}
