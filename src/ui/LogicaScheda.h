#pragma once

#include "common/Tracciato.h"
#include "ui/Comportamenti.h"
#include "ui/Messaggi.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QWidget;

// The record logic of an archive editor, whatever its layout: navigation, new, duplicate,
// save, clearing, the record's fields to and from the controls the record layout names, the
// required fields, the position label lblPosizione, the access message of each command, the
// archive's path and the field behaviours (key filters, rewrites, normalisers, the Return
// ring, the tab order, the hints).
//
// A form inherits it beside its widget class and hands over itself as the form:
//
//     class TfrmLavoro : public Finestra, public LogicaScheda
//     TfrmLavoro() : LogicaScheda(this, Regole()) { ...build the widgets...; Attiva(); }
//
// Attiva() attaches everything to the widgets that exist by then: call it once the form has
// built them. It runs again, harmlessly, on every showing and command, so a widget made later
// is still reached. The record controls the form never shows are listed in the description's
// nascosti and become hidden labels; any other name of the description without a widget is a
// fault of the description (NomiSenzaControllo(), warned about in a debug build).
class LogicaScheda
{
public:
    // One field of the form: its control and behaviours. The table order is the Return ring
    // and the tab order.
    struct CampoScheda {
        QString controllo; // "txtCognome", "chkEs01"
        Filtro filtro = Filtro::Nessuno;
        Trasformazione inDigitazione = Trasformazione::Nessuna;
        Trasformazione alRilascio = Trasformazione::Nessuna;
        Trasformazione inUscita = Trasformazione::Nessuna;
        bool azzeraScelta = false; // AzzeraSceltaCombo on entry
        Normalizzatore normalizza = {};
        bool evidenzia = true;           // the highlight rectangle while focused
        Qt::Alignment allineamento = {}; // empty: the control's own
        int capacita = -1; // longest typed text; -1: the record field's capacity, 0: no limit
        // Place in the Return ring. Unset: in the ring, except check boxes, which are left
        // without behaviours.
        std::optional<Invio> invio;
        // Where Return goes when that is not the next member of the table (a ring whose
        // members are not adjacent in the tab order); empty: the table decides.
        QString successivo;
    };

    // A required field: tested on its trimmed text, in table order, before the archive opens.
    struct Obbligatorio {
        QString controllo;
        QString messaggio; // the warning shown when it is empty
        // The family's warning: "Attenzione: per salvare la scheda è necessario indicare "
        // followed by cosa ("la data del preventivo.").
        static Obbligatorio Indicare(const QString &controllo, const QString &cosa);
    };

    // A number whose text must reach its record field whole: a save refuses it with a warning
    // naming the field when cutting it to the field's capacity would change its value.
    struct Numerico {
        QString controllo;
        QString nome; // the field as the user reads it ("Importo totale")
    };

    // The commands that open the archive, each with its own access-message dialog type.
    enum class Comando { Primo, Indietro, Avanti, Ultimo, Salva, Duplica, Nuova };

    // The archive's path, from the form (a year's archive named in a hidden label).
    using Percorso = std::function<QString(const QWidget *modulo)>;

    struct Descrizione {
        const Tracciato *tracciato = nullptr;
        QString archivio;  // file name in the program folder ("Clienti.pro")
        Percorso percorso; // set: the path comes from here instead
        QList<CampoScheda> campi;
        QString primoCampo; // focus on show, new and duplicate
        QList<Obbligatorio> obbligatori;
        QList<Numerico> numerici; // tested after ControlliAggiuntivi()
        QList<Suggerimento> suggerimenti;
        QStringList sfondi; // objects whose hover empties the hint bar
        // Record controls the form does not build: hidden labels made by Attiva() (attachment
        // slots, values a dialog writes in). lblPosizione is the family's own and always made.
        QStringList nascosti;
        QHash<Comando, Messaggi::Tipo> accesso; // missing: error
        bool svuotaSceltaAllaMostra = false;    // showing also clears the combos' selection
        bool conDuplica = true;
        // Record controls that clearing leaves as they are (defaults kept across cards).
        QStringList conservaInSvuota;
        // The notice of a save that appended a new record.
        QString messaggioAggiunta =
            QStringLiteral("La scheda corrente è stata inserita in archivio.");
        // Controls a duplicate empties: the attachments are never carried over.
        QStringList svuotaInDuplica = Allegati();
    };

