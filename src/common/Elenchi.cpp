#include "common/Elenchi.h"

#include "common/Ambiente.h"
#include "common/ArchivioSchede.h"
#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "common/Win1252.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

QString Colonna(const QString &testo, int larghezza)
{
    QString t = Rifila(testo);
    if (t.size() >= larghezza) return t.left(larghezza);
    t.append(QString(larghezza - t.size(), u' '));
    return t;
}

void AggiungiColonna(QString &riga, const QString &testo, int larghezza)
{
    qsizetype a = 0, b = testo.size();
    while (a < b && testo.at(a).unicode() <= 0x20)
        ++a;
    while (b > a && testo.at(b - 1).unicode() <= 0x20)
        --b;
    const qsizetype n = qMin<qsizetype>(b - a, qMax(0, larghezza));
    riga.append(testo.constData() + a, n);
    riga.resize(riga.size() + qMax(0, larghezza) - n, u' ');
}

QString Unisci(const QString &a, const QString &b)
{
    return Rifila(a) + u' ' + Rifila(b);
}

namespace
{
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
    const auto quattro = [](const QChar *p) {
        quint64 x;
        std::memcpy(&x, p, sizeof x);
        return x;
    };
    qsizetype i = 0;
    while (i < n) {
        // Code units that are equal stay equal once folded: list lines share long stretches
        // (padding, labels), skipped four units at a time.
        while (i + 4 <= n && quattro(pa + i) == quattro(pb + i))
            i += 4;
        for (const qsizetype fine = qMin(n, i + 4); i < fine; ++i) {
            const char16_t ca = piega(pa[i].unicode()), cb = piega(pb[i].unicode());
            if (ca != cb) return ca < cb ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace
{
// Four characters of a line from da, folded, as one number that orders like them (a shorter
// text fills with zeros, which sorts it first, as ConfrontaRighe does).
quint64 Chiave(const QChar *p, qsizetype n, qsizetype da)
{
    quint64 k = 0;
    for (qsizetype i = da; i < da + 4; ++i)
        k = (k << 16) | (i < n ? piega(p[i].unicode()) : 0);
    return k;
}

// A line in the sort: sixteen of its characters as four keys, its place in the input and its
// length, so the sort reads a line's text only to take its keys.
using Voce = SpazioOrdine::Voce;

constexpr qsizetype kCaratteriChiave = 16;
// Beyond this many shared characters a group is settled by whole comparison: the recursion
// stays shallow whatever the lines.
constexpr qsizetype kPrefissoMassimo = 1024;
// How many lines ahead the sort asks for the memory it will read: each line's text lies in its
// own block, and waiting for them one at a time is most of the sort's time.
constexpr size_t kAnticipo = 16;

inline void Anticipa(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    Q_UNUSED(p);
#endif
}

void Chiavi(Voce &v, const QString &t, qsizetype da)
{
    const QChar *p = t.constData();
    const qsizetype n = t.size();
    for (int j = 0; j < 4; ++j)
        v.k[j] = Chiave(p, n, da + 4 * j);
}

bool ChiaviUguali(const Voce &x, const Voce &y)
{
    return x.k[0] == y.k[0] && x.k[1] == y.k[1] && x.k[2] == y.k[2] && x.k[3] == y.k[3];
}

// A stretch of the sort, voci[inizio, fine), whose lines agree (folded) on their first
// characters.
struct Gruppo {
    size_t inizio, fine;
};

// Sorts voci: by the keys of each line's first sixteen characters, then each group of lines
// that agree on them by the next sixteen, and so on; equal lines by their place in the input.
// This is the order of a stable sort by ConfrontaRighe, but a line's text is read only to
// take its keys, and only the lines that share a prefix are read again. A group in which a
// line ends within the keys is settled by whole comparison.
void Ordina(std::vector<Voce> &voci, std::vector<size_t> &posti, const QVector<RigaElenco> &righe)
{
    std::vector<Gruppo> gruppi{{0, voci.size()}}, seguenti;
    for (qsizetype da = 0; !gruppi.empty(); da += kCaratteriChiave) {
        if (da > 0) {
            // The next keys of every line still in a group, asking ahead for the lines'
            // memory across the groups: most groups hold two or three lines.
            posti.clear();
            for (const Gruppo &g : gruppi)
                for (size_t i = g.inizio; i < g.fine; ++i)
                    posti.push_back(i);
            const size_t n = posti.size();
            for (size_t j = 0; j < n; ++j) {
                if (j + kAnticipo < n) Anticipa(&righe.at(voci[posti[j + kAnticipo]].indice));
                if (j + kAnticipo / 2 < n)
                    Anticipa(righe.at(voci[posti[j + kAnticipo / 2]].indice).testo.constData() +
                             da);
                Voce &v = voci[posti[j]];
                Chiavi(v, righe.at(v.indice).testo, da);
            }
        }
        seguenti.clear();
        for (const Gruppo &g : gruppi) {
            const auto inizio = voci.begin() + qsizetype(g.inizio);
            std::sort(inizio, voci.begin() + qsizetype(g.fine), [](const Voce &x, const Voce &y) {
                for (int j = 0; j < 4; ++j)
                    if (x.k[j] != y.k[j]) return x.k[j] < y.k[j];
                return x.indice < y.indice;
            });
            for (size_t r = g.inizio; r < g.fine;) {
                size_t s = r + 1;
                while (s < g.fine && ChiaviUguali(voci[r], voci[s]))
                    ++s;
                if (s - r > 1) {
                    bool lunghe = da + kCaratteriChiave < kPrefissoMassimo;
                    for (size_t i = r; i < s && lunghe; ++i)
                        lunghe = voci[i].lunghezza >= da + kCaratteriChiave;
                    if (lunghe)
                        seguenti.push_back({r, s});
                    else
                        std::sort(voci.begin() + qsizetype(r), voci.begin() + qsizetype(s),
                                  [&](const Voce &x, const Voce &y) {
                                      const int c = ConfrontaRighe(righe.at(x.indice).testo,
                                                                   righe.at(y.indice).testo);
                                      return c != 0 ? c < 0 : x.indice < y.indice;
                                  });
                }
                r = s;
            }
        }
        gruppi.swap(seguenti);
    }
}
} // namespace

void OrdinaRighe(QVector<RigaElenco> &righe)
{
    SpazioOrdine spazio;
    OrdinaRighe(righe, spazio);
}

void OrdinaRighe(QVector<RigaElenco> &righe, SpazioOrdine &spazio)
{
    // Lists hold far fewer lines than 2^32.
    const size_t n = size_t(righe.size());
    std::vector<Voce> &voci = spazio.voci;
    voci.clear();
    voci.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (i + kAnticipo < n) Anticipa(righe.at(qsizetype(i + kAnticipo)).testo.constData());
        const QString &t = righe.at(qsizetype(i)).testo;
        Voce v;
        v.indice = quint32(i);
        v.lunghezza = quint32(qMin<qsizetype>(t.size(), std::numeric_limits<quint32>::max()));
        Chiavi(v, t, 0);
        voci.push_back(v);
    }
    Ordina(voci, spazio.posti, righe);
    // The lines gathered in their new order into the reused room, asking ahead for each, then
    // moved back in one sweep: following the cycles of the order in place would wait for
    // every line in turn.
    std::vector<RigaElenco> &ordinate = spazio.righe;
    if (ordinate.size() < n) ordinate.resize(n);
    RigaElenco *r = righe.data();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAnticipo < n) Anticipa(&r[voci[i + kAnticipo].indice]);
        ordinate[i] = std::move(r[voci[i].indice]);
    }
    for (size_t i = 0; i < n; ++i)
        r[i] = std::move(ordinate[i]);
}

