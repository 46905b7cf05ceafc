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
    if (n < 3) return 0;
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

    // The rest of the input, from the third byte, repeated over the whole record, so every
    // field gets bytes.
    char *b = s.letta.dati().data();
    const int dimensione = t.dimensione();
    const int pezzo = int(qMin<size_t>(n - 2, size_t(dimensione)));
    std::memcpy(b, dati + 2, size_t(pezzo));
    for (int fatti = pezzo; fatti < dimensione;) {
        const int copia = qMin(fatti, dimensione - fatti);
        std::memcpy(b + fatti, b, size_t(copia));
        fatti += copia;
    }
    VERIFICA(s.letta.dati().size() == dimensione);

    // One stretch of 32 fields, the one the second byte names: the fields do not overlap, and
    // the long row layouts would otherwise make each input slow.
    s.scritta.svuota();
    s.ancora.svuota();
    const int campi = t.numeroCampi();
    const int inizio = dati[1] % ((campi + 31) / 32) * 32;
    for (int i = inizio; i < qMin(campi, inizio + 32); ++i) {
        const QString v = s.letta.testo(i);
        VERIFICA(v.size() <= t.campo(i).capacita);
        s.scritta.imposta(i, v);
        VERIFICA(s.scritta.testo(i) == v);
        // The same field again, by its name.
        VERIFICA(t.indice(t.campo(i).nome) == i);
        s.ancora.imposta(t.campo(i).nome, v);
    }
    VERIFICA(s.ancora.dati() == s.scritta.dati());
    return 0;
}
