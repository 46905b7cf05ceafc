#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class Scheda;

// The pieces of the fixed-width list lines, their order and the matching used by searches.

// A padded column: the trimmed text followed by blanks, cut to exactly `larghezza` characters.
QString Colonna(const QString &testo, int larghezza);
// Two values trimmed separately and joined by one blank (surname and first name).
QString Unisci(const QString &a, const QString &b);

// The order of every sorted list: only a-z folded to A-Z, then UTF-16 code by code, a text
// that begins another first. Returns <0, 0, >0.
int ConfrontaRighe(const QString &a, const QString &b);

// A list line with the position of the record it came from, so a double-click loads
// exactly that record.
struct RigaElenco {
    QString testo;
    qint64 posizione = 0;
};
void OrdinaRighe(QVector<RigaElenco> &righe); // stable, by ConfrontaRighe

// A criterion matches when its text, A-Z lower-cased but not trimmed, occurs in the field
// lower-cased the same way. An empty criterion never matches.
bool CriterioCorrisponde(const QString &campo, const QString &criterio);
// A criterion counts when its trimmed text is not empty; a record passes when every
// counted criterion matches its field. `campi` and `criteri` run in parallel.
bool RecordCorrisponde(const QStringList &campi, const QStringList &criteri);

// Line formats of the registries; the recontact variants end with the pending issues
// instead of the notes.
QString RigaElencoClienti(const Scheda &cliente, bool ricontatto = false);
QString RigaElencoFornitori(const Scheda &fornitore, bool ricontatto = false);

// Line formats of the warehouse: the article search and under-stock list, and the inventory,
// which shows the euro sign and ends with the stock value instead of the notes.
QString RigaElencoMagazzino(const Scheda &articolo);
QString RigaElencoInventario(const Scheda &articolo);
