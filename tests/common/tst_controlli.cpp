/*
 * Unit tests for the tax code, VAT number, payment card and IBAN checks declared in Controlli.h,
 * run by QtTest without a GUI. Most checks are data-driven: each slot ending in _data declares
 * typed columns and named rows, and QtTest then runs the slot of the same name once per row, where
 * QFETCH reads the row and QCOMPARE checks the verdict. Other slots sweep whole ranges: every
 * character, every three-digit office code and random digit strings. The last slot feeds oversized
 * and malformed texts to every check, which must return without crashing.
 */
#include "common/Controlli.h"

#include <QRandomGenerator>
#include <QTest>

// Real-world vectors: published example tax codes (and the omocodia variants of one of them),
// VAT numbers of Italian companies, the usual test card numbers of each network and the
// example IBANs of the national registries. Each was checked against an independent
// validator; the verdicts below follow this program's rules where those differ.

class TestControlli : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each slot ending in _data with the slot of the same name, so codiceFiscale runs
    // once per row added by codiceFiscale_data.
    void codiceFiscale_data();
    void codiceFiscale();
    void codiceFiscaleValoriDeiCaratteri();

    void partitaIva_data();
    void partitaIva();
    void ufficiIva_data();
    void ufficiIva();
    void ufficiIvaSonoCentoquattro();

    void carta_data();
    void carta();
    void cartaRipeteIlTestoRifilato();

    void iban_data();
    void iban();
    void ibanValido_data();
    void ibanValido();
    void lettereIban();
    void residuoIbanAPezziComeIlNumeroIntero();

    void testiAbnormiNonFannoDanni();
};

// --- Tax code ---

void TestControlli::codiceFiscale_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<EsitoCodiceFiscale>("esito");
    using E = EsitoCodiceFiscale;

    // In the omocodia chain each row replaces one more digit by a letter, working from the right,
    // and carries a recomputed check letter, so all must stay Valido.
    QTest::newRow("pubblicato RCCMNL83S18D969H") << "RCCMNL83S18D969H" << E::Valido;
    QTest::newRow("pubblicato RSSMRA80A01H501U") << "RSSMRA80A01H501U" << E::Valido;
    QTest::newRow("pubblicato RSSMRA85T10A562S") << "RSSMRA85T10A562S" << E::Valido;
    QTest::newRow("pubblicato MRTMTT91D08F205J") << "MRTMTT91D08F205J" << E::Valido;
    QTest::newRow("base omocodia") << "CCCFBA85D03L219P" << E::Valido;
    QTest::newRow("omocodia 1 lettera") << "CCCFBA85D03L21VE" << E::Valido;
    QTest::newRow("omocodia 2 lettere") << "CCCFBA85D03L2MVP" << E::Valido;
    QTest::newRow("omocodia 3 lettere") << "CCCFBA85D03LNMVE" << E::Valido;
    QTest::newRow("omocodia 4 lettere") << "CCCFBA85D0PLNMVA" << E::Valido;
    QTest::newRow("omocodia 5 lettere") << "CCCFBA85DLPLNMVL" << E::Valido;
    QTest::newRow("omocodia 6 lettere") << "CCCFBA8RDLPLNMVX" << E::Valido;
    QTest::newRow("omocodia completa") << "CCCFBAURDLPLNMVU" << E::Valido;
    // A digit swapped for its omocodia letter changes the sum: the old check letter fails.
    QTest::newRow("omocodia senza nuovo carattere") << "CCCFBA85D03L21VP" << E::Errato;

    // Case is ignored: lowercase and mixed-case forms of a valid code pass.
    QTest::newRow("minuscolo valido") << "rssmra80a01h501u" << E::Valido;
    QTest::newRow("misto valido") << "RssMra80A01h501u" << E::Valido;
    // A wrong check letter, a digit in the check position and two transposed digits all fail the
    // check sum.
    QTest::newRow("carattere di controllo errato") << "RSSMRA80A01H501V" << E::Errato;
    QTest::newRow("controllo cifra") << "RSSMRA80A01H5015" << E::Errato;
    QTest::newRow("due caratteri scambiati") << "RSSMRA08A01H501U" << E::Errato;

    // Length is judged before content: anything but exactly 16 characters, the empty text
    // included, gives LunghezzaErrata.
    QTest::newRow("15 caratteri") << "RSSMRA80A01H501" << E::LunghezzaErrata;
    QTest::newRow("17 caratteri") << "RSSMRA80A01H501UX" << E::LunghezzaErrata;
    QTest::newRow("vuoto") << "" << E::LunghezzaErrata;
    // Not trimmed here: a blank counts as a character.
    QTest::newRow("blank finale fa 17") << "RSSMRA80A01H501U " << E::LunghezzaErrata;
    // A leading blank keeps the length at 16, so the verdict comes from content: Errato, as for
    // blanks, punctuation, accented letters or non-ASCII digits among the first 15 positions.
    QTest::newRow("blank iniziale fa 16") << " SSMRA80A01H501U" << E::Errato;
    QTest::newRow("blank fra i primi 15") << "RSSMRA 0A01H501U" << E::Errato;
    QTest::newRow("punteggiatura fra i primi 15") << "RSSMRA80A01H.01U" << E::Errato;
    QTest::newRow("lettera accentata") << QString::fromUtf8("RSSMRè80A01H501U") << E::Errato;
    QTest::newRow("cifra araba indiana") << QString::fromUtf8("RSSMRA8٠A01H501U") << E::Errato;
}

