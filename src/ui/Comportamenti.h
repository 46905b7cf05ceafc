#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QWidget;

// The field behaviours every form gives its input fields, declared as data: one row per
// field, attached with ApplicaComportamenti(). Each row names the control and its parameters;
// the same code serves every form.

// Key filters (key down). Return and Enter always move to the next control; Tab and Backtab
// always pass and move along the tab order.
enum class Filtro {
    Nessuno,  // CampoSuccessivo: Return moves on, every other key passes
    Cifre,    // FiltraTastiCifre: digits, Backspace, Delete, Left, Right; the rest is swallowed
    Decimali, // FiltraTastiDecimali: the same plus the comma
    InsiemeA, // FiltraCaratteri set A: & / < > € £, accented A E I O U, Ç ç Ñ ñ are swallowed
    InsiemeB, // FiltraCaratteri set B: set A and the degree sign °
    // The fleet editor's own set: set B with the control character U+0080 in place of €,
    // so the euro sign passes there.
    InsiemeFlotta,
    // The quote rows' own set: set A with the control character U+0080 in place of €.
    InsiemeA0080,
    Combo // FiltraTastiCombo: a value only from the list; Backspace and Delete empty the
          // whole text, Left and Right pass, every other key is swallowed
};

// Text rewrites of MaiuscoloInDigitazione.
enum class Trasformazione { Nessuna, Rifila, Maiuscolo, RifilaMaiuscolo };

// The exit normaliser of amount, whole-number and quantity fields (run after hiding the
// highlight).
struct Normalizzatore {
    enum class Tipo { Nessuno, Importo, Intero, Quantita, SoloCifre };
    Tipo tipo = Tipo::Nessuno;
    int decimali = 2; // Importo: at most this many decimals (2 or 4)
    QString seVuoto;  // Importo: what an empty field becomes ("0,00", or "" to stay empty);
                      // Intero: what an empty or unreadable field becomes ("0")
    QString seErrore; // Importo: what a text that is not a number becomes

    static Normalizzatore Importo(int n, const QString &vuoto, const QString &errore)
    {
        return {Tipo::Importo, n, vuoto, errore};
    }
    static Normalizzatore Intero(const QString &predefinito)
    {
        return {Tipo::Intero, 0, predefinito, predefinito};
    }
    // Up to 4 decimals in the shortest form; a blank field stays as it is.
    static Normalizzatore Quantita(const QString &errore)
    {
        return {Tipo::Quantita, 4, {}, errore};
    }
    // A text holding anything but the digits 0 to 9 becomes altrimenti (the empty text stays).
    static Normalizzatore SoloCifre(const QString &altrimenti)
    {
        return {Tipo::SoloCifre, 0, QString(), altrimenti};
    }
};

// How a field takes part in its form's Return ring, in table order.
enum class Invio {
    Segue,  // Return moves to the next member of the table; the table's last member closes
            // its ring
    Chiude, // the last member of its ring: Return goes back to the ring's first member
    Ferma,  // the end of a chain: Return leads nowhere (a row that ends on its check box)
    Fuori   // not in the ring: Return is left alone
};

// One field of a form's table.
struct CampoModulo {
    QString controllo;  // objectName of the QLineEdit or editable QComboBox
    QString successivo; // the control Return moves to; empty: Return is left alone
    Filtro filtro = Filtro::Nessuno;
    bool evidenzia = true; // EvidenziaCampo with the rectangle "eff" + name without prefix
    Trasformazione inDigitazione = Trasformazione::Nessuna; // after each keystroke that edits
    Trasformazione alRilascio = Trasformazione::Nessuna;    // on every key release
    Trasformazione inUscita = Trasformazione::Nessuna;      // on leaving, after the highlight
    bool azzeraScelta = false;                              // AzzeraSceltaCombo on entry
    Normalizzatore normalizza = {};                         // on leaving
    int capacita = 0;           // longest text typing may produce; 0: no limit. Text set by code is
                                // never cut (so no setMaxLength).
    Invio invio = Invio::Segue; // read by ConcatenaInvio(), when successivo is empty
    Qt::Alignment allineamento = {}; // the text's alignment; empty: the control's own
};

// Fills the empty successivo of each row from its invio, in table order: a ring (or chain)
// starts at the first member and after every Chiude or Ferma; Fuori rows are skipped. Check
// boxes may be members like any field.
void ConcatenaInvio(QList<CampoModulo> &campi);

// Attaches the behaviours of each row to the control of that name inside modulo. A missing
// highlight rectangle is created beside its field. Controls that do not exist are skipped
// with a warning.
void ApplicaComportamenti(QWidget *modulo, const QList<CampoModulo> &campi);

// One control with a hint sentence (MostraSuggerimento).
struct Suggerimento {
    QString controllo;
    QString frase;
};

// Hints: moving the mouse over a listed control writes its sentence into the form's hint
// bar (the QLabel "panInfo"); moving it over the form itself or one of the background
// objects named in sfondi empties the bar; anything else (input fields) leaves it alone.
void ApplicaSuggerimenti(QWidget *modulo, const QList<Suggerimento> &suggerimenti,
                         const QStringList &sfondi);

// ChiudiModulo: a click on pulsante closes its window (a modal dialog ends, an application
// window runs its close handler).
void ChiudiModulo(QAbstractButton *pulsante);

// An editable combo as the forms need it: free text, nothing inserted into the list on
// Return, no completer. ApplicaComportamenti() does this to every combo in its table.
void ComboModificabile(QComboBox *combo);

// The pieces, for forms that handle a field by hand and for tests.
bool CarattereBloccato(QChar c, Filtro insieme);      // set A, B or fleet membership
bool TastoAmmesso(Filtro filtro, const QKeyEvent &e); // false: the filter swallows the key
bool TastoInvio(const QKeyEvent &e);                  // Return or Enter ("13")
QString Trasforma(const QString &testo, Trasformazione t);
// Text pasted or dropped into a field with this filter, as typing it key by key would leave
// it: characters the filter swallows are dropped; line breaks and other control characters,
// which typing cannot produce, become blanks where the filter admits a blank.
QString FiltraTestoIncollato(const QString &testo, Filtro filtro);
