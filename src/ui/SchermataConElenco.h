#pragma once

#include "common/Elenchi.h"
#include "ui/Dialogo.h"

#include <QPixmap>
#include <QString>
#include <functional>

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
    void btnStampaClick();
    // Hands the record behind the selected line over and closes the form, whatever happened.
    void lstRecordsDblClick();
    // The hand-over alone; false when nothing was loaded or written.
    virtual bool CaricaSelezionata() = 0;

protected:
    TSchermataConElenco(QWidget *proprietario, const ParametriSchermata &parametri);

    // The member's parameters; not to be called from the constructor.
    virtual const ParametriSchermata &Comuni() const = 0;

    // Builds the list block in a new panel named nome under the header, and wires it (the
    // double-click only when the form loads the selected line that way).
    QWidget *CreaPannelloElenco(const QString &nome, bool caricaConDoppioClic = true);

    // RichiamaScheda over the form's archive and list.
    bool RichiamaSelezionata(const std::function<void(const Scheda &, qint64)> &carica);

    void done(int r) override;
};