void RilasciaRighe(QVector<RigaElenco> &righe, SpazioOrdine &spazio)
{
    const size_t n = size_t(righe.size());
    if (spazio.voci.size() != n) {
        righe.clear();
        return;
    }
    // Row by row in the order the lines came in, which is the order they were made in: the
    // allocator then merges their blocks back into one as they go, where rows in sorted order
    // would leave a scattered free list that the next fill pays to search.
    std::vector<size_t> &ordine = spazio.posti;
    ordine.resize(n);
    for (size_t r = 0; r < n; ++r)
        ordine[qMin<size_t>(spazio.voci[r].indice, n - 1)] = r;
    RigaElenco *r = righe.data();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAnticipo < n) Anticipa(&r[ordine[i + kAnticipo]]);
        if (i + kAnticipo / 2 < n) Anticipa(r[ordine[i + kAnticipo / 2]].testo.data_ptr().d_ptr());
        r[ordine[i]].testo = QString();
    }
    spazio.voci.clear();
    righe.clear();
}

QString ArchivioElenco::Percorso() const
{
    return percorso ? percorso() : PercorsoProgramma(file);
}

ScansioneArchivio ScorriArchivio(const QString &percorso, int dimensioneRecord,
                                 const std::function<bool(qint64, const char *)> &visita)
{
    ScansioneArchivio esito;
    const bool esisteva = QFileInfo::exists(percorso);
    ArchivioSchede archivio(percorso, dimensioneRecord);
    if (!archivio.apri(ArchivioSchede::Modo::Lettura)) {
        // A missing archive that cannot be created has nothing to show; an existing one that
        // cannot be opened hides all its records.
        esito.inaccessibile = esisteva;
        return esito;
    }
    esito.aperto = true;
    qint64 rifiutate = 0;
    esito.illeggibili = archivio.scorriTutte([&](qint64 posizione, const char *record) {
        bool ok = false;
        try {
            ok = visita(posizione, record);
        } catch (...) {
            // Counted with the unreadable records, told once by the caller.
        }
        if (!ok) ++rifiutate;
    });
    esito.illeggibili += rifiutate;
    return esito;
}

