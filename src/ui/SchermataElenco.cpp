#include "ui/SchermataElenco.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "ui/Aspetto.h"
#include "ui/CaricaScheda.h"
#include "ui/Componenti.h"
#include "ui/Comportamenti.h"
#include "ui/ListaRighe.h"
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

const QString kSchedeIlleggibili =
    QStringLiteral("Attenzione: non è stato possibile leggere alcune schede dell'archivio, "
                   "che non compaiono nell'elenco.");

// Copies a raw record into a reusable card without allocating.
void Copia(Scheda &s, const char *record)
{
    std::memcpy(s.dati().data(), record, size_t(s.tracciato().dimensione()));
}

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
    ArchivioSchede a(PercorsoProgramma(archivio.file), t.dimensione());
    if (!a.apri(ArchivioSchede::Modo::Lettura)) return false;

    // The record the line came from, as long as it still gives the same line.
    const qint64 posizione = lista.PosizioneDi(testo);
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
        Copia(s, record);
        if (Rifila(archivio.riga(s)) == cercata) {
            carica(s, k);
            caricata = true;
        }
        return true;
    });
    return ok && caricata;
}

ElencoLetto LeggiElenco(const ArchivioElenco &ae,
                        const std::function<Condizione(const Scheda &)> &condizione)
{
    ElencoLetto esito;
    if (!ae.tracciato) return esito;
    const Tracciato &t = *ae.tracciato;
    Scheda s(t);
    const auto visita = [&](qint64 k, const char *record) {
        Copia(s, record);
        Condizione c = Condizione::Illeggibile;
        try {
            c = condizione ? condizione(s) : Condizione::Si;
        } catch (...) {
            // Counted with the unreadable records, told once by the caller.
        }
        switch (c) {
        case Condizione::Si:
            esito.righe.append({ae.riga(s), k});
            break;
        case Condizione::No:
            break;
        case Condizione::Illeggibile:
            esito.illeggibili = true;
            break;
        }
    };

    ArchivioSchede a(PercorsoProgramma(ae.file), t.dimensione());
    if (!a.apri(ArchivioSchede::Modo::Lettura)) {
        esito.inaccessibile = true;
        return esito;
    }
    if (a.scorriTutte(visita) > 0) esito.illeggibili = true;
    a.chiudi();
    return esito;
}

BloccoElenco CreaBloccoElenco(QWidget *pannello)
{
    BloccoElenco b{};
    b.lblRigo01 =
        NuovaEtichetta(pannello, QStringLiteral("lblRigo01"),
                       QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                      "scheda in elenco da cercare e premere il pulsante "
                                      "Trova."),
                       QRect(30, 8, 801, 18));
    b.lblRigo02 = NuovaEtichetta(pannello, QStringLiteral("lblRigo02"),
                                 QStringLiteral("Per spostarsi sulla voce successiva contenente la "
                                                "stessa chiave di ricerca, fare di nuovo clic su "
                                                "Trova."),
                                 QRect(30, 28, 801, 18));
    b.imgTrova =
        NuovaEtichetta(pannello, QStringLiteral("imgTrova"), QString(), QRect(30, 56, 32, 32));
    b.imgTrova->setPixmap(Lente(32));

    b.txtTrova = new QLineEdit(pannello);
    b.txtTrova->setObjectName(QStringLiteral("txtTrova"));
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(12);
    f.setBold(true);
    b.txtTrova->setFont(f);
    b.txtTrova->setGeometry(70, 57, 620, 30);
    b.btnTrova = NuovoPulsante(pannello, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                               QRect(711, 55, 120, 34));

    b.lstRecords = new ListaRighe(pannello);
    b.lstRecords->setObjectName(QStringLiteral("lstRecords"));
    b.lstRecords->setGeometry(30, 100, 801, 273);

    b.lblRigo03 = NuovaEtichetta(pannello, QStringLiteral("lblRigo03"),
                                 QStringLiteral("Per richiamare i dati di una scheda, selezionarla "
                                                "con un doppio clic."),
                                 QRect(30, 380, 801, 18));
    QPalette p = b.lblRigo03->palette();
    p.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
    b.lblRigo03->setPalette(p);

    b.btnChiudi = NuovoPulsante(pannello, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                QRect(30, 431, 120, 34));
    b.btnStampa = NuovoPulsante(pannello, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                                QRect(711, 431, 120, 34));

    // Return in the find box only moves onto the button.
    ApplicaComportamenti(pannello, {{QStringLiteral("txtTrova"), QStringLiteral("btnTrova"),
                                     Filtro::Nessuno, false}});
    return b;
}

