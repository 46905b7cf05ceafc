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
    int riga; // the row's index before sorting
};

// Partitions around the key in the middle of [l, r], exchanging from both ends, then sorts the
// left part by recursion and the right part by the loop.
void Quicksort(QVector<Chiave> &k, int l, int r, const QCollator &c)
{
    int i;
    do {
        i = l;
        int j = r;
        const QString perno = k[(l + r) / 2].testo;
        do {
            while (c.compare(k[i].testo, perno) < 0)
                ++i;
            while (c.compare(k[j].testo, perno) > 0)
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
    for (int r = 0; r < n; ++r)
        chiavi.append({righe[r].value(colonna), r});
    const QCollator c = Collatore();
    Quicksort(chiavi, 0, n - 1, c);

    QVector<QStringList> ordinate;
    ordinate.reserve(n);
    for (const Chiave &k : std::as_const(chiavi))
        ordinate.append(std::move(righe[k.riga]));
    righe = std::move(ordinate);
}
