#pragma once

#include "ui/SchermataRicerca.h"

#include <functional>

class QDialog;

// The key table of an editor's item rows: for each row n of 1..righe the key prefisso + n in
// two digits writes the article's trimmed Codice, Descrizione and Prezzo into the controls
// codice + nn, descrizione + nn and prezzo + nn of the window finestra.
QList<VoceChiave> ChiaviRigheArticolo(const QString &prefisso, int righe, const QString &finestra,
                                      const QString &codice, const QString &descrizione,
                                      const QString &prezzo);

// The row opener of an editor's import buttons: a picker made by crea, owned by editor, with
// the key prefisso + riga in two digits and, when the row's quantity is not blank, that
// quantity trimmed in txtQuant; shown modally and freed. Nothing is read back.
void ApriMagazzinoRiga(QWidget *editor, const std::function<QDialog *(QWidget *)> &crea,
                       const QString &prefisso, int riga, const QString &quantita);

// One article picker: its caption, header picture and caller keys.
struct ParametriPrelievo {
    QString titolo = QStringLiteral(" Importa articoli da magazzino");
    QList<VoceChiave> chiavi;
    QPixmap intestazione;
};

// The picker of an editor's item rows: the key table of ChiaviRigheArticolo and the header
// picture, whose line says where the articles go ("nel preventivo").
ParametriPrelievo PrelievoRighe(const QString &prefisso, int righe, const QString &finestra,
                                const QString &codice, const QString &descrizione,
                                const QString &prezzo, const QString &destinazione);

// The article picker of the item rows: a search of Magazzino.pro whose result list shows an
// article on a click, and two imports that write the article into the row the caller key
// names, one of them first drawing the quantity from the article's stock in the archive.
// Nothing is written when an import stops at a warning; the row is filled only after its
// draw-down, when one was asked for.
class TSchermataPrelievo : public TSchermataRicerca
{
    Q_OBJECT
public:
    TSchermataPrelievo(QWidget *proprietario, const ParametriPrelievo &parametri);

    // The caller keys the imports write by.
    const QList<VoceChiave> &Chiavi() const { return m_chiavi; }

    QLabel *lblCodice, *lblDescrizione, *lblGiacenza;
    QLabel *lblCosto, *lblValore, *lblPosizione; // hidden
    QLineEdit *txtQuant;
    QPushButton *btnAggiorna, *btnNonAggiornare;

    // Shows the article behind the selected line; nothing changes when there is none.
    void lstRecordsClick();
    // Import with the draw-down, and without it. Each closes the picker when done.
    void btnAggiornaClick();
    void btnNonAggiornareClick();

    // The messages of the imports.
    static QString MessaggioSelezione();
    static QString MessaggioQuantitaEccessiva();
    static QString MessaggioQuantitaNegativa();
    static QString MessaggioQuantitaIlleggibile();
    static QString MessaggioGiacenzaIlleggibile();
    static QString MessaggioRisultatoTroppoLungo();
    static QString MessaggioSchedaCambiata();

private:
    // The article behind the selected line and its position; false, with its message, when
    // there is none (nothing selected, the archive failed, the article is gone).
    bool articoloSelezionato(Scheda &articolo, qint64 &posizione);
    void scriviRiga(const Scheda &articolo);
    // The caller key names a row whose window and controls all exist.
    bool rigaPresente();

    QList<VoceChiave> m_chiavi;
};
