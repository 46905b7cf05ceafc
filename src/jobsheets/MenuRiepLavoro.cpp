/*
 * Builds the job-sheet summary filter window and checks its values before the summary list opens.
 * The year field feeds the year labels of both date groups. A day or month combo whose text is not
 * one of its items is emptied when it loses focus. The view button shows the wait notice on press.
 * On click it checks the year, the combos, the two dates and their order, writes the dates and the
 * archive path into hidden labels, and opens the summary list modally, which reads those labels by
 * control name. Every failed check goes through Rifiuta, which hides the wait notice again.
 */
#include "jobsheets/MenuRiepLavoro.h"

#include "common/Ambiente.h"
#include "common/Anno.h"
#include "common/Date.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "jobsheets/RiepLavoro.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QGridLayout>

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>

TfrmMenuRiepLavoro *frmMenuRiepLavoro = nullptr;

namespace
{

// Month names in calendar order, so index i is month i + 1; NumeroMese and the month combos both
// rely on this order and spelling.
const char *const kMesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Pads with zeros to at least two digits: 7 gives "07" and 12 stays "12". Used for both the day
// items and the month numbers, so both fit the day/month form the dates are composed in.
QString Due(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// An editable combo filled with voci. Because it is editable a value can be typed, which is why
// the focus-out filter has to discard text that is not an item.
QComboBox *NuovaCombo(QWidget *padre, const QString &nome, const QStringList &voci, const QRect &g)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nome);
    c->setEditable(true);
    ComboModificabile(c);
    c->addItems(voci);
    c->setGeometry(g);
    return c;
}

// Puts a prompt in front of the shared ending, so "Attenzione: indicare il mese di fine" becomes
// that prompt followed by the advice to pick the interval from the list.
QString Intervallo(const QString &quale)
{
    return QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.").prepend(quale);
}

} // namespace

