/*
 * Builds the list forms: a header picture and a block of instruction lines, find box, line list
 * and Chiudi/Stampa buttons, whose handlers run inside Protetto. RichiamaScheda maps the selected
 * line back to its archive record, first through the position the list remembers, then by scanning
 * the whole archive. TSchermataTotale adds the filter, total and count labels, and prints the list
 * followed by the captions and values of its closing lines. done() and the handlers use
 * lstRecords, so the block must be built before the form is used.
 */
#include "ui/SchermataConElenco.h"

#include "common/ArchivioSchede.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "reports/RiepilogoDati.h"
#include "ui/Aspetto.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/LogicaScheda.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/UscitaReport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <cstring>

namespace
{

// Draws the magnifier at lato pixels: lens centred at 40% of the side, radius 30%, handle from its
// rim at 45 degrees to 90% of the side; for 32, centre (12.8, 12.8), radius 9.6, handle from (20,
// 20) to (28.8, 28.8). The handle goes first so the half-transparent lens covers its start.
QPixmap Lente(int lato)
{
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = lato * 0.3;
    const QPointF c(lato * 0.4, lato * 0.4);
    p.setPen(QPen(QColor(0x8B, 0x45, 0x13), lato * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(r * 0.75, r * 0.75), QPointF(lato * 0.9, lato * 0.9));
    p.setBrush(QColor(0xAD, 0xD8, 0xE6, 0xC0));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), lato * 0.08));
    p.drawEllipse(c, r, r);
    return Disegni::Finito(p, pm);
}

// A label of the list block, placed when the block is.
QLabel *Etichetta(QWidget *padre, const QString &nome, const QString &testo, const QRect &g,
                  bool posizionato, const std::optional<QFont> &carattere = std::nullopt)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    if (carattere) l->setFont(*carattere);
    // An unplaced label is left to the layout the form sets up itself.
    if (posizionato) l->setGeometry(g);
    return l;
}

QPushButton *Pulsante(QWidget *padre, const QString &nome, const QString &testo, const QRect &g,
                      bool posizionato)
{
    auto *b = new QPushButton(testo, padre);
    b->setObjectName(nome);
    // In a dialog an auto-default button would become the default on focus and take Return; off,
    // Return follows only the find box's own behaviour.
    b->setAutoDefault(false);
    if (posizionato) b->setGeometry(g);
    return b;
}

} // namespace

bool RichiamaScheda(const ArchivioElenco &archivio, const ListaRighe &lista,
                    const std::function<void(const Scheda &, qint64)> &carica)
{
    const int riga = lista.Selezionata();
    // No selection, or no record layout to read the archive with: nothing to look up.
    if (riga < 0 || !archivio.tracciato) return false;
    const QString testo = lista.Righe().at(riga).testo;
    // Lines are compared trimmed, so blanks around the list's text and the record's line do not
    // matter.
    const QString cercata = Rifila(testo);
    const Tracciato &t = *archivio.tracciato;
    ArchivioSchede a(archivio.Percorso(), t.dimensione());
    if (!a.apri(ArchivioSchede::Modo::Lettura)) return false;

    // The record the line came from, as long as it still gives the same line.
    const qint64 posizione = lista.PosizioneDi(riga);
    QByteArray dati;
    // Positions count from 1: zero, or one past the archive's count, falls through to the scan.
    if (posizione > 0 && posizione <= a.conta() && a.leggi(posizione, dati)) {
        const Scheda s(t, dati);
        // The remembered record still gives the same trimmed line, so it is loaded directly and
        // the scan is skipped.
        if (Rifila(archivio.riga(s)) == cercata) {
            carica(s, posizione);
            return true;
        }
    }

    // The archive changed under the list: every record that gives the line, the last staying.
    Scheda s(t);
    bool caricata = false;
    const bool ok = a.scorri([&](qint64 k, const char *record) {
        // One Scheda is reused: each record's bytes overwrite its buffer before its line is built,
        // so carica must take what it needs before the next record arrives.
        std::memcpy(s.dati().data(), record, size_t(t.dimensione()));
        if (Rifila(archivio.riga(s)) == cercata) {
            carica(s, k);
            caricata = true;
        }
        // Returning true keeps the scan going past a match, so a later record with the same line
        // is loaded too and is the one that stays.
        return true;
    });
    // False when the scan failed, even after some records were handed over, or when no record
    // matched.
    return ok && caricata;
}