void TestControlli::codiceFiscale()
{
    QFETCH(QString, testo);
    QFETCH(EsitoCodiceFiscale, esito);
    QCOMPARE(ControllaCodiceFiscale(testo), esito);
}

// Every character at an odd and an even position: the expected check letters come from an
// independent implementation of the published tables.
void TestControlli::codiceFiscaleValoriDeiCaratteri()
{
    const QString caratteri = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // One expected check letter per character of caratteri, at the same index.
    const QString attesi = QStringLiteral("VVBEHMPSVYVVBEHMPSVYGJYBTMQTYBEZMQQQ");
    for (int i = 0; i < caratteri.size(); ++i) {
        const QString c = caratteri.mid(i, 1);
        // The character goes at positions 1 and 2, one odd and one even, followed by 13 fixed
        // characters to make 15, then the expected check letter as the 16th.
        const QString codice = c + c + QStringLiteral("RSSMRA80A01H5") + attesi.at(i);
        QVERIFY2(CodiceFiscaleValido(codice), qPrintable(codice));
        // The letter after the expected one, wrapping Z to A (V gives W), stands for any wrong
        // check letter, which must fail.
        const QChar altro = QChar(u'A' + (attesi.at(i).unicode() - u'A' + 1) % 26);
        QVERIFY2(!CodiceFiscaleValido(codice.left(15) + altro), qPrintable(codice));
    }
}

// --- VAT number ---

void TestControlli::partitaIva_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("verdetto");
    QTest::addColumn<QString>("codiceUfficio");
    QTest::addColumn<QString>("ufficio");
    // Each row gives the verdict and the expected office code and name; rows that are not Valida
    // expect both to be empty.
    const int L = EsitoPartitaIva::LunghezzaErrata, V = EsitoPartitaIva::Valida,
              E = EsitoPartitaIva::Errata;

    // The office code is characters 8 to 10: "00159560366" gives "036", which maps to Modena.
    QTest::newRow("Ferrari") << "00159560366" << V << "036"
                             << "Modena";
    QTest::newRow("Eni") << "00905811006" << V << "100"
                         << "Roma 2";
    QTest::newRow("Poste Italiane") << "01114601006" << V << "100"
                                    << "Roma 2";
    QTest::newRow("Enel") << "00811720580" << V << "058"
                          << "Roma 1";
    QTest::newRow("FCA Italy") << "07973780013" << V << "001"
                               << "Torino";
    QTest::newRow("Telecom Italia") << "00488410010" << V << "001"
                                    << "Torino";
    QTest::newRow("Barilla") << "01654010345" << V << "034"
                             << "Parma";
    QTest::newRow("Luxottica") << "10182640150" << V << "015"
                               << "Milano 1";
    QTest::newRow("Pirelli") << "00860340157" << V << "015"
                             << "Milano 1";
    QTest::newRow("Intesa Sanpaolo") << "00799960158" << V << "015"
                                     << "Milano 1";
    QTest::newRow("UniCredit") << "00348170101" << V << "010"
                               << "Genova 1";
    QTest::newRow("Generali") << "00079760328" << V << "032"
                              << "Trieste";
    QTest::newRow("ufficio 120") << "03123451209" << V << "120"
                                 << "Bologna 2";
    QTest::newRow("ufficio 121") << "03123451217" << V << "121"
                                 << "Napoli 2";
    QTest::newRow("ufficio 040") << "01234560405" << V << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("ufficio 096") << "01234560967" << V << "096"
                                 << "Monza (Milano 2)";
    // Valid by the check digit although no office has the code.
    QTest::newRow("tutti zeri") << "00000000000" << V << "000"
                                << "";
    // Code 103 has no office in the table, yet the number passes its check digit.
    QTest::newRow("ufficio 103") << "01234561031" << V << "103"
                                 << "";

    // Eleven characters but wrong content: a bad check digit, swapped digits, a letter, a blank,
    // or an "IT" prefix that still totals 11 characters.
    QTest::newRow("cifra di controllo errata") << "00159560367" << E << ""
                                               << "";
    QTest::newRow("cifre scambiate") << "00159650366" << E << ""
                                     << "";
    QTest::newRow("lettera fra 11") << "0015956O366" << E << ""
                                    << "";
    QTest::newRow("minuscola fra 11") << "0015956o366" << E << ""
                                      << "";
    QTest::newRow("blank fra 11") << "0015956 366" << E << ""
                                  << "";
    QTest::newRow("prefisso IT") << "IT001595603" << E << ""
                                 << "";

    // Any length but 11 is LunghezzaErrata; the "IT" prefix makes 13.
    QTest::newRow("10 cifre") << "0015956036" << L << ""
                              << "";
    QTest::newRow("12 cifre") << "001595603660" << L << ""
                              << "";
    QTest::newRow("vuoto") << "" << L << ""
                           << "";
    QTest::newRow("con prefisso IT") << "IT00159560366" << L << ""
                                     << "";
}

