#include "shell/Avvio.h"

#include "shell/Info.h"
#include "shell/Produttore.h"
#include "shell/Splash.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/Disegni.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"
#include "ui/TornaAlMenu.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmAvvio *frmAvvio = nullptr;

// Each entry holds the picture control name, the caption control name, the caption text and the
// window name given to ApriDalMenu; entry i also takes its drawing from kSoggetti[i], so the two
// tables must keep the same order.
const TfrmAvvio::Tessera TfrmAvvio::kTessere[8] = {
    {"imgFlotta", "btnFlotta", "PARCO AUTOMEZZI", "frmFlotta"},
    {"imgClienti", "btnClienti", "ANAGRAFICA CLIENTI", "frmClienti"},
    {"imgFornitori", "btnFornitori", "ANAGRAFICA FORNITORI", "frmFornitori"},
    {"imgPneumatici", "btnPneumatici", "SCADENZARIO MANUTENZIONI", "frmScadenzario"},
    {"imgMagazzino", "btnMagazzino", "MAGAZZINO AUTORICAMBI", "frmMagazzino"},
    {"imgInventario", "btnInventario", "INVENTARIO MERCE", "frmMenuRiepilogo"},
    {"imgPreventivi", "btnPreventivi", "EMISSIONE PREVENTIVI", "frmPreventiviBrevi"},
    {"imgLavoro", "btnLavoro", "SCHEDE DI LAVORO", "frmMenuLavoro"},
};

