#pragma once

#include "reports/ModelloReport.h"
#include "ui/FinestraDocumento.h"

#include <QString>

class QWidget;
class Report;

// The quote the customer takes home: one A4 page filled from the quote editor's controls by
// name, so what is on screen prints, saved or not, and nothing is recomputed. The 30 item
// rows keep their slots; an empty row stays an empty line.
namespace DocumentoPreventivo
{

// The three windows keep slightly different copies of the page.
enum class Copia {
    Anteprima,
    Stampa, // the company lines a little wider, the number and date a little narrower
    Pdf     // the number widens to fit, a shorter privacy line, regular total captions
};

ModelloReport Modello(Copia copia);

// Fills the page's texts from editor (the window "frmPreventiviBrevi" when null): each value
// trimmed, with its caption; every text is written, the empty ones too.
void CompilaPreventivo(Report &documento, QWidget *editor = nullptr);

// A document window of the quote: its action, caption and texts, this copy and this fill.
FinestraDocumento::Descrizione Finestra(Copia copia, FinestraDocumento::Azione azione,
                                        const QString &titolo, const QString &testoAzione,
                                        const QString &spiegazione, const QString &invito);

} // namespace DocumentoPreventivo
