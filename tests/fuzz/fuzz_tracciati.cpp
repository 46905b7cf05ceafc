// Every record layout: arbitrary bytes decode without fault, and storing the decoded fields
// again gives a record that decodes to the same fields and stores to the same bytes.
#include "Ingresso.h"

#include "common/Tracciati.h"

#include <cstring>
#include <vector>

namespace
{
// The records one input works on, made once per layout and reused: fresh copies of records
// of several kilobytes per input cost more than the checks themselves under the sanitizers.
struct Schede {
    explicit Schede(const Tracciato &t) : letta(t), scritta(t), ancora(t) {}
    Scheda letta, scritta, ancora;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n < 2) return 0;
    // One layout per input, named by the first byte: every layout at each input would spend
    // most of the time on fields the next inputs cover anyway.
    static std::vector<Schede> tutte = [] {
        std::vector<Schede> v;
        for (const Tracciato *t : TuttiITracciati())
            v.emplace_back(*t);
        return v;
    }();
    Schede &s = tutte[dati[0] % tutte.size()];
    const Tracciato &t = s.letta.tracciato();

    // The rest of the input repeated over the whole record, so every field gets bytes.
    char *b = s.letta.dati().data();
    const int dimensione = t.dimensione();
    const int pezzo = int(qMin<size_t>(n - 1, size_t(dimensione)));
    std::memcpy(b, dati + 1, size_t(pezzo));
    for (int fatti = pezzo; fatti < dimensione;) {
        const int copia = qMin(fatti, dimensione - fatti);
        std::memcpy(b + fatti, b, size_t(copia));
        fatti += copia;
    }
    VERIFICA(s.letta.dati().size() == dimensione);

    s.scritta.svuota();
    s.ancora.svuota();
    for (int i = 0; i < t.numeroCampi(); ++i) {
        const QString v = s.letta.testo(i);
        VERIFICA(v.size() <= t.campo(i).capacita);
        s.scritta.imposta(i, v);
        VERIFICA(s.scritta.testo(i) == v);
        // The same field again, by its name.
        s.ancora.imposta(t.campo(i).nome, s.scritta.testo(t.campo(i).nome));
    }
    VERIFICA(s.ancora.dati() == s.scritta.dati());
    return 0;
}
