/*
 * Builds the list template in code and fills it: a title band, one flowing Courier memo holding
 * every line, and a footer band that Prepara copies onto each page.
 */
#include "reports/RiepilogoDati.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "reports/ElementoReport.h"

namespace
{

const QColor kGrigioArdesia(0x70, 0x80, 0x90);

BandaReport Banda(const QString &nome, BandaReport::Tipo tipo, double altezza,
                  const OggettoReport &oggetto)
{
    BandaReport b;
    b.nome = nome;
    b.tipo = tipo;
    b.altezza = altezza;
    b.oggetti.append(oggetto);
    return b;
}

} // namespace

ModelloReport RiepilogoDati::Modello()
{
    ModelloReport m;
    m.nome = QStringLiteral("Riepilogo dati");
    m.info.titolo = m.nome;
    m.carta = QSizeF(210, 297);
    m.orientamento = QPageLayout::Landscape;
    m.margini = QMarginsF(10, 10, 10, 10);
    // Landscape A4 is 297 mm wide; minus the 10 mm left and right margins that leaves 277 mm for
    // every band.
    const double larghezza = 277;

    // Title and footer: bold Verdana, white on slate grey, centred.
    const ElementoReport fascia = ElementoReport::Memo({}, {})
                                      .Carattere(QStringLiteral("Verdana"), 9, true)
                                      .Colori(Qt::white, kGrigioArdesia)
                                      .Allineato(Qt::AlignCenter);
    // The title band is 9 mm high for a 7 mm memo, leaving a 2 mm gap before the data.
    const BandaReport titolo =
        Banda(QStringLiteral("ReportTitle"), BandaReport::Tipo::Titolo, 9,
              fascia.Nome(QStringLiteral("txtTitolo")).In(QRectF(0, 0, larghezza, 7)));

    // The memo starts with height 0; Report::Prepara sets it from the number of lines.
    BandaReport dati =
        Banda(QStringLiteral("MasterData"), BandaReport::Tipo::Dati, 0,
              ElementoReport::Memo(QStringLiteral("txtRiepilogo"), QRectF(0, 0, larghezza, 0))
                  .Carattere(QStringLiteral("Courier New"), 8)
                  .Interlinea(ElementoReport::Pixel(12.822)));
    dati.spazioFinale = ElementoReport::Pixel(10);

    // The 6 mm footer memo at y 2 fills the 8 mm band to its bottom; its text is a placeholder
    // that Prepara overwrites.
    const BandaReport calce = Banda(QStringLiteral("PageFooter"), BandaReport::Tipo::Calce, 8,
                                    fascia.Nome(QStringLiteral("txtPagina"))
                                        .In(QRectF(0, 2, larghezza, 6))
                                        .Corpo(8, true)
                                        .Testo(QStringLiteral("Stampa eseguita in data [DATE]")));

    m.bande = {titolo, dati, calce};
    return m;
}

Report RiepilogoDati::Prepara(const QString &titolo, const QStringList &righe)
{
    Report r(Modello());
    r.ImpostaTesto(QStringLiteral("txtTitolo"), titolo);
    // Each list entry becomes one memo line, so an entry containing line breaks takes several.
    r.ImpostaTesto(QStringLiteral("txtRiepilogo"), righe.join(QLatin1Char('\n')));
    r.ImpostaTesto(QStringLiteral("txtPagina"),
                   QStringLiteral("Stampa eseguita in data ") + DataInTesto(Oggi()));
    r.Prepara();
    return r;
}
