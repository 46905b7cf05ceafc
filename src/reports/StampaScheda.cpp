/*
 * Builds the one-page information card: a drawn folder icon, a title strip, kRighe pairs of label
 * and value cells, two separator lines and a footer strip, all at fixed millimetre positions.
 * Prepara fills the title and rows through their numbered names and stamps the footer with the
 * current date and time.
 */
#include "reports/StampaScheda.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "reports/ElementoReport.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

const QColor kArancioScuro(0xFF, 0x8C, 0x00);
const QColor kVerdeAcqua(0x00, 0x80, 0x80);

QString NumeroRiga(int k)
{
    // Two digits, zero-padded: 3 gives 03, so the names read titCampo03 and txtCampo03.
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// The small yellow folder at the card's top left corner (17 x 13 mm at 10 pixels per mm).
QImage IconaCartella()
{
    // 170 × 130 pixels at 10 per mm matches the 17 × 13 mm imgLogo rectangle; outside the folder's
    // outline the image stays transparent.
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

    // The front flap is drawn after the back so it covers it, shaded vertically over its own
    // height.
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

    const ElementoReport fascia =
        ElementoReport::Memo({}, {}).Colori(Qt::white, kArancioScuro).Allineato(Qt::AlignCenter);
    const Qt::Alignment aSinistra = Qt::AlignLeft | Qt::AlignVCenter;

    m.oggetti.append(
        ElementoReport::Immagine(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), IconaCartella()));
    m.oggetti.append(fascia.Nome(QStringLiteral("txtTitolo"))
                         .In(QRectF(23, 3, 165, 9))
                         .Corpo(16)
                         .Testo(QStringLiteral("Titolo Scheda")));
    m.oggetti.append(ElementoReport::Linea(QStringLiteral("linSepara01"), 23, 16, 165));

    for (int k = 1; k <= kRighe; ++k) {
        // Rows are 10 mm apart from 24 mm: row 3 sits at 44 mm, each cell 6 mm high.
        const double y = 24 + 10 * (k - 1);
        const QString progetto = QStringLiteral("Campo %1").arg(k);
        // Both cells start with the placeholder "Campo k"; Prepara overwrites every one.
        m.oggetti.append(ElementoReport::Memo(QStringLiteral("titCampo") + NumeroRiga(k),
                                              QRectF(3, y, 52, 6), progetto)
                             .Corpo(9)
                             .Colori(Qt::white, kVerdeAcqua)
                             .Allineato(aSinistra));
        m.oggetti.append(ElementoReport::Memo(QStringLiteral("txtCampo") + NumeroRiga(k),
                                              QRectF(60, y, 128, 6), progetto)
                             .Allineato(aSinistra));
    }

    m.oggetti.append(ElementoReport::Linea(QStringLiteral("linSepara02"), 3, 265, 185));
    m.oggetti.append(fascia.Nome(QStringLiteral("txtCalce"))
                         .In(QRectF(3, 269, 185, 6))
                         .Testo(QStringLiteral("Termine scheda")));
    return m;
}

Report StampaScheda::Prepara(const QString &titolo, const QList<RigaScheda> &righe)
{
    Report r(Modello());
    // Forces portrait whatever the template's orientation.
    r.ImpostaOrientamento(QPageLayout::Portrait);
    r.ImpostaTesto(QStringLiteral("txtTitolo"), titolo);
    for (int k = 1; k <= kRighe; ++k) {
        // Rows past the end of the list take a default RigaScheda, so no placeholder survives;
        // list entries past kRighe are ignored.
        const RigaScheda riga = k <= righe.size() ? righe[k - 1] : RigaScheda{};
        r.ImpostaTesto(QStringLiteral("titCampo") + NumeroRiga(k), riga.titolo);
        r.ImpostaTesto(QStringLiteral("txtCampo") + NumeroRiga(k), riga.valore);
    }
    // Read once so the date and the time come from the same instant.
    const QDateTime adesso = Adesso();
    r.ImpostaTesto(QStringLiteral("txtCalce"),
                   QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date()) +
                       QStringLiteral(" alle ore ") +
                       adesso.time().toString(QStringLiteral("hh:mm:ss")));
    r.Prepara();
    return r;
}