// Lays the filter out on a centred 1016 x 713 panel, then wires field behaviours, tab order and
// signals. The hidden labels are created here so that btnVisualizzaClick can fill them later.
TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget *parent)
    : Finestra(Aspetto::Massimizzata, QSize(1016, 713), parent)
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Riepilogo Schede di Lavoro"));
    ::Aspetto::Sfumatura(this, QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *pan = PannelloCentrato(
        this, QSize(1016, 713),
        Disegni::Intestazione(
            QSize(1016, 80), Disegni::Icona::Info, QStringLiteral("Riepilogo Schede di Lavoro"),
            {QStringLiteral(
                "Le schede emesse in un intervallo di tempo, con il totale degli importi.")},
            QColor(0x43, 0x6C, 0xCA)));

    const QFont testo = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8);
    const QFont grande = ::Aspetto::Carattere(QStringLiteral("Verdana"), 13.5, true);
    auto etichetta = [&](const QString &nome, const QString &t, const QRect &g) {
        QLabel *l = NuovaEtichetta(pan, nome, t, g);
        l->setFont(testo);
        l->setWordWrap(true);
        return l;
    };
    etichetta(QStringLiteral("lblRigo01"),
              QStringLiteral("Indicare l'anno solare di interesse, il cognome e nome del cliente e "
                             "la targa del suo automezzo."),
              QRect(60, 100, 900, 22));
    etichetta(QStringLiteral("titAnno"), QStringLiteral("Anno:"), QRect(60, 140, 240, 24));
    etichetta(QStringLiteral("titCliente"), QStringLiteral("Cognome e nome cliente:"),
              QRect(60, 180, 240, 24));
    etichetta(QStringLiteral("titTarga"), QStringLiteral("Targa automezzo:"),
              QRect(60, 220, 240, 24));
    txtAnno = new QLineEdit(pan);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setGeometry(310, 138, 80, 28);
    txtCliente = new QLineEdit(pan);
    txtCliente->setObjectName(QStringLiteral("txtCliente"));
    txtCliente->setGeometry(310, 178, 500, 28);
    txtTarga = new QLineEdit(pan);
    txtTarga->setObjectName(QStringLiteral("txtTarga"));
    txtTarga->setGeometry(310, 218, 250, 28);
    for (QLineEdit *e : {txtAnno, txtCliente, txtTarga})
        e->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true));
    impCodTariffa = new ImmagineCliccabile(QStringLiteral("impCodTariffa"),
                                           Disegni::Simbolo(Disegni::Icona::Info, 28), pan);
    impCodTariffa->setGeometry(570, 218, 28, 28);
    impCodTariffa->setToolTip(QStringLiteral("Trova cliente"));
    etichetta(QStringLiteral("lblRigo02"),
              QStringLiteral("Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in "
                             "bianco i campi di testo."),
              QRect(60, 260, 900, 22));
    etichetta(QStringLiteral("lblRigo03"),
              QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in "
                             "base alla data di emissione delle Schede di Lavoro."),
              QRect(60, 300, 900, 22));

    // Days 01 to 31 are offered for every month; whether the day exists in the chosen month is
    // left to the date check at view time.
    QStringList giorni;
    for (int g = 1; g <= 31; ++g)
        giorni.append(Due(g));
    QStringList mesi;
    for (const char *m : kMesi)
        mesi.append(QString::fromLatin1(m));
    auto gruppo = [&](const QString &nome, const QString &titolo, int x, QComboBox *&giorno,
                      QComboBox *&mese, QLabel *&anno, const QString &suffisso) {
        auto *g = new QGroupBox(titolo, pan);
        g->setObjectName(nome);
        g->setFont(testo);
        g->setGeometry(x, 340, 420, 150);
        auto *tg = NuovaEtichetta(g, QStringLiteral("titGiorno") + suffisso,
                                  QStringLiteral("Giorno:"), QRect(20, 40, 90, 24));
        auto *tm = NuovaEtichetta(g, QStringLiteral("titMese") + suffisso, QStringLiteral("Mese:"),
                                  QRect(130, 40, 150, 24));
        tg->setFont(testo);
        tm->setFont(testo);
        giorno =
            NuovaCombo(g, QStringLiteral("txtGiorno") + suffisso, giorni, QRect(20, 70, 90, 30));
        mese = NuovaCombo(g, QStringLiteral("txtMese") + suffisso, mesi, QRect(130, 70, 150, 30));
        anno = NuovaEtichetta(g, QStringLiteral("lblAnno") + suffisso, QStringLiteral("ANNO"),
                              QRect(300, 64, 110, 40));
        anno->setFont(grande);
    };
    gruppo(QStringLiteral("grpInizio"), QStringLiteral(" Data inizio intervallo: "), 60,
           txtGiornoInizio, txtMeseInizio, lblAnnoInizio, QStringLiteral("Inizio"));
    gruppo(QStringLiteral("grpFine"), QStringLiteral(" Data fine intervallo: "), 520, txtGiornoFine,
           txtMeseFine, lblAnnoFine, QStringLiteral("Fine"));

    // Hidden, zero-size carriers of the composed start date, end date and archive path. The
    // summary window reads them by object name, so those names must not change.
    lblDataInizio = NuovaEtichetta(pan, QStringLiteral("lblDataInizio"), QString(), QRect());
    lblDataFine = NuovaEtichetta(pan, QStringLiteral("lblDataFine"), QString(), QRect());
    lblFile = NuovaEtichetta(pan, QStringLiteral("lblFile"), QString(), QRect());
    for (QLabel *l : {lblDataInizio, lblDataFine, lblFile})
        l->hide();
    lblAttendere = NuovaEtichetta(pan, QStringLiteral("lblAttendere"),
                                  QStringLiteral("Caricamento riepilogo in corso. Attendere..."),
                                  QRect(60, 520, 900, 28));
    lblAttendere->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9, true));
    ::Aspetto::ColoreTesto(lblAttendere, QColor(0x00, 0x8B, 0x8B));
    lblAttendere->setAlignment(Qt::AlignCenter);
    lblAttendere->hide();

    btnEsci = NuovoPulsante(pan, QStringLiteral("btnEsci"), QStringLiteral("Esci"),
                            QRect(60, 600, 180, 40));
    btnVisualizza = NuovoPulsante(pan, QStringLiteral("btnVisualizza"),
                                  QStringLiteral("Visualizza riepilogo"), QRect(740, 600, 220, 40));
    for (QPushButton *b : {btnEsci, btnVisualizza})
        b->setFont(testo);

    // Enter-order and input rules. The year accepts digits only, up to 4 of them, and the plate is
    // turned to upper case on release. Each entry names the control that comes next.
    QList<CampoModulo> campi{
        {.controllo = QStringLiteral("txtAnno"),
         .successivo = QStringLiteral("txtCliente"),
         .filtro = Filtro::Cifre,
         .evidenzia = false,
         .capacita = 4},
        {.controllo = QStringLiteral("txtCliente"),
         .successivo = QStringLiteral("txtTarga"),
         .evidenzia = false,
         .capacita = 50},
        {.controllo = QStringLiteral("txtTarga"),
         .successivo = QStringLiteral("txtGiornoInizio"),
         .evidenzia = false,
         .alRilascio = Trasformazione::Maiuscolo,
         .capacita = 30},
    };
    const QStringList combo{QStringLiteral("txtGiornoInizio"), QStringLiteral("txtMeseInizio"),
                            QStringLiteral("txtGiornoFine"), QStringLiteral("txtMeseFine"),
                            QStringLiteral("btnVisualizza")};
    // Chains the four combos so that combo[i] is followed by combo[i+1], which makes the end month
    // lead to btnVisualizza. Capacity is 2 for the days (even i) and 9 for the months (odd i), the
    // length of "Settembre", the longest name in the list.
    for (int i = 0; i < 4; ++i)
        campi.append({.controllo = combo[i],
                      .successivo = combo[i + 1],
                      .filtro = Filtro::Combo,
                      .evidenzia = false,
                      .azzeraScelta = true,
                      .capacita = i % 2 ? 9 : 2});
    ApplicaComportamenti(pan, campi);
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        c->installEventFilter(this);
    // Tab order follows the same chain and ends on Esci; each setTabOrder call links one
    // consecutive pair.
    const QList<QWidget *> ordine{txtAnno,         txtCliente,    txtTarga,
                                  txtGiornoInizio, txtMeseInizio, txtGiornoFine,
                                  txtMeseFine,     btnVisualizza, btnEsci};
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // Both date groups always show the year being typed.
    connect(txtAnno, &QLineEdit::textChanged, this, [this](const QString &t) {
        lblAnnoInizio->setText(Rifila(t));
        lblAnnoFine->setText(Rifila(t));
    });
    ChiudiModulo(btnEsci);
    // pressed fires before clicked, so the wait notice is already visible while the checks and the
    // summary load run on release.
    Collega(btnVisualizza, &QPushButton::pressed, this, [this] { MostraAttesa(lblAttendere); });
    Collega(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
    Collega(impCodTariffa, &ImmagineCliccabile::clicked, this, [this] { impCodTariffaClick(); });
}

