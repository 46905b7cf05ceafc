#include "ui/EditorScheda.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "reports/StampaScheda.h"
#include "ui/AperturaFile.h"
#include "ui/Aspetto.h"
#include "ui/CaricaScheda.h"
#include "ui/ChiaveChiamante.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"
#include "ui/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

const QSize kArea(1016, 713);
const QSize kContenitore(995, 692);

// A command of the column: a rounded picture carrying its caption.
QPixmap DisegnoComando(const QString &didascalia)
{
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
    p.setFont(Aspetto::Carattere(QStringLiteral("Tahoma"), 14, true));
    p.drawText(QRect(QPoint(0, 0), d), Qt::AlignCenter, didascalia);
    return pm;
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
    return pm;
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
    return pm;
}

QString NumeroSezione(int i)
{
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

const QStringList kFrecce = {QStringLiteral("cmdPrimo"), QStringLiteral("cmdIndietro"),
                             QStringLiteral("cmdAvanti"), QStringLiteral("cmdUltimo")};

} // namespace

EditorScheda::EditorScheda(const Descrizione &descrizione, QWidget *parent)
    : Finestra(Finestra::Aspetto::Massimizzata, kArea, parent), m_descr(descrizione)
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
    auto *esterno = new QGridLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    esterno->addWidget(contenitore, 1, 1);
    esterno->setRowStretch(0, 1);
    esterno->setRowStretch(2, 1);
    esterno->setColumnStretch(0, 1);
    esterno->setColumnStretch(2, 1);

    auto *sfondo = new QFrame(contenitore);
    sfondo->setObjectName(QStringLiteral("shpContainer"));
    sfondo->setGeometry(QRect(QPoint(0, 0), kContenitore));
    sfondo->setStyleSheet(QStringLiteral(
        "#shpContainer { background: rgba(255,255,255,90); border: 1px solid rgba(255,255,255,200);"
        " border-radius: 14px; }"));

    auto *principale = new QHBoxLayout(contenitore);
    principale->setContentsMargins(10, 10, 10, 10);
    principale->setSpacing(12);

    // Left: the card and, under it, the hint band.
    auto *sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);
    m_area = new QWidget(contenitore);
    m_area->setObjectName(QStringLiteral("panScheda"));
    auto *colonnaSezioni = new QVBoxLayout(m_area);
    colonnaSezioni->setContentsMargins(0, 0, 0, 0);
    colonnaSezioni->setSpacing(8);
    sinistra->addWidget(m_area, 1);

    auto *banda = new QFrame(contenitore);
    banda->setObjectName(QStringLiteral("shpInfo"));
    banda->setFixedHeight(30);
    banda->setStyleSheet(QStringLiteral("#shpInfo { background: #1F4FA8; border-radius: 6px; }"));
    m_panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), banda);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto *lb = new QHBoxLayout(banda);
    lb->setContentsMargins(10, 0, 10, 0);
    lb->addWidget(m_panInfo);
    sinistra->addWidget(banda);
    principale->addLayout(sinistra, 1);

    // The sections and their fields.
    QList<QFrame *> cornici;
    QList<QVBoxLayout *> righeSezione;
    for (int s = 0; s < m_descr.sezioni.size(); ++s) {
        auto *cornice = new QFrame(m_area);
        cornice->setObjectName(QStringLiteral("grpSezione") + NumeroSezione(s));
        cornice->setStyleSheet(QStringLiteral("#%1 { background: rgba(255,255,255,170);"
                                              " border: 1px solid #7F9BD6; border-radius: 8px; }")
                                   .arg(cornice->objectName()));
        auto *h = new QHBoxLayout(cornice);
        h->setContentsMargins(8, 6, 12, 8);
        h->setSpacing(12);
        auto *immagine = new QLabel(cornice);
        immagine->setObjectName(QStringLiteral("imgSezione") + NumeroSezione(s));
        immagine->setPixmap(m_descr.sezioni[s].immagine);
        immagine->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        h->addWidget(immagine, 0, Qt::AlignVCenter);
        auto *v = new QVBoxLayout;
        v->setSpacing(6);
        h->addLayout(v, 1);
        colonnaSezioni->addWidget(cornice);
        cornici << cornice;
        righeSezione << v;
    }
    colonnaSezioni->addStretch();

    QHash<QString, QHBoxLayout *> righe; // "sezione/riga"
    QStringList didascalie;              // the captions above the fields
    QList<QWidget *> ordine;
    QList<CampoModulo> comportamenti;
    for (const CampoEditor &c : m_descr.campi) {
        if (c.sezione < 0 || c.sezione >= cornici.size()) {
            if (QWidget *w = findChild<QWidget *>(c.controllo)) ordine << w;
            continue;
        }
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
        if (c.controllo.startsWith(QLatin1String("chk"))) {
            campo = new QCheckBox(c.etichetta, cornice);
            campo->setObjectName(c.controllo);
            riga->addWidget(campo, c.peso, Qt::AlignBottom);
            ordine << campo;
            continue;
        }
        if (!c.elenco.isEmpty()) {
            auto *combo = new QComboBox(cornice);
            ComboModificabile(combo);
            combo->addItems(c.elenco);
            combo->setCurrentIndex(-1);
            combo->setMaxVisibleItems(16);
            campo = combo;
        } else {
            campo = new QLineEdit(cornice);
        }
        campo->setObjectName(c.controllo);
        auto *etichetta = new QLabel(c.etichetta, cornice);
        // A caption never takes the name of a record's control (a hidden label such as
        // lblFile01), which would then be read and written in its place.
        QString didascalia = QStringLiteral("lbl") + c.controllo.mid(3);
        if (m_descr.tracciato && m_descr.tracciato->indiceControllo(didascalia) >= 0)
            didascalia = QStringLiteral("tit") + c.controllo.mid(3);
        etichetta->setObjectName(didascalia);
        didascalie << etichetta->objectName();
        etichetta->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        auto *colonna = new QVBoxLayout;
        colonna->setSpacing(6);
        colonna->addWidget(etichetta);
        auto *linea = new QHBoxLayout;
        linea->setSpacing(8);
        linea->addWidget(campo, 1);
        if (!c.pulsante.isEmpty()) {
            auto *p = new ImmagineCliccabile(
                c.pulsante, c.immaginePulsante.isNull() ? DisegnoPulsante() : c.immaginePulsante,
                cornice);
            linea->addWidget(p);
        }
        colonna->addLayout(linea);
        riga->addLayout(colonna, c.peso);
        ordine << campo;
    }

    // The behaviours: the Return ring follows the table, skipping check boxes, and closes on
    // the first field; the capacity of each field binds typing.
    QStringList anello;
    for (const CampoEditor &c : m_descr.campi)
        if (!c.controllo.startsWith(QLatin1String("chk"))) anello << c.controllo;
    for (int i = 0; i < anello.size(); ++i) {
        const CampoEditor *c = nullptr;
        for (const CampoEditor &x : m_descr.campi)
            if (x.controllo == anello[i]) c = &x;
        CampoModulo m;
        m.controllo = c->controllo;
        m.successivo = anello[(i + 1) % anello.size()];
        m.filtro = c->filtro;
        m.inDigitazione = c->inDigitazione;
        m.alRilascio = c->alRilascio;
        m.inUscita = c->inUscita;
        m.azzeraScelta = c->azzeraScelta;
        m.normalizza = c->normalizza;
        const int k = m_descr.tracciato ? m_descr.tracciato->indiceControllo(c->controllo) : -1;
        if (k >= 0) m.capacita = m_descr.tracciato->campo(k).capacita;
        comportamenti << m;
    }
    for (int i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1], ordine[i]);

    // Record fields without a place on the card (attachment slots) are hidden labels.
    if (m_descr.tracciato) {
        for (const Campo &c : m_descr.tracciato->campi()) {
            if (c.controllo.isEmpty() || findChild<QWidget *>(c.controllo)) continue;
            auto *l = new QLabel(contenitore);
            l->setObjectName(c.controllo);
            l->hide();
        }
    }

    // Right: the command column, the navigation bar and the decoration.
    auto *destra = new QVBoxLayout;
    destra->setSpacing(8);
    auto *controlli = new QFrame(contenitore);
    controlli->setObjectName(QStringLiteral("panControlli"));
    controlli->setStyleSheet(QStringLiteral(
        "#panControlli { background: rgba(255,255,255,120); border: 1px solid #7F9BD6;"
        " border-radius: 10px; }"));
    auto *vc = new QVBoxLayout(controlli);
    vc->setContentsMargins(10, 10, 10, 10);
    vc->setSpacing(5);
    for (const ComandoColonna &c : m_descr.comandi)
        vc->addWidget(new ImmagineCliccabile(c.controllo, DisegnoComando(c.didascalia), controlli),
                      0, Qt::AlignHCenter);
    destra->addWidget(controlli);

    auto *frecce = new QFrame(contenitore);
    frecce->setObjectName(QStringLiteral("shpFrecce"));
    frecce->setStyleSheet(
        QStringLiteral("#shpFrecce { background: rgba(255,255,255,150); border: 1px solid #7F9BD6;"
                       " border-radius: 8px; }"));
    auto *hf = new QHBoxLayout(frecce);
    hf->setContentsMargins(6, 6, 6, 6);
    hf->setSpacing(4);
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            m_lblPosizione = new QLabel(frecce);
            m_lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
            m_lblPosizione->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
            m_lblPosizione->setAlignment(Qt::AlignCenter);
            m_lblPosizione->setMinimumWidth(60);
            m_lblPosizione->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
            hf->addWidget(m_lblPosizione, 1);
        }
        hf->addWidget(new ImmagineCliccabile(kFrecce[i], DisegnoFreccia(i), frecce));
    }
    destra->addWidget(frecce);

    auto *decoro = new QLabel(m_descr.titoloFinestra.section(QLatin1String(" - "), 1), contenitore);
    decoro->setObjectName(QStringLiteral("imgDecoro"));
    decoro->setAlignment(Qt::AlignCenter);
    decoro->setWordWrap(true);
    decoro->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 15, true));
    decoro->setStyleSheet(QStringLiteral("color: #1F4FA8; background: transparent;"));
    destra->addWidget(decoro, 1);
    principale->addLayout(destra);

    // Behaviours and hints, attached by name.
    ApplicaComportamenti(this, comportamenti);
    // The captions and the hint text lie on their frames: the pointer over them is over the
    // background.
    QStringList sfondi = {QStringLiteral("panContainer"), QStringLiteral("shpContainer"),
                          QStringLiteral("panScheda"),    QStringLiteral("shpInfo"),
                          QStringLiteral("panInfo"),      QStringLiteral("panControlli"),
                          QStringLiteral("shpFrecce"),    QStringLiteral("imgDecoro"),
                          QStringLiteral("lblPosizione")};
    sfondi << didascalie;
    for (int s = 0; s < cornici.size(); ++s) {
        sfondi << cornici[s]->objectName();
        sfondi << QStringLiteral("imgSezione") + NumeroSezione(s);
    }
    ApplicaSuggerimenti(this, m_descr.suggerimenti, sfondi);

    // The family's own commands.
    collegaComando(QStringLiteral("cmdNuovo"), [this] { NuovaScheda(); });
    collegaComando(QStringLiteral("cmdSalva"), [this] { SalvaScheda(); });
    if (m_descr.conDuplica)
        collegaComando(QStringLiteral("cmdDuplica"), [this] { DuplicaScheda(); });
    collegaComando(QStringLiteral("cmdPrimo"), [this] { NavigaArchivio(Comando::Primo); });
    collegaComando(QStringLiteral("cmdIndietro"), [this] { NavigaArchivio(Comando::Indietro); });
    collegaComando(QStringLiteral("cmdAvanti"), [this] { NavigaArchivio(Comando::Avanti); });
    collegaComando(QStringLiteral("cmdUltimo"), [this] { NavigaArchivio(Comando::Ultimo); });
    if (!m_descr.titoloStampa.isEmpty()) {
        collegaComando(QStringLiteral("cmdStampa"), [this] { StampaSchedaCorrente(); });
        collegaComando(QStringLiteral("cmdAnteprima"), [this] { AnteprimaSchedaCorrente(); });
        if (!m_descr.filePdf.isEmpty())
            collegaComando(QStringLiteral("cmdPDF"), [this] { PdfSchedaCorrente(); });
    }
    if (auto *esci = comando(QStringLiteral("cmdEsci"))) ChiudiModulo(esci);
}

