/*
 * Serves a grid as a Qt table model whose column 0 is a row number and whose later columns come
 * from the rows' texts. Rows are held either as string lists (Imposta) or as one byte buffer plus
 * per-row start offsets that a decode function turns into texts on demand (ImpostaCompatte). An
 * empty list in m_celle marks a row still held compactly; the most recently decoded row is cached
 * in m_memoria, and an edit copies the row into m_celle so later reads use the edited texts.
 */
#include "ui/ModelloGriglia.h"

ModelloGriglia::ModelloGriglia(QStringList intestazioni, QVector<bool> modificabili,
                               QObject *genitore)
    : QAbstractTableModel(genitore), m_intestazioni(std::move(intestazioni)),
      m_modificabili(std::move(modificabili))
{
}

void ModelloGriglia::Imposta(QVector<QStringList> righe, QVector<int> numeri)
{
    beginResetModel();
    const int colonne = Colonne();
    // Missing numbers become 0, which Cella() shows as an empty cell; every row is padded or cut
    // to exactly Colonne() texts.
    numeri.resize(righe.size());
    for (QStringList &riga : righe) {
        while (riga.size() < colonne)
            riga.append(QString());
        riga.resize(colonne);
    }
    m_celle = std::move(righe);
    m_numeri = std::move(numeri);
    // Clearing the compact state and the decoder makes every later read use m_celle only.
    m_dati.clear();
    m_inizi.clear();
    m_decodifica = nullptr;
    m_esportazione = nullptr;
    m_rigaInMemoria = -1;
    m_memoria.clear();
    endResetModel();
}

void ModelloGriglia::ImpostaCompatte(QByteArray dati, QVector<qsizetype> inizi, QVector<int> numeri,
                                     Decodifica decodifica, Esportazione esportazione)
{
    beginResetModel();
    numeri.resize(inizi.size());
    // One empty list per row, so every row starts out compact until setData() fills it.
    m_celle = QVector<QStringList>(inizi.size());
    m_numeri = std::move(numeri);
    m_dati = std::move(dati);
    m_inizi = std::move(inizi);
    m_decodifica = std::move(decodifica);
    m_esportazione = std::move(esportazione);
    m_rigaInMemoria = -1;
    m_memoria.clear();
    endResetModel();
}

const QStringList &ModelloGriglia::Decodificata(int riga) const
{
    // A row already held as texts, or a model without a decoder, is returned from m_celle
    // directly.
    if (!m_celle[riga].isEmpty() || !m_decodifica) return m_celle[riga];
    // Only one decoded row is cached: the reference returned stays valid until a different row is
    // decoded.
    if (m_rigaInMemoria != riga) {
        m_memoria.clear();
        m_decodifica(m_dati.constData() + m_inizi[riga], m_memoria);
        const int colonne = Colonne();
        while (m_memoria.size() < colonne)
            m_memoria.append(QString());
        m_memoria.resize(colonne);
        m_rigaInMemoria = riga;
    }
    return m_memoria;
}

QString ModelloGriglia::Cella(int riga, int colonna) const
{
    if (riga < 0 || riga >= Righe() || colonna < 0 || colonna > Colonne()) return {};
    // Column 0 is the row's number; zero or negative numbers show empty.
    if (colonna == 0) return m_numeri[riga] > 0 ? QString::number(m_numeri[riga]) : QString();
    // value() returns an empty string when a row's decoded texts are shorter than the column
    // index.
    return Decodificata(riga).value(colonna - 1);
}

void ModelloGriglia::CelleRiga(int riga, QStringList &celle) const
{
    if (!m_celle[riga].isEmpty() || !m_decodifica) {
        celle = m_celle[riga];
        return;
    }
    // Decodes straight into the caller's list, without padding and without touching the one-row
    // cache.
    celle.clear();
    m_decodifica(m_dati.constData() + m_inizi[riga], celle);
}

void ModelloGriglia::EsportaRiga(int riga, CelleRigaExcel &celle) const
{
    // Rows held as texts, or a model without a decoder or export function, export every text cell
    // as plain text.
    if (!m_celle[riga].isEmpty() || !m_decodifica || !m_esportazione) {
        QStringList testi;
        CelleRiga(riga, testi);
        for (const QString &t : std::as_const(testi))
            celle.Testo(t);
        return;
    }
    m_esportazione(m_dati.constData() + m_inizi[riga], celle);
}

int ModelloGriglia::rowCount(const QModelIndex &genitore) const
{
    return genitore.isValid() ? 0 : Righe();
}

int ModelloGriglia::columnCount(const QModelIndex &genitore) const
{
    // The extra column is the row number in front of the data columns.
    return genitore.isValid() ? 0 : Colonne() + 1;
}

QVariant ModelloGriglia::data(const QModelIndex &indice, int ruolo) const
{
    if (ruolo != Qt::DisplayRole && ruolo != Qt::EditRole) return {};
    return Cella(indice.row(), indice.column());
}

bool ModelloGriglia::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    const int r = indice.row();
    const int c = indice.column();
    if (ruolo != Qt::EditRole || r < 0 || r >= Righe() || c < 1 || c > Colonne()) return false;
    // An edit of a compact row first copies its decoded texts into m_celle, so the row stops being
    // decoded and the edit persists.
    if (m_celle[r].isEmpty()) m_celle[r] = Decodificata(r);
    m_celle[r][c - 1] = valore.toString();
    // Drops the cache if it holds this row, so no stale decoded copy remains.
    if (m_rigaInMemoria == r) m_rigaInMemoria = -1;
    emit dataChanged(indice, indice, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int c = indice.column();
    // Column 0 is never editable; data column c uses entry c-1 of m_modificabili.
    if (c >= 1 && c <= Colonne() && m_modificabili[c - 1]) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation verso, int ruolo) const
{
    // Headers are indexed by section itself, column 0 included; a section past the list gives an
    // empty header.
    if (verso == Qt::Horizontal && ruolo == Qt::DisplayRole) return m_intestazioni.value(sezione);
    return QAbstractTableModel::headerData(sezione, verso, ruolo);
}
