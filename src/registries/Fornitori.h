#pragma once

#include "registries/CampiAnagrafica.h"

// The supplier editor "Anagrafica Fornitori": one card of Fornitori.pro at a time.
class TfrmFornitori : public EditorAnagrafica
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);

    // The editor's description: fields, behaviours, hints, checks, card rows.
    static EditorScheda::Descrizione Descrizione();

private slots:
    void cmdTrovaClick();      // supplier search, key "fornitori"
    void cmdRicontattaClick(); // list of suppliers to recontact
    void cmdEsportaClick();    // spreadsheet export of the archive
};

extern TfrmFornitori *frmFornitori;
