/*
 * The maintenance schedule window has two panels stacked in one grid cell, and only one shows at a
 * time. The start panel picks a year, shows the imminent-deadline notice and opens the day, month
 * and imminent grids. The record editor works on the chosen year's archive. Regole hands
 * LogicaScheda the fields, the archive path label and the rules. This class adds the layout, the
 * date and time combos, the save checks that compose lblData and lblOra, the printed card and the
 * commands that open other windows by name. btnApriClick must run before the editor is used,
 * because it writes the archive path into lblFile and the year into lblAnno.
 */
#include "schedule/Scadenzario.h"

#include "common/Ambiente.h"
#include "common/Anno.h"
#include "common/ArchivioSchede.h"
#include "common/Date.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "reports/StampaScheda.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Cornici.h"
#include "ui/Disegni.h"
#include "ui/EditorScheda.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/Suono.h"
#include "ui/UscitaReport.h"
#include "ui/Validatori.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>

TfrmScadenzario *frmScadenzario = nullptr;

namespace
{
using T = Trasformazione;
using N = Normalizzatore;

// The leading blank matches the other captions. FormShow and FormClose restore this title, and
// btnApriClick appends the opened year.
const QString kTitolo = QStringLiteral(" Brennomar - Scadenzario Manutenzioni");
// Written into an empty cost, and given as both defaults of the cost normalizer.
const QString kZeroImporto = QStringLiteral("0,00");
const QString kChiave = QStringLiteral("scadenzario");
const QString kSuono = QStringLiteral("Avviso.mp3");
// Appended to the date refusals; the two line-break pairs set the sentence apart from the message
// before it.
const QString kDataValida =
    QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

// Month names as the combo lists them. ControlliAggiuntivi matches them in lower case, so a name's
// index plus one is its month number.
const QStringList kMesi = {
    QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
    QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
    QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
    QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};

// Zero-padded two-digit numbers from da to a, both included: Numeri(0, 3) gives 00, 01, 02, 03.
// The list is empty when da is greater than a.
QStringList Numeri(int da, int a)
{
    QStringList l;
    for (int i = da; i <= a; ++i)
        l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

// The fixed lists of the date and time combos.
QStringList Voci(const QString &controllo)
{
    // An empty list marks a control that is not a combo. Regole, the editor layout, the printed
    // rows and the focus-out check all rely on this.
    if (controllo == QLatin1String("txtGiorno")) return Numeri(1, 31);
    if (controllo == QLatin1String("txtMese")) return kMesi;
    if (controllo == QLatin1String("txtOreApp")) return Numeri(0, 23);
    if (controllo == QLatin1String("txtMinutiApp")) return Numeri(0, 59);
    return {};
}

// The Return ring with each field's caption.
const std::pair<const char *, const char *> kCampi[] = {
    {"txtGiorno", "Giorno:"},
    {"txtMese", "Mese:"},
    {"txtOreApp", "Ore:"},
    {"txtMinutiApp", "Minuti:"},
    {"txtAvviso", "Avvisa n."},
    {"txtConducente", "Proprietario o responsabile:"},
    {"txtCodFisc", "Codice fiscale:"},
    {"txtRecapito", "Recapito preferenziale:"},
    {"txtVeicolo", "Tipo veicolo:"},
    {"txtMarca", "Marca:"},
    {"txtModello", "Modello:"},
    {"txtColore", "Colore:"},
    {"txtAlimentazione", "Alimentazione:"},
    {"txtTarga", "Targa:"},
    {"txtManutenzione", "Tipo manutenzione:"},
    {"txtDettagli", "Dettagli intervento:"},
    {"txtOfficina", "Ricambi sostituiti:"},
    {"txtCosto", "Costo intervento:"},
    {"txtContatto", "Meccanico esecutore:"},
    {"txtNote", "Note:"},
};

// Command images in column order, each with its object name and the caption drawn on it. Regole
// keeps only the shared hints whose command appears here.
const std::pair<const char *, const char *> kComandi[] = {
    {"cmdNuovo", "Nuovo"},
    {"cmdDuplica", "Duplica"},
    {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},
    {"cmdStampa", "Stampa"},
    {"cmdEsporta", "Esporta"},
    {"cmdImporta", "Importa"},
    {"cmdDaConfermare", "Da confermare"},
    {"cmdDaEffettuare", "Da effettuare"},
    {"cmdEffettuate", "Effettuate"},
    {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

// The save's checks in their order: control, shortest length, message.
struct Controllo {
    const char *controllo;
    int minimo;
    const char *messaggio;
};
// Checked in this order and the first failure ends the save, so a blank day gets the plain message
// and a day of 5 gets the two-digit one. The same holds for hours and minutes.
const Controllo kControlli[] = {
    {"txtGiorno", 1, "il giorno della scadenza."},
    {"txtGiorno", 2, "il giorno della scadenza usando due cifre."},
    {"txtMese", 1, "il mese della scadenza."},
    {"txtOreApp", 1, "l'ora dell'appuntamento."},
    {"txtMinutiApp", 1, "i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", 2, "l'ora dell'appuntamento usando due cifre."},
    {"txtMinutiApp", 2, "i minuti dell'ora dell'appuntamento usando due cifre."},
    {"txtAvviso", 1, "i giorni di preavviso."},
    {"txtVeicolo", 1, "il tipo di veicolo."},
    {"txtMarca", 1, "la marca del veicolo."},
    {"txtModello", 1, "il modello del veicolo."},
    {"txtTarga", 1, "il numero di targa del veicolo."},
    {"txtManutenzione", 1, "il tipo di manutenzione da effettuare."},
};

QLabel *Etichetta(const QString &testo, QWidget *parent, const QString &nome = QString())
{
    auto *l = new QLabel(testo, parent);
    // The object name is set only when given, so unnamed labels cannot be reached by findChild.
    if (!nome.isEmpty()) l->setObjectName(nome);
    return l;
}

QFrame *Pannello(const QString &nome, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nome);
    // The cap keeps the panel at most 1240 x 800, centred between the stretching outer rows and
    // columns that costruisci sets.
    f->setMaximumSize(1240, 800);
    ::Aspetto::Foglio(f, QStringLiteral("background: rgba(255,255,255,110); border: 1px solid "
                                        "rgba(255,255,255,210); border-radius: 14px;"));
    return f;
}

// A notice banner: its text large on white.
QLabel *Banner(const QString &nome, const QString &testo, const QColor &colore, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    // The height leaves room for the 15-point bold text with its border.
    l->setMinimumHeight(56);
    l->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 15, true));
    l->setStyleSheet(QStringLiteral("color: %1; background: white; border: 2px solid %1; "
                                    "border-radius: 10px;")
                         .arg(colore.name()));
    return l;
}
} // namespace

