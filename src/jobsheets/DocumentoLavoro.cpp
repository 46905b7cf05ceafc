/*
 * Builds the job-sheet report template in millimetre coordinates and fills it from the editor.
 * Modello starts from an empty template and places the logo. It then draws the shared header
 * blocks with Testata, followed by either Intervento for the plain variants or Righe for the
 * detailed one; both close with Piede. Every drawing step goes through the local Disegno helper,
 * which fixes memo heights and font sizes and derives element names from a prefix and a section
 * name. Compila fills memos by name through Tabella and then stamps the footer, and Finestra wraps
 * both as deferred calls in a document-window description.
 */
#include "jobsheets/DocumentoLavoro.h"

#include "common/Ambiente.h"
#include "common/Date.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "reports/DisegnoModello.h"
#include "reports/Report.h"

#include <QDateTime>

#include <vector>

namespace DocumentoLavoro
{

namespace
{

const QColor kAcciaio(0xB0, 0xC4, 0xDE); // light steel blue
const QColor kLavanda(0xE6, 0xE6, 0xFA); // lavender
const QColor kOro(0xFF, 0xD7, 0x00);     // gold
constexpr double kLarghezza = 188;       // title bars and boxes
constexpr double kBarra = 5.8;

// Gives two-digit, zero-padded text for element names: 1 gives "01" and 20 gives "20". The width
// is only a minimum, so 100 would give three digits.
QString Due(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The job sheet's own shorthands: memos stand 4.6 mm high in 9 pt and 4 mm in 8 pt, captions
// as high as their size needs, and the coloured title bars over the sections.
class Disegno : public DisegnoModello
{
public:
    using DisegnoModello::DisegnoModello;

    // There are only two sizes: grande picks 4.6 mm high and 9 pt, otherwise 4 mm and 8 pt. Bold
    // and alignment pass through unchanged.
    void Memo(const QString &nome, double x, double y, double w, bool grande = false,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, bool grassetto = false)
    {
        DisegnoModello::Memo(nome, {x, y, w, grande ? 4.6 : 4.0}, grande ? 9 : 8, grassetto, a);
    }
    void Fisso(const QString &nome, const QString &testo, double x, double y, double w,
               double punti, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
    {
        // The height scales with the size: the point size in millimetres times 1.3, so a 9 pt
        // signature title stands taller than an 8 pt caption. Captions are never bold.
        DisegnoModello::Fisso(nome, testo, {x, y, w, ElementoReport::MmDiPunti(punti) * 1.3}, punti,
                              false, a);
    }
    // A title bar, its text centred in 9 pt.
    void Barra(const QString &nome, const QString &testo, double x, double y, double w,
               const QColor &colore)
    {
        // Names are derived, so Barra("Cliente", …) creates "shpCliente" and "titCliente". Two
        // bars given the same name would produce elements with identical names.
        Riquadro(QStringLiteral("shp") + nome, {x, y, w, kBarra}, colore);
        // The text is lowered 0.6 mm so that its 4.6 mm box ends at 5.2 mm, inside the 5.8 mm bar.
        DisegnoModello::Fisso(QStringLiteral("tit") + nome, testo, {x, y + 0.6, w, 4.6}, 9, false,
                              Qt::AlignHCenter | Qt::AlignTop);
    }
    // A bar and a 6 mm box under it holding one memo across the width.
    void Sezione(const QString &nome, const QString &titolo, double y, const QColor &colore,
                 const QString &memo)
    {
        // The block is 12 mm tall: the bar starts at y and the box runs from y + 6 to y + 12. The
        // memo sits 1 mm into the box and is inset 1 mm on each side, spanning x 2 to 188 in a box
        // from 1 to 189.
        Barra(nome, titolo, 1, y, kLarghezza, colore);
        Riquadro(QStringLiteral("box") + nome, {1, y + 6, kLarghezza, 6});
        Memo(memo, 2, y + 7, 186);
    }

    // A ruled line given by its start point and length; its direction comes from the list it is
    // passed in.
    struct Tratto {
        const char *nome;
        double x, y, lunghezza;
    };
    struct Cella {
        const char *memo;
        double x, w;
    };
    struct Fila {
        double y;
        std::vector<Cella> celle;
    };
    // A box ruled inside, across then down, with one 8 pt memo in each cell, row by row.
    void Griglia(const QString &nome, const QRectF &r, std::initializer_list<Tratto> orizzontali,
                 std::initializer_list<Tratto> verticali, std::initializer_list<Fila> file)
    {
        // The frame is drawn first, then the horizontal and vertical rules, then the memos row by
        // row.
        Riquadro(nome, r);
        for (const Tratto &t : orizzontali)
            Orizzontale(QString::fromLatin1(t.nome), t.x, t.y, t.lunghezza);
        for (const Tratto &t : verticali)
            Verticale(QString::fromLatin1(t.nome), t.x, t.y, t.lunghezza);
        for (const Fila &f : file)
            for (const Cella &c : f.celle)
                Memo(QString::fromLatin1(c.memo), c.x, f.y, c.w);
    }
};

// The blocks every variant has, from the logo down to the vehicle box.
void Testata(Disegno &d, bool grassetto)
{
    // The number box sits right of the logo, which spans x 1 to 80. Only the sheet number takes
    // the bold flag, so the date stays plain in every variant.
    d.Riquadro(QStringLiteral("shpNumero"), {83, 1, 106, 14}, kAcciaio);
    d.Memo(QStringLiteral("txtNumScheda"), 86, 3.5, 101, true, Qt::AlignLeft | Qt::AlignTop,
           grassetto);
    d.Memo(QStringLiteral("txtData"), 86, 9, 101, true);

    d.Riquadro(QStringLiteral("shpPagamento"), {83, 18, 106, 22}, kLavanda);
    d.Fisso(QStringLiteral("titPagamento"), QStringLiteral("Modalità di pagamento:"), 86, 20.5, 100,
            8);
    d.Memo(QStringLiteral("txtPagamento"), 91, 25, 96, true);
    d.Fisso(QStringLiteral("titFattura"), QStringLiteral("Documento fiscale:"), 86, 30, 100, 8);
    d.Memo(QStringLiteral("txtFattura"), 91, 34.5, 96, true);

    d.Barra(QStringLiteral("Cliente"), QStringLiteral("DATI CLIENTE"), 1, 43, kLarghezza, kAcciaio);
    // Two 6 mm rows are split by the rule at 55, and each memo starts 1 mm below its row top (50,
    // 56). The divider at 116.5 separates name and address (x 2 to 115) from tax code and phone (x
    // 118 to 187).
    d.Griglia(QStringLiteral("boxCliente"), {1, 49, kLarghezza, 12},
              {{"linCliente", 1, 55, kLarghezza}}, {{"divCliente", 116.5, 49, 12}},
              {{50, {{"txtCliente", 2, 113}, {"txtCodFisc", 118, 69}}},
               {56, {{"txtIndirizzoRes", 2, 113}, {"txtRecapito", 118, 69}}}});

    d.Barra(QStringLiteral("Veicolo"), QStringLiteral("DATI VEICOLO"), 1, 64, kLarghezza, kLavanda);
    // Three rows of about 5.6 mm are split by the rules at 75.7 and 81.3. The guarantee divider
    // runs only in the bottom row, from 81.3 for 5.7 mm down to the box edge at 87.
    d.Griglia(
        QStringLiteral("boxVeicolo"), {1, 70, kLarghezza, 17},
        {{"linVeicolo1", 1, 75.7, kLarghezza}, {"linVeicolo2", 1, 81.3, kLarghezza}},
        {{"divVeicolo", 92.5, 70, 17}, {"divGaranzia", 158, 81.3, 5.7}},
        {{70.8, {{"txtVeicolo", 2, 89}, {"txtMarca", 94, 93}}},
         {76.5, {{"txtColore", 2, 89}, {"txtImmatricolazione", 94, 93}}},
         {82.1, {{"txtAlimentazione", 2, 89}, {"txtTarga", 94, 62}, {"txtGaranzia", 160, 27.5}}}});

    // Its second row belongs to the variant: the oil levels alone, or beside the dates.
    d.Griglia(QStringLiteral("boxStatoVeicolo"), {1, 89, kLarghezza, 12},
              {{"linStatoVeicolo", 1, 95, kLarghezza}},
              {{"divKm", 59, 89, 6}, {"divTagliando", 121, 89, 6}},
              {{90, {{"txtCarburante", 2, 55}, {"txtKm", 61, 58}, {"txtTagliando", 123, 64.5}}}});
}

// Signatures, notes, privacy sentence and footer; titoli is the signature titles' top.
void Piede(Disegno &d, double titoli)
{
    // Only the title top moves with the variant (227 or 226); the signature rules at 245 and
    // everything below stay fixed, down to the gold footer ending at 275.8.
    d.Fisso(QStringLiteral("titFirmaMeccanico"), QStringLiteral("FIRMA DEL MECCANICO ESECUTORE"), 2,
            titoli, 90, 9);
    d.Fisso(QStringLiteral("titFirmaCliente"), QStringLiteral("FIRMA DEL CLIENTE PER ACCETTAZIONE"),
            100, titoli, 88, 9);
    d.Orizzontale(QStringLiteral("linFirmaMeccanico"), 2, 245, 78);
    d.Orizzontale(QStringLiteral("linFirmaCliente"), 100, 245, 78);
    // The annotations take 250 to 262 through Sezione, leaving 2 mm before the privacy line at
    // 264.
    d.Sezione(QStringLiteral("Annotazioni"), QStringLiteral("ANNOTAZIONI"), 250, kAcciaio,
              QStringLiteral("txtAnnotazioni"));
    d.Fisso(QStringLiteral("titPrivacy"),
            QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della "
                           "normativa sulla privacy esclusivamente per l'erogazione del servizio "
                           "e non saranno forniti a terzi o utilizzati per l'invio di "
                           "pubblicità."),
            1, 264, kLarghezza, 6);
    d.Riquadro(QStringLiteral("shpCalce"), {1, 270, kLarghezza, kBarra}, kOro);
    // Left empty by the template; Compila writes the print date and time here.
    d.Memo(QStringLiteral("txtCalce"), 1, 270.9, kLarghezza, false,
           Qt::AlignHCenter | Qt::AlignTop);
}

void Intervento(Disegno &d)
{
    // Closes the second status row, which in this variant holds the oil levels across the full
    // width.
    d.Orizzontale(QStringLiteral("linStatoVeicolo2"), 1, 101, kLarghezza);
    d.Memo(QStringLiteral("txtOlio"), 2, 96, 186);

    d.Barra(QStringLiteral("Accettazione"), QStringLiteral("ACCETTAZIONE E RICONSEGNA"), 1, 104,
            kLarghezza, kAcciaio);
    // Two rows: intake date, time and place above delivery date, time and mechanic, with dividers
    // at 64 and 108 running through both.
    d.Griglia(
        QStringLiteral("boxAccettazione"), {1, 110, kLarghezza, 12},
        {{"linAccettazione", 1, 116, kLarghezza}},
        {{"divOra", 64, 110, 12}, {"divLuogo", 108, 110, 12}},
        {{111, {{"txtDataAccetta", 2, 61}, {"txtOraAccetta", 66, 41}, {"txtLuogo", 110, 77.5}}},
         {117,
          {{"txtDataRiconsegna", 2, 61},
           {"txtOraRiconsegna", 66, 41},
           {"txtMeccanico", 110, 77.5}}}});

    // The faults' memo is named in another case: lookups ignore it.
    const struct {
        const char *nome, *titolo, *memo;
    } sezioni[] = {
        {"Anomalie", "ANOMALIE SEGNALATE DAL CLIENTE", "TXTaNOMALIE"},
        {"Controlli", "CONTROLLI EFFETTUATI", "txtControlli"},
        {"Lavori", "LAVORI ESEGUITI", "txtLavori"},
        {"Ricambi", "RICAMBI E MATERIALI UTILIZZATI", "txtRicambi"},
        {"Raccomandazioni", "RACCOMANDAZIONI PER IL CLIENTE", "txtRaccomandazioni"},
    };
    // Five sections 15 mm apart start at 125, 140, 155, 170 and 185. Each is 12 mm tall, so the
    // last ends at 197, 6 mm above the status bars at 203.
    double y = 125;
    // Colours alternate starting with lavender: Anomalie, Lavori and Raccomandazioni are lavender,
    // and the other two are steel blue.
    bool lavanda = true;
    for (const auto &s : sezioni) {
        d.Sezione(QString::fromLatin1(s.nome), QString::fromUtf8(s.titolo), y,
                  lavanda ? kLavanda : kAcciaio, QString::fromLatin1(s.memo));
        lavanda = !lavanda;
        y += 15;
    }

    // Two half-width gold bars side by side, at x 1 to 91 and 99 to 189, each with its own 6 mm
    // box and a centred memo.
    d.Barra(QStringLiteral("Stato"), QStringLiteral("STATO DEI LAVORI"), 1, 203, 90, kOro);
    d.Barra(QStringLiteral("Riconsegnato"), QStringLiteral("VEICOLO RICONSEGNATO AL CLIENTE"), 99,
            203, 90, kOro);
    d.Riquadro(QStringLiteral("boxStato"), {1, 209, 90, 6});
    d.Riquadro(QStringLiteral("boxRiconsegnato"), {99, 209, 90, 6});
    d.Memo(QStringLiteral("txtStato"), 1, 210, 90, false, Qt::AlignHCenter | Qt::AlignTop);
    d.Memo(QStringLiteral("txtRiconsegnato"), 99, 210, 90, false, Qt::AlignHCenter | Qt::AlignTop);

    Piede(d, 227);
}

void Righe(Disegno &d)
{
    // Here the second status row is split in three: oil levels, intake date and delivery date.
    d.Verticale(QStringLiteral("divOlio"), 90, 95, 6);
    d.Verticale(QStringLiteral("divRiconsegna"), 139, 95, 6);
    d.Memo(QStringLiteral("txtOlio"), 2, 96, 86.8);
    d.Memo(QStringLiteral("txtDataAccetta"), 91, 96, 46.5);
    d.Memo(QStringLiteral("txtDataRiconsegna"), 140, 96, 47.5);

    d.Barra(QStringLiteral("Prodotti"), QStringLiteral("PRODOTTI E SERVIZI FORNITI"), 1, 104,
            kLarghezza, kAcciaio);
    d.Riquadro(QStringLiteral("boxProdotti"), {1, 110, kLarghezza, 108});
    // Column rules of the item table, named divColonna01 to divColonna04 through Due.
    const double divisori[] = {19.2, 60.6, 155.4, 176};
    for (int i = 0; i < 4; ++i)
        d.Verticale(QStringLiteral("divColonna") + Due(i + 1), divisori[i], 110, 108);
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignTop;
    // Each header sits inside its column between the rules, for example quantity from x 2 to 18
    // before the rule at 19.2.
    d.Fisso(QStringLiteral("titQuant"), QStringLiteral("Quantità"), 2, 111, 16, 8, centro);
    d.Fisso(QStringLiteral("titCodice"), QStringLiteral("Codice articolo"), 20.2, 111, 39, 8,
            centro);
    d.Fisso(QStringLiteral("titDescrizione"), QStringLiteral("Descrizione"), 61.8, 111, 92.4, 8,
            centro);
    d.Fisso(QStringLiteral("titPrezzo"), QStringLiteral("Prezzo un."), 156.6, 111, 18, 8, centro);
    d.Fisso(QStringLiteral("titPercSconto"), QStringLiteral("% Sc."), 177, 111, 11, 8, centro);
    d.Orizzontale(QStringLiteral("linIntestazione"), 1, 116.4, kLarghezza);
    for (int n = 1; n <= 20; ++n) {
        // Row 1 starts 1 mm below the header rule at 116.4. Rows 2 to 20 follow every 5 mm from
        // 122, so row 20 sits at 212 and its 4 mm memo ends at 216, inside the box ending at 218.
        const double y = n == 1 ? 117.4 : 122 + (n - 2) * 5;
        // Memo names carry the two-digit row number, txtQuant01 to txtQuant20, matching the row
        // prefixes and the count of 20 that Tabella gives the detailed variant.
        d.Memo(QStringLiteral("txtQuant") + Due(n), 2, y, 16, false, centro);
        d.Memo(QStringLiteral("txtCodice") + Due(n), 20.2, y, 39);
        d.Memo(QStringLiteral("txtDescrizione") + Due(n), 61.8, y, 92.4);
        d.Memo(QStringLiteral("txtPrezzo") + Due(n), 156.6, y, 18, false,
               Qt::AlignRight | Qt::AlignTop);
        d.Memo(QStringLiteral("txtPercSconto") + Due(n), 177, y, 11, false, centro);
    }
    Piede(d, 226);
}

// The texts from the editor's controls with their captions: the header every variant has,
// then the work and status sections, or the item rows of the detailed print.
FinestraDocumento::Compilazione Tabella(Variante variante)
{
    using Campo = FinestraDocumento::Compilazione::Campo;
    // Each entry names a memo and its pieces: a caption and, where a second name is given, the
    // control whose text follows that caption. Examples are chkGaranzia for the guarantee and
    // txtTotFattura for the total after the invoice text.
    const QList<Campo> testata{
        {"txtNumScheda", {{"Scheda di Lavoro n. "}}},
        {"txtData", {{"Data emissione:  "}}},
        {"txtCliente", {{"Cognome e nome:  "}}},
        {"txtCodFisc", {{"Codice Fiscale:  "}}},
        {"txtRecapito", {{"Telefono:  "}}},
        {"txtIndirizzoRes", {{"Indirizzo:  "}}},
        {"txtVeicolo", {{"Tipo:  "}}},
        {"txtMarca", {{"Marca e modello:  "}}},
        {"txtColore", {{"Telaio:  "}}},
        {"txtImmatricolazione", {{"Data immatricolazione:  "}}},
        {"txtAlimentazione", {{"Alimentazione:  "}}},
        {"txtTarga", {{"Targa:  "}}},
        {"txtCarburante", {{"Livello carburante:  "}}},
        {"txtKm", {{"Km percorsi:  "}}},
        {"txtTagliando", {{"Scadenza tagliando:  "}}},
        {"txtOlio", {{"Livelli olio:  "}}},
        {"txtDataAccetta", {{"Data accettazione:  "}}},
        {"txtDataRiconsegna", {{"Data riconsegna:  "}}},
        {"txtGaranzia", {{"Garanzia:  ", "chkGaranzia"}}},
        {"txtFattura", {{""}, {" - Importo totale: \u20ac ", "txtTotFattura"}}},
    };
    // Memos listed here take their control's text with no caption.
    const QStringList copie{"txtPagamento", "txtAnnotazioni"};
    // The detailed variant gets the five row prefixes and a count of 20. It leaves out the intake
    // times, place, mechanic and section texts, whose memos only Intervento draws.
    if (variante == Variante::Dettaglio)
        return {"frmLavoro",
                testata,
                copie,
                {"txtQuant", "txtCodice", "txtDescrizione", "txtPrezzo", "txtPercSconto"},
                20};
    // The plain variants add the times, place, mechanic and the delivered flag from
    // chkRiconsegnato, plus the five section texts and the work status.
    return {"frmLavoro",
            testata +
                QList<Campo>{
                    {"txtOraAccetta", {{"Ora accettazione:  "}}},
                    {"txtLuogo", {{"Luogo intervento:  "}}},
                    {"txtOraRiconsegna", {{"Ora riconsegna:  "}}},
                    {"txtMeccanico", {{"Meccanico esecutore:  "}}},
                    {"txtRiconsegnato", {{"", "chkRiconsegnato"}}},
                },
            copie + QStringList{"txtAnomalie", "txtControlli", "txtLavori", "txtRicambi",
                                "txtRaccomandazioni", "txtStato"}};
}

} // namespace

ModelloReport Modello(Variante variante)
{
    ModelloReport m =
        DisegnoModello::Vuoto(QStringLiteral("Scheda di Lavoro"), QStringLiteral("Fattura"),
                              QStringLiteral("Scheda Lavoro"));
    Disegno d(m);
    // The logo box spans x 1 to 80 and y 1 to 40, left of the number and payment boxes that start
    // at x 83.
    m.oggetti.append(ElementoReport::Immagine(QStringLiteral("imgLogo"), {1, 1, 79, 39}));
    // The sheet number is bold for Stampa and Dettaglio and plain for Schermo.
    Testata(d, variante != Variante::Schermo);
    // Stampa and Schermo share Intervento; only Dettaglio swaps it for the item rows.
    if (variante == Variante::Dettaglio)
        Righe(d);
    else
        Intervento(d);
    return m;
}

void Compila(Report &documento, Variante variante, QWidget *editor)
{
    // Fields are filled first and the footer after; txtCalce is not in Tabella, so its text comes
    // only from the lines below.
    Tabella(variante).Compila(documento, editor);
    // A single clock reading supplies both date and time, so the two cannot straddle midnight. The
    // time is formatted hh:mm:ss, for example 09:05:07.
    const QDateTime adesso = Adesso();
    documento.ImpostaTesto(QStringLiteral("txtCalce"),
                           QStringLiteral("Stampa eseguita in data ") + DataInTesto(adesso.date()) +
                               QStringLiteral(" alle ore ") +
                               adesso.time().toString(QStringLiteral("hh:mm:ss")));
}

FinestraDocumento::Descrizione Finestra(Variante variante, FinestraDocumento::Azione azione,
                                        const QString &titolo, const QString &testoAzione,
                                        const QString &spiegazione, const QString &invito,
                                        const QString &filePdf)
{
    // The template and the fill are passed as lambdas that capture the variant by value, so they
    // run only when the window calls them. The fill passes no editor, so it reads frmLavoro.
    FinestraDocumento::Descrizione d = FinestraDocumento::Documento(
        azione, titolo, testoAzione, spiegazione, invito, [variante] { return Modello(variante); },
        [variante](Report &r) { Compila(r, variante); });
    // The preview leaves this at the empty default, while the PDF window passes its file name.
    d.filePdf = filePdf;
    d.area = QSize(364, 290);
    return d;
}

} // namespace DocumentoLavoro
