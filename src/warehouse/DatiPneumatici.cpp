/*
 * Builds the tyre-data dialog by hand: six labelled fields at fixed positions, coloured pictogram
 * bands beside the four label values, and two buttons. Corrispondenze pairs each dialog field with
 * a card control in frmMagazzino. The constructor uses it to build the Return ring, and
 * btnApplicaClick uses it to send each trimmed text back before closing as Accepted. FormShow
 * restores each combo's text and puts the focus on the make.
 */
#include "warehouse/DatiPneumatici.h"

#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// Global pointer to the dialog, null at start; nothing in this file assigns it.
TfrmDatiPneumatici *frmDatiPneumatici = nullptr;

namespace
{
// Dialog size in pixels, then the vertical step and top of the field rows: row i sits at y = 70 +
// 44·i, so the sixth row is at 290.
constexpr int kLarghezza = 560;
constexpr int kAltezza = 420;
constexpr int kRiga = 44;
constexpr int kPrimaRiga = 70;

// The coloured band of a tyre-label value: a pictogram on the left, the value's name.
QPixmap Banda(const QColor &colore, int tipo)
{
    // The band matches its 150×34 icon label; the rounded rectangle leaves 2 pixels free above and
    // below.
    QPixmap pm(150, 34);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawRoundedRect(QRectF(0, 2, 150, 30), 6, 6);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    // Every pictogram is drawn around this point near the band's left end, with a white 2.2-pixel
    // pen and no fill.
    const QPointF c(18, 17);
    switch (tipo) {
    case 0: // fuel: a drop
        p.drawEllipse(QRectF(c.x() - 6, c.y() - 3, 12, 12));
        p.drawLine(QPointF(c.x() - 5, c.y() + 1), QPointF(c.x(), c.y() - 10));
        p.drawLine(QPointF(c.x() + 5, c.y() + 1), QPointF(c.x(), c.y() - 10));
        break;
    case 1: // wet grip: a cloud and rain
        // Qt arc angles are in sixteenths of a degree, so 180*16 draws the upper half of the
        // ellipse.
        p.drawArc(QRectF(c.x() - 10, c.y() - 10, 20, 12), 0, 180 * 16);
        // Three rain strokes, at x offsets −6, 0 and 6, each slanting 3 pixels left as it falls.
        for (int i = -6; i <= 6; i += 6)
            p.drawLine(QPointF(c.x() + i, c.y() + 2), QPointF(c.x() + i - 3, c.y() + 9));
        break;
    case 2: // noise: a loudspeaker
        p.drawRect(QRectF(c.x() - 10, c.y() - 4, 6, 8));
        p.drawLine(QPointF(c.x() - 4, c.y() - 4), QPointF(c.x() + 3, c.y() - 10));
        p.drawLine(QPointF(c.x() - 4, c.y() + 4), QPointF(c.x() + 3, c.y() + 10));
        p.drawLine(QPointF(c.x() + 3, c.y() - 10), QPointF(c.x() + 3, c.y() + 10));
        break;
    default: // sound waves
        // Three arcs of radius 4, 8 and 12, all centred 8 pixels left of c, each spanning 100°
        // around the right-hand direction (−50° to +50°).
        for (int r = 4; r <= 12; r += 4)
            p.drawArc(QRectF(c.x() - 8 - r, c.y() - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
        break;
    }
    return pm;
}

QLabel *Etichetta(const QString &testo, QWidget *padre, int y)
{
    auto *l = new QLabel(testo, padre);
    l->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    // Labels sit in a fixed column at x 172, between the bands (x 14 to 164) and the fields (x
    // 296).
    l->setGeometry(172, y, 120, 30);
    return l;
}

QComboBox *Combo(const char *nome, const QStringList &voci, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    ComboModificabile(c);
    c->addItems(voci);
    // Index −1 leaves the combo with no class preselected after the items are added.
    c->setCurrentIndex(-1);
    return c;
}
} // namespace

// The first of each pair is the dialog control and the second the card control: make and model
// share their names, and the four label values map to the card's mem… controls.
const QList<QPair<QString, QString>> &TfrmDatiPneumatici::Corrispondenze()
{
    static const QList<QPair<QString, QString>> c = {
        {QStringLiteral("txtMarca"), QStringLiteral("txtMarca")},
        {QStringLiteral("txtModello"), QStringLiteral("txtModello")},
        {QStringLiteral("txtConsumo"), QStringLiteral("memConsumo")},
        {QStringLiteral("txtAderenza"), QStringLiteral("memAderenza")},
        {QStringLiteral("txtRumore"), QStringLiteral("memRumore")},
        {QStringLiteral("txtOnde"), QStringLiteral("memOnde")},
    };
    return c;
}

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *proprietario)
    : Dialogo(proprietario, QSize(kLarghezza, kAltezza))
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Dati pneumatici"));
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE6, 0xF0), Qt::white);

    lblIntestazione = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e "
                                                "poi sul pulsante Salva per salvare le modifiche."),
                                 this);
    lblIntestazione->setObjectName(QStringLiteral("lblIntestazione"));
    lblIntestazione->setWordWrap(true);
    lblIntestazione->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    lblIntestazione->setStyleSheet(QStringLiteral("color: #1F4FA8; background: transparent;"));
    lblIntestazione->setGeometry(20, 12, kLarghezza - 40, 44);

    // Consumption and wet grip use classes A to G; the wave count uses 1 to 3.
    const QStringList classi = {"A", "B", "C", "D", "E", "F", "G"};
    txtMarca = new QLineEdit(this);
    txtMarca->setObjectName(QStringLiteral("txtMarca"));
    txtModello = new QLineEdit(this);
    txtModello->setObjectName(QStringLiteral("txtModello"));
    txtConsumo = Combo("txtConsumo", classi, this);
    txtAderenza = Combo("txtAderenza", classi, this);
    txtRumore = new QLineEdit(this);
    txtRumore->setObjectName(QStringLiteral("txtRumore"));
    txtOnde = Combo("txtOnde", {"1", "2", "3"}, this);

    const struct {
        QWidget *campo;
        const char *etichetta;
        int larghezza;
    } righe[] = {
        {txtMarca, "Marca:", 240},      {txtModello, "Modello:", 240},
        {txtConsumo, "Consumo:", 90},   {txtAderenza, "Aderenza:", 90},
        {txtRumore, "Rumorosità:", 90}, {txtOnde, "Onde nere:", 90},
    };
    const QColor colori[] = {QColor(0x2E, 0x8B, 0x57), QColor(0x1E, 0x6F, 0xC8),
                             QColor(0x8A, 0x4F, 0xB8), QColor(0xD2, 0x6A, 0x1E)};
    const char *icone[] = {"icoConsumo", "icoAderenza", "icoRumore", "icoOnde"};
    // Each row's label is named lbl plus the field name without its three-letter prefix, so
    // txtConsumo gives lblConsumo.
    for (int i = 0; i < 6; ++i) {
        const int y = kPrimaRiga + i * kRiga;
        Etichetta(QString::fromUtf8(righe[i].etichetta), this, y)
            ->setObjectName(QStringLiteral("lbl") + righe[i].campo->objectName().mid(3));
        righe[i].campo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10.5, true));
        righe[i].campo->setGeometry(296, y, righe[i].larghezza, 30);
        // Only the four label values (rows 2 to 5) get a band; colori, icone and the pictogram
        // type are all indexed by i − 2.
        if (i >= 2) {
            auto *ico = new QLabel(this);
            ico->setObjectName(QString::fromLatin1(icone[i - 2]));
            ico->setPixmap(Banda(colori[i - 2], i - 2));
            ico->setGeometry(14, y - 2, 150, 34);
        }
        // Tab order follows the rows from top to bottom; the two buttons are appended after the
        // loop.
        if (i > 0) setTabOrder(righe[i - 1].campo, righe[i].campo);
    }
    auto *db = new QLabel(QStringLiteral("dB"), this);
    db->setObjectName(QStringLiteral("lblDecibel"));
    db->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    db->setStyleSheet(QStringLiteral("background: transparent;"));
    // The dB unit sits just right of the 90-pixel noise field, at x 392 on the fifth row (y 246).
    db->setGeometry(296 + 96, kPrimaRiga + 4 * kRiga, 40, 30);

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    // Two 170-pixel buttons are aligned right with a 20-pixel margin and 12 pixels between them:
    // Applica at x 188, Annulla at x 370, both at y 364.
    btnApplica->setGeometry(kLarghezza - 20 - 2 * 170 - 12, kAltezza - 56, 170, 38);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(kLarghezza - 20 - 170, kAltezza - 56, 170, 38);
    // Auto-default is off, so neither button becomes the default one a dialog presses on Return;
    // Return is left to the field ring built below.
    for (QPushButton *b : {btnApplica, btnAnnulla})
        b->setAutoDefault(false);
    setTabOrder(txtOnde, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);

    // Free text everywhere; Return goes round the six fields.
    QList<CampoModulo> anello;
    const auto &c = Corrispondenze();
    for (int i = 0; i < c.size(); ++i) {
        CampoModulo m;
        m.controllo = c[i].first;
        // Each field's successor is the next pair, wrapping round, so txtOnde leads back to
        // txtMarca.
        m.successivo = c[(i + 1) % c.size()].first;
        // Only the three combos get azzeraScelta; the control is found by object name, so those
        // names must match Corrispondenze.
        m.azzeraScelta = qobject_cast<QComboBox *>(findChild<QWidget *>(m.controllo)) != nullptr;
        // Make and model take up to 250 characters; the four label values take 12.
        m.capacita = i < 2 ? 250 : 12;
        anello << m;
    }
    ApplicaComportamenti(this, anello);

    ChiudiModulo(btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnApplicaClick(); }, this); });
}

void TfrmDatiPneumatici::FormShow()
{
    // Setting the index to −1 clears an editable combo's text, so the text is read first and
    // written back afterwards; a combo showing B still shows B, but with no item selected.
    for (QComboBox *combo : {txtConsumo, txtAderenza, txtOnde}) {
        const QString testo = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(testo);
    }
    txtMarca->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    for (const auto &[campo, scheda] : Corrispondenze())
        ScriviNellaFinestra(QStringLiteral("frmMagazzino"), scheda,
                            Rifila(LeggiDalControllo(this, campo)));
    done(QDialog::Accepted);
}
