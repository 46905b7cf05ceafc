/*
 * Prints caller-drawn pages after the user confirms the print dialog, or hands the request to an
 * installed recorder function instead.
 */
#include "ui/Stampante.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace
{
Stampante::Registratore &registratore()
{
    static Stampante::Registratore r;
    return r;
}
} // namespace

bool Stampante::stampa(QWidget *padre, const QString &documento, int pagine, const Disegno &disegna)
{
    if (registratore()) return registratore()(documento, pagine, disegna);
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(documento);
    QPrintDialog dialogo(&stampante, padre);
    // The dialog range is at least 1–1 even when pagine is zero or less; a is then -1, so the loop
    // draws nothing and the result is just p.end().
    dialogo.setMinMax(1, qMax(1, pagine));
    if (dialogo.exec() != QDialog::Accepted) return false;
    int da = 0, a = pagine - 1;
    if (stampante.printRange() == QPrinter::PageRange) {
        // The dialog's 1-based range becomes the 0-based indexes that disegna receives, clamped to
        // the last page.
        da = qMax(0, stampante.fromPage() - 1);
        a = qMin(pagine - 1, stampante.toPage() - 1);
    }
    QPainter p;
    if (!p.begin(&stampante)) return false;
    for (int i = da; i <= a; ++i) {
        if (i > da && !stampante.newPage()) return false;
        disegna(p, &stampante, i);
    }
    return p.end();
}

void Stampante::impostaRegistratore(Registratore r)
{
    registratore() = std::move(r);
}
