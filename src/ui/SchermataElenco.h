#pragma once

#include "common/Elenchi.h"
#include "ui/Dialogo.h"

#include <QPixmap>
#include <QString>
#include <QVector>
#include <functional>

class ListaRighe;
class QLabel;
class QLineEdit;
class QPushButton;
class Scheda;
class Tracciato;

// An archive seen as a list: its file in the program folder, its record layout and the line
// each record gives.
struct ArchivioElenco {
    QString file; // "Clienti.pro"
    const Tracciato *tracciato = nullptr;
    std::function<QString(const Scheda &)> riga;
};

// Hands the record behind the selected line to carica: the record of the last listed line
// (in archive order) equal to the selected one. When that record no longer gives the line
// (the archive changed meanwhile), every record of the archive whose line equals it, in file
// order, so the last one stays. False when no line is selected or the archive fails; what
// carica received before a failure stays.
bool RichiamaScheda(const ArchivioElenco &archivio, const ListaRighe &lista,
                    const std::function<void(const Scheda &, qint64 posizione)> &carica);

// The controls of the list and search forms that show a list: the two instruction lines,
// the find box with its button, the list, the double-click line and the two buttons.
struct BloccoElenco {
    QLabel *lblRigo01, *lblRigo02, *lblRigo03;
    QLabel *imgTrova;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    ListaRighe *lstRecords;
    QPushButton *btnChiudi, *btnStampa;
};
// Built inside pannello (862 wide), from its top; the buttons end 465 units lower.
BloccoElenco CreaBloccoElenco(QWidget *pannello);
// The header picture of a form, 862 x 80.
QLabel *CreaIntestazione(QWidget *modulo, const QPixmap &immagine);
// Light grey to white, the background of the list and search forms.
void SfondoElenco(QWidget *modulo);

// What a record does for a list form.
enum class Condizione { Si, No, Illeggibile };

// The lines of the records of an archive that meet condizione (every record when it is
// empty), in file order, each with its record's position. A record that cannot be read, or
// that condizione finds unreadable, is left out and the scan goes on; illeggibili says some
// were, inaccessibile that the archive could not be opened (nor created) at all.
struct ElencoLetto {
    QVector<RigaElenco> righe;
    bool illeggibili = false;
    bool inaccessibile = false;
};
ElencoLetto LeggiElenco(const ArchivioElenco &archivio,
                        const std::function<Condizione(const Scheda &)> &condizione);

// One list form: its archive, which records it lists, how, and where a double-click loads.
struct ParametriElenco {
    QString titolo; // the caption
    ArchivioElenco archivio;
    std::function<Condizione(const Scheda &)> condizione;
    bool ordinato = true;
    QString titoloStampa;
    QString editor; // the registered window a double-click loads the record into
    // How a record is loaded; by default into editor, every field and lblPosizione.
    std::function<void(const Scheda &, qint64 posizione)> carica;
    QPixmap intestazione;
    // The warning when some records could not be read; empty: the pattern's own.
    QString avvisoIlleggibili;
};

// The list form: the records of one archive that meet one condition, one line each, with
// find-next, print and a double-click that loads the record into its editor.
class TSchermataElenco : public Dialogo
{
    Q_OBJECT
public:
    TSchermataElenco(QWidget *proprietario, ParametriElenco parametri);

    const ParametriElenco &Parametri() const { return m_parametri; }

    QLabel *imgIntestazione;
    QLabel *lblRigo01, *lblRigo02, *lblRigo03;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnChiudi, *btnStampa;
    ListaRighe *lstRecords;

    // Reads the archive and lists the records that meet the condition. Records that cannot
    // be read are left out and the user is told once.
    void RiempiElenco();
    void btnTrovaClick();
    void btnStampaClick();
    // Loads the record behind the selected line and closes the form, whatever happened.
    void lstRecordsDblClick();
    // The load alone; false when nothing was loaded.
    bool CaricaSelezionata();

protected:
    void FormShow() override;
    void done(int r) override;

private:
    ParametriElenco m_parametri;
};
