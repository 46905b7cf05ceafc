/*
 * Decides from the raw bytes of deadline records which ones are due soon. CampoGrezzo finds a
 * field's offset and capacity in a layout once, then reads that field from any record.
 * DataDelRecord and InteroDelRecord first try a fast path on the trimmed bytes and fall back to
 * decoding the text. LettoreImminenti applies ScadenzaImminente to a record's date and notice
 * fields, and ContaImminenti runs it over every record of one archive.
 */
#include "common/Scadenze.h"

#include "common/ArchivioSchede.h"
#include "common/Date.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"

namespace
{
// The whole number of n ASCII digits from da, up to nine; -1 for anything else.
int Cifre(QByteArrayView b, qsizetype da, qsizetype n)
{
    // At most nine digits keeps v within int: 999999999 fits, while ten digits could go past it.
    if (n < 1 || n > 9 || da + n > b.size()) return -1;
    int v = 0;
    for (qsizetype i = da; i < da + n; ++i) {
        if (b[i] < '0' || b[i] > '9') return -1;
        v = v * 10 + (b[i] - '0');
    }
    return v;
}
} // namespace

CampoGrezzo::CampoGrezzo(const Tracciato &tracciato, const char *nome)
{
    const int i = tracciato.indice(QString::fromLatin1(nome));
    Q_ASSERT(i >= 0);
    offset = tracciato.offset(i);
    capacita = tracciato.campo(i).capacita;
}

CampoGrezzo::CampoGrezzo(const char *nome) : CampoGrezzo(TScadenza(), nome) {}

QString CampoGrezzo::operator()(const char *record) const
{
    return LeggiStringaCorta(record + offset, capacita);
}

QByteArrayView CampoGrezzo::grezzo(const char *record) const
{
    return RifilaStringaCorta(record + offset, capacita);
}

bool DataDelRecord(const CampoGrezzo &campo, const char *record, QDate &data)
{
    const QByteArrayView b = campo.grezzo(record);
    if (b.size() == 10 && b[2] == '/' && b[5] == '/') {
        const int g = Cifre(b, 0, 2), m = Cifre(b, 3, 2), a = Cifre(b, 6, 4);
        if (g >= 0 && m >= 0 && a >= 0) {
            // Digits that form no real day, such as 31/02/2024, give false here without trying the
            // general reader.
            const QDate d(a, m, g);
            if (!d.isValid()) return false;
            data = d;
            return true;
        }
    }
    return TestoInData(campo(record), data);
}

bool InteroDelRecord(const CampoGrezzo &campo, const char *record, int &valore)
{
    const QByteArrayView b = campo.grezzo(record);
    // A field of at most nine plain digits is read here. An empty field gives n of 0, so Cifre
    // returns -1 and the field goes on to toInt, which fails on empty text.
    const int v = Cifre(b, 0, b.size());
    if (v >= 0) {
        valore = v;
        return true;
    }
    bool ok = false;
    const int w = campo(record).toInt(&ok);
    if (ok) valore = w;
    return ok;
}

bool ScadenzaImminente(const QDate &scadenza, qint64 avviso, const QDate &oggi)
{
    if (!scadenza.isValid() || !oggi.isValid()) return false;
    const qint64 d = scadenza.toJulianDay();
    const qint64 t = oggi.toJulianDay();
    // With avviso 3 and a deadline on day 100, days 97 through 100 give true; any day before 97 or
    // after 100 gives false.
    return t <= d && d - avviso <= t;
}

LettoreImminenti::LettoreImminenti() : m_data("Data"), m_avviso("Avviso") {}

StatoScadenza LettoreImminenti::operator()(const char *record, const QDate &oggi) const
{
    QDate scadenza;
    int avviso = 0;
    // A negative notice counts as unreadable instead of making the due-soon window empty.
    if (!InteroDelRecord(m_avviso, record, avviso) || avviso < 0 ||
        !DataDelRecord(m_data, record, scadenza))
        return StatoScadenza::Illeggibile;
    return ScadenzaImminente(scadenza, avviso, oggi) ? StatoScadenza::Imminente
                                                     : StatoScadenza::Lontana;
}

EsitoImminenti ContaImminenti(const QString &percorso, const QDate &oggi)
{
    EsitoImminenti esito;
    // The record size comes from the deadline layout, the same one CampoGrezzo(const char *) uses
    // for its offsets.
    ArchivioSchede archivio(percorso, TScadenza().dimensione());
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) return esito;
    esito.letto = true;
    const LettoreImminenti stato;
    esito.illeggibili += archivio.scorriTutte([&](qint64, const char *record) {
        switch (stato(record, oggi)) {
        case StatoScadenza::Imminente:
            ++esito.imminenti;
            break;
        case StatoScadenza::Illeggibile:
            ++esito.illeggibili;
            break;
        case StatoScadenza::Lontana:
            break;
        }
    });
    archivio.chiudi();
    return esito;
}
