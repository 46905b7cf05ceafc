#include "ui/BloccoRighe.h"

#include "common/Testo.h"
#include "ui/Disegni.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Protezione.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
QString Titolo(const QString &prefisso)
{
    return QStringLiteral("tit") + prefisso.mid(3);
}

QPixmap ImmaginePulsante()
{
    return Disegni::Tessera(Disegni::Soggetto::Magazzino)
        .scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QString BloccoRighe::Nome(const QString &prefisso, int riga)
{
    return prefisso + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0'));
}

BloccoRighe::BloccoRighe(QWidget *parent, const QList<Colonna> &colonne, int righe,
                         int righePerPagina)
    : m_colonne(colonne), m_righe(righe),
      m_perPagina(righePerPagina > 0 && righePerPagina < righe ? righePerPagina : righe),
      m_parent(parent)
{
    auto *v = new QVBoxLayout(parent);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    // The column titles once, above every page.
    auto *titoli = new QGridLayout;
    titoli->setHorizontalSpacing(6);
    for (int c = 0; c < m_colonne.size(); ++c) {
        const Colonna &col = m_colonne[c];
        auto *t = new QLabel(col.titolo, parent);
        t->setObjectName(Titolo(col.prefisso));
        t->setAlignment(col.tipo == Tipo::Campo || col.tipo == Tipo::Valore ? col.allineamento
                                                                            : Qt::AlignCenter);
        t->setStyleSheet(QStringLiteral("font-weight: bold; background: transparent;"));
        titoli->addWidget(t, 0, c);
        titoli->setColumnMinimumWidth(c, col.larghezza);
        titoli->setColumnStretch(c, col.larghezza);
    }
    v->addLayout(titoli);

    m_pagine = new QStackedWidget(parent);
    m_pagine->setObjectName(QStringLiteral("panPagineRighe"));
    v->addWidget(m_pagine);
    v->addStretch();

    for (int p = 0; p < pagine(); ++p) {
        auto *pagina = new QWidget(m_pagine);
        pagina->setObjectName(QStringLiteral("panPagina%1").arg(p + 1));
        auto *g = new QGridLayout(pagina);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(2);
        for (int c = 0; c < m_colonne.size(); ++c) {
            g->setColumnMinimumWidth(c, m_colonne[c].larghezza);
            g->setColumnStretch(c, m_colonne[c].larghezza);
        }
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
                    l->setStyleSheet(QStringLiteral("background: transparent;"));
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
                const bool piena = col.tipo == Tipo::Campo || col.tipo == Tipo::Valore;
                g->addWidget(w, r - prima, c, piena ? Qt::Alignment() : Qt::AlignCenter);
            }
        }
        m_pagine->addWidget(pagina);
    }
}

int BloccoRighe::pagine() const
{
    return m_perPagina > 0 ? (m_righe + m_perPagina - 1) / m_perPagina : 1;
}

int BloccoRighe::paginaDellaRiga(int riga) const
{
    return m_perPagina > 0 ? (qBound(1, riga, m_righe) - 1) / m_perPagina : 0;
}

void BloccoRighe::mostraPagina(int pagina)
{
    if (pagina >= 0 && pagina < m_pagine->count()) m_pagine->setCurrentIndex(pagina);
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
    for (int r = 1; r <= righe; ++r) {
        for (int c = 0; c <= ultima; ++c) {
            const Colonna &col = colonne[c];
            if (col.tipo != Tipo::Campo && col.tipo != Tipo::Casella) continue;
            LogicaScheda::CampoScheda f;
            f.controllo = Nome(col.prefisso, r);
            f.filtro = col.filtro;
            f.normalizza = col.normalizza;
            f.evidenzia = false;
            f.allineamento = col.tipo == Tipo::Campo ? col.allineamento : Qt::Alignment();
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
    QList<Suggerimento> s;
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
    for (int r = 1; r <= righe; ++r)
        for (const Colonna &col : colonne)
            if (col.tipo == Tipo::Campo && col.normalizza.tipo != Normalizzatore::Tipo::Nessuno)
                n.append({Nome(col.prefisso, r), NomeCampo(colonne, righe, Nome(col.prefisso, r))});
    return n;
}

int BloccoRighe::Riga(const QList<Colonna> &colonne, int righe, const QString &controllo)
{
    for (const Colonna &col : colonne) {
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
    s << m_parent->objectName() << m_pagine->objectName();
    for (int p = 0; p < m_pagine->count(); ++p)
        s << m_pagine->widget(p)->objectName();
    for (const Colonna &col : m_colonne) {
        s << Titolo(col.prefisso);
        if (col.tipo == Tipo::Numero)
            for (int r = 1; r <= m_righe; ++r)
                s << Nome(col.prefisso, r);
    }
    s.removeAll(QString());
    return s;
}

QString BloccoRighe::NomeCampo(const QList<Colonna> &colonne, int righe, const QString &controllo)
{
    const int r = Riga(colonne, righe, controllo);
    if (r == 0) return QString();
    for (const Colonna &col : colonne) {
        if (col.tipo != Tipo::Campo || Nome(col.prefisso, r) != controllo) continue;
        const QString nome = col.nomeCampo.isEmpty() ? col.titolo : col.nomeCampo;
        return QStringLiteral("%1 della riga %2").arg(nome).arg(r);
    }
    return QString();
}

void BloccoRighe::collegaPulsanti(const QString &prefisso, std::function<void(int)> gestore)
{
    for (int r = 1; r <= m_righe; ++r) {
        auto *b = m_parent->findChild<QAbstractButton *>(Nome(prefisso, r));
        if (!b) continue;
        Collega(b, &QAbstractButton::clicked, m_parent, [gestore, r] { gestore(r); });
    }
}
