#pragma once

#include "ui/Comportamenti.h"
#include "ui/LogicaScheda.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;

// A block of item rows, described once as a table of columns and built for any number of
// rows: the grid of widgets (column titles, one line per row, controls named after their
// column with the row number as two digits, "txtQuant07"), the field table the record logic
// takes (behaviours, and a Return chain that runs along one row and stops on its last field),
// the hints of the row controls and the picture buttons of each row. With pages the rows are
// split into panels of a few rows, one shown at a time; a page may carry its own strip of
// arrow pictures that step to the neighbouring pages.
//
//     BloccoRighe blocco(pannello, ColonneLavoro(), 20);
//     d.campi << blocco.campi(); // after the header's own fields
class BloccoRighe
{
public:
    enum class Tipo {
        Numero,   // the row's number "7." (a label, "lblNum07")
        Campo,    // a line edit, in the row's Return chain
        Casella,  // a check box without caption; the chain ends on it when it is last
        Pulsante, // a picture button; clicked() calls the block's handler with the row
        Valore,   // a read-only label the form computes (a row amount), not a field
    };

    struct Colonna {
        QString prefisso; // "txtQuant": the controls are txtQuant01, txtQuant02, ...
        Tipo tipo = Tipo::Campo;
        QString titolo; // column title above the rows ("Quant."), empty for none
        int larghezza = 60;
        Filtro filtro = Filtro::Nessuno;
        Normalizzatore normalizza = {};
        Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
        QString suggerimento;           // hint of every control of the column
        QString nomeCampo;              // how a warning names the column's field ("Quantità")
        bool evidenzia = false;         // the focus highlight of each of the column's fields
        std::optional<QFont> carattere; // the font of the column's controls; none: the form's
        QString campione; // the longest usual value: a field is never too narrow to show it

        // The columns every article row has: its number "lblNum", the VAT-exempt box "chkEs"
        // and the button "impMag" that imports an article from the warehouse.
        static Colonna NumeroRiga(int larghezza)
        {
            return {QStringLiteral("lblNum"), Tipo::Numero, QString(), larghezza};
        }
        static Colonna Esente(int larghezza)
        {
            Colonna c{QStringLiteral("chkEs"), Tipo::Casella, QStringLiteral("Es."), larghezza};
            c.suggerimento = QStringLiteral("Contrassegna come articolo esente da IVA.");
            return c;
        }
        static Colonna Magazzino(int larghezza)
        {
            Colonna c{QStringLiteral("impMag"), Tipo::Pulsante, QString(), larghezza};
            c.suggerimento = QStringLiteral("Importa i dati dell'articolo dal magazzino.");
            return c;
        }

        // An amount of the rows: decimal keys, n decimals on leaving, an empty field stays
        // empty and a text that is not a number becomes "0,00".
        static Colonna Importo(const QString &prefisso, const QString &titolo, int larghezza,
                               int decimali, Qt::Alignment allineamento, const QString &nome)
        {
            Colonna c{prefisso,
                      Tipo::Campo,
                      titolo,
                      larghezza,
                      Filtro::Decimali,
                      Normalizzatore::Importo(decimali, QString(), QStringLiteral("0,00")),
                      allineamento};
            c.nomeCampo = nome;
            return c;
        }
    };

    // How the rows are paged. Panels are named pannello + the page's number in two digits
    // ("grpPage01"); with arrows, each page starts with a strip: the back arrow
    // indietro + the page's letter ("imgIndietro_A"), the title strip, the forward arrow
    // avanti + letter. The first back and the last forward arrow are grey and do nothing;
    // every other one shows its page alone and focuses the first field fuoco of that page.
    // With arrows the column titles are repeated on every page.
    struct Pagine {
        int righe = 0;            // rows per page; 0: every row at once
        QString pannello;         // empty: "panPagina1", "panPagina2", ...
        QString indietro, avanti; // empty: no arrow strip
        QString suggerimentoIndietro, suggerimentoAvanti;
        QString titolo;     // the text of the title strip
        QString nomeTitolo; // the strip's object name + letter ("titProdotti_")
        QString fuoco;      // prefix of the field focused when an arrow shows a page
        std::optional<QFont> carattereTitoli; // the column titles' font; none: the form's, bold
        std::optional<QColor> coloreTitoli;   // none: the form's text colour
        // none: each title aligned as its column's text (centred over boxes and pictures)
        std::optional<Qt::Alignment> allineamentoTitoli;
    };

    // Builds the rows inside parent (which receives a layout).
    BloccoRighe(QWidget *parent, const QList<Colonna> &colonne, int righe, int righePerPagina = 0);
    BloccoRighe(QWidget *parent, const QList<Colonna> &colonne, int righe, const Pagine &pagine);

    // "txtQuant" and 7 give "txtQuant07".
    static QString Nome(const QString &prefisso, int riga);

    int righe() const { return m_righe; }
    const QList<Colonna> &colonne() const { return m_colonne; }

    // The record logic's fields, row by row, column by column: a row is a chain from its first
    // field to its last, which stops Return (a check box included). Numbers and buttons are
    // not fields. The static forms serve a form's description before its widgets exist.
    static QList<LogicaScheda::CampoScheda> Campi(const QList<Colonna> &colonne, int righe);
    QList<LogicaScheda::CampoScheda> campi() const { return Campi(m_colonne, m_righe); }
    // The hints of the columns and, with pages that have arrows, of the active arrows.
    static QList<Suggerimento> Suggerimenti(const QList<Colonna> &colonne, int righe);
    static QList<Suggerimento> Suggerimenti(const QList<Colonna> &colonne, int righe,
                                            const Pagine &pagine);
    QList<Suggerimento> suggerimenti() const { return Suggerimenti(m_colonne, m_righe, m_pagina); }
    // The number fields of the block with the names a warning gives them (columns with a
    // normaliser), for the save's check that each fits its record field.
    static QList<LogicaScheda::Numerico> Numerici(const QList<Colonna> &colonne, int righe);
    // The block's own surfaces (its frame, the titles, the row numbers): hovering them
    // empties the hint bar.
    QStringList sfondi() const;

    // How a warning names the field of a control of the block ("Quantità della riga 7");
    // empty for a control that is not the block's.
    static QString NomeCampo(const QList<Colonna> &colonne, int righe, const QString &controllo);
    // The row (1..righe) of a control of the block; 0 for any other control.
    static int Riga(const QList<Colonna> &colonne, int righe, const QString &controllo);

    // The handler of the picture buttons of column prefisso: called with the row (1..righe).
    void collegaPulsanti(const QString &prefisso, std::function<void(int riga)> gestore);

    // Pages: how many, which one holds a row, and showing one (without moving the focus).
    int pagine() const;
    int paginaDellaRiga(int riga) const;
    void mostraPagina(int pagina);
    int paginaCorrente() const;
    // What an active arrow does: shows pagina and focuses its first field.
    void vaiAllaPagina(int pagina);
    // The letter of a page in its arrows' names: 0 gives "A".
    static QString Lettera(int pagina);

private:
    void costruisci(const Pagine &pagine);
    QWidget *strisciaFrecce(QWidget *pagina, int p);

    QList<Colonna> m_colonne;
    int m_righe;
    int m_perPagina;
    Pagine m_pagina;
    QWidget *m_parent;
    QStackedWidget *m_pagine = nullptr;
    QStringList m_sfondiPagine; // frames and title strips of the arrow strips
};