    // The hidden labels of a record's three attachment slots: the files and their
    // descriptions.
    static QStringList Allegati()
    {
        return {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"),
                QStringLiteral("lblFile03"), QStringLiteral("lblDesc01"),
                QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
    }

    LogicaScheda(QWidget *modulo, const Descrizione &descrizione);
    virtual ~LogicaScheda();
    LogicaScheda(const LogicaScheda &) = delete;
    LogicaScheda &operator=(const LogicaScheda &) = delete;

    const Descrizione &logica() const { return m_logica; }

    // Attaches the behaviours, hints and the family's commands to the widgets built so far,
    // and makes the hidden labels of nascosti and lblPosizione when the form has none.
    void Attiva();

    // The names the description uses (record layout, field table, hidden list, required and
    // numeric fields, first field, hints, controls kept or emptied) with no widget in the form,
    // each once. Empty for a sound description once the form is built.
    QStringList NomiSenzaControllo() const;

    // The card operations.
    void NavigaArchivio(Comando freccia); // Primo, Indietro, Avanti or Ultimo
    void NuovaScheda();
    void SvuotaScheda();
    void SalvaScheda();
    void DuplicaScheda();
    // What showing the form does: an empty card with the focus on the first field.
    void AllaMostra();

    // The record as the form's controls would be saved.
    Scheda SchedaDaControlli() const;
    // The position in lblPosizione; 0 for a new card, -1 when the label holds no position.
    qint64 Posizione() const;
    // The archive's path: the description's provider, else the program folder and the file
    // name. A form may override it.
    virtual QString PercorsoArchivio() const;
    // A provider reading the archive's path from a control of the form (a hidden label).
    static Percorso PercorsoNelControllo(const QString &controllo);

    // The access message every editor of the family shows.
    static QString MessaggioAccesso();
    // The warning of a number too long for its field of capacita characters.
    static QString MessaggioNumeroLungo(const QString &nome, int capacita);
    // The warning of a date field whose text is not a calendar date.
    static QString MessaggioDataInesistente();

    QLabel *lblPosizione() const;
    QAbstractButton *comando(const QString &nome) const;

    // Called after a record was loaded into the form, by an arrow or by another window.
    void SchedaCaricata() { DopoCaricamento(); }

protected:
    // Hooks for the editors that need more than the family's rules.
    virtual void DopoCaricamento() {}
    virtual void DopoSvuota() {}
    // After "Nuovo" has cleared the card (a number or a date to propose).
    virtual void DopoNuova() {}
    // After a duplicate has passed its access check, before the focus moves and the notice.
    virtual void DopoDuplica() {}
    // First thing in a save, before the required fields are read (a field being edited is
    // normalised here).
    virtual void PrimaDiSalvare() {}
    // Right after PrimaDiSalvare(), before the required fields; false stops the save (a
    // computation that must run first and can refuse, having told the user why).
    virtual bool PrimaDeiControlli() { return true; }
    // Runs after the required fields pass and before the archive opens; false stops the save.
    virtual bool ControlliAggiuntivi() { return true; }
    // A save check refused the field controllo: called after the warning and before the focus
    // goes there (to show the part of the form that holds it).
    virtual void CampoRifiutato(const QString &controllo) { Q_UNUSED(controllo); }
    // Warns with testo, tells CampoRifiutato() and puts the focus on controllo.
    void rifiuta(const QString &controllo, const QString &testo);
    // The save's date check: false, refused with MessaggioDataInesistente(), when the text of
    // controllo (trimmed first when rifila) is not a calendar date.
    bool controllaData(const QString &controllo, bool rifila);
    // "Nuovo" of a numbered archive: the start read from the numbering file fileIni (section
    // sezione) goes to "lblInizio", the proposed number to controlloNumero and today's date to
    // controlloData; an archive that cannot be counted gets the access message instead.
    void proponiNumero(const QString &fileIni, const QString &sezione,
                       const QString &controlloNumero, const QString &controlloData);

    // Connects a command or button of the form to a handler of the editor, guarded.
    template <class T> void Collega(const QString &nome, void (T::*gestore)())
    {
        collegaComando(nome, [this, gestore] { (static_cast<T *>(this)->*gestore)(); });
    }

    // The same for a handler that is not a member function.
    void collegaComando(const QString &nome, std::function<void()> f);

    // The access message with the dialog type of command c.
    void mostraAccesso(Comando c);

    QWidget *modulo() const { return m_modulo; }

    // More objects of the form's layout whose hover empties the hint bar (before Attiva()).
    void aggiungiSfondi(const QStringList &nomi) { m_logica.sfondi << nomi; }

private:
    void messaggio(Messaggi::Tipo tipo, const QString &testo);
    void svuotaScelte();
    void fuocoSulPrimo();
    void impostaPosizione(qint64 k);
    QList<CampoModulo> comportamenti() const;

    QWidget *m_modulo;
    Descrizione m_logica;
    QSet<QString> m_attivati;           // fields, hints and commands already attached
    QList<QPointer<QLabel>> m_nascoste; // hidden labels made for nascosti and lblPosizione
    bool m_sfondiApplicati = false;
    bool m_nomiVerificati = false; // the debug build's check of the names ran
    int m_campiInOrdine = -1;      // table widgets the tab order was last set for
};
