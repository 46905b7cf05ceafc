/*
 * Shows RigaElenco lines in a QListView through ModelloRighe, which reads this object's own
 * m_righe by reference. For that reason every change to m_righe happens between Inizia and
 * Finisci, inside a model reset. Riempi may sort with the reused SpazioOrdine, and SvuotaRiusando
 * hands the storage back for the next fill. PosizioneDi maps a row to the highest record position
 * among its identical lines. Free helpers provide a wrapping find-next, a find key remembered per
 * class, printing, and a wait label.
 */
#include "ui/ListaRighe.h"

#include "common/Testo.h"
#include "reports/RiepilogoDati.h"
#include "ui/Messaggi.h"
#include "ui/UscitaReport.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <utility>

namespace
{
// Lines longer than the box scroll sideways instead of being cut.
constexpr int kLarghezzaVoci = 1600;
} // namespace

int ModelloRighe::rowCount(const QModelIndex &padre) const
{
    // The list is flat: any valid parent has no children.
    return padre.isValid() ? 0 : int(m_righe.size());
}

QVariant ModelloRighe::data(const QModelIndex &indice, int ruolo) const
{
    // The row is checked against the vector itself, so a stale index reads nothing.
    if (!indice.isValid() || indice.row() >= m_righe.size()) return {};
    switch (ruolo) {
    case Qt::DisplayRole:
        return m_righe.at(indice.row()).testo;
    case Qt::SizeHintRole:
        // Every row reports the same size from ImpostaDimensione, which matches
        // setUniformItemSizes.
        return m_dimensione;
    default:
        return {};
    }
}

