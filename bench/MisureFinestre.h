#pragma once

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

class FinestraEsporta;
class ListaRighe;

// The figures the list and export windows share, each timed beside its floor (Confronto).

// riempi fills lista from the archive at archivio; timed next to the plain read of the
// archive, with the lines of the last round as the counter "righe".
void MisuraElenco(benchmark::State &state, const QString &archivio, const ListaRighe &lista,
                  const std::function<void()> &riempi);

// A new export window made by crea, its grid filled as it is shown, next to the plain read
// of the archive at archivio.
void MisuraGriglia(benchmark::State &state, const QString &archivio,
                   const std::function<std::unique_ptr<FinestraEsporta>()> &crea);

// The export command of finestra, its grid filled, writing the file from the grid, next to
// the same number of bytes written plainly; "MB" is the file's size.
void MisuraEsportazione(benchmark::State &state, FinestraEsporta &finestra);