// Builds the editor's description from kCampi, one entry per field in ring order. The date and
// time controls become combos, the notice takes digits only and is centred, and the tax code and
// plate turn to upper case as typed. The cost takes decimals, and Return on the notes gets its own
// rule.
LogicaScheda::Descrizione TfrmScadenzario::Regole()
{
    LogicaScheda::Descrizione d;
    d.tracciato = &TScadenza();
    // The archive path is read from the hidden lblFile, which btnApriClick fills when a year is
    // opened.
    d.percorso = PercorsoNelControllo(QStringLiteral("lblFile"));
    for (const auto &[nome, didascalia] : kCampi) {
        Q_UNUSED(didascalia);
        CampoScheda c;
        c.controllo = QString::fromLatin1(nome);
        if (!Voci(c.controllo).isEmpty()) {
            c.filtro = Filtro::Combo;
            c.azzeraScelta = true;
        }
        if (c.controllo == QLatin1String("txtAvviso")) {
            c.filtro = Filtro::Cifre;
            c.allineamento = Qt::AlignCenter;
        }
        if (c.controllo == QLatin1String("txtCodFisc") || c.controllo == QLatin1String("txtTarga"))
            c.inDigitazione = T::RifilaMaiuscolo;
        if (c.controllo == QLatin1String("txtCosto")) {
            c.filtro = Filtro::Decimali;
            c.normalizza = N::Importo(4, kZeroImporto, kZeroImporto);
        }
        if (c.controllo == QLatin1String("txtNote")) c.invio = Invio::Chiude;
        d.campi << c;
    }
    d.primoCampo = QStringLiteral("txtGiorno");
    d.numerici = {{QStringLiteral("txtCosto"), QStringLiteral("Costo intervento")}};
    d.messaggioAggiunta = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    // Nothing is listed here for duplication; DopoDuplica then blanks the date and time itself.
    d.svuotaInDuplica = {};
    // A new deadline keeps the year it is saved into and the last composed date and time.
    d.conservaInSvuota = {QStringLiteral("lblAnno"), QStringLiteral("lblData"),
                          QStringLiteral("lblOra")};
    // The family's hints for the commands this editor has, then its own.
    for (const Suggerimento &c : EditorScheda::SuggerimentiComuni(QString())) {
        // A shared hint is kept only when its control is one of kComandi or one of the four
        // navigation buttons, so hints for commands this editor lacks are dropped.
        const bool presente =
            std::any_of(std::begin(kComandi), std::end(kComandi),
                        [&](const auto &k) { return c.controllo == QLatin1String(k.first); }) ||
            QStringList{"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}.contains(c.controllo);
        if (presente) d.suggerimenti << c;
    }
    d.suggerimenti << QList<Suggerimento>{
        {"cmdImporta", "Importa i dati dal parco automezzi."},
        {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        {"cmdDaEffettuare",
         "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
        {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkDaConfermare",
         "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {"chkEffettuata",
         "Spunta questa casella per annotare che la manutenzione è stata effettuata."},
    };
    d.sfondi = {QStringLiteral("panContainer"), QStringLiteral("shpInfo"),
                QStringLiteral("panInfo"),      QStringLiteral("shpComandi"),
                QStringLiteral("shpRecord"),    QStringLiteral("lblPosizione"),
                QStringLiteral("shpData"),      QStringLiteral("shpOra")};
    return d;
}

// The order matters: the widgets must exist before collegaComandi finds them by name, and the
// start panel is shown last.
TfrmScadenzario::TfrmScadenzario(QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, QSize(), parent), LogicaScheda(this, Regole())
{
    Programma::ImpostaFormati();
    setWindowTitle(kTitolo);
    costruisci();
    collegaComandi();
    Attiva();
    mostraEditor(false);
}

TfrmScadenzario::~TfrmScadenzario() = default;

// Both panels go into cell (1,1) of a 3 x 3 grid whose outer rows and columns stretch, so
// whichever one mostraEditor shows sits centred.
void TfrmScadenzario::costruisci()
{
    ::Aspetto::Sfumatura(this, QColor(0x2F, 0x8F, 0x8A), Qt::white);
    m_avvio = costruisciAvvio();
    m_editor = costruisciEditor();
    auto *esterno = new QGridLayout(this);
    esterno->setContentsMargins(6, 6, 6, 6);
    esterno->addWidget(m_avvio, 1, 1);
    esterno->addWidget(m_editor, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);
}

QFrame *TfrmScadenzario::costruisciAvvio()
{
    auto *p = Pannello(QStringLiteral("panAvvio"), this);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(20, 16, 20, 16);
    v->setSpacing(10);

    auto *titolo =
        Etichetta(QStringLiteral("Scadenzario Manutenzioni"), p, QStringLiteral("lblTitoloAvvio"));
    titolo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 16.5, true));
    v->addWidget(titolo);

    auto *h = new QHBoxLayout;
    h->setSpacing(20);
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);
    auto *sez1 = Etichetta(
        QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."), p,
        QStringLiteral("titArchivio"));
    sez1->setFont(::Aspetto::Carattere(QStringLiteral("Tahoma"), 9, true));
    sinistra->addWidget(sez1);
    auto *riga = new QHBoxLayout;
    riga->addWidget(Etichetta(QStringLiteral("Indicare l'anno solare e premere Apri."), p,
                              QStringLiteral("lblArchivio")));
    auto *anno = new QLineEdit(p);
    anno->setObjectName(QStringLiteral("txtAnno"));
    // At most four characters. The event filter lets only digits through, and btnApriClick still
    // checks the year.
    anno->setMaxLength(4);
    anno->setFixedWidth(80);
    anno->setAlignment(Qt::AlignCenter);
    riga->addWidget(anno);
    auto *apri = new QPushButton(QStringLiteral("Apri"), p);
    apri->setObjectName(QStringLiteral("btnApri"));
    riga->addWidget(apri);
    riga->addStretch();
    sinistra->addLayout(riga);

    auto *sez2 = Etichetta(QStringLiteral("Visualizza le scadenze imminenti."), p,
                           QStringLiteral("titImminenti"));
    sez2->setFont(::Aspetto::Carattere(QStringLiteral("Tahoma"), 9, true));
    sinistra->addWidget(sez2);
    auto *riga2 = new QHBoxLayout;
    riga2->addWidget(Etichetta(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."),
                               p, QStringLiteral("lblImminenti")));
    auto *ok = new QPushButton(QStringLiteral("OK"), p);
    ok->setObjectName(QStringLiteral("btnOK"));
    riga2->addWidget(ok);
    riga2->addStretch();
    sinistra->addLayout(riga2);
    sinistra->addWidget(Banner(QStringLiteral("imgPresenti"), QStringLiteral("Ci sono scadenze"),
                               QColor(0xC0, 0x10, 0x10), p));
    sinistra->addWidget(Banner(QStringLiteral("imgAssenti"), QStringLiteral("Non ci sono scadenze"),
                               QColor(0x1F, 0x4F, 0xA8), p));
    // Only the "none" banner shows until ControllaImminenti sets both by the count.
    if (auto *presenti = findChild<QLabel *>(QStringLiteral("imgPresenti"))) presenti->hide();
    auto *decoro = new QLabel(p);
    decoro->setObjectName(QStringLiteral("imgDecoro"));
    decoro->setAlignment(Qt::AlignCenter);
    decoro->setPixmap(Disegni::Tessera(Disegni::Soggetto::Scadenzario));
    sinistra->addWidget(decoro, 1);
    h->addLayout(sinistra, 3);

    auto *destra = new QVBoxLayout;
    auto *cal = new QCalendarWidget(p);
    cal->setObjectName(QStringLiteral("calAppuntamenti"));
    // Starts on today. DataRiferimento reads this calendar by its window and object name to choose
    // the day or month the grids show.
    cal->setSelectedDate(Oggi());
    // The toolkit's red weekends and grey days of the nearby months are too light on white.
    QTextCharFormat festivo;
    festivo.setForeground(QColor(0xB0, 0x00, 0x00));
    cal->setWeekdayTextFormat(Qt::Saturday, festivo);
    cal->setWeekdayTextFormat(Qt::Sunday, festivo);
    QPalette giorni = cal->palette();
    giorni.setColor(QPalette::Disabled, QPalette::Text, QColor(0x66, 0x66, 0x66));
    cal->setPalette(giorni);
    destra->addWidget(cal);
    for (const auto &[nome, testo] :
         {std::pair{"btnGiorno", "SCADENZE DEL GIORNO"}, {"btnMese", "SCADENZE DEL MESE"}}) {
        auto *pulsante = new QPushButton(QString::fromLatin1(testo), p);
        pulsante->setObjectName(QString::fromLatin1(nome));
        pulsante->setMinimumHeight(44);
        pulsante->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true));
        destra->addWidget(pulsante);
    }
    destra->addStretch();
    auto *piede = new QHBoxLayout;
    piede->addStretch();
    piede->addWidget(new ImmagineCliccabile(
        QStringLiteral("imgGuida"), EditorScheda::ImmagineComando(QStringLiteral("Guida")), p));
    piede->addWidget(new ImmagineCliccabile(
        QStringLiteral("imgEsci"), EditorScheda::ImmagineComando(QStringLiteral("Esci")), p));
    destra->addLayout(piede);
    h->addLayout(destra, 2);
    v->addLayout(h, 1);

    // Hidden holder of the open archive's path. It keeps the text FilePath until a year is opened,
    // and both Regole and PercorsoArchivioScadenzario read it.
    auto *file = new QLabel(QStringLiteral("FilePath"), p);
    file->setObjectName(QStringLiteral("lblFile"));
    file->hide();
    // The window's event filter turns Return in the year into a move to Apri and swallows keys
    // that are not digits.
    anno->installEventFilter(this);
    return p;
}

