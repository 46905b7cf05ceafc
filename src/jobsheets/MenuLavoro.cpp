/*
 * The year menu for job sheets. Each of its two boxes holds a four-digit year and an Apri button:
 * one opens the editor and one opens the summary. Opening a year writes the archive path and the
 * year into the target window's hidden controls and title, stores a key in the hidden lblMemory
 * and closes the menu. FormClose reads that key and shows the chosen window, or frmAvvio when
 * nothing was chosen or the window could not be shown. FormShow resets both years and the key each
 * time the menu appears.
 */
#include "jobsheets/MenuLavoro.h"

#include "common/Ambiente.h"
#include "common/Testo.h"
#include "common/Tracciati.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Finestre.h"
#include "ui/Guida.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/TornaAlMenu.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMenuLavoro *frmMenuLavoro = nullptr;

namespace
{
const QString kLavoro = QStringLiteral("frmLavoro");
const QString kRiepilogo = QStringLiteral("frmMenuRiepLavoro");
const QString kChiaveAvvio = QStringLiteral("avvio");
const QString kChiaveLavoro = QStringLiteral("lavoro");
const QString kChiaveRiepilogo = QStringLiteral("rieplavoro");

// Does nothing when no window of that name is registered.
void Titolo(const QString &finestra, const QString &titolo)
{
    if (QWidget *w = Finestre::trova(finestra)) w->setWindowTitle(titolo);
}
} // namespace

QString TfrmMenuLavoro::MessaggioAnno()
{
    return MessaggioAnnoNonValido();
}

TfrmMenuLavoro::TfrmMenuLavoro(QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, QSize(), parent)
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Brennomar - Emissione Schede di Lavoro"));
    ::Aspetto::Sfumatura(this, QColor(0x43, 0x6C, 0xCA), Qt::white);

    auto *pannello = new QFrame(this);
    pannello->setObjectName(QStringLiteral("panContainer"));
    // Fixed size, and centred because the grid's outer rows and columns take all the stretch.
    pannello->setFixedSize(760, 440);
    pannello->setStyleSheet(
        QStringLiteral("#panContainer { background: rgba(255,255,255,170); border: 1px solid "
                       "rgba(255,255,255,200); border-radius: 18px; }"));
    auto *esterno = new QGridLayout(this);
    esterno->addWidget(pannello, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);

    auto *v = new QVBoxLayout(pannello);
    v->setContentsMargins(24, 18, 24, 18);
    v->setSpacing(14);

    auto *testa = new QHBoxLayout;
    auto *immagine = new QLabel(pannello);
    immagine->setObjectName(QStringLiteral("imgLavoro"));
    immagine->setPixmap(Disegni::Tessera(Disegni::Soggetto::Lavoro)
                            .scaled(120, 114, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    testa->addWidget(immagine);
    auto *titolo = new QLabel(QStringLiteral("Emissione Schede di Lavoro"), pannello);
    titolo->setObjectName(QStringLiteral("titLavoro"));
    titolo->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 19.5, true));
    titolo->setStyleSheet(QStringLiteral("color: #1F4FA8; background: transparent;"));
    testa->addWidget(titolo, 1);
    imgGuida = new ImmagineCliccabile(QStringLiteral("imgGuida"),
                                      Disegni::Simbolo(Disegni::Icona::Guida, 44), pannello);
    imgEsci = new ImmagineCliccabile(QStringLiteral("imgEsci"),
                                     Disegni::Simbolo(Disegni::Icona::Esci, 44), pannello);
    testa->addWidget(imgGuida, 0, Qt::AlignTop);
    testa->addWidget(imgEsci, 0, Qt::AlignTop);
    v->addLayout(testa);

    lblInformazioni = new QLabel(
        QStringLiteral("In questo ambiente è possibile emettere Schede di Lavoro da utilizzarsi "
                       "dall'accettazione dei veicoli in officina alla loro riconsegna ai "
                       "clienti."),
        pannello);
    lblInformazioni->setObjectName(QStringLiteral("lblInformazioni"));
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setFont(::Aspetto::Carattere(QStringLiteral("Tahoma"), 11));
    lblInformazioni->setStyleSheet(QStringLiteral("background: transparent;"));
    v->addWidget(lblInformazioni);

    // One box per destination: a year field and its "Apri" button.
    auto riquadro = [&](const QString &intestazione, const QString &nomeCampo,
                        const QString &nomePulsante, QLineEdit *&campo, QPushButton *&pulsante) {
        auto *box = new QGroupBox(intestazione, pannello);
        box->setObjectName(QStringLiteral("box") + nomeCampo.mid(7));
        box->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 10.5, true));
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(18, 14, 18, 14);
        h->setSpacing(12);
        auto *etichetta = new QLabel(QStringLiteral("Anno:"), box);
        etichetta->setObjectName(QStringLiteral("lbl") + nomeCampo.mid(3));
        h->addWidget(etichetta);
        campo = new QLineEdit(box);
        campo->setObjectName(nomeCampo);
        campo->setMaxLength(4);
        campo->setFixedWidth(90);
        campo->setAlignment(Qt::AlignCenter);
        h->addWidget(campo);
        pulsante = new QPushButton(QStringLiteral("Apri"), box);
        pulsante->setObjectName(nomePulsante);
        pulsante->setAutoDefault(true); // Return on the focused button opens
        pulsante->setMinimumWidth(110);
        h->addWidget(pulsante);
        h->addStretch();
        v->addWidget(box);
    };
    riquadro(QStringLiteral("Archivio Schede di Lavoro:"), QStringLiteral("txtAnnoLavoro"),
             QStringLiteral("btnApriLavoro"), txtAnnoLavoro, btnApriLavoro);
    riquadro(QStringLiteral("Riepilogo Schede di Lavoro emesse:"),
             QStringLiteral("txtAnnoRiepLavoro"), QStringLiteral("btnApriRiepLavoro"),
             txtAnnoRiepLavoro, btnApriRiepLavoro);
    v->addStretch();

    // "avvio" means that no window was chosen, so FormClose falls back to the start menu.
    lblMemory = new QLabel(kChiaveAvvio, this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Digits only; Return goes to the field's own button. No highlight, no leave rule.
    QList<CampoModulo> campi;
    // In each pair, Return in the year field moves to that box's own Apri button, and at most four
    // digits are accepted.
    for (const auto &[campo, pulsante] : {std::pair{txtAnnoLavoro, btnApriLavoro},
                                          std::pair{txtAnnoRiepLavoro, btnApriRiepLavoro}}) {
        CampoModulo c;
        c.controllo = campo->objectName();
        c.successivo = pulsante->objectName();
        c.filtro = Filtro::Cifre;
        c.evidenzia = false;
        c.capacita = 4;
        campi << c;
    }
    ApplicaComportamenti(this, campi);

    Collega(btnApriLavoro, &QPushButton::clicked, this, [this] { btnApriLavoroClick(); });
    Collega(btnApriRiepLavoro, &QPushButton::clicked, this, [this] { btnApriRiepLavoroClick(); });
    Collega(imgGuida, &ImmagineCliccabile::clicked, this, [this] { imgGuidaClick(); });
    // Closing through this image leaves lblMemory at "avvio", so FormClose shows frmAvvio.
    ChiudiModulo(imgEsci);
}

