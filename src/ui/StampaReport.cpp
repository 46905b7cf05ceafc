/*
 * Sends prepared report pages to a real printer. It checks that a printer is installed, sizes the
 * paper from the first page and lets the user confirm in the print dialog. It then paints the
 * chosen range one sheet per page through DisegnaPagina.
 */
#include "ui/StampaReport.h"

#include "reports/DisegnoReport.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

EsitoReport StampaSuStampante(const QList<PaginaReport> &pagine, const QString &documento,
                              QWidget *finestra)
{
    // With no pages it returns a default-built result without checking printers or showing the
    // dialog.
    if (pagine.isEmpty()) return {};
    if (QPrinterInfo::availablePrinters().isEmpty())
        return EsitoReport::Fallito(
            QStringLiteral("Nessuna stampante installata.\r\nInstallare una stampante e "
                           "riprovare."));

    QPrinter stampante(QPrinter::HighResolution); // the default printer
    const QSizeF formato = pagine.first().dimensioni;
    stampante.setDocName(documento);
    stampante.setFullPage(true);
    // The size is always given short side first and the orientation is set separately: a 297×210
    // mm first page becomes a 210×297 size in landscape.
    stampante.setPageSize(QPageSize(
        QSizeF(qMin(formato.width(), formato.height()), qMax(formato.width(), formato.height())),
        QPageSize::Millimeter));
    stampante.setPageOrientation(formato.width() > formato.height() ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    stampante.setCopyCount(1);
    stampante.setPrintRange(QPrinter::AllPages);

    QPrintDialog dialogo(&stampante, finestra);
    dialogo.setMinMax(1, int(pagine.size()));
    if (dialogo.exec() != QDialog::Accepted) return EsitoReport::Annullato();

    int da = 1;
    int a = int(pagine.size());
    // Dialog page numbers are 1-based and are clamped to the pages present: a range of 2–9 on five
    // pages prints pages 2 to 5.
    if (stampante.printRange() == QPrinter::PageRange) {
        da = qMax(1, stampante.fromPage());
        a = qMin(a, stampante.toPage());
    }
    QPainter painter;
    if (!painter.begin(&stampante))
        return EsitoReport::Fallito(
            QStringLiteral("La stampante selezionata non è valida.\r\nSceglierne un'altra e "
                           "riprovare."));
    for (int n = da; n <= a; ++n) {
        // A new sheet comes before every page but the first; if the printer refuses one, the pages
        // already drawn are kept and end() decides the result.
        if (n > da && !stampante.newPage()) break;
        DisegnaPagina(painter, pagine[n - 1], stampante.paperRect(QPrinter::DevicePixel));
    }
    if (!painter.end())
        return EsitoReport::Fallito(
            QStringLiteral("La stampa non è stata completata dalla stampante selezionata."));
    return {};
}