QAbstractButton *EditorScheda::comando(const QString &nome) const
{
    return findChild<QAbstractButton *>(nome);
}

void EditorScheda::collegaComando(const QString &nome, std::function<void()> f)
{
    QAbstractButton *b = comando(nome);
    if (!b) {
        qWarning("EditorScheda: comando %s assente", qPrintable(nome));
        return;
    }
    ::Collega(b, &QAbstractButton::clicked, this, std::move(f));
}

QString EditorScheda::MessaggioAccesso()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

void EditorScheda::messaggio(Messaggi::Tipo tipo, const QString &testo)
{
    switch (tipo) {
    case Messaggi::Tipo::Avviso:
        Messaggi::Avviso(testo, this);
        break;
    case Messaggi::Tipo::Errore:
        Messaggi::Errore(testo, this);
        break;
    case Messaggi::Tipo::Informazione:
        Messaggi::Informazione(testo, this);
        break;
    case Messaggi::Tipo::Domanda:
        Messaggi::Domanda(testo, this);
        break;
    case Messaggi::Tipo::Semplice:
        Messaggi::Messaggio(testo, this);
        break;
    }
}

void EditorScheda::mostraAccesso(Comando c)
{
    messaggio(m_descr.accesso.value(c, Messaggi::Tipo::Errore), MessaggioAccesso());
}

