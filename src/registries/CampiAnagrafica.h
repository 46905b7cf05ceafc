#pragma once

#include "ui/EditorScheda.h"

// What the customer and supplier editors share: the command column, the hints that are the
// same in both, and the pictures of the card.
namespace CampiAnagrafica
{

QList<EditorScheda::ComandoColonna> Comandi();

// The hints of both registry editors; only the two that speak of customers or suppliers
// differ.
QList<Suggerimento> Suggerimenti(const QString &ricontatta, const QString &chkRicontatta);

// Section pictures and the pictures of the buttons beside the fields.
// tipo: 0 people, 1 contacts, 2 identifiers, 3 vehicle (goods for suppliers), 4 follow-up.
QPixmap ImmagineSezione(int tipo, bool fornitori);
QPixmap ImmaginePulsante(const QString &nome);

} // namespace CampiAnagrafica
