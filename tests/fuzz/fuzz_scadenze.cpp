// The deadline fields read straight from their bytes: on any bytes the fast date and number
// readers agree with the general readers of the decoded text, and the imminent state of a
// record follows the rule on what the general readers give.
#include "Ingresso.h"

#include "common/Date.h"
#include "common/Scadenze.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "common/Win1252.h"

#include <cstring>

namespace
{
// The field's length byte and its bytes, cut to the capacity; the length byte is the true one
// or any other, as in a damaged record.
void Metti(QByteArray &record, const CampoGrezzo &campo, const QByteArray &byte, bool vera,
           int lunghezza)
{
    const int n = int(qMin<qsizetype>(byte.size(), campo.capacita));
    record[campo.offset] = char(quint8(vera ? n : lunghezza));
    std::memcpy(record.data() + campo.offset + 1, byte.constData(), size_t(n));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    static const CampoGrezzo data("Data"), avviso("Avviso");
    static const LettoreImminenti stato;
    static QByteArray record(TScadenza().dimensione(), '\0');

    Ingresso in(dati, n);
    const bool veraData = in.flag(), veroAvviso = in.flag();
    const int lunData = in.intero(0, 255), lunAvviso = in.intero(0, 255);
    const QDate oggi = QDate(2024, 6, 15).addDays(in.intero(-800, 800));
    const QByteArray byteData = in.byte(64);
    const QByteArray byteAvviso = in.resto();

    record.fill('\0');
    Metti(record, data, byteData, veraData, lunData);
    Metti(record, avviso, byteAvviso, veroAvviso, lunAvviso);
    const char *r = record.constData();

    // One decoder: the trimmed bytes decode to the text loading reads.
    const QByteArrayView b = data.grezzo(r);
    VERIFICA(DecodificaWin1252(b.data(), b.size()) == data(r));

    QDate veloce, generale;
    const bool okVeloce = DataDelRecord(data, r, veloce);
    const bool okGenerale =
        TestoInData(LeggiStringaCorta(r + data.offset, data.capacita), generale);
    VERIFICA(okVeloce == okGenerale);
    if (okVeloce) VERIFICA(veloce == generale);

    int giorni = -7;
    bool okNumero = false;
    const int atteso = LeggiStringaCorta(r + avviso.offset, avviso.capacita).toInt(&okNumero);
    VERIFICA(InteroDelRecord(avviso, r, giorni) == okNumero);
    if (okNumero) VERIFICA(giorni == atteso);

    const StatoScadenza s = stato(r, oggi);
    if (!okGenerale || !okNumero || atteso < 0)
        VERIFICA(s == StatoScadenza::Illeggibile);
    else
        VERIFICA((s == StatoScadenza::Imminente) == ScadenzaImminente(generale, atteso, oggi) &&
                 s != StatoScadenza::Illeggibile);
    return 0;
}
