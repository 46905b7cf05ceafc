/*
 * Builds the stock update dialog and computes its total. The two editable fields get the shared
 * digit filter and integer normaliser from ApplicaComportamenti, plus a filter that restarts an
 * over-long field. The text of lblAggiunta, set by impostaModo, is the mode. btnTotaleClick checks
 * both fields, fills blanks with 0 and adds or subtracts; btnAggiornaClick reruns it before
 * writing the total into the frmMagazzino window's txtGiacenza and closing with Accepted. The
 * fields' object names matter, since behaviours and the caller's initial values reach them by
 * name.
 */
#include "warehouse/Giacenza.h"

#include "common/Numeri.h"
#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

// Global instance pointer, null until something assigns it; nothing in this file does.
TfrmGiacenza *frmGiacenza = nullptr;

namespace
{
// The two label texts are also the mode flag: btnTotaleClick subtracts only when the label, after
// Rifila, equals kSottrarre exactly, so editing either string changes the arithmetic.
const QString kAggiungere = QStringLiteral("Quantità da aggiungere:");
const QString kSottrarre = QStringLiteral("Quantità da sottrarre:");
// Length beyond which a field restarts; a field of exactly 15 characters keeps growing.
constexpr int kLunghezzaMassima = 15;

// A field that already holds more than 15 characters starts again from the key typed: every
// key but Return and the four editing keys empties it first.
class RicominciaSeLungo : public QObject
{
public:
    // Parented to the field, so the filter is destroyed together with it.
    explicit RicominciaSeLungo(QLineEdit *campo) : QObject(campo), m_campo(campo)
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        // Length is measured on the raw text, while only the blank check goes through Rifila. E.g.
        // with 16 digits in the field, typing 7 clears it and the key then lands, leaving 7.
        if (!Rifila(m_campo->text()).isEmpty() && m_campo->text().size() > kLunghezzaMassima)
            m_campo->clear();
        // Never consumes the key, so the field and any other filter still receive it.
        return false;
    }

private:
    QLineEdit *m_campo;
};

QLineEdit *CampoNumero(const char *nome, QWidget *padre)
{
    // Starts at 0, so an untouched field already reads as a number.
    auto *e = new QLineEdit(QStringLiteral("0"), padre);
    // The object name is how ApplicaComportamenti and the caller's initial values find the field.
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 11, true));
    return e;
}

QLabel *Etichetta(const QString &testo, const char *nome, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    return l;
}
} // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *proprietario) : Dialogo(proprietario, QSize(380, 318))
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Aggiornamento giacenza"));
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE6, 0xF0), Qt::white);

    imgTitolo = new QLabel(QStringLiteral("Aggiornamento giacenza"), this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setGeometry(0, 0, 380, 72);
    imgTitolo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 14, true));
    imgTitolo->setIndent(20);
    imgTitolo->setStyleSheet(QStringLiteral("color: white; background: #1F4FA8;"));
    imgMerce = new QLabel(this);
    imgMerce->setObjectName(QStringLiteral("imgMerce"));
    imgMerce->setGeometry(300, 8, 56, 56);
    imgMerce->setPixmap(Disegni::Tessera(Disegni::Soggetto::Magazzino)
                            .scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    lblGiacenza = Etichetta(QStringLiteral("Giacenza attuale:"), "lblGiacenza", this);
    lblGiacenza->setGeometry(20, 90, 220, 32);
    txtGiacenza = CampoNumero("txtGiacenza", this);
    txtGiacenza->setGeometry(240, 90, 120, 32);
    lblAggiunta = Etichetta(kAggiungere, "lblAggiunta", this);
    lblAggiunta->setGeometry(20, 132, 220, 32);
    txtAggiunta = CampoNumero("txtAggiunta", this);
    txtAggiunta->setGeometry(240, 132, 120, 32);

    btnTotale = new QPushButton(QStringLiteral("Calcola totale"), this);
    btnTotale->setObjectName(QStringLiteral("btnTotale"));
    btnTotale->setGeometry(20, 182, 200, 34);
    txtTotale = CampoNumero("txtTotale", this);
    txtTotale->setReadOnly(true);
    txtTotale->setStyleSheet(QStringLiteral("color: crimson;"));
    txtTotale->setGeometry(240, 182, 120, 34);

    btnAggiorna = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnAggiorna->setObjectName(QStringLiteral("btnAggiorna"));
    btnAggiorna->setGeometry(20, 260, 200, 38);
    btnChiudi = new QPushButton(QStringLiteral("Annulla"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(240, 260, 120, 38);
    // With auto-default off, Return typed in a field does not press any of these buttons.
    for (QPushButton *b : {btnTotale, btnAggiorna, btnChiudi})
        b->setAutoDefault(false);

    setTabOrder(txtGiacenza, txtAggiunta);
    setTabOrder(txtAggiunta, btnTotale);
    // The read-only total still takes part in the Tab chain, between the Calcola button and
    // Applica.
    setTabOrder(btnTotale, txtTotale);
    setTabOrder(txtTotale, btnAggiorna);
    setTabOrder(btnAggiorna, btnChiudi);

    const Normalizzatore intero = Normalizzatore::Intero(QStringLiteral("0"));
    // Both fields take digits only and share the integer normaliser with 0 as its empty value;
    // each names the control that follows it.
    ApplicaComportamenti(this, {{.controllo = QStringLiteral("txtGiacenza"),
                                 .successivo = QStringLiteral("txtAggiunta"),
                                 .filtro = Filtro::Cifre,
                                 .evidenzia = false,
                                 .normalizza = intero},
                                {.controllo = QStringLiteral("txtAggiunta"),
                                 .successivo = QStringLiteral("btnTotale"),
                                 .filtro = Filtro::Cifre,
                                 .evidenzia = false,
                                 .normalizza = intero}});
    // Installed last, so it sees each key before the digit filter does.
    new RicominciaSeLungo(txtGiacenza);
    new RicominciaSeLungo(txtAggiunta);

    ChiudiModulo(btnChiudi);
    // The result of btnTotaleClick is dropped here; it matters only to btnAggiornaClick.
    connect(btnTotale, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnTotaleClick(); }, this); });
    connect(btnAggiorna, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnAggiornaClick(); }, this); });
}

