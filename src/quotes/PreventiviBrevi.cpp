/*
 * Builds and drives the quote editor: three header panels, item rows paged five at a time, a
 * totals line and a notes line, all reached later by object name. Regole describes every field to
 * LogicaScheda by name: tab and Return order, filters, required and numeric fields, and tooltips.
 * The constructor then builds the widgets, wires the commands and calls Attiva, in that order.
 * Keys typed in the row numbers or the rate clear the amounts they feed, and Calcola rebuilds
 * them; it also runs before every save's checks. The company data are read from the numbering ini
 * file on show and written back on close.
 */
#include "quotes/PreventiviBrevi.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Date.h"
#include "common/FileIni.h"
#include "common/Numerazione.h"
#include "common/Province.h"
#include "common/Testo.h"
#include "common/TotaliPreventivo.h"
#include "common/Tracciati.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Cornici.h"
#include "ui/EditorScheda.h"
#include "ui/FabbricaRighe.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Logo.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Validatori.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

// Starts null; nothing in this file assigns it.
TfrmPreventiviBrevi *frmPreventiviBrevi = nullptr;

namespace
{
using N = Normalizzatore;

// Key passed to the help, the numbering dialog, the vehicle dialog and the quote and customer
// searches opened from here.
const QString kChiave = QStringLiteral("preventivi_pb");
const QString kData = QStringLiteral("txtData");
const QString kPercIva = QStringLiteral("txtPercIva");
// Rows per page; it also decides how many row fields come before the rate in the tab order built
// by Regole.
constexpr int kRighePerPagina = 5;

// The five total labels, in the order cmdCalcolaClick writes them: taxable, tax, VAT included,
// exempt and grand total. The captions in costruisci use the same indices.
const QStringList kTotali = {QStringLiteral("txtTotImponibile"), QStringLiteral("txtTotImposta"),
                             QStringLiteral("txtTotIva"), QStringLiteral("txtTotEsente"),
                             QStringLiteral("txtTotFattura")};

// The header panels: control, caption, the check button beside it.
struct Voce {
    const char *controllo;
    const char *etichetta;
    // Null when the field has no button beside it; costruisci then leaves grid column 2 empty on
    // that row.
    const char *pulsante = nullptr;
};
struct Pannello {
    const char *nome;
    const char *titolo;
    QList<Voce> voci;
};

// Built once, on the first call. The same list lays out the header in costruisci and gives the
// header fields to Regole, so the order of the fields here is their tab order.
const QList<Pannello> &Pannelli()
{
    static const QList<Pannello> p = {
        {"panDitta",
         "Ditta emittente",
         {{"txtDitta", "Ditta emittente:"},
          {"txtViaDitta", "Via e numero civico:"},
          {"txtCapDitta", "CAP:"},
          {"txtCittaDitta", "Città:"},
          {"txtProvDitta", "Prov."},
          {"txtIvaDitta", "Partita IVA:", "btnIvaDitta"},
          {"txtCodFiscDitta", "Codice fiscale:", "btnCodFiscDitta"},
          {"txtLibero01", "Campo libero 1:"},
          {"txtLibero02", "Campo libero 2:"}}},
        {"panCliente",
         "Cliente",
         {{"txtCliente", "Cognome e nome o ragione sociale cliente:", "impCliente"},
          {"txtViaCliente", "Via e numero civico:"},
          {"txtCapCliente", "CAP:"},
          {"txtCittaCliente", "Città:"},
          {"txtProvCliente", "Prov."},
          {"txtIvaCliente", "Partita IVA:", "btnIvaCliente"},
          {"txtCodFiscCliente", "Codice fiscale:", "btnCodFiscCliente"},
          {"txtRiferimenti", "Riferimenti:"}}},
        {"panNumFattura",
         "Preventivo",
         {{"txtNumFatt", "Preventivo n."},
          {"txtData", "Data emissione:", "impOggi"},
          {"txtPagamento", "Pagamento:"},
          {"txtBanca", "Banca d'appoggio:"},
          {"txtIban", "IBAN:"}}},
    };
    return p;
}

// The header fields' own rules beyond the highlight and the Return ring.
LogicaScheda::CampoScheda CampoTestata(const QString &nome)
{
    LogicaScheda::CampoScheda c;
    c.controllo = nome;
    // Worked case: "txtProvCliente" clears its choice, is upper-cased and trimmed while typing and
    // again on leaving; "txtProvDitta" gets only the first two.
    const bool provincia = nome.startsWith(QLatin1String("txtProv"));
    if (provincia) c.azzeraScelta = true;
    if (provincia || nome.startsWith(QLatin1String("txtCodFisc")) ||
        nome == QLatin1String("txtIban"))
        c.inDigitazione = Trasformazione::RifilaMaiuscolo;
    if (nome == QLatin1String("txtProvCliente")) c.inUscita = Trasformazione::RifilaMaiuscolo;
    // Both VAT fields, "txtIvaDitta" and "txtIvaCliente", accept digits only.
    if (nome.startsWith(QLatin1String("txtIva"))) c.filtro = Filtro::Cifre;
    if (nome == QLatin1String("txtNumFatt") || nome == kData) c.allineamento = Qt::AlignCenter;
    // The header ring skips the rows and the rate: from the IBAN to the notes.
    if (nome == QLatin1String("txtIban")) {
        // The IBAN is the last header field in Pannelli, so without this Return would run on into
        // the item rows.
        c.invio = Invio::Chiude;
        c.successivo = QStringLiteral("txtNote");
    }
    return c;
}

// Caption used in the calculation error message and as a row field's name. Any other prefix,
// "txtImporto" included, reads "Importo".
QString NomeColonna(const QString &prefisso)
{
    if (prefisso == QLatin1String("txtQuant")) return QStringLiteral("Quantità");
    if (prefisso == QLatin1String("txtPrezzo")) return QStringLiteral("Prezzo");
    if (prefisso == QLatin1String("txtPercSconto")) return QStringLiteral("% Sconto");
    return QStringLiteral("Importo");
}

// The toolbar, two rows of framed groups: new, save, search and print with the navigation,
// then the numbering, export, help and exit.
FabbricaRighe::Barra Comandi()
{
    // Rows are listed top to bottom, and each holds its framed groups left to right.
    FabbricaRighe::Barra b;
    b.righe = {
        {{"shpNuovo",
          {{"cmdNuovo", "Nuovo"},
           {"cmdSalva", "Salva"},
           {"cmdTrova", "Trova"},
           {"cmdSospese", "In sospeso"}}},
         {"shpStampa",
          {{"cmdAnteprima", "Anteprima"}, {"cmdStampa", "Stampa"}, {"cmdPDF", "Crea PDF"}}}},
        {{"shpNumerazione",
          {{"cmdNumerazione", "Numerazione"}, {"cmdEsporta", "Esporta archivio"}}},
         {"shpEsci", {{"cmdGuida", "Guida"}, {"cmdEsci", "Esci"}}}},
    };
    b.immagine = QSize(120, 30);
    b.spaziatura = 6;
    b.rigaNavigazione = 0;
    return b;
}
} // namespace

