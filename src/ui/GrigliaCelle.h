#pragma once

#include "ui/ModelloGriglia.h"

#include <QStringList>
#include <QTableView>
#include <QVector>

// The export grid: a table view over ModelloGriglia with the few operations the export
// windows and their tests need.
class GrigliaCelle : public QTableView
{
    Q_OBJECT
public:
    GrigliaCelle(QStringList intestazioni, QVector<bool> modificabili, QWidget *genitore);

    ModelloGriglia *modello() const { return m_modello; }
    int rowCount() const { return m_modello->rowCount(); }
    int columnCount() const { return m_modello->columnCount(); }
    QString testo(int riga, int colonna) const { return m_modello->Cella(riga, colonna); }
    QString intestazione(int colonna) const;
    bool modificabile(int riga, int colonna) const;
    // Writes a cell as typing would.
    void scrivi(int riga, int colonna, const QString &testo);
    // Opens the cell's in-place editor, as a double click does.
    void modifica(int riga, int colonna);

private:
    ModelloGriglia *m_modello;
};
