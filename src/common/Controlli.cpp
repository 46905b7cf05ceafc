/*
 * Runs the check-digit tests behind the tax code, VAT number, payment card and IBAN dialogs. Each
 * Controlla* function first normalises the field text by upper-casing or trimming it. It then
 * tests the length, or for cards only emptiness, and hands the text to a predicate that works only
 * on that normalised form. The VAT path also looks up an office name in a constant table. The card
 * path maps the leading digits to a family name once Luhn passes. No state is kept between calls.
 */
#include "common/Controlli.h"

#include "common/Testo.h"

namespace
{

// Only ASCII 0-9 count; other Unicode digits are treated like any other non-digit.
bool Cifra(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Only ASCII upper case counts, so callers upper-case the text before any test that uses this.
bool Lettera(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}

// Tax code, odd positions: value of 0..9 and of A..Z (a digit counts like the letter at its
// place, 0 like A).
constexpr int kDispariCifre[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr int kDispariLettere[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                     20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

struct Ufficio {
    const char16_t *codice;
    const char16_t *nome;
};

constexpr Ufficio kUfficiIva[] = {
    {u"001", u"Torino"},
    {u"002", u"Vercelli"},
    {u"003", u"Novara"},
    {u"004", u"Cuneo"},
    {u"005", u"Asti"},
    {u"006", u"Alessandria"},
    {u"007", u"Aosta"},
    {u"008", u"Imperia"},
    {u"009", u"Savona"},
    {u"010", u"Genova 1"},
    {u"011", u"La Spezia"},
    {u"012", u"Varese"},
    {u"013", u"Como"},
    {u"014", u"Sondrio"},
    {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"},
    {u"018", u"Pavia"},
    {u"019", u"Cremona"},
    {u"020", u"Mantova"},
    {u"021", u"Bolzano"},
    {u"022", u"Trento"},
    {u"023", u"Verona"},
    {u"024", u"Vicenza"},
    {u"025", u"Belluno"},
    {u"026", u"Treviso"},
    {u"027", u"Venezia"},
    {u"028", u"Padova"},
    {u"029", u"Rovigo"},
    {u"030", u"Udine"},
    {u"031", u"Gorizia"},
    {u"032", u"Trieste"},
    {u"033", u"Piacenza"},
    {u"034", u"Parma"},
    {u"035", u"Reggio Emilia"},
    {u"036", u"Modena"},
    {u"037", u"Bologna 1"},
    {u"038", u"Ferrara"},
    {u"039", u"Ravenna"},
    {u"040", u"Forlì"},
    {u"041", u"Pesaro"},
    {u"042", u"Ancona"},
    {u"043", u"Macerata"},
    {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},
    {u"047", u"Pistoia"},
    {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},
    {u"050", u"Pisa"},
    {u"051", u"Arezzo"},
    {u"052", u"Siena"},
    {u"053", u"Grosseto"},
    {u"054", u"Perugia"},
    {u"055", u"Terni"},
    {u"056", u"Viterbo"},
    {u"057", u"Rieti"},
    {u"058", u"Roma 1"},
    {u"059", u"Latina"},
    {u"060", u"Frosinone"},
    {u"061", u"Caserta"},
    {u"062", u"Benevento"},
    {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},
    {u"065", u"Salerno"},
    {u"066", u"Aquila"},
    {u"067", u"Teramo"},
    {u"068", u"Pescara"},
    {u"069", u"Chieti"},
    {u"070", u"Campobasso"},
    {u"071", u"Foggia"},
    {u"072", u"Bari"},
    {u"073", u"Taranto"},
    {u"074", u"Brindisi"},
    {u"075", u"Lecce"},
    {u"076", u"Potenza"},
    {u"077", u"Matera"},
    {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},
    {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"},
    {u"082", u"Palermo"},
    {u"083", u"Messina"},
    {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},
    {u"086", u"Enna"},
    {u"087", u"Catania"},
    {u"088", u"Ragusa"},
    {u"089", u"Siracusa"},
    {u"090", u"Sassari"},
    {u"091", u"Nuoro"},
    {u"092", u"Cagliari"},
    {u"093", u"Pordenone"},
    {u"094", u"Isernia"},
    {u"095", u"Oristano"},
    {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"},
    {u"098", u"Brescia 2"},
    {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"},
    {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},
    {u"121", u"Napoli 2"},
};

QString Famiglia(int primaCifra, const QString &rifilato)
{
    // primaCifra is the first collected digit from TipoCarta; any value but 3 to 6 gives an empty
    // name, which ControllaCarta turns into Errata.
    switch (primaCifra) {
    case 3: {
        // The second character decides among the families that start with 3; it is read
        // from the text as typed, not from the collected digits.
        const QString due = rifilato.left(2);
        if (due == u"30" || due == u"36" || due == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (due == u"34" || due == u"37") return QStringLiteral("American Express");
        if (due == u"31" || due == u"33" || due == u"35") return QStringLiteral("JCB");
        return QString();
    }
    case 4:
        return QStringLiteral("Visa");
    case 5:
        return QStringLiteral("MasterCard");
    case 6:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

} // namespace

// --- Tax code ---

bool CodiceFiscaleValido(const QString &codice)
{
    if (codice.size() != 16) return false;
    int somma = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = codice.at(i);
        int valore;
        const bool dispari = i % 2 == 0; // positions count from 1
        if (Cifra(c)) {
            const int n = c.unicode() - u'0';
            valore = dispari ? kDispariCifre[n] : n;
        } else if (Lettera(c)) {
            const int n = c.unicode() - u'A';
            valore = dispari ? kDispariLettere[n] : n;
        } else {
            return false;
        }
        somma += valore;
    }
    // The sum modulo 26 picks the letter: a sum of 27 gives 27 % 26 = 1, so the 16th character
    // must be 'B'.
    return codice.at(15) == QChar(u'A' + somma % 26);
}

EsitoCodiceFiscale ControllaCodiceFiscale(const QString &testo)
{
    const QString codice = Maiuscolo(testo);
    // Upper-casing only touches a-z, so the length seen here is the length that was typed.
    if (codice.size() != 16) return EsitoCodiceFiscale::LunghezzaErrata;
    return CodiceFiscaleValido(codice) ? EsitoCodiceFiscale::Valido : EsitoCodiceFiscale::Errato;
}

// --- VAT number ---

bool PartitaIvaValida(const QString &numero)
{
    if (numero.size() != 11) return false;
    int somma = 0;
    // All eleven characters, check digit included, must be digits before any sum, so "1234567890X"
    // is false rather than giving 'X' a value.
    for (int i = 0; i < 11; ++i)
        if (!Cifra(numero.at(i))) return false;
    for (int i = 0; i < 10; ++i) {
        const int n = numero.at(i).unicode() - u'0';
        if (i % 2 == 0) {
            somma += n;
        } else {
            const int doppio = 2 * n;
            // A doubled digit adds the sum of its two digits: 7 gives 14, which adds 1 + 4 = 5.
            somma += doppio / 10 + doppio % 10;
        }
    }
    // The check digit tops the sum up to a multiple of ten: a sum of 23 needs 7, and a sum of 30
    // needs 0 thanks to the outer % 10.
    return numero.at(10).unicode() - u'0' == (10 - somma % 10) % 10;
}

QString UfficioIva(const QString &codice)
{
    // Linear scan of the table; the first entry whose code equals the text gives the name.
    for (const Ufficio &u : kUfficiIva)
        if (codice == QStringView(u.codice)) return QString::fromUtf16(u.nome);
    return QString();
}

EsitoPartitaIva ControllaPartitaIva(const QString &testo)
{
    EsitoPartitaIva esito;
    const QString numero = Maiuscolo(testo);
    // Returned untouched, the result keeps its default LunghezzaErrata verdict and empty office
    // fields.
    if (numero.size() != 11) return esito;
    if (!PartitaIvaValida(numero)) {
        esito.verdetto = EsitoPartitaIva::Errata;
        return esito;
    }
    esito.verdetto = EsitoPartitaIva::Valida;
    // The office is read only for a valid number; a code not in the table leaves ufficio empty
    // while the verdict stays Valida.
    esito.codiceUfficio = Estrai(numero, 8, 3);
    esito.ufficio = UfficioIva(esito.codiceUfficio);
    return esito;
}

// --- Payment card ---

QString CifreCarta(const QString &testo)
{
    QString cifre;
    // Blanks and dashes use up the 20-character window too, so digits typed after the 20th
    // character are never collected.
    for (QChar c : QStringView(testo).left(20))
        if (Cifra(c)) cifre += c;
    return cifre;
}

bool LuhnValido(const QString &cifre)
{
    if (cifre.isEmpty()) return false;
    int somma = 0;
    // Doubling starts at the second-last digit and alternates leftwards; the check digit itself is
    // only compared at the end.
    bool raddoppia = true; // the digit just left of the check digit is doubled
    for (qsizetype i = cifre.size() - 2; i >= 0; --i) {
        int n = cifre.at(i).unicode() - u'0';
        if (raddoppia) {
            n *= 2;
            // Subtracting 9 equals summing the two digits of the product: 8 doubles to 16, and 16
            // - 9 = 7 = 1 + 6.
            if (n > 9) n -= 9;
        }
        somma += n;
        raddoppia = !raddoppia;
    }
    // A single digit leaves the sum at 0, so "0" passes and any other lone digit fails.
    return cifre.back().unicode() - u'0' == (10 - somma % 10) % 10;
}

int TipoCarta(const QString &testo)
{
    const QString cifre = CifreCarta(testo);
    if (!LuhnValido(cifre)) return -1;
    // front() is reached only after LuhnValido has rejected empty input, so at least one digit
    // exists.
    return cifre.front().unicode() - u'0';
}

EsitoCarta ControllaCarta(const QString &testo)
{
    EsitoCarta esito;
    esito.numero = Rifila(testo);
    if (esito.numero.isEmpty()) return esito;
    // The field trims while typing, so its text and the trimmed text are one and the same;
    // reading the digits from the trimmed text keeps a stray leading blank out of the
    // 20-character window.
    const int tipo = TipoCarta(esito.numero);
    if (tipo < 0) {
        esito.verdetto = EsitoCarta::Errata;
        return esito;
    }
    esito.famiglia = Famiglia(tipo, esito.numero);
    // An empty family after a 3 means an unlisted second character, told apart from the other
    // first digits, which are plain errors.
    if (!esito.famiglia.isEmpty())
        esito.verdetto = EsitoCarta::Valida;
    else if (tipo == 3)
        esito.verdetto = EsitoCarta::FamigliaIgnota;
    else
        esito.verdetto = EsitoCarta::Errata;
    return esito;
}

// --- IBAN ---

QString LettereIban(const QString &testo)
{
    QString r;
    // Each letter grows into two digits, so twice the input length is the most the result can
    // need.
    r.reserve(testo.size() * 2);
    for (QChar c : testo) {
        if (Lettera(c))
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

int ResiduoIban(const QString &testo)
{
    QString s = testo;
    const qsizetype iban = s.indexOf(u"IBAN");
    // Only the first occurrence of "IBAN" is removed.
    if (iban >= 0) s.remove(iban, 4);
    // The country code and check digits go to the end before letters become numbers: "IT60X..."
    // becomes "X...IT60", and the two letters of IT become 18 and 29.
    s = LettereIban(s.mid(4) + s.left(4));

    // Pieces of at most 9 digits keep every intermediate value below 10^9.
    int resto = 0;
    qsizetype pos = 0;
    bool primo = true;
    while (pos < s.size()) {
        // After the first piece the previous remainder, at most two digits, leads the next piece:
        // a remainder of 45 leaves room for 7 new digits, so a piece never exceeds nine digits.
        QString pezzoTesto = primo ? QString() : QString::number(resto);
        const qsizetype presi = 9 - pezzoTesto.size();
        pezzoTesto += QStringView(s).mid(pos, presi);
        long long pezzo = 0;
        for (QChar c : pezzoTesto) {
            // A leftover non-digit ends with 0, which IbanValido rejects because only a remainder
            // of 1 passes.
            if (!Cifra(c)) return 0;
            pezzo = pezzo * 10 + (c.unicode() - u'0');
        }
        resto = static_cast<int>(pezzo % 97);
        pos += presi;
        primo = false;
    }
    return resto;
}

bool IbanValido(const QString &testo)
{
    QString s = testo;
    s.remove(u' ');
    // Blanks are removed before the remainder is computed, so grouped and ungrouped entry give the
    // same result.
    return ResiduoIban(Maiuscolo(s)) == 1;
}

EsitoIban ControllaIban(const QString &testo)
{
    const QString rifilato = Rifila(testo);
    // The length test counts the inner blanks of the trimmed text, while the remainder is computed
    // only after IbanValido removes them.
    if (rifilato.size() != 27) return EsitoIban::LunghezzaErrata;
    return IbanValido(rifilato) ? EsitoIban::Valido : EsitoIban::Errato;
}
