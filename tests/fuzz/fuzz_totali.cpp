// The quote totals on any texts in the rows: an unreadable value is named by its row and
// control and leaves nothing computed; otherwise every row is kept, the rows without quantity
// and price keep their amount, and on modest values every total reads back as a number.
#include "Ingresso.h"

#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/TotaliPreventivo.h"

#include <cmath>

namespace
{
// A number's text most of the time, any text otherwise, sometimes blank.
QString Valore(Ingresso &in)
{
    switch (in.intero(0, 3)) {
    case 0:
        return QString();
    case 1:
        return in.testo(24);
    default:
        return NumeroInTesto(in.intero(-1000000, 1000000) / 100.0);
    }
}

bool Modesto(const QString &testo)
{
    double v = 0;
    return Rifila(testo).isEmpty() || !LeggiNumero(Rifila(testo), v) || std::fabs(v) <= 1e4;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    QVector<RigaTotali> righe(in.intero(0, 6));
    bool modesti = true;
    for (RigaTotali &r : righe) {
        r.quant = Valore(in);
        r.prezzo = Valore(in);
        r.sconto = Valore(in);
        r.importo = Valore(in);
        r.esente = in.flag();
        for (const QString *v : {&r.quant, &r.prezzo, &r.sconto, &r.importo})
            modesti = modesti && Modesto(*v);
    }
    const QString iva = in.flag() ? Valore(in) : QStringLiteral("22");
    modesti = modesti && Modesto(iva);

    Totali esito;
    esito.fattura = QStringLiteral("prima");
    ValoreIllegibile errore;
    if (!CalcolaTotali(righe, iva, esito, errore)) {
        VERIFICA(esito.fattura == QStringLiteral("prima") && esito.righe.isEmpty());
        static const QStringList prefissi{"txtQuant", "txtPrezzo", "txtPercSconto", "txtImporto"};
        if (errore.riga == 0)
            VERIFICA(errore.prefisso == QStringLiteral("txtPercIva"));
        else
            VERIFICA(errore.riga >= 1 && errore.riga <= righe.size() &&
                     prefissi.contains(errore.prefisso));
        return 0;
    }
    VERIFICA(esito.righe.size() == righe.size());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        VERIFICA(esito.righe[i].esente == righe[i].esente);
        if (Rifila(righe[i].quant).isEmpty() && Rifila(righe[i].prezzo).isEmpty())
            VERIFICA(esito.righe[i].importo == righe[i].importo);
    }
    if (modesti) {
        double v = 0;
        for (const QString &totale :
             {esito.imponibile, esito.imposta, esito.iva, esito.esente, esito.fattura}) {
            VERIFICA(LeggiNumero(totale, v) && std::isfinite(v));
            VERIFICA(totale == CompletaImporto(totale));
        }
    }
    return 0;
}
