/*
 * Builds the change-password window and carries out the change against a password file in the
 * program folder. Every edit in the three masked fields runs aggiornaOK, so OK is enabled only
 * while all three hold text. FormShow empties the fields each time it runs. cmdOKClick reads the
 * stored password, checks the old entry and the confirmation, rejects values the encryption cannot
 * keep, then encrypts and writes the new one. FormClose hands control back to the login window
 * after clearing its field.
 */
#include "shell/CambiaPassword.h"

#include "common/Ambiente.h"
#include "common/Crypt.h"
#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Finestre.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"
#include "ui/TornaAlMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace
{
// Shown both when the stored password cannot be read and when the new one cannot be written.
const QString kErroreModifica = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della "
    "password. Si consiglia di reinstallare il software.");
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : Finestra(Finestra::Aspetto::Fissa, QSize(411, 418), parent)
{
    setWindowTitle(QStringLiteral(" Cambia password"));
    ::Aspetto::Sfumatura(this, QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 411, 120);
    imgLogo->setPixmap(Disegni::Intestazione(
        QSize(411, 120), Disegni::Icona::Lucchetto, QStringLiteral("Cambia password"),
        {QStringLiteral("Compila i campi sottostanti e premi OK.")}, QColor(0x0B, 0x2A, 0x4A)));

    const QFont etichetta = ::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true);
    const QFont campo = ::Aspetto::Carattere(QStringLiteral("Verdana"), 14, true);
    // Builds one label-and-field pair. The label sits at y and takes the field's name without its
    // first three letters, so txtConferma gets lblConferma. The masked field sits 22 pixels lower.
    auto crea = [&](const QString &nome, const QString &testo, int y) {
        auto *l = new QLabel(testo, this);
        l->setObjectName(QStringLiteral("lbl") + nome.mid(3));
        l->setFont(etichetta);
        l->setGeometry(34, y, 340, 20);
        auto *e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setEchoMode(QLineEdit::Password);
        e->setFont(campo);
        e->setGeometry(34, y + 22, 343, 32);
        // Each edit to any of the three fields checks again whether OK may be enabled.
        Collega(e, &QLineEdit::textChanged, this, [this] { aggiornaOK(); });
        return e;
    };
    txtPasswordOld =
        crea(QStringLiteral("txtPasswordOld"), QStringLiteral("Vecchia password:"), 132);
    txtPasswordNew = crea(QStringLiteral("txtPasswordNew"), QStringLiteral("Nuova password:"), 198);
    txtConferma =
        crea(QStringLiteral("txtConferma"), QStringLiteral("Conferma nuova password:"), 264);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(34, 350, 160, 34);
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(217, 350, 160, 34);
    // Return on a focused button presses it; Return in a field only moves the focus.
    cmdOK->setAutoDefault(true);
    cmdEsci->setAutoDefault(true);

    // Hidden holder of the last value read from or written to the password file.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Return goes round the three fields and never runs OK.
    ApplicaComportamenti(this, {
                                   {.controllo = QStringLiteral("txtPasswordOld"),
                                    .successivo = QStringLiteral("txtPasswordNew")},
                                   {.controllo = QStringLiteral("txtPasswordNew"),
                                    .successivo = QStringLiteral("txtConferma")},
                                   {.controllo = QStringLiteral("txtConferma"),
                                    .successivo = QStringLiteral("txtPasswordOld")},
                               });

    connect(cmdOK, &QPushButton::clicked, this,
            [this] { Protetto([this] { cmdOKClick(); }, this); });
    Collega(cmdEsci, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCambiaPassword::aggiornaOK()
{
    // Each of the three fields must be non-empty after Rifila, so a field that holds only what
    // Rifila removes keeps OK disabled.
    cmdOK->setEnabled(!Rifila(txtPasswordOld->text()).isEmpty() &&
                      !Rifila(txtPasswordNew->text()).isEmpty() &&
                      !Rifila(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::FormShow()
{
    // Nothing from an earlier visit is left behind, and the textChanged handlers then disable OK
    // again.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::FormClose()
{
    // The login window's field and hidden label are emptied before that window is shown again, and
    // its field gets the focus.
    QWidget *login = Finestre::trova(QStringLiteral("frmPassword"));
    ScriviNelControllo(login, QStringLiteral("txtPassword"), QString());
    ScriviNelControllo(login, QStringLiteral("lblMemory"), QString());
    MostraFinestra(QStringLiteral("frmPassword"));
    if (QWidget *campo =
            ControlloDellaFinestra(QStringLiteral("frmPassword"), QStringLiteral("txtPassword")))
        campo->setFocus();
    // The window is hidden, not destroyed, so the same instance serves the next change.
    hide();
}

void TfrmCambiaPassword::cmdOKClick()
{
    // The file is read afresh at every attempt. A failed read stops here and leaves all three
    // entries as they are.
    const QString store = PercorsoProgramma(QStringLiteral("unins000.dll"));
    QString memorizzata;
    if (!LeggiPassword(store, memorizzata)) {
        Messaggi::Messaggio(kErroreModifica);
        return;
    }
    lblMemory->setText(memorizzata);

    // The stored value after Rifila is compared with the typed old password after RifilaMaiuscolo.
    // On a mismatch only the old-password field is cleared.
    if (Rifila(memorizzata) != RifilaMaiuscolo(txtPasswordOld->text())) {
        Messaggi::Messaggio(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The two new entries are compared after Rifila only, without Maiuscolo, so they must match as
    // typed.
    if (Rifila(txtPasswordNew->text()) != Rifila(txtConferma->text())) {
        Messaggi::Messaggio(QStringLiteral(
            "Attenzione: la nuova password non \u00e8 stata confermata correttamente. E' "
            "necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }

    const QString nuova = Rifila(Maiuscolo(txtPasswordNew->text()));
    // The scrambler keeps only 8 bits per character and counts to 255: anything else would
    // be stored damaged and lock the program.
    bool ammessa = nuova.size() <= 255;
    // Example: an entry containing U+20AC fails the 0xFF test, and a 256-character entry fails the
    // size test.
    for (const QChar c : nuova)
        if (c.unicode() > 0xFF) ammessa = false;
    if (!ammessa) {
        Messaggi::Messaggio(QStringLiteral(
            "Attenzione: la nuova password contiene caratteri non ammessi (ad esempio il "
            "simbolo \u20ac) o supera i 255 caratteri."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }

    // Rifila is applied to the encrypted text before it is written, and lblMemory gets the same
    // text.
    const QString cifrata = Rifila(CriptaPassword(nuova));
    lblMemory->setText(cifrata);
    // If the write fails the window stays open with the entries kept, so OK can be pressed again.
    if (!ScriviPassword(store, cifrata)) {
        Messaggi::Messaggio(kErroreModifica);
        return;
    }
    Messaggi::Messaggio(QStringLiteral("Modifica della password completata con successo."));
    // Leaves through close(), the same way the Chiudi button does.
    close();
}
