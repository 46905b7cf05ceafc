#pragma once

#include "reports/BandaReport.h"
#include "reports/OggettoReport.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

// Document information written into a PDF file.
struct InfoDocumento {
    QString titolo;
    QString soggetto;
    QString autore;
    QString creatore;
};

// A report template: pure data. Objects outside bands print on every page at their place
// inside the margins. Lookups by name ignore the case of A-Z.
struct ModelloReport {
    QString nome;
    InfoDocumento info;
    QSizeF carta{210, 297}; // mm, portrait
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    QMarginsF margini{10, 10, 10, 10};
    QList<OggettoReport> oggetti;
    QList<BandaReport> bande;

    QSizeF Pagina() const; // the paper turned to the orientation
    OggettoReport *Oggetto(const QString &nomeOggetto);
    const OggettoReport *Oggetto(const QString &nomeOggetto) const;
    BandaReport *Banda(const QString &nomeBanda);
    BandaReport *Banda(BandaReport::Tipo tipo);
    const BandaReport *Banda(BandaReport::Tipo tipo) const;
};

bool StessoNome(const QString &a, const QString &b); // equal ignoring the case of A-Z
