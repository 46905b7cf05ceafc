// Number texts: whatever is read is finite, every text the program writes reads back to the
// value it stands for, and every normaliser's result is a fixed point that reads back.
#include "Ingresso.h"

#include "common/Numeri.h"

#include <cmath>

namespace
{
// The text of a value reads back, and writing what was read gives the same text.
void riletto(double v)
{
    if (!std::isfinite(v)) return;
    const QString t = NumeroInTesto(v);
    double w = 0;
    VERIFICA(LeggiNumero(t, w));
    VERIFICA(std::isfinite(w));
    VERIFICA(NumeroInTesto(w) == t);
    VERIFICA(v == 0 ? w == 0 : std::fabs(w - v) <= std::fabs(v) * 1e-14);
}

bool numeroOPredefinito(const QString &r, const QString &vuoto, const QString &errore)
{
    double w = 0;
    return r == vuoto || r == errore || LeggiNumero(r, w);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const int decimali = in.intero(0, 6);
    const double grezzo = in.reale();
    const QString testo = in.testo(64);

    riletto(grezzo);
    riletto(Arrotonda(grezzo, decimali));

    double v = 0;
    if (LeggiNumero(testo, v)) {
        VERIFICA(std::isfinite(v));
        riletto(v);
        const double r = Arrotonda(v, decimali);
        VERIFICA(std::isfinite(r));
        VERIFICA(Arrotonda(r, decimali) == r);
        VERIFICA(Arrotonda(-v, decimali) == -r);
    }

    const QString vuoto = QStringLiteral("V"), errore = QStringLiteral("E");
    const QString importo = NormalizzaImporto(testo, decimali, vuoto, errore);
    VERIFICA(numeroOPredefinito(importo, vuoto, errore));
    if (importo != vuoto && importo != errore)
        VERIFICA(NormalizzaImporto(importo, decimali, vuoto, errore) == importo);

    const QString intero = NormalizzaIntero(testo, errore);
    VERIFICA(numeroOPredefinito(intero, vuoto, errore));
    if (intero != errore) VERIFICA(NormalizzaIntero(intero, errore) == intero);
    return 0;
}
