/*
 * Builds the partita IVA check on DialogoControllo, handing it an 11-character field that accepts
 * digits only, then turns the result of ControllaPartitaIva into one of three outcomes: a warning
 * to correct the length, a valid verdict naming the issuing office's town, or an invalid verdict.
 */
#include "ui/PartitaIva.h"

#include "common/Controlli.h"

#include <QLineEdit>

// Global pointer to the form, declared extern in the header; null until it is set.
TfrmPartitaIva *frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget *proprietario)
    : DialogoControllo(proprietario,
                       {.titolo = QStringLiteral(" Controllo partita IVA"),
                        .intestazione = QStringLiteral("Controllo partita IVA"),
                        .simbolo = DisegniDialoghi::Simbolo::PartitaIva,
                        .invito = QStringLiteral("Immettere il numero di partita IVA e premere il "
                                                 "pulsante di controllo."),
                        .campo = QStringLiteral("txtPartitaIva"),
                        .capacita = 11,
                        .filtro = Filtro::Cifre,
                        .inDigitazione = Trasformazione::Nessuna})
{
    // Keeps the field the base was given as options under the form's own member name, the one the
    // check reads.
    txtPartitaIva = campo;
}

void TfrmPartitaIva::btnControllaClick()
{
    const EsitoPartitaIva esito = ControllaPartitaIva(txtPartitaIva->text());
    // A length error sends the user back to the field to correct it; only Valida and Errata end in
    // a verdict.
    switch (esito.verdetto) {
    case EsitoPartitaIva::LunghezzaErrata:
        AvvisoECorreggi(QStringLiteral(
            "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        break;
    // The valid verdict adds where the number was issued, from the office code ControllaPartitaIva
    // reports.
    case EsitoPartitaIva::Valida: {
        QString testo = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
        if (esito.ufficio.isEmpty())
            // A code missing from the office table: say so rather than name no town.
            testo += QStringLiteral("Il codice dell'Ufficio IVA che lo ha rilasciato (") +
                     esito.codiceUfficio +
                     QStringLiteral(") non \u00e8 presente nell'elenco degli uffici.");
        else
            testo += QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                     esito.ufficio + QStringLiteral(".");
        Verdetto(true, testo);
        break;
    }
    case EsitoPartitaIva::Errata:
        Verdetto(false, QStringLiteral(
                            "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                            "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio "
                            "IVA che lo ha rilasciato."));
        break;
    }
}
