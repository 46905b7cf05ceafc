#include "common/TotaliPreventivo.h"

#include "common/Numeri.h"
#include "common/Testo.h"

namespace
{
const QString kZero = QStringLiteral("0,00");

// The shown text of x rounded to n decimals, read back from its general text first (a row
// amount and the two sums are shown first, then rounded from what they show).
QString Arrotondato(double x, int n)
{
    double letto = x;
    LeggiNumero(NumeroInTesto(x), letto);
    return CompletaImporto(NumeroInTesto(Arrotonda(letto, n)));
}

// The shown text of x rounded to n decimals straight from the value: the VAT, the total with
// VAT and the quote total, which a 15-digit text of the sums would cut by a cent.
QString ArrotondatoDalValore(double x, int n)
{
    return CompletaImporto(NumeroInTesto(Arrotonda(x, n)));
}
} // namespace

QString CompletaImporto(const QString &testo)
{
    // The rules apply in turn, each to the result of the one before.
    QString t = testo;
    if (!t.contains(QLatin1Char(','))) t += QStringLiteral(",00");
    if (Rifila(t) == QLatin1String(",")) t = kZero;
    if (t.startsWith(QLatin1Char(','))) t = QStringLiteral("0") + Rifila(t);
    if (t.endsWith(QLatin1Char(','))) t = Rifila(t) + QStringLiteral("00");
    if (t.size() >= 2 && t.at(t.size() - 2) == QLatin1Char(',') && t.back() >= QLatin1Char('0') &&
        t.back() <= QLatin1Char('9'))
        t = Rifila(t) + QStringLiteral("0");
    return t;
}

bool CalcolaTotali(const QVector<RigaTotali> &righe, const QString &percIva, Totali &esito,
                   ValoreIllegibile &errore)
{
    Totali t;
    t.righe = righe;
    QVector<double> importi(righe.size(), 0.0);
    QVector<bool> calcolata(righe.size(), false);
    QVector<double> q(righe.size()), p(righe.size()), d(righe.size());

    // Reading first: the defaults, then every number the run needs.
    for (int i = 0; i < t.righe.size(); ++i) {
        RigaTotali &r = t.righe[i];
        const int n = i + 1;
        if (Rifila(r.quant).isEmpty() && Rifila(r.prezzo).isEmpty()) {
            const QString imp = Rifila(r.importo);
            if (!imp.isEmpty() && !LeggiNumero(imp, importi[i])) {
                errore = {n, QStringLiteral("txtImporto")};
                return false;
            }
            continue;
        }
        if (Rifila(r.quant).isEmpty()) r.quant = QStringLiteral("1");
        if (Rifila(r.prezzo).isEmpty()) r.prezzo = kZero;
        d[i] = 0;
        if (!Rifila(r.sconto).isEmpty() && !LeggiNumero(Rifila(r.sconto), d[i])) {
            errore = {n, QStringLiteral("txtPercSconto")};
            return false;
        }
        if (!LeggiNumero(Rifila(r.prezzo), p[i])) {
            errore = {n, QStringLiteral("txtPrezzo")};
            return false;
        }
        if (!LeggiNumero(Rifila(r.quant), q[i])) {
            errore = {n, QStringLiteral("txtQuant")};
            return false;
        }
        calcolata[i] = true;
    }
    t.percIva = Rifila(percIva).isEmpty() ? QStringLiteral("0") : percIva;
    double aliquota = 0;
    if (!LeggiNumero(t.percIva, aliquota)) {
        errore = {0, QStringLiteral("txtPercIva")};
        return false;
    }

    double imponibile = 0, esente = 0;
    for (int i = 0; i < t.righe.size(); ++i) {
        RigaTotali &r = t.righe[i];
        if (calcolata[i]) {
            const double lordo = p[i] * q[i];
            const double sconto = lordo * d[i] / 100;
            const double importo = lordo - sconto;
            r.importo = Arrotondato(importo, 4);
            LeggiNumero(r.importo, importi[i]);
        }
        (r.esente ? esente : imponibile) += importi[i];
    }
    const double imposta = aliquota * imponibile / 100;
    const double conIva = imponibile + imposta;
    t.imponibile = Arrotondato(imponibile, 2);
    t.imposta = ArrotondatoDalValore(imposta, 2);
    t.iva = ArrotondatoDalValore(conIva, 2);
    t.esente = Arrotondato(esente, 2);
    const double fattura = conIva + esente;
    t.fattura = ArrotondatoDalValore(fattura, 2);
    esito = t;
    return true;
}