namespace
{
// Matches kTessere entry for entry; the fourth drawing goes with the fourth tile, which opens
// frmScadenzario.
const Disegni::Soggetto kSoggetti[8] = {
    Disegni::Soggetto::Flotta,      Disegni::Soggetto::Clienti,   Disegni::Soggetto::Fornitori,
    Disegni::Soggetto::Scadenzario, Disegni::Soggetto::Magazzino, Disegni::Soggetto::Inventario,
    Disegni::Soggetto::Preventivi,  Disegni::Soggetto::Lavoro,
};
}

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, QSize(1200, 860), parent)
{
    // Formats are set at the very start, before any other part of the window is built.
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar"));
    ::Aspetto::Sfumatura(this, QColor(0x1F, 0x5F, 0x9F), Qt::white);

    auto *pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("panMenu"));
    ::Aspetto::Foglio(pannello,
                      QStringLiteral("background: rgba(255,255,255,110); border: 1px solid "
                                     "rgba(255,255,255,200); border-radius: 22px;"));

    // Turns a member-function pointer into a slot that runs that method inside Protetto. The
    // pointer is copied into the outer lambda, so the inner by-reference capture still points at a
    // live copy when the click arrives.
    auto guardia = [this](auto f) { return [this, f] { Protetto([&] { (this->*f)(); }, this); }; };

    auto *imgInfo = new ImmagineCliccabile(QStringLiteral("imgInfo"),
                                           Disegni::Simbolo(Disegni::Icona::Info, 44), pannello);
    auto *imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                            Disegni::Simbolo(Disegni::Icona::Guida, 44), pannello);
    auto *imgCopyright = new ImmagineCliccabile(
        QStringLiteral("imgCopyright"), Disegni::Simbolo(Disegni::Icona::Copyright, 44), pannello);
    auto *imgEsci = new ImmagineCliccabile(QStringLiteral("imgEsci"),
                                           Disegni::Simbolo(Disegni::Icona::Esci, 44), pannello);
    auto *icoTitolo =
        new ImmagineCliccabile(QStringLiteral("icoTitolo"), Disegni::Titolo(), pannello);
    auto *icoSottotitolo = new ImmagineCliccabile(
        QStringLiteral("icoSottotitolo"),
        Disegni::Sottotitolo(QStringLiteral(
            "Software rivolto ad autofficine meccaniche per gestire gli interventi sui veicoli, "
            "lo scadenzario manutenzioni, il magazzino autoricambi ecc.")),
        pannello);
    auto *icoSito = new ImmagineCliccabile(
        QStringLiteral("icoSito"), Disegni::RigaCopyright(Produttore::kCopyright), pannello);
    // Title and subtitle are pictures, not commands.
    for (auto *decoro : {icoTitolo, icoSottotitolo}) {
        decoro->setCursor(Qt::ArrowCursor);
        decoro->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    imgInfo->setToolTip(QStringLiteral("Informazioni su Brennomar"));
    imgGuida->setToolTip(QStringLiteral("Guida all'utilizzo del software"));
    imgCopyright->setToolTip(QStringLiteral("Copyright"));
    imgEsci->setToolTip(QStringLiteral("Esci dal programma"));

    connect(imgInfo, &QAbstractButton::clicked, this, guardia(&TfrmAvvio::imgInfoClick));
    connect(imgGuida, &QAbstractButton::clicked, this, guardia(&TfrmAvvio::imgGuidaClick));
    connect(imgCopyright, &QAbstractButton::clicked, this, guardia(&TfrmAvvio::imgCopyrightClick));
    connect(icoSito, &QAbstractButton::clicked, this, guardia(&TfrmAvvio::icoSitoClick));
    connect(imgEsci, &QAbstractButton::clicked, this, guardia(&TfrmAvvio::imgEsciClick));

    auto *griglia = new QGridLayout;
    griglia->setHorizontalSpacing(24);
    griglia->setVerticalSpacing(12);
    // Tiles go into two rows of four; for example i = 5 lands at row 1, column 1.
    for (int i = 0; i < 8; ++i) {
        const Tessera &t = kTessere[i];
        // The ASCII object name lets the tile be found by name.
        auto *img = new ImmagineCliccabile(QString::fromLatin1(t.immagine),
                                           Disegni::Tessera(kSoggetti[i]), pannello);
        auto *btn =
            new ImmagineCliccabile(QString::fromLatin1(t.pulsante),
                                   Disegni::Didascalia(QString::fromUtf8(t.didascalia)), pannello);
        const QString finestra = QString::fromLatin1(t.finestra);
        // Photograph and caption run the same handler.
        auto apri = [this, finestra] { Protetto([&] { ApriDalMenu(finestra); }, this); };
        connect(img, &QAbstractButton::clicked, this, apri);
        connect(btn, &QAbstractButton::clicked, this, apri);
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(6);
        colonna->addWidget(img, 0, Qt::AlignHCenter);
        colonna->addWidget(btn, 0, Qt::AlignHCenter);
        griglia->addLayout(colonna, i / 4, i % 4);
    }

    // Top row: info icon on the left, the title block centred between two stretches, and the guide
    // icon on the right.
    auto *alto = new QHBoxLayout;
    alto->setSpacing(0);
    alto->addWidget(imgInfo, 0, Qt::AlignTop);
    alto->addStretch();
    auto *titoli = new QVBoxLayout;
    titoli->setSpacing(0);
    titoli->addWidget(icoTitolo, 0, Qt::AlignHCenter);
    titoli->addWidget(icoSottotitolo, 0, Qt::AlignHCenter);
    alto->addLayout(titoli);
    alto->addStretch();
    alto->addWidget(imgGuida, 0, Qt::AlignTop);

    auto *basso = new QHBoxLayout;
    basso->setSpacing(0);
    basso->addWidget(imgCopyright, 0, Qt::AlignBottom);
    basso->addStretch();
    basso->addWidget(icoSito, 0, Qt::AlignBottom);
    basso->addStretch();
    basso->addWidget(imgEsci, 0, Qt::AlignBottom);

    auto *interno = new QVBoxLayout(pannello);
    // The panel keeps its natural size; a smaller window clips it rather than squeezing the
    // tiles into each other.
    interno->setSizeConstraint(QLayout::SetFixedSize);
    // Compact enough for a 1366 x 768 screen with its title bar and task bar.
    interno->setSpacing(0);
    interno->setContentsMargins(18, 10, 18, 10);
    interno->addLayout(alto);
    interno->addSpacing(10);
    interno->addLayout(griglia);
    interno->addSpacing(6);
    interno->addLayout(basso);

    // Stretch rows 0 and 2 and columns 0 and 2 equally around cell (1,1), so the fixed-size panel
    // stays centred at any window size.
    auto *esterno = new QGridLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    esterno->addWidget(pannello, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);
}

void TfrmAvvio::imgInfoClick()
{
    ApriModale<TfrmInfo>(this);
}

void TfrmAvvio::imgGuidaClick()
{
    // The key "avvio" picks the guide page for this menu.
    ApriGuida(this, QStringLiteral("avvio"));
}

void TfrmAvvio::imgCopyrightClick()
{
    ApriModale<TfrmSplash>(this);
}

void TfrmAvvio::icoSitoClick()
{
    // Opens the producer's site held in Produttore::kSito.
    TMisc::Open(Produttore::kSito);
}

void TfrmAvvio::imgEsciClick()
{
    // The exit icon ends the whole program, not just this window.
    Programma::Termina();
}

void TfrmAvvio::FormClose()
{
    // Closing the menu window ends the program the same way as the exit icon.
    Programma::Termina();
}
