#include "warehouse/Riepilogo.h"

#include "common/Elenchi.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "reports/RiepilogoDati.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/LogicaScheda.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/SchermataConElenco.h"
#include "ui/UscitaReport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TfrmRiepilogo *frmRiepilogo = nullptr;

namespace
{
const QString kTutti = QStringLiteral("Tutti gli articoli in magazzino.");

QString Conteggio(qsizetype n)
{
    return QStringLiteral("Il presente inventario contiene ") + QString::number(n) +
           QStringLiteral(" articoli.");
}

QLabel *Etichetta(QWidget *padre, const QString &nome, const QString &testo, const QFont &f)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    l->setFont(f);
    return l;
}
} // namespace

QString TfrmRiepilogo::AvvisoIlleggibili()
{
    return QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili e non "
                          "compaiono nell'inventario.\r\n\r\nIl valore totale comprende soltanto "
                          "gli articoli elencati.");
}

QString TfrmRiepilogo::TestoTotale(double totale)
{
    return QStringLiteral("\u20ac ") + NormalizzaImporto(NumeroInTesto(Arrotonda(totale, 4)), 4,
                                                         QStringLiteral("0,00"),
                                                         QStringLiteral("0,00"));
}

TfrmRiepilogo::TfrmRiepilogo(QWidget *proprietario)
    : Dialogo(proprietario, QSize(1024, 720), Dialogo::Aspetto::Massimizzata)
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Inventario Merce"));
    ::Aspetto::Sfumatura(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);

    const QFont normale = ::Aspetto::Carattere(QStringLiteral("Verdana"), 13);
    const QFont grassetto = ::Aspetto::Carattere(QStringLiteral("Verdana"), 15, true);
    QFont trova(QStringLiteral("Verdana"));
    trova.setPointSize(12);
    trova.setBold(true);

    lblTipologia = Etichetta(this, QStringLiteral("lblTipologia"),
                             QStringLiteral("Tipologia selezionata:"), grassetto);
    titTipologia = Etichetta(this, QStringLiteral("titTipologia"), kTutti, grassetto);
    titTipologia->setStyleSheet(QStringLiteral("color: #1E3C64;"));

    lblRigo01 = Etichetta(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("Immettere una o più parole consecutive presenti nella "
                                         "scheda in elenco da cercare e premere il pulsante "
                                         "Trova."),
                          normale);
    lblRigo02 = Etichetta(this, QStringLiteral("lblRigo02"),
                          QStringLiteral("Per spostarsi sulla voce successiva contenente la "
                                         "stessa chiave di ricerca, fare di nuovo clic su "
                                         "Trova."),
                          normale);
    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(trova);
    btnTrova = new QPushButton(QStringLiteral("Trova"), this);
    btnTrova->setObjectName(QStringLiteral("btnTrova"));
    btnTrova->setMinimumWidth(120);

    lstRecords = new ListaRighe(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));

    infValore =
        Etichetta(this, QStringLiteral("infValore"), QStringLiteral("Valore totale:"), grassetto);
    lblTotale = Etichetta(this, QStringLiteral("lblTotale"), QStringLiteral("0,00"), grassetto);
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale->setMinimumWidth(260);
    lblTotale->setStyleSheet(QStringLiteral("color: #8B0000;"));

    panInfo = Etichetta(this, QStringLiteral("panInfo"), Conteggio(0),
                        ::Aspetto::Carattere(QStringLiteral("Tahoma"), 16));
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumHeight(30);

    btnStampa = new QPushButton(QStringLiteral("Stampa inventario"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setMinimumWidth(180);
    btnEsci = new QPushButton(QStringLiteral("Esci"), this);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setMinimumWidth(120);
    imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                      Disegni::Simbolo(Disegni::Icona::Guida, 40), this);
    for (QPushButton *b : {btnTrova, btnStampa, btnEsci}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(34);
    }

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(lblTipologia);
    tipo->addWidget(titTipologia, 1);
    auto *cerca = new QHBoxLayout;
    cerca->addWidget(txtTrova, 1);
    cerca->addWidget(btnTrova);
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(infValore);
    totale->addWidget(lblTotale);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(btnEsci);
    comandi->addStretch();
    comandi->addWidget(imgGuida);
    comandi->addSpacing(16);
    comandi->addWidget(btnStampa);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(24, 16, 24, 16);
    l->addLayout(tipo);
    l->addSpacing(8);
    l->addWidget(lblRigo01);
    l->addWidget(lblRigo02);
    l->addLayout(cerca);
    l->addWidget(lstRecords, 1);
    l->addLayout(totale);
    l->addWidget(panInfo);
    l->addLayout(comandi);

    // Return in the find box does nothing here; the list loads nothing on a double-click.
    Collega(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    Collega(imgGuida, &ImmagineCliccabile::clicked, this,
            [this] { ApriGuida(this, QStringLiteral("inventario")); });
    ChiudiModulo(btnEsci);
}

void TfrmRiepilogo::FormShow()
{
    RiempiInventario();
}

void TfrmRiepilogo::done(int r)
{
    lstRecords->Svuota();
    Dialogo::done(r);
}

void TfrmRiepilogo::RiempiInventario()
{
    ChiaveRicordata(this).clear();
    txtTrova->clear();
    lstRecords->Svuota();
    lblTotale->setText(QStringLiteral("0,00"));
    panInfo->setText(Conteggio(0));

    const QString filtro = LeggiDalControllo(Finestre::trova(QStringLiteral("frmMenuRiepilogo")),
                                             QStringLiteral("txtTipologia"));
    const bool tutti = Rifila(filtro).isEmpty();
    titTipologia->setText(tutti ? kTutti : Rifila(filtro));

    const Tracciato &t = TArticolo();
    const int tipologia = t.indice(QStringLiteral("Tipologia"));
    const int valore = t.indice(QStringLiteral("Valore"));
    // The total is summed by the same pass that decides which lines are listed, so it always
    // agrees with them: a value that cannot be read leaves its article out of both.
    double totale = 0;
    const auto condizione = [&](const Scheda &s) {
        if (!tutti) {
            const QString tipo = s.testo(tipologia);
            if (tipo.isEmpty() || !CriterioCorrisponde(tipo, filtro)) return Condizione::No;
        }
        double v = 0;
        // A value the total could not hold counts as unreadable too.
        if (!LeggiNumero(s.testo(valore), v) || !std::isfinite(totale + v))
            return Condizione::Illeggibile;
        totale += v;
        return Condizione::Si;
    };
    ElencoLetto letto = LeggiElenco(
        {kFileMagazzino, &t, [](const Scheda &s) { return RigaElencoInventario(s); }}, condizione);
    if (!letto.scansione.aperto) {
        QMetaObject::invokeMethod(
            this, [this] { Messaggi::Avviso(LogicaScheda::MessaggioAccesso(), this); },
            Qt::QueuedConnection);
        return;
    }
    lstRecords->Riempi(std::move(letto.righe), true);
    lblTotale->setText(TestoTotale(totale));
    panInfo->setText(Conteggio(lstRecords->count()));
    txtTrova->setFocus();
    AvvisaScansioneIncompleta(this, letto.scansione, AvvisoIlleggibili());
}

void TfrmRiepilogo::btnTrovaClick()
{
    TrovaInElenco(lstRecords, txtTrova->text(), ChiaveRicordata(this), this,
                  Messaggi::Tipo::Informazione);
}

void TfrmRiepilogo::btnStampaClick()
{
    QStringList righe = lstRecords->Testi();
    righe.append(QString(26, u'-'));
    righe.append(QStringLiteral("VALORE TOTALE: ") + Rifila(lblTotale->text()));
    const QString titolo =
        QStringLiteral("Inventario merce - Tipologia: ") + Rifila(titTipologia->text());
    UscitaReport::Stampa(RiepilogoDati::Prepara(titolo, righe), this);
}
