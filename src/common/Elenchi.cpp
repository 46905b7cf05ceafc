#include "common/Elenchi.h"

#include "common/Testo.h"
#include "common/Tracciato.h"

#include <algorithm>

QString Colonna(const QString &testo, int larghezza)
{
    QString t = Rifila(testo);
    if (t.size() >= larghezza)
        return t.left(larghezza);
    t.append(QString(larghezza - t.size(), u' '));
    return t;
}

QString Unisci(const QString &a, const QString &b)
{
    return Rifila(a) + u' ' + Rifila(b);
}

namespace {
inline char16_t piega(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}
inline char16_t minuscola(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
} // namespace

int ConfrontaRighe(const QString &a, const QString &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = piega(pa[i].unicode()), cb = piega(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void OrdinaRighe(QVector<RigaElenco> &righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const RigaElenco &x, const RigaElenco &y) {
        return ConfrontaRighe(x.testo, y.testo) < 0;
    });
}

bool CriterioCorrisponde(const QString &campo, const QString &criterio)
{
    if (criterio.isEmpty())
        return false;
    const qsizetype m = criterio.size(), n = campo.size();
    if (m > n)
        return false;
    const QChar *f = campo.constData(), *k = criterio.constData();
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && minuscola(f[i + j].unicode()) == minuscola(k[j].unicode()))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool RecordCorrisponde(const QStringList &campi, const QStringList &criteri)
{
    for (qsizetype i = 0; i < criteri.size() && i < campi.size(); ++i) {
        if (Rifila(criteri[i]).isEmpty())
            continue;
        if (!CriterioCorrisponde(campi[i], criteri[i]))
            return false;
    }
    return true;
}

QString RigaElencoClienti(const Scheda &c, bool ricontatto)
{
    return Colonna(Unisci(c.testo("Cognome"), c.testo("Nome")), 30) + QStringLiteral("  Tel. ") +
           Colonna(c.testo("Recapito"), 16) + QStringLiteral("  ") + Colonna(c.testo("Marca"), 20) +
           QStringLiteral("  Targa: ") + Colonna(c.testo("Targa"), 10) + QStringLiteral("  ") +
           c.testo(ricontatto ? "Questioni" : "Note");
}

QString RigaElencoFornitori(const Scheda &f, bool ricontatto)
{
    return Colonna(f.testo("Ditta"), 30) + QStringLiteral("  ") + Colonna(f.testo("Titolare"), 30) +
           QStringLiteral("  Tel. ") + Colonna(f.testo("Recapito"), 20) + QStringLiteral("  ") +
           f.testo(ricontatto ? "Questioni" : "Note");
}