void TestControlli::partitaIva()
{
    QFETCH(QString, testo);
    QFETCH(int, verdetto);
    QFETCH(QString, codiceUfficio);
    QFETCH(QString, ufficio);
    const EsitoPartitaIva e = ControllaPartitaIva(testo);
    // The verdict is cast to int to match the int column.
    QCOMPARE(int(e.verdetto), verdetto);
    QCOMPARE(e.codiceUfficio, codiceUfficio);
    QCOMPARE(e.ufficio, ufficio);
}

void TestControlli::ufficiIva_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("ufficio");
    // UfficioIva returns the office name for a three-character code and an empty string for any
    // unknown one.
    QTest::newRow("001") << "001"
                         << "Torino";
    QTest::newRow("007") << "007"
                         << "Aosta";
    QTest::newRow("035") << "035"
                         << "Reggio Emilia";
    QTest::newRow("045") << "045"
                         << "Massa Carrara";
    QTest::newRow("066") << "066"
                         << "Aquila";
    QTest::newRow("080") << "080"
                         << "Reggio Calabria";
    QTest::newRow("097") << "097"
                         << "Prato (Firenze 2)";
    QTest::newRow("098") << "098"
                         << "Brescia 2";
    QTest::newRow("099") << "099"
                         << "Chiavari (Genova 2)";
    QTest::newRow("101") << "101"
                         << "Bologna 2";
    QTest::newRow("102") << "102"
                         << "Napoli 2";
    QTest::newRow("000") << "000"
                         << "";
    QTest::newRow("119") << "119"
                         << "";
    QTest::newRow("122") << "122"
                         << "";
    QTest::newRow("999") << "999"
                         << "";
    // "1" finds no office, so the code must carry its leading zeros.
    QTest::newRow("senza zeri") << "1"
                                << "";
    QTest::newRow("vuoto") << ""
                           << "";
}

void TestControlli::ufficiIva()
{
    QFETCH(QString, codice);
    QFETCH(QString, ufficio);
    QCOMPARE(UfficioIva(codice), ufficio);
}

void TestControlli::ufficiIvaSonoCentoquattro()
{
    QStringList noti;
    for (int n = 0; n < 1000; ++n) {
        // Zero-padding to three digits turns 7 into "007".
        const QString codice = QStringLiteral("%1").arg(n, 3, 10, QChar(u'0'));
        if (!UfficioIva(codice).isEmpty()) noti << codice;
    }
    // The codes come out ascending: with "001" first and "102" at index 101, all of 001 to 102 are
    // known; the other two are 120 and 121, so 000, 103 to 119 and 122 to 999 have no office.
    QCOMPARE(noti.size(), 104);
    QCOMPARE(noti.first(), QStringLiteral("001"));
    QCOMPARE(noti.at(101), QStringLiteral("102"));
    QCOMPARE(noti.mid(102), QStringList({QStringLiteral("120"), QStringLiteral("121")}));
}

// --- Payment card ---

