#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The order of the time-ordered grids: keys compared as text by the user's locale, ignoring
// case. Returns <0, 0, >0.
int ConfrontaChiaviGriglia(const QString &a, const QString &b);

// Sorts the rows of a grid (each row its cell texts) by the text of column `colonna`, with
// ConfrontaChiaviGriglia and a quicksort that splits on the middle key. It is not stable, and
// on purpose: rows with equal keys end where the partitioning leaves them (two rows with the
// same key change places), as users of these grids have always seen them. A row too short for
// the column has an empty key. Fewer than two rows are left as they are.
void OrdinaGriglia(QVector<QStringList> &righe, int colonna);
