/*
 * Builds the standard record card from an EditorScheda::Descrizione and connects its print
 * outputs. The constructor gives LogicaScheda a copy of the description whose field list is
 * rebuilt from the card's fields. costruisci then lays out the centred container, the framed
 * sections with their rows of fields, the command column, the navigation bar and the hint band. It
 * registers the background names and calls Attiva, so the logic attaches to the widgets it has
 * just made. Print, preview and PDF each read the current controls through RigheStampa and
 * StampaScheda::Prepara. The command, arrow and button pictures are drawn here and shared by key
 * through Disegni::Condiviso.
 */
#include "ui/EditorScheda.h"

#include "common/Ambiente.h"
#include "common/Testo.h"
#include "reports/StampaScheda.h"
#include "ui/AperturaFile.h"
#include "ui/Aspetto.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Cornici.h"
#include "ui/Disegni.h"
#include "ui/FabbricaRighe.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Programma.h"
#include "ui/Shell.h"
#include "ui/UscitaReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// kArea is the window area given to Finestra. kContenitore is the fixed size of the centred
// container, and the background frame is given the same size so that it covers it exactly.
const QSize kArea(1016, 713);
const QSize kContenitore(995, 692);

// A command of the column: a rounded picture carrying its caption.
QPixmap DisegnoComando(const QString &didascalia)
{
    // Every command picture is drawn at this size; the sized overload of ImmagineComando scales
    // this drawing rather than drawing again.
    const QSize d(160, 40);
    QPixmap pm(d);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, d.height());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xC8, 0xD8, 0xF4));
    p.setPen(QPen(QColor(0x2A, 0x4C, 0x9A), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, d.width() - 2, d.height() - 2), 9, 9);
    p.setPen(QColor(0x1A, 0x2E, 0x66));
    p.setFont(Aspetto::CaratterePixel(QStringLiteral("Tahoma"), 14, true));
    Disegni::Scritta(p, QRect(QPoint(0, 0), d), Qt::AlignCenter, didascalia);
    return Disegni::Finito(p, pm);
}

// The navigation arrows: first, previous, next, last.
QPixmap DisegnoFreccia(int tipo)
{
    const QSize d(34, 30);
    QPixmap pm(d);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x4C, 0x9A), 1.5));
    p.setBrush(QColor(0xE8, 0xF0, 0xFF));
    p.drawRoundedRect(QRectF(1, 1, d.width() - 2, d.height() - 2), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1A, 0x2E, 0x66));
    // tipo follows the order of kFrecce: 0 first, 1 previous, 2 next, 3 last. Only 0 and 3 carry a
    // bar. The triangle moves away from its bar. For first, cx = 19, so the triangle spans 13 to
    // 24 and the bar 9 to 11.5. For last, cx = 15, so the triangle spans 10 to 21 and the bar 22.5
    // to 25. Without a bar, cx = 17 centres the triangle in the 34-pixel width.
    const bool indietro = tipo < 2;
    const bool barra = tipo == 0 || tipo == 3;
    QPainterPath t;
    const double cx = barra ? (indietro ? 19 : 15) : 17;
    if (indietro) {
        t.moveTo(cx - 6, 15);
        t.lineTo(cx + 5, 8);
        t.lineTo(cx + 5, 22);
    } else {
        t.moveTo(cx + 6, 15);
        t.lineTo(cx - 5, 8);
        t.lineTo(cx - 5, 22);
    }
    t.closeSubpath();
    p.drawPath(t);
    if (barra) p.drawRect(indietro ? QRectF(9, 8, 2.5, 14) : QRectF(22.5, 8, 2.5, 14));
    return Disegni::Finito(p, pm);
}

// A small round picture for the buttons beside the fields, when the editor gives none.
QPixmap DisegnoPulsante()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x4C, 0x9A), 1.5));
    p.setBrush(QColor(0xE8, 0xF0, 0xFF));
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    p.setPen(QPen(QColor(0x1A, 0x2E, 0x66), 2.5));
    p.drawLine(QPointF(7, 12.5), QPointF(10.5, 16));
    p.drawLine(QPointF(10.5, 16), QPointF(17, 8));
    return Disegni::Finito(p, pm);
}

