/*
 * Keeps the registry as one static list of entries in registration order, plus a separate table
 * from name to factory; both are built on first use. Each entry holds a guarded pointer to its
 * window, whether the registry owns it, and, for a lazy name, the function that builds it, which
 * is cleared once used. Lookups by name are linear and case-exact. trova builds a lazy entry
 * through costruisci, which first builds the earlier entries that are built in order.
 */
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

// A name registered again is taken out and appended, so it moves to the end of the creation order.
// The old window is deleted only when the registry owned it, it is still alive and it is not the
// window being registered now.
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
    v.append({nome, w, possiede, {}});
}

void Finestre::registraPigra(const QString &nome, std::function<QWidget *()> crea, bool inOrdine)
{
    // Appends a null entry, which replaces any entry of the same name, and then fills in the newly
    // appended last entry.
    registra(nome, nullptr);
    voci().last().crea = std::move(crea);
    voci().last().inOrdine = inOrdine;
}

bool Finestre::costruita(const QString &nome)
{
    for (const Voce &x : voci())
        if (x.nome == nome) return !x.finestra.isNull();
    return false;
}

namespace
{
template <class L> qsizetype IndiceDi(const L &v, const QString &nome)
{
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v[i].nome == nome) return i;
    return -1;
}
} // namespace

QWidget *Finestre::costruisci(const QString &nome)
{
    qsizetype k = IndiceDi(voci(), nome);
    if (k < 0) return nullptr;
    // The windows built in order that come before this one first.
    while (voci()[k].inOrdine) {
        // Each pass builds the earliest in-order entry before k that is still unbuilt. That build
        // clears its function, so the loop ends. The index is looked up again because the build
        // may add, move or drop entries.
        qsizetype prima = -1;
        for (qsizetype i = 0; i < k && prima < 0; ++i)
            if (voci()[i].inOrdine && voci()[i].crea) prima = i;
        if (prima < 0) break;
        costruisci(voci()[prima].nome);
        k = IndiceDi(voci(), nome);
        if (k < 0) return nullptr;
    }
    Voce &voce = voci()[k];
    if (!voce.crea) return voce.finestra.data();
    // Built once; the constructor may look up other names and so build or add entries.
    const std::function<QWidget *()> crea = std::move(voce.crea);
    voce.crea = nullptr;
    // crea was cleared before this call, so a lookup of this same name during construction gets
    // the still-null pointer instead of recursing.
    QWidget *w = crea();
    if (w) w->setObjectName(nome);
    k = IndiceDi(voci(), nome);
    // The window is kept only if the entry is still the one emptied above, with no window and no
    // function.
    if (k >= 0 && !voci()[k].finestra && !voci()[k].crea) {
        voci()[k].finestra = w;
        voci()[k].possiede = true;
        return w;
    }
    // Registered again meanwhile: the newer entry stands.
    delete w;
    return trova(nome);
}

bool Finestre::costruisciProssima()
{
    // The first in-order entry that still holds its creation function.
    const auto prossima = [] {
        for (const Voce &x : voci())
            if (x.inOrdine && x.crea) return x.nome;
        return QString();
    };
    const QString nome = prossima();
    if (nome.isNull()) return false;
    costruisci(nome);
    // Returns whether another entry remains, so a caller can loop until this returns false.
    return !prossima().isNull();
}

QWidget *Finestre::trova(const QString &nome)
{
    const qsizetype i = IndiceDi(voci(), nome);
    if (i < 0) return nullptr;
    return voci()[i].crea ? costruisci(nome) : voci()[i].finestra.data();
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
            // The window stays alive, and if the registry owned it, distruggiTutte no longer
            // deletes it.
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
    // The list is swapped out first, so the registry is already empty while windows are deleted.
    // Going in reverse removes later windows before earlier ones. A window already destroyed by an
    // earlier deletion reads as null through its guarded pointer and is skipped.
    v.swap(voci());
    for (qsizetype i = v.size() - 1; i >= 0; --i)
        if (v[i].possiede && v[i].finestra) delete v[i].finestra.data();
}
