#include "common/OrdinaGriglia.h"

#include <QCollator>
#include <QLocale>

#include <utility>

namespace
{

QCollator Collatore()
{
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

struct Chiave {
    QString testo;
    int riga;   // the row's index before sorting
    bool cifre; // only ASCII digits
};

bool SoloCifreAscii(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9') return false;
    return true;
}

// The collator's order, taken straight from the code units when both keys are only ASCII
// digits (the usual time keys): every locale collates the digits in their own order, one by
// one, with a prefix first, and the collator is by far the slowest part of the sort.
int Confronta(const Chiave &a, const Chiave &b, const QCollator &c)
{
    if (a.cifre && b.cifre) return a.testo.compare(b.testo);
    return c.compare(a.testo, b.testo);
}

// Partitions around the key in the middle of [l, r], exchanging from both ends, then sorts the
// left part by recursion and the right part by the loop.
void Quicksort(QVector<Chiave> &k, int l, int r, const QCollator &c)
{
    int i;
    do {
        i = l;
        int j = r;
        const Chiave perno = k[(l + r) / 2];
        do {
            while (Confronta(k[i], perno, c) < 0)
                ++i;
            while (Confronta(k[j], perno, c) > 0)
                --j;
            if (i <= j) {
                if (i != j) std::swap(k[i], k[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) Quicksort(k, l, j, c);
        l = i;
    } while (i < r);
}

} // namespace

int ConfrontaChiaviGriglia(const QString &a, const QString &b)
{
    return Collatore().compare(a, b);
}

void OrdinaGriglia(QVector<QStringList> &righe, int colonna)
{
    const int n = int(righe.size());
    if (n < 2 || colonna < 0) return;
    QVector<Chiave> chiavi;
    chiavi.reserve(n);
    for (int r = 0; r < n; ++r) {
        const QString chiave = righe[r].value(colonna);
        chiavi.append({chiave, r, SoloCifreAscii(chiave)});
    }
    const QCollator c = Collatore();
    Quicksort(chiavi, 0, n - 1, c);

    QVector<QStringList> ordinate;
    ordinate.reserve(n);
    for (const Chiave &k : std::as_const(chiavi))
        ordinate.append(std::move(righe[k.riga]));
    righe = std::move(ordinate);
}
