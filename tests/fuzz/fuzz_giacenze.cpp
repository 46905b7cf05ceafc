// The stock draw-down on a damaged article archive: whatever the record holds, a refused
// draw-down leaves every byte of the file as it was, and a done one changes only the stock
// and the value of the chosen record, to the stock less the quantity and its value.
#include "Ingresso.h"

#include "common/Giacenze.h"
#include "common/Numeri.h"
#include "common/Tracciati.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace
{
QString cartella()
{
    // tmpfs when there is one: a file per input is written.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                       : QDir::tempPath() + "/fuzz-XXXXXX");
    return dir.path();
}

// A number's text most of the time, any text otherwise.
QString Valore(Ingresso &in)
{
    return in.flag() ? NumeroInTesto(in.reale()) : in.testo(24);
}

QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t n)
{
    static const QString percorso = cartella() + QStringLiteral("/Magazzino.pro");
    const Tracciato &t = TArticolo();
    static const int iGiacenza = t.indice(QStringLiteral("Giacenza"));
    static const int iValore = t.indice(QStringLiteral("Valore"));
    const int dimensione = t.dimensione();

    Ingresso in(dati, n);
    const int schede = in.intero(0, 2);
    const int coda = in.intero(0, 8);
    const qint64 posizione = in.intero<qint64>(0, 3);
    const bool stessoArticolo = in.intero(0, 7) != 0;
    const QString quantita = Valore(in);
    const bool giacenza = in.flag(), costo = in.flag(), lunghezzaGuasta = in.flag();
    const QString testoGiacenza = giacenza ? Valore(in) : QString();
    const QString testoCosto = costo ? Valore(in) : QString();
    const int lunghezza = in.intero(0, 255);
    const QByteArray grezzi = in.resto();

    // Each record: the fuzzer's bytes over its whole length, then the stock and cost texts,
    // then maybe a length byte no store would write.
    QByteArray file;
    for (int k = 0; k < schede; ++k) {
        QByteArray b;
        while (!grezzi.isEmpty() && b.size() < dimensione)
            b += grezzi;
        b.resize(dimensione, '\0');
        Scheda s(t, b);
        if (giacenza) s.imposta(iGiacenza, testoGiacenza);
        if (costo) s.imposta(QStringLiteral("Costo"), testoCosto);
        if (lunghezzaGuasta) s.dati()[t.offset(iGiacenza)] = char(quint8(lunghezza));
        file += s.dati();
    }
    file += QByteArray(coda, '\x7f');
    {
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(file);
    }

    Scheda articolo(t);
    const EsitoPrelievo esito = PrelevaGiacenza(
        percorso, posizione, quantita, [&](const Scheda &) { return stessoArticolo; }, &articolo);
    const QByteArray dopo = Leggi(percorso);
    if (esito != EsitoPrelievo::Fatto) {
        VERIFICA(dopo == file);
        return 0;
    }
    VERIFICA(posizione >= 1 && posizione <= schede && stessoArticolo);
    VERIFICA(dopo.size() == file.size());
    const qsizetype inizio = (posizione - 1) * dimensione;
    VERIFICA(dopo.left(inizio) == file.left(inizio));
    VERIFICA(dopo.mid(inizio + dimensione) == file.mid(inizio + dimensione));
    const QByteArray prima = file.mid(inizio, dimensione), scritto = dopo.mid(inizio, dimensione);
    VERIFICA(articolo.dati() == scritto);

    // Every field but the stock and the value keeps its bytes, as far as loading reads them.
    const Scheda vecchia(t, prima);
    for (int i = 0; i < t.numeroCampi(); ++i)
        if (i != iGiacenza && i != iValore) VERIFICA(articolo.testo(i) == vecchia.testo(i));
    double g = 0, q = 0, nuova = 0;
    VERIFICA(LeggiNumero(vecchia.testo(iGiacenza), g) && LeggiNumero(quantita, q));
    VERIFICA(LeggiNumero(articolo.testo(iGiacenza), nuova));
    VERIFICA(q >= 0 && q <= g && nuova <= g);
    VERIFICA(std::fabs(nuova - (g - q)) <= std::fabs(g) * 1e-12 + 1e-300);
    // A stored stock and value are whole: a result longer than its field is refused.
    VERIFICA(articolo.testo(iGiacenza) == NumeroInTesto(nuova));
    VERIFICA(articolo.testo(iValore) ==
             ValoreGiacenza(articolo.testo(QStringLiteral("Costo")), articolo.testo(iGiacenza)));
    return 0;
}
