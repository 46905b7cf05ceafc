/*
 * Geometry helpers shared by the painter and PDF back ends, so both split, sanitise, place and
 * clip a memo or picture the same way, each from the object's own fields.
 */
#include "reports/OggettoReport.h"

#include <QStringList>

QStringList OggettoReport::Righe() const
{
    if (testo.isEmpty()) return {};
    QString t = testo;
    // CR LF is replaced first; after the lone-CR step it would turn into two breaks and an extra
    // empty line.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QString OggettoReport::Stampabile(const QString &riga)
{
    QString t = riga;
    for (QChar &c : t)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QLatin1Char(' ');
    return t;
}

QRectF OggettoReport::AreaImmagine() const
{
    if (immagine.isNull() || geometria.isEmpty()) return {};
    const QSizeF s = QSizeF(immagine.size()).scaled(geometria.size(), Qt::KeepAspectRatio);
    if (immagineInAngolo) return QRectF(geometria.topLeft(), s);
    return QRectF(geometria.left() + (geometria.width() - s.width()) / 2,
                  geometria.top() + (geometria.height() - s.height()) / 2, s.width(), s.height());
}

QRectF OggettoReport::AreaTesto(double larghezzaRiga) const
{
    QRectF g = geometria;
    // Only ever widens: a 30 mm memo whose widest line is 40 mm becomes 41 mm.
    if (allargaAlTesto) g.setWidth(qMax(g.width(), larghezzaRiga + 2 * kMargineTesto));
    return g;
}