QString EditorScheda::PercorsoArchivio() const
{
    return PercorsoProgramma(m_descr.archivio);
}

qint64 EditorScheda::Posizione() const
{
    const QString t = Rifila(m_lblPosizione->text());
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 k = t.toLongLong(&ok);
    return ok && k >= 1 ? k : -1;
}

void EditorScheda::impostaPosizione(qint64 k)
{
    m_lblPosizione->setText(k > 0 ? QString::number(k) : QString());
}

void EditorScheda::fuocoSulPrimo()
{
    if (QWidget *w = findChild<QWidget *>(m_descr.primoCampo)) w->setFocus(Qt::OtherFocusReason);
}

void EditorScheda::svuotaScelte()
{
    for (const CampoEditor &c : m_descr.campi) {
        if (c.elenco.isEmpty()) continue;
        if (auto *combo = findChild<QComboBox *>(c.controllo)) {
            const QString testo = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(testo);
        }
    }
}

void EditorScheda::SvuotaScheda()
{
    if (m_descr.tracciato) {
        for (const Campo &c : m_descr.tracciato->campi()) {
            QWidget *w = findChild<QWidget *>(c.controllo);
            if (auto *k = qobject_cast<QCheckBox *>(w))
                k->setChecked(false);
            else if (w)
                ScriviNelControllo(this, c.controllo, QString());
        }
    }
    DopoSvuota();
    impostaPosizione(0);
}

