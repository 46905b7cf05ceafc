#pragma once

#include "ui/EditorScheda.h"

// The fleet editor "Parco Automezzi": one vehicle of Flotta_Automezzi.pro at a time.
class TfrmFlotta : public EditorScheda
{
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget *parent = nullptr);

    // The editor's description: fields, behaviours, hints, checks, card rows.
    static EditorScheda::Descrizione Descrizione();

private slots:
    void cmdAllegaClick();      // attachments, key "flotta"
    void cmdTrovaClick();       // vehicle search, key "flotta"
    void cmdDisponibiliClick(); // vehicles for sale
    void cmdEsportaClick();     // spreadsheet export of the archive
    void cmdGuidaClick();
    void impAutomezzoClick(); // owner from the customer registry, key "flotta"
    void btnCodFiscClick();   // tax-code or VAT-number check of the owner
};

extern TfrmFlotta *frmFlotta;
