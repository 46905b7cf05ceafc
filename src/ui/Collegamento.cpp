/*
 * A hand-painted link button whose text colour follows the mouse: pressed turns it orange,
 * released and clicked turn it dark blue, and each change repaints it. affianca wires a picture
 * button to the same colours and forwards its click.
 */
#include "ui/Collegamento.h"

#include "ui/Aspetto.h"
#include "ui/Protezione.h"

#include <QPainter>

const QColor Collegamento::kBlu = QColor(0x00, 0x00, 0x8B);
const QColor Collegamento::kArancione = QColor(0xFF, 0xA5, 0x00);

Collegamento::Collegamento(const QString &nome, const QString &testo, QWidget *parent)
    : QAbstractButton(parent), m_colore(kBlu)
{
    setObjectName(nome);
    setText(testo);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    QFont f = Aspetto::Carattere(QStringLiteral("Tahoma"), 14);
    f.setUnderline(true);
    setFont(f);
    Collega(this, &QAbstractButton::pressed, this, [this] { impostaColore(kArancione); });
    Collega(this, &QAbstractButton::released, this, [this] { impostaColore(kBlu); });
    // A click sets dark blue before its handlers act (connected first, runs first).
    Collega(this, &QAbstractButton::clicked, this, [this] { impostaColore(kBlu); });
}

void Collegamento::impostaColore(const QColor &c)
{
    m_colore = c;
    update();
}

void Collegamento::affianca(QAbstractButton *immagine)
{
    Collega(immagine, &QAbstractButton::pressed, this, [this] { impostaColore(kArancione); });
    Collega(immagine, &QAbstractButton::released, this, [this] { impostaColore(kBlu); });
    // click() emits the link's own pressed, released and clicked, so every handler of the link
    // runs for a click on the picture.
    Collega(immagine, &QAbstractButton::clicked, this, [this] { click(); });
}

QSize Collegamento::sizeHint() const
{
    // The one-line size of the text plus 2 pixels on each side.
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(4, 4);
}

void Collegamento::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_colore);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
}
