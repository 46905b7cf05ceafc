#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The spreadsheet export: an HTML table with the Excel XML extensions, written as one line
// of Windows-1252 text into a ".xls" file that a spreadsheet program opens as a worksheet.
// Every data cell is marked as text, so "00100", "01/02/2026" or "=1+1" open as written.

// How the data cells of a column are aligned; head cells are always left-aligned.
enum class Allineamento { Sinistra, Destra };

struct ColonnaExcel {
    QString intestazione; // the head cell text written to the file
    int larghezza;        // written into the head cell
    Allineamento allineamento = Allineamento::Sinistra;
};

// The whole file content for the given sheet, columns and rows (each row one text per
// column; cells are trimmed, and "&", "<", ">" escaped so the sheet shows the same text).
QByteArray ContenutoExcel(const QString &foglio, const QVector<ColonnaExcel> &colonne,
                          const QVector<QStringList> &righe);

// Writes ContenutoExcel to `percorso`, replacing the file. False when the file cannot be
// created or written completely.
bool ScriviExcel(const QString &percorso, const QString &foglio,
                 const QVector<ColonnaExcel> &colonne, const QVector<QStringList> &righe);

// The cells of one row, given in column order as texts or as Windows-1252 bytes (a record's
// field as stored), each written straight into the file; cells beyond the columns are left
// out, missing ones are empty.
class CelleRigaExcel
{
public:
    virtual void Testo(const QString &cella) = 0;
    virtual void Byte(const char *dati, qsizetype n) = 0;

protected:
    ~CelleRigaExcel() = default;
};

// The same as above, with the rows given one at a time: riga(r, celle) gives the cells of
// row r, so a large grid is written without being copied into texts first.
using FonteRigheExcel = std::function<void(qsizetype riga, CelleRigaExcel &celle)>;
QByteArray ContenutoExcel(const QString &foglio, const QVector<ColonnaExcel> &colonne,
                          qsizetype righe, const FonteRigheExcel &riga);
bool ScriviExcel(const QString &percorso, const QString &foglio,
                 const QVector<ColonnaExcel> &colonne, qsizetype righe,
                 const FonteRigheExcel &riga);