// Gives a 1-based, two-digit number: 0 gives "01" and 9 gives "10". A number above 99 simply grows
// wider, so 99 gives "100".
QString NumeroSezione(int i)
{
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

// The index into this list is the tipo of DisegnoFreccia and the loop index of BarraNavigazione,
// so the order must stay first, previous, next, last.
const QStringList kFrecce = {QStringLiteral("cmdPrimo"), QStringLiteral("cmdIndietro"),
                             QStringLiteral("cmdAvanti"), QStringLiteral("cmdUltimo")};

} // namespace

// The control name is read as Latin-1 and the caption as UTF-8, so captions may carry accented
// letters. Every other member keeps its default, so the result is a plain line edit with no
// buttons and no list.
EditorScheda::CampoEditor EditorScheda::Voce(const char *controllo, const char *etichetta,
                                             int sezione, int riga, int peso, Filtro filtro)
{
    CampoEditor c;
    c.controllo = QString::fromLatin1(controllo);
    c.etichetta = QString::fromUtf8(etichetta);
    c.sezione = sezione;
    c.riga = riga;
    c.peso = peso;
    c.filtro = filtro;
    return c;
}

// Only the attachments command varies between editors; every other entry uses a fixed control
// name.
QList<Suggerimento> EditorScheda::SuggerimentiComuni(const QString &allega)
{
    return {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {allega, "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    };
}

// Assigning d copies only the logic's part of the description. Its own list is then rebuilt from
// the card's fields, each cut down to its CampoScheda part and kept in the same order, since the
// card's list stands for the logic's.
LogicaScheda::Descrizione EditorScheda::Logica(const Descrizione &d)
{
    LogicaScheda::Descrizione l = d;
    l.campi.clear();
    for (const CampoEditor &c : d.campi)
        l.campi << c;
    return l;
}

// The bases are built before m_descr, so Logica reads the parameter and not the member, which is
// still empty at that point.
EditorScheda::EditorScheda(const Descrizione &descrizione, QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, kArea, parent),
      LogicaScheda(this, Logica(descrizione)), m_descr(descrizione)
{
    Programma::ImpostaFormati();
    setWindowTitle(m_descr.titoloFinestra);
    costruisci();
}

void EditorScheda::costruisci()
{
    ::Aspetto::Sfumatura(this, QColor(0x43, 0x6C, 0xCA), Qt::white);

    auto *contenitore = new QFrame(this);
    contenitore->setObjectName(QStringLiteral("panContainer"));
    contenitore->setFixedSize(kContenitore);
    // The container sits in the middle cell. The stretching rows and columns 0 and 2 keep it
    // centred in the maximised window.
    auto *esterno = new QGridLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    esterno->addWidget(contenitore, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);

    // The background frame is not in any layout. It is created before the other children of the
    // container, so it is stacked beneath them.
    auto *sfondo = new QFrame(contenitore);
    sfondo->setObjectName(QStringLiteral("shpContainer"));
    sfondo->setGeometry(QRect(QPoint(0, 0), kContenitore));
    sfondo->setStyleSheet(QStringLiteral(
        "#shpContainer { background: rgba(255,255,255,90); border: 1px solid rgba(255,255,255,200);"
        " border-radius: 14px; }"));

    // The card beside the command column; under both, the hint band, so that the longest
    // hint has the whole width of the form.
    auto *pila = new QVBoxLayout(contenitore);
    pila->setContentsMargins(10, 10, 10, 10);
    pila->setSpacing(8);
    auto *principale = new QHBoxLayout;
    principale->setSpacing(12);
    // The stretch of 1 gives all spare height to the card and the command column, so the hint band
    // keeps its own height.
    pila->addLayout(principale, 1);

    m_area = new QWidget(contenitore);
    m_area->setObjectName(QStringLiteral("panScheda"));
    auto *colonnaSezioni = new QVBoxLayout(m_area);
    colonnaSezioni->setContentsMargins(0, 0, 0, 0);
    colonnaSezioni->setSpacing(8);
    principale->addWidget(m_area, 1);

    QFrame *banda = Cornici::BarraInfo(contenitore);
    // This stays null if the band holds no label with that name.
    m_panInfo = banda->findChild<QLabel *>(QStringLiteral("panInfo"));
    pila->addWidget(banda);

    // The sections and their fields.
    QList<QFrame *> cornici;
    QList<QVBoxLayout *> righeSezione;
    // Builds one frame per section, named for example "grpSezione01" for s = 0. The row layout of
    // each section is kept at the same index in righeSezione, so a field can reach it through
    // c.sezione.
    for (int s = 0; s < m_descr.sezioni.size(); ++s) {
        auto *cornice = new QFrame(m_area);
        cornice->setObjectName(m_descr.nomeSezioni + NumeroSezione(s));
        ::Aspetto::Foglio(cornice,
                          QStringLiteral("background: rgba(255,255,255,170);"
                                         " border: 1px solid #7F9BD6; border-radius: 8px;"));
        auto *h = new QHBoxLayout(cornice);
        h->setContentsMargins(8, 6, 12, 8);
        h->setSpacing(12);
        auto *immagine = new QLabel(cornice);
        immagine->setObjectName(QStringLiteral("imgSezione") + NumeroSezione(s));
        immagine->setPixmap(m_descr.sezioni[s].immagine);
        h->addWidget(immagine, 0, Qt::AlignVCenter);
        auto *v = new QVBoxLayout;
        v->setSpacing(6);
        h->addLayout(v, 1);
        colonnaSezioni->addWidget(cornice);
        cornici << cornice;
        righeSezione << v;
    }
    // The stretch keeps the sections packed at the top when they are shorter than the area.
    colonnaSezioni->addStretch();

    // A row is created by the first field that names it. For example, a field in section 1, row 2
    // looks up key "1/2".
    QHash<QString, QHBoxLayout *> righe; // "sezione/riga"
    QStringList didascalie;              // the captions above the fields
    for (const CampoEditor &c : m_descr.campi) {
        // Out of the sections: the editor builds the widget itself.
        if (c.sezione < 0 || c.sezione >= cornici.size()) continue;
        QFrame *cornice = cornici[c.sezione];
        const QString chiave = QStringLiteral("%1/%2").arg(c.sezione).arg(c.riga);
        QHBoxLayout *riga = righe.value(chiave);
        if (!riga) {
            riga = new QHBoxLayout;
            riga->setSpacing(14);
            // Rows are kept in the order of their numbers.
            int dove = 0;
            for (int r = 0; r < c.riga; ++r)
                if (righe.contains(QStringLiteral("%1/%2").arg(c.sezione).arg(r))) ++dove;
            righeSezione[c.sezione]->insertLayout(dove, riga);
            righe.insert(chiave, riga);
        }
        QWidget *campo = nullptr;
        // A "chk" control becomes a check box whose own text is the caption. It gets no caption
        // label, no bold font, no minimum width and no buttons, because continue skips all of
        // those steps.
        if (c.controllo.startsWith(QLatin1String("chk"))) {
            campo = new QCheckBox(c.etichetta, cornice);
            campo->setObjectName(c.controllo);
            riga->addWidget(campo, c.peso, Qt::AlignBottom);
            continue;
        }
        // A non-empty elenco gives an editable combo; otherwise the field is a line edit.
        campo = FabbricaRighe::Campo(c.controllo, c.elenco, cornice);
        if (auto *combo = qobject_cast<QComboBox *>(campo)) combo->setMaxVisibleItems(16);
        if (m_descr.campiInGrassetto) {
            QFont grassetto = campo->font();
            grassetto.setBold(true);
            campo->setFont(grassetto);
        }
        ::Aspetto::LargoPer(campo, c.campione);
        auto *etichetta = new QLabel(c.etichetta, cornice);
        // A caption never takes the name of a record's control (a hidden label such as
        // lblFile01), which would then be read and written in its place.
        QString didascalia = QStringLiteral("lbl") + c.controllo.mid(3);
        if (m_descr.tracciato && m_descr.tracciato->indiceControllo(didascalia) >= 0)
            didascalia = QStringLiteral("tit") + c.controllo.mid(3);
        etichetta->setObjectName(didascalia);
        // Caption names are collected so that they can later be marked as background.
        didascalie << etichetta->objectName();
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(6);
        colonna->addWidget(etichetta);
        auto *linea = new QHBoxLayout;
        linea->setSpacing(8);
        linea->addWidget(campo, 1);
        // When the field has no picture of its own, the button uses the shared default picture.
        if (!c.pulsante.isEmpty()) {
            auto *p = new ImmagineCliccabile(
                c.pulsante, c.immaginePulsante.isNull() ? ImmaginePulsante() : c.immaginePulsante,
                cornice);
            linea->addWidget(p);
        }
        for (const PulsanteCampo &p : c.pulsantiTesto) {
            auto *b = new QPushButton(p.testo, cornice);
            b->setObjectName(p.controllo);
            b->setAutoDefault(false);
            linea->addWidget(b);
        }
        if (!c.dopo.isEmpty()) {
            auto *dopo = new QLabel(c.dopo, cornice);
            // The trailing text is named with "titDopo" and the field's suffix, and is also marked
            // as background.
            dopo->setObjectName(QStringLiteral("titDopo") + c.controllo.mid(3));
            didascalie << dopo->objectName();
            linea->addWidget(dopo);
        }
        colonna->addLayout(linea);
        // The field's weight sets its share of the row's width against the other fields of the
        // same row.
        riga->addLayout(colonna, c.peso);
    }

    // Right: the command column, the navigation bar and the decoration.
    auto *destra = new QVBoxLayout;
    destra->setSpacing(8);
    auto *controlli = new QFrame(contenitore);
    controlli->setObjectName(QStringLiteral("panControlli"));
    ::Aspetto::Foglio(controlli,
                      QStringLiteral("background: rgba(255,255,255,120); border: 1px solid #7F9BD6;"
                                     " border-radius: 10px;"));
    auto *vc = new QVBoxLayout(controlli);
    vc->setContentsMargins(10, 10, 10, 10);
    vc->setSpacing(5);
    // Each command picture comes from the shared cache, so editors with the same caption reuse one
    // drawing.
    for (const ComandoColonna &c : m_descr.comandi)
        vc->addWidget(new ImmagineCliccabile(c.controllo, ImmagineComando(c.didascalia), controlli),
                      0, Qt::AlignHCenter);
    destra->addWidget(controlli);

    auto *frecce = BarraNavigazione(contenitore);
    destra->addWidget(frecce);

    // section returns everything after the first " - ", so "A - B - C" gives "B - C". A title
    // without " - " gives an empty text.
    auto *decoro = new QLabel(m_descr.titoloFinestra.section(QLatin1String(" - "), 1), contenitore);
    decoro->setObjectName(QStringLiteral("imgDecoro"));
    decoro->setAlignment(Qt::AlignCenter);
    decoro->setWordWrap(true);
    decoro->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 11, true));
    ::Aspetto::ColoreTesto(decoro, QColor(0x1F, 0x4F, 0xA8));
    // The stretch of 1 hands this label the column height left over by the commands and the
    // arrows.
    destra->addWidget(decoro, 1);
    principale->addLayout(destra);

    // The captions and the hint text lie on their frames: the pointer over them is over the
    // background.
    QStringList sfondi = {QStringLiteral("panContainer"), QStringLiteral("shpContainer"),
                          QStringLiteral("panScheda"),    QStringLiteral("shpInfo"),
                          QStringLiteral("panInfo"),      QStringLiteral("panControlli"),
                          QStringLiteral("shpFrecce"),    QStringLiteral("imgDecoro"),
                          QStringLiteral("lblPosizione")};
    // The section frames and their pictures are named here exactly as they were built above, using
    // the same NumeroSezione.
    sfondi << didascalie;
    for (int s = 0; s < cornici.size(); ++s) {
        sfondi << cornici[s]->objectName();
        sfondi << QStringLiteral("imgSezione") + NumeroSezione(s);
    }
    aggiungiSfondi(sfondi);

    // Behaviours, hints and the family's commands on the card's own widgets; a widget the
    // editor builds itself is reached by its own call or at the first showing.
    Attiva();
    // The print outputs are connected only when the card has a print title. PDF also needs a file
    // name, and preview needs the command to exist on the card.
    if (!m_descr.titoloStampa.isEmpty()) {
        collegaComando(QStringLiteral("cmdStampa"), [this] { StampaSchedaCorrente(); });
        // Not every card has a preview command.
        if (comando(QStringLiteral("cmdAnteprima")))
            collegaComando(QStringLiteral("cmdAnteprima"), [this] { AnteprimaSchedaCorrente(); });
        if (!m_descr.filePdf.isEmpty())
            collegaComando(QStringLiteral("cmdPDF"), [this] { PdfSchedaCorrente(); });
    }
    // Exit is connected only when the card has a cmdEsci command.
    if (auto *esci = comando(QStringLiteral("cmdEsci"))) ChiudiModulo(esci);
}

