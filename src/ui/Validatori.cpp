/*
 * Opens the check dialog that matches a field kind, prefilled with the trimmed field text; each
 * dialog receives the text in its own input control.
 */
#include "ui/Validatori.h"

#include "common/Testo.h"
#include "ui/Carta.h"
#include "ui/CodFisc.h"
#include "ui/Iban.h"
#include "ui/PartitaIva.h"
#include "ui/ApriModale.h"

void ApriValidatore(QWidget *editor, Validatore tipo, const QString &testoCampo)
{
    const QString testo = Rifila(testoCampo);
    // A tax-code field may hold a company's VAT number instead.
    if (tipo == Validatore::CodFisc && !testo.isEmpty() && SoloCifre(testo))
        tipo = Validatore::PartitaIva;
    switch (tipo) {
    case Validatore::CodFisc:
        // The name in the map is the dialog's input control that receives the text; it differs for
        // each of the four dialogs.
        ApriModale<TfrmCodFisc>(editor, QString(), {{QStringLiteral("txtCodFisc"), testo}});
        break;
    case Validatore::PartitaIva:
        ApriModale<TfrmPartitaIva>(editor, QString(), {{QStringLiteral("txtPartitaIva"), testo}});
        break;
    case Validatore::Carta:
        ApriModale<TfrmCarta>(editor, QString(), {{QStringLiteral("txtNumero"), testo}});
        break;
    case Validatore::Iban:
        ApriModale<TfrmIban>(editor, QString(), {{QStringLiteral("txtIban"), testo}});
        break;
    }
}
