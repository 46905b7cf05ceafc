/*
 * The job-sheet editor window. Regole describes every field, the Return ring, the mandatory and
 * numeric fields, command access and hints to LogicaScheda, all by control name. The constructor
 * hands these rules over first, then costruisci creates the named widgets, collegaComandi wires
 * them, and only then is Attiva called. The body is a stacked widget that switches between the
 * header page and the item-row panel, and most launchers hide the panel before opening a service
 * window by name. The Dopo/Prima overrides add this sheet's steps to LogicaScheda's clear, new,
 * save and refuse flow.
 */
#include "jobsheets/Lavoro.h"

#include "jobsheets/NumerazioneDoc.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Date.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "jobsheets/NumerazioneDoc.h"
#include "ui/AllegaCartella.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Cornici.h"
#include "ui/Disegni.h"
#include "ui/EditorScheda.h"
#include "ui/FabbricaRighe.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/Validatori.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <limits>

TfrmLavoro *frmLavoro = nullptr;

namespace
{
using T = Trasformazione;
using N = Normalizzatore;

// Written into the total whenever the sheet is cleared or the total is left empty, and also given
// to the total's normaliser.
const QString kZeroImporto = QStringLiteral("0,00");
const QString kTotFattura = QStringLiteral("txtTotFattura");
const QString kData = QStringLiteral("txtData");
const QString kDettagli = QStringLiteral("panDettagli");
// Passed to the customer and sheet finders, the numbering dialog, the attachments and the help, so
// all of them open in their job-sheet variant.
const QString kChiave = QStringLiteral("lavoro");

// Choice lists for the fields that Elenco maps them to. In Regole, any field with a list gets
// azzeraScelta.
const QStringList kCarburante = {QStringLiteral("Riserva"), QStringLiteral("1/4"),
                                 QStringLiteral("Metà"), QStringLiteral("3/4"),
                                 QStringLiteral("Pieno")};
const QStringList kLuogo = {QStringLiteral("Sede officina"), QStringLiteral("Su strada")};
const QStringList kStato = {QStringLiteral("Non pronto"), QStringLiteral("Non riparabile"),
                            QStringLiteral("Riparato"), QStringLiteral("Revisionato")};

// The header's Return ring, in order; txtOlio closes it.
const char *const kAnello[] = {
    "txtNumScheda",        "txtData",          "txtPagamento",   "txtCliente",    "txtCodFisc",
    "txtRecapito",         "txtIndirizzoRes",  "txtDataAccetta", "txtOraAccetta", "txtLuogo",
    "txtMeccanico",        "txtAnomalie",      "txtControlli",   "txtLavori",     "txtRicambi",
    "txtRaccomandazioni",  "txtStato",         "txtAnnotazioni", "txtFattura",    "txtTotFattura",
    "txtDataRiconsegna",   "txtOraRiconsegna", "txtVeicolo",     "txtMarca",      "txtColore",
    "txtImmatricolazione", "txtAlimentazione", "txtTarga",       "txtCarburante", "txtKm",
    "txtTagliando",        "txtOlio",
};

// A field of the header on the form: caption, share of its line, the button beside it and
// the longest usual value, which the field is never too narrow to show.
struct Voce {
    // Object name of the control, and its prefix decides the widget: "chk" gives a checkbox, and
    // anything else gives a field with a caption above it.
    const char *controllo;
    const char *etichetta;
    // Stretch factor within its line. In the Scheda line, weights 2, 2 and 4 give the payment
    // field half of the spare width.
    int peso;
    // Object name of a clickable image beside the field. "impOra…" gets the clock stamp, other
    // "imp…" names get the today stamp, and anything else gets the editor's button image.
    const char *pulsante = nullptr;
    // Null for most fields, which then have no extra minimum width; the hour fields use "23:59".
    const char *campione = nullptr;
};
// A framed section, where each inner list is one horizontal line of fields.
struct Sezione {
    const char *titolo;
    QList<QList<Voce>> righe;
};

// The four left-hand sections, built once on first use. They are numbered shpSezione01 to 04
// because costruisciIntestazione builds them before the vehicle section.
const QList<Sezione> &SezioniSinistra()
{
    static const QList<Sezione> s = {
        {"Scheda",
         {{{"txtNumScheda", "Scheda di Lavoro n.", 2},
           {"txtData", "Data emissione:", 2, "impData"},
           {"txtPagamento", "Modalità di pagamento:", 4}}}},
        {"Cliente",
         {{{"txtCliente", "Cognome e nome cliente:", 4},
           {"txtCodFisc", "Codice fiscale:", 3, "btnCodFisc"},
           {"txtRecapito", "Telefono preferenziale:", 3}},
          {{"txtIndirizzoRes", "Indirizzo e città di residenza:", 1}}}},
        {"Intervento",
         {{{"txtDataAccetta", "Data accettazione veicolo:", 3, "impDataAccetta"},
           {"txtOraAccetta", "Ora:", 2, "impOraAccetta", "23:59"},
           {"txtLuogo", "Luogo intervento:", 3},
           {"txtMeccanico", "Meccanico esecutore:", 3}},
          {{"txtAnomalie", "Anomalie segnalate dal cliente:", 1},
           {"txtControlli", "Controlli effettuati:", 1}},
          {{"txtLavori", "Lavori eseguiti:", 1},
           {"txtRicambi", "Ricambi e materiali utilizzati:", 1}},
          {{"txtRaccomandazioni", "Raccomandazioni per il cliente:", 2},
           {"txtStato", "Stato dei lavori:", 1}},
          {{"txtAnnotazioni", "Annotazioni:", 1}}}},
        {"Fattura e riconsegna",
         {{{"txtFattura", "Numero e data ricevuta o fattura:", 4},
           {"txtTotFattura", "Importo totale:", 2},
           {"txtDataRiconsegna", "Data riconsegna veicolo:", 3, "impDataRiconsegna"},
           {"txtOraRiconsegna", "Ora:", 2, "impOraRiconsegna", "23:59"},
           {"chkRiconsegnato", "Riconsegnato", 2}}}},
    };
    return s;
}

// The vehicle section on the right. Every weight is 1, so each line splits into two equal halves.
const Sezione &SezioneVeicolo()
{
    static const Sezione s = {
        "Veicolo",
        {{{"txtVeicolo", "Tipo veicolo:", 1}, {"txtMarca", "Marca e modello:", 1}},
         {{"txtColore", "Telaio:", 1}, {"txtImmatricolazione", "Data immatricolazione:", 1}},
         {{"txtAlimentazione", "Alimentazione:", 1}, {"txtTarga", "Targa:", 1}},
         {{"txtCarburante", "Livello carburante:", 1}, {"txtKm", "Km percorsi:", 1}},
         {{"txtTagliando", "Scadenza tagliando:", 1}, {"chkGaranzia", "Garanzia", 1}},
         {{"txtOlio", "Livelli olio:", 1}}}};
    return s;
}

// Gives an empty list for any control not named here, so only these three fields offer choices.
QStringList Elenco(const QString &controllo)
{
    if (controllo == QLatin1String("txtCarburante")) return kCarburante;
    if (controllo == QLatin1String("txtLuogo")) return kLuogo;
    if (controllo == QLatin1String("txtStato")) return kStato;
    return {};
}

// The toolbar: two rows of commands in one frame, the navigation at the end of the second.
FabbricaRighe::Barra Comandi()
{
    FabbricaRighe::Barra b;
    b.righe = {{{nullptr,
                 {{"cmdNuovo", "Nuovo"},
                  {"cmdSalva", "Salva"},
                  {"cmdTrova", "Trova"},
                  {"cmdImporta", "Importa cliente"},
                  {"cmdRiconsegnati", "Non riconsegnati"},
                  {"cmdNumerazione", "Numerazione"},
                  {"cmdAllega", "Allega file"}}}},
               {{nullptr,
                 {{"cmdEsporta", "Esporta archivio"},
                  {"cmdStampa", "Stampa"},
                  {"cmdAnteprima", "Anteprima"},
                  {"cmdPDF", "Crea PDF"},
                  {"cmdGuida", "Guida"},
                  {"cmdEsci", "Esci"}}}}};
    b.cornice = "shpComandi";
    b.immagine = QSize(136, 34);
    b.rigaNavigazione = 1;
    return b;
}
} // namespace

