#include "jobsheets/ImportaMagazzinoDoc.h"

#include "ui/Disegni.h"

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

QList<VoceChiave> TfrmImportaMagazzinoDoc::Chiavi()
{
    return ChiaviRigheArticolo(kPrefissoChiave, kRighe, QStringLiteral("frmLavoro"),
                               QStringLiteral("txtCodice"), QStringLiteral("txtDescrizione"),
                               QStringLiteral("txtPrezzo"));
}

ParametriPrelievo TfrmImportaMagazzinoDoc::Parametri()
{
    ParametriPrelievo p;
    p.chiavi = Chiavi();
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Importa articoli da magazzino"),
        {QStringLiteral("Ricerca degli articoli in magazzino da inserire nella Scheda di "
                        "Lavoro.")},
        QColor(0x2E, 0x8B, 0x57));
    return p;
}

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *proprietario)
    : TSchermataPrelievo(proprietario, Parametri())
{
}
