/*
 * Builds the job-sheet summary list as a totals screen set up by Parametri. On each show it reads
 * the customer, plate, dates and archive path from the controls of the window named
 * frmMenuRiepLavoro. It then scans the archive, lists the matching sheets issued in the period and
 * sums their invoice totals. The filter window must exist and must have filled its hidden labels
 * before this opens. Closing empties the list and hides the filter's wait notice.
 */
#include "jobsheets/RiepLavoro.h"

#include "common/Date.h"
#include "common/Elenchi.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "jobsheets/ElencoLavoro.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Componenti.h"
#include "ui/Disegni.h"
#include "ui/Finestre.h"
#include "ui/ListaRighe.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace
{

// Looks the filter window up by object name on every call. Every value the summary uses comes from
// that window, so it must stay open while the summary is open.
QWidget *FinestraFiltro()
{
    return Finestre::trova(QStringLiteral("frmMenuRiepLavoro"));
}

QString DalFiltro(const QString &controllo)
{
    return LeggiDalControllo(FinestraFiltro(), controllo);
}

// Layout, captions and print setup handed to TSchermataTotale. The print lines and the total refer
// to their labels as lblIntervallo and lblTotCosti, so those object names must match the labels
// built here and in the base class.
ParametriTotale Parametri()
{
    ParametriTotale p;
    p.titolo = QStringLiteral(" Brennomar - Riepilogo Schede di Lavoro");
    p.titoloStampa = QStringLiteral("Riepilogo Schede di Lavoro - Cliente: ");
    p.area = QSize(1016, 713);
    p.intestazione = Disegni::Intestazione(
        QSize(1016, 80), Disegni::Icona::Info, QStringLiteral("Riepilogo Schede di Lavoro"),
        {QStringLiteral("Le schede emesse nell'intervallo selezionato.")},
        QColor(0x43, 0x6C, 0xCA));
    const QFont testo = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8);
    const QFont grassetto = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8, true);

    AspettoBlocco &b = p.blocco;
    b.rigo01 = QRect(30, 124, 950, 20);
    b.rigo02 = QRect(30, 146, 950, 20);
    b.lente = false;
    b.trova = QRect(30, 174, 800, 30);
    b.pulsanteTrova = QRect(850, 172, 136, 34);
    b.lista = QRect(30, 216, 956, 360);
    b.rigo03 = false;
    b.chiudi = QRect(30, 640, 160, 40);
    b.stampa = QRect(786, 640, 200, 40);
    b.nomeChiudi = QStringLiteral("btnEsci");
    b.testoChiudi = QStringLiteral("Esci");
    b.testoStampa = QStringLiteral("Stampa riepilogo");
    b.carattereRighe = testo;
    b.caratterePulsanti = testo;
    b.invioSulPulsante = false;

    ParteTotale &t = p.totale;
    t.filtro = {QStringLiteral("Cliente selezionato:"), QStringLiteral("- - -")};
    t.somma = {QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale importi fatturati:"),
               QStringLiteral("lblTotCosti"), [](double totale) {
                   return NormalizzaImporto(NumeroInTesto(totale), 4, QStringLiteral("0,00"),
                                            QStringLiteral("0,00"));
               }};
    t.stampa = {
        QStringLiteral("- - - - - - - - - - - - - - - -"),
        {{QStringLiteral("INTERVALLO SELEZIONATO:    "), QStringLiteral("lblIntervallo")},
         {QStringLiteral("TOTALE IMPORTI FATTURATI:  \u20ac "), QStringLiteral("lblTotCosti")}},
        QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene "
                       "nessuna voce."),
        QStringLiteral("Si vuole stampare il presente riepilogo?")};
    t.guida = QStringLiteral("rieplavoro");
    t.posTipologia = QRect(30, 92, 200, 22);
    t.posFiltro = QRect(230, 92, 750, 22);
    t.posDidascalia = QRect(620, 590, 220, 22);
    t.posTotale = QRect(840, 590, 146, 22);
    t.posGuida = QRect(488, 640, 40, 40);
    t.carattereDidascalie = testo;
    t.carattereValori = grassetto;
    return p;
}

} // namespace