// Built fresh on each call. Regole, costruisci and CampoRifiutato each call it, so they all see
// the same eight columns in this order: row number, quantity, code, description, price, discount,
// exempt and stock.
QList<BloccoRighe::Colonna> TfrmLavoro::ColonneRighe()
{
    // Quantities and discounts centred, prices to the right.
    using Colonna = BloccoRighe::Colonna;
    const Colonna quant = Colonna::Importo(QStringLiteral("txtQuant"), QStringLiteral("Quant."), 70,
                                           2, Qt::AlignCenter, QStringLiteral("Quantità"));
    const Colonna codice{QStringLiteral("txtCodice"), BloccoRighe::Tipo::Campo,
                         QStringLiteral("Codice articolo:"), 170};
    const Colonna descrizione{QStringLiteral("txtDescrizione"), BloccoRighe::Tipo::Campo,
                              QStringLiteral("Descrizione:"), 430, Filtro::InsiemeA};
    const Colonna prezzo =
        Colonna::Importo(QStringLiteral("txtPrezzo"), QStringLiteral("Prezzo unitario:"), 120, 4,
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Prezzo unitario"));
    const Colonna sconto =
        Colonna::Importo(QStringLiteral("txtPercSconto"), QStringLiteral("% Sc."), 70, 2,
                         Qt::AlignCenter, QStringLiteral("% Sconto"));
    return {
        Colonna::NumeroRiga(30), quant, codice, descrizione, prezzo, sconto, Colonna::Esente(36),
        Colonna::Magazzino(30)};
}

// Static, so it can run in the constructor's initialiser before any widget exists. Header fields
// are taken in kAnello order, which sets the Return order, and the row fields follow them.
LogicaScheda::Descrizione TfrmLavoro::Regole()
{
    LogicaScheda::Descrizione d;
    d.tracciato = &TSchedaLavoro();
    // The path comes from the hidden lblFile, which the year menu writes before this window is
    // shown.
    d.percorso = PercorsoNelControllo(QStringLiteral("lblFile"));
    for (const char *nome : kAnello) {
        CampoScheda c;
        c.controllo = QString::fromLatin1(nome);
        // The tax code and the plate are trimmed and upper-cased as they are typed.
        if (c.controllo == QLatin1String("txtCodFisc") || c.controllo == QLatin1String("txtTarga"))
            c.inDigitazione = T::RifilaMaiuscolo;
        if (!Elenco(c.controllo).isEmpty()) c.azzeraScelta = true;
        // The total accepts decimals, is right-aligned, and is normalised with "0,00" as both of
        // its fallback values.
        if (c.controllo == kTotFattura) {
            c.filtro = Filtro::Decimali;
            c.normalizza = N::Importo(4, kZeroImporto, kZeroImporto);
            c.allineamento = Qt::AlignRight | Qt::AlignVCenter;
        }
        if (c.controllo == QLatin1String("txtOlio")) c.invio = Invio::Chiude;
        d.campi << c;
    }
    // Row fields are appended after the whole header ring, so they come after txtOlio.
    d.campi << BloccoRighe::Campi(ColonneRighe(), kRigheLavoro);
    // Although the ring starts at txtNumScheda, the sheet opens on the vehicle type.
    d.primoCampo = QStringLiteral("txtVeicolo");
    d.nascosti = Allegati();
    // Every entry names a control and the phrase that completes its request for a value; the
    // number and the date are among them.
    d.obbligatori = {
        Obbligatorio::Indicare("txtMarca", "la marca e il modello del veicolo."),
        Obbligatorio::Indicare("txtTarga", "il numero di targa del veicolo."),
        Obbligatorio::Indicare("txtCliente", "il nome o la ragione sociale del cliente."),
        Obbligatorio::Indicare("txtNumScheda", "il numero della Scheda di Lavoro."),
        Obbligatorio::Indicare(kData, "la data della Scheda di Lavoro."),
    };
    // The total and the row columns, each paired with the readable name used for that field.
    d.numerici = {{kTotFattura, QStringLiteral("Importo totale")}};
    d.numerici << BloccoRighe::Numerici(ColonneRighe(), kRigheLavoro);
    // Each navigation command and save command is paired with a message type. First and Save use a
    // warning, and the others use an error.
    d.accesso = {
        {Comando::Primo, Messaggi::Tipo::Avviso},  {Comando::Indietro, Messaggi::Tipo::Errore},
        {Comando::Avanti, Messaggi::Tipo::Errore}, {Comando::Ultimo, Messaggi::Tipo::Errore},
        {Comando::Salva, Messaggi::Tipo::Avviso},  {Comando::Nuova, Messaggi::Tipo::Errore}};
    d.svuotaSceltaAllaMostra = true;
    d.conDuplica = false;
    d.suggerimenti = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
        {"cmdSalva", "Salva o aggiorna la Scheda di Lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
        {"cmdTrova", "Trova una Scheda di Lavoro in archivio."},
        {"cmdImporta",
         "Importa i dati del cliente e del veicolo dall'archivio anagrafico dei clienti."},
        {"cmdRiconsegnati", "Visualizza il riepilogo dei veicoli non riconsegnati ai clienti."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
        {"cmdEsporta", "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la Scheda di Lavoro corrente."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente."},
        {"cmdPDF", "Esporta la Scheda di Lavoro corrente in formato PDF."},
        {"cmdAllega", "Allega file alla Scheda di Lavoro corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnDettagli", "Visualizza l'elenco dettagliato dei prodotti e servizi forniti."},
        {"btnChiudi", "Chiudi la schermata dei prodotti e servizi forniti."},
        {"btnStampa", "Stampa la Scheda di Lavoro con l'elenco dettagliato dei prodotti e servizi "
                      "forniti."},
        {"chkGaranzia", "Indica che il veicolo è in garanzia."},
        {"chkRiconsegnato", "Indica che il veicolo è stato riconsegnato al cliente."},
        {"impData", "Inserisci la data corrente."},
        {"impDataAccetta", "Inserisci la data corrente."},
        {"impDataRiconsegna", "Inserisci la data corrente."},
        {"impOraAccetta", "Indica l'ora corrente."},
        {"impOraRiconsegna", "Indica l'ora corrente."},
    };
    // The row hints are appended so that every row's controls get their own tooltip after the
    // header ones.
    d.suggerimenti << BloccoRighe::Suggerimenti(ColonneRighe(), kRigheLavoro);
    // Background names known before building. costruisci and costruisciIntestazione add the rest
    // through aggiungiSfondi as they create section frames, titles and captions.
    d.sfondi = {QStringLiteral("panContainer"), QStringLiteral("shpInfo"),
                QStringLiteral("panInfo"),      QStringLiteral("shpComandi"),
                QStringLiteral("shpRecord"),    QStringLiteral("lblPosizione"),
                QStringLiteral("panScheda"),    QStringLiteral("bkgDettagli"),
                QStringLiteral("titDettagli"),  kDettagli};
    return d;
}

// LogicaScheda receives Regole() before any widget exists. costruisci and collegaComandi run
// before Attiva, so every control named in the rules exists by the time Attiva is called.
TfrmLavoro::TfrmLavoro(QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, QSize(), parent), LogicaScheda(this, Regole())
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Archivio Schede di Lavoro"));
    costruisci();
    collegaComandi();
    Attiva();
}

TfrmLavoro::~TfrmLavoro() = default;

void TfrmLavoro::costruisci()
{
    // Creates the 1340x860 form with the toolbar from Comandi. The layout's parent widget holds
    // everything built below.
    QVBoxLayout *v = FabbricaRighe::Modulo(this, QSize(1340, 860), Comandi());
    QWidget *contenitore = v->parentWidget();

    // The body: the header fields, or the item panel over them.
    m_corpo = new QStackedWidget(contenitore);
    m_corpo->setObjectName(QStringLiteral("stkCorpo"));
    m_intestazione = costruisciIntestazione(m_corpo);
    m_corpo->addWidget(m_intestazione);

    m_dettagli = Cornici::Cornice(kDettagli, m_corpo);
    auto *vd = new QVBoxLayout(m_dettagli);
    vd->setContentsMargins(12, 8, 12, 8);
    auto *testa = new QHBoxLayout;
    auto *titolo = new QLabel(QStringLiteral("Elenco prodotti e servizi forniti"), m_dettagli);
    titolo->setObjectName(QStringLiteral("titDettagli"));
    titolo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    ::Aspetto::ColoreTesto(titolo, QColor(0x1F, 0x4F, 0xA8));
    testa->addWidget(titolo, 1);
    // The panel's own print and close buttons, which collegaComandi connects by these names.
    for (const auto &[nome, testo] : {std::pair{"btnStampa", "Stampa"}, {"btnChiudi", "Chiudi"}}) {
        auto *b = new QPushButton(QString::fromLatin1(testo), m_dettagli);
        b->setObjectName(QString::fromLatin1(nome));
        b->setMinimumWidth(110);
        testa->addWidget(b);
    }
    vd->addLayout(testa);
    auto *area = new QWidget(m_dettagli);
    area->setObjectName(QStringLiteral("bkgDettagli"));
    // The rows' widgets are children of area, while the BloccoRighe object itself is owned by
    // m_righe.
    m_righe = std::make_unique<BloccoRighe>(area, ColonneRighe(), kRigheLavoro);
    vd->addWidget(area, 1);
    m_corpo->addWidget(m_dettagli);
    v->addWidget(m_corpo, 1);
    // The description column's title goes by its short name.
    QStringList sfondiRighe = m_righe->sfondi();
    // The label and its entry in the background list are renamed together so that they keep
    // matching. If no such label exists, the list is left as it is.
    if (auto *t = area->findChild<QLabel *>(QStringLiteral("titDescrizione"))) {
        t->setObjectName(QStringLiteral("titDesc"));
        sfondiRighe.replaceInStrings(QStringLiteral("titDescrizione"), QStringLiteral("titDesc"));
    }
    aggiungiSfondi(sfondiRighe);

    // The hint bar.
    QFrame *banda = Cornici::BarraInfo(contenitore);
    v->addWidget(banda);

    // The state labels and the button that takes the focus at a save.
    for (const auto &[nome, testo] :
         {std::pair{"lblFile", ""}, {"lblAnno", ""}, {"lblInizio", "1"}}) {
        auto *l = new QLabel(QString::fromLatin1(testo), this);
        l->setObjectName(QString::fromLatin1(nome));
        l->hide();
    }
    auto *focus = new QPushButton(this);
    focus->setObjectName(QStringLiteral("btnFocus"));
    focus->hide();
}

QWidget *TfrmLavoro::costruisciIntestazione(QWidget *parent)
{
    auto *pagina = new QWidget(parent);
    pagina->setObjectName(QStringLiteral("panScheda"));
    auto *h = new QHBoxLayout(pagina);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);

    // Shared by every call of the lambda. With ++ before arg, the first section is named
    // shpSezione01 and the vehicle section is named shpSezione05.
    int numero = 0;
    auto sezione = [&](const Sezione &s, QWidget *dove) {
        auto *cornice = Cornici::Cornice(
            QStringLiteral("shpSezione%1").arg(++numero, 2, 10, QLatin1Char('0')), dove);
        auto *vs = new QVBoxLayout(cornice);
        vs->setContentsMargins(10, 4, 10, 6);
        vs->setSpacing(3);
        auto *titolo = new QLabel(QString::fromUtf8(s.titolo), cornice);
        // For example, shpSezione01Titolo.
        titolo->setObjectName(cornice->objectName() + QStringLiteral("Titolo"));
        ::Aspetto::ColoreTesto(titolo, QColor(0x1F, 0x4F, 0xA8));
        ::Aspetto::Grassetto(titolo);
        vs->addWidget(titolo);
        aggiungiSfondi({cornice->objectName(), titolo->objectName()});
        for (const QList<Voce> &riga : s.righe) {
            auto *hr = new QHBoxLayout;
            hr->setSpacing(10);
            for (const Voce &voce : riga) {
                const QString nome = QString::fromLatin1(voce.controllo);
                // A checkbox carries its own caption, so it gets no caption label. It is
                // bottom-aligned to sit level with the fields beside it.
                if (nome.startsWith(QLatin1String("chk"))) {
                    auto *k = new QCheckBox(QString::fromUtf8(voce.etichetta), cornice);
                    k->setObjectName(nome);
                    hr->addWidget(k, voce.peso, Qt::AlignBottom);
                    continue;
                }
                // The field receives its choice list, which is empty for most fields.
                QWidget *campo = FabbricaRighe::Campo(nome, Elenco(nome), cornice);
                ::Aspetto::LargoPer(campo, QString::fromLatin1(voce.campione));
                auto *etichetta = new QLabel(QString::fromUtf8(voce.etichetta), cornice);
                // The caption name is "tit" plus the control name without "txt": txtCliente gives
                // titCliente.
                etichetta->setObjectName(QStringLiteral("tit") + nome.mid(3));
                aggiungiSfondi({etichetta->objectName()});
                auto *colonna = new QVBoxLayout;
                colonna->setSpacing(1);
                colonna->addWidget(etichetta);
                auto *linea = new QHBoxLayout;
                linea->setSpacing(4);
                linea->addWidget(campo, 1);
                if (voce.pulsante) {
                    const QString p = QString::fromLatin1(voce.pulsante);
                    // "impOra" is tested before "imp" because the hour stamps also start with
                    // "imp". impOraAccetta gets the clock, impDataAccetta gets today, and
                    // btnCodFisc gets the editor button.
                    const QPixmap pm = p.startsWith(QLatin1String("impOra"))
                                           ? FabbricaRighe::ImmagineTimbro(QStringLiteral("ora"))
                                       : p.startsWith(QLatin1String("imp"))
                                           ? FabbricaRighe::ImmagineTimbro(QStringLiteral("oggi"))
                                           : EditorScheda::ImmaginePulsante();
                    // The image takes the button's name, so that collegaComandi can find it.
                    linea->addWidget(new ImmagineCliccabile(p, pm, cornice));
                }
                colonna->addLayout(linea);
                hr->addLayout(colonna, voce.peso);
            }
            vs->addLayout(hr);
        }
        return cornice;
    };

    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(6);
    for (const Sezione &s : SezioniSinistra())
        sinistra->addWidget(sezione(s, pagina));
    // The stretch keeps the left sections packed at the top.
    sinistra->addStretch();
    // Weights 3 and 2 give the left column three fifths of the spare width.
    h->addLayout(sinistra, 3);

    auto *destra = new QVBoxLayout;
    destra->setSpacing(6);
    destra->addWidget(sezione(SezioneVeicolo(), pagina));
    auto *dettagli = new QPushButton(QStringLiteral("Elenco prodotti e servizi forniti"), pagina);
    dettagli->setObjectName(QStringLiteral("btnDettagli"));
    dettagli->setMinimumHeight(40);
    destra->addWidget(dettagli);
    auto *immagine = new QLabel(pagina);
    immagine->setObjectName(QStringLiteral("imgLavoro"));
    immagine->setAlignment(Qt::AlignCenter);
    immagine->setPixmap(Disegni::Tessera(Disegni::Soggetto::Lavoro));
    // The picture takes whatever height is left below the vehicle section and the button.
    destra->addWidget(immagine, 1);
    aggiungiSfondi({immagine->objectName()});
    h->addLayout(destra, 2);
    return pagina;
}

// Handlers are connected by object name, so each name must match one given in costruisci or
// Comandi.
void TfrmLavoro::collegaComandi()
{
    Collega<TfrmLavoro>(QStringLiteral("btnDettagli"), &TfrmLavoro::btnDettagliClick);
    Collega<TfrmLavoro>(QStringLiteral("btnChiudi"), &TfrmLavoro::btnChiudiClick);
    Collega<TfrmLavoro>(QStringLiteral("cmdImporta"), &TfrmLavoro::cmdImportaClick);
    Collega<TfrmLavoro>(QStringLiteral("cmdNumerazione"), &TfrmLavoro::cmdNumerazioneClick);
    Collega<TfrmLavoro>(QStringLiteral("cmdAllega"), &TfrmLavoro::cmdAllegaClick);
    Collega<TfrmLavoro>(QStringLiteral("btnCodFisc"), &TfrmLavoro::btnCodFiscClick);
    Collega<TfrmLavoro>(QStringLiteral("cmdGuida"), &TfrmLavoro::cmdGuidaClick);
    // The windows of the job-sheet services, by name: silent while not in the program.
    collegaComando(QStringLiteral("cmdTrova"),
                   [this] { apri(QStringLiteral("frmTrovaLavoro"), kChiave); });
    collegaComando(QStringLiteral("cmdRiconsegnati"),
                   [this] { apri(QStringLiteral("frmDaRiconsegnare")); });
    collegaComando(QStringLiteral("cmdEsporta"), [this] { apri(QStringLiteral("frmExpLavoro")); });
    collegaComando(QStringLiteral("cmdStampa"), [this] { apri(QStringLiteral("frmStampaLav")); });
    collegaComando(QStringLiteral("cmdAnteprima"),
                   [this] { apri(QStringLiteral("frmAnteprimaLav")); });
    collegaComando(QStringLiteral("cmdPDF"), [this] { apri(QStringLiteral("frmCrea_PDF_Lav")); });
    // The detailed print leaves the panel where it is.
    collegaComando(QStringLiteral("btnStampa"),
                   [this] { ::ApriModale(this, QStringLiteral("frmStampaDet")); });
    // The stamps write today's date or the time; the focus stays where it is.
    for (const char *nome : {"impData", "impDataAccetta", "impDataRiconsegna"}) {
        const QString campo = QStringLiteral("txt") + QString::fromLatin1(nome).mid(3);
        collegaComando(QString::fromLatin1(nome),
                       [this, campo] { ScriviNelControllo(this, campo, DataInTesto(Oggi())); });
    }
    // The same mapping applies to hours: impOraRiconsegna writes into txtOraRiconsegna.
    for (const char *nome : {"impOraAccetta", "impOraRiconsegna"}) {
        const QString campo = QStringLiteral("txt") + QString::fromLatin1(nome).mid(3);
        collegaComando(QString::fromLatin1(nome), [this, campo] {
            ScriviNelControllo(this, campo, OraInTesto(Adesso().time()));
        });
    }
    // Each row's stock button opens the article picker with its row number.
    m_righe->collegaPulsanti(QStringLiteral("impMag"), [this](int r) { ApriMagazzinoRiga(r); });
    // If there is no cmdEsci, nothing is connected.
    if (QAbstractButton *esci = comando(QStringLiteral("cmdEsci"))) ChiudiModulo(esci);
}

void TfrmLavoro::MostraDettagli(bool mostra)
{
    m_corpo->setCurrentWidget(mostra ? m_dettagli : m_intestazione);
}

bool TfrmLavoro::DettagliVisibili() const
{
    return m_corpo->currentWidget() == m_dettagli;
}

// Always starts on the first page and puts the focus on the first row's quantity. If that field is
// not found, the focus is left unchanged.
void TfrmLavoro::btnDettagliClick()
{
    MostraDettagli(true);
    m_righe->mostraPagina(0);
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtQuant01")))
        w->setFocus(Qt::OtherFocusReason);
}

// Returns the focus to the button that opened the panel.
void TfrmLavoro::btnChiudiClick()
{
    MostraDettagli(false);
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("btnDettagli")))
        w->setFocus(Qt::OtherFocusReason);
}

