#include "quotes/ImportaMagazzino_PB.h"

#include "ui/Disegni.h"

TfrmImportaMagazzino_PB *frmImportaMagazzino_PB = nullptr;

QList<VoceChiave> TfrmImportaMagazzino_PB::Chiavi()
{
    return ChiaviRigheArticolo(kPrefissoChiave, kRighe, QStringLiteral("frmPreventiviBrevi"),
                               QStringLiteral("txtCodice"), QStringLiteral("txtDesc"),
                               QStringLiteral("txtPrezzo"));
}

ParametriPrelievo TfrmImportaMagazzino_PB::Parametri()
{
    ParametriPrelievo p;
    p.chiavi = Chiavi();
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Importa articoli da magazzino"),
        {QStringLiteral("Ricerca degli articoli in magazzino da inserire nel preventivo.")},
        QColor(0x2E, 0x8B, 0x57));
    return p;
}

TfrmImportaMagazzino_PB::TfrmImportaMagazzino_PB(QWidget *proprietario)
    : TSchermataPrelievo(proprietario, Parametri())
{
}
