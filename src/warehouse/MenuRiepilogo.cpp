/*
 * Builds the inventory menu as one centred column: the title image and caption, a prompt, the type
 * field beside "Visualizza", a note, a wait notice kept hidden, and the help and exit icons.
 * Pressing "Visualizza" shows the wait notice, the click opens the inventory modally over this
 * window, and the notice is hidden again once that call returns. The inventory reads the type it
 * lists from this window's field, so this window shows it and the inventory uses it.
 */
#include "warehouse/MenuRiepilogo.h"

#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/ListaRighe.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "warehouse/Riepilogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent)
    : Finestra(Aspetto::Massimizzata, QSize(1024, 720), parent)
{
    Programma::ImpostaFormati();
    // The inventory finds this window by the name "frmMenuRiepilogo" through Finestre::trova, so
    // renaming it leaves the inventory without its type.
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Brennomar - Inventario Merce"));
    ::Aspetto::Sfumatura(this, QColor(0x2E, 0x8B, 0x57), Qt::white);

    auto *imgTitolo = new QLabel(this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setPixmap(Disegni::Tessera(Disegni::Soggetto::Inventario));
    imgTitolo->setAlignment(Qt::AlignCenter);

    auto *titApplicazione = new QLabel(QStringLiteral("Inventario Merce"), this);
    titApplicazione->setObjectName(QStringLiteral("titApplicazione"));
    titApplicazione->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 22, true));
    titApplicazione->setAlignment(Qt::AlignCenter);
    ::Aspetto::ColoreTesto(titApplicazione, QColor(0x0B, 0x3A, 0x20));

    lblApri = new QLabel(
        QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."),
        this);
    lblApri->setObjectName(QStringLiteral("lblApri"));
    lblApri->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    lblApri->setAlignment(Qt::AlignCenter);

    txtTipologia = new QLineEdit(this);
    // The inventory reads the type from the control named "txtTipologia"; this name must match the
    // one it asks for.
    txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    txtTipologia->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 22, true));
    txtTipologia->setFixedWidth(620);

    btnVisualizza = new QPushButton(QStringLiteral("Visualizza"), this);
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    btnVisualizza->setAutoDefault(false);
    btnVisualizza->setFixedSize(160, 48);
    btnVisualizza->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));

    lblInformazioni = new QLabel(QStringLiteral("Per ottenere l'inventario di tutti gli articoli "
                                                "in magazzino, premere il pulsante Visualizza "
                                                "senza indicare alcuna tipologia."),
                                 this);
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));
    lblInformazioni->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10.5));
    lblInformazioni->setAlignment(Qt::AlignCenter);
    lblInformazioni->setWordWrap(true);

    lblAttendere =
        new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), this);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    lblAttendere->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
    lblAttendere->setAlignment(Qt::AlignCenter);
    ::Aspetto::ColoreTesto(lblAttendere, QColor(0xB2, 0x22, 0x22));
    // Stays hidden until a press of "Visualizza" shows it.
    lblAttendere->hide();

    imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                      Disegni::Simbolo(Disegni::Icona::Guida, 48), this);
    imgEsci = new ImmagineCliccabile(QStringLiteral("imgEsci"),
                                     Disegni::Simbolo(Disegni::Icona::Esci, 48), this);

    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(txtTipologia);
    riga->addSpacing(16);
    riga->addWidget(btnVisualizza);
    riga->addStretch();
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(imgGuida);
    comandi->addSpacing(24);
    comandi->addWidget(imgEsci);
    comandi->addStretch();

    // The stretches of 2 above, 1 between and 2 below keep the block centred vertically in the
    // maximised window.
    auto *l = new QVBoxLayout(this);
    l->addStretch(2);
    l->addWidget(imgTitolo);
    l->addWidget(titApplicazione);
    l->addSpacing(24);
    l->addWidget(lblApri);
    l->addSpacing(12);
    l->addLayout(riga);
    l->addSpacing(12);
    l->addWidget(lblInformazioni);
    l->addSpacing(12);
    l->addWidget(lblAttendere);
    l->addStretch(1);
    l->addLayout(comandi);
    l->addStretch(2);

    // A press comes before its click, so the wait notice is handed to MostraAttesa before the
    // modal inventory starts reading the archive on the click.
    Collega(btnVisualizza, &QPushButton::pressed, this, [this] { MostraAttesa(lblAttendere); });
    Collega(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
    Collega(imgGuida, &ImmagineCliccabile::clicked, this,
            [this] { ApriGuida(this, QStringLiteral("inventario")); });
    ChiudiModulo(imgEsci);
}

void TfrmMenuRiepilogo::FormShow()
{
    // Each showing starts with an empty type, which the inventory treats as every article in the
    // warehouse.
    txtTipologia->clear();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // The wait notice goes away with the inventory, however it closes.
    struct Nascondi {
        // The guard's destructor runs when the function is left, whether ApriModale returns or
        // throws, so the notice shown on the press never stays up.
        QLabel *l;
        ~Nascondi() { l->hide(); }
    } nascondi{lblAttendere};
    // Returns once the inventory window is closed; its FormShow fills the list from the type typed
    // here.
    ApriModale<TfrmRiepilogo>(this);
}