QLabel *CreaIntestazione(QWidget *modulo, const QPixmap &immagine)
{
    auto *l =
        NuovaEtichetta(modulo, QStringLiteral("imgIntestazione"), QString(), QRect(0, 0, 862, 80));
    l->setPixmap(immagine);
    return l;
}

void SfondoElenco(QWidget *modulo)
{
    Aspetto::Sfumatura(modulo, QColor(0xD3, 0xD3, 0xD3), Qt::white);
}

TSchermataElenco::TSchermataElenco(QWidget *proprietario, ParametriElenco parametri)
    : Dialogo(proprietario, QSize(862, 560)), m_parametri(std::move(parametri))
{
    Programma::ImpostaFormati();
    setWindowTitle(m_parametri.titolo);
    SfondoElenco(this);
    imgIntestazione = CreaIntestazione(this, m_parametri.intestazione);

    auto *corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("panElenco"));
    corpo->setGeometry(0, 80, 862, 480);
    const BloccoElenco b = CreaBloccoElenco(corpo);
    lblRigo01 = b.lblRigo01;
    lblRigo02 = b.lblRigo02;
    lblRigo03 = b.lblRigo03;
    txtTrova = b.txtTrova;
    btnTrova = b.btnTrova;
    lstRecords = b.lstRecords;
    btnChiudi = b.btnChiudi;
    btnStampa = b.btnStampa;

    ChiudiModulo(btnChiudi);
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(lstRecords, &ListaRighe::doppioClic, this, [this] { lstRecordsDblClick(); });
}

void TSchermataElenco::FormShow()
{
    ChiaveRicordata(this).clear();
    txtTrova->clear();
    RiempiElenco();
    txtTrova->setFocus();
}

void TSchermataElenco::done(int r)
{
    lstRecords->Svuota();
    Dialogo::done(r);
}

void TSchermataElenco::RiempiElenco()
{
    lstRecords->Svuota();
    if (!m_parametri.archivio.tracciato) return;
    ElencoLetto letto = LeggiElenco(m_parametri.archivio, m_parametri.condizione);
    lstRecords->Riempi(std::move(letto.righe), m_parametri.ordinato);
    if (letto.illeggibili || letto.inaccessibile) {
        const QString avviso = m_parametri.avvisoIlleggibili.isEmpty()
                                   ? kSchedeIlleggibili
                                   : m_parametri.avvisoIlleggibili;
        QMetaObject::invokeMethod(
            this, [this, avviso] { Messaggi::Avviso(avviso, this); }, Qt::QueuedConnection);
    }
}

void TSchermataElenco::btnTrovaClick()
{
    TrovaInElenco(lstRecords, txtTrova->text(), ChiaveRicordata(this), this);
}

void TSchermataElenco::btnStampaClick()
{
    StampaElenco(this, m_parametri.titoloStampa, lstRecords);
}

bool TSchermataElenco::CaricaSelezionata()
{
    auto carica = m_parametri.carica;
    if (!carica) {
        const QString editor = m_parametri.editor;
        carica = [editor](const Scheda &s, qint64 k) { CaricaScheda(editor, s, k); };
    }
    return RichiamaScheda(m_parametri.archivio, *lstRecords, carica);
}

void TSchermataElenco::lstRecordsDblClick()
{
    // The form closes even when the load fails half-way.
    struct Chiudi {
        TSchermataElenco *f;
        ~Chiudi() { f->close(); }
    } chiudi{this};
    CaricaSelezionata();
}
