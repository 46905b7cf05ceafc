#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

class Scheda;
class Tracciato;

// The pieces of the fixed-width list lines, their order and the matching used by searches.

// A padded column: the trimmed text followed by blanks, cut to exactly `larghezza` characters.
QString Colonna(const QString &testo, int larghezza);
// The same column appended to riga, for lines built of many columns.
void AggiungiColonna(QString &riga, const QString &testo, int larghezza);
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

// The working room of OrdinaRighe. A list that is filled again and again keeps one, so each
// sort reuses its memory instead of asking for fresh pages.
struct SpazioOrdine {
    struct Voce {
        quint64 k[4]; // sixteen characters, folded, four to a key
        quint32 indice;
        quint32 lunghezza;
    };
    std::vector<Voce> voci; // after a sort, where each row came from
    std::vector<size_t> posti;
    std::vector<RigaElenco> righe;
};
void OrdinaRighe(QVector<RigaElenco> &righe); // stable, by ConfrontaRighe
void OrdinaRighe(QVector<RigaElenco> &righe, SpazioOrdine &spazio);
// Empties lines sorted with spazio, keeping their storage's room, releasing the lines in the
// order they came in (any order when they were not sorted with it).
void RilasciaRighe(QVector<RigaElenco> &righe, SpazioOrdine &spazio);

// An archive seen as a list: its file, its record layout and the line each record gives.
struct ArchivioElenco {
    QString file; // "Clienti.pro", in the program folder
    const Tracciato *tracciato = nullptr;
    std::function<QString(const Scheda &)> riga;
    // Where the archive is when the calling window names it (a year's archive); asked each
    // time the archive is read. Empty: file in the program folder.
    std::function<QString()> percorso;

    QString Percorso() const;
};

// What a record does for a list.
enum class Condizione { Si, No, Illeggibile };

// How a scan over a whole archive went.
struct ScansioneArchivio {
    bool aperto = false;        // the archive was read (a missing one is created empty)
    bool inaccessibile = false; // an existing archive that could not be opened at all
    qint64 illeggibili = 0;     // records skipped: unreadable on disk or by their values
    bool Completa() const { return aperto && illeggibili == 0; }
};

// Reads every record of the archive at percorso in file order. A record that cannot be read,
// or whose visit returns false (values that cannot be read), is skipped and counted; the scan
// always goes on to the end. Nothing leaves through an exception from visita: it counts as an
// unreadable record.
ScansioneArchivio
ScorriArchivio(const QString &percorso, int dimensioneRecord,
               const std::function<bool(qint64 posizione, const char *record)> &visita);
// The same over the archive's records as cards (one card reused for every record).
ScansioneArchivio ScorriSchede(const ArchivioElenco &archivio,
                               const std::function<bool(const Scheda &, qint64 posizione)> &visita);

// The lines of the records that meet condizione (every record without one), each with its
// record's position, in file order. A record the condition cannot judge is skipped and counted.
struct ElencoLetto {
    QVector<RigaElenco> righe;
    ScansioneArchivio scansione;
};
ElencoLetto LeggiElenco(const ArchivioElenco &archivio,
                        const std::function<Condizione(const Scheda &)> &condizione = {});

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
// The line of one warehouse article in the article pickers: code, description, price and
// stock.
QString RigaElencoArticoli(const Scheda &articolo);

// Line formats of the warehouse: the article search and under-stock list, and the inventory,
// which shows the euro sign and ends with the stock value instead of the notes.
QString RigaElencoMagazzino(const Scheda &articolo);
QString RigaElencoInventario(const Scheda &articolo);
// The vehicle line of the fleet's search and for-sale list: make and model, plate, owner,
// phone, then the notes whole.
QString RigaElencoAutomezzi(const Scheda &automezzo);
