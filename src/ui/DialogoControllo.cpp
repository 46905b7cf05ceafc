/*
 * Builds the fixed 540×286 layout shared by the check dialogs and gives subclasses two ways to end
 * a check. The constructor creates the banner, prompt, input field and two buttons from a Forma,
 * hands the field's key behaviour to ApplicaComportamenti and routes Controlla to the subclass's
 * btnControllaClick. FormShow, which Dialogo runs on each show not caused by the window system,
 * puts the focus in the field. A check then calls AvvisoECorreggi to stay open or Verdetto to
 * report and close.
 */
#include "ui/DialogoControllo.h"

#include "ui/Aspetto.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr int kLarghezza = 540;
constexpr int kAltezza = 286;
} // namespace

DialogoControllo::DialogoControllo(QWidget *proprietario, const Forma &forma)
    : Dialogo(proprietario, QSize(kLarghezza, kAltezza))
{
    Programma::ImpostaFormati();
    setWindowTitle(forma.titolo);
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE6, 0xF0), Qt::white);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, kLarghezza, 96);
    imgLogo->setPixmap(DisegniDialoghi::Intestazione(QSize(kLarghezza, 96), forma.simbolo,
                                                     forma.intestazione, {}));

    lblTitolo = new QLabel(forma.invito, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true));
    lblTitolo->setWordWrap(true);
    lblTitolo->setGeometry(20, 104, kLarghezza - 40, 40);

    campo = new QLineEdit(this);
    campo->setObjectName(forma.campo);
    campo->setFont(::Aspetto::Carattere(QStringLiteral("Courier New"), 20, true));
    campo->setGeometry(20, 152, kLarghezza - 40, 44);

    btnControlla = new QPushButton(QStringLiteral("Controlla"), this);
    btnControlla->setObjectName(QStringLiteral("btnControlla"));
    // Two 140-px buttons sit right-aligned with a 20-px margin and a 12-px gap: 540 − 20 − 280 −
    // 12 = 228 for Controlla, and 540 − 20 − 140 = 380 for Chiudi, whose left edge is 12 px past
    // Controlla's right edge at 368.
    btnControlla->setGeometry(kLarghezza - 20 - 2 * 140 - 12, 222, 140, 36);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(kLarghezza - 20 - 140, 222, 140, 36);
    for (QPushButton *b : {btnControlla, btnChiudi})
        b->setAutoDefault(false);
    ChiudiModulo(btnChiudi);

    ApplicaComportamenti(this, {{.controllo = forma.campo,
                                 .successivo = QStringLiteral("btnControlla"),
                                 .filtro = forma.filtro,
                                 .evidenzia = false,
                                 .inDigitazione = forma.inDigitazione,
                                 .capacita = forma.capacita}});

    connect(btnControlla, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnControllaClick(); }, this); });
}

void DialogoControllo::FormShow()
{
    campo->setFocus();
}

void DialogoControllo::AvvisoECorreggi(const QString &testo)
{
    Messaggi::Avviso(testo, this);
    campo->setFocus();
}

void DialogoControllo::Verdetto(bool valido, const QString &testo)
{
    if (valido)
        Messaggi::Informazione(testo, this);
    else
        Messaggi::Avviso(testo, this);
    // The dialog closes as Accepted whatever the verdict, so the result code alone does not tell a
    // valid entry from an invalid one.
    done(QDialog::Accepted);
}
