/*
 * Describes the printed quote page and the windows that show, print or export it. Modello lays out
 * one A4-sized page in millimetres, section by section from the heading down to the footer, with
 * small differences by copy kind. Tabella says which controls of the frmPreventiviBrevi editor
 * feed which page fields. Finestra joins the two into a window description: a function that builds
 * the model for the given copy, the filler CompilaPreventivo, and the window geometry chosen by
 * action.
 */
#include "quotes/DocumentoPreventivo.h"

#include "common/Testo.h"
#include "reports/DisegnoModello.h"
#include "reports/Report.h"
#include "ui/BloccoRighe.h"

#include <iterator>

namespace DocumentoPreventivo
{

namespace
{

// kLavanda fills the number box, the bank box and the total captions. kArancio marks only the
// grand total caption.
const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kArancio(0xFF, 0xA5, 0x00);
// One item row on the page per editor row. Tabella passes this count too, so both sides agree.
constexpr int kRighe = 30;
const Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
const Qt::Alignment kDestra = Qt::AlignRight | Qt::AlignTop;

// Kept in the same order as the column table in Articoli, since the two are matched by index c.
// Tabella also reads this list for the row fields.
const char *const kColonne[] = {"txtQuant",  "txtCodice",     "txtDesc",
                                "txtPrezzo", "txtPercSconto", "txtImporto"};

// The column rules of a box, each at its x, from y down for altezza.
void Divisori(DisegnoModello &d, std::initializer_list<std::pair<const char *, double>> separatori,
              double y, double altezza)
{
    // Each rule is drawn at the given x and spans the same y and height.
    for (const auto &[nome, x] : separatori)
        d.Verticale(QString::fromLatin1(nome), x, y, altezza);
}

void Intestazione(DisegnoModello &d, Copia copia)
{
    // The number and date fields are 96 mm wide on paper copies and 97 mm otherwise. The company
    // lines are 79.8 mm wide on paper and 77 mm otherwise.
    const double numero = copia == Copia::Stampa ? 96 : 97;
    const double ditta = copia == Copia::Stampa ? 79.8 : 77;

    d.Riquadro(QStringLiteral("shpGabbia"), {1, 1, 188, 275});
    d.Aggiungi(ElementoReport::Immagine(QStringLiteral("imgLogo"), {3, 4, 77, 38}).InAngolo());
    d.Riquadro(QStringLiteral("shpNumFatt"), {84, 3, 103, 12}, kLavanda);
    // Only the PDF copy lets the quote number grow with its text.
    d.Memo(QStringLiteral("txtNumFatt"), {87, 4.5, numero, 4}, 9, true).allargaAlTesto =
        copia == Copia::Pdf;
    d.Memo(QStringLiteral("txtData"), {87, 9.5, numero, 4}, 9, true);

    const struct {
        const char *nome;
        double y, h, punti;
    } azienda[] = {
        {"txtDitta", 46, 5, 9},      {"txtViaDitta", 50.5, 5, 9}, {"txtCittaDitta", 55, 5, 9},
        {"txtIvaDitta", 59.5, 5, 8}, {"txtLibero01", 65, 4, 8},   {"txtLibero02", 69.5, 4, 8},
    };
    // Lines at 9 points are bold: name, street and city. The VAT line and the two free lines at 8
    // points are not.
    for (const auto &a : azienda)
        d.Memo(QString::fromLatin1(a.nome), {3, a.y, ditta, a.h}, a.punti, a.punti == 9);

    d.Fisso(QStringLiteral("titSpettabile"), QStringLiteral("Spettabile"), {84, 17, 77, 5}, 8);
    const struct {
        const char *nome;
        double y, punti;
    } cliente[] = {
        {"txtCliente", 23, 9},    {"txtViaCliente", 27.5, 9},     {"txtCittaCliente", 32, 9},
        {"txtIvaCliente", 38, 8}, {"txtCodFiscCliente", 42.5, 8},
    };
    // The same size rule as the company lines: the first three customer lines are bold, the
    // tax-code and VAT lines are not.
    for (const auto &c : cliente)
        d.Memo(QString::fromLatin1(c.nome), {84, c.y, 103, 5}, c.punti, c.punti == 9);
    d.Fisso(QStringLiteral("titRiferimenti"), QStringLiteral("Riferimenti:"), {84, 48, 100, 5}, 8);
    d.Memo(QStringLiteral("txtRiferimenti"), {84, 52.5, 103, 5}, 8);

    d.Riquadro(QStringLiteral("shpBanca"), {84, 58, 103, 17}, kLavanda);
    d.Memo(QStringLiteral("txtPagamento"), {86, 60, 98, 5}, 8);
    d.Memo(QStringLiteral("txtBanca"), {86, 65, 98, 5}, 8);
    d.Memo(QStringLiteral("txtIban"), {86, 70, 98, 5}, 8);

    // A rule across the left column above the notes line, which spans the full width below it.
    d.Orizzontale(QStringLiteral("linNote"), 3, 75, 81);
    d.Memo(QStringLiteral("txtNote"), {3, 76, 184, 4}, 8, false, Qt::AlignLeft | Qt::AlignVCenter);
}

void Articoli(DisegnoModello &d)
{
    // The box spans y 81.5 to 238.5. The rules below run its full height.
    d.Riquadro(QStringLiteral("shpArticoli"), {3, 81.5, 184, 157});
    const struct {
        const char *titolo, *testo;
        double x, w;
        Qt::Alignment allineamento;
    } colonne[] = {
        {"titQuant", "Quant.", 4, 13, kCentro},
        {"titCodice", "Codice art.", 19, 39, kSinistra},
        {"titDesc", "Descrizione", 60, 75, kSinistra},
        {"titPrezzo", "Prezzo", 137, 17, kDestra},
        {"titPercSconto", "% Sc.", 156, 11, kCentro},
        {"titImporto", "Imp. tot.", 169, 17.2, kDestra},
    };
    // Captions are always centred over their column, while the values use each column's own
    // alignment.
    for (const auto &c : colonne)
        d.Fisso(QString::fromLatin1(c.titolo), QString::fromLatin1(c.testo), {c.x, 82.5, c.w, 4}, 8,
                true, kCentro);
    d.Orizzontale(QStringLiteral("linSepara01"), 3, 87, 184);
    Divisori(d,
             {{"linSepara06", 18},
              {"linSepara05", 59},
              {"linSepara07", 136},
              {"linSepara09", 155},
              {"linSepara08", 168}},
             81.5, 157);

    // Row k always at 88 + 5 (k - 1) mm: one slot per editor row.
    for (int k = 1; k <= kRighe; ++k) {
        // For example, k = 1 gives 88 and k = 30 gives 88 + 145 = 233, whose 4.5 mm field ends at
        // 237.5, inside the box.
        const double y = 88 + 5 * (k - 1);
        for (int c = 0; c < 6; ++c)
            d.Memo(BloccoRighe::Nome(QString::fromLatin1(kColonne[c]), k),
                   {colonne[c].x, y, colonne[c].w, 4.5}, 8, false, colonne[c].allineamento);
    }
}

void Totali(DisegnoModello &d, Copia copia)
{
    // The totals band spans y 240 to 249.5, with captions above the rule at 244.5 and values below
    // it.
    d.Riquadro(QStringLiteral("shpRiepilogo"), {3, 240, 184, 9.5});
    d.Orizzontale(QStringLiteral("linSepara02"), 3, 244.5, 184);
    Divisori(d,
             {{"linSepara10", 35},
              {"linSepara11", 57.2},
              {"linSepara12", 89.6},
              {"linSepara13", 122.6},
              {"linSepara14", 155}},
             240, 9.6);

    // Captions are bold except in the PDF copy. The quote total's caption is bold in every copy.
    const bool grassetto = copia != Copia::Pdf;
    const struct {
        const char *titolo, *testo;
        double x, w;
    } titoli[] = {
        {"titTotImponibile", "TOT. IMPONIBILE", 3.2, 31.6},
        {"titPercIva", "% IVA", 35.2, 21.6},
        {"titTotImposta", "TOT. IMPOSTA", 57.4, 31.8},
        {"titTotIva", "TOT. IVA INCLUSA", 89.8, 32.4},
        {"titTotEsente", "TOT. ESENTE", 122.8, 31.8},
    };
    for (const auto &t : titoli)
        d.Fisso(QString::fromLatin1(t.titolo), QString::fromLatin1(t.testo), {t.x, 240.1, t.w, 4.2},
                8, grassetto, kCentro)
            .sfondo = kLavanda;
    d.Fisso(QStringLiteral("titTotFattura"), QStringLiteral("TOT. PREVENTIVO"),
            {155.2, 240.1, 31.8, 4.2}, 8, true, kCentro)
        .sfondo = kArancio;

    // Amounts are right-aligned and the VAT rate is centred. Each value sits under its caption,
    // between the rules above.
    d.Memo(QStringLiteral("txtTotImponibile"), {4, 245.4, 29.6, 3.8}, 8, false, kDestra);
    d.Memo(QStringLiteral("txtPercIva"), {35.8, 245, 20.5, 3.8}, 8, false, kCentro);
    d.Memo(QStringLiteral("txtTotImposta"), {58.2, 245.4, 29.6, 3.8}, 8, false, kDestra);
    d.Memo(QStringLiteral("txtTotIva"), {91, 245.4, 29.6, 3.8}, 8, false, kDestra);
    d.Memo(QStringLiteral("txtTotEsente"), {123.8, 245.4, 29.6, 3.8}, 8, false, kDestra);
    d.Memo(QStringLiteral("txtTotFattura"), {156, 245.4, 29.6, 3.8}, 8, true, kDestra);
}

void Veicolo(DisegnoModello &d)
{
    // The box spans y 251 to 268. A rule at x 95 splits it into two columns and two rules split it
    // into three rows.
    d.Riquadro(QStringLiteral("shpDatiVeicolo"), {3, 251, 184, 17});
    d.Verticale(QStringLiteral("linSepara15"), 95, 251, 17);
    d.Orizzontale(QStringLiteral("linSepara03"), 3, 257, 184);
    d.Orizzontale(QStringLiteral("linSepara04"), 3, 262.5, 184);
    const struct {
        const char *nome;
        double x, y;
    } campi[] = {
        {"txtVeicolo", 5, 252},           {"txtColore", 5, 258},
        {"txtAlimentazione", 5, 263.4},   {"txtMarca", 97, 252},
        {"txtImmatricolazione", 97, 258}, {"txtTarga", 97, 263.4},
    };
    // Each field is 88 mm wide, at x 5 on the left or 97 on the right, in rows at 252, 258 and
    // 263.4.
    for (const auto &c : campi)
        d.Memo(QString::fromLatin1(c.nome), {c.x, c.y, 88, 4}, 8);
}

void Piede(DisegnoModello &d, Copia copia)
{
    // The PDF copy uses a shorter wording of the same notice.
    const QString privacy =
        copia == Copia::Pdf
            ? QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa "
                             "sulla privacy esclusivamente per l'erogazione del servizio e non "
                             "saranno forniti a terzi o utilizzati per l'invio di pubblicità.")
            : QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della "
                             "normativa sulla privacy esclusivamente per l'erogazione del "
                             "servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                             "pubblicità.");
    // The notice line is 194 mm wide in the preview and 193 mm otherwise.
    d.Fisso(QStringLiteral("titPrivacy"), privacy,
            {3, 269, copia == Copia::Anteprima ? 194.0 : 193.0, 3.5}, 6);
    d.Fisso(QStringLiteral("titConai"),
            QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."), {3, 272.5, 183, 3.2}, 6);
}

// The page's texts: captions and the trimmed texts of the editor's controls; the tax-code
// and VAT lines stay empty when their control is, each line keeping its place.
const FinestraDocumento::Compilazione &Tabella()
{
    // The editor name, the fields built from parts (captions joined with control texts), the
    // fields copied as they are, the row columns and the row count. The six vehicle fields take
    // their text from the memX hidden labels that TfrmDatiVeicolo_PB writes.
    static const FinestraDocumento::Compilazione t{
        "frmPreventiviBrevi",
        {
            {"txtNumFatt", {{"Preventivo n. "}}},
            {"txtData", {{"Data emissione:  "}}},
            {"txtCittaDitta", {{"", "txtCapDitta"}, {" "}, {" ", "txtProvDitta"}}},
            {"txtIvaDitta", {{"P.IVA: "}, {"  C.F. ", "txtCodFiscDitta"}}},
            {"txtCittaCliente", {{"", "txtCapCliente"}, {" "}, {" ", "txtProvCliente"}}},
            {"txtCodFiscCliente", {{"C.F. "}}, true},
            {"txtIvaCliente", {{"P.IVA: "}}, true},
            {"txtPagamento", {{"Pagamento: "}}},
            {"txtBanca", {{"Banca d'appoggio: "}}},
            {"txtIban", {{"IBAN: "}}},
            {"txtNote", {{"Note: "}}},
            {"txtVeicolo", {{"Tipo veicolo:  ", "memVeicolo"}}},
            {"txtMarca", {{"Marca e modello:  ", "memMarca"}}},
            {"txtColore", {{"Telaio:  ", "memColore"}}},
            {"txtImmatricolazione", {{"Data immatricolazione:  ", "memImmatricolazione"}}},
            {"txtAlimentazione", {{"Alimentazione:  ", "memAlimentazione"}}},
            {"txtTarga", {{"Targa:  ", "memTarga"}}},
        },
        {"txtDitta", "txtViaDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente",
         "txtRiferimenti", "txtTotImponibile", "txtPercIva", "txtTotImposta", "txtTotIva",
         "txtTotEsente", "txtTotFattura"},
        {std::begin(kColonne), std::end(kColonne)},
        kRighe,
    };
    return t;
}

} // namespace

ModelloReport Modello(Copia copia)
{
    const QString preventivo = QStringLiteral("Preventivo");
    // A blank model with "Preventivo" in each of its three names.
    ModelloReport m = DisegnoModello::Vuoto(preventivo, preventivo, preventivo);
    // The drawer adds its elements to m, so m is returned only after all five sections have run.
    DisegnoModello d(m);
    Intestazione(d, copia);
    Articoli(d);
    Totali(d, copia);
    Veicolo(d);
    Piede(d, copia);
    return m;
}

// Finestra's filler passes only the report, so the editor argument takes its declared default
// there.
void CompilaPreventivo(Report &documento, QWidget *editor)
{
    Tabella().Compila(documento, editor);
}

FinestraDocumento::Descrizione Finestra(Copia copia, FinestraDocumento::Azione azione,
                                        const QString &titolo, const QString &testoAzione,
                                        const QString &spiegazione, const QString &invito)
{
    // The copy kind is captured by value, so each call to the model function rebuilds the layout
    // for that same copy.
    FinestraDocumento::Descrizione d = FinestraDocumento::Documento(
        azione, titolo, testoAzione, spiegazione, invito, [copia] { return Modello(copia); },
        [](Report &r) { CompilaPreventivo(r); });
    // All three actions get the same preview options.
    d.anteprima = OpzioniAnteprima::AlNaturale();
    switch (azione) {
    case FinestraDocumento::Azione::Anteprima:
        d.sfondo = QRect(18, 18, 326, 215);
        d.pulsanteAnnulla = QRect(18, 243, 145, 28);
        d.pulsanteAzione = QRect(200, 243, 145, 28);
        break;
    case FinestraDocumento::Azione::Stampa:
        d.sfondo = QRect(18, 18, 326, 215);
        d.pulsanteAnnulla = QRect(18, 243, 137, 28);
        d.pulsanteAzione = QRect(208, 243, 137, 28);
        break;
    case FinestraDocumento::Azione::Pdf:
        // Only the PDF action sets an output file. Its window is 363 by 299 pixels, with a
        // background 8 pixels taller than the other two and buttons lowered to y 254.
        d.filePdf = QStringLiteral("Preventivo.pdf");
        d.area = QSize(363, 299);
        d.sfondo = QRect(18, 18, 326, 223);
        d.pulsanteAnnulla = QRect(18, 254, 137, 28);
        d.pulsanteAzione = QRect(208, 254, 137, 28);
        break;
    }
    return d;
}

} // namespace DocumentoPreventivo