Qt::ItemFlags ModelloRighe::flags(const QModelIndex &indice) const
{
    return indice.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

ListaRighe::ListaRighe(QWidget *parent)
    : QListView(parent), m_modello(new ModelloRighe(m_righe, this))
{
    // The TypeWriter hint asks for a fixed-pitch fallback if Courier New is missing, so the
    // columns stay aligned.
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(12);
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setModel(m_modello);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // With no elision, long lines are never cut with an ellipsis; they scroll sideways instead.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ListaRighe::Riempi(QVector<RigaElenco> righe, bool ordina)
{
    // Sorting happens before the reset and uses m_spazio as working room kept from earlier fills.
    if (ordina) OrdinaRighe(righe, m_spazio);
    m_modello->Inizia();
    m_righe = std::move(righe);
    m_ordinata = ordina;
    // Every line as wide as the item width, so each scrolls sideways as far as the widest.
    m_modello->ImpostaDimensione(QSize(kLarghezzaVoci, QFontMetrics(font()).height() + 2));
    m_modello->Finisci();
}

void ListaRighe::Svuota()
{
    SvuotaRiusando();
    // Emptied for good: the sort's room goes too.
    m_spazio = {};
}

QVector<RigaElenco> ListaRighe::SvuotaRiusando()
{
    m_modello->Inizia();
    // The vector is moved out and m_righe is set to a defined empty value before Finisci, so the
    // model reports zero rows.
    QVector<RigaElenco> righe = std::move(m_righe);
    m_righe = {};
    const bool ordinata = std::exchange(m_ordinata, false);
    m_modello->Finisci();
    // Lines that were sorted go back through RilasciaRighe with m_spazio; unsorted ones are just
    // cleared.
    if (ordinata)
        RilasciaRighe(righe, m_spazio);
    else
        righe.clear();
    return righe;
}

QStringList ListaRighe::Testi() const
{
    QStringList t;
    t.reserve(m_righe.size());
    for (const RigaElenco &r : m_righe)
        t.append(r.testo);
    return t;
}

QString ListaRighe::Testo(int riga) const
{
    // Reading through the model means a row out of range gives an invalid index and an empty
    // string.
    return m_modello->data(m_modello->index(riga), Qt::DisplayRole).toString();
}

int ListaRighe::Selezionata() const
{
    const QModelIndex i = currentIndex();
    // A current index alone is not enough: the row must also be selected, otherwise the result is
    // -1.
    if (!i.isValid() || i.row() >= count() || !selectionModel()->isSelected(i)) return -1;
    return i.row();
}

void ListaRighe::Seleziona(int riga)
{
    if (riga < 0 || riga >= count()) return;
    const QModelIndex i = m_modello->index(riga);
    // ClearAndSelect makes the row both the only selected row and the current one.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void ListaRighe::MostraRiga(int riga)
{
    if (riga >= 0 && riga < count()) scrollTo(m_modello->index(riga));
}

QRect ListaRighe::RettangoloRiga(int riga) const
{
    if (riga < 0 || riga >= count()) return {};
    return visualRect(m_modello->index(riga));
}

qint64 ListaRighe::PosizioneDi(int riga) const
{
    // A row out of range gives 0, the same value as "no record".
    if (riga < 0 || riga >= m_righe.size()) return 0;
    const QString &testo = m_righe[riga].testo;
    qint64 posizione = m_righe[riga].posizione;
    // Only lines with identical text count; lines that compare equal but differ in a-z case are
    // passed over.
    const auto guarda = [&](qsizetype i) {
        const RigaElenco &r = m_righe[i];
        if (r.posizione > posizione && r.testo == testo) posizione = r.posizione;
    };
    // For example, sorted rows "ROSSI"@120, "ROSSI"@40 and "ROSSI"@300 with riga 1: both
    // neighbours are checked and the result is 300.
    if (m_ordinata) {
        // Sorted lines equal to this one (and those equal but for the case of a-z) form one run.
        for (qsizetype i = riga - 1; i >= 0 && ConfrontaRighe(m_righe[i].testo, testo) == 0; --i)
            guarda(i);
        for (qsizetype i = riga + 1;
             i < m_righe.size() && ConfrontaRighe(m_righe[i].testo, testo) == 0; ++i)
            guarda(i);
    } else {
        // In file order a later record stands on a later row.
        for (qsizetype i = riga + 1; i < m_righe.size(); ++i)
            guarda(i);
    }
    return posizione;
}

void ListaRighe::mouseDoubleClickEvent(QMouseEvent *e)
{
    QListView::mouseDoubleClickEvent(e);
    // The base handler runs first, so the selection is updated before doppioClic is emitted.
    if (e->button() == Qt::LeftButton) emit doppioClic();
}

void TrovaInElenco(ListaRighe *lista, const QString &testo, QString &ricordata, QWidget *padre,
                   Messaggi::Tipo tipoVuota)
{
    if (!lista) return;
    const int n = lista->count();
    if (n == 0) {
        const QString vuota =
            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
        // Informazione uses the information box; every other tipoVuota value falls to the plain
        // message.
        if (tipoVuota == Messaggi::Tipo::Informazione)
            Messaggi::Informazione(vuota, padre);
        else
            Messaggi::Messaggio(vuota, padre);
        return;
    }
    // Selecting row 0 when nothing is selected gives the same-key path a row to start after.
    if (lista->Selezionata() < 0) lista->Seleziona(0);
    // The key is lowered once; every line is tested against it with CriterioCorrisponde.
    const QString chiave = Minuscolo(testo);
    const auto contiene = [&](int i) {
        return CriterioCorrisponde(lista->Righe().at(i).testo, chiave);
    };
    int trovata = -1;
    int inizio;
    // For a new key, row 0 is tested first and the loop then goes on from row 1.
    if (chiave != ricordata) {
        inizio = 0;
        if (contiene(0)) trovata = 0;
    } else {
        inizio = qMax(0, lista->Selezionata());
    }
    // k runs from 1 to n, so every row is visited and inizio comes last. For example, with n=5 and
    // inizio=3 the order is 4, 0, 1, 2, 3.
    for (int k = 1; trovata < 0 && k <= n; ++k) {
        const int i = (inizio + k) % n;
        if (contiene(i)) trovata = i;
    }
    if (trovata >= 0) lista->Seleziona(trovata);
    // The key is stored even when nothing was found, so the next call with the same key continues
    // from the selection.
    ricordata = chiave;
}

QString &ChiaveRicordata(const QObject *modulo)
{
    // A static map keyed by class name: every window of one class shares one entry, and a null
    // modulo gets an entry of its own.
    static QHash<QByteArray, QString> chiavi;
    return chiavi[QByteArray(modulo ? modulo->metaObject()->className() : "")];
}

void StampaElenco(QWidget *finestra, const QString &titolo, const ListaRighe *lista)
{
    // A null list prints the title with no lines.
    UscitaReport::Stampa(RiepilogoDati::Prepara(titolo, lista ? lista->Testi() : QStringList()),
                         finestra);
}

void MostraAttesa(QLabel *attendere)
{
    if (!attendere) return;
    attendere->show();
    // repaint draws at once instead of waiting for the event loop, so the label is visible before
    // the blocking search starts.
    attendere->repaint();
}