// The panel is hidden first, so that a window opened from here never leaves the item rows showing
// underneath.
void TfrmLavoro::apri(const QString &nome, const QString &chiave)
{
    MostraDettagli(false);
    ::ApriModale(this, nome, chiave);
}

// The prefix must match TfrmImportaMagazzinoDoc::kPrefissoChiave, because the picker fills the row
// whose key carries that prefix and row number.
void TfrmLavoro::ApriMagazzinoRiga(int riga)
{
    FabbricaRighe::ApriArticolo(this, QStringLiteral("frmImportaMagazzinoDoc"),
                                QStringLiteral("lav_art_"), riga);
}

void TfrmLavoro::cmdImportaClick()
{
    apri(QStringLiteral("frmTrovaClienti"), kChiave);
}

// Hides the panel like apri, but also retitles the shared numbering dialog for job sheets before
// it is shown.
void TfrmLavoro::cmdNumerazioneClick()
{
    MostraDettagli(false);
    ::ApriModale(this, QStringLiteral("frmNumerazioneDoc"), kChiave, {}, [](QDialog *d) {
        d->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione Schede di Lavoro"));
    });
}

void TfrmLavoro::cmdAllegaClick()
{
    ApriAllegati(this, kChiave);
}

// The validator receives the tax code trimmed of surrounding spaces.
void TfrmLavoro::btnCodFiscClick()
{
    ApriValidatore(this, Validatore::CodFisc,
                   Rifila(LeggiDalControllo(this, QStringLiteral("txtCodFisc"))));
}

