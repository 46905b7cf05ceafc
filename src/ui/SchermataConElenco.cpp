#include "ui/SchermataConElenco.h"

#include "common/ArchivioSchede.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "ui/Aspetto.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/ListaRighe.h"
#include "ui/LogicaScheda.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cstring>

namespace
{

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
    return pm;
}

} // namespace

bool RichiamaScheda(const ArchivioElenco &archivio, const ListaRighe &lista,
                    const std::function<void(const Scheda &, qint64)> &carica)
{
    const int riga = lista.Selezionata();
    if (riga < 0 || !archivio.tracciato) return false;
    const QString testo = lista.Righe().at(riga).testo;
    const QString cercata = Rifila(testo);
    const Tracciato &t = *archivio.tracciato;
    ArchivioSchede a(archivio.Percorso(), t.dimensione());
    if (!a.apri(ArchivioSchede::Modo::Lettura)) return false;

    // The record the line came from, as long as it still gives the same line.
    const qint64 posizione = lista.PosizioneDi(riga);
    QByteArray dati;
    if (posizione > 0 && posizione <= a.conta() && a.leggi(posizione, dati)) {
        const Scheda s(t, dati);
        if (Rifila(archivio.riga(s)) == cercata) {
            carica(s, posizione);
            return true;
        }
    }

    // The archive changed under the list: every record that gives the line, the last staying.
    Scheda s(t);
    bool caricata = false;
    const bool ok = a.scorri([&](qint64 k, const char *record) {
        std::memcpy(s.dati().data(), record, size_t(t.dimensione()));
        if (Rifila(archivio.riga(s)) == cercata) {
            carica(s, k);
            caricata = true;
        }
        return true;
    });
    return ok && caricata;
}

void AvvisaScansioneIncompleta(QWidget *finestra, const ScansioneArchivio &scansione,
                               const QString &avviso)
{
    if (scansione.Completa()) return;
    // An archive that could not be opened at all (a folder, a special file, no access) is not
    // a list with a few records missing: the user gets the access message.
    const QString testo = scansione.inaccessibile ? LogicaScheda::MessaggioAccesso() : avviso;
    QMetaObject::invokeMethod(
        finestra, [finestra, testo] { Messaggi::Avviso(testo, finestra); }, Qt::QueuedConnection);
}

TSchermataConElenco::TSchermataConElenco(QWidget *proprietario, const ParametriSchermata &parametri)
    : Dialogo(proprietario, QSize(862, 560))
{
    Programma::ImpostaFormati();
    setWindowTitle(parametri.titolo);
    // Light grey to white.
    ::Aspetto::Sfumatura(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);
    imgIntestazione =
        NuovaEtichetta(this, QStringLiteral("imgIntestazione"), QString(), QRect(0, 0, 862, 80));
    imgIntestazione->setPixmap(parametri.intestazione);
}

QWidget *TSchermataConElenco::CreaPannelloElenco(const QString &nome, bool caricaConDoppioClic)
{
    auto *pannello = new QWidget(this);
    pannello->setObjectName(nome);
    pannello->setGeometry(0, 80, 862, 480);

    lblRigo01 =
        NuovaEtichetta(pannello, QStringLiteral("lblRigo01"),
                       QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                      "scheda in elenco da cercare e premere il pulsante "
                                      "Trova."),
                       QRect(30, 8, 801, 18));
    lblRigo02 = NuovaEtichetta(pannello, QStringLiteral("lblRigo02"),
                               QStringLiteral("Per spostarsi sulla voce successiva contenente la "
                                              "stessa chiave di ricerca, fare di nuovo clic su "
                                              "Trova."),
                               QRect(30, 28, 801, 18));
    auto *imgTrova =
        NuovaEtichetta(pannello, QStringLiteral("imgTrova"), QString(), QRect(30, 56, 32, 32));
    imgTrova->setPixmap(Disegni::Condiviso(QStringLiteral("Lente"), [] { return Lente(32); }));

    txtTrova = new QLineEdit(pannello);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(12);
    f.setBold(true);
    txtTrova->setFont(f);
    txtTrova->setGeometry(70, 57, 620, 30);
    btnTrova = NuovoPulsante(pannello, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                             QRect(711, 55, 120, 34));

    lstRecords = new ListaRighe(pannello);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(30, 100, 801, 273);

    lblRigo03 = NuovaEtichetta(pannello, QStringLiteral("lblRigo03"),
                               QStringLiteral("Per richiamare i dati di una scheda, selezionarla "
                                              "con un doppio clic."),
                               QRect(30, 380, 801, 18));
    QPalette p = lblRigo03->palette();
    p.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
    lblRigo03->setPalette(p);

    btnChiudi = NuovoPulsante(pannello, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                              QRect(30, 431, 120, 34));
    btnStampa = NuovoPulsante(pannello, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                              QRect(711, 431, 120, 34));

    // Return in the find box only moves onto the button.
    ApplicaComportamenti(pannello, {{QStringLiteral("txtTrova"), QStringLiteral("btnTrova"),
                                     Filtro::Nessuno, false}});

    ChiudiModulo(btnChiudi);
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    if (caricaConDoppioClic)
        Collega(lstRecords, &ListaRighe::doppioClic, this, [this] { lstRecordsDblClick(); });
    return pannello;
}

void TSchermataConElenco::done(int r)
{
    lstRecords->Svuota();
    Dialogo::done(r);
}

void TSchermataConElenco::btnTrovaClick()
{
    TrovaInElenco(lstRecords, txtTrova->text(), ChiaveRicordata(this), this);
}

void TSchermataConElenco::btnStampaClick()
{
    StampaElenco(this, Comuni().titoloStampa, lstRecords);
}

bool TSchermataConElenco::RichiamaSelezionata(
    const std::function<void(const Scheda &, qint64)> &carica)
{
    return RichiamaScheda(Comuni().archivio, *lstRecords, carica);
}

void TSchermataConElenco::lstRecordsDblClick()
{
    // The form closes even when the load fails half-way.
    struct Chiudi {
        TSchermataConElenco *f;
        ~Chiudi() { f->close(); }
    } chiudi{this};
    CaricaSelezionata();
}