// btnEsci, infTotKmPercorsi and lblTotCosti are set to the base's btnChiudi, infTotale and
// valTotale, which TSchermataTotale has already built from Parametri.
TfrmRiepLavoro::TfrmRiepLavoro(QWidget *proprietario)
    : TSchermataTotale(proprietario, Parametri()), btnEsci(btnChiudi), infTotKmPercorsi(infTotale),
      lblTotCosti(valTotale)
{
    QWidget *pan = Pannello();
    const QFont testo = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8);
    const QFont grassetto = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8, true);
    auto etichetta = [&](const QString &nome, const QString &t, const QRect &g, bool forte) {
        QLabel *l = NuovaEtichetta(pan, nome, t, g);
        l->setFont(forte ? grassetto : testo);
        return l;
    };
    infIntervallo =
        etichetta(QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"),
                  QRect(30, 590, 220, 22), false);
    lblIntervallo =
        etichetta(QStringLiteral("lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"),
                  QRect(250, 590, 420, 22), true);
    // Hidden holder of how many of the customer and plate criteria were filled in;
    // CostruisciRiepilogo sets it.
    lblConta = NuovaEtichetta(pan, QStringLiteral("lblConta"), QStringLiteral("0"), QRect());
    lblConta->hide();
}

QString TfrmRiepLavoro::AvvisoSchedeIlleggibili()
{
    return QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili (data di "
                          "emissione o importo non validi) e non compaiono nel riepilogo.\r\n\r\n"
                          "Il totale comprende soltanto le schede in elenco.");
}

// The list is rebuilt from the filter each time the window is shown.
void TfrmRiepLavoro::FormShow()
{
    CostruisciRiepilogo();
}

void TfrmRiepLavoro::CostruisciRiepilogo()
{
    const QString cliente = DalFiltro(QStringLiteral("txtCliente"));
    const QString targa = DalFiltro(QStringLiteral("txtTarga"));
    const QStringList criteri{cliente, targa};
    // Counts the non-blank criteria: a customer typed with a blank plate gives 1.
    int conta = 0;
    for (const QString &c : criteri)
        if (!Rifila(c).isEmpty()) ++conta;
    lblConta->setText(QString::number(conta));
    MostraFiltro(cliente);

    const QString dal = Rifila(DalFiltro(QStringLiteral("lblDataInizio")));
    const QString al = Rifila(DalFiltro(QStringLiteral("lblDataFine")));
    QDate inizio, fine;
    // Both dates must read. If either does not, no scan runs, the list is filled empty, the total
    // is 0 and no unreadable-sheet warning is given.
    const bool periodo = TestoInData(dal, inizio) && TestoInData(al, fine);
    ArchivioElenco archivio = ArchivioLavoro();
    const QString percorso = Rifila(DalFiltro(QStringLiteral("lblFile")));
    // Points the archive at the file named in the filter's lblFile, that is, the year chosen in
    // the filter.
    archivio.percorso = [percorso] { return percorso; };

    QVector<RigaElenco> righe;
    double totale = 0;
    ScansioneArchivio scansione;
    if (periodo) {
        // For each sheet, returning true moves on to the next one. Customer and plate are matched
        // first, so a sheet for another customer is skipped even if its date is bad. False is
        // returned only for an unreadable date or total, the two cases AvvisoSchedeIlleggibili
        // names. Both bounds are inclusive, so a sheet dated on the start or end day is counted.
        scansione = ScorriSchede(archivio, [&](const Scheda &s, qint64 posizione) {
            if (!RecordCorrisponde(
                    {s.testo(QStringLiteral("Cliente")), s.testo(QStringLiteral("Targa"))},
                    criteri))
                return true;
            QDate data;
            if (!TestoInData(Rifila(s.testo(QStringLiteral("Data"))), data)) return false;
            if (data < inizio || data > fine) return true;
            if (!Somma(totale, s.testo(QStringLiteral("TotFattura")))) return false;
            righe.append({RigaElencoLavoro(s), posizione});
            return true;
        });
    }
    lstRecords->Riempi(std::move(righe), true);
    MostraTotale(totale);
    // The interval label shows the trimmed composed texts as the filter wrote them, even when they
    // did not read as dates.
    lblIntervallo->setText(QStringLiteral("Dal   ") + dal + QStringLiteral("   al   ") + al);
    txtTrova->setFocus();
    // An inaccessible archive gets its own message in place of the unreadable-sheet warning; the
    // unreadable-sheet warning is given only when the period read and a scan ran.
    if (scansione.inaccessibile)
        AvvisaScansioneIncompleta(this, scansione,
                                  QStringLiteral("Attenzione: il file di archivio non risulta "
                                                 "accessibile."));
    else if (periodo)
        AvvisaScansioneIncompleta(this, scansione, AvvisoSchedeIlleggibili());
}

// Empties the list and hides the filter window's wait notice, which has been visible since the
// view button was pressed, before the base class closes the dialog.
void TfrmRiepLavoro::done(int r)
{
    lstRecords->Svuota();
    if (auto *attendere = ControlloDellaFinestra<QLabel>(QStringLiteral("frmMenuRiepLavoro"),
                                                         QStringLiteral("lblAttendere")))
        attendere->hide();
    Dialogo::done(r);
}
