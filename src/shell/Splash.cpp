#include "shell/Splash.h"

#include "ui/Disegni.h"
#include "shell/Produttore.h"
#include "ui/Aspetto.h"
#include "ui/Collegamento.h"
#include "ui/Comportamenti.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"

#include <QLabel>
#include <QPushButton>

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *proprietario) : Dialogo(proprietario, QSize(661, 467))
{
    setWindowTitle(QStringLiteral(" Brennomar - Copyright \u00a9 ") + Produttore::kNome);
    ::Aspetto::Sfumatura(this, QColor(0x3E, 0x27, 0x23), Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(18, 12, 625, 380);
    imgLogo->setPixmap(Disegni::Copertina(QSize(625, 380)));

    imgWeb = new ImmagineCliccabile(QStringLiteral("imgWeb"),
                                    Disegni::Simbolo(Disegni::Icona::Web, 30), this);
    imgWeb->move(24, 414);
    lnkWeb = new Collegamento(QStringLiteral("lnkWeb"), Produttore::kSitoBreve, this);
    lnkWeb->setGeometry(62, 417, 320, 24);
    lnkWeb->affianca(imgWeb);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // With autoDefault off, Chiudi does not become the default button on focus, so Return does not
    // press it.
    btnChiudi->setAutoDefault(false);
    btnChiudi->setGeometry(523, 412, 120, 34);
    ChiudiModulo(btnChiudi);

    connect(lnkWeb, &QAbstractButton::clicked, this,
            [this] { Protetto([this] { lnkWebClick(); }, this); });
}

void TfrmSplash::lnkWebClick()
{
    lnkWeb->impostaColore(Collegamento::kBlu);
    // The address is passed without the double quotes that the about dialog puts around its mail
    // link.
    TMisc::Open(Produttore::kSito);
}