QFrame *TfrmScadenzario::costruisciEditor()
{
    auto *p = Pannello(QStringLiteral("panContainer"), this);
    // The command column beside the fields; under both, the hint bar.
    auto *pila = new QVBoxLayout(p);
    pila->setContentsMargins(10, 10, 10, 10);
    pila->setSpacing(8);
    auto *h = new QHBoxLayout;
    h->setSpacing(10);
    pila->addLayout(h, 1);

    // The command column with the navigation bar below it.
    auto *colonna = new QFrame(p);
    colonna->setObjectName(QStringLiteral("shpComandi"));
    auto *vc = new QVBoxLayout(colonna);
    vc->setSpacing(3);
    for (const auto &[nome, didascalia] : kComandi) {
        const QPixmap pm =
            EditorScheda::ImmagineComando(QString::fromUtf8(didascalia), QSize(150, 34));
        vc->addWidget(new ImmagineCliccabile(QString::fromLatin1(nome), pm, colonna));
    }
    vc->addStretch();
    // The navigation bar sits under the commands, pushed to the bottom by the stretch.
    vc->addWidget(EditorScheda::BarraNavigazione(colonna, QStringLiteral("shpRecord")));
    h->addWidget(colonna);

    auto *corpo = new QVBoxLayout;
    corpo->setSpacing(8);
    // Date and time controls become editable combos that start with no item chosen and are watched
    // by the event filter for focus-out. Every other control becomes a line edit.
    auto campo = [&](const QString &nome, QWidget *dove) -> QWidget * {
        QWidget *w = nullptr;
        if (const QStringList voci = Voci(nome); !voci.isEmpty()) {
            auto *combo = new QComboBox(dove);
            ComboModificabile(combo);
            combo->addItems(voci);
            combo->setCurrentIndex(-1);
            combo->installEventFilter(this);
            if (nome == QLatin1String("txtMese")) combo->setMinimumWidth(130);
            w = combo;
        } else {
            w = new QLineEdit(dove);
        }
        w->setObjectName(nome);
        return w;
    };
    auto didascalia = [](const QString &nome) {
        for (const auto &[c, t] : kCampi)
            if (nome == QLatin1String(c)) return QString::fromUtf8(t);
        return QString();
    };

    // Date and time.
    auto *testa = new QHBoxLayout;
    auto *data = new QFrame(p);
    data->setObjectName(QStringLiteral("shpData"));
    auto *hd = new QHBoxLayout(data);
    hd->addWidget(
        Etichetta(QStringLiteral(" Data scadenza: "), data, QStringLiteral("titDataScadenza")));
    for (const char *nome : {"txtGiorno", "txtMese"}) {
        const QString c = QString::fromLatin1(nome);
        // The label's name is tit followed by the control's name without its txt prefix, so
        // txtGiorno's label is titGiorno.
        hd->addWidget(Etichetta(didascalia(c), data, QStringLiteral("tit") + c.mid(3)));
        hd->addWidget(campo(QString::fromLatin1(nome), data));
    }
    // Shows the year written by btnApriClick. It is read to compose the date and kept when a new
    // record clears the form.
    auto *anno = Etichetta(QString(), data, QStringLiteral("lblAnno"));
    anno->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    hd->addWidget(anno);
    testa->addWidget(data);
    auto *ora = new QFrame(p);
    ora->setObjectName(QStringLiteral("shpOra"));
    auto *ho = new QHBoxLayout(ora);
    ho->addWidget(Etichetta(QStringLiteral(" Ora appuntamento: "), ora,
                            QStringLiteral("titOraAppuntamento")));
    ho->addWidget(
        Etichetta(didascalia(QStringLiteral("txtOreApp")), ora, QStringLiteral("titOreApp")));
    ho->addWidget(campo(QStringLiteral("txtOreApp"), ora));
    ho->addWidget(Etichetta(QStringLiteral(":"), ora));
    ho->addWidget(
        Etichetta(didascalia(QStringLiteral("txtMinutiApp")), ora, QStringLiteral("titMinutiApp")));
    ho->addWidget(campo(QStringLiteral("txtMinutiApp"), ora));
    // The time goes on the notice's line, so the form keeps within its 1016 x 713.
    auto *avviso = new QHBoxLayout;
    avviso->addWidget(ora);
    avviso->addSpacing(16);
    avviso->addWidget(Etichetta(QStringLiteral("Avvisa n."), p, QStringLiteral("titAvviso")));
    auto *giorni = campo(QStringLiteral("txtAvviso"), p);
    giorni->setFixedWidth(60);
    avviso->addWidget(giorni);
    avviso->addWidget(Etichetta(QStringLiteral("giorni prima della scadenza."), p,
                                QStringLiteral("titAvvisoGiorni")));
    avviso->addStretch();
    testa->addStretch();
    corpo->addLayout(testa);
    corpo->addLayout(avviso);

    // The other fields, two to a line; the check boxes after them.
    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(2);
    int n = 0;
    for (const auto &[nome, testo] : kCampi) {
        const QString c = QString::fromLatin1(nome);
        if (n < 5) { // date, time and notice are above
            ++n;
            continue;
        }
        // The first five kCampi entries are laid out above, so k counts from the owner field. Each
        // field takes a label row and an input row, two fields to a line. For example, the vehicle
        // type has k = 3, which gives r = 2 and col = 1: its label goes in row 2 and its input in
        // row 3 of the right column.
        const int k = n++ - 5;
        const int r = (k / 2) * 2, col = k % 2;
        griglia->addWidget(Etichetta(QString::fromUtf8(testo), p, QStringLiteral("tit") + c.mid(3)),
                           r, col);
        // The tax code shares its cell with the image button that opens its validator.
        if (c == QLatin1String("txtCodFisc")) {
            auto *linea = new QHBoxLayout;
            linea->addWidget(campo(c, p), 1);
            linea->addWidget(new ImmagineCliccabile(QStringLiteral("btnCodFisc"),
                                                    EditorScheda::ImmaginePulsante(), p));
            griglia->addLayout(linea, r + 1, col);
        } else {
            griglia->addWidget(campo(c, p), r + 1, col);
        }
    }
    corpo->addLayout(griglia);
    auto *caselle = new QHBoxLayout;
    for (const auto &[nome, testo] : {std::pair{"chkDaConfermare", "Appuntamento da confermare"},
                                      {"chkEffettuata", "Manutenzione effettuata"}}) {
        auto *k = new QCheckBox(QString::fromUtf8(testo), p);
        k->setObjectName(QString::fromLatin1(nome));
        caselle->addWidget(k);
    }
    caselle->addStretch();
    corpo->addLayout(caselle);
    corpo->addStretch();

    h->addLayout(corpo, 1);
    pila->addWidget(Cornici::BarraInfo(p, QColor(0x1F, 0x6F, 0x6A)));

    // Hidden holders of the composed date and time. ControlliAggiuntivi writes them, and they
    // survive clearing for the next save.
    for (const char *nome : {"lblData", "lblOra"}) {
        auto *l = new QLabel(p);
        l->setObjectName(QString::fromLatin1(nome));
        l->hide();
    }
    return p;
}

