/*
 * Builds and runs the document window. The constructor lays out the white panel, the two buttons
 * and two hidden logo holders from a Descrizione, and RiempiPannello turns the panel's Figura list
 * into widgets. FormShow reloads the logo at each showing. The action button rebuilds the report
 * from its template, fills and prepares it, then prints, previews or writes the PDF, and closes
 * unless that failed. Pannello and Documento build the standard descriptions, and
 * Compilazione::Compila fills a report from named controls of the calling window.
 */
#include "ui/FinestraDocumento.h"

#include "common/Ambiente.h"
#include "common/Testo.h"
#include "ui/AperturaFile.h"
#include "ui/Aspetto.h"
#include "ui/BloccoRighe.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Finestre.h"
#include "ui/Logo.h"
#include "ui/Protezione.h"
#include "ui/UscitaReport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// The gap between the window's edges and both the panel and the buttons; the buttons' top is the
// area's height minus this and kAltezzaPulsante.
constexpr int kMargine = 18;
constexpr int kAltezzaPulsante = 28;
constexpr int kMarginePannello = 10;
constexpr int kAltezzaQuadro = 78;  // the drawings of a picture that holds its texts
constexpr int kAltezzaDisegno = 62; // drawings standing alone
constexpr int kDistanzaDisegni = 36;
const QColor kBluTitolo(0x0B, 0x2A, 0x4A);

// A wrapping label in Verdana: 11-point bold dark blue for a heading, 9-point near-black for body
// text.
QLabel *Testo(const QString &testo, bool titolo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setWordWrap(true);
    l->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), titolo ? 11 : 9, titolo));
    ::Aspetto::ColoreTesto(l, titolo ? kBluTitolo : QColor(0x21, 0x21, 0x21));
    return l;
}

// A picture's heading and the sentence under it, each when given.
void Intestazione(QVBoxLayout *colonna, const FinestraDocumento::Figura &f, QWidget *padre)
{
    if (!f.titolo.isEmpty()) colonna->addWidget(Testo(f.titolo, true, padre));
    if (!f.testo.isEmpty()) colonna->addWidget(Testo(f.testo, false, padre));
}

// The minimum size stops the layout from shrinking the label below its picture, so a drawing is
// never cut.
QLabel *Immagine(const QPixmap &pm, QWidget *padre)
{
    auto *l = new QLabel(padre);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumSize(pm.size());
    return l;
}

// The picture that holds heading, sentences and drawings: a pale card on the white panel.
class Quadro : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // The card fills the whole widget; the half-pixel inset puts the 1-pixel antialiased border on
    // whole pixels, so it draws crisply.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xE3, 0xEE, 0xF7));
        g.setColorAt(1, Qt::white);
        p.setPen(QPen(QColor(0xC5, 0xD6, 0xE6), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};
} // namespace

