#pragma once

#include "common/EsportaExcel.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <functional>

// The export grid's cells: column 0 is "N." (a whole number, or empty in a design row), then
// one text per data column. Rows come either as texts or packed: the bytes of the fields the
// columns show, decoded only when a cell is looked at or written out, so that a whole year's
// archive shows at once. A typed cell keeps its text in the model, never in the archive.
class ModelloGriglia : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Turns one packed row into its data cells (one text per data column).
    using Decodifica = std::function<void(const char *dati, QStringList &celle)>;
    // Gives one packed row's data cells to the spreadsheet export.
    using Esportazione = std::function<void(const char *dati, CelleRigaExcel &celle)>;

    ModelloGriglia(QStringList intestazioni, QVector<bool> modificabili, QObject *genitore);

    // Rows as texts; numeri are the numbers of column "N." (0 shows empty).
    void Imposta(QVector<QStringList> righe, QVector<int> numeri);
    // Packed rows: row r's bytes start at inizi[r] in dati.
    void ImpostaCompatte(QByteArray dati, QVector<qsizetype> inizi, QVector<int> numeri,
                         Decodifica decodifica, Esportazione esportazione);

    int Righe() const { return int(m_numeri.size()); }
    int Colonne() const { return int(m_modificabili.size()); } // data columns
    // The cell as it stands; colonna 0 is "N.".
    QString Cella(int riga, int colonna) const;
    // The data cells of one row as they stand.
    void CelleRiga(int riga, QStringList &celle) const;
    // The data cells of one row as they stand, to the spreadsheet export.
    void EsportaRiga(int riga, CelleRigaExcel &celle) const;

    int rowCount(const QModelIndex &genitore = {}) const override;
    int columnCount(const QModelIndex &genitore = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override;

private:
    const QStringList &Decodificata(int riga) const;

    QStringList m_intestazioni;
    QVector<bool> m_modificabili;
    QVector<int> m_numeri;
    // Rows as texts; a packed row stays empty here until a cell of it is typed.
    QVector<QStringList> m_celle;
    QByteArray m_dati;
    QVector<qsizetype> m_inizi;
    Decodifica m_decodifica;
    Esportazione m_esportazione;
    // The last packed row decoded: a view paints a row's cells one after another.
    mutable int m_rigaInMemoria = -1;
    mutable QStringList m_memoria;
};