void TfrmGiacenza::impostaModo(bool aggiungi)
{
    // Only the label changes; the fields keep their values, and the total is recomputed on the
    // next click.
    lblAggiunta->setText(aggiungi ? kAggiungere : kSottrarre);
}

bool TfrmGiacenza::btnTotaleClick()
{
    // Both numbers are checked before anything is filled in or computed.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta}) {
        double v = 0;
        // A blank field passes this check and becomes 0 below; only nonblank text that LeggiNumero
        // rejects stops the computation.
        if (!Rifila(e->text()).isEmpty() && !LeggiNumero(e->text(), v)) {
            // The warning quotes the field's label without its final colon, e.g. Giacenza attuale.
            const QString nome = (e == txtGiacenza ? lblGiacenza : lblAggiunta)->text();
            Messaggi::Avviso(QStringLiteral("Attenzione: il campo \"%1\" non contiene un valore "
                                            "numerico valido.\r\n\r\nCorreggere il valore prima "
                                            "di calcolare il totale.")
                                 .arg(nome.chopped(nome.endsWith(u':') ? 1 : 0)),
                             this);
            // Focus goes to the first bad field; the stock is checked before the quantity.
            e->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Blanks, the total included, are written as 0 only after both checks pass, so a refused click
    // changes nothing.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
        if (Rifila(e->text()).isEmpty()) e->setText(QStringLiteral("0"));
    double a = 0, b = 0;
    LeggiNumero(txtGiacenza->text(), a);
    LeggiNumero(txtAggiunta->text(), b);
    // E.g. stock 10 and quantity 3 give 7 when subtracting and 13 when adding; a result below zero
    // is not refused, so 2 minus 5 shows -3.
    const double totale = Rifila(lblAggiunta->text()) == kSottrarre ? a - b : a + b;
    // A sum or difference that overflows to infinity leaves the old total in place.
    if (!std::isfinite(totale)) {
        Messaggi::Avviso(QStringLiteral("Attenzione: il totale è troppo grande per essere "
                                        "calcolato.\r\n\r\nCorreggere la quantità."),
                         this);
        txtAggiunta->setFocus(Qt::OtherFocusReason);
        return false;
    }
    txtTotale->setText(NumeroInTesto(totale));
    return true;
}

void TfrmGiacenza::btnAggiornaClick()
{
    // Recomputes first, so the value written matches the current fields, and a refusal keeps the
    // dialog open.
    if (!btnTotaleClick()) return;
    // The total reaches the frmMagazzino window's stock field by name; that card is not saved
    // here.
    ScriviNellaFinestra(QStringLiteral("frmMagazzino"), QStringLiteral("txtGiacenza"),
                        Rifila(txtTotale->text()));
    done(QDialog::Accepted);
}
