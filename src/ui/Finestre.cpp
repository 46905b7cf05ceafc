#include "ui/Finestre.h"

#include <QHash>

QList<Finestre::Voce> &Finestre::voci()
{
    static QList<Voce> v;
    return v;
}

namespace
{
QHash<QString, Finestre::Fabbrica> &fabbriche()
{
    static QHash<QString, Finestre::Fabbrica> f;
    return f;
}
} // namespace

void Finestre::lega(QWidget *w, std::function<void()> azzera)
{
    // Tied to the window itself, so the connection ends with it.
    QObject::connect(w, &QObject::destroyed, std::move(azzera));
}

void Finestre::registra(const QString &nome, QWidget *w, bool possiede)
{
    auto &v = voci();
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i].nome == nome) {
            Voce vecchia = v.takeAt(i);
            if (vecchia.possiede && vecchia.finestra && vecchia.finestra != w)
                delete vecchia.finestra.data();
            break;
        }
    }
    if (w) w->setObjectName(nome);
    v.append({nome, w, possiede});
}

QWidget *Finestre::trova(const QString &nome)
{
    for (const Voce &x : voci())
        if (x.nome == nome) return x.finestra.data();
    return nullptr;
}

QStringList Finestre::nomi()
{
    QStringList r;
    for (const Voce &x : voci())
        r << x.nome;
    return r;
}

void Finestre::rimuovi(const QString &nome)
{
    auto &v = voci();
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v[i].nome == nome) {
            v.removeAt(i);
            return;
        }
}

void Finestre::registraFabbrica(const QString &nome, Fabbrica f)
{
    if (f)
        fabbriche().insert(nome, std::move(f));
    else
        fabbriche().remove(nome);
}

Finestre::Fabbrica Finestre::fabbrica(const QString &nome)
{
    return fabbriche().value(nome);
}

void Finestre::distruggiTutte()
{
    fabbriche().clear();
    QList<Voce> v;
    v.swap(voci());
    for (qsizetype i = v.size() - 1; i >= 0; --i)
        if (v[i].possiede && v[i].finestra) delete v[i].finestra.data();
}
