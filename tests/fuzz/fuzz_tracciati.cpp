// Every record layout: arbitrary bytes decode without fault, and storing the decoded fields
// again gives a record that decodes to the same fields and stores to the same bytes.
#include "Ingresso.h"

#include "common/Tracciati.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    if (n == 0) return 0;
    // One layout per input, named by the first byte: every layout in one run would spend most
    // of the time on the other layouts' fields, which the next inputs cover anyway.
    const QVector<const Tracciato *> &tutti = TuttiITracciati();
    const Tracciato *t = tutti.at(dati[0] % tutti.size());
    const QByteArray grezzi(reinterpret_cast<const char *>(dati + 1), qsizetype(n - 1));

    // Short input is repeated, doubling, so that every field of a long record gets bytes.
    QByteArray b = grezzi;
    while (!b.isEmpty() && b.size() < t->dimensione())
        b += b;
    b.truncate(t->dimensione());
    const Scheda letta(*t, b);
    VERIFICA(letta.dati().size() == t->dimensione());

    Scheda scritta(*t);
    for (int i = 0; i < t->numeroCampi(); ++i) {
        const QString v = letta.testo(i);
        VERIFICA(v.size() <= t->campo(i).capacita);
        scritta.imposta(i, v);
    }
    for (int i = 0; i < t->numeroCampi(); ++i)
        VERIFICA(scritta.testo(i) == letta.testo(i));

    Scheda ancora(*t);
    for (int i = 0; i < t->numeroCampi(); ++i)
        ancora.imposta(t->campo(i).nome, scritta.testo(t->campo(i).nome));
    VERIFICA(ancora.dati() == scritta.dati());
    return 0;
}
