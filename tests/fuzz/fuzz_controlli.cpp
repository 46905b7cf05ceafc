// Dates and the check-digit routines: every text ends in a verdict, and the verdicts agree
// with one another.
#include "Ingresso.h"

#include "common/Controlli.h"
#include "common/Date.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    Ingresso in(dati, n);
    const QString testo = in.testo(128);

    QDate d;
    // The same text goes through every checker below.
    const bool data = TestoInData(testo, d);
    VERIFICA(data == DataValida(testo));
    if (data) {
        VERIFICA(d.isValid());
        QDate ancora;
        // A parsed date printed and parsed again must give the same date.
        VERIFICA(TestoInData(DataInTesto(d), ancora) && ancora == d);
    }

    const EsitoCodiceFiscale cf = ControllaCodiceFiscale(testo);
    if (cf == EsitoCodiceFiscale::Valido) VERIFICA(testo.size() == 16);

    const EsitoPartitaIva iva = ControllaPartitaIva(testo);
    if (iva.verdetto == EsitoPartitaIva::Valida) {
        VERIFICA(PartitaIvaValida(testo));
        VERIFICA(iva.codiceUfficio.size() == 3);
    }
    // Its result is unused: the call only has to return without fault.
    UfficioIva(testo);

    const EsitoCarta carta = ControllaCarta(testo);
    const QString cifre = CifreCarta(testo);
    VERIFICA(cifre.size() <= 20);
    for (QChar c : cifre)
        VERIFICA(c >= u'0' && c <= u'9');
    LuhnValido(cifre);
    const int tipo = TipoCarta(testo);
    VERIFICA(tipo >= -1 && tipo <= 9);
    if (carta.verdetto == EsitoCarta::Valida) VERIFICA(!carta.famiglia.isEmpty());

    // These results are unchecked; each call only has to end without fault.
    ControllaIban(testo);
    IbanValido(testo);
    const int resto = ResiduoIban(testo);
    // A residue modulo 97 must lie in 0 to 96.
    VERIFICA(resto >= 0 && resto < 97);
    LettereIban(testo);
    return 0;
}
