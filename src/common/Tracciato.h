#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <initializer_list>

// A record layout: the ordered table of a record's fields. Offsets and the record size
// follow from the capacities (each field takes capacity + 1 bytes). The same table carries
// the editor control that shows each field, so load and save never list the fields twice.

enum class TipoCampo { Testo, Flag };

struct Campo {
    QString nome;      // "Cognome", "File1"
    int capacita;      // 1..250; a flag has capacity 2
    QString controllo; // the editor control that shows the field ("txtCognome")
    TipoCampo tipo = TipoCampo::Testo;
};

// A column of a block of rows stored column by column: elementi fields named nome + "01",
// nome + "02", ... one after another, each shown by the control of the same suffix
// (ColonnaRighe{"Quant", 6, "txtQuant", 20} is Quant01..Quant20 with txtQuant01..txtQuant20).
struct ColonnaRighe {
    QString nome;
    int capacita;
    QString controllo;
    int elementi;
    TipoCampo tipo = TipoCampo::Testo;
};

// One line of a layout's table: a single field or a whole column.
class VoceTracciato
{
public:
    VoceTracciato(const QString &nome, int capacita, const QString &controllo,
                  TipoCampo tipo = TipoCampo::Testo);
    VoceTracciato(const Campo &campo);
    VoceTracciato(const ColonnaRighe &colonna);

    const QVector<Campo> &campi() const { return m_campi; }

private:
    QVector<Campo> m_campi;
};

class Tracciato
{
public:
    Tracciato(std::initializer_list<VoceTracciato> voci);

    int dimensione() const { return m_dimensione; }
    int numeroCampi() const { return int(m_campi.size()); }
    const Campo &campo(int i) const { return m_campi.at(i); }
    int offset(int i) const { return m_offset.at(i); }
    int indice(const QString &nome) const;               // -1 when unknown
    int indiceControllo(const QString &controllo) const; // -1 when unknown
    const QVector<Campo> &campi() const { return m_campi; }

private:
    QVector<Campo> m_campi;
    QVector<int> m_offset;
    QHash<QString, int> m_perNome;
    QHash<QString, int> m_perControllo;
    int m_dimensione = 0;
};

// One record's bytes with field access through its layout.
class Scheda
{
public:
    explicit Scheda(const Tracciato &tracciato);
    Scheda(const Tracciato &tracciato, const QByteArray &dati);

    const Tracciato &tracciato() const { return *m_tracciato; }
    const QByteArray &dati() const { return m_dati; }
    QByteArray &dati() { return m_dati; }

    QString testo(int i) const;
    QString testo(const QString &nome) const;
    void imposta(int i, const QString &valore);
    void imposta(const QString &nome, const QString &valore);
    void svuota(); // every field empty, every byte zero

private:
    const Tracciato *m_tracciato;
    QByteArray m_dati;
};
