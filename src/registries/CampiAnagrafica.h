#pragma once

#include "ui/Validatori.h"
#include "ui/EditorScheda.h"

// What the customer and supplier editors share: the command column, the hints that are the
// same in both, the pictures of the card, and the buttons beside the fields.
namespace CampiAnagrafica
{

// One field of the card: its control, label, place (section, row, width share) and key filter.
EditorScheda::CampoEditor Voce(const char *controllo, const char *etichetta, int sezione, int riga,
                               int peso, Filtro filtro = Filtro::Nessuno);

QList<EditorScheda::ComandoColonna> Comandi();

// The hints of both registry editors; only the two that speak of customers or suppliers
// differ.
QList<Suggerimento> Suggerimenti(const QString &ricontatta, const QString &chkRicontatta);

// Section pictures and the pictures of the buttons beside the fields.
// tipo: 0 people, 1 contacts, 2 identifiers, 3 vehicle (goods for suppliers), 4 follow-up.
QPixmap ImmagineSezione(int tipo, bool fornitori);
QPixmap ImmaginePulsante(const QString &nome);

} // namespace CampiAnagrafica

// The base of the customer and supplier editors: attachments, help, the e-mail button and the
// four check buttons work alike in both; chiave is the caller key of the attachments dialog
// and the help topic ("clienti", "fornitori").
class EditorAnagrafica : public EditorScheda
{
    Q_OBJECT
public:
    EditorAnagrafica(const Descrizione &descrizione, const QString &chiave,
                     QWidget *parent = nullptr);

private:
    void cmdFileClick();
    void cmdGuidaClick();
    void btnEmailClick();
    void ApriControllo(Validatore tipo, const char *campo);

    QString m_chiave;
};
