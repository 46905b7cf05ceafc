#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

class Tracciato;

// Deadline rules read straight from the bytes of the records: a whole year is scanned at every
// showing of the schedule and of its grids.

// One text field of a raw record, by its place in the layout.
struct CampoGrezzo {
    int offset = 0;
    int capacita = 0;
    CampoGrezzo(const Tracciato &tracciato, const char *nome);
    explicit CampoGrezzo(const char *nome); // a field of the deadline layout

    // The field as loading a record reads it: decoded and trimmed.
    QString operator()(const char *record) const;
    // The field's bytes trimmed, not decoded (see RifilaStringaCorta).
    QByteArrayView grezzo(const char *record) const;
};

// The date of the field as TestoInData reads its text: the common "dd/mm/yyyy" straight from
// the bytes, any other text through the general reader.
bool DataDelRecord(const CampoGrezzo &campo, const char *record, QDate &data);

// The whole number of the field as QString::toInt reads its text: plain digits straight from
// the bytes, any other text through the general reader.
bool InteroDelRecord(const CampoGrezzo &campo, const char *record, int &valore);

// The imminent rule: a deadline is due soon from avviso days before its date through the
// date itself, both ends included.
bool ScadenzaImminente(const QDate &scadenza, qint64 avviso, const QDate &oggi);

// A deadline record on a given day: due soon, not due soon, or unreadable (its date or its
// notice days cannot be read, or the notice is negative).
enum class StatoScadenza { Imminente, Lontana, Illeggibile };
class LettoreImminenti
{
public:
    LettoreImminenti();
    StatoScadenza operator()(const char *record, const QDate &oggi) const;

private:
    CampoGrezzo m_data, m_avviso;
};

// The imminent check over one year's archive.
struct EsitoImminenti {
    bool letto = false;     // false: the archive could not be opened
    qint64 imminenti = 0;   // records due soon
    qint64 illeggibili = 0; // records whose date or notice could not be read, skipped
};
EsitoImminenti ContaImminenti(const QString &percorso, const QDate &oggi);
