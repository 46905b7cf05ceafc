#pragma once

#include "reports/ModelloReport.h"
#include "reports/Report.h"
#include "ui/Dialogo.h"
#include "ui/DisegniDialoghi.h"
#include "ui/UscitaReport.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class AreaLogo;
class QLabel;
class QPushButton;
class QWidget;

// The small window that prints, previews or exports to PDF one document filled from the
// window that opened it (a job sheet, a quote): a white panel whose pictures explain the
// operation, "Annulla" at the bottom left, the action button at the bottom right, the company
// logo read anew at every showing, and the template filled afresh at every press of the action
// button.
//
//     TfrmStampaPrev_PB::TfrmStampaPrev_PB(QWidget *p)
//         : FinestraDocumento(Documento(Azione::Stampa, " Stampa preventivo", "Stampa",
//                                       "Stampa su carta il preventivo ...",
//                                       "Premere Stampa per stampare oppure Annulla ...",
//                                       ModelloPreventivo, CompilaPreventivo), p) {}
class FinestraDocumento : public Dialogo
{
    Q_OBJECT
public:
    enum class Azione {
        Stampa,    // print through the print dialog, then close (also when it is cancelled)
        Anteprima, // show the preview window, then close
        Pdf        // write the file, ask, and close once it is handed to the desktop
    };

    // A picture of the white panel. Consecutive drawings stand side by side in one row.
    struct Figura {
        enum class Tipo {
            Nota,    // the information sign beside a heading and a sentence
            Disegno, // drawings alone
            Quadro,  // heading, sentence, drawings and a closing sentence as one picture
            Barra    // the thin gradient bar
        };
        Tipo tipo = Tipo::Nota;
        QString nome;
        QString titolo; // the heading, bold
        QString testo;  // under the heading
        QList<DisegniDialoghi::Uscita> disegni;
        QString invito; // under the drawings: which button to press
    };

    struct Descrizione {
        Azione azione = Azione::Stampa;
        QString titolo;             // the caption, leading blank included
        QString testoAzione;        // "Stampa", "Mostra anteprima", "Crea PDF"
        QString filePdf;            // for Azione::Pdf: the file's name in the program folder
        OpzioniAnteprima anteprima; // for Azione::Anteprima: how the preview opens
        QSize area{364, 287};
        int larghezzaPulsanti = 137; // both buttons, against the window's sides
        // Where the panel and the buttons lie, when the window gives it. Empty: the panel 18
        // pixels in from the sides and the top, the buttons 18 from the bottom and 10 below it.
        QRect sfondo;
        QRect pulsanteAnnulla;
        QRect pulsanteAzione;
        QList<Figura> pannello; // the white panel's pictures, top to bottom
        std::function<ModelloReport()> modello;
        // Fills the template from the calling window; the template's "imgLogo" already holds
        // the window's logo. Preparing is left to the window.
        std::function<void(Report &documento)> compila;
    };

    // How a document fills from the window that opens it, as data. Each text of the template
    // is a chain of captions, each followed by the trimmed text of a control read by name; a
    // copy shows the control of its own name alone; a block of rows copies the controls of the
    // same names row by row, an empty row staying an empty line. Values go in as they are: a
    // brace or bracket typed by the user stays literal.
    //
    //     {"frmPreventiviBrevi",
    //      {{"txtNumFatt", {{"Preventivo n. "}}},
    //       {"txtCittaCliente", {{"", "txtCapCliente"}, {" "}, {" ", "txtProvCliente"}}},
    //       {"txtIvaCliente", {{"P.IVA: "}}, true}},
    //      {"txtCliente", "txtRiferimenti"},
    //      {"txtQuant", "txtDesc"}, 30}
    struct Compilazione {
        struct Pezzo {
            QString prefisso;
            QString controllo; // empty: the control named as the text
        };
        struct Campo {
            QString memo;
            QList<Pezzo> pezzi;
            bool soloSePieno = false; // the text stays empty when all its controls are
        };
        QString finestra; // the registered window read when the fill is given none
        QList<Campo> campi;
        QStringList copie;
        QStringList colonne; // "txtQuant" with righe 20: "txtQuant01" to "txtQuant20"
        int righe = 0;

        // Writes every text of the table, the empty ones too, and turns the page upright.
        void Compila(Report &documento, QWidget *chiamante = nullptr) const;
    };

    // The panel of an action: its heading, what it does (spiegazione), the document's figure
    // and the device, and which button to press (invito).
    static QList<Figura> Pannello(Azione azione, const QString &titolo, const QString &spiegazione,
                                  const QString &invito);

    // A document window's description: the panel's heading is the caption without its leading
    // blank.
    static Descrizione Documento(Azione azione, const QString &titolo, const QString &testoAzione,
                                 const QString &spiegazione, const QString &invito,
                                 std::function<ModelloReport()> modello,
                                 std::function<void(Report &documento)> compila);

    explicit FinestraDocumento(Descrizione descrizione, QWidget *proprietario = nullptr);

    QLabel *shpSfondo;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;
    AreaLogo *imgLogo; // hidden: the logo as loaded
    AreaLogo *imgTemp; // hidden: the built-in logo

    // The document of the last press of the action button, filled and prepared.
    const Report &repDocumento() const { return m_documento; }

    void btnStampaClick();

protected:
    void FormShow() override;

private:
    void RiempiPannello();
    // Fills a fresh copy of the template and prepares it.
    void Compila();

    Descrizione m_descr;
    Report m_documento;
};
