#pragma once

#include "common/Elenchi.h"
#include "ui/Messaggi.h"

#include <QAbstractListModel>
#include <QListView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;

// The lines of a ListaRighe as its view reads them: one row per stored line, nothing copied.
class ModelloRighe : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ModelloRighe(const QVector<RigaElenco> &righe, QObject *parent = nullptr)
        : QAbstractListModel(parent), m_righe(righe)
    {
    }

    int rowCount(const QModelIndex &padre = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;

    // The stored lines change only between these two.
    void Inizia() { beginResetModel(); }
    void Finisci() { endResetModel(); }
    void ImpostaDimensione(QSize d) { m_dimensione = d; }

private:
    const QVector<RigaElenco> &m_righe;
    QSize m_dimensione;
};

// The result list of the list and search forms: fixed-width lines in Courier New 12, each
// remembering the position of its record. The lines are sorted once by the program's own
// order and shown as stored, through a model over them: the view never sorts by itself and
// keeps no item of its own per line.
class ListaRighe : public QListView
{
    Q_OBJECT
public:
    explicit ListaRighe(QWidget *parent = nullptr);

    // Replaces the lines; with ordina they are sorted first (stable, ConfrontaRighe).
    void Riempi(QVector<RigaElenco> righe, bool ordina);
    // Empties the list and frees all it holds.
    void Svuota();
    // Empties the list and hands back its storage, empty, for the next fill: a list filled
    // again and again reuses its memory and its sort's room.
    QVector<RigaElenco> SvuotaRiusando();

    // The lines in list order, row by row.
    const QVector<RigaElenco> &Righe() const { return m_righe; }
    QStringList Testi() const;

    // The number of lines, and the text the view shows on riga (empty out of the list).
    int count() const { return int(m_righe.size()); }
    QString Testo(int riga) const;

    // The selected row, or -1.
    int Selezionata() const;
    void Seleziona(int riga);

    // Scrolls riga into view; its rectangle in the viewport (empty out of the list).
    void MostraRiga(int riga);
    QRect RettangoloRiga(int riga) const;

    // The record to load for the line at riga: among the listed lines equal to its text, the
    // one whose record stands last in the archive; 0 for a row out of the list. Equal lines
    // lie next to each other in a sorted list, and after the row in one kept in file order,
    // so this does not grow with the archive.
    qint64 PosizioneDi(int riga) const;

signals:
    // A double-click anywhere on the list, on a line or not.
    void doppioClic();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QVector<RigaElenco> m_righe;
    ModelloRighe *m_modello;
    bool m_ordinata = false;
    SpazioOrdine m_spazio;
};

// The find-next of every list ("Trova"): from the selected line onwards, wrapping, the next
// line that holds testo (only A-Z folded, not trimmed). A new key starts again from the top;
// the same key as last time moves on. ricordata is the key remembered by the form class.
// An empty list gets its message, in a plain box or in the dialog kind tipoVuota; an empty
// key finds nothing.
void TrovaInElenco(ListaRighe *lista, const QString &testo, QString &ricordata,
                   QWidget *padre = nullptr, Messaggi::Tipo tipoVuota = Messaggi::Tipo::Semplice);

// The find key remembered by a form class (one per class, not per window).
QString &ChiaveRicordata(const QObject *modulo);

// The print of a list through the report layer: the title and every line in list order.
void StampaElenco(QWidget *finestra, const QString &titolo, const ListaRighe *lista);

// The wait notice: shown at once, before the search that follows runs.
void MostraAttesa(QLabel *attendere);
