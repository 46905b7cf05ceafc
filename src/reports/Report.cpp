/*
 * Fills a template by object name and lays it out into pages. Prepara gives every page the
 * template's own objects, puts the title band on the first page only, flows the data band's first
 * memo over as many pages as its lines need, and adds the footer to every page. Pages are copies,
 * so filling after Prepara shows only after the next call.
 */
#include "reports/Report.h"

#include <cmath>

Report::Report(ModelloReport modello) : m_modello(std::move(modello)) {}

bool Report::ImpostaTesto(const QString &nome, const QString &testo)
{
    // Changes the template, not the prepared pages.
    OggettoReport *o = Oggetto(nome);
    if (!o) return false;
    o->testo = testo;
    return true;
}

bool Report::ImpostaImmagine(const QString &nome, const QImage &immagine)
{
    OggettoReport *o = Oggetto(nome);
    if (!o) return false;
    o->immagine = immagine;
    return true;
}

void Report::ImpostaOrientamento(QPageLayout::Orientation orientamento)
{
    m_modello.orientamento = orientamento;
}

namespace
{

// A copy shifted by the offset, turning band- or margin-relative millimetres into paper
// coordinates.
OggettoReport Collocato(const OggettoReport &o, double x, double y)
{
    OggettoReport c = o;
    c.geometria.translate(x, y);
    return c;
}

} // namespace

void Report::Prepara()
{
    m_pagine.clear();
    const ModelloReport &m = m_modello;
    const QSizeF carta = m.Pagina();
    const double sinistra = m.margini.left();
    const double alto = m.margini.top();
    const double basso = carta.height() - m.margini.bottom();
    const BandaReport *titolo = m.Banda(BandaReport::Tipo::Titolo);
    const BandaReport *calce = m.Banda(BandaReport::Tipo::Calce);
    BandaReport *dati = m_modello.Banda(BandaReport::Tipo::Dati);
    // Data lines must end above the footer: with 297 mm paper, 10 mm margins and an 8 mm footer,
    // limite is 297 − 10 − 8 = 279 mm.
    const double limite = basso - (calce ? calce->altezza : 0);

    auto nuovaPagina = [&]() {
        PaginaReport p;
        p.dimensioni = carta;
        for (const auto &o : m.oggetti)
            p.oggetti.append(Collocato(o, sinistra, alto));
        m_pagine.append(p);
    };

    nuovaPagina();
    double y = alto;
    if (titolo) {
        for (const auto &o : titolo->oggetti)
            m_pagine.last().oggetti.append(Collocato(o, sinistra, y));
        y += titolo->altezza;
    }

    if (dati) {
        // The first memo of the band is the one that flows over the pages.
        qsizetype indiceMemo = -1;
        for (qsizetype k = 0; k < dati->oggetti.size(); ++k)
            if (dati->oggetti[k].tipo == OggettoReport::Tipo::Memo) {
                indiceMemo = k;
                break;
            }
        // A data band without a memo is placed once at the current height and does not flow.
        if (indiceMemo < 0) {
            for (const auto &o : dati->oggetti)
                m_pagine.last().oggetti.append(Collocato(o, sinistra, y));
        } else {
            OggettoReport &memo = dati->oggetti[indiceMemo];
            const QStringList righe = memo.Righe();
            const double h = memo.Interlinea();
            const double scostamento = memo.geometria.top();
            // memo refers into the template, so its height and the band's height are rewritten
            // here from the line count.
            memo.geometria.setHeight(righe.size() * h);
            dati->altezza = scostamento + righe.size() * h + dati->spazioFinale;

            qsizetype i = 0;
            bool primoPezzo = true;
            for (;;) {
                const double spazio = limite - y - scostamento;
                // Lines that fit below y: 20 mm of space at 4.5 mm pitch gives floor(4.44) = 4;
                // the 1e-9 keeps exactly 9 mm from counting as 1.999 lines.
                qsizetype quante = spazio > 0 ? qsizetype(std::floor(spazio / h + 1e-9)) : 0;
                quante = qMin(quante, righe.size() - i);
                if (quante == 0 && i < righe.size()) {
                    // No line fits: start a new page unless this one is already fresh; on a fresh
                    // page one line is forced so the loop always advances.
                    if (y > alto) { // try again on a fresh page
                        nuovaPagina();
                        y = alto;
                        continue;
                    }
                    quante = 1; // a page lower than one line still moves on
                }
                // The band's other objects go only on the page holding the first piece.
                if (primoPezzo)
                    for (qsizetype k = 0; k < dati->oggetti.size(); ++k)
                        if (k != indiceMemo)
                            m_pagine.last().oggetti.append(
                                Collocato(dati->oggetti[k], sinistra, y));
                OggettoReport pezzo = Collocato(memo, sinistra, y);
                pezzo.testo = righe.mid(i, quante).join(QLatin1Char('\n'));
                pezzo.geometria.setHeight(quante * h);
                m_pagine.last().oggetti.append(pezzo);
                primoPezzo = false;
                i += quante;
                // y moves past this piece; the band's trailing space is added only after the last
                // one.
                y += scostamento + quante * h;
                if (i >= righe.size()) {
                    y += dati->spazioFinale;
                    break;
                }
                nuovaPagina();
                y = alto;
            }
        }
    }

    // Footer objects go on every prepared page, with the band's top at limite.
    if (calce)
        for (auto &p : m_pagine)
            for (const auto &o : calce->oggetti)
                p.oggetti.append(Collocato(o, sinistra, limite));
}

QString Report::TestoPreparato(const QString &nome) const
{
    for (const auto &p : m_pagine)
        if (const OggettoReport *o = p.Oggetto(nome)) return o->testo;
    return {};
}

QStringList Report::TestiPreparati(const QString &nome) const
{
    QStringList t;
    for (const auto &p : m_pagine)
        for (const auto &o : p.oggetti)
            if (StessoNome(o.nome, nome)) t.append(o.testo);
    return t;
}
