#pragma once

#include "reports/ModelloReport.h"
#include "ui/FinestraDocumento.h"

#include <QString>

class QWidget;
class Report;

// The paper job sheet "Scheda di Lavoro": one A4 page filled from the job-sheet editor's
// controls by name, so what is on screen prints, saved or not. The plain document has the
// intake, work and status sections; the detailed one has the 20 item rows in their place.
namespace DocumentoLavoro
{

enum class Variante {
    Stampa,   // the plain document on paper: the sheet number in bold
    Schermo,  // the plain document in the preview and the PDF
    Dettaglio // the item rows, sheet number in bold; paper only
};

ModelloReport Modello(Variante variante);

// Fills the template's memos from editor (the window "frmLavoro" when null): the control texts
// trimmed, with their captions, and the footer with today's date and the time.
void Compila(Report &documento, Variante variante, QWidget *editor = nullptr);

// A document window of the job sheet: its action and texts, this template and this fill.
FinestraDocumento::Descrizione Finestra(Variante variante, FinestraDocumento::Azione azione,
                                        const QString &titolo, const QString &testoAzione,
                                        const QString &spiegazione, const QString &invito,
                                        const QString &filePdf = QString());

} // namespace DocumentoLavoro
