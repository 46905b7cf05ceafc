#include "ui/FinestraDocumento.h"

#include "common/Ambiente.h"
#include "common/Testo.h"
#include "ui/AperturaFile.h"
#include "ui/Aspetto.h"
#include "ui/BloccoRighe.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Finestre.h"
#include "ui/Logo.h"
#include "ui/Protezione.h"
#include "ui/UscitaReport.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kMargine = 18;
constexpr int kAltezzaPulsante = 28;
} // namespace

FinestraDocumento::FinestraDocumento(Descrizione descrizione, QWidget *proprietario)
    : Dialogo(proprietario, descrizione.area), m_descr(std::move(descrizione))
{
    setWindowTitle(m_descr.titolo);
    ::Aspetto::Sfumatura(this, QColor(0x42, 0x7A, 0xA8), Qt::white);
    const QSize area = m_descr.area;
    const int yPulsanti = area.height() - kMargine - kAltezzaPulsante;
    const int larghezza = m_descr.larghezzaPulsanti;

    shpSfondo = new QLabel(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(kMargine, kMargine, area.width() - 2 * kMargine,
                           yPulsanti - 10 - kMargine);
    shpSfondo->setAutoFillBackground(true);
    QPalette bianco = shpSfondo->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    shpSfondo->setPalette(bianco);
    auto *testi = new QVBoxLayout(shpSfondo);
    testi->setContentsMargins(14, 14, 14, 14);
    for (qsizetype i = 0; i < m_descr.spiegazione.size(); ++i) {
        auto *riga = new QLabel(m_descr.spiegazione[i], shpSfondo);
        riga->setWordWrap(true);
        riga->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), i == 0 ? 11 : 9, i == 0));
        testi->addWidget(riga);
    }
    testi->addStretch();

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(kMargine, yPulsanti, larghezza, kAltezzaPulsante);
    btnStampa = new QPushButton(m_descr.testoAzione, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setGeometry(area.width() - kMargine - larghezza, yPulsanti, larghezza,
                           kAltezzaPulsante);
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
    }
    setTabOrder(btnAnnulla, btnStampa);

    imgLogo = new AreaLogo(QStringLiteral("imgLogo"), this);
    imgLogo->hide();
    imgTemp = new AreaLogo(QStringLiteral("imgTemp"), this);
    imgTemp->impostaImmagine(DisegniDialoghi::LogoPredefinito());
    imgTemp->hide();
    for (AreaLogo *a : {imgLogo, imgTemp})
        a->resize(297, 184);

    ChiudiModulo(btnAnnulla);
    Collega(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

void FinestraDocumento::FormShow()
{
    CaricaLogo(this);
}

void FinestraDocumento::Compila()
{
    m_documento = Report(m_descr.modello ? m_descr.modello() : ModelloReport());
    m_documento.ImpostaImmagine(QStringLiteral("imgLogo"), imgLogo->immagine());
    if (m_descr.compila) m_descr.compila(m_documento);
    m_documento.Prepara();
}

void FinestraDocumento::btnStampaClick()
{
    Compila();
    switch (m_descr.azione) {
    case Azione::Stampa:
        // A cancelled print dialog closes the window too; a failure keeps it open.
        if (UscitaReport::Stampa(m_documento, this).stato != EsitoReport::Stato::Fallito) close();
        return;
    case Azione::Anteprima:
        if (UscitaReport::Anteprima(m_documento, this, m_descr.anteprima).stato !=
            EsitoReport::Stato::Fallito)
            close();
        return;
    case Azione::Pdf:
        // After No the window stays, so the file can be written again or the window closed.
        if (CreaPdfEApri(m_documento, PercorsoProgramma(m_descr.filePdf), this)) close();
        return;
    }
}

FinestraDocumento::Descrizione
FinestraDocumento::Documento(Azione azione, const QString &titolo, const QString &testoAzione,
                             const QString &spiegazione, std::function<ModelloReport()> modello,
                             std::function<void(Report &documento)> compila)
{
    Descrizione d;
    d.azione = azione;
    d.titolo = titolo;
    d.testoAzione = testoAzione;
    d.spiegazione = {Rifila(titolo), spiegazione};
    d.modello = std::move(modello);
    d.compila = std::move(compila);
    return d;
}

void FinestraDocumento::Compilazione::Compila(Report &documento, QWidget *chiamante) const
{
    if (!chiamante) chiamante = Finestre::trova(finestra);
    const auto testo = [chiamante](const QString &nome) {
        return Rifila(LeggiDalControllo(chiamante, nome));
    };

    documento.ImpostaOrientamento(QPageLayout::Portrait);
    for (const Campo &c : campi) {
        QString t;
        bool vuoto = true;
        for (const Pezzo &p : c.pezzi) {
            const QString valore = testo(p.controllo.isEmpty() ? c.memo : p.controllo);
            vuoto = vuoto && valore.isEmpty();
            t += p.prefisso + valore;
        }
        documento.ImpostaTesto(c.memo, c.soloSePieno && vuoto ? QString() : t);
    }
    for (const QString &nome : copie)
        documento.ImpostaTesto(nome, testo(nome));
    // Column by column, each row to its own slot.
    for (const QString &colonna : colonne)
        for (int k = 1; k <= righe; ++k) {
            const QString nome = BloccoRighe::Nome(colonna, k);
            documento.ImpostaTesto(nome, testo(nome));
        }
}