void EditorScheda::FormShow()
{
    if (m_descr.svuotaSceltaAllaMostra) svuotaScelte();
    SvuotaScheda();
    fuocoSulPrimo();
}

void EditorScheda::NuovaScheda()
{
    SvuotaScheda();
    svuotaScelte();
    fuocoSulPrimo();
    DopoNuova();
}

void EditorScheda::NavigaArchivio(Comando freccia)
{
    ArchivioSchede archivio(PercorsoArchivio(), m_descr.tracciato->dimensione());
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) {
        mostraAccesso(freccia);
        return;
    }
    const qint64 n = archivio.conta();
    const qint64 p = Posizione();
    if (p < 0) { // not a position: the card cannot be placed in the archive
        archivio.chiudi();
        mostraAccesso(freccia);
        return;
    }
    qint64 k = 0; // 0: nothing to show
    if (n == 0) {
        const bool silenzio = freccia == Comando::Indietro && p == 1;
        if (freccia == Comando::Avanti) impostaPosizione(0);
        archivio.chiudi();
        if (!silenzio)
            Messaggi::Informazione(QStringLiteral("L'archivio non contiene nessuna scheda."), this);
        return;
    }
    switch (freccia) {
    case Comando::Primo:
        k = 1;
        break;
    case Comando::Indietro:
        k = p == 1 ? 0 : (p == 0 ? 1 : p - 1);
        break;
    case Comando::Avanti:
        k = p < n ? p + 1 : 0;
        break;
    case Comando::Ultimo:
        k = n;
        break;
    default:
        break;
    }
    if (k == 0) {
        archivio.chiudi();
        return;
    }
    QByteArray dati;
    if (!archivio.leggi(k, dati)) {
        // A position beyond the end: the archive shrank since the card was shown.
        archivio.chiudi();
        mostraAccesso(freccia);
        return;
    }
    archivio.chiudi();
    CaricaScheda(this, Scheda(*m_descr.tracciato, dati), k);
}