void TestControlli::carta_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("verdetto");
    QTest::addColumn<QString>("famiglia");
    // NumeroMancante is for empty or all-blank text, FamigliaIgnota for a leading 3 whose second
    // character matches no family, Errata for a failed Luhn sum or a first digit naming no family.
    const int V = EsitoCarta::Valida, E = EsitoCarta::Errata, N = EsitoCarta::NumeroMancante,
              I = EsitoCarta::FamigliaIgnota;
    const QString diners = QStringLiteral("Diner's Club / Carte Blanche");

    // Valid rows pair a standard test number with the family chosen from its leading digits; for a
    // leading 3 the second digit picks among three families.
    QTest::newRow("Visa 16") << "4111111111111111" << V << "Visa";
    QTest::newRow("Visa 4012") << "4012888888881881" << V << "Visa";
    QTest::newRow("Visa 13") << "4222222222222" << V << "Visa";
    // Changing only the last digit breaks the Luhn sum, so the family is reported empty too.
    QTest::newRow("Visa ultima cifra cambiata") << "4111111111111112" << E << "";
    QTest::newRow("MasterCard 5555") << "5555555555554444" << V << "MasterCard";
    QTest::newRow("MasterCard 5105") << "5105105105105100" << V << "MasterCard";
    QTest::newRow("Amex 37 (3782)") << "378282246310005" << V << "American Express";
    QTest::newRow("Amex 37 (3714)") << "371449635398431" << V << "American Express";
    QTest::newRow("Amex 34") << "343434343434343" << V << "American Express";
    QTest::newRow("Diners 30") << "30569309025904" << V << diners;
    QTest::newRow("Diners 36") << "36227206271667" << V << diners;
    QTest::newRow("Diners 38") << "38520000023237" << V << diners;
    QTest::newRow("JCB 35 (3530)") << "3530111333300000" << V << "JCB";
    QTest::newRow("JCB 35 (3566)") << "3566002020360505" << V << "JCB";
    QTest::newRow("JCB 31") << "310000000000005" << V << "JCB";
    QTest::newRow("JCB 33") << "330000000000001" << V << "JCB";
    QTest::newRow("Discover 6011") << "6011111111111117" << V << "Discover";
    QTest::newRow("Discover 6011 0009") << "6011000990139424" << V << "Discover";
    // Only the leading 6 decides, so a number starting 62 gets the same family as one starting
    // 6011.
    QTest::newRow("UnionPay 62 conta come 6") << "6200000000000005" << V << "Discover";

    // Luhn passes, but the first digit names no family.
    QTest::newRow("MasterCard serie 2") << "2223003122003222" << E << "";
    QTest::newRow("inizia con 9") << "9000000000000001" << E << "";
    QTest::newRow("inizia con 1") << "1000000000000008" << E << "";
    QTest::newRow("inizia con 7") << "7000000000000005" << E << "";
    QTest::newRow("inizia con 8") << "8000000000000003" << E << "";
    QTest::newRow("inizia con 0") << "0000000000000000" << E << "";
    // Starting 32 or 39: no message at all.
    QTest::newRow("inizia con 32") << "3200000000000002" << I << "";
    QTest::newRow("inizia con 39") << "3900000000000005" << I << "";
    // For a 3 the family is read from the text, not from the digits.
    QTest::newRow("3 seguito da separatore") << "3-78282246310005" << I << "";

    // Text without a single non-blank character is NumeroMancante; letters with no digits are
    // Errata.
    QTest::newRow("vuoto") << "" << N << "";
    QTest::newRow("solo blank") << "   " << N << "";
    QTest::newRow("senza cifre") << "ABCD" << E << "";
    // Surrounding blanks are trimmed, and blanks or dashes between groups are skipped.
    QTest::newRow("blank attorno") << "  378282246310005 " << V << "American Express";
    QTest::newRow("gruppi con blank") << "4111 1111 1111 1111" << V << "Visa";
    QTest::newRow("gruppi con trattini") << "5555-5555-5555-4444" << V << "MasterCard";
    // Only the first 20 characters are read: doubled blanks push digits out of reach.
    QTest::newRow("oltre 20 caratteri") << "4111  1111  1111  1111" << E << "";
    // 22 digits: the 20th is the check digit, the last two are ignored.
    QTest::newRow("22 cifre") << "4111111111111111111511" << V << "Visa";
    // Twenty digits whose last one, the check digit, is wrong.
    QTest::newRow("20 cifre errata") << "41111111111111111116" << E << "";
}

