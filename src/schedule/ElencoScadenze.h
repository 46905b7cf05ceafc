#pragma once

#include "common/Elenchi.h"
#include "ui/SchermataElenco.h"

class Scheda;

// The line of a deadline in the schedule's lists and search: make and model, plate, date,
// time, owner, contact and the kind of maintenance.
QString RigaElencoScadenze(const Scheda &s);

// The year archive open in the deadline editor (its hidden label lblFile), trimmed.
QString PercorsoArchivioScadenzario();
ArchivioElenco ArchivioScadenzario();

// The three lists of the editor differ only in these values.
struct VarianteElencoScadenze {
    const char *titolo;      // caption and, without the leading blank, print title
    const char *campoFlag;   // the flag field tested
    bool flagSi;             // listed when the flag is "Sì" (true) or "No" (false)
    const char *spiegazione; // the header picture's line
};
ParametriElenco ParametriElencoScadenze(const VarianteElencoScadenze &v);
