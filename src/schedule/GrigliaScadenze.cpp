#include "schedule/GrigliaScadenze.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/ChiaveChiamante.h"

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
    // The field's bytes trimmed as the text would be: in Windows-1252 the bytes up to 0x20
    // are exactly the characters up to U+0020, and only ASCII bytes give ASCII characters,
    // so comparing these bytes with an ASCII text is comparing the decoded text.
    QByteArrayView grezzo(const char *record) const
    {
        const char *p = record + offset + 1;
        qsizetype n = qMin<int>(quint8(record[offset]), capacita);
        while (n > 0 && quint8(*p) <= 0x20) {
            ++p;
            --n;
        }
        while (n > 0 && quint8(p[n - 1]) <= 0x20)
            --n;
        return QByteArrayView(p, n);
    }
};

// The whole number of up to nine ASCII digits, or -1 for any other text.
int Cifre(QByteArrayView b, qsizetype da, qsizetype n)
{
    if (n < 1 || n > 9 || da + n > b.size()) return -1;
    int v = 0;
    for (qsizetype i = da; i < da + n; ++i) {
        if (b[i] < '0' || b[i] > '9') return -1;
        v = v * 10 + (b[i] - '0');
    }
    return v;
}

// The due date: the common "dd/mm/yyyy" straight from the bytes, any other text as the
// program reads dates.
bool DataDelRecord(const CampoGrezzo &campo, const char *record, QDate &data)
{
    const QByteArrayView b = campo.grezzo(record);
    if (b.size() == 10 && b[2] == '/' && b[5] == '/') {
        const int g = Cifre(b, 0, 2), m = Cifre(b, 3, 2), a = Cifre(b, 6, 4);
        if (g >= 0 && m >= 0 && a >= 0) {
            const QDate d(a, m, g);
            if (!d.isValid()) return false;
            data = d;
            return true;
        }
    }
    return TestoInData(campo(record), data);
}

// A whole number of days, as toInt reads the trimmed text.
bool InteroDelRecord(const CampoGrezzo &campo, const char *record, int &valore)
{
    const QByteArrayView b = campo.grezzo(record);
    const int v = Cifre(b, 0, b.size());
    if (v >= 0) {
        valore = v;
        return true;
    }
    bool ok = false;
    valore = campo(record).toInt(&ok);
    return ok;
}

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
    // Month digits of the date, then day, hour and minute: the order within the year.
    chiave.componi = [](const QStringList &p) {
        return Estrai(p.value(0), 4, 2) + p.value(1) + p.value(2) + p.value(3);
    };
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
        const CampoGrezzo data("Data"), avviso("Avviso");
        // Due within the notice days ahead, both ends included; the flags do not matter.
        d.filtro = [giorno, data, avviso](const char *r) {
            QDate scadenza;
            int preavviso = 0;
            if (!DataDelRecord(data, r, scadenza) || !InteroDelRecord(avviso, r, preavviso) ||
                preavviso < 0)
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
        d.filtro = [giorno, mese, anno, testoAnno = TestoDi<QDate>(annoDi)](const char *r) mutable {
            const QByteArrayView nome(kMesi[giorno->month() - 1]);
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