// Trims and lowercases both sides, so " MARZO " gives "03". The first match wins, and unknown text
// gives an empty result, which both the focus-out filter and componi treat as no month.
QString TfrmMenuRiepLavoro::NumeroMese(const QString &mese)
{
    const QString m = Rifila(Minuscolo(mese));
    for (int i = 0; i < 12; ++i)
        if (m == Minuscolo(QString::fromLatin1(kMesi[i]))) return Due(i + 1);
    return QString();
}

// Each time the window shows, clears the customer, the plate and the four combos (both their
// selection and their typed text) but keeps the year. It then re-syncs the two year labels from
// the year field and puts the focus on the customer field.
void TfrmMenuRiepLavoro::FormShow()
{
    txtCliente->clear();
    txtTarga->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    lblAnnoInizio->setText(Rifila(txtAnno->text()));
    lblAnnoFine->setText(Rifila(txtAnno->text()));
    txtCliente->setFocus();
}

bool TfrmMenuRiepLavoro::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Leaving a day or month combo: a text that is not one of its items goes.
    if (evento->type() == QEvent::FocusOut) {
        auto *c = qobject_cast<QComboBox *>(oggetto);
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Focus lost to a popup or to window activation is skipped, so opening the combo's own
        // list or switching windows does not wipe a value being typed. A day counts only when its
        // trimmed text equals an item exactly, so "7" is cleared while "07" stays; a month counts
        // when NumeroMese recognises it.
        if (c && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason) {
            const bool giorno = c == txtGiornoInizio || c == txtGiornoFine;
            const QString t = c->currentText();
            const bool valido =
                giorno ? c->findText(Rifila(t), Qt::MatchExactly) >= 0 : !NumeroMese(t).isEmpty();
            if (!valido) c->setEditText(QString());
        }
    }
    // The event is always passed on, so the combo still gets its normal focus-out handling.
    return Finestra::eventFilter(oggetto, evento);
}

