#pragma once

#include "common/Tracciato.h"
#include "ui/Comportamenti.h"
#include "ui/Finestra.h"
#include "ui/Messaggi.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QLabel;
class QVBoxLayout;
class QWidget;
struct RigaScheda;

// The record editor every archive editor is built on. An editor is described as data: its
// record layout (which also names the control of each field), its field table (label, place
// on the card, behaviours; the table order is the Return ring and the tab order), its
// required fields, its command column, its hints, the dialog type of the access message per
// command and its record card. Navigation, new, duplicate, save, clearing on show, the
// position label lblPosizione and the hint bar panInfo all come from here.
//
// The card is a column of framed sections; each section holds rows of labelled fields. An
// editor whose card is irregular may leave a field out of the sections (sezione < 0) and place
// its own widget with that object name inside areaScheda() before calling the behaviours.
class EditorScheda : public Finestra
{
    Q_OBJECT
public:
    // A text button after a field ("btnCalcola", "Calcola").
    struct PulsanteCampo {
        QString controllo;
        QString testo;
    };

    // One field of the card.
    struct CampoEditor {
        QString controllo; // "txtCognome", "chkRicontatta"
        QString etichetta; // caption above the field (the check box's own text)
        int sezione = 0;   // 0-based section; < 0: the editor builds the widget itself
        int riga = 0;      // row inside the section
        int peso = 1;      // share of the row's width
        Filtro filtro = Filtro::Nessuno;
        Trasformazione inDigitazione = Trasformazione::Nessuna;
        Trasformazione alRilascio = Trasformazione::Nessuna;
        Trasformazione inUscita = Trasformazione::Nessuna;
        bool azzeraScelta = false; // AzzeraSceltaCombo on entry
        QStringList elenco;        // not empty: an editable combo with these entries
        QString pulsante;          // picture button beside the field ("btnEmail")
        QPixmap immaginePulsante;
        Normalizzatore normalizza = {};
        QList<PulsanteCampo> pulsantiTesto; // text buttons after the field, in this order
        QString dopo;                       // a short text after the field ("%")
        Qt::Alignment allineamento = {};    // of the text inside the field; default left
    };

    // One framed section of the card: its picture on the left.
    struct Sezione {
        QPixmap immagine;
    };

    // A required field: tested on its trimmed text, in table order, before the archive opens.
    struct Obbligatorio {
        QString controllo;
        QString messaggio; // the warning shown when it is empty
    };

    // One picture command of the command column.
    struct ComandoColonna {
        QString controllo;  // "cmdNuovo"
        QString didascalia; // "Nuovo"
    };

    // The commands that open the archive, each with its own access-message dialog type.
    enum class Comando { Primo, Indietro, Avanti, Ultimo, Salva, Duplica, Nuova };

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

    struct Descrizione {
        QString titoloFinestra; // " Brennomar - Anagrafica Clienti"
        const Tracciato *tracciato = nullptr;
        QString archivio; // file name in the program folder ("Clienti.pro")
        QList<Sezione> sezioni;
        QList<CampoEditor> campi; // every field shown on the card, in ring order
        QString primoCampo;       // focus on show, new and duplicate
        QList<Obbligatorio> obbligatori;
        QList<ComandoColonna> comandi;
        QList<Suggerimento> suggerimenti;
        QHash<Comando, Messaggi::Tipo> accesso; // missing: error
        bool svuotaSceltaAllaMostra = false;    // showing also clears the combos' selection
        bool conDuplica = true;
        // Hidden controls that a duplicate empties besides the attachment slots.
        QStringList svuotaAllaDuplica;
        // Record card: title, rows and PDF file name (empty: no PDF).
        QString titoloStampa;
        QList<RigaStampa> righeStampa;
        QString filePdf;
    };

    explicit EditorScheda(const Descrizione &descrizione, QWidget *parent = nullptr);

    const Descrizione &descrizione() const { return m_descr; }

    // The card operations.
    void NavigaArchivio(Comando freccia); // Primo, Indietro, Avanti or Ultimo
    void NuovaScheda();
    void SvuotaScheda();
    void SalvaScheda();
    void DuplicaScheda();

    // The record card from the current controls, and its three outputs.
    QList<RigaScheda> RigheStampa() const;
    void StampaSchedaCorrente();
    void AnteprimaSchedaCorrente();
    void PdfSchedaCorrente();

    // The record as the card's controls would be saved.
    Scheda SchedaDaControlli() const;
    // The position in lblPosizione; 0 for a new card, -1 when the label holds no position.
    qint64 Posizione() const;
    // The archive's path: the program folder and the file name, unless the editor keeps
    // another (a year's archive).
    virtual QString PercorsoArchivio() const;

    // The access message every editor of the family shows.
    static QString MessaggioAccesso();

    QLabel *lblPosizione() const { return m_lblPosizione; }
    QLabel *panInfo() const { return m_panInfo; }
    QAbstractButton *comando(const QString &nome) const;

public slots:
    // Called by CaricaScheda() after a record was loaded into the card.
    void SchedaCaricata() { DopoCaricamento(); }

protected:
    // The area that holds the sections (for editors that add their own widgets).
    QWidget *areaScheda() const { return m_area; }

    // Hooks for the editors that need more than the family's rules.
    virtual void DopoCaricamento() {}
    virtual void DopoSvuota() {}
    // After "Nuovo" has cleared the card (a number or a date to propose).
    virtual void DopoNuova() {}
    // First thing in a save, before the required fields are read (a field being edited is
    // normalised here).
    virtual void PrimaDiSalvare() {}
    // Runs after the required fields pass and before the archive opens; false stops the save.
    virtual bool ControlliAggiuntivi() { return true; }

    void FormShow() override;

    // Connects a command or button of the card to a handler of the editor, guarded.
    template <class T> void Collega(const QString &nome, void (T::*gestore)())
    {
        collegaComando(nome, [this, gestore] { (static_cast<T *>(this)->*gestore)(); });
    }

    // The same for a handler that is not a member function.
    void collegaComando(const QString &nome, std::function<void()> f);

    // The access message with the dialog type of command c.
    void mostraAccesso(Comando c);

private:
    void costruisci();
    void messaggio(Messaggi::Tipo tipo, const QString &testo);
    void svuotaScelte();
    void fuocoSulPrimo();
    void impostaPosizione(qint64 k);

    Descrizione m_descr;
    QWidget *m_area = nullptr;
    QLabel *m_lblPosizione = nullptr;
    QLabel *m_panInfo = nullptr;
};
