#pragma once

#include "common/Elenchi.h"
#include "ui/Dialogo.h"
#include "ui/Messaggi.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class ImmagineCliccabile;
class ListaRighe;
class QLabel;
class QLineEdit;
class QPushButton;
class Scheda;

// Hands the record behind the selected line to carica: the record of the last listed line
// (in archive order) equal to the selected one. When that record no longer gives the line
// (the archive changed meanwhile), every record of the archive whose line equals it, in file
// order, so the last one stays. False when no line is selected or the archive fails; what
// carica received before a failure stays.
bool RichiamaScheda(const ArchivioElenco &archivio, const ListaRighe &lista,
                    const std::function<void(const Scheda &, qint64 posizione)> &carica);

// Tells the user once, after the window has come up, that a scan of its archive was not
// complete: avviso, naming what the window shows, when records were skipped; the access
// message when the archive could not be opened at all. Nothing when the scan was complete.
void AvvisaScansioneIncompleta(QWidget *finestra, const ScansioneArchivio &scansione,
                               const QString &avviso);

// What every form that shows an archive as a list of lines has.
struct ParametriSchermata {
    QString titolo; // the caption
    ArchivioElenco archivio;
    QString titoloStampa;
    QPixmap intestazione; // 862 x 80
};

// How a list block looks: where its pieces stand, their types and the words of its buttons.
// The defaults are the list and search forms' own block. A form that lays the pieces out
// with box layouts clears posizionato and places them itself.
struct AspettoBlocco {
    bool posizionato = true;
    QRect rigo01{30, 8, 801, 18}, rigo02{30, 28, 801, 18};
    bool lente = true; // the magnifier picture before the find box
    QRect immagineLente{30, 56, 32, 32};
    QRect trova{70, 57, 620, 30}, pulsanteTrova{711, 55, 120, 34};
    QRect lista{30, 100, 801, 273};
    bool rigo03 = true; // the double-click line under the list
    QRect rigoDoppioClic{30, 380, 801, 18};
    QRect chiudi{30, 431, 120, 34}, stampa{711, 431, 120, 34};
    QString nomeChiudi = QStringLiteral("btnChiudi"), testoChiudi = QStringLiteral("Chiudi");
    QString testoStampa = QStringLiteral("Stampa");
    std::optional<QFont> carattereRighe, caratterePulsanti; // empty: the toolkit's own
    QFont carattereTrova = CarattereTrova();
    bool invioSulPulsante = true; // Return in the find box moves onto "Trova"
    Messaggi::Tipo trovaSuVuota = Messaggi::Tipo::Semplice; // find-next on an empty list

    // Verdana 12 point bold.
    static QFont CarattereTrova();
};

// Base of the list and search forms: the header picture, and the block that shows a list
// (two instruction lines, the find box with its button, the list, the double-click line,
// "Chiudi" and "Stampa") with its handlers: find-next, print, and a double-click that hands
// the record behind the selected line to the member (CaricaSelezionata) and closes the form.
class TSchermataConElenco : public Dialogo
{
    Q_OBJECT
public:
    QLabel *imgIntestazione = nullptr;
    QLabel *lblRigo01 = nullptr, *lblRigo02 = nullptr, *lblRigo03 = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr, *btnChiudi = nullptr, *btnStampa = nullptr;
    ListaRighe *lstRecords = nullptr;

    // The archive the form reads, as its parameters name it.
    QString PercorsoArchivio() const { return Comuni().archivio.Percorso(); }

    void btnTrovaClick();
    virtual void btnStampaClick();
    // Hands the record behind the selected line over and closes the form, whatever happened.
    void lstRecordsDblClick();
    // The hand-over alone; false when nothing was loaded or written.
    virtual bool CaricaSelezionata() = 0;

protected:
    TSchermataConElenco(QWidget *proprietario, const ParametriSchermata &parametri);
    // A form of its own size and kind, without the header picture.
    TSchermataConElenco(QWidget *proprietario, const QString &titolo, QSize area,
                        Dialogo::Aspetto aspetto);

