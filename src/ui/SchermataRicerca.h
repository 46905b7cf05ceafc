#pragma once

#include "ui/ChiaveChiamante.h"
#include "ui/SchermataConElenco.h"

#include <QList>
#include <QPixmap>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Scheda;
class Tracciato;

// One criterion of a search form: its edit, its caption and the record field it searches.
struct CriterioRicerca {
    QString controllo; // "txtCognome"
    QString etichetta; // "Cognome Cliente:"
    QString campo;     // "Cognome"
};

// Key-table rows name the values of the chosen record: a field name ("Cognome") is its
// trimmed text, two names joined by "+" ("Cognome+Nome") the two trimmed texts joined by one
// blank, kValorePosizione the record's position in the archive.
inline const QString kValorePosizione = QStringLiteral("#Posizione");

// The row of a key that loads a whole record into its editor: every field into the control
// its layout names, and lblPosizione.
VoceChiave VoceScheda(const QString &chiave, const QString &finestra, const Tracciato &t);

// The value named nome of a record (see above).
QString ValoreScheda(const Scheda &s, qint64 posizione, const QString &nome);

// Writes the record into the windows of the rows whose key equals the trimmed chiave. A row
// that writes lblPosizione loads a whole record: its window hears of it as after
// CaricaScheda(). True when some row matched.
bool ScriviSchedaPerChiave(const QString &chiave, const QList<VoceChiave> &tabella, const Scheda &s,
                           qint64 posizione);

// One search form: its archive and line, its ten criteria, its print title, its caller keys.
struct ParametriRicerca : ParametriSchermata {
    QList<CriterioRicerca> criteri; // in the order of the Return ring
    QList<VoceChiave> chiavi;
    // The count sentence after a search: this text, the number of lines, " schede.".
    QString fraseConteggio = QStringLiteral("Il presente riepilogo contiene ");
    // A double-click writes the record by caller key and closes the form; forms that act on
    // the selected line through their own buttons switch it off.
    bool caricaConDoppioClic = true;
};

// The search form: a criteria panel, then, for the rest of the form's life, the sorted list
// of the records found, with find-next, print and a double-click that writes the chosen
// record into the window the caller key names.
class TSchermataRicerca : public TSchermataConElenco
{
    Q_OBJECT
public:
    TSchermataRicerca(QWidget *proprietario, ParametriRicerca parametri);

    const ParametriRicerca &Parametri() const { return m_parametri; }

    // Criteria panel.
    QWidget *panAvvio;
    QList<QLineEdit *> txtCriteri;
    QPushButton *btnCerca, *btnAnnulla;
    QLabel *lblConta, *lblAttendere;
    // Result panel: the list block and the count.
    QWidget *panContainer;
    QLabel *lblTrovate;

    QLineEdit *Criterio(const QString &controllo) const;

    // Lists every record whose filled criteria all match; false (after the message) when the
    // archive cannot be read, the criteria panel staying in front.
    bool CercaInArchivio();
    // Writes the record behind the selected line by caller key; false when nothing was
    // written.
    bool CaricaSelezionata() override;

protected:
    const ParametriSchermata &Comuni() const override { return m_parametri; }
    void FormShow() override;
    void done(int r) override;

private:
    ParametriRicerca m_parametri;
};