void TfrmScadenzario::collegaComandi()
{
    Collega<TfrmScadenzario>(QStringLiteral("btnApri"), &TfrmScadenzario::btnApriClick);
    Collega<TfrmScadenzario>(QStringLiteral("btnOK"), &TfrmScadenzario::btnOKClick);
    Collega<TfrmScadenzario>(QStringLiteral("btnGiorno"), &TfrmScadenzario::btnGiornoClick);
    Collega<TfrmScadenzario>(QStringLiteral("btnMese"), &TfrmScadenzario::btnMeseClick);
    Collega<TfrmScadenzario>(QStringLiteral("cmdStampa"), &TfrmScadenzario::cmdStampaClick);
    Collega<TfrmScadenzario>(QStringLiteral("cmdImporta"), &TfrmScadenzario::cmdImportaClick);
    Collega<TfrmScadenzario>(QStringLiteral("btnCodFisc"), &TfrmScadenzario::btnCodFiscClick);
    // The help command in the column and the help image on the start panel share one handler.
    Collega<TfrmScadenzario>(QStringLiteral("cmdGuida"), &TfrmScadenzario::imgGuidaClick);
    Collega<TfrmScadenzario>(QStringLiteral("imgGuida"), &TfrmScadenzario::imgGuidaClick);
    // The schedule's lists, search and export, by name: silent while not in the program.
    collegaComando(QStringLiteral("cmdTrova"), [this] {
        ::ApriModale(this, QStringLiteral("frmTrovaScadenzario"), QStringLiteral("Scadenzario"));
    });
    // Each command opens a window by its object name. The name is copied into the lambda, so each
    // button keeps its own window after the loop ends.
    for (const auto &[comando, finestra] : {std::pair{"cmdDaEffettuare", "frmConfermati"},
                                            {"cmdEffettuate", "frmNonConfermati"},
                                            {"cmdDaConfermare", "frmDaConfermare"},
                                            {"cmdEsporta", "frmExpScadenzario"}}) {
        const QString nome = QString::fromLatin1(finestra);
        collegaComando(QString::fromLatin1(comando), [this, nome] { ::ApriModale(this, nome); });
    }
    // Both exit controls close the module; one not found is skipped.
    for (const char *nome : {"cmdEsci", "imgEsci"})
        if (auto *b = findChild<QAbstractButton *>(QString::fromLatin1(nome))) ChiudiModulo(b);
}