void AvvisaScansioneIncompleta(QWidget *finestra, const ScansioneArchivio &scansione,
                               const QString &avviso)
{
    if (scansione.Completa()) return;
    // An archive that could not be opened at all (a folder, a special file, no access) is not
    // a list with a few records missing: the user gets the access message.
    const QString testo = scansione.inaccessibile ? LogicaScheda::MessaggioAccesso() : avviso;
    // Queued, so the message comes from the event loop once the current work ends rather than
    // while the window is being built.
    QMetaObject::invokeMethod(
        finestra, [finestra, testo] { Messaggi::Avviso(testo, finestra); }, Qt::QueuedConnection);
}

QFont AspettoBlocco::CarattereTrova()
{
    return ::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true);
}

TSchermataConElenco::TSchermataConElenco(QWidget *proprietario, const QString &titolo, QSize area,
                                         Dialogo::Aspetto aspetto)
    : Dialogo(proprietario, area, aspetto)
{
    Programma::ImpostaFormati();
    setWindowTitle(titolo);
    // Light grey to white.
    ::Aspetto::Sfumatura(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);
}

// The fixed 862 x 560 form: the header picture fills the top 862 x 80, leaving 480 below for the
// list panel.
TSchermataConElenco::TSchermataConElenco(QWidget *proprietario, const ParametriSchermata &parametri)
    : TSchermataConElenco(proprietario, parametri.titolo, QSize(862, 560), Dialogo::Aspetto::Fissa)
{
    imgIntestazione =
        NuovaEtichetta(this, QStringLiteral("imgIntestazione"), QString(), QRect(0, 0, 862, 80));
    imgIntestazione->setPixmap(parametri.intestazione);
}

QWidget *TSchermataConElenco::CreaPannelloElenco(const QString &nome, bool caricaConDoppioClic)
{
    auto *pannello = new QWidget(this);
    pannello->setObjectName(nome);
    // Under the 80-high header, filling the remaining 480 of the 560-high form.
    pannello->setGeometry(0, 80, 862, 480);
    CreaBloccoElenco(pannello, AspettoBlocco(), caricaConDoppioClic);
    return pannello;
}

