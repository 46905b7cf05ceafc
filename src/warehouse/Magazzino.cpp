/*
 * Describes and drives the warehouse article card. Descrizione builds the declarative EditorScheda
 * description: four image sections, the fields with their filters and normalisers, hidden
 * controls, commands, hints and print rows; the constructor hands it to the base, then adds hidden
 * rate labels, widths, a Tab chain and the button handlers. All field access goes by control name
 * through testo and scrivi. Before a save ControlliAggiuntivi checks every numeric field, fills
 * blanks, rounds the quantities and reruns the VAT and value computations, while the stock and
 * tyre dialogs open modally with values taken from the card.
 */
#include "warehouse/Magazzino.h"

#include "common/Ambiente.h"
#include "common/FileIni.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/AllegaCartella.h"
#include "ui/ApriModale.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Disegni.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Guida.h"
#include "ui/Shell.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/Giacenza.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <cmath>

// Global instance pointer, null until assigned elsewhere; the stock dialog reaches the card by the
// name frmMagazzino, not through this pointer.
TfrmMagazzino *frmMagazzino = nullptr;

namespace
{
using F = Filtro;
using P = EditorScheda::Pezzo;
using N = Normalizzatore;

// Control names of the numeric fields; every read, write, check and NomeCampo lookup in this file
// uses these.
const QString kGiacenza = QStringLiteral("txtGiacenza");
const QString kSottoscorta = QStringLiteral("txtSottoscorta");
const QString kCosto = QStringLiteral("txtCosto");
const QString kValore = QStringLiteral("txtValore");
const QString kPrezzo = QStringLiteral("txtPrezzo");
const QString kPercIva = QStringLiteral("txtPercIva");
const QString kPrezzoIva = QStringLiteral("txtPrezzo_con_Iva");
// Empty value of the quantity fields and, in ControlliAggiuntivi, of the VAT rate; kZeroImporto is
// the one for amounts.
const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

// Second paragraphs of the warnings, one per action, appended by avvisoCampo after the line naming
// the field.
const QString kSeguitoCalcola = QStringLiteral(
    "Inserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
const QString kSeguitoScorpora =
    QStringLiteral("Inserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
                   "premere il pulsante Scorpora.");
const QString kSeguitoValore = QStringLiteral(
    "Inserire correttamente il costo e la giacenza prima di premere il pulsante Calcola valore.");
const QString kSeguitoSalva = QStringLiteral("Correggere il valore prima di salvare la scheda.");

// The amount and quantity fields by the name the user reads on the card.
QString NomeCampo(const QString &controllo)
{
    static const QHash<QString, QString> nomi = {
        {kGiacenza, QStringLiteral("Giacenza")},
        {kSottoscorta, QStringLiteral("Avviso sottoscorta")},
        {kCosto, QStringLiteral("Costo")},
        {kValore, QStringLiteral("Valore (costo x giacenza)")},
        {kPrezzo, QStringLiteral("Prezzo")},
        {kPercIva, QStringLiteral("Perc. IVA")},
        {kPrezzoIva, QStringLiteral("Prezzo con IVA")},
    };
    // An unknown control falls back to its own name, so the warning still names something.
    return nomi.value(controllo, controllo);
}

// An amount: decimal keys, normalised to 2..4 decimals, right-aligned.
EditorScheda::CampoEditor Importo(const char *controllo, const char *etichetta, int sezione,
                                  int riga, int peso)
{
    EditorScheda::CampoEditor c =
        EditorScheda::Voce(controllo, etichetta, sezione, riga, peso, F::Decimali);
    c.normalizza = N::Importo(4, kZeroImporto, kZeroImporto);
    c.allineamento = Qt::AlignRight | Qt::AlignVCenter;
    c.campione = QStringLiteral("1234567,89");
    return c;
}

// A number of pieces: digit keys, rounded to a whole number, centred.
EditorScheda::CampoEditor Quantita(const char *controllo, const char *etichetta, int sezione,
                                   int riga, int peso)
{
    EditorScheda::CampoEditor c =
        EditorScheda::Voce(controllo, etichetta, sezione, riga, peso, F::Cifre);
    c.normalizza = N::Intero(kZero);
    c.allineamento = Qt::AlignCenter;
    c.campione = QStringLiteral("99999");
    return c;
}

// Replaces any text buttons already in c with the given ones.
EditorScheda::CampoEditor ConPulsanti(EditorScheda::CampoEditor c,
                                      QList<EditorScheda::PulsanteCampo> pulsanti)
{
    c.pulsantiTesto = std::move(pulsanti);
    return c;
}

QPixmap Immagine(const QPixmap &pm, int lato)
{
    return pm.scaled(lato, lato, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool Vuoto(const QString &testo)
{
    return Rifila(testo).isEmpty();
}
} // namespace

QStringList LeggiAliquoteIva(QStringList *grezze)
{
    // One default per rate slot, used when that slot is unusable.
    static const QString predefinite[3] = {QStringLiteral("22,00"), QStringLiteral("10,00"),
                                           QStringLiteral("5,00")};
    // The file is read on every call, so edits to it take effect on the next FormShow.
    const FileIni ini(PercorsoProgramma(QStringLiteral("Quadrivel.ini")));
    QStringList aliquote;
    for (int i = 0; i < 3; ++i) {
        const QString letta =
            ini.leggi(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1));
        // The raw text, even empty or invalid, goes to the caller, so grezze gets exactly three
        // entries.
        if (grezze) *grezze << letta;
        const QString r = Rifila(letta);
        double v = 0;
        // A rate the list could not compute with is no better than a missing one.
        const bool valida = !r.isEmpty() && r != kZeroImporto && LeggiNumero(r, v);
        // E.g. Aliquota 2 missing or equal to 0,00 gives 10,00 in that slot, while a readable 4,00
        // in slot 3 is kept as read, after Rifila.
        aliquote << (valida ? r : predefinite[i]);
    }
    return aliquote;
}

QString IndirizzoRicercaWeb(const QString &marca, const QString &modello)
{
    // A blank model still adds the space. E.g. brand A and model B 2 give the key A B 2, encoded
    // as A%20B%202.
    const QString chiave = Rifila(marca) + QLatin1Char(' ') + Rifila(modello);
    return QStringLiteral("https://www.google.com/search?q=") +
           QString::fromLatin1(QUrl::toPercentEncoding(chiave));
}

// Built afresh by the constructor before the base class exists, so it reads nothing from the
// instance.
EditorScheda::Descrizione TfrmMagazzino::Descrizione()
{
    EditorScheda::Descrizione d;
    d.titoloFinestra = QStringLiteral(" Brennomar - Magazzino Autoricambi");
    d.tracciato = &TArticolo();
    d.archivio = kFileMagazzino;
    d.nomeSezioni = QStringLiteral("shpSezione");
    d.campiInGrassetto = true;
    // Four sections, indexed 0 to 3 by the third argument of each field below.
    d.sezioni = {
        {Immagine(Disegni::Tessera(Disegni::Soggetto::Magazzino), 56)},
        {Immagine(Disegni::Tessera(Disegni::Soggetto::Fornitori), 56)},
        {Immagine(DisegniDialoghi::Euro(56), 56)},
        {Immagine(Disegni::Tessera(Disegni::Soggetto::Inventario), 56)},
    };

    // The impFornitore button sits with this field; the constructor binds it to impFornitoreClick.
    EditorScheda::CampoEditor recapiti = Voce("txtRecapiti", "Recapito preferenziale:", 1, 0, 2);
    recapiti.pulsante = QStringLiteral("impFornitore");
    recapiti.immaginePulsante = Immagine(Disegni::Tessera(Disegni::Soggetto::Fornitori), 24);

    EditorScheda::CampoEditor sottoscorta =
        Quantita("txtSottoscorta", "Avviso sottoscorta n.", 2, 0, 3);
    sottoscorta.dopo = QStringLiteral("pezzi rimasti.");

    // The rate combo: two decimals, an empty field stays empty, so does a text that is not a
    // number; its entries are the rates read on each showing.
    EditorScheda::CampoEditor iva = Voce("txtPercIva", "Perc. IVA:", 2, 1, 2, F::Decimali);
    iva.normalizza = N::Importo(2, QString(), QString());
    iva.azzeraScelta = true;
    // This list is read once, when the description is built; FormShow replaces the combo's entries
    // each time the card is shown.
    iva.elenco = LeggiAliquoteIva();
    iva.dopo = QStringLiteral("%");
    iva.allineamento = Qt::AlignRight | Qt::AlignVCenter;
    iva.capacita = 0; // "100,00" may be typed; the save keeps it as "100,0"
    iva.campione = QStringLiteral("22,00");

    // The control names here must match the constants above and the buttons bound in the
    // constructor by findChild and Collega.
    d.campi = {
        Voce("txtCodice", "Codice articolo:", 0, 0, 2),
        ConPulsanti(Voce("txtTipologia", "Tipologia:", 0, 0, 3),
                    {{QStringLiteral("btnPneumatici"), QStringLiteral("Dati pneumatici")}}),
        Voce("txtMarca", "Marca:", 0, 1, 1),
        Voce("txtModello", "Modello:", 0, 1, 1),
        Voce("txtDescrizione", "Descrizione:", 0, 2, 1, F::InsiemeB),
        Voce("txtAccessori", "Accessori:", 0, 2, 1),
        Voce("txtFornitore", "Fornitore:", 1, 0, 3),
        recapiti,
        Voce("txtData", "Data di acquisto:", 1, 1, 2),
        Voce("txtDocumento", "Estremi documento di acquisto:", 1, 1, 3),
        Voce("txtOrdine", "Modalità di ordine merce:", 1, 2, 1),
        ConPulsanti(Quantita("txtGiacenza", "Giacenza:", 2, 0, 2),
                    {{QStringLiteral("btnAggiungi"), QStringLiteral("+")},
                     {QStringLiteral("btnSottrai"), QStringLiteral("-")}}),
        sottoscorta,
        Importo("txtCosto", "Costo:", 2, 0, 2),
        ConPulsanti(Importo("txtValore", "Valore (costo x giacenza):", 2, 0, 3),
                    {{QStringLiteral("btnValore"), QStringLiteral("Calcola valore")}}),
        Importo("txtPrezzo", "Prezzo:", 2, 1, 3),
        iva,
        ConPulsanti(Importo("txtPrezzo_con_Iva", "Prezzo con IVA:", 2, 1, 4),
                    {{QStringLiteral("btnCalcola"), QStringLiteral("Calcola")},
                     {QStringLiteral("btnScorpora"), QStringLiteral("Scorpora")}}),
        Voce("txtCollocazione", "Collocazione in magazzino:", 3, 0, 1),
        Voce("txtNote", "Note:", 3, 0, 1),
    };
    d.primoCampo = QStringLiteral("txtCodice");
    // The tyre label's four grades (written by the tyre data dialog), the attachments and the
    // attached folder.
    d.nascosti = QStringList{QStringLiteral("memConsumo"), QStringLiteral("memAderenza"),
                             QStringLiteral("memRumore"), QStringLiteral("memOnde")}
                 << Allegati()
                 << QStringList{QStringLiteral("lblCartella"), QStringLiteral("lblCartellaDesc")};
    // The only required field, with the message shown when the code is missing.
    d.obbligatori = {
        {QStringLiteral("txtCodice"),
         QStringLiteral(
             "Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
    };
    // Every failure to reach the archive is a warning here.
    for (Comando c : {Comando::Primo, Comando::Indietro, Comando::Avanti, Comando::Ultimo,
                      Comando::Salva, Comando::Duplica, Comando::Nuova})
        d.accesso.insert(c, Messaggi::Tipo::Avviso);
    // These two labels are emptied when a card is duplicated.
    d.svuotaInDuplica << QStringLiteral("lblCartella") << QStringLiteral("lblCartellaDesc");
    d.comandi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
        {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF")},
        {QStringLiteral("cmdWeb"), QStringLiteral("Cerca sul Web")},
        {QStringLiteral("cmdSottoscorta"), QStringLiteral("Sottoscorta")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Guida")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci")},
    };
    // The family's hints (there is no preview here: that one finds no command and stays
    // unused), then the warehouse's own.
    for (const QString &c :
         {kGiacenza, kSottoscorta, kCosto, kValore, kPrezzo, kPercIva, kPrezzoIva})
        d.numerici << LogicaScheda::Numerico{c, NomeCampo(c)};
    d.suggerimenti = EditorScheda::SuggerimentiComuni(QStringLiteral("cmdFile"));
    // No preview command in this column.
    d.suggerimenti.removeIf([](const Suggerimento &s) { return s.controllo == u"cmdAnteprima"; });
    // The warehouse's own hints, keyed by the command and button names declared above.
    d.suggerimenti += QList<Suggerimento>{
        {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
        {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
        {"impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori."},
        {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
        {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
        {"btnPneumatici", "Indica i dati relativi agli pneumatici."},
        {"btnCalcola",
         "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
        {"btnScorpora", "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile "
                        "in base all'aliquota IVA indicata."},
        {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo "
                      "per la giacenza."},
    };

    d.titoloStampa = QStringLiteral("SCHEDA ARTICOLO");
    d.filePdf = QStringLiteral("Articolo.pdf");
    // Each print row holds one field under its title; some titles differ from the card's labels,
    // e.g. Preavviso sottoscorta.
    auto riga = [](const char *titolo, const char *controllo) {
        return EditorScheda::RigaStampa{QString::fromUtf8(titolo),
                                        {P::Campo(QString::fromLatin1(controllo))}};
    };
    // Printed in this order, including the tyre grades that the card keeps hidden.
    d.righeStampa = {
        riga("Codice articolo:", "txtCodice"),
        riga("Tipologia:", "txtTipologia"),
        riga("Marca:", "txtMarca"),
        riga("Modello:", "txtModello"),
        riga("Descrizione:", "txtDescrizione"),
        riga("Accessori:", "txtAccessori"),
        riga("Fornitore:", "txtFornitore"),
        riga("Recapito preferenziale:", "txtRecapiti"),
        riga("Data acquisto:", "txtData"),
        riga("Documento acquisto:", "txtDocumento"),
        riga("Modalità ordine merce:", "txtOrdine"),
        riga("Giacenza:", "txtGiacenza"),
        riga("Costo:", "txtCosto"),
        riga("Valore (costo x giacenza):", "txtValore"),
        riga("Preavviso sottoscorta:", "txtSottoscorta"),
        riga("Prezzo:", "txtPrezzo"),
        riga("Aliquota IVA:", "txtPercIva"),
        riga("Prezzo con IVA:", "txtPrezzo_con_Iva"),
        riga("Collocazione in magazzino:", "txtCollocazione"),
        riga("Consumo pneumatici:", "memConsumo"),
        riga("Aderenza pneumatici:", "memAderenza"),
        riga("Rumorosità pneumatici:", "memRumore"),
        riga("Onde nere pneumatici:", "memOnde"),
        riga("Note:", "txtNote"),
    };
    return d;
}

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : EditorScheda(Descrizione(), parent)
{
    // Three hidden labels, memIva01 to memIva03, which FormShow fills with the raw rate texts from
    // the ini file.
    for (int i = 0; i < 3; ++i) {
        m_iva[i] = new QLabel(kZeroImporto, this);
        m_iva[i]->setObjectName(QStringLiteral("memIva0%1").arg(i + 1));
        m_iva[i]->hide();
    }
    // A missing control is skipped, here and in the loops below.
    for (const char *nome : {"btnAggiungi", "btnSottrai"})
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(nome))) b->setFixedWidth(30);
    for (const char *nome : {"txtGiacenza", "txtSottoscorta"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(nome))) w->setMinimumWidth(60);
    // After the fields, Tab reaches the card's buttons in this order.
    QWidget *prima = findChild<QWidget *>(QStringLiteral("txtNote"));
    // Chains txtNote through the six buttons in this order; if txtNote is missing, the first
    // button found starts the chain unlinked.
    for (const char *nome :
         {"btnSottrai", "btnValore", "btnCalcola", "btnScorpora", "btnAggiungi", "btnPneumatici"})
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(nome))) {
            if (prima) setTabOrder(prima, w);
            prima = w;
        }

    // These three return bool for ControlliAggiuntivi, so lambdas drop the result; the handlers
    // bound below return nothing and are passed directly.
    collegaComando(QStringLiteral("btnCalcola"), [this] { btnCalcolaClick(); });
    collegaComando(QStringLiteral("btnScorpora"), [this] { btnScorporaClick(); });
    collegaComando(QStringLiteral("btnValore"), [this] { btnValoreClick(); });
    Collega<TfrmMagazzino>(QStringLiteral("btnAggiungi"), &TfrmMagazzino::btnAggiungiClick);
    Collega<TfrmMagazzino>(QStringLiteral("btnSottrai"), &TfrmMagazzino::btnSottraiClick);
    Collega<TfrmMagazzino>(QStringLiteral("btnPneumatici"), &TfrmMagazzino::btnPneumaticiClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdWeb"), &TfrmMagazzino::cmdWebClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdFile"), &TfrmMagazzino::cmdFileClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdGuida"), &TfrmMagazzino::cmdGuidaClick);
    Collega<TfrmMagazzino>(QStringLiteral("impFornitore"), &TfrmMagazzino::impFornitoreClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdTrova"), &TfrmMagazzino::cmdTrovaClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdSottoscorta"), &TfrmMagazzino::cmdSottoscortaClick);
    Collega<TfrmMagazzino>(QStringLiteral("cmdEsporta"), &TfrmMagazzino::cmdEsportaClick);
}

// Every field read in this class goes through here by control name.
QString TfrmMagazzino::testo(const QString &controllo)
{
    return LeggiDalControllo(this, controllo);
}

void TfrmMagazzino::scrivi(const QString &controllo, const QString &valore)
{
    ScriviNelControllo(this, controllo, valore);
}

void TfrmMagazzino::FormShow()
{
    // Rates are reread on each showing: the hidden labels get the raw texts, the combo only usable
    // ones.
    QStringList grezze;
    const QStringList aliquote = LeggiAliquoteIva(&grezze);
    for (int i = 0; i < 3; ++i)
        m_iva[i]->setText(grezze.value(i));
    if (auto *combo = findChild<QComboBox *>(kPercIva)) {
        combo->clear();
        combo->addItems(aliquote);
        // Adding items to an empty combo selects the first, so the selection is cleared again and
        // no rate lands in the field by this.
        combo->setCurrentIndex(-1);
    }
    // The base FormShow runs only after the combo is refilled.
    EditorScheda::FormShow();
}

// Runs after the card is cleared: amounts become 0,00 and quantities 0, while the VAT rate stays
// empty.
void TfrmMagazzino::DopoSvuota()
{
    for (const QString &c : {kCosto, kValore, kPrezzo, kPrezzoIva})
        scrivi(c, kZeroImporto);
    for (const QString &c : {kGiacenza, kSottoscorta})
        scrivi(c, kZero);
}

void TfrmMagazzino::avvisoCampo(const QString &controllo, const QString &seguito)
{
    Messaggi::Avviso(QStringLiteral("Attenzione: il campo \"%1\" non contiene un valore "
                                    "numerico valido.\r\n\r\n")
                             .arg(NomeCampo(controllo)) +
                         seguito,
                     this);
    // The focus moves to the named field so it can be corrected at once.
    if (QWidget *w = findChild<QWidget *>(controllo)) w->setFocus(Qt::OtherFocusReason);
}

// Stops at the first field, in list order, whose nonblank text LeggiNumero rejects; blank fields
// pass and nothing is written.
bool TfrmMagazzino::numeriLeggibili(const QStringList &controlli, const QString &seguito)
{
    for (const QString &c : controlli) {
        const QString t = testo(c);
        double v = 0;
        if (!Vuoto(t) && !LeggiNumero(t, v)) {
            avvisoCampo(c, seguito);
            return false;
        }
    }
    return true;
}

bool TfrmMagazzino::ControlliAggiuntivi()
{
    // Everything the save and its computations read is checked before anything changes.
    if (!numeriLeggibili({kGiacenza, kSottoscorta, kCosto, kPrezzo, kPercIva, kPrezzoIva},
                         kSeguitoSalva))
        return false;
    // Blanks are filled only once all six fields read, so a refusal leaves the card untouched; an
    // empty rate becomes 0 rather than 0,00.
    for (const QString &c : {kGiacenza, kSottoscorta, kPercIva})
        if (Vuoto(testo(c))) scrivi(c, kZero);
    for (const QString &c : {kCosto, kValore, kPrezzo, kPrezzoIva})
        if (Vuoto(testo(c))) scrivi(c, kZeroImporto);
    // Quantities are rewritten as Arrotonda(v, 0) of their reading, and the price with VAT and the
    // value are then recomputed from the filled fields.
    for (const QString &c : {kGiacenza, kSottoscorta}) {
        double v = 0;
        LeggiNumero(testo(c), v);
        scrivi(c, NumeroInTesto(Arrotonda(v, 0)));
    }
    // The save then refuses a number too long for its field (the description's numerici).
    return btnCalcolaClick() && btnValoreClick();
}

PrezziArticolo TfrmMagazzino::prezzi()
{
    // A snapshot of the three texts; the computations work on it, not on the widgets.
    return {testo(kPrezzo), testo(kPercIva), testo(kPrezzoIva)};
}

bool TfrmMagazzino::mostraPrezzi(const CalcoloPrezzi &calcolo, const QString &seguito)
{
    // An unreadable field is named by putting txt before calcolo.campo, e.g. PercIva gives
    // txtPercIva, and nothing is written.
    if (calcolo.esito == CalcoloPrezzi::Illeggibile) {
        avvisoCampo(QStringLiteral("txt") + calcolo.campo, seguito);
        return false;
    }
    // With invalid values the warning comes first, then the returned prices are still written and
    // the focus moves to the price with VAT.
    if (calcolo.esito == CalcoloPrezzi::ValoriNonValidi)
        Messaggi::Avviso(QStringLiteral("Attenzione: valori non validi.\r\n\r\n") + seguito, this);
    // Only what changed is written, so a field being edited keeps its cursor.
    const PrezziArticolo &p = calcolo.prezzi;
    for (const auto &[controllo, valore] :
         {std::pair{kPrezzo, p.prezzo}, std::pair{kPercIva, p.percIva},
          std::pair{kPrezzoIva, p.prezzoConIva}})
        if (testo(controllo) != valore) scrivi(controllo, valore);
    // Any outcome other than Fatto returns false after moving the focus.
    if (calcolo.esito == CalcoloPrezzi::Fatto) return true;
    if (QWidget *w = findChild<QWidget *>(kPrezzoIva)) w->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TfrmMagazzino::btnCalcolaClick()
{
    // Calcola and Scorpora share prezzi and mostraPrezzi and differ only in the computation and
    // the follow-up text.
    return mostraPrezzi(PrezzoConIva(prezzi()), kSeguitoCalcola);
}

bool TfrmMagazzino::btnScorporaClick()
{
    return mostraPrezzi(ScorporoIva(prezzi()), kSeguitoScorpora);
}

bool TfrmMagazzino::btnValoreClick()
{
    // Only cost and stock are checked; the value field is overwritten anyway.
    if (!numeriLeggibili({kCosto, kGiacenza}, kSeguitoValore)) return false;
    if (Vuoto(testo(kCosto))) scrivi(kCosto, kZeroImporto);
    if (Vuoto(testo(kGiacenza))) scrivi(kGiacenza, kZero);
    // A blank value becomes 0,00 before computing, so an overflow below leaves 0,00 rather than an
    // empty field.
    if (Vuoto(testo(kValore))) scrivi(kValore, kZeroImporto);
    double costo = 0, giacenza = 0;
    LeggiNumero(testo(kCosto), costo);
    LeggiNumero(testo(kGiacenza), giacenza);
    // E.g. cost 12,50 and stock 4 give 50, written with two decimals through NormalizzaImporto.
    const double valore = costo * giacenza;
    // An infinite product is reported on the cost field, which gets the focus.
    if (!std::isfinite(valore)) {
        avvisoCampo(kCosto, kSeguitoValore);
        return false;
    }
    scrivi(kValore, NormalizzaImporto(NumeroInTesto(valore), 2, kZeroImporto, kZeroImporto));
    return true;
}

void TfrmMagazzino::apriGiacenza(bool aggiungi)
{
    // The dialog would turn a stock it cannot read into 0 as soon as its field is left.
    if (!numeriLeggibili({kGiacenza}, QStringLiteral("Correggere la giacenza prima di "
                                                     "aggiornarla.")))
        return;
    // The dialog starts with the card's stock, quantity 0 and a total equal to the stock; the
    // callback sets adding or subtracting.
    if (Vuoto(testo(kGiacenza))) scrivi(kGiacenza, kZero);
    const QString giacenza = Rifila(testo(kGiacenza));
    // The dialog writes its total back into this card's txtGiacenza; the card itself is not saved.
    ApriModale<TfrmGiacenza>(this, QString(),
                             {{QStringLiteral("txtGiacenza"), giacenza},
                              {QStringLiteral("txtAggiunta"), kZero},
                              {QStringLiteral("txtTotale"), giacenza}},
                             [aggiungi](TfrmGiacenza &d) { d.impostaModo(aggiungi); });
}

void TfrmMagazzino::btnAggiungiClick()
{
    apriGiacenza(true);
}

void TfrmMagazzino::btnSottraiClick()
{
    apriGiacenza(false);
}

void TfrmMagazzino::btnPneumaticiClick()
{
    QList<ValoreControllo> valori;
    // Each pair maps a tyre dialog control to the card control it is filled from, with the card
    // text passed through Rifila.
    for (const auto &[campo, scheda] : TfrmDatiPneumatici::Corrispondenze())
        valori.append({campo, Rifila(testo(scheda))});
    ApriModale<TfrmDatiPneumatici>(this, QString(), valori);
}

void TfrmMagazzino::cmdWebClick()
{
    // Only the brand is required; a blank model still searches on the brand alone.
    const QString marca = Rifila(testo(QStringLiteral("txtMarca")));
    if (marca.isEmpty()) {
        Messaggi::Avviso(QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è "
                                        "necessario compilare il campo relativo alla marca "
                                        "dell'articolo."),
                         this);
        if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtMarca")))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Quoted, as every address handed to the desktop; the opener takes it as a URL.
    TMisc::Open(QLatin1Char('"') + IndirizzoRicercaWeb(marca, testo(QStringLiteral("txtModello"))) +
                QLatin1Char('"'));
}

void TfrmMagazzino::cmdFileClick()
{
    ApriAllegati(this, QStringLiteral("magazzino"));
}

void TfrmMagazzino::cmdGuidaClick()
{
    ApriGuida(this, QStringLiteral("magazzino"));
}

void TfrmMagazzino::impFornitoreClick()
{
    // The supplier search belongs to the registries: opened by its name, it writes the chosen
    // supplier's name, contact and ordering method into this card itself.
    ApriModale(this, QStringLiteral("frmTrovaFornitori"), QStringLiteral("magazzino"));
}

void TfrmMagazzino::cmdTrovaClick()
{
    ApriModale(this, QStringLiteral("frmTrovaMagazzino"), QStringLiteral("magazzino"));
}

void TfrmMagazzino::cmdSottoscortaClick()
{
    ApriModale(this, QStringLiteral("frmSottoscorta"));
}

void TfrmMagazzino::cmdEsportaClick()
{
    // Opens the export window of the article archive by its name.
    ApriModale(this, QStringLiteral("frmExpMagazzino"));
}
