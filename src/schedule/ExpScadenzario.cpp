/*
 * Defines the whole-year export window. It uses the deadline layout, the archive path read from
 * the editor's lblFile, the nineteen columns shared with the grids, and its own file, sheet and
 * help key.
 */
#include "schedule/ExpScadenzario.h"

#include "common/Tracciati.h"
#include "schedule/ElencoScadenze.h"
#include "schedule/GrigliaScadenze.h"

TfrmExpScadenzario *frmExpScadenzario = nullptr;

FinestraEsporta::Definizione TfrmExpScadenzario::DefinizioneScadenzario()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpScadenzario");
    d.titolo = QStringLiteral(" Esporta archivio Scadenzario Manutenzioni");
    d.tracciato = &TScadenza();
    // Passed as a function, so the path is read whenever it is called and follows the year opened
    // in the editor.
    d.percorsoArchivio = PercorsoArchivioScadenzario;
    d.file = QStringLiteral("Scadenzario_Manutenzioni.xls");
    d.guida = QStringLiteral("expscadenzario");
    d.foglio = QStringLiteral("Scadenzario Manutenzioni");
    d.colonne = TGrigliaScadenze::ColonneScadenze();
    d.righeProgetto = 0;
    return d;
}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneScadenzario())
{
}