void TSchermataConElenco::CreaBloccoElenco(QWidget *pannello, const AspettoBlocco &a,
                                           bool caricaConDoppioClic)
{
    // With pos false every piece is created without a geometry and left to the caller's layouts.
    const bool pos = a.posizionato;
    lblRigo01 = Etichetta(pannello, QStringLiteral("lblRigo01"),
                          QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                         "scheda in elenco da cercare e premere il pulsante "
                                         "Trova."),
                          a.rigo01, pos, a.carattereRighe);
    lblRigo02 = Etichetta(pannello, QStringLiteral("lblRigo02"),
                          QStringLiteral("Per spostarsi sulla voce successiva contenente la "
                                         "stessa chiave di ricerca, fare di nuovo clic su "
                                         "Trova."),
                          a.rigo02, pos, a.carattereRighe);
    // The magnifier's label is found only by its name "imgTrova"; no member keeps it.
    if (a.lente)
        Etichetta(pannello, QStringLiteral("imgTrova"), QString(), a.immagineLente, pos)
            ->setPixmap(Disegni::Condiviso(QStringLiteral("Lente"), [] { return Lente(32); }));

    txtTrova = new QLineEdit(pannello);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(a.carattereTrova);
    if (pos) txtTrova->setGeometry(a.trova);
    btnTrova = Pulsante(pannello, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                        a.pulsanteTrova, pos);

    lstRecords = new ListaRighe(pannello);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    if (pos) lstRecords->setGeometry(a.lista);

    if (a.rigo03) {
        lblRigo03 = Etichetta(pannello, QStringLiteral("lblRigo03"),
                              QStringLiteral("Per richiamare i dati di una scheda, selezionarla "
                                             "con un doppio clic."),
                              a.rigoDoppioClic, pos, a.carattereRighe);
        // A QLabel draws its text with the palette's WindowText role, so the crimson goes there.
        QPalette p = lblRigo03->palette();
        p.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
        lblRigo03->setPalette(p);
        // Thin strokes lose their crimson to the light grey under them: bold keeps it.
        ::Aspetto::Grassetto(lblRigo03);
    }

    btnChiudi = Pulsante(pannello, a.nomeChiudi, a.testoChiudi, a.chiudi, pos);
    btnStampa = Pulsante(pannello, QStringLiteral("btnStampa"), a.testoStampa, a.stampa, pos);
    if (a.caratterePulsanti)
        for (QPushButton *b : {btnTrova, btnChiudi, btnStampa})
            b->setFont(*a.caratterePulsanti);
    // Kept because the find handler needs it later and the AspettoBlocco itself is not stored.
    m_trovaSuVuota = a.trovaSuVuota;

    // Return in the find box only moves onto the button.
    if (a.invioSulPulsante)
        ApplicaComportamenti(pannello, {{QStringLiteral("txtTrova"), QStringLiteral("btnTrova"),
                                         Filtro::Nessuno, false}});

    ChiudiModulo(btnChiudi);
    // Each handler runs inside Protetto through Collega: a throw shows the error message and
    // leaves the form as it was.
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    // TSchermataTotale passes false, so its list's double-click stays unwired.
    if (caricaConDoppioClic)
        Collega(lstRecords, &ListaRighe::doppioClic, this, [this] { lstRecordsDblClick(); });
}

void TSchermataConElenco::done(int r)
{
    // The list is emptied on every close, whatever the result, before the base closes the dialog.
    lstRecords->Svuota();
    Dialogo::done(r);
}

void TSchermataConElenco::btnTrovaClick()
{
    TrovaInElenco(lstRecords, txtTrova->text(), ChiaveRicordata(this), this, m_trovaSuVuota);
}

void TSchermataConElenco::btnStampaClick()
{
    // The list goes to print under the print title the member's parameters give.
    StampaElenco(this, Comuni().titoloStampa, lstRecords);
}

bool TSchermataConElenco::RichiamaSelezionata(
    const std::function<void(const Scheda &, qint64)> &carica)
{
    // Comuni() is pure virtual here, so this must not run while the form is being constructed.
    return RichiamaScheda(Comuni().archivio, *lstRecords, carica);
}

void TSchermataConElenco::lstRecordsDblClick()
{
    // The form closes even when the load fails half-way.
    struct Chiudi {
        TSchermataConElenco *f;
        ~Chiudi() { f->close(); }
    } chiudi{this};
    // If CaricaSelezionata throws, chiudi's destructor still closes the form during unwinding, and
    // the exception reaches the Protetto around the handler.
    CaricaSelezionata();
}

