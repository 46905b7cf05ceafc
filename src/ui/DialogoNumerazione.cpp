/*
 * Implements a small fixed dialog that edits one whole number kept in a settings file in the
 * program folder. FormShow fills the field from the file and Applica writes it back. Both touch
 * the file only when the caller key held in the hidden lblMemory label equals the Impostazione's
 * chiaveChiamante; for any other key the field just shows 1 and Applica merely closes. The caller
 * must therefore set lblMemory's text before the dialog is shown.
 */
#include "ui/DialogoNumerazione.h"

#include "common/Ambiente.h"
#include "common/FileIni.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// This is both the field's starting text and the default handed to the integer normalisation, on
// typing and again on Applica.
const QString kUno = QStringLiteral("1");
} // namespace

DialogoNumerazione::DialogoNumerazione(Impostazione impostazione, QWidget *proprietario)
    : Dialogo(proprietario, QSize(330, 190)), m_imp(std::move(impostazione))
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE6, 0xF0), Qt::white);
    // The label is created here rather than on first read so the caller can set the key before
    // FormShow runs; until then its text matches no key.
    lblMemory();

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    grpNumerazione->setGeometry(20, 16, 290, 90);
    grpNumerazione->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 7.5, true));
    txtInizio = new QLineEdit(kUno, grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 11, true));
    // The field is centred in the 290-px group box: (290 − 120) / 2 = 85.
    txtInizio->setGeometry(85, 36, 120, 34);

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(20, 130, 170, 38);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(200, 130, 110, 38);
    for (QPushButton *b : {btnApplica, btnAnnulla})
        b->setAutoDefault(false);
    setTabOrder(txtInizio, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);

    ApplicaComportamenti(this, {{.controllo = QStringLiteral("txtInizio"),
                                 .successivo = QStringLiteral("btnApplica"),
                                 .filtro = Filtro::Cifre,
                                 .normalizza = Normalizzatore::Intero(kUno),
                                 .capacita = 5}});

    ChiudiModulo(btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnApplicaClick(); }, this); });
}

QString DialogoNumerazione::MessaggioScrittura(const QString &file)
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare il numero iniziale "
                          "nel file delle impostazioni ") +
           file +
           QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                          "cartella di installazione del programma.");
}

void DialogoNumerazione::FormShow()
{
    if (ChiaveChiamante() == m_imp.chiaveChiamante)
        txtInizio->setText(
            FileIni(PercorsoProgramma(m_imp.file)).leggi(m_imp.sezione, m_imp.chiave));
    // Blank text, such as an empty read from the file, also falls back to 1.
    if (Rifila(txtInizio->text()).isEmpty()) txtInizio->setText(kUno);
    txtInizio->setFocus();
}

void DialogoNumerazione::btnApplicaClick()
{
    if (ChiaveChiamante() == m_imp.chiaveChiamante) {
        // The value as leaving the field leaves it, even when the button was reached
        // without the field losing the focus.
        txtInizio->setText(NormalizzaIntero(txtInizio->text(), kUno));
        FileIni ini(PercorsoProgramma(m_imp.file));
        if (!ini.scrivi(m_imp.sezione, m_imp.chiave, Rifila(txtInizio->text()))) {
            Messaggi::Errore(MessaggioScrittura(m_imp.file), this);
            // Returning here skips close(), so the dialog stays open with the normalised value for
            // another try.
            return;
        }
    }
    // A close from code is not spontaneous, so Dialogo::closeEvent lets it through even for this
    // fixed dialog.
    close();
}