// Each print row becomes one title and value pair. The value joins its pieces in order: a piece
// with a control gives that control's trimmed text, otherwise its literal text. For example,
// Campo(txtCap), Testo(" - ") and Campo(txtCitta) holding " 00100" and "Roma " give "00100 -
// Roma". The const_cast is there because LeggiDalControllo takes a non-const widget.
QList<RigaScheda> EditorScheda::RigheStampa() const
{
    QList<RigaScheda> righe;
    for (const RigaStampa &r : m_descr.righeStampa) {
        QString valore;
        for (const Pezzo &p : r.valore)
            valore +=
                p.controllo.isEmpty()
                    ? p.testo
                    : Rifila(LeggiDalControllo(const_cast<EditorScheda *>(this), p.controllo));
        righe.append({r.titolo, valore});
    }
    return righe;
}

// Every output rebuilds the report from the controls at the moment of the call, so it shows
// unsaved edits too.
void EditorScheda::StampaSchedaCorrente()
{
    UscitaReport::Stampa(StampaScheda::Prepara(m_descr.titoloStampa, RigheStampa()), this);
}

void EditorScheda::AnteprimaSchedaCorrente()
{
    UscitaReport::Anteprima(StampaScheda::Prepara(m_descr.titoloStampa, RigheStampa()), this,
                            m_descr.anteprima);
}

