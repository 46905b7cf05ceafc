// The article card's price computations on any texts: a text that is not a number is named
// and changes nothing; readable values that allow no result reset the three prices; a result
// always reads back as a number, and "Scorpora" never divides by a rate of -100.
#include "Ingresso.h"

#include "common/Giacenze.h"
#include "common/Numeri.h"
#include "common/Testo.h"

namespace
{
// A number's text most of the time (the rate of -100 among them), any text otherwise.
QString Valore(Ingresso &in)
{
    switch (in.intero(0, 4)) {
    case 0:
        return QString();
    case 1:
        return in.testo(24);
    case 2:
        return QStringLiteral("-100");
    default:
        return NumeroInTesto(in.reale());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const bool scorporo = in.flag();
    PrezziArticolo p;
    p.prezzo = Valore(in);
    p.percIva = Valore(in);
    p.prezzoConIva = Valore(in);

    const CalcoloPrezzi c = scorporo ? ScorporoIva(p) : PrezzoConIva(p);
    const PrezziArticolo &r = c.prezzi;
    double v = 0;
    switch (c.esito) {
    case CalcoloPrezzi::Illeggibile: {
        VERIFICA(r == p);
        const QString *testo = c.campo == u"Prezzo"           ? &p.prezzo
                               : c.campo == u"PercIva"        ? &p.percIva
                               : c.campo == u"Prezzo_con_Iva" ? &p.prezzoConIva
                                                              : nullptr;
        VERIFICA(testo && !Rifila(*testo).isEmpty() && !LeggiNumero(*testo, v));
        VERIFICA(!scorporo || testo != &p.prezzo);
        return 0;
    }
    case CalcoloPrezzi::ValoriNonValidi:
        VERIFICA(c.campo.isEmpty());
        VERIFICA(r == (PrezziArticolo{QStringLiteral("0,00"), QStringLiteral("0"),
                                      QStringLiteral("0,00")}));
        return 0;
    case CalcoloPrezzi::Fatto:
        break;
    }
    // Done: every text reads, and only the result and the defaults of blanks changed.
    VERIFICA(c.campo.isEmpty());
    double aliquota = 0;
    VERIFICA(LeggiNumero(r.prezzo, v) && LeggiNumero(r.percIva, aliquota) &&
             LeggiNumero(r.prezzoConIva, v));
    const auto predefinito = [](const QString &t, const char *seVuoto) {
        return Rifila(t).isEmpty() ? QString::fromLatin1(seVuoto) : t;
    };
    if (scorporo) {
        VERIFICA(aliquota != -100);
        VERIFICA(r.percIva == NumeroInTesto(aliquota));
        VERIFICA(r.prezzoConIva == predefinito(p.prezzoConIva, "0,00"));
    } else {
        VERIFICA(r.prezzo == predefinito(p.prezzo, "0,00"));
        VERIFICA(r.percIva == predefinito(p.percIva, "0"));
    }
    return 0;
}
