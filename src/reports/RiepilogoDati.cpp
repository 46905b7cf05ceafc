#include "reports/RiepilogoDati.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "reports/AnteprimaReport.h"
#include "reports/ErroriReport.h"
#include "reports/StampaReport.h"

namespace
{

constexpr double kPixel = 25.4 / 96.0; // mm of one layout unit
const QColor kGrigioArdesia(0x70, 0x80, 0x90);

OggettoReport Memo(const QString &nome, const QRectF &g, const QString &famiglia, double punti,
                   bool grassetto)
{
    OggettoReport o;
    o.nome = nome;
    o.geometria = g;
    o.famiglia = famiglia;
    o.punti = punti;
    o.grassetto = grassetto;
    return o;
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
    const double larghezza = 277;

    BandaReport titolo;
    titolo.nome = QStringLiteral("ReportTitle");
    titolo.tipo = BandaReport::Tipo::Titolo;
    titolo.altezza = 9;
    OggettoReport t = Memo(QStringLiteral("txtTitolo"), QRectF(0, 0, larghezza, 7),
                           QStringLiteral("Verdana"), 9, true);
    t.coloreTesto = Qt::white;
    t.sfondo = kGrigioArdesia;
    t.allineamento = Qt::AlignCenter;
    titolo.oggetti.append(t);

    BandaReport dati;
    dati.nome = QStringLiteral("MasterData");
    dati.tipo = BandaReport::Tipo::Dati;
    dati.spazioFinale = 10 * kPixel;
    OggettoReport r = Memo(QStringLiteral("txtRiepilogo"), QRectF(0, 0, larghezza, 0),
                           QStringLiteral("Courier New"), 8, false);
    r.interlinea = 12.822 * kPixel;
    dati.oggetti.append(r);

    BandaReport calce;
    calce.nome = QStringLiteral("PageFooter");
    calce.tipo = BandaReport::Tipo::Calce;
    calce.altezza = 8;
    OggettoReport p = Memo(QStringLiteral("txtPagina"), QRectF(0, 2, larghezza, 6),
                           QStringLiteral("Verdana"), 8, true);
    p.testo = QStringLiteral("Stampa eseguita in data [DATE]");
    p.coloreTesto = Qt::white;
    p.sfondo = kGrigioArdesia;
    p.allineamento = Qt::AlignCenter;
    calce.oggetti.append(p);

    m.bande = {titolo, dati, calce};
    return m;
}

Report RiepilogoDati::Prepara(const QString &titolo, const QStringList &righe)
{
    Report r(Modello());
    r.ImpostaTesto(QStringLiteral("txtTitolo"), titolo);
    r.ImpostaTesto(QStringLiteral("txtRiepilogo"), righe.join(QLatin1Char('\n')));
    r.ImpostaTesto(QStringLiteral("txtPagina"),
                   QStringLiteral("Stampa eseguita in data ") + DataInTesto(Oggi()));
    r.Prepara();
    return r;
}

EsitoReport RiepilogoDati::Stampa(QWidget *finestra, const QString &titolo,
                                  const QStringList &righe)
{
    const EsitoReport esito = StampaReport(Prepara(titolo, righe), finestra);
    if (esito.stato == EsitoReport::Stato::Fallito) SegnalaErroreReport(finestra, esito.errore);
    return esito;
}

void RiepilogoDati::Anteprima(QWidget *finestra, const QString &titolo, const QStringList &righe)
{
    AnteprimaReport::Mostra(Prepara(titolo, righe), finestra);
}
