#include "reports/StampaScheda.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "reports/AnteprimaReport.h"
#include "reports/ErroriReport.h"
#include "reports/PdfReport.h"
#include "reports/StampaReport.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor kArancioScuro(0xFF, 0x8C, 0x00);
const QColor kVerdeAcqua(0x00, 0x80, 0x80);

QString NumeroRiga(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

OggettoReport Memo(const QString &nome, const QRectF &g, double punti, const QString &testo)
{
    OggettoReport o;
    o.nome = nome;
    o.geometria = g;
    o.famiglia = QStringLiteral("Arial");
    o.punti = punti;
    o.testo = testo;
    return o;
}

OggettoReport Linea(const QString &nome, double x, double y, double larghezza)
{
    OggettoReport o;
    o.nome = nome;
    o.tipo = OggettoReport::Tipo::Linea;
    o.geometria = QRectF(x, y, larghezza, 0);
    return o;
}

// The small yellow folder at the card's top left corner (17 x 13 mm at 10 pixels per mm).
QImage IconaCartella()
{
    QImage img(170, 130, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bordo(0xB0, 0x80, 0x10);
    p.setPen(QPen(bordo, 3));

    QPainterPath retro;
    retro.moveTo(12, 22);
    retro.lineTo(62, 22);
    retro.lineTo(74, 34);
    retro.lineTo(158, 34);
    retro.lineTo(158, 118);
    retro.lineTo(12, 118);
    retro.closeSubpath();
    p.setBrush(QColor(0xE8, 0xB0, 0x20));
    p.drawPath(retro);

    QLinearGradient luce(0, 46, 0, 118);
    luce.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    luce.setColorAt(1, QColor(0xF5, 0xC0, 0x30));
    QPainterPath fronte;
    fronte.moveTo(12, 118);
    fronte.lineTo(24, 48);
    fronte.lineTo(166, 48);
    fronte.lineTo(158, 118);
    fronte.closeSubpath();
    p.setBrush(luce);
    p.drawPath(fronte);
    return img;
}

} // namespace

ModelloReport StampaScheda::Modello()
{
    ModelloReport m;
    m.nome = QStringLiteral("Scheda informativa");
    m.info = {QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa"),
              QStringLiteral("Morvane Software"), QStringLiteral("Morvane Software")};
    m.carta = QSizeF(210, 297);
    m.orientamento = QPageLayout::Portrait;
    m.margini = QMarginsF(10, 10, 10, 10);

    OggettoReport logo;
    logo.nome = QStringLiteral("imgLogo");
    logo.tipo = OggettoReport::Tipo::Immagine;
    logo.geometria = QRectF(3, 3, 17, 13);
    logo.immagine = IconaCartella();
    m.oggetti.append(logo);

    OggettoReport titolo = Memo(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), 16,
                                QStringLiteral("Titolo Scheda"));
    titolo.coloreTesto = Qt::white;
    titolo.sfondo = kArancioScuro;
    titolo.allineamento = Qt::AlignCenter;
    m.oggetti.append(titolo);
    m.oggetti.append(Linea(QStringLiteral("linSepara01"), 23, 16, 165));

    for (int k = 1; k <= kRighe; ++k) {
        const double y = 24 + 10 * (k - 1);
        const QString progetto = QStringLiteral("Campo %1").arg(k);
        OggettoReport t =
            Memo(QStringLiteral("titCampo") + NumeroRiga(k), QRectF(3, y, 52, 6), 9, progetto);
        t.coloreTesto = Qt::white;
        t.sfondo = kVerdeAcqua;
        t.allineamento = Qt::AlignLeft | Qt::AlignVCenter;
        m.oggetti.append(t);
        OggettoReport v =
            Memo(QStringLiteral("txtCampo") + NumeroRiga(k), QRectF(60, y, 128, 6), 10, progetto);
        v.allineamento = Qt::AlignLeft | Qt::AlignVCenter;
        m.oggetti.append(v);
    }

    m.oggetti.append(Linea(QStringLiteral("linSepara02"), 3, 265, 185));
    OggettoReport calce = Memo(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), 10,
                               QStringLiteral("Termine scheda"));
    calce.coloreTesto = Qt::white;
    calce.sfondo = kArancioScuro;
    calce.allineamento = Qt::AlignCenter;
    m.oggetti.append(calce);
    return m;
}

Report StampaScheda::Prepara(const QString &titolo, const QList<RigaScheda> &righe)
{
    Report r(Modello());
    r.ImpostaOrientamento(QPageLayout::Portrait);
    r.ImpostaTesto(QStringLiteral("txtTitolo"), titolo);
    for (int k = 1; k <= kRighe; ++k) {
        const RigaScheda riga = k <= righe.size() ? righe[k - 1] : RigaScheda{};
        r.ImpostaTesto(QStringLiteral("titCampo") + NumeroRiga(k), riga.titolo);
        r.ImpostaTesto(QStringLiteral("txtCampo") + NumeroRiga(k), riga.valore);
    }
    const QDateTime adesso = Adesso();
    r.ImpostaTesto(QStringLiteral("txtCalce"),
                   QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date()) +
                       QStringLiteral(" alle ore ") +
                       adesso.time().toString(QStringLiteral("hh:mm:ss")));
    r.Prepara();
    return r;
}

EsitoReport StampaScheda::Stampa(QWidget *finestra, const QString &titolo,
                                 const QList<RigaScheda> &righe)
{
    const EsitoReport esito = StampaReport(Prepara(titolo, righe), finestra);
    if (esito.stato == EsitoReport::Stato::Fallito) SegnalaErroreReport(finestra, esito.errore);
    return esito;
}

void StampaScheda::Anteprima(QWidget *finestra, const QString &titolo,
                             const QList<RigaScheda> &righe)
{
    AnteprimaReport::Mostra(Prepara(titolo, righe), finestra);
}

EsitoReport StampaScheda::EsportaPdf(QWidget *finestra, const QString &titolo,
                                     const QList<RigaScheda> &righe, const QString &nomeFile)
{
    const QString percorso = PercorsoProgramma(nomeFile);
    const EsitoReport esito = ScriviPdf(Prepara(titolo, righe), percorso);
    if (!esito.Riuscito()) SegnalaErroreReport(finestra, esito.errore);
    return esito;
}

QString StampaScheda::DomandaApertura()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                          "Si vuole aprire il file?");
}
