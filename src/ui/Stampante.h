#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// Printing: always through the print dialog with the default printer preselected. The caller
// draws its pages; the seam lets a test see them without a printer.
class Stampante
{
public:
    // Draws page i (0-based) on the painter, whose device is the printer (or the test's image).
    using Disegno = std::function<void(QPainter &, QPrinter *stampante, int pagina)>;

    // Shows the print dialog and prints the pages when the user confirms. Returns false when
    // the user cancels or printing fails.
    static bool stampa(QWidget *padre, const QString &documento, int pagine,
                       const Disegno &disegna);

    // Test seam: while set, stampa() shows no dialog and returns its answer; it receives the
    // document name, the page count and the drawing function.
    using Registratore = std::function<bool(const QString &documento, int pagine, const Disegno &)>;
    static void impostaRegistratore(Registratore r);
};