bool TfrmScadenzario::EditorVisibile() const
{
    // isHidden reflects only the editor panel's own state, so the answer holds even while the
    // window itself is not on screen.
    return !m_editor->isHidden();
}

void TfrmScadenzario::mostraEditor(bool editor)
{
    m_avvio->setVisible(!editor);
    m_editor->setVisible(editor);
}

void TfrmScadenzario::FormShow()
{
    // Each showing starts on the start panel with the current year in txtAnno and the focus there,
    // then refreshes the imminent notice.
    Protetto(
        [this] {
            setWindowTitle(kTitolo);
            mostraEditor(false);
            ScriviNelControllo(this, QStringLiteral("txtAnno"), Oggi().toString(u"yyyy"));
            if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtAnno")))
                w->setFocus(Qt::OtherFocusReason);
            ControllaImminenti();
        },
        this);
}

void TfrmScadenzario::ControllaImminenti()
{
    // Always the current year's archive, whatever year is typed or open in the editor.
    const QString percorso = PercorsoProgramma(Oggi().toString(u"yyyy") + kEstensioneScadenze);
    // Taken before the count, so a missing archive stays silent while one that exists but cannot
    // be read is reported.
    const bool esisteva = QFileInfo::exists(percorso);
    const EsitoImminenti esito = ContaImminenti(percorso, Oggi());
    if (!esito.letto) {
        // An archive that is there but cannot be opened is reported; the notice is left as
        // it was.
        if (esisteva) Messaggi::Errore(MessaggioAccesso(), this);
        return;
    }
    // Any imminent deadline shows the red banner and enables OK. None shows the blue banner and
    // disables OK.
    const bool presenti = esito.imminenti > 0;
    if (auto *l = findChild<QLabel *>(QStringLiteral("imgPresenti"))) l->setVisible(presenti);
    if (auto *l = findChild<QLabel *>(QStringLiteral("imgAssenti"))) l->setVisible(!presenti);
    if (QWidget *ok = findChild<QWidget *>(QStringLiteral("btnOK"))) ok->setEnabled(presenti);
    // Unreadable records trigger a warning but still let the readable ones set the notice.
    if (esito.illeggibili > 0)
        Messaggi::Avviso(QStringLiteral("Attenzione: alcune schede dell'archivio non sono "
                                        "leggibili: l'avviso delle scadenze imminenti tiene "
                                        "conto soltanto delle schede leggibili."),
                         this);
    // The sound plays only when there is something due.
    if (!presenti) return;
    // A missing sound file plays nothing; the notice stands alone.
    const QString suono = PercorsoProgramma(kSuono);
    if (QFileInfo(suono).isFile()) Suono::riproduci(suono);
}

