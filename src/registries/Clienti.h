#pragma once

#include "registries/CampiAnagrafica.h"

// The customer editor "Anagrafica Clienti": one card of Clienti.pro at a time.
class TfrmClienti : public EditorAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    // The editor's description: fields, behaviours, hints, checks, card rows.
    static EditorScheda::Descrizione Descrizione();

private slots:
    void cmdTrovaClick();      // customer search, key "clienti"
    void cmdRicontattaClick(); // list of customers to call back
    void cmdEsportaClick();    // spreadsheet export of the archive
    void impAutomezzoClick();  // vehicle picker of the fleet archive, key "clienti"
};

extern TfrmClienti *frmClienti;