// Pairs of ini key and control, thirteen in all: the company, payment, bank, IBAN and VAT rate.
// LeggiImpostazioni, SalvaImpostazioni and conservaInSvuota in Regole all walk this one table. A
// pair added here is therefore read, saved and kept on clearing at once.
const QList<std::pair<QString, QString>> &TfrmPreventiviBrevi::ImpostazioniDitta()
{
    static const QList<std::pair<QString, QString>> t = {
        {QStringLiteral("Nome"), QStringLiteral("txtDitta")},
        {QStringLiteral("Indirizzo"), QStringLiteral("txtViaDitta")},
        {QStringLiteral("CAP"), QStringLiteral("txtCapDitta")},
        {QStringLiteral("Comune"), QStringLiteral("txtCittaDitta")},
        {QStringLiteral("Provincia"), QStringLiteral("txtProvDitta")},
        {QStringLiteral("Partita IVA"), QStringLiteral("txtIvaDitta")},
        {QStringLiteral("Codice Fiscale"), QStringLiteral("txtCodFiscDitta")},
        {QStringLiteral("Campo Libero 1"), QStringLiteral("txtLibero01")},
        {QStringLiteral("Campo Libero 2"), QStringLiteral("txtLibero02")},
        {QStringLiteral("Pagamento"), QStringLiteral("txtPagamento")},
        {QStringLiteral("Banca Appoggio"), QStringLiteral("txtBanca")},
        {QStringLiteral("Iban"), QStringLiteral("txtIban")},
        {QStringLiteral("Aliquota Iva"), kPercIva},
    };
    return t;
}

// Builds a new column list on each call. Regole, costruisci, eventFilter, cmdCalcolaClick's
// helpers and CampoRifiutato all call it, and BloccoRighe::Riga maps names back to rows with it.
// It must therefore describe the same columns every time.
QList<BloccoRighe::Colonna> TfrmPreventiviBrevi::ColonneRighe()
{
    using ColonnaRiga = BloccoRighe::Colonna;
    using TipoColonna = BloccoRighe::Tipo;
    const Qt::Alignment centro = Qt::AlignCenter;
    const Qt::Alignment destra = Qt::AlignRight | Qt::AlignVCenter;
    const QFont riga = ::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true);
    // Row number column, 30 wide.
    ColonnaRiga numero = ColonnaRiga::NumeroRiga(30);
    // Quantities and discounts: decimal keys, up to four decimals on leaving.
    auto numeroRiga = [&](const QString &prefisso, const QString &titolo, int larghezza) {
        // A typed field with decimal keys, normalised as a quantity on leaving, centred, and named
        // through NomeColonna in messages.
        ColonnaRiga c{prefisso,         TipoColonna::Campo,     titolo, larghezza,
                      Filtro::Decimali, N::Quantita(QString()), centro};
        c.nomeCampo = NomeColonna(prefisso);
        c.evidenzia = true;
        return c;
    };
    ColonnaRiga quant = numeroRiga(QStringLiteral("txtQuant"), QStringLiteral("Quant."), 54);
    quant.campione = QStringLiteral("100,25");
    ColonnaRiga codice{QStringLiteral("txtCodice"), TipoColonna::Campo,
                       QStringLiteral("Codice articolo:"), 142};
    codice.evidenzia = true;
    ColonnaRiga descrizione{QStringLiteral("txtDesc"), TipoColonna::Campo,
                            QStringLiteral("Descrizione:"), 300, Filtro::InsiemeA0080};
    descrizione.evidenzia = true;
    // Price: an amount column 108 wide with four decimals, as in its sample, right-aligned and
    // named "Prezzo".
    ColonnaRiga prezzo =
        ColonnaRiga::Importo(QStringLiteral("txtPrezzo"), QStringLiteral("Prezzo:"), 108, 4, destra,
                             NomeColonna(QStringLiteral("txtPrezzo")));
    prezzo.evidenzia = true;
    prezzo.campione = QStringLiteral("12345,6789");
    ColonnaRiga sconto = numeroRiga(QStringLiteral("txtPercSconto"), QStringLiteral("% Sc."), 54);
    sconto.campione = QStringLiteral("12,525");
    // A Valore column and not a Campo: the amount is written by cmdCalcolaClick and cleared by
    // eventFilter, not typed. costruisci finds it as a QLabel.
    ColonnaRiga importo{QStringLiteral("txtImporto"), TipoColonna::Valore,
                        QStringLiteral("Importo tot."), 108};
    importo.allineamento = destra;
    importo.campione = QStringLiteral("123456,78");
    // All the typed and shown columns use the same bold 12-point Verdana; the exempt and article
    // columns keep their own font.
    for (ColonnaRiga *c : {&numero, &quant, &codice, &descrizione, &prezzo, &sconto, &importo})
        c->carattere = riga;
    const ColonnaRiga es = ColonnaRiga::Esente(26);
    const ColonnaRiga mag = ColonnaRiga::Magazzino(22);
    return {numero, quant, codice, descrizione, prezzo, sconto, importo, es, mag};
}