void TestControlli::carta()
{
    QFETCH(QString, testo);
    QFETCH(int, verdetto);
    QFETCH(QString, famiglia);
    const EsitoCarta e = ControllaCarta(testo);
    QCOMPARE(int(e.verdetto), verdetto);
    QCOMPARE(e.famiglia, famiglia);
}

void TestControlli::cartaRipeteIlTestoRifilato()
{
    // The tab and blanks at both ends are removed, but the inner group blanks survive in numero.
    const EsitoCarta e = ControllaCarta(QStringLiteral(" \t4111 1111 1111 1111  "));
    QCOMPARE(e.verdetto, EsitoCarta::Valida);
    QCOMPARE(e.numero, QStringLiteral("4111 1111 1111 1111"));
}

// --- IBAN ---

void TestControlli::iban_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<EsitoIban>("esito");
    using E = EsitoIban;

    // Lowercase input and letters inside the account part both pass.
    QTest::newRow("esempio italiano") << "IT60X0542811101000000123456" << E::Valido;
    QTest::newRow("minuscolo") << "it60x0542811101000000123456" << E::Valido;
    QTest::newRow("San Marino") << "SM86U0322509800000000270100" << E::Valido;
    QTest::newRow("Francia, lettera interna") << "FR1420041010050500013M02606" << E::Valido;
    QTest::newRow("Grecia") << "GR1601101050000010547023795" << E::Valido;
    // Outer blanks are trimmed, then the length is counted with inner blanks, and only 27 is
    // accepted, as the rows below show.
    QTest::newRow("blank attorno") << "  IT60X0542811101000000123456 " << E::Valido;
    // 26 characters and one blank: tested without the blank.
    QTest::newRow("Islanda con un blank") << "IS14 0159260076545510730339" << E::Valido;
    // 22 characters, "IBAN" and a blank make 27; the prefix is dropped before the check.
    QTest::newRow("prefisso IBAN") << "IBAN DE89370400440532013000" << E::Valido;
    QTest::newRow("prefisso iban minuscolo") << "iban de89370400440532013000" << E::Valido;
    // The same number with 26 characters is refused for length, while the 27-character grouping
    // below passes.
    QTest::newRow("Regno Unito in gruppi, 26")
        << "GB29 NWBK 6016 1331 926819" << E::LunghezzaErrata;
    QTest::newRow("Regno Unito in gruppi") << "GB29 NWBK 6016 1331 9268 19" << E::Valido;

    // Transposed digits, swapped check digits and a changed national check letter all fail the mod
    // 97 test.
    QTest::newRow("ultime cifre scambiate") << "IT60X0542811101000000123465" << E::Errato;
    QTest::newRow("cifre interne scambiate") << "IT60X0542811101000000132456" << E::Errato;
    QTest::newRow("cifre di controllo scambiate") << "IT06X0542811101000000123456" << E::Errato;
    QTest::newRow("CIN cambiato") << "IT60Y0542811101000000123456" << E::Errato;
    // Twenty-seven characters pass the length test, but the digits left after the blank fail the
    // check.
    QTest::newRow("blank dentro, 26 non validi") << "IT60X05428111 0100000012345" << E::Errato;
    QTest::newRow("punteggiatura") << "IT60X0542811101000000-23456" << E::Errato;
    QTest::newRow("lettera accentata")
        << QString::fromUtf8("IT60X054281110100000012345è") << E::Errato;
    // A non-digit makes the remainder 0, even where the digits after it would give 1.
    QTest::newRow("simbolo con resto 1 dopo") << "0001?0000000000000000000000" << E::Errato;

    // Length errors: 33 characters in groups, 31 with an unspaced "IBAN" prefix, 26, a
    // 22-character foreign IBAN and the empty text.
    QTest::newRow("in gruppi, 33 caratteri")
        << "IT60 X054 2811 1010 0000 0123 456" << E::LunghezzaErrata;
    QTest::newRow("prefisso IBAN, 31") << "IBANIT60X0542811101000000123456" << E::LunghezzaErrata;
    QTest::newRow("26 caratteri") << "IT60X054281110100000012345" << E::LunghezzaErrata;
    QTest::newRow("Germania, 22") << "DE89370400440532013000" << E::LunghezzaErrata;
    QTest::newRow("vuoto") << "" << E::LunghezzaErrata;
}

void TestControlli::iban()
{
    QFETCH(QString, testo);
    QFETCH(EsitoIban, esito);
    QCOMPARE(ControllaIban(testo), esito);
}

