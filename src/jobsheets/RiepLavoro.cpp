#include "jobsheets/RiepLavoro.h"

#include "common/Date.h"
#include "common/Elenchi.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "jobsheets/ElencoLavoro.h"
#include "reports/RiepilogoDati.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/SchermataConElenco.h"
#include "ui/UscitaReport.h"

#include <QDate>
#include <QGridLayout>
#include <QLineEdit>

namespace
{

QWidget *FinestraFiltro()
{
    return Finestre::trova(QStringLiteral("frmMenuRiepLavoro"));
}

QString DalFiltro(const QString &controllo)
{
    return LeggiDalControllo(FinestraFiltro(), controllo);
}

} // namespace

TfrmRiepLavoro::TfrmRiepLavoro(QWidget *proprietario)
    : Dialogo(proprietario, QSize(1016, 713), Dialogo::Aspetto::Massimizzata)
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Riepilogo Schede di Lavoro"));
    ::Aspetto::Sfumatura(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);

    auto *pan = PannelloCentrato(
        this, QSize(1016, 713),
        Disegni::Intestazione(QSize(1016, 80), Disegni::Icona::Info,
                              QStringLiteral("Riepilogo Schede di Lavoro"),
                              {QStringLiteral("Le schede emesse nell'intervallo selezionato.")},
                              QColor(0x43, 0x6C, 0xCA)));

    const QFont testo = ::Aspetto::Carattere(QStringLiteral("Verdana"), 11);
    const QFont grassetto = ::Aspetto::Carattere(QStringLiteral("Verdana"), 11, true);
    auto etichetta = [&](const QString &nome, const QString &t, const QRect &g, bool forte) {
        QLabel *l = NuovaEtichetta(pan, nome, t, g);
        l->setFont(forte ? grassetto : testo);
        return l;
    };
    lblTipologia = etichetta(QStringLiteral("lblTipologia"), QStringLiteral("Cliente selezionato:"),
                             QRect(30, 92, 200, 22), false);
    titTipologia = etichetta(QStringLiteral("titTipologia"), QStringLiteral("- - -"),
                             QRect(230, 92, 750, 22), true);
    etichetta(QStringLiteral("lblRigo01"),
              QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                             "elenco da cercare e premere il pulsante Trova."),
              QRect(30, 124, 950, 20), false);
    etichetta(QStringLiteral("lblRigo02"),
              QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                             "ricerca, fare di nuovo clic su Trova."),
              QRect(30, 146, 950, 20), false);
    txtTrova = new QLineEdit(pan);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    txtTrova->setGeometry(30, 174, 800, 30);
    btnTrova = NuovoPulsante(pan, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                             QRect(850, 172, 136, 34));

    lstRecords = new ListaRighe(pan);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(30, 216, 956, 360);

    infIntervallo =
        etichetta(QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"),
                  QRect(30, 590, 220, 22), false);
    lblIntervallo =
        etichetta(QStringLiteral("lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"),
                  QRect(250, 590, 420, 22), true);
    infTotKmPercorsi =
        etichetta(QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale importi fatturati:"),
                  QRect(620, 590, 220, 22), false);
    lblTotCosti = etichetta(QStringLiteral("lblTotCosti"), QStringLiteral("0,00"),
                            QRect(840, 590, 146, 22), true);
    lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblConta = NuovaEtichetta(pan, QStringLiteral("lblConta"), QStringLiteral("0"), QRect());
    lblConta->hide();

    btnEsci = NuovoPulsante(pan, QStringLiteral("btnEsci"), QStringLiteral("Esci"),
                            QRect(30, 640, 160, 40));
    btnStampa = NuovoPulsante(pan, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"),
                              QRect(786, 640, 200, 40));
    for (QPushButton *b : {btnTrova, btnEsci, btnStampa})
        b->setFont(testo);
    imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                      Disegni::Simbolo(Disegni::Icona::Guida, 40), pan);
    imgGuida->setGeometry(488, 640, 40, 40);

    ChiudiModulo(btnEsci);
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(imgGuida, &ImmagineCliccabile::clicked, this,
            [this] { ApriGuida(this, QStringLiteral("rieplavoro")); });
}

QString TfrmRiepLavoro::AvvisoSchedeIlleggibili()
{
    return QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili (data di "
                          "emissione o importo non validi) e non compaiono nel riepilogo.\r\n\r\n"
                          "Il totale comprende soltanto le schede in elenco.");
}

