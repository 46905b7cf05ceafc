#pragma once

#include "common/Elenchi.h"

#include <QString>

class Scheda;

// What the job-sheet lists share: the line of one sheet and the archive of the year open in
// the job-sheet editor.

// "Scheda n. " + number and date (24), customer (28), phone (14), make (24), plate (12) and
// the invoiced total.
QString RigaElencoLavoro(const Scheda &scheda);

// The archive named by the editor's hidden label lblFile, trimmed; empty when the editor is
// not there.
QString PercorsoArchivioLavoro();

// The year's archive as a list, its path asked of the editor at every read.
ArchivioElenco ArchivioLavoro();