ScansioneArchivio ScorriSchede(const ArchivioElenco &archivio,
                               const std::function<bool(const Scheda &, qint64)> &visita)
{
    if (!archivio.tracciato) return {};
    const Tracciato &t = *archivio.tracciato;
    Scheda s(t);
    return ScorriArchivio(archivio.Percorso(), t.dimensione(),
                          [&](qint64 posizione, const char *record) {
                              // A reused card: no allocation per record.
                              std::memcpy(s.dati().data(), record, size_t(t.dimensione()));
                              return visita(s, posizione);
                          });
}

ElencoLetto LeggiElenco(const ArchivioElenco &archivio,
                        const std::function<Condizione(const Scheda &)> &condizione)
{
    ElencoLetto esito;
    esito.scansione = ScorriSchede(archivio, [&](const Scheda &s, qint64 posizione) {
        switch (condizione ? condizione(s) : Condizione::Si) {
        case Condizione::Si:
            esito.righe.append({archivio.riga ? archivio.riga(s) : QString(), posizione});
            return true;
        case Condizione::No:
            return true;
        case Condizione::Illeggibile:
            break;
        }
        return false;
    });
    return esito;
}

bool CriterioCorrisponde(const QString &campo, const QString &criterio)
{
    if (criterio.isEmpty()) return false;
    const qsizetype m = criterio.size(), n = campo.size();
    if (m > n) return false;
    const QChar *f = campo.constData(), *k = criterio.constData();
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && minuscola(f[i + j].unicode()) == minuscola(k[j].unicode()))
            ++j;
        if (j == m) return true;
    }
    return false;
}