// Paging of the rows: panel, arrow and title names, tooltips and title style. The tooltips speak
// of five articles because kRighePerPagina is 5, so change both together.
BloccoRighe::Pagine TfrmPreventiviBrevi::PagineRighe()
{
    BloccoRighe::Pagine p;
    p.righe = kRighePerPagina;
    p.pannello = QStringLiteral("grpPage");
    p.indietro = QStringLiteral("imgIndietro_");
    p.avanti = QStringLiteral("imgAvanti_");
    p.suggerimentoIndietro = QStringLiteral("Visualizza i cinque articoli precedenti.");
    p.suggerimentoAvanti = QStringLiteral("Visualizza i prossimi cinque articoli.");
    p.titolo = QStringLiteral("PRODOTTI E SERVIZI FORNITI");
    p.nomeTitolo = QStringLiteral("titProdotti_");
    p.fuoco = QStringLiteral("txtQuant");
    p.carattereTitoli = ::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true);
    p.coloreTitoli = QColor(0x00, 0x00, 0x8B);
    p.allineamentoTitoli = Qt::AlignLeft | Qt::AlignVCenter;
    return p;
}

// Called in the constructor's initialiser list, before costruisci creates any widget, so
// everything here is given by control name only.
LogicaScheda::Descrizione TfrmPreventiviBrevi::Regole()
{
    LogicaScheda::Descrizione d;
    d.tracciato = &TPreventivo();
    d.archivio = kFilePreventivi;
    // The table order is the tab order: header, the first page's rows, rate, notes, the
    // pending box, then the other pages (only the shown page is ever reached). Return keeps
    // the header's ring (the IBAN leads to the notes, the notes back to the company) and each
    // row's chain.
    for (const Pannello &p : Pannelli())
        for (const Voce &v : p.voci)
            d.campi << CampoTestata(QString::fromLatin1(v.controllo));
    const QList<CampoScheda> righe = BloccoRighe::Campi(ColonneRighe(), kRighePreventivo);
    // Fields per row times five: the fields of rows 1 to 5. With 7 fields per row and 30 rows, 210
    // / 30 * 5 = 35 fields go before the rate. The cut holds only while Campi lists the fields row
    // by row.
    const qsizetype primaPagina = righe.size() / kRighePreventivo * kRighePerPagina;
    d.campi << righe.mid(0, primaPagina);
    CampoScheda iva;
    iva.controllo = kPercIva;
    iva.filtro = Filtro::Decimali;
    // The rate is normalised like a quantity and centred. Like the IBAN, Return in it goes to the
    // notes, skipping the rows.
    iva.normalizza = N::Quantita(QString());
    iva.allineamento = Qt::AlignCenter;
    iva.invio = Invio::Chiude;
    iva.successivo = QStringLiteral("txtNote");
    d.campi << iva;
    CampoScheda note;
    note.controllo = QStringLiteral("txtNote");
    note.invio = Invio::Chiude;
    // Return in the notes goes back to the company name, closing the header's ring.
    note.successivo = QStringLiteral("txtDitta");
    d.campi << note;
    CampoScheda sospeso; // in the tab order only
    sospeso.controllo = QStringLiteral("chkSaldata");
    d.campi << sospeso;
    d.campi << righe.mid(primaPagina);
    // The company fields are filled from the ini file on show, so the cursor starts at the
    // customer's name.
    d.primoCampo = QStringLiteral("txtCliente");
    // The vehicle's data, written by the vehicle dialog and the customer search.
    d.nascosti = {QStringLiteral("memVeicolo"),       QStringLiteral("memMarca"),
                  QStringLiteral("memColore"),        QStringLiteral("memImmatricolazione"),
                  QStringLiteral("memAlimentazione"), QStringLiteral("memTarga")};
    // A save needs the customer, the number and the date; the date's form is checked later, in
    // ControlliAggiuntivi.
    d.obbligatori = {
        Obbligatorio::Indicare("txtCliente", "il nome o la ragione sociale del cliente."),
        Obbligatorio::Indicare("txtNumFatt", "il numero del preventivo."),
        Obbligatorio::Indicare(kData, "la data del preventivo."),
    };
    // Every amount, total and rate must reach its field whole.
    d.numerici << BloccoRighe::Numerici(ColonneRighe(), kRighePreventivo);
    // The row amounts are listed one by one, each captioned with its row, e.g. "Importo della riga
    // 7".
    for (int r = 1; r <= kRighePreventivo; ++r)
        d.numerici << Numerico{BloccoRighe::Nome(QStringLiteral("txtImporto"), r),
                               QStringLiteral("Importo della riga %1").arg(r)};
    d.numerici << Numerico{kPercIva, QStringLiteral("Aliquota IVA")}
               << Numerico{QStringLiteral("txtTotImponibile"), QStringLiteral("Tot. imponibile")}
               << Numerico{QStringLiteral("txtTotImposta"), QStringLiteral("Tot. imposta")}
               << Numerico{QStringLiteral("txtTotIva"), QStringLiteral("Tot. IVA inclusa")}
               << Numerico{QStringLiteral("txtTotEsente"), QStringLiteral("Tot. esente")}
               << Numerico{QStringLiteral("txtTotFattura"), QStringLiteral("Totale preventivo")};
    d.conDuplica = false;
    d.svuotaSceltaAllaMostra = true;
    // Clearing the form for a new quote keeps all thirteen company and payment controls of
    // ImpostazioniDitta.
    for (const auto &[chiave, controllo] : ImpostazioniDitta())
        d.conservaInSvuota << controllo;
    d.suggerimenti = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdTrova", "Trova un preventivo in archivio."},
        {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
        {"cmdStampa", "Stampa il preventivo corrente."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
        {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
        {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
        {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
        {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
        {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkSaldata", "Contrassegna come preventivo in sospeso."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
        {"impCliente", "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
        {"impOggi", "Inserisci la data corrente."},
    };
    // The rows' tooltips come from the same column and page descriptions that build the rows.
    d.suggerimenti << BloccoRighe::Suggerimenti(ColonneRighe(), kRighePreventivo, PagineRighe());
    // The first record and the save report an archive they cannot open as a warning.
    d.accesso = {{Comando::Primo, Messaggi::Tipo::Avviso},
                 {Comando::Salva, Messaggi::Tipo::Avviso}};
    d.sfondi = {QStringLiteral("panContainer"), QStringLiteral("shpInfo"),
                QStringLiteral("panInfo"),      QStringLiteral("shpRecord"),
                QStringLiteral("lblPosizione"), QStringLiteral("panDitta"),
                QStringLiteral("panCliente"),   QStringLiteral("panNumFattura"),
                QStringLiteral("bkgRighe"),     QStringLiteral("shpNuovo"),
                QStringLiteral("shpStampa"),    QStringLiteral("shpNumerazione"),
                QStringLiteral("shpEsci"),      QStringLiteral("shpTotali")};
    return d;
}

// Regole reaches LogicaScheda before the body runs. costruisci then creates every named widget,
// collegaComandi wires them and Attiva runs last, with all names in place. The tab order and event
// filters come after, on the built widgets.
TfrmPreventiviBrevi::TfrmPreventiviBrevi(QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, QSize(1016, 713), parent),
      LogicaScheda(this, Regole())
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Archivio Preventivi"));
    costruisci();
    collegaComandi();
    Attiva();
    // "Calcola" sits in the tab order between the rate and the notes.
    if (QWidget *calcola = findChild<QWidget *>(QStringLiteral("cmdCalcola"))) {
        // Tab goes from the rate to Calcola to the notes; without a cmdCalcola the order stays as
        // LogicaScheda set it.
        QWidget::setTabOrder(findChild<QWidget *>(kPercIva), calcola);
        QWidget::setTabOrder(calcola, findChild<QWidget *>(QStringLiteral("txtNote")));
    }
    // Any key in a row's number fields or in the rate makes the amounts it feeds stale.
    for (int r = 1; r <= kRighePreventivo; ++r)
        for (const char *p : {"txtQuant", "txtPrezzo", "txtPercSconto"})
            if (QWidget *w = findChild<QWidget *>(BloccoRighe::Nome(QString::fromLatin1(p), r)))
                w->installEventFilter(this);
    // The rate is no row field, so its key presses clear only the totals (see eventFilter).
    if (QWidget *w = findChild<QWidget *>(kPercIva)) w->installEventFilter(this);
}

TfrmPreventiviBrevi::~TfrmPreventiviBrevi() = default;

void TfrmPreventiviBrevi::costruisci()
{
    // contenitore, the widget that owns v, is the parent of every panel added below.
    QVBoxLayout *v = FabbricaRighe::Modulo(this, QSize(1340, 900), Comandi());
    QWidget *contenitore = v->parentWidget();

    // The three header panels side by side.
    auto *testata = new QHBoxLayout;
    testata->setSpacing(8);
    for (const Pannello &p : Pannelli()) {
        auto *pan = Cornici::Cornice(QString::fromLatin1(p.nome), contenitore);
        auto *g = new QGridLayout(pan);
        g->setContentsMargins(8, 4, 8, 6);
        g->setVerticalSpacing(2);
        auto *titolo = new QLabel(QString::fromUtf8(p.titolo), pan);
        ::Aspetto::ColoreTesto(titolo, QColor(0x1F, 0x4F, 0xA8));
        ::Aspetto::Grassetto(titolo);
        // The panel title spans the three grid columns: caption, field and button.
        g->addWidget(titolo, 0, 0, 1, 3);
        int riga = 1;
        for (const Voce &voce : p.voci) {
            const QString nome = QString::fromLatin1(voce.controllo);
            auto *etichetta = new QLabel(QString::fromUtf8(voce.etichetta), pan);
            // Only the province fields get the province list as their choices; the others get an
            // empty list.
            QWidget *campo = FabbricaRighe::Campo(
                nome, nome.startsWith(QLatin1String("txtProv")) ? ElencoProvince() : QStringList(),
                pan);
            etichetta->setBuddy(campo);
            // The customer's long caption stands on its own line above the field.
            if (nome == QLatin1String("txtCliente")) {
                // riga++ puts the caption on a row of its own, and the field then spans columns 0
                // and 1 on the next. Every later field in the panel moves down one row.
                g->addWidget(etichetta, riga++, 0, 1, 3);
                g->addWidget(campo, riga, 0, 1, 2);
            } else {
                g->addWidget(etichetta, riga, 0);
                g->addWidget(campo, riga, 1);
            }
            if (voce.pulsante) {
                const QString pulsante = QString::fromLatin1(voce.pulsante);
                // "impOggi" shows the calendar image, and every other button the editor's button
                // image. It stands in column 2 of the field's row.
                g->addWidget(new ImmagineCliccabile(pulsante,
                                                    pulsante == QLatin1String("impOggi")
                                                        ? FabbricaRighe::ImmagineCalendario()
                                                        : EditorScheda::ImmaginePulsante(),
                                                    pan),
                             riga, 2);
            }
            ++riga;
        }
        auto *pulsanti = new QHBoxLayout;
        // Pannello holds C strings, hence qstrcmp. Only the company and customer panels get
        // buttons; the quote panel gets an empty button row.
        if (qstrcmp(p.nome, "panDitta") == 0) {
            for (const auto &[nome, testo] :
                 {std::pair{"btnCancDitta", "Cancella"}, {"btnLogo", "Logo"}}) {
                auto *b = new QPushButton(QString::fromLatin1(testo), pan);
                b->setObjectName(QString::fromLatin1(nome));
                pulsanti->addWidget(b);
            }
        } else if (qstrcmp(p.nome, "panCliente") == 0) {
            auto *b = new QPushButton(QStringLiteral("Dati veicolo"), pan);
            // The vehicle button is named "cmdDatiComputer", and collegaComandi and the tooltips
            // find it by that name.
            b->setObjectName(QStringLiteral("cmdDatiComputer"));
            pulsanti->addWidget(b);
        }
        // After the last field, riga is the first free row: the buttons go there, and the row
        // below takes the spare height, keeping the fields at the top.
        g->addLayout(pulsanti, riga, 0, 1, 3);
        g->setRowStretch(riga + 1, 1);
        testata->addWidget(pan, 1);
    }
    v->addLayout(testata);

    // The item rows on six pages of five, each page with its arrows.
    auto *righe = Cornici::Cornice(QStringLiteral("bkgRighe"), contenitore);
    auto *vr = new QVBoxLayout(righe);
    vr->setContentsMargins(8, 4, 8, 4);
    auto *area = new QWidget(righe);
    // BloccoRighe creates every row's widgets inside area, named as BloccoRighe::Nome builds them.
    // m_righe keeps it for paging, the article buttons and finding a row's page.
    m_righe = std::make_unique<BloccoRighe>(area, ColonneRighe(), kRighePreventivo, PagineRighe());
    vr->addWidget(area);
    v->addWidget(righe, 1);
    aggiungiSfondi(m_righe->sfondi());
    // Maroon row numbers; the amounts on cream boxes.
    for (int r = 1; r <= kRighePreventivo; ++r) {
        // findChild returns null for a missing name or a widget of another type, so a row without
        // that label is skipped.
        if (auto *n = findChild<QLabel *>(BloccoRighe::Nome(QStringLiteral("lblNum"), r)))
            ::Aspetto::ColoreTesto(n, QColor(0x80, 0x00, 0x00));
        if (auto *a = findChild<QLabel *>(BloccoRighe::Nome(QStringLiteral("txtImporto"), r)))
            ::Aspetto::Fondo(a, QColor(0xFD, 0xF1, 0xDA));
    }

    // The totals line.
    auto *totali = Cornici::Cornice(QStringLiteral("shpTotali"), contenitore);
    auto *ht = new QHBoxLayout(totali);
    ht->setContentsMargins(8, 4, 8, 4);
    auto etichetta = [&](const QString &testo) {
        auto *l = new QLabel(testo, totali);
        ht->addWidget(l);
    };
    // Each total starts at "0,00" and is named from kTotali, which is how cmdCalcolaClick and
    // svuotaTotali reach it.
    auto totale = [&](const QString &nome) {
        auto *l = new QLabel(QStringLiteral("0,00"), totali);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        ht->addWidget(l);
    };
    etichetta(QStringLiteral("Tot. imponibile:"));
    // kTotali indices follow the captions: 0 taxable, 1 tax, 2 VAT included, 3 exempt and 4 grand
    // total.
    totale(kTotali[0]);
    etichetta(QStringLiteral("IVA:"));
    // The rate is the only editable control on this line; the constructor finds it by kPercIva for
    // the tab order and the key filter.
    auto *iva = new QLineEdit(totali);
    iva->setObjectName(kPercIva);
    iva->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    // A rate has up to four decimals: "10,2525" is shown whole.
    iva->setFixedWidth(::Aspetto::LarghezzaPer(iva, QStringLiteral("10,2525")));
    ht->addWidget(iva);
    etichetta(QStringLiteral("%"));
    etichetta(QStringLiteral("Tot. imposta:"));
    totale(kTotali[1]);
    etichetta(QStringLiteral("Tot. IVA inclusa:"));
    totale(kTotali[2]);
    etichetta(QStringLiteral("Tot. esente:"));
    totale(kTotali[3]);
    auto *calcola = new QPushButton(QStringLiteral("Calcola"), totali);
    calcola->setObjectName(QStringLiteral("cmdCalcola"));
    ht->addWidget(calcola);
    etichetta(QStringLiteral("TOTALE PREVENTIVO:"));
    totale(kTotali[4]);
    v->addWidget(totali);

    // The bottom line: hint bar, notes, pending flag. The bar is as wide as its longest hint
    // (never as the hint shown) and the notes take the rest: no hint moves them.
    auto *fondo = new QHBoxLayout;
    QFrame *banda = Cornici::BarraInfo(contenitore);
    // Bar and notes share the width 2 to 3. The notes' Ignored horizontal policy keeps their text
    // from widening them past that share.
    fondo->addWidget(banda, 2);
    auto *titoloNote = new QLabel(QStringLiteral("NOTE:"), contenitore);
    titoloNote->setObjectName(QStringLiteral("lblNote"));
    fondo->addWidget(titoloNote);
    auto *note = new QLineEdit(contenitore);
    note->setObjectName(QStringLiteral("txtNote"));
    note->setSizePolicy(QSizePolicy::Ignored, note->sizePolicy().verticalPolicy());
    titoloNote->setBuddy(note);
    fondo->addWidget(note, 3);
    auto *sospeso = new QCheckBox(QStringLiteral("In sospeso"), contenitore);
    sospeso->setObjectName(QStringLiteral("chkSaldata"));
    fondo->addWidget(sospeso);
    v->addLayout(fondo);

    auto *inizio = new QLabel(QStringLiteral("1"), this);
    inizio->setObjectName(QStringLiteral("lblInizio"));
    inizio->hide();
    // Hidden; PrimaDiSalvare gives it the focus so that the field being edited is left.
    auto *focus = new QPushButton(this);
    focus->setObjectName(QStringLiteral("btnFocus"));
    focus->hide();
    // The form opens on the first page of rows.
    MostraPagina(0);
}

void TfrmPreventiviBrevi::collegaComandi()
{
    collegaComando(QStringLiteral("cmdCalcola"), [this] { cmdCalcolaClick(); });
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnCancDitta"),
                                 &TfrmPreventiviBrevi::btnCancDittaClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnCodFiscDitta"),
                                 &TfrmPreventiviBrevi::btnCodFiscDittaClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnCodFiscCliente"),
                                 &TfrmPreventiviBrevi::btnCodFiscClienteClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnIvaDitta"),
                                 &TfrmPreventiviBrevi::btnIvaDittaClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnIvaCliente"),
                                 &TfrmPreventiviBrevi::btnIvaClienteClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("btnLogo"), &TfrmPreventiviBrevi::btnLogoClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("cmdDatiComputer"),
                                 &TfrmPreventiviBrevi::cmdDatiComputerClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("cmdNumerazione"),
                                 &TfrmPreventiviBrevi::cmdNumerazioneClick);
    Collega<TfrmPreventiviBrevi>(QStringLiteral("cmdGuida"), &TfrmPreventiviBrevi::cmdGuidaClick);
    // The quote services, by name: silent while not in the program.
    const std::pair<const char *, const char *> servizi[] = {
        {"cmdTrova", "frmTrovaPreventivi_PB"},   {"cmdSospese", "frmSospesi_PB"},
        {"cmdAnteprima", "frmAnteprimaPrev_PB"}, {"cmdStampa", "frmStampaPrev_PB"},
        {"cmdPDF", "frmCrea_PDF_Prev_PB"},       {"cmdEsporta", "frmExpPreventivi_PB"},
        {"impCliente", "frmTrovaClienti"},
    };
    for (const auto &[comando, finestra] : servizi) {
        const QString nome = QString::fromLatin1(finestra);
        // Only the quote search and the customer search receive kChiave; the other windows get an
        // empty key.
        const bool conChiave = nome == QLatin1String("frmTrovaPreventivi_PB") ||
                               nome == QLatin1String("frmTrovaClienti");
        // nome and conChiave are captured by value because both are local to one pass of the loop.
        collegaComando(QString::fromLatin1(comando), [this, nome, conChiave] {
            ::ApriModale(this, nome, conChiave ? kChiave : QString());
        });
    }
    // Each row's article button calls back with its row number, which ApriMagazzinoRiga passes on.
    m_righe->collegaPulsanti(QStringLiteral("impMag"), [this](int r) { ApriMagazzinoRiga(r); });
    // Writes today's date, as text, into the date field.
    collegaComando(QStringLiteral("impOggi"),
                   [this] { ScriviNelControllo(this, kData, DataInTesto(Oggi())); });
    if (QAbstractButton *esci = comando(QStringLiteral("cmdEsci"))) ChiudiModulo(esci);
}

// Clamps the page, so callers may pass any number: -1 shows the first page, and a number past the
// end shows the last.
void TfrmPreventiviBrevi::MostraPagina(int pagina)
{
    m_righe->mostraPagina(qBound(0, pagina, m_righe->pagine() - 1));
}

void TfrmPreventiviBrevi::svuotaTotali()
{
    // Empties all five totals, so no total computed from older values stays shown.
    for (const QString &t : kTotali)
        ScriviNelControllo(this, t, QString());
}

bool TfrmPreventiviBrevi::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease) {
        // Two fields cut their text back to its field's length on every key release (a
        // normalised price can have grown past it).
        static const std::pair<const char *, int> tagli[] = {{"txtPrezzo02", 10},
                                                             {"txtPercSconto10", 6}};
        // Runs for every key release in any filtered widget, but only row 2's price and row 10's
        // discount match. E.g. "12345,67891" in "txtPrezzo02" becomes "12345,6789", ten
        // characters.
        for (const auto &[nome, lunghezza] : tagli) {
            auto *campo = qobject_cast<QLineEdit *>(o);
            if (campo && o->objectName() == QLatin1String(nome) && campo->text().size() > lunghezza)
                campo->setText(campo->text().left(lunghezza));
        }
    }
    if (e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(e)->key();
        // Tab belongs to the form; every other key, Return included, makes the amounts stale.
        if (tasto != Qt::Key_Tab && tasto != Qt::Key_Backtab) {
            const QString nome = o->objectName();
            // Riga maps a row field's name back to its row, and gives 0 for anything else, such as
            // the rate. E.g. "txtPrezzo07" gives 7 and clears "txtImporto07".
            const int riga = BloccoRighe::Riga(ColonneRighe(), kRighePreventivo, nome);
            if (riga > 0)
                ScriviNelControllo(this, BloccoRighe::Nome(QStringLiteral("txtImporto"), riga),
                                   QString());
            if (riga > 0 || nome == kPercIva) svuotaTotali();
        }
    }
    // This filter never stops an event itself; the result returned is Finestra's.
    return Finestra::eventFilter(o, e);
}

// Reads every row as text, leaves the arithmetic to CalcolaTotali and writes the results back.
// When a value cannot be read it shows the error, writes nothing and returns false.
bool TfrmPreventiviBrevi::cmdCalcolaClick()
{
    // Rows are 1-based on screen and 0-based in the vector, hence r - 1.
    QVector<RigaTotali> righe(kRighePreventivo);
    for (int r = 1; r <= kRighePreventivo; ++r) {
        RigaTotali &x = righe[r - 1];
        auto leggi = [&](const char *p) {
            return LeggiDalControllo(this, BloccoRighe::Nome(QString::fromLatin1(p), r));
        };
        x.quant = leggi("txtQuant");
        x.prezzo = leggi("txtPrezzo");
        x.sconto = leggi("txtPercSconto");
        x.importo = leggi("txtImporto");
        auto *k = findChild<QCheckBox *>(BloccoRighe::Nome(QStringLiteral("chkEs"), r));
        // A row without its exempt box counts as not exempt.
        x.esente = k && k->isChecked();
    }
    Totali t;
    ValoreIllegibile errore;
    if (!CalcolaTotali(righe, LeggiDalControllo(this, kPercIva), t, errore)) {
        // Row 0 in errore means the rate is at fault. Otherwise the control is named from the
        // prefix and row, e.g. "txtQuant" and 4 give row 4's quantity. rifiuta gets that control
        // and the message.
        const QString controllo =
            errore.riga > 0 ? BloccoRighe::Nome(errore.prefisso, errore.riga) : kPercIva;
        const QString testo =
            errore.riga > 0
                ? QStringLiteral("Attenzione: il valore indicato nel campo %1 della riga %2 non "
                                 "è un numero valido.\n\r\n\rCorreggere il valore e ripetere il "
                                 "calcolo.")
                      .arg(NomeColonna(errore.prefisso))
                      .arg(errore.riga)
                : QStringLiteral("Attenzione: l'aliquota IVA indicata non è un numero valido."
                                 "\n\r\n\rCorreggere il valore e ripetere il calcolo.");
        rifiuta(controllo, testo);
        return false;
    }
    for (int r = 1; r <= kRighePreventivo; ++r) {
        const RigaTotali &x = t.righe[r - 1];
        // Quantity and price are written back only when CalcolaTotali returned them changed. The
        // amount is written on every row, empty rows included.
        if (x.quant != righe[r - 1].quant)
            ScriviNelControllo(this, BloccoRighe::Nome(QStringLiteral("txtQuant"), r), x.quant);
        if (x.prezzo != righe[r - 1].prezzo)
            ScriviNelControllo(this, BloccoRighe::Nome(QStringLiteral("txtPrezzo"), r), x.prezzo);
        ScriviNelControllo(this, BloccoRighe::Nome(QStringLiteral("txtImporto"), r), x.importo);
    }
    // The rate is written back as CalcolaTotali returned it.
    ScriviNelControllo(this, kPercIva, t.percIva);
    const QStringList valori = {t.imponibile, t.imposta, t.iva, t.esente, t.fattura};
    // valori follows kTotali's order one to one.
    for (int i = 0; i < kTotali.size(); ++i)
        ScriviNelControllo(this, kTotali[i], valori[i]);
    return true;
}

void TfrmPreventiviBrevi::btnCancDittaClick()
{
    // Clears the nine company fields of the header panel only; the payment, bank, IBAN and rate
    // keep their values.
    for (const char *c : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                          "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        ScriviNelControllo(this, QString::fromLatin1(c), QString());
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtDitta")))
        w->setFocus(Qt::OtherFocusReason);
}

void TfrmPreventiviBrevi::controllaCodice(const QString &campo)
{
    // Digits only is a VAT number; anything else is checked as a tax code.
    const QString t = Rifila(LeggiDalControllo(this, campo));
    // all_of is true on an empty string, hence the isEmpty test: an empty field opens the tax code
    // check. "01234567890" opens the VAT check, and "ABC123" opens the tax code check.
    const bool cifre = std::all_of(
        t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    ApriValidatore(this, !t.isEmpty() && cifre ? Validatore::PartitaIva : Validatore::CodFisc, t);
}

void TfrmPreventiviBrevi::btnCodFiscDittaClick()
{
    controllaCodice(QStringLiteral("txtCodFiscDitta"));
}

void TfrmPreventiviBrevi::btnCodFiscClienteClick()
{
    controllaCodice(QStringLiteral("txtCodFiscCliente"));
}

void TfrmPreventiviBrevi::btnIvaDittaClick()
{
    // The VAT buttons always open the VAT number check, with the field's trimmed text.
    ApriValidatore(this, Validatore::PartitaIva,
                   Rifila(LeggiDalControllo(this, QStringLiteral("txtIvaDitta"))));
}

void TfrmPreventiviBrevi::btnIvaClienteClick()
{
    ApriValidatore(this, Validatore::PartitaIva,
                   Rifila(LeggiDalControllo(this, QStringLiteral("txtIvaCliente"))));
}

void TfrmPreventiviBrevi::btnLogoClick()
{
    ::ApriModale<TfrmLogo>(this);
}

void TfrmPreventiviBrevi::cmdDatiComputerClick()
{
    // Each hidden "mem" field goes to the dialog's "txt" field of the same suffix, e.g. memTarga
    // into txtTarga.
    QList<ValoreControllo> valori;
    for (const char *c :
         {"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"}) {
        const QString n = QString::fromLatin1(c);
        valori << ValoreControllo{QStringLiteral("txt") + n,
                                  Rifila(LeggiDalControllo(this, QStringLiteral("mem") + n))};
    }
    ::ApriModale(this, QStringLiteral("frmDatiVeicolo_PB"), kChiave, valori);
}

void TfrmPreventiviBrevi::cmdNumerazioneClick()
{
    ::ApriModale(this, QStringLiteral("frmNumerazione_PB"), kChiave, {}, [](QDialog *d) {
        d->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione preventivi"));
    });
}

void TfrmPreventiviBrevi::cmdGuidaClick()
{
    ApriGuida(this, kChiave);
}

void TfrmPreventiviBrevi::ApriMagazzinoRiga(int riga)
{
    // The row number and the "pre_art_" prefix tell the picker which row to fill.
    FabbricaRighe::ApriArticolo(this, QStringLiteral("frmImportaMagazzino_PB"),
                                QStringLiteral("pre_art_"), riga);
}

void TfrmPreventiviBrevi::LeggiImpostazioni()
{
    // Every one of the thirteen controls is written from the company section of the numbering ini
    // in the program folder.
    const FileIni ini(PercorsoProgramma(kFileNumerazionePreventivi));
    for (const auto &[chiave, controllo] : ImpostazioniDitta())
        ScriviNelControllo(this, controllo, ini.leggi(kSezioneDitta, chiave));
}

bool TfrmPreventiviBrevi::SalvaImpostazioni()
{
    // All thirteen in one write: a failure keeps the old company data whole, never half old
    // and half new.
    QList<std::pair<QString, QString>> valori;
    for (const auto &[chiave, controllo] : ImpostazioniDitta())
        valori.append({chiave, Rifila(LeggiDalControllo(this, controllo))});
    // scrivi gives true when the single write succeeds; FormClose warns on false.
    return FileIni(PercorsoProgramma(kFileNumerazionePreventivi)).scrivi(kSezioneDitta, valori);
}

void TfrmPreventiviBrevi::FormShow()
{
    // The company data are loaded before AllaMostra runs the form's showing steps.
    LeggiImpostazioni();
    AllaMostra();
}

void TfrmPreventiviBrevi::FormClose()
{
    // A failed save of the company data only warns; the window closes all the same.
    if (!SalvaImpostazioni())
        Messaggi::Avviso(QStringLiteral("Attenzione: non è stato possibile salvare i dati della "
                                        "Ditta emittente nel file Numerazione.ini."),
                         this);
    Finestra::FormClose();
}

void TfrmPreventiviBrevi::DopoSvuota()
{
    // After a clear, the rows go back to their first page.
    MostraPagina(0);
}

void TfrmPreventiviBrevi::DopoNuova()
{
    // Gives proponiNumero the quote numbering file and section, with the number and date fields to
    // fill.
    proponiNumero(kFileNumerazionePreventivi, kSezioneNumerazionePreventivi,
                  QStringLiteral("txtNumFatt"), kData);
}

void TfrmPreventiviBrevi::PrimaDiSalvare()
{
    // Leaving the field being edited runs its exit rule before anything is read.
    if (QWidget *f = findChild<QWidget *>(QStringLiteral("btnFocus"))) {
        // clearFocus comes first: a hidden widget does not take the focus at once, and clearing
        // makes the edited field lose it either way.
        if (QWidget *g = focusWidget()) g->clearFocus();
        f->setFocus(Qt::OtherFocusReason);
    }
}

bool TfrmPreventiviBrevi::PrimaDeiControlli()
{
    // "Calcola" comes first: what it writes stands even when a later check refuses the save.
    return cmdCalcolaClick();
}

bool TfrmPreventiviBrevi::ControlliAggiuntivi()
{
    // The date is checked as typed, surrounding blanks included.
    return controllaData(kData, false);
}

void TfrmPreventiviBrevi::CampoRifiutato(const QString &controllo)
{
    const int riga = BloccoRighe::Riga(ColonneRighe(), kRighePreventivo, controllo);
    // A refused row field brings its page into view; header fields give row 0 and change nothing.
    if (riga > 0) MostraPagina(m_righe->paginaDellaRiga(riga));
}
