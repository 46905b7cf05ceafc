// Every record layout: arbitrary bytes decode without fault, and storing the decoded fields
// again gives a record that decodes to the same fields and stores to the same bytes.
#include "Ingresso.h"

#include "common/Tracciati.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    const QByteArray grezzi(reinterpret_cast<const char *>(dati), qsizetype(n));
    for (const Tracciato *t : TuttiITracciati()) {
        // Short input is repeated so that every field of a long record gets bytes.
        QByteArray b;
        b.reserve(t->dimensione());
        while (!grezzi.isEmpty() && b.size() < t->dimensione())
            b += grezzi;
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
    }
    return 0;
}
