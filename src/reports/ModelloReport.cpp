/*
 * Lookups over a template's data. Free objects are searched before those in bands and the first
 * match wins, so a duplicated name finds the earlier object. The const overloads reuse the
 * non-const ones.
 */
#include "reports/ModelloReport.h"

#include "common/Testo.h"

bool StessoNome(const QString &a, const QString &b)
{
    // Strings of different length are rejected before the lower-case comparison.
    return a.size() == b.size() && Minuscolo(a) == Minuscolo(b);
}

QSizeF ModelloReport::Pagina() const
{
    const double corto = qMin(carta.width(), carta.height());
    const double lungo = qMax(carta.width(), carta.height());
    // The paper's sides are sorted first, so carta given as 297 by 210 still yields 210 by 297 in
    // portrait and 297 by 210 in landscape.
    return orientamento == QPageLayout::Landscape ? QSizeF(lungo, corto) : QSizeF(corto, lungo);
}

OggettoReport *ModelloReport::Oggetto(const QString &nomeOggetto)
{
    for (auto &o : oggetti)
        if (StessoNome(o.nome, nomeOggetto)) return &o;
    for (auto &b : bande)
        for (auto &o : b.oggetti)
            if (StessoNome(o.nome, nomeOggetto)) return &o;
    return nullptr;
}

const OggettoReport *ModelloReport::Oggetto(const QString &nomeOggetto) const
{
    return const_cast<ModelloReport *>(this)->Oggetto(nomeOggetto);
}

BandaReport *ModelloReport::Banda(const QString &nomeBanda)
{
    for (auto &b : bande)
        if (StessoNome(b.nome, nomeBanda)) return &b;
    return nullptr;
}

BandaReport *ModelloReport::Banda(BandaReport::Tipo tipo)
{
    for (auto &b : bande)
        if (b.tipo == tipo) return &b;
    return nullptr;
}

const BandaReport *ModelloReport::Banda(BandaReport::Tipo tipo) const
{
    return const_cast<ModelloReport *>(this)->Banda(tipo);
}