Scheda EditorScheda::SchedaDaControlli() const
{
    Scheda s(*m_descr.tracciato);
    const Tracciato &t = *m_descr.tracciato;
    for (int i = 0; i < t.numeroCampi(); ++i) {
        const Campo &c = t.campo(i);
        QWidget *w = findChild<QWidget *>(c.controllo);
        QString valore = LeggiDalControllo(const_cast<EditorScheda *>(this), c.controllo);
        // A flag is written "Sì" or "No" whatever the control.
        if (c.tipo == TipoCampo::Flag && !qobject_cast<QCheckBox *>(w))
            valore = Rifila(valore) == kFlagSi ? kFlagSi : kFlagNo;
        s.imposta(i, valore);
    }
    return s;
}

void EditorScheda::SalvaScheda()
{
    PrimaDiSalvare();
    for (const Obbligatorio &o : m_descr.obbligatori) {
        if (Rifila(LeggiDalControllo(this, o.controllo)).isEmpty()) {
            Messaggi::Avviso(o.messaggio, this);
            if (QWidget *w = findChild<QWidget *>(o.controllo)) w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!ControlliAggiuntivi()) return;

    const qint64 p = Posizione();
    ArchivioSchede archivio(PercorsoArchivio(), m_descr.tracciato->dimensione());
    if (p < 0 || !archivio.apri(ArchivioSchede::Modo::LetturaScrittura)) {
        mostraAccesso(Comando::Salva);
        return;
    }
    const QByteArray record = SchedaDaControlli().dati();
    if (p > 0) {
        // Never past the end: a card whose record another workstation cut away is not
        // written into a gap (the archive layer refuses positions beyond count + 1).
        if (!archivio.scrivi(p, record)) {
            archivio.chiudi();
            mostraAccesso(Comando::Salva);
            return;
        }
        impostaPosizione(p);
        archivio.chiudi();
        Messaggi::Informazione(
            QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                           "archivio."),
            this);
        return;
    }
    const qint64 k = archivio.aggiungi(record);
    if (k < 0) {
        archivio.chiudi();
        mostraAccesso(Comando::Salva);
        return;
    }
    impostaPosizione(k);
    archivio.chiudi();
    Messaggi::Informazione(QStringLiteral("La scheda corrente è stata inserita in archivio."),
                           this);
}

void EditorScheda::DuplicaScheda()
{
    if (Posizione() == 0) {
        Messaggi::Avviso(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                        "soltanto dopo che questa è stata inserita in archivio."),
                         this);
        return;
    }
    for (const QString &nome :
         {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
          QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")})
        ScriviNelControllo(this, nome, QString());
    impostaPosizione(0);
    ArchivioSchede archivio(PercorsoArchivio(), m_descr.tracciato->dimensione());
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) {
        mostraAccesso(Comando::Duplica);
        return;
    }
    fuocoSulPrimo();
    archivio.chiudi();
    Messaggi::Informazione(
        QStringLiteral(
            "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
            "Al termine premere Salva per inserire la scheda in archivio."),
        this);
}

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

void EditorScheda::StampaSchedaCorrente()
{
    StampaScheda::Stampa(this, m_descr.titoloStampa, RigheStampa());
}

void EditorScheda::AnteprimaSchedaCorrente()
{
    StampaScheda::Anteprima(this, m_descr.titoloStampa, RigheStampa());
}

void EditorScheda::PdfSchedaCorrente()
{
    CreaPdfEApri(StampaScheda::Prepara(m_descr.titoloStampa, RigheStampa()),
                 PercorsoProgramma(m_descr.filePdf), this);
}