bool RecordCorrisponde(const QStringList &campi, const QStringList &criteri)
{
    for (qsizetype i = 0; i < criteri.size() && i < campi.size(); ++i) {
        if (Rifila(criteri[i]).isEmpty()) continue;
        if (!CriterioCorrisponde(campi[i], criteri[i])) return false;
    }
    return true;
}

namespace
{
// A stored field's bytes as loading trims them, not decoded; empty for an unknown name. The
// field's index is looked up once per layout and name: a list line is built for every record
// of an archive, and each piece is decoded straight into it.
// Two names alike, without a call: field names are a few characters long.
bool StessoNome(const QString &a, const QString &b)
{
    const qsizetype n = a.size();
    if (n != b.size()) return false;
    const QChar *pa = a.constData(), *pb = b.constData();
    if (pa == pb) return true;
    for (qsizetype i = 0; i < n; ++i)
        if (pa[i] != pb[i]) return false;
    return true;
}

QByteArrayView Pezzo(const Scheda &s, const QString &nome)
{
    struct Voce {
        const Tracciato *tracciato;
        QString nome;
        int indice;
    };
    static thread_local QVector<Voce> indici;
    const Tracciato *t = &s.tracciato();
    // The names are literals: the same name comes with the same text, found without
    // comparing it.
    const bool letterale = !nome.data_ptr().isMutable(); // no header: static text
    int i = -2;
    for (Voce &v : indici)
        if (v.tracciato == t &&
            (letterale && v.nome.constData() == nome.constData() ? v.nome.size() == nome.size()
                                                                 : StessoNome(v.nome, nome))) {
            // Checked, since another layout may later live at the same address.
            if (v.indice >= 0 && v.indice < t->numeroCampi() &&
                StessoNome(t->campo(v.indice).nome, nome))
                i = v.indice;
            else
                i = v.indice = t->indice(nome);
            break;
        }
    if (i == -2) {
        i = t->indice(nome);
        indici.append({t, nome, i});
    }
    if (i < 0) return {};
    return RifilaStringaCorta(s.dati().constData() + t->offset(i), t->campo(i).capacita);
}

// Pads riga with blanks from inizio to larghezza characters, or cuts it there.
void Completa(QString &riga, qsizetype inizio, int larghezza)
{
    const qsizetype fine = inizio + larghezza;
    if (riga.size() > fine)
        riga.truncate(fine);
    else
        riga.resize(fine, u' ');
}

// A whole field: one stored byte is one character.
void Accoda(QString &riga, QByteArrayView testo)
{
    AccodaWin1252(riga, testo.data(), testo.size());
}

// A padded column of a trimmed field. A combined piece is padded as a whole without
// trimming it again, so an empty surname leaves the blank in front of the first name.
void Accoda(QString &riga, QByteArrayView testo, int larghezza)
{
    const qsizetype inizio = riga.size();
    Accoda(riga, testo.first(std::min<qsizetype>(testo.size(), std::max(0, larghezza))));
    Completa(riga, inizio, larghezza);
}

// Two trimmed fields joined by one blank, padded as one column (Unisci, without the copies).
void AccodaUnite(QString &riga, QByteArrayView a, QByteArrayView b, int larghezza)
{
    const qsizetype inizio = riga.size();
    Accoda(riga, a);
    riga.append(u' ');
    Accoda(riga, b);
    Completa(riga, inizio, larghezza);
}
} // namespace

QString RigaElencoClienti(const Scheda &c, bool ricontatto)
{
    // The whole line's length is known before it is built: no spare room is kept per line.
    const QByteArrayView ultimo =
        Pezzo(c, ricontatto ? QStringLiteral("Questioni") : QStringLiteral("Note"));
    QString r;
    r.reserve(96 + ultimo.size());
    AccodaUnite(r, Pezzo(c, QStringLiteral("Cognome")), Pezzo(c, QStringLiteral("Nome")), 30);
    r.append(QLatin1String("  Tel. "));
    Accoda(r, Pezzo(c, QStringLiteral("Recapito")), 16);
    r.append(QLatin1String("  "));
    Accoda(r, Pezzo(c, QStringLiteral("Marca")), 20);
    r.append(QLatin1String("  Targa: "));
    Accoda(r, Pezzo(c, QStringLiteral("Targa")), 10);
    r.append(QLatin1String("  "));
    Accoda(r, ultimo);
    return r;
}

