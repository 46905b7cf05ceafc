/*
 * Builds the about dialog: a drawn picture, an e-mail symbol beside a link showing the maker's
 * address, and a Chiudi button handed to ChiudiModulo. A click on the link runs lnkWebClick under
 * Protetto. lnkWebClick recolors the link and passes the quoted mailto text from CollegamentoEmail
 * to TMisc::Open.
 */
#include "shell/Info.h"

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

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *proprietario) : Dialogo(proprietario, QSize(473, 579))
{
    setWindowTitle(QStringLiteral(" Informazioni su Brennomar"));
    ::Aspetto::Sfumatura(this, Qt::black, Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 473, 440);
    imgLogo->setPixmap(Disegni::Informazioni(QSize(473, 440)));

    imgEmail = new ImmagineCliccabile(QStringLiteral("imgEmail"),
                                      Disegni::Simbolo(Disegni::Icona::Email, 32), this);
    imgEmail->move(124, 452);
    lnkWeb = new Collegamento(QStringLiteral("lnkWeb"), Produttore::kEmail, this);
    lnkWeb->setGeometry(166, 456, 260, 24);
    lnkWeb->affianca(imgEmail);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // With autoDefault off, Chiudi does not become the default button when it gets the focus, so
    // Return does not press it.
    btnChiudi->setAutoDefault(false);
    btnChiudi->setGeometry(176, 522, 120, 34);
    ChiudiModulo(btnChiudi);

    connect(lnkWeb, &QAbstractButton::clicked, this,
            [this] { Protetto([this] { lnkWebClick(); }, this); });
}

QString TfrmInfo::CollegamentoEmail()
{
    // The subject and body are inserted as they stand, spaces included, between a leading "mailto:
    // and a closing quote.
    return QStringLiteral("\"mailto:") + Produttore::kEmail + QStringLiteral("?subject=") +
           Produttore::kOggettoEmail + QStringLiteral("&body=") + Produttore::kCorpoEmail +
           QStringLiteral("\"");
}

void TfrmInfo::lnkWebClick()
{
    lnkWeb->impostaColore(Collegamento::kBlu);
    TMisc::Open(CollegamentoEmail());
}
