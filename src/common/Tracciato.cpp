/*
 * Expands layout entries into a flat field list, derives each field's byte offset and its lookups
 * by name and by control, and wraps one record's bytes for field access. A Tracciato is built once
 * from VoceTracciato entries. A Scheda keeps only a pointer to it, so the layout must outlive
 * every record made from it.
 */
#include "common/Tracciato.h"

#include "common/StringaCorta.h"

VoceTracciato::VoceTracciato(const QString &nome, int capacita, const QString &controllo,
                             TipoCampo tipo)
    : m_campi{Campo{nome, capacita, controllo, tipo}}
{
}

VoceTracciato::VoceTracciato(const Campo &campo) : m_campi{campo} {}

VoceTracciato::VoceTracciato(const ColonnaRighe &colonna)
{
    m_campi.reserve(colonna.elementi);
    for (int n = 1; n <= colonna.elementi; ++n) {
        // Two-digit zero-padded suffix: n = 1 gives "01", n = 20 gives "20".
        const QString suffisso = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        m_campi.append({colonna.nome + suffisso, colonna.capacita, colonna.controllo + suffisso,
                        colonna.tipo});
    }
}

Tracciato::Tracciato(std::initializer_list<VoceTracciato> voci)
{
    for (const VoceTracciato &v : voci)
        m_campi += v.campi();
    m_offset.reserve(m_campi.size());
    for (const Campo &c : m_campi) {
        // QHash::insert overwrites, so a repeated name or control maps to the last field that has
        // it.
        m_perNome.insert(c.nome, int(m_offset.size()));
        m_perControllo.insert(c.controllo, int(m_offset.size()));
        m_offset.append(m_dimensione);
        // Each field takes capacity + 1 bytes. With Cognome (50) first at offset 0, Nome starts at
        // 51.
        m_dimensione += c.capacita + 1;
    }
}

int Tracciato::indice(const QString &nome) const
{
    return m_perNome.value(nome, -1);
}

int Tracciato::indiceControllo(const QString &controllo) const
{
    return m_perControllo.value(controllo, -1);
}

Scheda::Scheda(const Tracciato &tracciato)
    : m_tracciato(&tracciato), m_dati(tracciato.dimensione(), '\0')
{
}

Scheda::Scheda(const Tracciato &tracciato, const QByteArray &dati)
    : m_tracciato(&tracciato), m_dati(dati)
{
    // Shorter data is padded with zero bytes, and longer data is cut to the layout's size.
    m_dati.resize(tracciato.dimensione(), '\0');
}

QString Scheda::testo(int i) const
{
    const Campo &c = m_tracciato->campo(i);
    return LeggiStringaCorta(m_dati.constData() + m_tracciato->offset(i), c.capacita);
}

QString Scheda::testo(const QString &nome) const
{
    const int i = m_tracciato->indice(nome);
    return i < 0 ? QString() : testo(i);
}

void Scheda::imposta(int i, const QString &valore)
{
    const Campo &c = m_tracciato->campo(i);
    ScriviStringaCorta(m_dati.data() + m_tracciato->offset(i), c.capacita, valore);
}

void Scheda::imposta(const QString &nome, const QString &valore)
{
    const int i = m_tracciato->indice(nome);
    if (i >= 0) imposta(i, valore);
}

void Scheda::svuota()
{
    m_dati.fill('\0');
}