TSchermataTotale::TSchermataTotale(QWidget *proprietario, ParametriTotale parametri)
    : TSchermataConElenco(proprietario, parametri.titolo, parametri.area,
                          Dialogo::Aspetto::Massimizzata),
      m_parametri(std::move(parametri))
{
    const ParteTotale &t = m_parametri.totale;
    const bool pos = m_parametri.blocco.posizionato;
    // With no header picture the pieces stand straight on the maximised form; with one, on a panel
    // of the area's size centred under it.
    m_pannello = m_parametri.intestazione.isNull()
                     ? static_cast<QWidget *>(this)
                     : PannelloCentrato(this, m_parametri.area, m_parametri.intestazione);

    lblTipologia = Etichetta(m_pannello, QStringLiteral("lblTipologia"), t.filtro.didascalia,
                             t.posTipologia, pos, t.carattereDidascalie);
    titTipologia = Etichetta(m_pannello, QStringLiteral("titTipologia"), t.filtro.vuoto,
                             t.posFiltro, pos, t.carattereValori);
    // Built between the filter labels and the total, with double-click loading off: this form
    // loads nothing.
    CreaBloccoElenco(m_pannello, m_parametri.blocco, false);
    infTotale = Etichetta(m_pannello, t.somma.nomeDidascalia, t.somma.didascalia, t.posDidascalia,
                          pos, t.carattereDidascalie);
    valTotale = Etichetta(m_pannello, t.somma.nomeTotale, QStringLiteral("0,00"), t.posTotale, pos,
                          t.carattereValori);
    valTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count label exists only when its name is set; otherwise panConteggio stays null, which
    // AzzeraTotale and MostraTotale check.
    if (!t.conteggio.nome.isEmpty())
        panConteggio = Etichetta(m_pannello, t.conteggio.nome, TestoConteggio(0), t.posConteggio,
                                 pos, t.carattereConteggio);
    imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                      Disegni::Simbolo(Disegni::Icona::Guida, 40), m_pannello);
    if (pos) imgGuida->setGeometry(t.posGuida);
    const QString guida = t.guida;
    Collega(imgGuida, &ImmagineCliccabile::clicked, this,
            [this, guida] { ApriGuida(this, guida); });
}

QString TSchermataTotale::TestoConteggio(qsizetype n) const
{
    // With inizio "Righe: " and an empty fine, n 3 gives "Righe: 3".
    return m_parametri.totale.conteggio.inizio + QString::number(n) +
           m_parametri.totale.conteggio.fine;
}

bool TSchermataTotale::Somma(double &totale, const QString &testo)
{
    double v = 0;
    // The sum is tried before it is stored: 1e308 plus 1e308 overflows to infinity, so false is
    // returned and totale keeps its old value; unreadable text also leaves it unchanged.
    if (!LeggiNumero(testo, v) || !std::isfinite(totale + v)) return false;
    totale += v;
    return true;
}

void TSchermataTotale::MostraFiltro(const QString &filtro)
{
    const QString f = Rifila(filtro);
    // A filter that is blank after trimming shows the text for no filter.
    titTipologia->setText(f.isEmpty() ? m_parametri.totale.filtro.vuoto : f);
}

void TSchermataTotale::AzzeraTotale()
{
    valTotale->setText(QStringLiteral("0,00"));
    if (panConteggio) panConteggio->setText(TestoConteggio(0));
}

void TSchermataTotale::MostraTotale(double totale)
{
    valTotale->setText(m_parametri.totale.somma.testo(totale));
    // The count is the lines now in the list, not the number of values that were added up.
    if (panConteggio) panConteggio->setText(TestoConteggio(lstRecords->count()));
}

QStringList TSchermataTotale::RigheStampa() const
{
    QStringList righe = lstRecords->Testi();
    righe.append(m_parametri.totale.stampa.separatore);
    for (const auto &[didascalia, controllo] : m_parametri.totale.stampa.righeFinali) {
        // Each closing line looks its control up by object name anywhere under the form; when none
        // is found the caption stands alone.
        const auto *l = findChild<QLabel *>(controllo);
        righe.append(didascalia + (l ? Rifila(l->text()) : QString()));
    }
    return righe;
}

void TSchermataTotale::btnStampaClick()
{
    const ParteTotale &t = m_parametri.totale;
    // The empty-list warning and the question before printing apply only when the member set their
    // texts.
    if (!t.stampa.vuota.isEmpty() && lstRecords->count() == 0) {
        Messaggi::Avviso(t.stampa.vuota, this);
        return;
    }
    if (!t.stampa.domanda.isEmpty() && !Messaggi::Domanda(t.stampa.domanda, this)) return;
    // The title is the print title followed directly by the trimmed filter text shown, with
    // nothing put between them.
    UscitaReport::Stampa(
        RiepilogoDati::Prepara(m_parametri.titoloStampa + Rifila(titTipologia->text()),
                               RigheStampa()),
        this);
}