void TfrmRiepLavoro::FormShow()
{
    CostruisciRiepilogo();
}

void TfrmRiepLavoro::CostruisciRiepilogo()
{
    const QString cliente = DalFiltro(QStringLiteral("txtCliente"));
    const QString targa = DalFiltro(QStringLiteral("txtTarga"));
    const QStringList criteri{cliente, targa};
    int conta = 0;
    for (const QString &c : criteri)
        if (!Rifila(c).isEmpty()) ++conta;
    lblConta->setText(QString::number(conta));
    titTipologia->setText(Rifila(cliente).isEmpty() ? QStringLiteral("- - -") : Rifila(cliente));

    const QString dal = Rifila(DalFiltro(QStringLiteral("lblDataInizio")));
    const QString al = Rifila(DalFiltro(QStringLiteral("lblDataFine")));
    QDate inizio, fine;
    const bool periodo = TestoInData(dal, inizio) && TestoInData(al, fine);
    ArchivioElenco archivio = ArchivioLavoro();
    const QString percorso = Rifila(DalFiltro(QStringLiteral("lblFile")));
    archivio.percorso = [percorso] { return percorso; };

    QVector<RigaElenco> righe;
    double totale = 0;
    ScansioneArchivio scansione;
    if (periodo) {
        scansione = ScorriSchede(archivio, [&](const Scheda &s, qint64 posizione) {
            if (!RecordCorrisponde(
                    {s.testo(QStringLiteral("Cliente")), s.testo(QStringLiteral("Targa"))},
                    criteri))
                return true;
            QDate data;
            if (!TestoInData(Rifila(s.testo(QStringLiteral("Data"))), data)) return false;
            if (data < inizio || data > fine) return true;
            double importo = 0;
            if (!LeggiNumero(s.testo(QStringLiteral("TotFattura")), importo)) return false;
            righe.append({RigaElencoLavoro(s), posizione});
            totale += importo;
            return true;
        });
    }
    lstRecords->Riempi(std::move(righe), true);
    lblTotCosti->setText(NormalizzaImporto(NumeroInTesto(totale), 4, QStringLiteral("0,00"),
                                           QStringLiteral("0,00")));
    lblIntervallo->setText(QStringLiteral("Dal   ") + dal + QStringLiteral("   al   ") + al);
    txtTrova->setFocus();
    if (scansione.inaccessibile)
        AvvisaScansioneIncompleta(this, scansione,
                                  QStringLiteral("Attenzione: il file di archivio non risulta "
                                                 "accessibile."));
    else if (periodo)
        AvvisaScansioneIncompleta(this, scansione, AvvisoSchedeIlleggibili());
}

void TfrmRiepLavoro::btnTrovaClick()
{
    TrovaInElenco(lstRecords, txtTrova->text(), ChiaveRicordata(this), this);
}

QStringList TfrmRiepLavoro::RigheStampa() const
{
    QStringList righe = lstRecords->Testi();
    righe.append(QStringLiteral("- - - - - - - - - - - - - - - -"));
    righe.append(QStringLiteral("INTERVALLO SELEZIONATO:    ") + Rifila(lblIntervallo->text()));
    righe.append(QStringLiteral("TOTALE IMPORTI FATTURATI:  \u20ac ") +
                 Rifila(lblTotCosti->text()));
    return righe;
}

void TfrmRiepLavoro::btnStampaClick()
{
    if (lstRecords->count() == 0) {
        Messaggi::Avviso(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non "
                                        "contiene nessuna voce."),
                         this);
        return;
    }
    if (!Messaggi::Domanda(QStringLiteral("Si vuole stampare il presente riepilogo?"), this))
        return;
    const QString titolo =
        QStringLiteral("Riepilogo Schede di Lavoro - Cliente: ") + Rifila(titTipologia->text());
    UscitaReport::Stampa(RiepilogoDati::Prepara(titolo, RigheStampa()), this);
}

void TfrmRiepLavoro::done(int r)
{
    lstRecords->Svuota();
    if (auto *attendere = ControlloDellaFinestra<QLabel>(QStringLiteral("frmMenuRiepLavoro"),
                                                         QStringLiteral("lblAttendere")))
        attendere->hide();
    Dialogo::done(r);
}
