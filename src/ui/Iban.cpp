/*
 * Checks an IBAN typed into the single field that DialogoControllo builds from the options given
 * here: at most 27 characters, trimmed and upper-cased while typing, with no character filter.
 * btnControllaClick passes the field's text to ControllaIban and turns each of its three outcomes
 * into its own message.
 */
#include "ui/Iban.h"

#include "common/Controlli.h"

#include <QLineEdit>

TfrmIban *frmIban = nullptr;

TfrmIban::TfrmIban(QWidget *proprietario)
    : DialogoControllo(proprietario, {.titolo = QStringLiteral(" Controllo IBAN"),
                                      .intestazione = QStringLiteral("Controllo IBAN"),
                                      .simbolo = DisegniDialoghi::Simbolo::Iban,
                                      .invito = QStringLiteral(
                                          "Immettere l'IBAN e premere il pulsante di controllo."),
                                      .campo = QStringLiteral("txtIban"),
                                      .capacita = 27,
                                      .filtro = Filtro::Nessuno,
                                      .inDigitazione = Trasformazione::RifilaMaiuscolo})
{
    // campo is the line edit the base class created under the name "txtIban"; it is kept here
    // under this name.
    txtIban = campo;
}

void TfrmIban::btnControllaClick()
{
    // A wrong length goes to AvvisoECorreggi. A checked result goes to Verdetto, true for valid
    // and false for wrong.
    switch (ControllaIban(txtIban->text())) {
    case EsitoIban::LunghezzaErrata:
        AvvisoECorreggi(QStringLiteral(
            "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        break;
    case EsitoIban::Valido:
        Verdetto(true, QStringLiteral("L'IBAN digitato \u00e8 VALIDO."));
        break;
    case EsitoIban::Errato:
        Verdetto(false, QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!"));
        break;
    }
}
