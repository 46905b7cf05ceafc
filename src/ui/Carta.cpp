/*
 * Credit-card check dialog built on DialogoControllo. The constructor passes the title, symbol,
 * prompt and a 30-character digits-only field with its typing transformation. The button handler
 * turns ControllaCarta's verdict into a message.
 */
#include "ui/Carta.h"

#include "common/Controlli.h"

#include <QLineEdit>

TfrmCarta *frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget *proprietario)
    : DialogoControllo(proprietario,
                       {.titolo = QStringLiteral(" Controllo carta di credito"),
                        .intestazione = QStringLiteral("Controllo carta di credito"),
                        .simbolo = DisegniDialoghi::Simbolo::Carta,
                        .invito = QStringLiteral("Immettere il numero di carta di credito e "
                                                 "premere il pulsante di controllo."),
                        .campo = QStringLiteral("txtNumero"),
                        .capacita = 30,
                        .filtro = Filtro::Cifre,
                        .inDigitazione = Trasformazione::RifilaMaiuscolo})
{
    // campo is the base's field pointer, and txtNumero aliases it so the handler can read the
    // typed number.
    txtNumero = campo;
}

void TfrmCarta::btnControllaClick()
{
    // ControllaCarta does all the checking on the typed text; this handler only chooses which
    // message to show.
    const EsitoCarta esito = ControllaCarta(txtNumero->text());
    switch (esito.verdetto) {
    // With no number there is no verdict: AvvisoECorreggi warns instead.
    case EsitoCarta::NumeroMancante:
        AvvisoECorreggi(QStringLiteral("Attenzione: immettere il numero di carta di credito prima "
                                       "di premere il pulsante di controllo."));
        break;
    case EsitoCarta::Valida:
        // The message quotes esito.numero and esito.famiglia as ControllaCarta returned them, and
        // Verdetto(true, ...) marks the positive outcome.
        Verdetto(true, QStringLiteral("Il numero di carta di credito ") + esito.numero +
                           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00e8 del "
                                          "tipo ") +
                           esito.famiglia + QStringLiteral("."));
        break;
    case EsitoCarta::Errata:
        // An invalid number gets a negative verdict and names no family, because a family is only
        // given for a valid number.
        Verdetto(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon "
                                       "\u00e8 quindi possibile fornire informazioni relative al "
                                       "tipo di carta di credito."));
        break;
    case EsitoCarta::FamigliaIgnota:
        // A valid number of a family the table does not name: the dialog just closes.
        done(QDialog::Accepted);
        break;
    }
}
