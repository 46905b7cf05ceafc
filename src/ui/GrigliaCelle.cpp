#include "ui/GrigliaCelle.h"

GrigliaCelle::GrigliaCelle(QStringList intestazioni, QVector<bool> modificabili, QWidget *genitore)
    : QTableView(genitore),
      m_modello(new ModelloGriglia(std::move(intestazioni), std::move(modificabili), this))
{
    setModel(m_modello);
}

QString GrigliaCelle::intestazione(int colonna) const
{
    return m_modello->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool GrigliaCelle::modificabile(int riga, int colonna) const
{
    return m_modello->flags(m_modello->index(riga, colonna)) & Qt::ItemIsEditable;
}

void GrigliaCelle::scrivi(int riga, int colonna, const QString &testo)
{
    m_modello->setData(m_modello->index(riga, colonna), testo, Qt::EditRole);
}

void GrigliaCelle::modifica(int riga, int colonna)
{
    const QModelIndex i = m_modello->index(riga, colonna);
    setCurrentIndex(i);
    edit(i);
}