// The check itself has no length test: texts the dialog refuses for their length.
void TestControlli::ibanValido_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("valido");
    // IbanValido accepts grouped, prefixed and foreign IBANs of any length as long as the check
    // passes.
    QTest::newRow("in gruppi") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("prefisso IBAN") << "IBAN IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("prefisso minuscolo") << "iban it60x0542811101000000123456" << true;
    QTest::newRow("Germania") << "DE89370400440532013000" << true;
    QTest::newRow("Regno Unito") << "GB82 WEST 1234 5698 7654 32" << true;
    QTest::newRow("Belgio") << "BE31435411161155" << true;
    QTest::newRow("Regno Unito errato") << "GB82 WEST 1234 5698 7654 23" << false;
    // The empty text, a bare prefix and three characters are too short to hold a checkable number,
    // so all are false.
    QTest::newRow("vuoto") << "" << false;
    QTest::newRow("solo IBAN") << "IBAN" << false;
    QTest::newRow("tre caratteri") << "IT6" << false;
}

void TestControlli::ibanValido()
{
    QFETCH(QString, testo);
    QFETCH(bool, valido);
    QCOMPARE(IbanValido(testo), valido);
}

void TestControlli::lettereIban()
{
    // Letters A to Z become 10 to 35 and digits stay: "IT60X" is I 18, T 29, 6, 0, X 33, giving
    // "18296033".
    QCOMPARE(LettereIban(QStringLiteral("IT60X")), QStringLiteral("182960"
                                                                  "33"));
    // Lowercase letters and other symbols pass unchanged: "AZ09a-" gives "10", "35", "09" and
    // "a-".
    QCOMPARE(LettereIban(QStringLiteral("AZ09a-")), QStringLiteral("103509a-"));
}

// The piece-by-piece reduction must agree with the remainder of the whole number, whatever
// the length of the intermediate remainders (one or two digits) and of the last piece.
void TestControlli::residuoIbanAPezziComeIlNumeroIntero()
{
    // A fixed seed makes the 2000 strings the same on every run, so a failure can be reproduced.
    QRandomGenerator gen(1307);
    for (int prova = 0; prova < 2000; ++prova) {
        // The upper bound is excluded, so lengths run from 1 to 59 digits.
        const int lunghezza = gen.bounded(1, 60);
        QString numero;
        for (int i = 0; i < lunghezza; ++i)
            numero += QChar(u'0' + gen.bounded(10));
        // The expected remainder uses the number with its first four characters moved to the end;
        // under four characters the rotation leaves it unchanged.
        const QString ruotato = numero.mid(4) + numero.left(4);
        int atteso = 0;
        // Horner's method mod 97 keeps each step at most 96*10+9; for "12345", rotated to "51234",
        // the remainder is 51234 - 97*528 = 18.
        for (QChar c : ruotato)
            atteso = (atteso * 10 + (c.unicode() - u'0')) % 97;
        QVERIFY2(ResiduoIban(numero) == atteso, qPrintable(numero));
    }
}

// --- Any input ---

void TestControlli::testiAbnormiNonFannoDanni()
{
    // Two hundred thousand characters cycling through code units 0 to 0x2FFF, so the text holds
    // NUL, control characters, digits and letters.
    QString lungo;
    for (int i = 0; i < 200000; ++i)
        lungo += QChar(char16_t(i % 0x3000));
    const QString cifre(100000, QChar(u'7'));
    // UTF-8 bytes followed by 14 letters.
    const QString surrogati = QString::fromUtf8("\xF0\x9F\x98\x80") + QString(14, u'A');
    // Sixteen NULs and the empty string join the list; these results are discarded, so the loop
    // only requires each call to return.
    for (const QString &t : {lungo, cifre, surrogati, QString(16, QChar(0)), QString()}) {
        ControllaCodiceFiscale(t);
        ControllaPartitaIva(t);
        ControllaCarta(t);
        ControllaIban(t);
        IbanValido(t);
        ResiduoIban(t);
    }
    // The text named surrogati is rejected by its content, not by its length.
    QCOMPARE(ControllaCodiceFiscale(surrogati), EsitoCodiceFiscale::Errato);
    // The remainder is 0, in line with the rule that a non-digit zeroes the remainder.
    QCOMPARE(ResiduoIban(lungo), 0);
    // Only the first 20 characters are read, and a leading 7 names no family, so a hundred
    // thousand sevens give Errata.
    QCOMPARE(ControllaCarta(cifre).verdetto, EsitoCarta::Errata);
}

// The main function needs no GUI application, and the .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestControlli)
#include "tst_controlli.moc"