// Runs at every show: both years become the current year, and the key goes back to "avvio" so that
// an earlier choice is not reused.
void TfrmMenuLavoro::FormShow()
{
    const QString anno = Oggi().toString(QStringLiteral("yyyy"));
    txtAnnoLavoro->setText(anno);
    txtAnnoRiepLavoro->setText(anno);
    lblMemory->setText(kChiaveAvvio);
    txtAnnoLavoro->setFocus(Qt::OtherFocusReason);
}

// On an invalid year, it warns the user, puts the focus back on the field and returns empty, and
// the callers stop on that empty result. A valid year is returned trimmed.
QString TfrmMenuLavoro::annoDi(QLineEdit *campo)
{
    if (!AnnoValido(campo->text())) {
        Messaggi::Avviso(MessaggioAnno(), this);
        campo->setFocus(Qt::OtherFocusReason);
        return QString();
    }
    return Rifila(campo->text());
}

void TfrmMenuLavoro::btnApriLavoroClick()
{
    const QString anno = annoDi(txtAnnoLavoro);
    if (anno.isEmpty()) return;
    // The archive file is the year followed by kEstensioneLavoro, resolved by PercorsoProgramma.
    // The editor reads it from lblFile.
    ScriviNellaFinestra(kLavoro, QStringLiteral("lblFile"),
                        PercorsoProgramma(anno + kEstensioneLavoro));
    ScriviNellaFinestra(kLavoro, QStringLiteral("lblAnno"), anno);
    Titolo(kLavoro, QStringLiteral(" Brennomar - Archivio Schede di Lavoro anno ") + anno);
    // The key is set before close(), so that FormClose knows which window to show.
    lblMemory->setText(kChiaveLavoro);
    close();
}

void TfrmMenuLavoro::btnApriRiepLavoroClick()
{
    const QString anno = annoDi(txtAnnoRiepLavoro);
    if (anno.isEmpty()) return;
    ScriviNellaFinestra(kRiepilogo, QStringLiteral("lblFile"),
                        PercorsoProgramma(anno + kEstensioneLavoro));
    Titolo(kRiepilogo, QStringLiteral(" Brennomar - Riepilogo Schede di Lavoro anno ") + anno);
    // The summary's year field and both of its range labels all receive the same year.
    for (const char *nome : {"txtAnno", "lblAnnoInizio", "lblAnnoFine"})
        ScriviNellaFinestra(kRiepilogo, QString::fromLatin1(nome), anno);
    lblMemory->setText(kChiaveRiepilogo);
    close();
}

void TfrmMenuLavoro::imgGuidaClick()
{
    ApriGuida(this, QStringLiteral("lavoro"));
}

// Only the keys "lavoro" and "rieplavoro" open a window, and any other text leads to frmAvvio. For
// the summary, txtAnno is written again from the menu field before it is shown.
void TfrmMenuLavoro::FormClose()
{
    const QString chiave = Rifila(lblMemory->text());
    bool mostrata = false;
    if (chiave == kChiaveLavoro) {
        mostrata = MostraFinestra(kLavoro);
    } else if (chiave == kChiaveRiepilogo) {
        ScriviNellaFinestra(kRiepilogo, QStringLiteral("txtAnno"),
                            Rifila(txtAnnoRiepLavoro->text()));
        mostrata = MostraFinestra(kRiepilogo);
    }
    // The start menu, also when the window to open is missing: never no window at all.
    if (!mostrata) MostraFinestra(QStringLiteral("frmAvvio"));
    hide();
}
