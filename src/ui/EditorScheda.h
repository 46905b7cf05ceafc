#pragma once

#include "ui/Finestra.h"
#include "ui/LogicaScheda.h"
#include "ui/UscitaReport.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QFrame;
class QLabel;
class QWidget;
struct RigaScheda;

// The record editor with the standard card: the record logic of LogicaScheda (navigation,
// new, duplicate, save, clearing on show, lblPosizione, behaviours, hints) shown on a column
// of framed sections, each holding rows of labelled fields, beside a command column with the
// navigation bar; under both, the hint bar panInfo. An editor is described as data: its record
// layout (which also names the control of each field), its field table (label, place on the
// card, behaviours; the table order is the Return ring and the tab order), its required
// fields, its command column, its hints, the dialog type of the access message per command
// and its record card.
//
// An editor whose card is irregular may leave a field out of the sections (sezione < 0) and
// build its own widget of that name (inside areaScheda(), say); its behaviours attach when it
// calls Attiva() after building it, or at the latest when the editor is shown. A form whose
// whole layout is its own uses LogicaScheda alone.
class EditorScheda : public Finestra, public LogicaScheda
{
    Q_OBJECT
public:
    // A text button after a field ("btnCalcola", "Calcola").
    struct PulsanteCampo {
        QString controllo;
        QString testo;
    };

    // One field of the card: its behaviours and its place.
    struct CampoEditor : LogicaScheda::CampoScheda {
        QString etichetta;  // caption above the field (the check box's own text)
        int sezione = 0;    // 0-based section; < 0: the editor builds the widget itself
        int riga = 0;       // row inside the section
        int peso = 1;       // share of the row's width
        QStringList elenco; // not empty: an editable combo with these entries
        QString pulsante;   // picture button beside the field ("btnEmail")
        QPixmap immaginePulsante;
        QList<PulsanteCampo> pulsantiTesto; // text buttons after the field, in this order
        QString dopo;                       // a short text after the field ("%")
        QString campione; // the longest usual value: the field is never too narrow to show it
    };

    // A field of the card with its place (section, row, width share) and key filter.
    static CampoEditor Voce(const char *controllo, const char *etichetta, int sezione, int riga,
                            int peso, Filtro filtro = Filtro::Nessuno);

    // One framed section of the card: its picture on the left.
    struct Sezione {
        QPixmap immagine;
    };

    // One picture command of the command column.
    struct ComandoColonna {
        QString controllo;  // "cmdNuovo"
        QString didascalia; // "Nuovo"
    };

    // A piece of a card row's value: the trimmed text of a control, or a literal text.
    struct Pezzo {
        QString controllo;
        QString testo;
        static Pezzo Campo(const QString &c) { return {c, {}}; }
        static Pezzo Testo(const QString &t) { return {{}, t}; }
    };
    struct RigaStampa {
        QString titolo;
        QList<Pezzo> valore;
    };

    // The logic's description, with the card's own parts.
    struct Descrizione : LogicaScheda::Descrizione {
        QString titoloFinestra; // " Brennomar - Anagrafica Clienti"
        QList<Sezione> sezioni;
        // The sections' frames are named this and their number ("grpSezione01").
        QString nomeSezioni = QStringLiteral("grpSezione");
        bool campiInGrassetto = false; // the fields' text in bold
        // Every field of the card, in ring order; it stands for the logic's own list, which
        // the editor fills from it.
        QList<CampoEditor> campi;
        QList<ComandoColonna> comandi;
        // Record card: title, rows and PDF file name (empty: no PDF), and how its preview
        // opens.
        QString titoloStampa;
        QList<RigaStampa> righeStampa;
        QString filePdf;
        OpzioniAnteprima anteprima;
    };

    explicit EditorScheda(const Descrizione &descrizione, QWidget *parent = nullptr);

    // The hints every editor of the family gives its common commands and arrows: new,
    // duplicate, save, find, preview, print, PDF, export, help, exit, the four arrows, and
    // the attachments command named allega.
    static QList<Suggerimento> SuggerimentiComuni(const QString &allega);

    const Descrizione &descrizione() const { return m_descr; }

    // The record card from the current controls, and its three outputs.
    QList<RigaScheda> RigheStampa() const;
    void StampaSchedaCorrente();
    void AnteprimaSchedaCorrente();
    void PdfSchedaCorrente();

    QLabel *panInfo() const { return m_panInfo; }

    // For forms that lay out their own commands: the picture of a command, the picture of a
    // field's button, and the navigation bar (first, previous, lblPosizione, next, last).
    static QPixmap ImmagineComando(const QString &didascalia);
    // The same picture fitted in dimensione (aspect kept), shared by every window that shows
    // it at that size; the full-size picture is not kept for it.
    static QPixmap ImmagineComando(const QString &didascalia, const QSize &dimensione);
    static QPixmap ImmaginePulsante();
    static QFrame *BarraNavigazione(QWidget *parent,
                                    const QString &nome = QStringLiteral("shpFrecce"));

protected:
    // The area that holds the sections (for editors that add their own widgets).
    QWidget *areaScheda() const { return m_area; }

    void FormShow() override { AllaMostra(); }

private:
    void costruisci();
    static LogicaScheda::Descrizione Logica(const Descrizione &d);

    Descrizione m_descr;
    QWidget *m_area = nullptr;
    QLabel *m_panInfo = nullptr;
};