// Lays the pictures top to bottom in one column on shpSfondo, with a stretch before each picture
// but the first; a run of consecutive drawings shares one row and one stretch. Example: Nota,
// Disegno, Disegno, Barra, Nota gives Nota, stretch, a row of two drawings, stretch, Barra,
// stretch, Nota.
void FinestraDocumento::RiempiPannello()
{
    using Tipo = Figura::Tipo;
    auto *colonna = new QVBoxLayout(shpSfondo);
    colonna->setContentsMargins(kMarginePannello, kMarginePannello, kMarginePannello,
                                kMarginePannello);
    colonna->setSpacing(0);
    QHBoxLayout *fila = nullptr; // the row of the drawings standing alone
    for (const Figura &f : m_descr.pannello) {
        // A non-drawing resets fila, so the next drawing opens a new row.
        if (f.tipo != Tipo::Disegno || !fila) {
            // The room left over goes evenly between the pictures.
            if (colonna->count()) colonna->addStretch();
            fila = nullptr;
        }
        switch (f.tipo) {
        case Tipo::Nota: {
            auto *nota = new QWidget(shpSfondo);
            nota->setObjectName(f.nome);
            auto *riga = new QHBoxLayout(nota);
            riga->setContentsMargins(0, 0, 0, 0);
            riga->setSpacing(8);
            riga->addWidget(Immagine(Disegni::Simbolo(Disegni::Icona::Info, 24), nota), 0,
                            Qt::AlignTop);
            auto *testi = new QVBoxLayout;
            testi->setSpacing(2);
            Intestazione(testi, f, nota);
            riga->addLayout(testi, 1);
            colonna->addWidget(nota);
            break;
        }
        case Tipo::Disegno: {
            // The row is centred, its drawings a little apart.
            if (!fila) {
                fila = new QHBoxLayout;
                fila->setSpacing(kDistanzaDisegni);
                // The row opens with two stretches and each drawing goes in before the last one,
                // so the drawings stay centred and in order.
                fila->addStretch();
                fila->addStretch();
                colonna->addLayout(fila);
            }
            auto *disegno =
                Immagine(DisegniDialoghi::Percorso(f.disegni, kAltezzaDisegno), shpSfondo);
            disegno->setObjectName(f.nome);
            // count() - 1 is the position of the closing stretch.
            fila->insertWidget(fila->count() - 1, disegno);
            break;
        }
        case Tipo::Quadro: {
            auto *quadro = new Quadro(shpSfondo);
            quadro->setObjectName(f.nome);
            auto *dentro = new QVBoxLayout(quadro);
            dentro->setContentsMargins(12, 8, 12, 8);
            dentro->setSpacing(3);
            Intestazione(dentro, f, quadro);
            dentro->addStretch();
            dentro->addWidget(
                Immagine(DisegniDialoghi::Percorso(f.disegni, kAltezzaQuadro), quadro));
            dentro->addStretch();
            if (!f.invito.isEmpty()) dentro->addWidget(Testo(f.invito, false, quadro));
            colonna->addWidget(quadro, 100); // the picture takes the whole panel
            break;
        }
        case Tipo::Barra: {
            // The bar's width is read from the panel as it stands now, less a margin on each side:
            // with the default 328-pixel panel it is 308. This is why the constructor sets the
            // panel's geometry before calling RiempiPannello.
            const int larghezza = shpSfondo->width() - 2 * kMarginePannello;
            auto *barra = Immagine(DisegniDialoghi::Separatore(QSize(larghezza, 3)), shpSfondo);
            barra->setObjectName(f.nome);
            colonna->addWidget(barra);
            break;
        }
        }
    }
}

FinestraDocumento::FinestraDocumento(Descrizione descrizione, QWidget *proprietario)
    : Dialogo(proprietario, descrizione.area), m_descr(std::move(descrizione))
{
    setWindowTitle(m_descr.titolo);
    ::Aspetto::Sfumatura(this, QColor(0x42, 0x7A, 0xA8), Qt::white);
    // With the default 364×287 area the buttons' top is 287 − 18 − 28 = 241. The default panel
    // lies at (18, 18), 364 − 36 = 328 wide and 241 − 10 − 18 = 213 high.
    const QSize area = m_descr.area;
    const int yPulsanti = area.height() - kMargine - kAltezzaPulsante;
    const int larghezza = m_descr.larghezzaPulsanti;
    // An empty rectangle in the description means none was given, so the computed default is used.
    const auto posto = [](const QRect &dato, const QRect &altrimenti) {
        return dato.isEmpty() ? altrimenti : dato;
    };

    shpSfondo = new QLabel(this);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(
        posto(m_descr.sfondo,
              QRect(kMargine, kMargine, area.width() - 2 * kMargine, yPulsanti - 10 - kMargine)));
    shpSfondo->setAutoFillBackground(true);
    QPalette bianco = shpSfondo->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    shpSfondo->setPalette(bianco);
    RiempiPannello();

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(
        posto(m_descr.pulsanteAnnulla, QRect(kMargine, yPulsanti, larghezza, kAltezzaPulsante)));
    btnStampa = new QPushButton(m_descr.testoAzione, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setGeometry(
        posto(m_descr.pulsanteAzione,
              QRect(area.width() - kMargine - larghezza, yPulsanti, larghezza, kAltezzaPulsante)));
    // Without auto-default neither button becomes the default button that Return presses.
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 9));
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
    }
    setTabOrder(btnAnnulla, btnStampa);

    // Both logo holders stay hidden and share the 297×184 size. imgLogo's picture is the one
    // Compila copies into the report's imgLogo; imgTemp holds the built-in logo.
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

