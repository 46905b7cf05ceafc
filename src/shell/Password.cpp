/*
 * Builds the login window and checks the typed password against the one kept in a file in the
 * program folder. OK is enabled only while the field holds text. Return in the field and a click
 * on OK both run cmdOKClick under Protetto. A match shows the start menu and hides this window; a
 * mismatch clears the field. Cambia password hands over to the change window, and FormClose ends
 * the program.
 */
#include "shell/Password.h"

#include "common/Ambiente.h"
#include "common/Crypt.h"
#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/TornaAlMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent)
    : Finestra(Finestra::Aspetto::Fissa, QSize(388, 405), parent)
{
    setWindowTitle(QStringLiteral(" Brennomar - Accesso"));
    ::Aspetto::Sfumatura(this, QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 388, 200);
    imgLogo->setPixmap(Disegni::Intestazione(
        QSize(388, 200), Disegni::Icona::Lucchetto, QStringLiteral("Password"),
        {QStringLiteral("Proteggi l'accesso al programma con una password personale: "
                        "puoi cambiarla quando vuoi con il pulsante Cambia password."),
         QStringLiteral("Password di primo accesso: quorvidelsampy")},
        QColor(0x0B, 0x2A, 0x4A)));

    auto *lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    lblRigo05->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true));
    lblRigo05->setGeometry(30, 212, 328, 24);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 14, true));
    txtPassword->setGeometry(30, 246, 328, 34);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(30, 300, 150, 34);
    // OK stays disabled until the field's text is non-empty after Rifila.
    cmdOK->setEnabled(false);

    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(208, 300, 150, 34);

    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    btnCambiaPassword->setGeometry(30, 350, 328, 34);

    // Return on a focused button presses it, as on any desktop; outside a dialog no button
    // is pressed on Return from the field.
    for (QPushButton *b : {cmdOK, cmdEsci, btnCambiaPassword})
        b->setAutoDefault(true);

    // Hidden holder of the stored value that cmdOKClick read last.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    ApplicaComportamenti(this, {{.controllo = QStringLiteral("txtPassword")}});

    // Every handler runs guarded: no failure may leave it.
    Collega(txtPassword, &QLineEdit::textChanged, this,
            [this] { cmdOK->setEnabled(!Rifila(txtPassword->text()).isEmpty()); });
    // Return on a blank field does nothing, matching the disabled OK button, rather than reporting
    // a wrong password.
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        if (!Rifila(txtPassword->text()).isEmpty()) Protetto([this] { cmdOKClick(); }, this);
    });
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { Protetto([this] { cmdOKClick(); }, this); });
    Collega(cmdEsci, &QPushButton::clicked, this, [this] { close(); });
    // The login window hides while the change window is up; that window's FormClose shows it
    // again.
    Collega(btnCambiaPassword, &QPushButton::clicked, this, [this] {
        MostraFinestra(QStringLiteral("frmCambiaPassword"));
        hide();
    });
}

void TfrmPassword::FormShow()
{
    // Focus goes to the field so typing can start at once.
    txtPassword->setFocus();
}

void TfrmPassword::FormClose()
{
    // Ends the program instead of only hiding the window, unlike the change window's FormClose.
    Programma::Termina();
}

void TfrmPassword::cmdOKClick()
{
    // Read afresh at every attempt: another workstation may have changed it.
    QString memorizzata;
    // A failed read leaves the window as it is, typed text included, so the attempt can be
    // repeated.
    if (!LeggiPassword(PercorsoProgramma(QStringLiteral("unins000.dll")), memorizzata)) {
        Messaggi::Messaggio(QStringLiteral(
            "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della "
            "password. Si consiglia di reinstallare il software."));
        return;
    }
    lblMemory->setText(memorizzata);
    // Only the typed side goes through RifilaMaiuscolo; the stored side gets Rifila alone before
    // the two are compared.
    if (Rifila(memorizzata) == RifilaMaiuscolo(txtPassword->text())) {
        MostraFinestra(QStringLiteral("frmAvvio"));
        hide();
    } else {
        Messaggi::Messaggio(QStringLiteral("Attenzione: password errata."));
        // Clearing the field also disables OK through the textChanged handler.
        txtPassword->clear();
        txtPassword->setFocus();
    }
}