void EditorScheda::PdfSchedaCorrente()
{
    // The file name from the description is resolved through PercorsoProgramma before the PDF is
    // written and opened.
    CreaPdfEApri(StampaScheda::Prepara(m_descr.titoloStampa, RigheStampa()),
                 PercorsoProgramma(m_descr.filePdf), this);
}

QPixmap EditorScheda::ImmagineComando(const QString &didascalia)
{
    // Every window with the same command shares one picture.
    return Disegni::Condiviso(QStringLiteral("Comando/") + didascalia,
                              [&] { return DisegnoComando(didascalia); });
}

QPixmap EditorScheda::ImmagineComando(const QString &didascalia, const QSize &dimensione)
{
    // The key also carries the size, for example "Comando/Salva/120x30". The full-size drawing is
    // scaled and dropped, never stored under its own key.
    return Disegni::Condiviso(
        QStringLiteral("Comando/%1/%2x%3")
            .arg(didascalia)
            .arg(dimensione.width())
            .arg(dimensione.height()),
        [&] { return Disegni::Scalato(DisegnoComando(didascalia), dimensione); });
}

QFrame *EditorScheda::BarraNavigazione(QWidget *parent, const QString &nome)
{
    auto *frecce = new QFrame(parent);
    frecce->setObjectName(nome);
    ::Aspetto::Foglio(frecce, QStringLiteral("background: rgba(255,255,255,150); border: 1px "
                                             "solid #7F9BD6; border-radius: 8px;"));
    auto *hf = new QHBoxLayout(frecce);
    hf->setContentsMargins(6, 6, 6, 6);
    hf->setSpacing(4);
    // lblPosizione is inserted just before the third arrow, giving the order first, previous,
    // position, next, last. With stretch 1 and a minimum width of 60, the label takes the bar's
    // spare width. Each arrow picture is shared under "Freccia/" and its index.
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            auto *posizione = new QLabel(frecce);
            posizione->setObjectName(QStringLiteral("lblPosizione"));
            posizione->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true));
            posizione->setAlignment(Qt::AlignCenter);
            posizione->setMinimumWidth(60);
            hf->addWidget(posizione, 1);
        }
        hf->addWidget(new ImmagineCliccabile(
            kFrecce[i],
            Disegni::Condiviso(QStringLiteral("Freccia/") + QString::number(i),
                               [i] { return DisegnoFreccia(i); }),
            frecce));
    }
    return frecce;
}

QPixmap EditorScheda::ImmaginePulsante()
{
    // Every field button without its own picture shares this one drawing, stored under the key
    // "Pulsante".
    return Disegni::Condiviso(QStringLiteral("Pulsante"), DisegnoPulsante);
}
