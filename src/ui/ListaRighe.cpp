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

namespace
{
// Lines longer than the box scroll sideways instead of being cut.
constexpr int kLarghezzaVoci = 1600;
} // namespace

ListaRighe::ListaRighe(QWidget *parent) : QListWidget(parent)
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSize(12);
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ListaRighe::Riempi(QVector<RigaElenco> righe, bool ordina)
{
    if (ordina) OrdinaRighe(righe);
    Svuota();
    m_righe = std::move(righe);
    m_ordinata = ordina;
    const qsizetype n = m_righe.size();
    if (n == 0) return;
    // With uniform sizes the view takes every item's size from one sample item (the last,
    // in this Qt), so the first and the last carry the item width before they are inserted:
    // then every line scrolls sideways as far as the width, not only as far as the sample.
    const QSize dimensione(kLarghezzaVoci, QFontMetrics(font()).height() + 2);
    const auto voce = [&](qsizetype i) {
        auto *v = new QListWidgetItem(m_righe[i].testo);
        v->setSizeHint(dimensione);
        return v;
    };
    addItem(voce(0));
    QStringList testi;
    testi.reserve(qMax<qsizetype>(0, n - 2));
    for (qsizetype i = 1; i + 1 < n; ++i)
        testi.append(m_righe[i].testo);
    addItems(testi);
    if (n > 1) addItem(voce(n - 1));
}

void ListaRighe::Svuota()
{
    clear();
    m_righe.clear();
    m_ordinata = false;
}

QStringList ListaRighe::Testi() const
{
    QStringList t;
    t.reserve(m_righe.size());
    for (const RigaElenco &r : m_righe)
        t.append(r.testo);
    return t;
}

int ListaRighe::Selezionata() const
{
    const int r = currentRow();
    if (r < 0 || r >= count() || !item(r)->isSelected()) return -1;
    return r;
}

void ListaRighe::Seleziona(int riga)
{
    if (riga < 0 || riga >= count()) return;
    setCurrentRow(riga, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(riga));
}

qint64 ListaRighe::PosizioneDi(int riga) const
{
    if (riga < 0 || riga >= m_righe.size()) return 0;
    const QString &testo = m_righe[riga].testo;
    qint64 posizione = m_righe[riga].posizione;
    const auto guarda = [&](qsizetype i) {
        const RigaElenco &r = m_righe[i];
        if (r.posizione > posizione && r.testo == testo) posizione = r.posizione;
    };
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
    QListWidget::mouseDoubleClickEvent(e);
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
        if (tipoVuota == Messaggi::Tipo::Informazione)
            Messaggi::Informazione(vuota, padre);
        else
            Messaggi::Messaggio(vuota, padre);
        return;
    }
    if (lista->Selezionata() < 0) lista->Seleziona(0);
    const QString chiave = Minuscolo(testo);
    const auto contiene = [&](int i) {
        return CriterioCorrisponde(lista->Righe().at(i).testo, chiave);
    };
    int trovata = -1;
    int inizio;
    if (chiave != ricordata) {
        inizio = 0;
        if (contiene(0)) trovata = 0;
    } else {
        inizio = qMax(0, lista->Selezionata());
    }
    for (int k = 1; trovata < 0 && k <= n; ++k) {
        const int i = (inizio + k) % n;
        if (contiene(i)) trovata = i;
    }
    if (trovata >= 0) lista->Seleziona(trovata);
    ricordata = chiave;
}

QString &ChiaveRicordata(const QObject *modulo)
{
    static QHash<QByteArray, QString> chiavi;
    return chiavi[QByteArray(modulo ? modulo->metaObject()->className() : "")];
}

void StampaElenco(QWidget *finestra, const QString &titolo, const ListaRighe *lista)
{
    UscitaReport::Stampa(RiepilogoDati::Prepara(titolo, lista ? lista->Testi() : QStringList()),
                         finestra);
}

void MostraAttesa(QLabel *attendere)
{
    if (!attendere) return;
    attendere->show();
    attendere->repaint();
}
