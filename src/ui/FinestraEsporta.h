#pragma once

#include "common/EsportaExcel.h"
#include "ui/Dialogo.h"
#include "ui/GrigliaCelle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class ImmagineCliccabile;
class QLabel;
class Tracciato;

// The export window every archive has: the archive in a grid, filled when the window is
// shown, and the export command that writes the grid (not the archive) as a spreadsheet file
// under a fixed name in the program folder. A member gives its table of columns, its archive
// and file, and the help it opens; optionally which records it shows (the reader), where its
// archive is, how column "N." counts, a column the rows are sorted by, and how many empty rows
// a grid with nothing to show keeps.
class FinestraEsporta : public Dialogo
{
    Q_OBJECT
public:
    static constexpr int kRigheProgetto = 10;

    struct Colonna {
        QString intestazione; // grid header
        QString testata;      // head written to the file; empty: the grid header
        int larghezza;        // written into the file's head cell
        QStringList campi;    // record fields shown, trimmed, joined by one blank
        bool solaLettura = true;
        int larghezzaFile = 0; // written into the file's head cell when not 0
        Allineamento allineamento = Allineamento::Sinistra; // of the file's data cells
        // Builds the cell from the trimmed values of campi, in order, when the fields are not
        // simply joined by one blank ("Data: " + date + "  Prezzo: " + price).
        std::function<QString(const QStringList &valori)> componi;
    };

    // What column "N." shows: the record's position in the archive, or the row's place among
    // the records shown (1, 2, 3 ... in archive order, moving with its row when sorted).
    enum class Numerazione { Posizione, Progressivo };

    // What reading one record gave: a grid row, a record the member leaves out, or a record
    // whose values cannot be read (skipped and reported once).
    enum class Lettura { Riga, Esclusa, Illeggibile };
    using LettoreRecord = std::function<Lettura(const char *record, QStringList &valori)>;

    struct Definizione {
        QString nome;     // window name, "frmExpClienti"
        QString titolo;   // caption
        QString archivio; // archive file in the program folder, "Clienti.pro"
        // Where the archive is when the calling window names it (a year's archive); asked
        // each time the grid is filled. Empty: archivio in the program folder.
        std::function<QString()> percorsoArchivio;
        const Tracciato *tracciato = nullptr;
        QString file;   // "Clienti.xls"
        QString foglio; // sheet name
        QList<Colonna> colonne;
        // Optional: values of one record; by default each column's fields from tracciato.
        LettoreRecord lettore;
        // Optional: which records the grid shows, asked before the record is read into cells
        // (Riga: shown; Esclusa: left out; Illeggibile: skipped and reported once).
        std::function<Lettura(const char *record)> filtro;
        Numerazione numerazione = Numerazione::Posizione;
        // The grid column (0 is "N.") the rows are sorted by with OrdinaGriglia once filled;
        // -1 keeps archive order.
        int colonnaOrdine = -1;
        int righeProgetto = kRigheProgetto; // empty rows of a grid with nothing to show
        QString guida;                      // the help text the help command opens
    };

    FinestraEsporta(QWidget *proprietario, Definizione definizione);

    GrigliaCelle *grdRecords;
    ImmagineCliccabile *cmdEsporta;
    ImmagineCliccabile *cmdGuida;
    ImmagineCliccabile *cmdEsci;
    QLabel *panInfo;

    const Definizione &definizione() const { return m_def; }
    QString PercorsoFile() const; // program folder + the member's file

    void cmdEsportaClick();
    void cmdGuidaClick();

    // The file's content as the export writes it from the grid as it stands.
    QByteArray ContenutoGriglia() const;
    // The cells of columns 1 to n of every grid row, as they stand.
    QVector<QStringList> RigheGriglia() const;

    static QString DomandaEsportazione();
    static QString DomandaApertura();
    static QString ErroreEsportazione();
    static QString AvvisoSchedeIlleggibili();

protected:
    void FormShow() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    // The archive the grid shows: the definition's provider, or the member's file in the
    // program folder.
    virtual QString PercorsoArchivio() const;

    // The archive's rows in file order, with the numbers of column "N." as the definition
    // numbers them. Unreadable records are skipped and the scan goes on; illeggibili says
    // some were. Rows read through the record layout come packed (the bytes of the fields
    // the columns show, row r from inizi[r] in dati), rows of a member's own reader as texts.
    struct ArchivioLetto {
        QVector<QStringList> righe;
        QByteArray dati;
        QVector<qsizetype> inizi;
        QVector<int> numeri;
        bool illeggibili = false;
        bool inaccessibile = false; // an existing archive that could not be opened at all
    };
    ArchivioLetto LeggiArchivio() const;

    // Tells the user once what the scan could not read. An archive that could not be opened
    // at all gets the access message, and the export then writes nothing, so an empty grid
    // never replaces a good spreadsheet file.
    void SegnalaLettura(const ArchivioLetto &lette);

    // Fills the grid from LeggiArchivio(), sorted by the definition's column, and tells the
    // user once about unreadable records.
    virtual void RiempiGriglia();

    // Sorts rows and numbers together by grid column colonna (0 is "N.") with OrdinaGriglia.
    static void OrdinaRighe(QVector<QStringList> &righe, QVector<int> &numeri, int colonna);

    // Moves the rows of lette into the grid, with the numbers of column "N."; its flags stay.
    // With no row the grid keeps its empty design rows.
    void MostraRighe(ArchivioLetto &lette);

private:
    QVector<ColonnaExcel> ColonneFile() const;

    // The fields each column shows, resolved once from the record layout.
    struct Impaccatura;
    std::shared_ptr<const Impaccatura> m_impaccatura;

    Definizione m_def;
    bool m_inaccessibile = false;
};
