/*
 * Builds a grid of numbered rows of controls from a column list inside a parent widget, split into
 * pages on a stacked widget, with back and forward arrows and a title strip on each page when both
 * arrow prefixes are given. Every control is named by its column prefix plus the two-digit row.
 * The static helpers (Campi, Suggerimenti, Numerici, Riga, NomeCampo) rebuild the same names from
 * the columns and row count without a built block, so they match only when given the same
 * arguments as the constructor. An instance keeps the parent, the stack and its background names
 * for sfondi, and changes page through mostraPagina or the arrows.
 */
#include "ui/BloccoRighe.h"

#include "common/Testo.h"
#include "ui/Aspetto.h"
#include "ui/Disegni.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Protezione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
// Replaces the first three characters of the prefix with "tit": the prefix "txtQta" gives
// "titQta".
QString Titolo(const QString &prefisso)
{
    return QStringLiteral("tit") + prefisso.mid(3);
}

// A double chevron, green when the arrow is active, grey when it is not.
QPixmap ImmagineFreccia(bool avanti, bool attiva)
{
    QPixmap pm(22, 15);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(attiva ? QColor(0x2E, 0x9B, 0x2E) : QColor(0xA8, 0xA8, 0xA8), 2.6, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    // Two chevrons start at x 3 and x 11, each 7 pixels deep. Going back they are mirrored around
    // x 22, so the first runs from 19 to 12 and the second from 11 to 4.
    for (const int x0 : {3, 11}) {
        const qreal a = avanti ? x0 : 22 - x0, b = avanti ? x0 + 7 : 22 - x0 - 7;
        p.drawPolyline(QPolygonF({QPointF(a, 2), QPointF(b, 7.5), QPointF(a, 13)}));
    }
    return Disegni::Finito(p, pm);
}

// One copy for every row of every window.
QPixmap ImmaginePulsante()
{
    // Made once under its key and reused: the stock tile scaled to fit 22x22.
    return Disegni::Condiviso(QStringLiteral("BloccoRighe/Pulsante"), [] {
        return Disegni::Tessera(Disegni::Soggetto::Magazzino)
            .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
}
} // namespace

QString BloccoRighe::Nome(const QString &prefisso, int riga)
{
    // Two digits with a leading zero: row 7 of "txtQta" is "txtQta07". From row 100 on the number
    // has three digits, which Riga does not accept.
    return prefisso + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0'));
}

BloccoRighe::BloccoRighe(QWidget *parent, const QList<Colonna> &colonne, int righe,
                         int righePerPagina)
    : BloccoRighe(parent, colonne, righe, Pagine{righePerPagina})
{
}

// Rows are paged only when pagine.righe is positive and below the row count; otherwise every row
// goes on one page. For example, 25 rows at 10 per page give pages of 10, 10 and 5.
BloccoRighe::BloccoRighe(QWidget *parent, const QList<Colonna> &colonne, int righe,
                         const Pagine &pagine)
    : m_colonne(colonne), m_righe(righe),
      m_perPagina(pagine.righe > 0 && pagine.righe < righe ? pagine.righe : righe),
      m_pagina(pagine), m_parent(parent)
{
    costruisci(pagine);
}

QString BloccoRighe::Lettera(int pagina)
{
    // Page letters count from 'A': page 0 is "A" and page 2 is "C".
    return QString(QChar(u'A' + pagina));
}

void BloccoRighe::costruisci(const Pagine &pp)
{
    QWidget *parent = m_parent;
    // Arrows appear only when both arrow prefixes are set and there is more than one page.
    const bool frecce = !pp.indietro.isEmpty() && !pp.avanti.isEmpty() && pagine() > 1;
    auto *v = new QVBoxLayout(parent);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    // The column titles: in the first line of a page's own grid, so that each stands over
    // its column at any width; a block of several pages without arrows titles them once,
    // above every page, in a grid of the same columns.
    const bool titoliNellaPagina = frecce || pagine() == 1;
    auto colonneGriglia = [&](QGridLayout *g) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(2);
        for (int c = 0; c < m_colonne.size(); ++c) {
            g->setColumnMinimumWidth(c, m_colonne[c].larghezza);
            // The stretch equals the minimum width, so spare width is shared out in proportion to
            // the design widths.
            g->setColumnStretch(c, m_colonne[c].larghezza);
        }
    };
    auto titoli = [&](QWidget *dove, QGridLayout *g, const QString &suffisso) {
        for (int c = 0; c < m_colonne.size(); ++c) {
            const Colonna &col = m_colonne[c];
            auto *t = new QLabel(col.titolo, dove);
            t->setObjectName(Titolo(col.prefisso) + suffisso);
            const bool testo = col.tipo == Tipo::Campo || col.tipo == Tipo::Valore;
            // Title alignment is the block's override if set, else a text column's own alignment,
            // else centred.
            t->setAlignment(m_pagina.allineamentoTitoli ? *m_pagina.allineamentoTitoli
                            : testo                     ? col.allineamento
                                                        : Qt::AlignCenter);
            if (m_pagina.carattereTitoli)
                t->setFont(*m_pagina.carattereTitoli);
            else
                ::Aspetto::Grassetto(t);
            if (m_pagina.coloreTitoli) ::Aspetto::ColoreTesto(t, *m_pagina.coloreTitoli);
            g->addWidget(t, 0, c);
        }
    };
    if (!titoliNellaPagina) {
        auto *g = new QGridLayout;
        colonneGriglia(g);
        titoli(parent, g, QString());
        v->addLayout(g);
    }

    m_pagine = new QStackedWidget(parent);
    m_pagine->setObjectName(QStringLiteral("panPagineRighe"));
    v->addWidget(m_pagine);
    // The stretch keeps the block at the top of the parent.
    v->addStretch();

    for (int p = 0; p < pagine(); ++p) {
        auto *pagina = new QWidget(m_pagine);
        // Pages are named "panPagina1", "panPagina2"… unless a panel prefix is given, which takes
        // two-digit numbers as Nome gives them.
        pagina->setObjectName(pp.pannello.isEmpty() ? QStringLiteral("panPagina%1").arg(p + 1)
                                                    : Nome(pp.pannello, p + 1));
        auto *vp = new QVBoxLayout(pagina);
        vp->setContentsMargins(0, 0, 0, 0);
        vp->setSpacing(2);
        if (frecce) vp->addWidget(strisciaFrecce(pagina, p));
        auto *g = new QGridLayout;
        vp->addLayout(g);
        vp->addStretch();
        colonneGriglia(g);
        int primaLinea = 0;
        if (titoliNellaPagina) {
            // With arrows, each page's titles get the suffix "_A", "_B"… so their names stay
            // unique; a single page keeps the bare names.
            titoli(pagina, g, frecce ? QStringLiteral("_") + Lettera(p) : QString());
            primaLinea = 1;
        }
        // Rows count from 1: at 10 per page, page 1 holds rows 11 to 20, and the last page stops
        // at m_righe.
        const int prima = p * m_perPagina + 1;
        const int ultima = qMin(m_righe, prima + m_perPagina - 1);
        for (int r = prima; r <= ultima; ++r) {
            for (int c = 0; c < m_colonne.size(); ++c) {
                const Colonna &col = m_colonne[c];
                const QString nome = Nome(col.prefisso, r);
                QWidget *w = nullptr;
                switch (col.tipo) {
                case Tipo::Numero: {
                    auto *l = new QLabel(QStringLiteral("%1.").arg(r), pagina);
                    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    w = l;
                    break;
                }
                case Tipo::Campo: {
                    auto *e = new QLineEdit(pagina);
                    e->setAlignment(col.allineamento);
                    w = e;
                    break;
                }
                case Tipo::Casella:
                    w = new QCheckBox(pagina);
                    break;
                case Tipo::Pulsante:
                    w = new ImmagineCliccabile(nome, ImmaginePulsante(), pagina);
                    break;
                case Tipo::Valore: {
                    auto *l = new QLabel(pagina);
                    l->setAlignment(col.allineamento);
                    l->setFrameShape(QFrame::StyledPanel);
                    w = l;
                    break;
                }
                }
                w->setObjectName(nome);
                if (col.carattere) w->setFont(*col.carattere);
                ::Aspetto::LargoPer(w, col.campione);
                // Text controls fill their cell; numbers, checkboxes and buttons are centred in
                // it.
                const bool piena = col.tipo == Tipo::Campo || col.tipo == Tipo::Valore;
                // The grid row is shifted by one when the page carries its own title line.
                g->addWidget(w, primaLinea + r - prima, c,
                             piena ? Qt::Alignment() : Qt::AlignCenter);
            }
        }
        m_pagine->addWidget(pagina);
    }
}

QWidget *BloccoRighe::strisciaFrecce(QWidget *pagina, int p)
{
    const QString lettera = Lettera(p);
    auto *striscia = new QWidget(pagina);
    auto *h = new QHBoxLayout(striscia);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    // One arrow on its white frame; the first back and the last forward arrow are grey and
    // inactive.
    auto freccia = [&](bool avanti) {
        // Every arrow is active except the back arrow of the first page and the forward arrow of
        // the last.
        const bool attiva = avanti ? p < pagine() - 1 : p > 0;
        auto *cornice = new QFrame(striscia);
        cornice->setObjectName(
            (avanti ? QStringLiteral("shpAvanti_") : QStringLiteral("shpIndietro_")) + lettera);
        cornice->setFixedSize(50, 30);
        ::Aspetto::Foglio(cornice, QStringLiteral("background: white; border: 1px solid #9BB0CF;"));
        auto *hc = new QHBoxLayout(cornice);
        hc->setContentsMargins(0, 0, 0, 0);
        // The image is named by the arrow prefix and the page letter, the same names Suggerimenti
        // builds hints for.
        auto *img = new ImmagineCliccabile((avanti ? m_pagina.avanti : m_pagina.indietro) + lettera,
                                           ImmagineFreccia(avanti, attiva), cornice);
        img->setFixedSize(22, 15);
        if (attiva) {
            const int destinazione = avanti ? p + 1 : p - 1;
            // The target page is captured by value; m_parent is the connection's context.
            Collega(img, &QAbstractButton::clicked, m_parent,
                    [this, destinazione] { vaiAllaPagina(destinazione); });
        } else {
            // An inactive arrow is disabled and shows the plain cursor, so it does not look
            // clickable.
            img->setEnabled(false);
            img->setCursor(Qt::ArrowCursor);
        }
        hc->addWidget(img, 0, Qt::AlignCenter);
        // Frame names join m_sfondiPagine for sfondi; a list that is not empty also tells sfondi
        // the block has arrows.
        m_sfondiPagine << cornice->objectName();
        return cornice;
    };
    h->addWidget(freccia(false));
    auto *titolo = new QLabel(m_pagina.titolo, striscia);
    titolo->setObjectName(m_pagina.nomeTitolo + lettera);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setFixedHeight(30);
    ::Aspetto::Fondo(titolo, QColor(0x1F, 0x4F, 0xA8));
    ::Aspetto::ColoreTesto(titolo, Qt::white);
    ::Aspetto::Grassetto(titolo, 2);
    m_sfondiPagine << titolo->objectName();
    h->addWidget(titolo, 1);
    h->addWidget(freccia(true));
    return striscia;
}

int BloccoRighe::pagine() const
{
    // Rounds the division up: 25 rows at 10 per page make 3 pages. Zero rows leave m_perPagina at
    // 0, which counts as one page.
    return m_perPagina > 0 ? (m_righe + m_perPagina - 1) / m_perPagina : 1;
}

int BloccoRighe::paginaDellaRiga(int riga) const
{
    // The row is first clamped into 1..m_righe: row 0 maps to page 0, and row 99 of 25 to the last
    // page.
    return m_perPagina > 0 ? (qBound(1, riga, m_righe) - 1) / m_perPagina : 0;
}

void BloccoRighe::mostraPagina(int pagina)
{
    // An index outside the pages is ignored.
    if (pagina >= 0 && pagina < m_pagine->count()) m_pagine->setCurrentIndex(pagina);
}

void BloccoRighe::vaiAllaPagina(int pagina)
{
    if (pagina < 0 || pagina >= m_pagine->count()) return;
    mostraPagina(pagina);
    if (m_pagina.fuoco.isEmpty()) return;
    // Focus goes to the fuoco column's control in the page's first row: page 2 at 10 per page
    // gives row 21.
    if (auto *w = m_parent->findChild<QWidget *>(Nome(m_pagina.fuoco, pagina * m_perPagina + 1)))
        w->setFocus(Qt::OtherFocusReason);
}

int BloccoRighe::paginaCorrente() const
{
    return m_pagine->currentIndex();
}

QList<LogicaScheda::CampoScheda> BloccoRighe::Campi(const QList<Colonna> &colonne, int righe)
{
    int ultima = -1; // the last column that is a field: the row's chain stops there
    for (int c = 0; c < colonne.size(); ++c)
        if (colonne[c].tipo == Tipo::Campo || colonne[c].tipo == Tipo::Casella) ultima = c;
    QList<LogicaScheda::CampoScheda> campi;
    // Fields are listed row by row, with columns in order within a row.
    for (int r = 1; r <= righe; ++r) {
        for (int c = 0; c <= ultima; ++c) {
            const Colonna &col = colonne[c];
            if (col.tipo != Tipo::Campo && col.tipo != Tipo::Casella) continue;
            LogicaScheda::CampoScheda f;
            f.controllo = Nome(col.prefisso, r);
            f.filtro = col.filtro;
            f.normalizza = col.normalizza;
            f.evidenzia = col.evidenzia;
            f.allineamento = col.tipo == Tipo::Campo ? col.allineamento : Qt::Alignment();
            // Enter stops at the row's last field, a checkbox gets Segue, and the other fields
            // keep the CampoScheda default.
            if (c == ultima)
                f.invio = Invio::Ferma;
            else if (col.tipo == Tipo::Casella)
                f.invio = Invio::Segue;
            campi << f;
        }
    }
    return campi;
}

QList<Suggerimento> BloccoRighe::Suggerimenti(const QList<Colonna> &colonne, int righe)
{
    return Suggerimenti(colonne, righe, Pagine());
}

QList<Suggerimento> BloccoRighe::Suggerimenti(const QList<Colonna> &colonne, int righe,
                                              const Pagine &pagine)
{
    QList<Suggerimento> s;
    const int perPagina = pagine.righe > 0 && pagine.righe < righe ? pagine.righe : righe;
    // The same paging rule as the constructor; qMax keeps zero rows from dividing by zero.
    const int n = (righe + perPagina - 1) / qMax(1, perPagina);
    if (!pagine.indietro.isEmpty() && !pagine.avanti.isEmpty() && n > 1) {
        // Forward hints for every page but the last and back hints for every page but the first,
        // the arrows that are active.
        for (int p = 0; p < n - 1; ++p)
            s.append({pagine.avanti + Lettera(p), pagine.suggerimentoAvanti});
        for (int p = 1; p < n; ++p)
            s.append({pagine.indietro + Lettera(p), pagine.suggerimentoIndietro});
    }
    for (const Colonna &col : colonne) {
        if (col.suggerimento.isEmpty()) continue;
        for (int r = 1; r <= righe; ++r)
            s.append({Nome(col.prefisso, r), col.suggerimento});
    }
    return s;
}

QList<LogicaScheda::Numerico> BloccoRighe::Numerici(const QList<Colonna> &colonne, int righe)
{
    QList<LogicaScheda::Numerico> n;
    // Only text fields with a normaliser are listed, each paired with its readable name from
    // NomeCampo.
    for (int r = 1; r <= righe; ++r)
        for (const Colonna &col : colonne)
            if (col.tipo == Tipo::Campo && col.normalizza.tipo != Normalizzatore::Tipo::Nessuno)
                n.append({Nome(col.prefisso, r), NomeCampo(colonne, righe, Nome(col.prefisso, r))});
    return n;
}

int BloccoRighe::Riga(const QList<Colonna> &colonne, int righe, const QString &controllo)
{
    for (const Colonna &col : colonne) {
        // A control belongs to the first column whose prefix it starts with and whose rest is two
        // characters reading as a row in 1..righe; otherwise the result is 0. For example,
        // "txtQta07" with prefix "txtQta" and 25 rows gives 7.
        if (!controllo.startsWith(col.prefisso)) continue;
        const QString resto = controllo.mid(col.prefisso.size());
        bool ok = false;
        const int r = resto.toInt(&ok);
        if (ok && resto.size() == 2 && r >= 1 && r <= righe) return r;
    }
    return 0;
}

QStringList BloccoRighe::sfondi() const
{
    QStringList s;
    // The parent, the stack and each page panel are backgrounds.
    s << m_parent->objectName() << m_pagine->objectName();
    for (int p = 0; p < m_pagine->count(); ++p)
        s << m_pagine->widget(p)->objectName();
    s << m_sfondiPagine;
    for (const Colonna &col : m_colonne) {
        // A paged block titles its columns on each page only.
        if (m_sfondiPagine.isEmpty()) s << Titolo(col.prefisso);
        for (int p = 0; p < m_pagine->count() && !m_sfondiPagine.isEmpty(); ++p)
            s << Titolo(col.prefisso) + QStringLiteral("_") + Lettera(p);
        // Row-number labels count as background too.
        if (col.tipo == Tipo::Numero)
            for (int r = 1; r <= m_righe; ++r)
                s << Nome(col.prefisso, r);
    }
    // Drops empty names, such as a parent without an object name.
    s.removeAll(QString());
    return s;
}

QString BloccoRighe::NomeCampo(const QList<Colonna> &colonne, int righe, const QString &controllo)
{
    const int r = Riga(colonne, righe, controllo);
    if (r == 0) return QString();
    for (const Colonna &col : colonne) {
        // Only text-field columns have a readable name; for any other control the result is empty.
        if (col.tipo != Tipo::Campo || Nome(col.prefisso, r) != controllo) continue;
        // Without a nomeCampo the title is used: a column titled "Qta" at row 7 gives "Qta della
        // riga 7".
        const QString nome = col.nomeCampo.isEmpty() ? col.titolo : col.nomeCampo;
        return QStringLiteral("%1 della riga %2").arg(nome).arg(r);
    }
    return QString();
}

void BloccoRighe::collegaPulsanti(const QString &prefisso, std::function<void(int)> gestore)
{
    for (int r = 1; r <= m_righe; ++r) {
        // Buttons are looked up by name under the parent and rows without one are skipped; each
        // handler receives its own row number.
        auto *b = m_parent->findChild<QAbstractButton *>(Nome(prefisso, r));
        if (!b) continue;
        Collega(b, &QAbstractButton::clicked, m_parent, [gestore, r] { gestore(r); });
    }
}
