/*
 * Builds the inventory screen on the total-screen pattern and fills it each time it is shown.
 * Parametri gives the pattern its titles, fonts, captions for the total and the count, the print
 * footer and the help key. The constructor only adds colours, sizes and a box layout of the
 * pattern's widgets. RiempiInventario clears the screen, reads the type from the menu window and
 * scans the archive once. Its condition both filters by type and adds each kept article's value to
 * the total.
 */
#include "warehouse/Riepilogo.h"

#include "common/Elenchi.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Finestre.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/LogicaScheda.h"
#include "ui/Messaggi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRiepilogo *frmRiepilogo = nullptr;

namespace
{

ParametriTotale Parametri()
{
    ParametriTotale p;
    p.titolo = QStringLiteral(" Brennomar - Inventario Merce");
    p.titoloStampa = QStringLiteral("Inventario merce - Tipologia: ");
    p.area = QSize(1024, 720);
    const QFont grassetto = ::Aspetto::Carattere(QStringLiteral("Verdana"), 11, true);

    // Laid out by boxes below.
    AspettoBlocco &b = p.blocco;
    b.posizionato = false;
    b.lente = false;
    b.rigo03 = false;
    b.nomeChiudi = QStringLiteral("btnEsci");
    b.testoChiudi = QStringLiteral("Esci");
    b.testoStampa = QStringLiteral("Stampa inventario");
    b.carattereRighe = ::Aspetto::Carattere(QStringLiteral("Verdana"), 10);
    // Return in the find box does nothing here.
    b.invioSulPulsante = false;
    b.trovaSuVuota = Messaggi::Tipo::Informazione;

    ParteTotale &t = p.totale;
    t.filtro = {QStringLiteral("Tipologia selezionata:"),
                QStringLiteral("Tutti gli articoli in magazzino.")};
    // The total's caption and value widgets get the names infValore and lblTotale, and TestoTotale
    // turns the sum into the text shown.
    t.somma = {QStringLiteral("infValore"), QStringLiteral("Valore totale:"),
               QStringLiteral("lblTotale"), &TfrmRiepilogo::TestoTotale};
    t.conteggio = {QStringLiteral("panInfo"), QStringLiteral("Il presente inventario contiene "),
                   QStringLiteral(" articoli.")};
    // The printed inventory ends with a rule of 26 dashes, then the caption "VALORE TOTALE: "
    // paired with the text of the lblTotale control.
    t.stampa = {QString(26, u'-'),
                {{QStringLiteral("VALORE TOTALE: "), QStringLiteral("lblTotale")}}};
    t.guida = QStringLiteral("inventario");
    t.carattereDidascalie = grassetto;
    t.carattereValori = grassetto;
    t.carattereConteggio = ::Aspetto::Carattere(QStringLiteral("Tahoma"), 12);
    return p;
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

// The four members are only other names for the pattern's widgets, so styling lblTotale styles the
// pattern's valTotale and so on.
TfrmRiepilogo::TfrmRiepilogo(QWidget *proprietario)
    : TSchermataTotale(proprietario, Parametri()), infValore(infTotale), lblTotale(valTotale),
      panInfo(panConteggio), btnEsci(btnChiudi)
{
    titTipologia->setStyleSheet(QStringLiteral("color: #1E3C64;"));
    btnTrova->setMinimumWidth(120);
    lblTotale->setMinimumWidth(260);
    lblTotale->setStyleSheet(QStringLiteral("color: #8B0000;"));
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumHeight(30);
    btnStampa->setMinimumWidth(180);
    btnEsci->setMinimumWidth(120);
    for (QPushButton *b : {btnTrova, btnStampa, btnEsci})
        b->setMinimumHeight(34);
    // Tab goes from "Stampa inventario" to "Esci", although "Esci" is laid out first, at the left.
    setTabOrder(btnStampa, btnEsci);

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
}

void TfrmRiepilogo::FormShow()
{
    RiempiInventario();
}

void TfrmRiepilogo::RiempiInventario()
{
    // Every fill starts from nothing: the key remembered for this window, the find text, the lines
    // and the total. A second showing never adds to the first.
    ChiaveRicordata(this).clear();
    txtTrova->clear();
    lstRecords->Svuota();
    AzzeraTotale();

    // The type comes from the menu window's field, looked up by that window's object name at the
    // moment of filling.
    const QString filtro = LeggiDalControllo(Finestre::trova(QStringLiteral("frmMenuRiepilogo")),
                                             QStringLiteral("txtTipologia"));
    // A type of blanks only counts as no type, and every article is listed.
    const bool tutti = Rifila(filtro).isEmpty();
    MostraFiltro(filtro);

    const Tracciato &t = TArticolo();
    const int tipologia = t.indice(QStringLiteral("Tipologia"));
    const int valore = t.indice(QStringLiteral("Valore"));
    // The total is summed by the same pass that decides which lines are listed, so it always
    // agrees with them: a value that cannot be read leaves its article out of both.
    double totale = 0;
    const auto condizione = [&](const Scheda &s) {
        if (!tutti) {
            const QString tipo = s.testo(tipologia);
            // With a type given, an article whose own type is empty is never listed, whatever the
            // criterion.
            if (tipo.isEmpty() || !CriterioCorrisponde(tipo, filtro)) return Condizione::No;
        }
        // A value the total could not hold counts as unreadable too.
        return Somma(totale, s.testo(valore)) ? Condizione::Si : Condizione::Illeggibile;
    };
    ElencoLetto letto = LeggiElenco(
        {kFileMagazzino, &t, [](const Scheda &s) { return RigaElencoInventario(s); }}, condizione);
    // When the archive could not be opened, the warning is queued so it appears from the event
    // loop after FormShow returns. The list stays empty and the total zero.
    if (!letto.scansione.aperto) {
        QMetaObject::invokeMethod(
            this, [this] { Messaggi::Avviso(LogicaScheda::MessaggioAccesso(), this); },
            Qt::QueuedConnection);
        return;
    }
    lstRecords->Riempi(std::move(letto.righe), true);
    MostraTotale(totale);
    txtTrova->setFocus();
    // Warns only when the scan skipped unreadable records, with the text saying the total covers
    // just the listed articles.
    AvvisaScansioneIncompleta(this, letto.scansione, AvvisoIlleggibili());
}
