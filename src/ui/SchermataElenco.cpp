/*
 * Shows one archive's records that meet a condition, one line each. The constructor builds the
 * list panel. FormShow clears the remembered key and the find box, then calls RiempiElenco, which
 * refills the list from a fresh read of the archive. CaricaSelezionata passes the selected record
 * and its position to the caller's loader, or to a default one that loads it into the named
 * editor.
 */
#include "ui/SchermataElenco.h"

#include "ui/CaricaScheda.h"
#include "ui/ListaRighe.h"

#include <QLineEdit>

namespace
{

const QString kSchedeIlleggibili =
    QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili e non "
                   "compaiono nell'elenco.");

} // namespace

TSchermataElenco::TSchermataElenco(QWidget *proprietario, ParametriElenco parametri)
    : TSchermataConElenco(proprietario, parametri), m_parametri(std::move(parametri))
{
    CreaPannelloElenco(QStringLiteral("panElenco"));
}

void TSchermataElenco::FormShow()
{
    ChiaveRicordata(this).clear();
    txtTrova->clear();
    RiempiElenco();
    txtTrova->setFocus();
}

void TSchermataElenco::RiempiElenco()
{
    lstRecords->Svuota();
    // With no layout there is nothing to read, so the list is left empty.
    if (!m_parametri.archivio.tracciato) return;
    ElencoLetto letto = LeggiElenco(m_parametri.archivio, m_parametri.condizione);
    lstRecords->Riempi(std::move(letto.righe), m_parametri.ordinato);
    // An empty warning in the parameters falls back to kSchedeIlleggibili.
    AvvisaScansioneIncompleta(this, letto.scansione,
                              m_parametri.avvisoIlleggibili.isEmpty()
                                  ? kSchedeIlleggibili
                                  : m_parametri.avvisoIlleggibili);
}

bool TSchermataElenco::CaricaSelezionata()
{
    auto carica = m_parametri.carica;
    if (!carica) {
        // The lambda captures its own copy of the editor name, not m_parametri.
        const QString editor = m_parametri.editor;
        carica = [editor](const Scheda &s, qint64 k) { CaricaScheda(editor, s, k); };
    }
    return RichiamaSelezionata(carica);
}
