#pragma once

#include "reports/ModelloReport.h"
#include "reports/PaginaReport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A report: a template to fill and the pages prepared from it. Filling changes the template's
// objects; Prepara() lays the pages out again from scratch, so nothing of an earlier
// preparation survives. Both back ends (painter and PDF) draw the prepared pages.
class Report
{
public:
    explicit Report(ModelloReport modello = {});

    ModelloReport &Modello() { return m_modello; }
    const ModelloReport &Modello() const { return m_modello; }

    // Lookup by name, ignoring the case of A-Z; nullptr when the template has no such object.
    OggettoReport *Oggetto(const QString &nome) { return m_modello.Oggetto(nome); }

    // False when no object has that name (nothing changes then).
    bool ImpostaTesto(const QString &nome, const QString &testo);
    bool ImpostaImmagine(const QString &nome, const QImage &immagine);
    void ImpostaOrientamento(QPageLayout::Orientation orientamento);

    void Prepara();
    const QList<PaginaReport> &Pagine() const { return m_pagine; }

    // Texts of a prepared object: the first occurrence, and one entry per page it is on.
    QString TestoPreparato(const QString &nome) const;
    QStringList TestiPreparati(const QString &nome) const;

private:
    ModelloReport m_modello;
    QList<PaginaReport> m_pagine;
};
