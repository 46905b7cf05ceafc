// List lines: any record gives a line, padded columns have their width, the list order is a
// total order, and search matching agrees with its rules.
#include "Ingresso.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const QString a = in.testo(64), b = in.testo(64), c = in.testo(64);
    const int larghezza = in.intero(0, 40);

    VERIFICA(Colonna(a, larghezza).size() == larghezza);
    Unisci(a, b);

    const int ab = ConfrontaRighe(a, b), ba = ConfrontaRighe(b, a);
    VERIFICA((ab < 0) == (ba > 0) && (ab == 0) == (ba == 0));
    VERIFICA(ConfrontaRighe(a, a) == 0);
    QVector<RigaElenco> righe{{a, 1}, {b, 2}, {c, 3}, {a, 4}};
    OrdinaRighe(righe);
    qsizetype primo = -1, ultimo = -1;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i > 0) VERIFICA(ConfrontaRighe(righe[i - 1].testo, righe[i].testo) <= 0);
        if (righe[i].posizione == 1) primo = i;
        if (righe[i].posizione == 4) ultimo = i;
    }
    VERIFICA(primo < ultimo); // equal lines keep their file order

    VERIFICA(!CriterioCorrisponde(a, QString()));
    if (!b.isEmpty()) VERIFICA(CriterioCorrisponde(a + b + c, b));
    VERIFICA(RecordCorrisponde({a, b}, {QString(), QStringLiteral("  ")}));
    RecordCorrisponde({a, b, c}, {c, a});

    // One layout per input: a record of any layout, read as a customer's or a supplier's.
    const Tracciato *t = TuttiITracciati().at(in.intero<int>(0, TuttiITracciati().size() - 1));
    const Scheda s(*t, in.resto());
    RigaElencoClienti(s);
    RigaElencoClienti(s, true);
    RigaElencoFornitori(s);
    RigaElencoFornitori(s, true);
    return 0;
}