void TfrmScadenzario::FormClose()
{
    // The window is reset before closing: the title loses the year, the start panel returns, and
    // any sound is stopped before the base close runs.
    setWindowTitle(kTitolo);
    mostraEditor(false);
    if (Suono::caricato()) Suono::ferma();
    Finestra::FormClose();
}

void TfrmScadenzario::btnApriClick()
{
    const QString anno = Rifila(LeggiDalControllo(this, QStringLiteral("txtAnno")));
    // An invalid year leaves the start panel up and returns the focus to the year.
    if (!AnnoValido(anno)) {
        Messaggi::Avviso(MessaggioAnnoNonValido(), this);
        if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtAnno")))
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The lists, search and export read the archive path from lblFile, so it is written before the
    // editor is shown.
    ScriviNelControllo(this, QStringLiteral("lblFile"),
                       PercorsoProgramma(anno + kEstensioneScadenze));
    ScriviNelControllo(this, QStringLiteral("lblAnno"), anno);
    setWindowTitle(kTitolo + QStringLiteral(" anno ") + anno);
    mostraEditor(true);
    // The editor opens on an empty record of the chosen year.
    NuovaScheda();
}

void TfrmScadenzario::btnOKClick()
{
    ::ApriModale(this, QStringLiteral("frmExpImminenti"));
}

void TfrmScadenzario::btnGiornoClick()
{
    ::ApriModale(this, QStringLiteral("frmExpGiornaliere"));
}

void TfrmScadenzario::btnMeseClick()
{
    ::ApriModale(this, QStringLiteral("frmExpMensili"));
}

// Builds the printed card's rows. The date comes as day, month name and year, the time as hh:mm,
// then the notice days. After those come the fifteen remaining text fields in ring order and the
// two flags, twenty rows in all, padded with four blank rows to 24.
QList<std::pair<QString, QString>> TfrmScadenzario::RigheScheda() const
{
    auto *io = const_cast<TfrmScadenzario *>(this);
    auto leggi = [io](const char *nome) {
        return Rifila(LeggiDalControllo(io, QString::fromLatin1(nome)));
    };
    auto flag = [this](const char *nome) {
        auto *k = findChild<QCheckBox *>(QString::fromLatin1(nome));
        // A check box not found reads as the no flag.
        return k && k->isChecked() ? kFlagSi : kFlagNo;
    };
    QList<std::pair<QString, QString>> r = {
        {QStringLiteral("Data scadenza:"), leggi("txtGiorno") + QLatin1Char(' ') +
                                               leggi("txtMese") + QLatin1Char(' ') +
                                               leggi("lblAnno")},
        {QStringLiteral("Ora appuntamento:"),
         leggi("txtOreApp") + QLatin1Char(':') + leggi("txtMinutiApp")},
        {QStringLiteral("Giorni preavviso:"), leggi("txtAvviso")},
    };
    for (const auto &[nome, testo] : kCampi) {
        const QString c = QString::fromLatin1(nome);
        if (Voci(c).isEmpty() && c != QLatin1String("txtAvviso"))
            r.append({QString::fromUtf8(testo), leggi(nome)});
    }
    r.append({QStringLiteral("Appuntamento da confermare:"), flag("chkDaConfermare")});
    r.append({QStringLiteral("Manutenzione effettuata:"), flag("chkEffettuata")});
    // A single blank fills each padding row on both sides.
    while (r.size() < StampaScheda::kRighe)
        r.append({QStringLiteral(" "), QStringLiteral(" ")});
    return r;
}

void TfrmScadenzario::cmdStampaClick()
{
    QList<RigaScheda> righe;
    // The title and value pairs are copied into the card's own row type before preparing.
    for (const auto &[titolo, valore] : RigheScheda())
        righe.append({titolo, valore});
    UscitaReport::Stampa(
        StampaScheda::Prepara(QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"), righe), this);
}

void TfrmScadenzario::cmdImportaClick()
{
    ::ApriModale(this, QStringLiteral("frmTrovaFlotta"), kChiave);
}

void TfrmScadenzario::btnCodFiscClick()
{
    // The validator gets the tax code as typed, trimmed.
    ApriValidatore(this, Validatore::CodFisc,
                   Rifila(LeggiDalControllo(this, QStringLiteral("txtCodFisc"))));
}

void TfrmScadenzario::imgGuidaClick()
{
    ApriGuida(this, kChiave);
}

void TfrmScadenzario::azzeraDataOra()
{
    // Signals are blocked so clearing fires no change signal. Day and month go blank, while hours
    // and minutes (the names ending in App) go to 00.
    for (const char *nome : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"}) {
        if (auto *c = findChild<QComboBox *>(QString::fromLatin1(nome))) {
            const QSignalBlocker blocco(c);
            c->setCurrentIndex(-1);
            c->setEditText(QString::fromLatin1(nome).endsWith(QLatin1String("App"))
                               ? QStringLiteral("00")
                               : QString());
        }
    }
}

void TfrmScadenzario::DopoSvuota()
{
    // The year, the path and the composed date and time stay for the next save.
    azzeraDataOra();
    // The cost restarts at 0,00 rather than empty.
    ScriviNelControllo(this, QStringLiteral("txtCosto"), kZeroImporto);
}

void TfrmScadenzario::DopoDuplica()
{
    // A duplicate keeps every field but the date and time, which must be chosen again.
    azzeraDataOra();
}

void TfrmScadenzario::PrimaDiSalvare()
{
    // Leaving the field being edited runs its exit rule before any value is read.
    if (QWidget *f = focusWidget()) f->clearFocus();
    // Each combo is left with no item chosen and with its current text as the value, with signals
    // blocked so the reset fires no change.
    for (const char *nome : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"}) {
        if (auto *c = findChild<QComboBox *>(QString::fromLatin1(nome))) {
            const QString testo = c->currentText();
            const QSignalBlocker blocco(c);
            c->setCurrentIndex(-1);
            c->setEditText(testo);
        }
    }
    // A blank cost is saved as 0,00.
    if (Rifila(LeggiDalControllo(this, QStringLiteral("txtCosto"))).isEmpty())
        ScriviNelControllo(this, QStringLiteral("txtCosto"), kZeroImporto);
}

// Runs the length checks first, then writes lblOra, then maps the month, composes lblData and
// checks that the date exists. Any refusal returns false before the save goes on.
bool TfrmScadenzario::ControlliAggiuntivi()
{
    for (const Controllo &c : kControlli) {
        const QString nome = QString::fromLatin1(c.controllo);
        // Lengths are measured after trimming, so a day typed as " 7" has length 1 and fails the
        // two-digit check.
        if (Rifila(LeggiDalControllo(this, nome)).size() < c.minimo) {
            rifiuta(nome, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                         "indicare ") +
                              QString::fromUtf8(c.messaggio));
            return false;
        }
    }
    auto leggi = [this](const char *nome) {
        return Rifila(LeggiDalControllo(this, QString::fromLatin1(nome)));
    };
    // Written as hh:mm from the two combos, before the date is checked.
    ScriviNelControllo(this, QStringLiteral("lblOra"),
                       leggi("txtOreApp") + QLatin1Char(':') + leggi("txtMinutiApp"));
    const QString mese = leggi("txtMese").toLower();
    int numero = 0;
    // The match ignores case, so marzo or MARZO gives 3, while a text not in the list leaves 0.
    for (int i = 0; i < kMesi.size(); ++i)
        if (kMesi[i].toLower() == mese) numero = i + 1;
    if (numero == 0) {
        rifiuta(QStringLiteral("txtMese"),
                QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") +
                    kDataValida);
        return false;
    }
    // For example, day 05 with Marzo gives 05/03/ followed by the year in lblAnno.
    const QString data = leggi("txtGiorno") + QLatin1Char('/') +
                         QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')) +
                         QLatin1Char('/') + leggi("lblAnno");
    // Written even when the date then proves not to exist.
    ScriviNelControllo(this, QStringLiteral("lblData"), data);
    // Catches days the month lacks, such as day 31 with Aprile.
    if (!DataValida(data)) {
        Messaggi::Messaggio(QStringLiteral("Attenzione: la data ") + data +
                                QStringLiteral(" non esiste.") + kDataValida,
                            this);
        // The focus goes back to the day, the field most likely wrong.
        if (QWidget *w = findChild<QWidget *>(QStringLiteral("txtGiorno")))
            w->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TfrmScadenzario::eventFilter(QObject *obj, QEvent *e)
{
    // Return in the year moves to "Apri"; the filter of digits is applied below.
    if (obj->objectName() == QLatin1String("txtAnno") && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Return is consumed and moves the focus to Apri without pressing it.
        if (TastoInvio(*k)) {
            if (QWidget *w = findChild<QWidget *>(QStringLiteral("btnApri")))
                w->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Keys the digit filter refuses are consumed; the others reach the field.
        return !TastoAmmesso(Filtro::Cifre, *k);
    }
    // A date or time combo keeps only a text from its own list.
    if (e->type() == QEvent::FocusOut) {
        // Only the four date and time combos have this filter installed. On leaving, a text not in
        // its list is cleared, so 7 in the day is dropped while 07 stays.
        if (auto *c = qobject_cast<QComboBox *>(obj)) {
            if (!Voci(c->objectName()).contains(Rifila(c->currentText()))) {
                const QSignalBlocker blocco(c);
                c->setCurrentIndex(-1);
                c->setEditText(QString());
            }
        }
    }
    // Every event, handled above or not, goes on to the base filter unless it was consumed
    // earlier.
    return Finestra::eventFilter(obj, e);
}
