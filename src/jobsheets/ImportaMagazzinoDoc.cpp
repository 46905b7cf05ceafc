/*
 * Article picker for the job sheet's item rows. Parametri ties the key prefix and the row count to
 * frmLavoro's code, description and price fields, and both Chiavi and the constructor are built
 * from it.
 */
#include "jobsheets/ImportaMagazzinoDoc.h"

TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc = nullptr;

QList<VoceChiave> TfrmImportaMagazzinoDoc::Chiavi()
{
    return Parametri().chiavi;
}

ParametriPrelievo TfrmImportaMagazzinoDoc::Parametri()
{
    return PrelievoRighe(kPrefissoChiave, kRighe, QStringLiteral("frmLavoro"),
                         QStringLiteral("txtCodice"), QStringLiteral("txtDescrizione"),
                         QStringLiteral("txtPrezzo"), QStringLiteral("nella Scheda di Lavoro"));
}

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *proprietario)
    : TSchermataPrelievo(proprietario, Parametri())
{
}