QString RigaElencoFornitori(const Scheda &f, bool ricontatto)
{
    const QByteArrayView ultimo =
        Pezzo(f, ricontatto ? QStringLiteral("Questioni") : QStringLiteral("Note"));
    QString r;
    r.reserve(91 + ultimo.size());
    Accoda(r, Pezzo(f, QStringLiteral("Ditta")), 30);
    r.append(QLatin1String("  "));
    Accoda(r, Pezzo(f, QStringLiteral("Titolare")), 30);
    r.append(QLatin1String("  Tel. "));
    Accoda(r, Pezzo(f, QStringLiteral("Recapito")), 20);
    r.append(QLatin1String("  "));
    Accoda(r, ultimo);
    return r;
}

QString RigaElencoArticoli(const Scheda &a)
{
    QString r;
    r.reserve(114 + 15);
    Accoda(r, Pezzo(a, QStringLiteral("Codice")), 30);
    r.append(QLatin1String("  "));
    Accoda(r, Pezzo(a, QStringLiteral("Descrizione")), 45);
    r.append(QLatin1String("  Prezzo: "));
    Accoda(r, Pezzo(a, QStringLiteral("Prezzo")), 15);
    r.append(QLatin1String("  Giacenza: "));
    Accoda(r, Pezzo(a, QStringLiteral("Giacenza")));
    return r;
}

namespace
{
// Code, make and model, cost and stock, then a last field in full.
QString RigaArticolo(const Scheda &a, QStringView costo, QStringView ultimo,
                     const QString &campoUltimo)
{
    const QByteArrayView fine = Pezzo(a, campoUltimo);
    QString r;
    r.reserve(30 + 2 + 40 + costo.size() + 12 + 12 + 12 + ultimo.size() + fine.size());
    Accoda(r, Pezzo(a, QStringLiteral("Codice")), 30);
    r.append(QLatin1String("  "));
    AccodaUnite(r, Pezzo(a, QStringLiteral("Marca")), Pezzo(a, QStringLiteral("Modello")), 40);
    r.append(costo);
    Accoda(r, Pezzo(a, QStringLiteral("Costo")), 12);
    r.append(QLatin1String("  Giacenza: "));
    Accoda(r, Pezzo(a, QStringLiteral("Giacenza")), 12);
    r.append(ultimo);
    Accoda(r, fine);
    return r;
}
} // namespace

QString RigaElencoMagazzino(const Scheda &a)
{
    return RigaArticolo(a, u"  Costo: ", u"  Note: ", QStringLiteral("Note"));
}

QString RigaElencoInventario(const Scheda &a)
{
    return RigaArticolo(a, u"  Costo: \u20ac ", u"  Valore: \u20ac ", QStringLiteral("Valore"));
}

QString RigaElencoAutomezzi(const Scheda &a)
{
    const QByteArrayView note = Pezzo(a, QStringLiteral("Note"));
    QString r;
    r.reserve(106 + note.size());
    AccodaUnite(r, Pezzo(a, QStringLiteral("Marca")), Pezzo(a, QStringLiteral("Modello")), 30);
    r.append(QLatin1String("  Targa: "));
    Accoda(r, Pezzo(a, QStringLiteral("Targa")), 12);
    r.append(QLatin1String("  "));
    Accoda(r, Pezzo(a, QStringLiteral("Conducente")), 25);
    r.append(QLatin1String("  Tel. "));
    Accoda(r, Pezzo(a, QStringLiteral("Recapito")), 15);
    r.append(QLatin1String("  "));
    Accoda(r, note);
    return r;
}