// Each press starts from a new template, so texts set by an earlier press never carry over;
// without a modello a default ModelloReport is used. The logo is set before compila runs, so the
// fill can rely on it, and Prepara comes last.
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

// Anteprima yields five pictures: a note with heading and explanation, the sheet and
// printer-with-lens drawings side by side, the separator bar, and a note holding only the
// invitation. Stampa and Pdf yield a single card whose drawings are the sheet and the printer or
// the PDF file.
QList<FinestraDocumento::Figura> FinestraDocumento::Pannello(Azione azione, const QString &titolo,
                                                             const QString &spiegazione,
                                                             const QString &invito)
{
    using Tipo = Figura::Tipo;
    using U = DisegniDialoghi::Uscita;
    // The panel heading is the caption passed through Rifila, so the caption's leading blank does
    // not show in the panel.
    const QString testata = Rifila(titolo);
    switch (azione) {
    case Azione::Anteprima:
        return {{Tipo::Nota, QStringLiteral("icoInf01"), testata, spiegazione, {}, {}},
                {Tipo::Disegno, QStringLiteral("imgLogo01"), {}, {}, {U::Foglio}, {}},
                {Tipo::Disegno, QStringLiteral("imgSezione04"), {}, {}, {U::StampanteLente}, {}},
                {Tipo::Barra, QStringLiteral("shpSepara"), {}, {}, {}, {}},
                {Tipo::Nota, QStringLiteral("icoInf02"), {}, invito, {}, {}}};
    case Azione::Stampa:
    case Azione::Pdf: {
        // One picture: the document going to the printer or into the file.
        const bool pdf = azione == Azione::Pdf;
        return {{Tipo::Quadro,
                 pdf ? QStringLiteral("icoPDF") : QStringLiteral("imgLogo01"),
                 testata,
                 spiegazione,
                 {U::Foglio, pdf ? U::FilePdf : U::Stampante},
                 invito}};
    }
    }
    // Reached only when azione holds none of the listed values, since each case returns.
    return {};
}

// Area, button width, the three rectangles, filePdf and the preview options keep their defaults;
// callers that need them set them on the returned description.
FinestraDocumento::Descrizione
FinestraDocumento::Documento(Azione azione, const QString &titolo, const QString &testoAzione,
                             const QString &spiegazione, const QString &invito,
                             std::function<ModelloReport()> modello,
                             std::function<void(Report &documento)> compila)
{
    Descrizione d;
    d.azione = azione;
    d.titolo = titolo;
    d.testoAzione = testoAzione;
    d.pannello = Pannello(azione, titolo, spiegazione, invito);
    d.modello = std::move(modello);
    d.compila = std::move(compila);
    return d;
}

// With no caller given, the window registered under finestra is looked up, and each control's text
// is trimmed by Rifila. A Campo concatenates each piece's prefix with its control's text, and a
// piece without a control reads the control named as the memo. Example: pieces {"",
// txtCapCliente}, {" "}, {" ", txtProvCliente} under memo txtCittaCliente, with "00100", "Roma"
// and "RM", give "00100 Roma RM".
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
            // vuoto stays true only while every piece's value is empty. With soloSePieno the whole
            // text, captions included, is then empty: "P.IVA: " is dropped when txtIvaCliente is
            // blank.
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