    // The member's parameters; not to be called from the constructor.
    virtual const ParametriSchermata &Comuni() const = 0;

    // Builds the list block in a new panel named nome under the header, and wires it (the
    // double-click only when the form loads the selected line that way).
    QWidget *CreaPannelloElenco(const QString &nome, bool caricaConDoppioClic = true);
    // The same block in padre, as aspetto says.
    void CreaBloccoElenco(QWidget *padre, const AspettoBlocco &aspetto,
                          bool caricaConDoppioClic = true);

    // RichiamaScheda over the form's archive and list.
    bool RichiamaSelezionata(const std::function<void(const Scheda &, qint64)> &carica);

    void done(int r) override;

private:
    Messaggi::Tipo m_trovaSuVuota = Messaggi::Tipo::Semplice;
};

// The total part of a list form (the summaries): the filter the list was made with, the
// total of the listed lines with its caption, an optional count line, the help picture, and
// a print that closes with the total.
struct ParteTotale {
    // "lblTipologia" and what "titTipologia" shows when there is no filter.
    struct Filtro {
        QString didascalia, vuoto;
    } filtro;
    // The caption and the total, right-aligned ("0,00" until the first total): their names,
    // the caption's text, and how the total reads.
    struct Somma {
        QString nomeDidascalia, didascalia, nomeTotale;
        std::function<QString(double)> testo;
    } somma;
    // The count line around the number of lines; no line without a name.
    struct Conteggio {
        QString nome, inizio, fine;
    } conteggio;
    // The print: the title is the form's print title and the filter shown; after the lines,
    // the separator, then each caption followed by the trimmed text of the control it names.
    // The warning for an empty list and the question before printing, when set.
    struct Stampa {
        QString separatore;
        QList<std::pair<QString, QString>> righeFinali;
        QString vuota, domanda;
    } stampa;
    QString guida; // the help topic of "imgGuida"
    // Places and types, used when the block is placed.
    QRect posTipologia, posFiltro, posDidascalia, posTotale, posConteggio, posGuida;
    QFont carattereDidascalie, carattereValori, carattereConteggio;
};

struct ParametriTotale : ParametriSchermata {
    QSize area;
    // With a header picture the pieces stand in a centred panel of that size under it;
    // without, straight on the maximised form.
    AspettoBlocco blocco;
    ParteTotale totale;
};

// The list with a total: the list block with the total part, opened maximised. The member
// fills the list, adds up its lines and hands the sum to MostraTotale. A double-click loads
// nothing.
class TSchermataTotale : public TSchermataConElenco
{
    Q_OBJECT
public:
    QLabel *lblTipologia = nullptr, *titTipologia = nullptr;
    QLabel *infTotale = nullptr, *valTotale = nullptr;
    QLabel *panConteggio = nullptr; // only with a count line
    ImmagineCliccabile *imgGuida = nullptr;

    // Shows the filter trimmed, or the text for none.
    void MostraFiltro(const QString &filtro);
    // "0,00" and a count of none.
    void AzzeraTotale();
    // The total as the member writes it, and the count of the lines listed.
    void MostraTotale(double totale);
    // The lines of the print: the list, the separator and the closing lines.
    QStringList RigheStampa() const;
    void btnStampaClick() override;
    bool CaricaSelezionata() override { return false; }

    // Adds the number testo holds to totale; false, totale unchanged, when it holds none or
    // the sum could not be held.
    static bool Somma(double &totale, const QString &testo);

protected:
    TSchermataTotale(QWidget *proprietario, ParametriTotale parametri);

    // Where the form's own pieces go: the centred panel, or the form.
    QWidget *Pannello() const { return m_pannello; }
    const ParametriSchermata &Comuni() const override { return m_parametri; }

private:
    QString TestoConteggio(qsizetype n) const;

    ParametriTotale m_parametri;
    QWidget *m_pannello = nullptr;
};