// Always returns false, so a check can end btnVisualizzaClick with return Rifiuta(...). avviso
// chooses Messaggi::Avviso over Messaggi::Messaggio, and a null campo leaves the focus where it
// is.
bool TfrmMenuRiepLavoro::Rifiuta(const QString &testo, QWidget *campo, bool avviso)
{
    lblAttendere->hide();
    if (avviso)
        Messaggi::Avviso(testo, this);
    else
        Messaggi::Messaggio(testo, this);
    if (campo) campo->setFocus();
    return false;
}

bool TfrmMenuRiepLavoro::btnVisualizzaClick()
{
    // Emptied first, so a failed check never leaves dates from an earlier run for the summary to
    // read.
    lblDataInizio->clear();
    lblDataFine->clear();
    if (!AnnoValido(txtAnno->text())) return Rifiuta(MessaggioAnnoNonValido(), txtAnno, true);
    const struct {
        QComboBox *combo;
        const char *testo;
    } richiesti[] = {
        {txtGiornoInizio, "Attenzione: indicare il giorno di inizio"},
        {txtMeseInizio, "Attenzione: indicare il mese di inizio"},
        {txtGiornoFine, "Attenzione: indicare il giorno di fine"},
        {txtMeseFine, "Attenzione: indicare il mese di fine"},
    };
    // Checks the combos in the order start day, start month, end day, end month; the first empty
    // one stops the check and receives the focus.
    for (const auto &r : richiesti)
        if (Rifila(r.combo->currentText()).isEmpty())
            return Rifiuta(Intervallo(QString::fromLatin1(r.testo)), r.combo, true);

    // Builds day/month/year text from the trimmed day, the month number and the year label, so
    // "05", "Marzo" and "2024" give "05/03/2024". An unrecognised month makes the whole composed
    // text empty.
    const auto componi = [](QComboBox *giorno, QComboBox *mese, QLabel *anno) {
        const QString numero = NumeroMese(mese->currentText());
        if (numero.isEmpty()) return QString();
        return Rifila(giorno->currentText()) + u'/' + numero + u'/' + Rifila(anno->text());
    };
    const QString dopo = QStringLiteral(
        "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    lblDataInizio->setText(componi(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    QDate inizio, fine;
    // The composed text stays in the label even when TestoInData rejects it, and the message
    // quotes it back to the user.
    if (!TestoInData(lblDataInizio->text(), inizio))
        return Rifiuta(QStringLiteral("Attenzione: la data ") + Rifila(lblDataInizio->text()) +
                           QStringLiteral(" di inizio intervallo non esiste.") + dopo,
                       txtGiornoInizio, false);
    lblDataFine->setText(componi(txtGiornoFine, txtMeseFine, lblAnnoFine));
    if (!TestoInData(lblDataFine->text(), fine))
        return Rifiuta(QStringLiteral("Attenzione: la data ") + Rifila(lblDataFine->text()) +
                           QStringLiteral(" di fine intervallo non esiste.") + dopo,
                       txtGiornoFine, false);
    // Only a start later than the end is refused, so a one-day period with equal dates passes. No
    // field gets the focus in this case.
    if (inizio > fine)
        return Rifiuta(QStringLiteral("Attenzione: la data di fine intervallo (") +
                           Rifila(lblDataFine->text()) +
                           QStringLiteral(") non può essere anteriore a quella di inizio "
                                          "intervallo (") +
                           Rifila(lblDataInizio->text()) +
                           QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è "
                                          "necessario indicare un intervallo di tempo valido."),
                       nullptr, false);

    // The year typed here names the archive, whatever the year menu said.
    lblFile->setText(PercorsoProgramma(Rifila(txtAnno->text()) + kEstensioneLavoro));
    bool aperto = true;
    // Any exception while building or running the summary list is reported as an inaccessible
    // archive. The wait notice is hidden in both outcomes, and the return value tells the caller
    // whether the list opened.
    try {
        ApriModale<TfrmRiepLavoro>(this);
    } catch (...) {
        aperto = false;
    }
    lblAttendere->hide();
    if (!aperto)
        Messaggi::Messaggio(
            QStringLiteral("Attenzione: il file di archivio non risulta accessibile."), this);
    return aperto;
}

// Opens the customer search modally by its window name, passing "riepilogo".
void TfrmMenuRiepLavoro::impCodTariffaClick()
{
    ApriModale(this, QStringLiteral("frmTrovaClienti"), QStringLiteral("riepilogo"));
}
