#pragma once

#include "ui/SchermataPrelievo.h"

// The article picker of the job sheet's item rows: the key "lav_art_NN" fills row NN of
// frmLavoro.
class TfrmImportaMagazzinoDoc : public TSchermataPrelievo
{
    Q_OBJECT
public:
    explicit TfrmImportaMagazzinoDoc(QWidget *proprietario = nullptr);
    static ParametriPrelievo Parametri();
    static QList<VoceChiave> Chiavi();
    static inline const QString kPrefissoChiave = QStringLiteral("lav_art_");
    static constexpr int kRighe = 20;
};

extern TfrmImportaMagazzinoDoc *frmImportaMagazzinoDoc;