void TfrmLavoro::cmdGuidaClick()
{
    ApriGuida(this, kChiave);
}

// After a clear, the header is shown again and the total is "0,00" rather than empty.
void TfrmLavoro::DopoSvuota()
{
    MostraDettagli(false);
    ScriviNelControllo(this, kTotFattura, kZeroImporto);
}

// Proposes the next sheet number into txtNumScheda, using this editor's numbering file and section
// and the date field.
void TfrmLavoro::DopoNuova()
{
    proponiNumero(kFileNumerazione, kSezioneNumerazione, QStringLiteral("txtNumScheda"), kData);
}

void TfrmLavoro::PrimaDiSalvare()
{
    // Leaving the field being edited runs its exit rule (an amount is normalised) before any
    // value is read.
    if (QWidget *f = focusWidget()) f->clearFocus();
}

// An invalid date stops the save. An empty total is set to "0,00", so a saved sheet always carries
// a total.
bool TfrmLavoro::ControlliAggiuntivi()
{
    if (!controllaData(kData, true)) return false;
    if (Rifila(LeggiDalControllo(this, kTotFattura)).isEmpty())
        ScriviNelControllo(this, kTotFattura, kZeroImporto);
    return true;
}

// For a row field, Riga gives its row number, starting at 1, and the panel opens on the page
// holding that row. Any other value means a header field, so the panel is hidden.
void TfrmLavoro::CampoRifiutato(const QString &controllo)
{
    // A refused row field is shown on its panel; a header field with the panel hidden.
    const int riga = BloccoRighe::Riga(ColonneRighe(), kRigheLavoro, controllo);
    MostraDettagli(riga > 0);
    if (riga > 0) m_righe->mostraPagina(m_righe->paginaDellaRiga(riga));
}
