/*
 * Checks a codice fiscale in a DialogoControllo dialog: the constructor sets up the base with a
 * 16-character field that gets no key filter and is rewritten by RifilaMaiuscolo while typing.
 * btnControllaClick hands the field's text to ControllaCodiceFiscale and turns each of its three
 * outcomes into a message.
 */
#include "ui/CodFisc.h"

#include "common/Controlli.h"

#include <QLineEdit>

TfrmCodFisc *frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget *proprietario)
    : DialogoControllo(proprietario,
                       {.titolo = QStringLiteral(" Verifica codice fiscale"),
                        .intestazione = QStringLiteral("Verifica codice fiscale"),
                        .simbolo = DisegniDialoghi::Simbolo::CodiceFiscale,
                        .invito = QStringLiteral(
                            "Immettere il codice fiscale e premere il pulsante di controllo."),
                        .campo = QStringLiteral("txtCodFisc"),
                        .capacita = 16,
                        .filtro = Filtro::Nessuno,
                        .inDigitazione = Trasformazione::RifilaMaiuscolo})
{
    // btnControllaClick reads the field through txtCodFisc, so it must point at the base's campo
    // before any click.
    txtCodFisc = campo;
}

void TfrmCodFisc::btnControllaClick()
{
    switch (ControllaCodiceFiscale(txtCodFisc->text())) {
    case EsitoCodiceFiscale::LunghezzaErrata:
        AvvisoECorreggi(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        break;
    case EsitoCodiceFiscale::Valido:
        Verdetto(true, QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."));
        break;
    case EsitoCodiceFiscale::Errato:
        Verdetto(false, QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO."));
        break;
    }
}
