#include "common/Giacenze.h"

#include "common/ArchivioSchede.h"
#include "common/Numeri.h"
#include "common/Testo.h"
#include "common/Tracciati.h"

#include <cmath>

namespace
{
const QString kZeroImporto = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

QString Predefinito(const QString &testo, const QString &seVuoto)
{
    return Rifila(testo).isEmpty() ? seVuoto : testo;
}

// Reads one price text; false, naming its field and keeping the card's texts, when it is not
// a number.
bool Leggi(const QString &testo, const char *campo, double &valore, CalcoloPrezzi &esito,
           const PrezziArticolo &originali)
{
    if (LeggiNumero(testo, valore)) return true;
    esito = {CalcoloPrezzi::Illeggibile, QString::fromLatin1(campo), originali};
    return false;
}

CalcoloPrezzi NonValidi()
{
    return {CalcoloPrezzi::ValoriNonValidi, QString(), {kZeroImporto, kZero, kZeroImporto}};
}

QString Centesimi(double valore)
{
    return NormalizzaImporto(NumeroInTesto(valore), 2, kZeroImporto, kZeroImporto);
}
} // namespace

QString ValoreGiacenza(const QString &costo, const QString &giacenza)
{
    const QString c = Rifila(costo).isEmpty() ? kZeroImporto : costo;
    const QString g = Rifila(giacenza).isEmpty() ? QStringLiteral("0") : giacenza;
    double vc = 0, vg = 0;
    if (!LeggiNumero(c, vc) || !LeggiNumero(g, vg)) return kZeroImporto;
    const double valore = vc * vg;
    if (!std::isfinite(valore)) return kZeroImporto;
    return Centesimi(valore);
}

CalcoloPrezzi PrezzoConIva(const PrezziArticolo &p)
{
    CalcoloPrezzi esito{CalcoloPrezzi::Fatto, QString(), p};
    PrezziArticolo &r = esito.prezzi;
    r.prezzo = Predefinito(p.prezzo, kZeroImporto);
    r.percIva = Predefinito(p.percIva, kZero);
    r.prezzoConIva = Predefinito(p.prezzoConIva, kZeroImporto);
    // The price with VAT is replaced, but a text there that is not a number still stops it.
    double prezzo = 0, aliquota = 0, vecchio = 0;
    if (!Leggi(r.prezzo, "Prezzo", prezzo, esito, p) ||
        !Leggi(r.percIva, "PercIva", aliquota, esito, p) ||
        !Leggi(r.prezzoConIva, "Prezzo_con_Iva", vecchio, esito, p))
        return esito;
    const double imposta = prezzo * aliquota / 100;
    const double conIva = prezzo + imposta;
    if (!std::isfinite(conIva)) return NonValidi();
    r.prezzoConIva = Centesimi(conIva);
    return esito;
}

CalcoloPrezzi ScorporoIva(const PrezziArticolo &p)
{
    CalcoloPrezzi esito{CalcoloPrezzi::Fatto, QString(), p};
    PrezziArticolo &r = esito.prezzi;
    r.percIva = Predefinito(p.percIva, kZero);
    r.prezzoConIva = Predefinito(p.prezzoConIva, kZeroImporto);
    double aliquota = 0, conIva = 0;
    if (!Leggi(r.percIva, "PercIva", aliquota, esito, p) ||
        !Leggi(r.prezzoConIva, "Prezzo_con_Iva", conIva, esito, p))
        return esito;
    // A rate of -100 divides by zero, however it is written ("-100,00", "-1E2").
    if (aliquota == -100) return NonValidi();
    const double prezzo = conIva * 100 / (aliquota + 100);
    if (!std::isfinite(prezzo)) return NonValidi();
    r.prezzo = Centesimi(prezzo);
    r.percIva = NumeroInTesto(aliquota);
    return esito;
}

EsitoPrelievo PrelevaGiacenza(const QString &percorso, qint64 posizione, const QString &quantita,
                              const std::function<bool(const Scheda &)> &verifica, Scheda *articolo)
{
    // The quantity first: a wrong one is the user's to mend, whatever the file holds.
    double q = 0;
    if (!LeggiNumero(quantita, q)) return EsitoPrelievo::QuantitaIlleggibile;
    if (q < 0) return EsitoPrelievo::QuantitaNegativa;

    const Tracciato &t = TArticolo();
    ArchivioSchede a(percorso, t.dimensione());
    if (!a.apri(ArchivioSchede::Modo::LetturaScrittura)) return EsitoPrelievo::ErroreArchivio;
    // The check and the rewrite under one lock: a draw from another workstation lands either
    // before the read or after the write, never between them, so both draws count.
    if (!a.blocca()) return EsitoPrelievo::ErroreArchivio;
    const qint64 conta = a.conta();
    if (conta < 0) return EsitoPrelievo::ErroreArchivio;
    if (posizione < 1 || posizione > conta) return EsitoPrelievo::SchedaCambiata;
    QByteArray dati;
    if (!a.leggi(posizione, dati)) return EsitoPrelievo::ErroreArchivio;
    Scheda s(t, dati);
    if (verifica && !verifica(s)) return EsitoPrelievo::SchedaCambiata;

    double g = 0;
    if (!LeggiNumero(s.testo(QStringLiteral("Giacenza")), g))
        return EsitoPrelievo::GiacenzaIlleggibile;
    if (q > g) return EsitoPrelievo::GiacenzaInsufficiente;

    const long double nuova = static_cast<long double>(g) - static_cast<long double>(q);
    const QString giacenza = NumeroInTesto(double(nuova));
    const QString valore = ValoreGiacenza(s.testo(QStringLiteral("Costo")), giacenza);
    // Storing a number longer than its field would cut it (an exponent form would lose its
    // exponent) and change the stock or the value without a word.
    const int iGiacenza = t.indice(QStringLiteral("Giacenza"));
    const int iValore = t.indice(QStringLiteral("Valore"));
    if (giacenza.size() > t.campo(iGiacenza).capacita || valore.size() > t.campo(iValore).capacita)
        return EsitoPrelievo::RisultatoTroppoLungo;
    s.imposta(iGiacenza, giacenza);
    s.imposta(iValore, valore);
    if (!a.scrivi(posizione, s.dati())) return EsitoPrelievo::ErroreArchivio;
    a.chiudi();
    if (articolo) *articolo = s;
    return EsitoPrelievo::Fatto;
}
