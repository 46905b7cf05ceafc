/*
 * Linear search by StessoNome; the first match in drawing order wins.
 */
#include "reports/PaginaReport.h"

#include "reports/ModelloReport.h"

const OggettoReport *PaginaReport::Oggetto(const QString &nome) const
{
    for (const auto &o : oggetti)
        if (StessoNome(o.nome, nome)) return &o;
    return nullptr;
}
