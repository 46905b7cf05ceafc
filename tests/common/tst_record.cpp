/*
 * Checks the fixed-size record layouts against the byte offsets of stored files, and checks the
 * short-string encoding their fields use. Each Tracciato is a table of named fields laid end to
 * end, and each field takes one length byte plus its capacity. ColonnaRighe entries expand into
 * numbered fields written column by column. Data-driven slots feed a field name, offset, byte
 * width and editor control into shared checks. The byte-exact slots fill a Scheda through imposta
 * and compare its dati() with a buffer built by hand, where text is stored trimmed, cut to
 * capacity, one byte per character, with zeros after it.
 */
#include "common/StringaCorta.h"
#include "common/Tracciati.h"

#include <QtTest>

namespace
{
// One field of a layout as the documentation gives it: name, offset, bytes (capacity + 1)
// and the editor control that shows it.
struct RigaLayout {
    // Field name, also used by ColonneLayout as the QTest row tag.
    const char *campo;
    // The offset is counted from the start of the record; byte is the full width including the
    // leading length byte, so it is one more than the field's capacity.
    int offset, byte;
    // Editor control name; the check expects indiceControllo to resolve it to the same field, even
    // where the words differ, as with Telaio and txtColore.
    const char *controllo;
};

// Declares the four columns and adds one row per entry, so it must run inside a _data slot. The
// cliente, fornitore, articolo, lavoro and preventivo tables all go through it.
void ColonneLayout(std::initializer_list<RigaLayout> righe)
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("controllo");
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

// Fetches the current row and checks it against t. Record size and field count are checked again
// on every row, so a wrong total fails each row. A failing QCOMPARE here returns only from this
// helper, not from the calling slot, so callers that keep using the layout afterwards must test
// QTest::currentTestFailed first.
void VerificaLayout(const Tracciato &t, int dimensione, int numeroCampi)
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    QCOMPARE(t.dimensione(), dimensione);
    QCOMPARE(t.numeroCampi(), numeroCampi);
    // The index must be valid before offset and campo are read with it.
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    // Capacity counts text only, hence the +1: a 50-character field takes 51 bytes.
    QCOMPARE(t.campo(i).capacita + 1, byte);
    // A lookup by control name must land on the same index as the lookup by field name.
    QCOMPARE(t.indiceControllo(controllo), i);
}
} // namespace

// Each _data slot fills rows for the slot of the same name, which then runs once per row; the
// remaining slots are single checks.
class TestRecord : public QObject
{
    Q_OBJECT
private slots:
    void layoutCliente_data();
    void layoutCliente();
    void layoutFornitore_data();
    void layoutFornitore();
    void layoutArticolo_data();
    void layoutArticolo();
    void articoloCartellaConservata();
    void layoutAutomezzo_data();
    void layoutAutomezzo();
    void automezzoByteEsatti();
    void layoutScadenza_data();
    void layoutScadenza();
    void scadenzaByteEsatti();
    void scritturaCampo_data();
    void scritturaCampo();
    void lunghezzaDanneggiata();
    void flagSiNo();
    void colonneGenerate_data();
    void colonneGenerate();
    void colonnaComeScrittaAMano();
    void layoutLavoro_data();
    void layoutLavoro();
    void schedaLavoroByteEsatta();
    void layoutPreventivo_data();
    void layoutPreventivo();
    void preventivoByteEsatto();
};

namespace
{
// The item rows of a quote, between the vehicle's plate and the first total.
const Tracciato &RighePreventivo()
{
    // Built once on first call and shared by every row of colonneGenerate. With 30 rows per
    // column, Targa takes bytes 0..30, Quant01 starts at 31 and each later quantity 7 bytes
    // further on: Quant07 at 31 + 6×7 = 73, Quant30 at 31 + 29×7 = 234, Codice01 at 31 + 30×7 =
    // 241. The last argument of the Es column marks its fields as flags.
    static const Tracciato t{
        {"Targa", 30, "memTarga"},
        ColonnaRighe{"Quant", 6, "txtQuant", 30},
        ColonnaRighe{"Codice", 20, "txtCodice", 30},
        ColonnaRighe{"Desc", 55, "txtDesc", 30},
        ColonnaRighe{"Prezzo", 10, "txtPrezzo", 30},
        ColonnaRighe{"PercSconto", 6, "txtPercSconto", 30},
        ColonnaRighe{"Importo", 10, "txtImporto", 30},
        ColonnaRighe{"Es", 2, "chkEs", 30, TipoCampo::Flag},
        {"TotImponibile", 10, "txtTotImponibile"},
    };
    return t;
}

// The item rows and attachments of a job sheet.
const Tracciato &RigheLavoro()
{
    // Twenty item rows of 7+21+56+11+7+3 = 105 bytes give 2100 bytes, then three files and three
    // descriptions of 251 bytes each add 1506, for 3606 in all. No single field comes first, so
    // Quant01 sits at 0.
    static const Tracciato t{
        ColonnaRighe{"Quant", 6, "txtQuant", 20},
        ColonnaRighe{"Codice", 20, "txtCodice", 20},
        ColonnaRighe{"Descrizione", 55, "txtDescrizione", 20},
        ColonnaRighe{"Prezzo", 10, "txtPrezzo", 20},
        ColonnaRighe{"PercSconto", 6, "txtPercSconto", 20},
        ColonnaRighe{"Es", 2, "chkEs", 20, TipoCampo::Flag},
        ColonnaRighe{"File", 250, "lblFile", 3},
        ColonnaRighe{"Desc", 250, "lblDesc", 3},
    };
    return t;
}
} // namespace

// Offsets as the stored files have them, counted from the first field of each fragment
// (the plate at 1055 in a quote, the first quantity at 2624 in a job sheet).
void TestRecord::colonneGenerate_data()
{
    // The flag column says whether the field must be of type Flag; only the Es rows set it.
    QTest::addColumn<bool>("preventivo");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<bool>("flag");
    const struct {
        bool preventivo;
        const char *campo;
        int offset, byte;
        const char *controllo;
        bool flag;
    } righe[] = {
        {true, "Quant01", 1086 - 1055, 7, "txtQuant01", false},
        {true, "Quant07", 1128 - 1055, 7, "txtQuant07", false},
        {true, "Quant30", 1289 - 1055, 7, "txtQuant30", false},
        {true, "Codice01", 1296 - 1055, 21, "txtCodice01", false},
        {true, "Desc30", 3550 - 1055, 56, "txtDesc30", false},
        {true, "Prezzo01", 3606 - 1055, 11, "txtPrezzo01", false},
        {true, "PercSconto01", 3936 - 1055, 7, "txtPercSconto01", false},
        {true, "Importo30", 4465 - 1055, 11, "txtImporto30", false},
        {true, "Es01", 4476 - 1055, 3, "chkEs01", true},
        {true, "Es30", 4563 - 1055, 3, "chkEs30", true},
        {true, "TotImponibile", 4566 - 1055, 11, "txtTotImponibile", false},
        {false, "Quant01", 0, 7, "txtQuant01", false},
        {false, "Quant20", 2757 - 2624, 7, "txtQuant20", false},
        {false, "Codice01", 2764 - 2624, 21, "txtCodice01", false},
        {false, "Descrizione01", 3184 - 2624, 56, "txtDescrizione01", false},
        {false, "Prezzo01", 4304 - 2624, 11, "txtPrezzo01", false},
        {false, "PercSconto05", 4552 - 2624, 7, "txtPercSconto05", false},
        {false, "Es01", 4664 - 2624, 3, "chkEs01", true},
        {false, "Es20", 4721 - 2624, 3, "chkEs20", true},
        {false, "File01", 4724 - 2624, 251, "lblFile01", false},
        {false, "Desc03", 5979 - 2624, 251, "lblDesc03", false},
    };
    // The row tag is prefixed with the fragment because both fragments have fields named Quant01
    // and Es01, which would otherwise give two rows the same tag.
    for (const auto &r : righe)
        QTest::addRow("%s %s", r.preventivo ? "preventivo" : "lavoro", r.campo)
            << r.preventivo << r.campo << r.offset << r.byte << r.controllo << r.flag;
}

void TestRecord::colonneGenerate()
{
    QFETCH(bool, preventivo);
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    QFETCH(bool, flag);
    // Both fragments are function statics, so the reference stays valid for the whole slot.
    const Tracciato &t = preventivo ? RighePreventivo() : RigheLavoro();
    // Quote: 31 + 30×116 + 11 = 3522 = 4577 − 1055, the byte where PercIva begins in the full
    // quote. Job sheet: 2100 + 1506 = 3606 = 6230 − 2624, the end of the full sheet.
    QCOMPARE(t.dimensione(), preventivo ? 4577 - 1055 : 6230 - 2624);
    // 1 + 7×30 + 1 = 212 fields for the quote, and 6×20 + 2×3 = 126 for the job sheet.
    QCOMPARE(t.numeroCampi(), preventivo ? 212 : 126);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
    // Only the Es columns were built with TipoCampo::Flag; every other generated field must keep
    // the default type.
    QCOMPARE(t.campo(i).tipo == TipoCampo::Flag, flag);
}

// A generated column is the same table as the lines typed out one by one.
void TestRecord::colonnaComeScrittaAMano()
{
    // Three rows per column between two plain fields: Quant01..03 at 31, 38 and 45, Es01..03 at
    // 52, 55 and 58, and Note at 61, for a size of 312.
    const Tracciato generato{
        {"Numero", 30, "txtNumero"},
        ColonnaRighe{"Quant", 6, "txtQuant", 3},
        ColonnaRighe{"Es", 2, "chkEs", 3, TipoCampo::Flag},
        {"Note", 250, "txtNote"},
    };
    // The same eight fields typed out, with the two-digit suffix and the order the expansion must
    // produce.
    const Tracciato aMano{
        {"Numero", 30, "txtNumero"},
        {"Quant01", 6, "txtQuant01"},
        {"Quant02", 6, "txtQuant02"},
        {"Quant03", 6, "txtQuant03"},
        {"Es01", 2, "chkEs01", TipoCampo::Flag},
        {"Es02", 2, "chkEs02", TipoCampo::Flag},
        {"Es03", 2, "chkEs03", TipoCampo::Flag},
        {"Note", 250, "txtNote"},
    };
    QCOMPARE(generato.numeroCampi(), aMano.numeroCampi());
    QCOMPARE(generato.dimensione(), aMano.dimensione());
    // Name, capacity, control, type and offset must agree at every index, so the expansion keeps
    // both column order and row numbering.
    for (int i = 0; i < aMano.numeroCampi(); ++i) {
        const Campo &g = generato.campo(i);
        const Campo &m = aMano.campo(i);
        QCOMPARE(g.nome, m.nome);
        QCOMPARE(g.capacita, m.capacita);
        QCOMPARE(g.controllo, m.controllo);
        QCOMPARE(g.tipo, m.tipo);
        QCOMPARE(generato.offset(i), aMano.offset(i));
    }
    // A record written through one layout reads the same through the other.
    Scheda s(generato);
    // imposta writes into the bytes of s through the generated layout.
    s.imposta("Quant02", QStringLiteral("1,5"));
    s.imposta("Es03", kFlagSi);
    // The bytes of s are read through the typed-out layout; this only works if both put Quant02 at
    // 38 and Es03 at 58.
    const Scheda letta(aMano, s.dati());
    QCOMPARE(letta.testo("Quant02"), QStringLiteral("1,5"));
    QCOMPARE(letta.testo("Es03"), kFlagSi);
}

void TestRecord::layoutCliente_data()
{
    // Each offset is the previous offset plus its width: Cognome at 0 with 51 bytes puts Nome at
    // 51. The last row ends at 2760 + 251 = 3011, the size passed to VerificaLayout.
    ColonneLayout({
        {"Cognome", 0, 51, "txtCognome"},
        {"Nome", 51, 51, "txtNome"},
        {"Ditta", 102, 51, "txtDitta"},
        {"Sesso", 153, 2, "txtSesso"},
        {"Recapito", 155, 51, "txtRecapito"},
        {"IndirizzoRes", 206, 51, "txtIndirizzoRes"},
        {"ProvRes", 257, 3, "txtProvRes"},
        {"ComuneRes", 260, 51, "txtComuneRes"},
        {"CapRes", 311, 6, "txtCapRes"},
        {"DataNasc", 317, 31, "txtDataNasc"},
        {"ComuneNasc", 348, 51, "txtComuneNasc"},
        {"ProvNasc", 399, 3, "txtProvNasc"},
        {"TelCasa", 402, 31, "txtTelCasa"},
        {"TelUff", 433, 31, "txtTelUff"},
        {"TelCel", 464, 31, "txtTelCel"},
        {"Pec", 495, 61, "txtPec"},
        {"Email", 556, 51, "txtEmail"},
        {"CodFisc", 607, 17, "txtCodFisc"},
        {"Carta", 624, 31, "txtCarta"},
        {"ScadeCarta", 655, 31, "txtScadeCarta"},
        {"PartitaIva", 686, 12, "txtPartitaIva"},
        {"Iban", 698, 28, "txtIban"},
        {"Veicolo", 726, 51, "txtVeicolo"},
        {"Marca", 777, 51, "txtMarca"},
        {"Telaio", 828, 51, "txtColore"},
        {"Immatricolazione", 879, 31, "txtImmatricolazione"},
        {"Alimentazione", 910, 51, "txtAlimentazione"},
        {"Targa", 961, 31, "txtTarga"},
        {"Questioni", 992, 251, "txtQuestioni"},
        {"Note", 1243, 251, "txtNote"},
        {"CodiceDest", 1494, 8, "txtCodiceDest"},
        {"Ricontatta", 1502, 3, "chkRicontatta"},
        {"File1", 1505, 251, "lblFile01"},
        {"File2", 1756, 251, "lblFile02"},
        {"File3", 2007, 251, "lblFile03"},
        {"Desc1", 2258, 251, "lblDesc01"},
        {"Desc2", 2509, 251, "lblDesc02"},
        {"Desc3", 2760, 251, "lblDesc03"},
    });
}

void TestRecord::layoutCliente()
{
    // 38 rows match the field count, so every field of the client record is checked.
    VerificaLayout(TCliente(), 3011, 38);
}

void TestRecord::layoutFornitore_data()
{
    ColonneLayout({
        {"Ditta", 0, 51, "txtDitta"},
        {"Titolare", 51, 121, "txtTitolare"},
        {"Recapito", 172, 51, "txtRecapito"},
        {"IndirizzoRes", 223, 51, "txtIndirizzoRes"},
        {"ProvRes", 274, 3, "txtProvRes"},
        {"ComuneRes", 277, 51, "txtComuneRes"},
        {"CapRes", 328, 6, "txtCapRes"},
        {"Pagamento", 334, 251, "txtPagamento"},
        {"TelCasa", 585, 31, "txtTelCasa"},
        {"TelUff", 616, 31, "txtTelUff"},
        {"TelCel", 647, 31, "txtTelCel"},
        {"Fax", 678, 31, "txtFax"},
        {"Email", 709, 51, "txtEmail"},
        {"CodFisc", 760, 17, "txtCodFisc"},
        {"Carta", 777, 31, "txtCarta"},
        {"ScadeCarta", 808, 31, "txtScadeCarta"},
        {"PartitaIva", 839, 12, "txtPartitaIva"},
        {"Iban", 851, 28, "txtIban"},
        {"Articoli", 879, 251, "txtArticoli"},
        {"Offerte", 1130, 251, "txtOfferte"},
        {"Ordine", 1381, 251, "txtOrdine"},
        {"Questioni", 1632, 251, "txtQuestioni"},
        {"Note", 1883, 251, "txtNote"},
        {"Ricontatta", 2134, 3, "chkRicontatta"},
        {"File1", 2137, 251, "lblFile01"},
        {"File2", 2388, 251, "lblFile02"},
        {"File3", 2639, 251, "lblFile03"},
        {"Desc1", 2890, 251, "lblDesc01"},
        {"Desc2", 3141, 251, "lblDesc02"},
        {"Desc3", 3392, 251, "lblDesc03"},
    });
}

void TestRecord::layoutFornitore()
{
    // Desc3 ends at 3392 + 251 = 3643, and the table's 30 rows cover every field.
    VerificaLayout(TFornitore(), 3643, 30);
}

void TestRecord::layoutArticolo_data()
{
    // The four mem controls have a width of 13, so a capacity of 12.
    ColonneLayout({
        {"Codice", 0, 31, "txtCodice"},
        {"Tipologia", 31, 251, "txtTipologia"},
        {"Marca", 282, 251, "txtMarca"},
        {"Modello", 533, 251, "txtModello"},
        {"Accessori", 784, 251, "txtAccessori"},
        {"Descrizione", 1035, 251, "txtDescrizione"},
        {"Fornitore", 1286, 251, "txtFornitore"},
        {"Recapiti", 1537, 51, "txtRecapiti"},
        {"Data", 1588, 51, "txtData"},
        {"Costo", 1639, 16, "txtCosto"},
        {"Valore", 1655, 16, "txtValore"},
        {"Documento", 1671, 251, "txtDocumento"},
        {"Ordine", 1922, 251, "txtOrdine"},
        {"Prezzo", 2173, 16, "txtPrezzo"},
        {"PercIva", 2189, 6, "txtPercIva"},
        {"Prezzo_con_Iva", 2195, 16, "txtPrezzo_con_Iva"},
        {"Collocazione", 2211, 251, "txtCollocazione"},
        {"Giacenza", 2462, 16, "txtGiacenza"},
        {"Sottoscorta", 2478, 16, "txtSottoscorta"},
        {"Consumo", 2494, 13, "memConsumo"},
        {"Aderenza", 2507, 13, "memAderenza"},
        {"Rumore", 2520, 13, "memRumore"},
        {"Onde", 2533, 13, "memOnde"},
        {"Note", 2546, 251, "txtNote"},
        {"File1", 2797, 251, "lblFile01"},
        {"File2", 3048, 251, "lblFile02"},
        {"File3", 3299, 251, "lblFile03"},
        {"Desc1", 3550, 251, "lblDesc01"},
        {"Desc2", 3801, 251, "lblDesc02"},
        {"Desc3", 4052, 251, "lblDesc03"},
        {"Cartella", 4303, 251, "lblCartella"},
        {"CartellaDesc", 4554, 251, "lblCartellaDesc"},
    });
}

void TestRecord::layoutArticolo()
{
    // CartellaDesc ends at 4554 + 251 = 4805, and 32 rows cover every field.
    VerificaLayout(TArticolo(), 4805, 32);
}

void TestRecord::articoloCartellaConservata()
{
    // The folder fields are never filled by the program, but a record that brings text
    // there must give it back unchanged, byte for byte.
    QByteArray dati(4805, '\0');
    // Length byte 6 followed by the six characters of the path, placed at Cartella's offset.
    const QByteArray cartella = QByteArray(1, '\x06') + "C:\\doc";
    dati.replace(4303, cartella.size(), cartella);
    // CartellaDesc gets length 3 and "abc"; every other byte stays zero, which reads as an empty
    // field.
    dati.replace(4554, 4, QByteArray(1, '\x03') + "abc");
    Scheda s(TArticolo(), dati);
    QCOMPARE(s.testo("Cartella"), QStringLiteral("C:\\doc"));
    QCOMPARE(s.testo("CartellaDesc"), QStringLiteral("abc"));
    // Writing another field must leave the folder bytes as they were: imposta touches only the
    // bytes of the field it names.
    s.imposta("Codice", QStringLiteral("X1"));
    QCOMPARE(s.dati().mid(0, 3), QByteArray(1, '\x02') + "X1");
    QCOMPARE(s.dati().mid(4303, 7), cartella);
    // The VAT text is cut to its five characters.
    s.imposta("PercIva", QStringLiteral("100,00"));
    // "100,00" has six characters and PercIva a capacity of 5, so only "100,0" is kept, behind
    // length byte 5.
    QCOMPARE(s.dati().mid(2189, 6), QByteArray(1, '\x05') + "100,0");
    // Writes never change the record's size.
    QCOMPARE(s.dati().size(), 4805);
}

void TestRecord::layoutAutomezzo_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("controllo");
    const struct {
        const char *campo;
        int offset, byte;
        const char *controllo;
    } righe[] = {
        {"Veicolo", 0, 51, "txtVeicolo"},
        {"Marca", 51, 51, "txtMarca"},
        {"Modello", 102, 51, "txtModello"},
        {"Colore", 153, 51, "txtColore"},
        {"Alimentazione", 204, 51, "txtAlimentazione"},
        {"Targa", 255, 31, "txtTarga"},
        {"Impianti", 286, 251, "txtImpianti"},
        {"Telaio", 537, 51, "txtTelaio"},
        {"Immatricolazione", 588, 31, "txtImmatricolazione"},
        {"Cilindrata", 619, 31, "txtCilindrata"},
        {"Cavalli", 650, 31, "txtCavalli"},
        {"DataAcq", 681, 31, "txtDataAcq"},
        {"PrezzoAcq", 712, 31, "txtPrezzoAcq"},
        {"Telepass", 743, 51, "txtTelepass"},
        {"Posti", 794, 31, "txtPosti"},
        {"Peso", 825, 31, "txtPeso"},
        {"Viacard", 856, 51, "txtViacard"},
        {"Litro", 907, 31, "txtLitro"},
        {"Uso", 938, 51, "txtUso"},
        {"Pneumatici", 989, 121, "txtPneumatici"},
        {"Assi", 1110, 31, "txtAssi"},
        {"Ambientale", 1141, 31, "txtAmbientale"},
        {"Libretto", 1172, 251, "txtOfficina"},
        {"Compagnia", 1423, 51, "txtCompagnia"},
        {"Incidenti", 1474, 251, "txtIncidenti"},
        {"Stato", 1725, 31, "txtStato"},
        {"Conducente", 1756, 51, "txtConducente"},
        {"CodFisc", 1807, 17, "txtCodFisc"},
        {"Recapito", 1824, 51, "txtRecapito"},
        {"Disponibile", 1875, 3, "chkDisponibile"},
        {"Note", 1878, 251, "txtNote"},
        {"File01", 2129, 251, "lblFile01"},
        {"File02", 2380, 251, "lblFile02"},
        {"File03", 2631, 251, "lblFile03"},
        {"Desc01", 2882, 251, "lblDesc01"},
        {"Desc02", 3133, 251, "lblDesc02"},
        {"Desc03", 3384, 251, "lblDesc03"},
    };
    // Same rows and tags as ColonneLayout would give, built inline.
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

// Repeats the checks of VerificaLayout inline and adds the flag check; the size 3635 is Desc03 at
// 3384 + 251.
void TestRecord::layoutAutomezzo()
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    const Tracciato &t = TAutomezzo();
    QCOMPARE(t.dimensione(), 3635);
    QCOMPARE(t.numeroCampi(), 37);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
    // Disponibile is the only flag among the 37 fields, so every other row must not be one.
    QCOMPARE(t.campo(i).tipo == TipoCampo::Flag, campo == QLatin1String("Disponibile"));
}

// A whole vehicle record against bytes placed by hand: the flag before the notes, the
// registration papers at 1172, the last description ending the record.
void TestRecord::automezzoByteEsatti()
{
    // A new record starts as zeros, matching the zero-filled atteso.
    Scheda s(TAutomezzo());
    s.imposta("Veicolo", QStringLiteral("Autovettura"));
    // Blanks on both sides are dropped before storing: "  AB123CD " becomes seven characters with
    // length 7 at Targa's offset 255.
    s.imposta("Targa", QStringLiteral("  AB123CD "));
    s.imposta("Libretto", QStringLiteral("Libretto n. 7"));
    s.imposta("Disponibile", kFlagSi);
    // Stored as four single bytes, with ò as 0xF2.
    s.imposta("Note", QStringLiteral("però"));
    // 260 characters go into a field of capacity 250: length byte 250 and the first 250
    // characters, filling the record up to its last byte, 3634.
    s.imposta("Desc03", QString(260, u'z'));
    QByteArray atteso(3635, '\0');
    atteso.replace(0, 12,
                   QByteArray("\x0B"
                              "Autovettura"));
    atteso.replace(255, 8,
                   QByteArray("\x07"
                              "AB123CD"));
    atteso.replace(1172, 14,
                   QByteArray("\x0D"
                              "Libretto n. 7"));
    // kFlagSi as stored: length byte 2 and two characters, at the flag's offset 1875, just before
    // Note at 1878.
    atteso.replace(1875, 3, QByteArray("\x02\x53\xEC", 3));
    atteso.replace(1878, 5,
                   QByteArray("\x04"
                              "per\xF2"));
    atteso.replace(3384, 251, QByteArray(1, char(250)) + QByteArray(250, 'z'));
    QCOMPARE(s.dati().size(), 3635);
    // Comparing in hex makes a failure print both records as readable text.
    QCOMPARE(s.dati().toHex(), atteso.toHex());
    s.imposta("Disponibile", kFlagNo);
    // Rewriting the flag replaces both characters and keeps the length byte 2.
    QCOMPARE(s.dati().mid(1875, 3), QByteArray("\x02\x4E\x6F", 3));
}

void TestRecord::layoutScadenza_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("controllo");
    const struct {
        const char *campo;
        int offset, byte;
        const char *controllo;
    } righe[] = {
        {"Giorno", 0, 3, "txtGiorno"},
        {"Mese", 3, 11, "txtMese"},
        {"Anno", 14, 5, "lblAnno"},
        {"Data", 19, 11, "lblData"},
        {"OreApp", 30, 3, "txtOreApp"},
        {"MinutiApp", 33, 3, "txtMinutiApp"},
        {"Ora", 36, 6, "lblOra"},
        {"Avviso", 42, 4, "txtAvviso"},
        {"Conducente", 46, 51, "txtConducente"},
        {"CodFisc", 97, 17, "txtCodFisc"},
        {"Recapito", 114, 51, "txtRecapito"},
        {"Veicolo", 165, 51, "txtVeicolo"},
        {"Marca", 216, 51, "txtMarca"},
        {"Modello", 267, 51, "txtModello"},
        {"Colore", 318, 51, "txtColore"},
        {"Alimentazione", 369, 51, "txtAlimentazione"},
        {"Targa", 420, 31, "txtTarga"},
        {"Manutenzione", 451, 51, "txtManutenzione"},
        {"Dettagli", 502, 251, "txtDettagli"},
        {"Ricambi", 753, 251, "txtOfficina"},
        {"Costo", 1004, 16, "txtCosto"},
        {"Meccanico", 1020, 51, "txtContatto"},
        {"Note", 1071, 251, "txtNote"},
        {"DaConfermare", 1322, 3, "chkDaConfermare"},
        {"Effettuata", 1325, 3, "chkEffettuata"},
    };
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

void TestRecord::layoutScadenza()
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    const Tracciato &t = TScadenza();
    // 1328 is Effettuata at 1325 plus its 3 bytes.
    QCOMPARE(t.dimensione(), 1328);
    QCOMPARE(t.numeroCampi(), 25);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
    // The two fields that end the record are the only flags among the 25.
    QCOMPARE(t.campo(i).tipo == TipoCampo::Flag,
             campo == QLatin1String("DaConfermare") || campo == QLatin1String("Effettuata"));
}

// A whole deadline against bytes placed by hand: the composed date and time, the amount,
// the two flags ending the record.
void TestRecord::scadenzaByteEsatti()
{
    Scheda s(TScadenza());
    s.imposta("Giorno", QStringLiteral("09"));
    s.imposta("Mese", QStringLiteral("Marzo"));
    s.imposta("Anno", QStringLiteral("2025"));
    s.imposta("Data", QStringLiteral("09/03/2025"));
    s.imposta("Ora", QStringLiteral("08:30"));
    // " 7 " is trimmed to one character; Avviso is 4 bytes wide, but only its first 2 bytes
    // change.
    s.imposta("Avviso", QStringLiteral(" 7 "));
    s.imposta("Targa", QStringLiteral("AB123CD"));
    s.imposta("Ricambi", QStringLiteral("Filtro però"));
    s.imposta("Costo", QStringLiteral("120,50"));
    s.imposta("DaConfermare", kFlagSi);
    s.imposta("Effettuata", kFlagNo);
    // Fields left unset, such as OreApp at 30 and MinutiApp at 33, must stay zero in the record
    // just as in atteso.
    QByteArray atteso(1328, '\0');
    atteso.replace(0, 3,
                   QByteArray("\x02"
                              "09"));
    // Mese is 11 bytes wide at offset 3; "Marzo" fills 6 of them and the other 5 stay zero, up to
    // Anno at 14.
    atteso.replace(3, 6,
                   QByteArray("\x05"
                              "Marzo"));
    atteso.replace(14, 5,
                   QByteArray("\x04"
                              "2025"));
    atteso.replace(19, 11,
                   QByteArray("\x0A"
                              "09/03/2025"));
    atteso.replace(36, 6,
                   QByteArray("\x05"
                              "08:30"));
    atteso.replace(42, 2,
                   QByteArray("\x01"
                              "7"));
    atteso.replace(420, 8,
                   QByteArray("\x07"
                              "AB123CD"));
    // "Filtro però" has eleven characters, hence length 0x0B; the ò takes one byte.
    atteso.replace(753, 12,
                   QByteArray("\x0B"
                              "Filtro per\xF2"));
    atteso.replace(1004, 7,
                   QByteArray("\x06"
                              "120,50"));
    atteso.replace(1322, 3, QByteArray("\x02\x53\xEC", 3));
    atteso.replace(1325, 3, QByteArray("\x02\x4E\x6F", 3));
    // Setting every field kept the record at its layout size.
    QCOMPARE(s.dati().size(), 1328);
    QCOMPARE(s.dati().toHex(), atteso.toHex());
}

void TestRecord::scritturaCampo_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QByteArray>("byte"); // length byte, text, then zeros to capacity 5
    QTest::addColumn<QString>("letto");
    // An empty value writes length zero and also clears all five text bytes over the 0x7f filler.
    QTest::newRow("vuoto") << "" << QByteArray("\x00\x00\x00\x00\x00\x00", 6) << "";
    QTest::newRow("rifilato") << "  ab  "
                              << QByteArray("\x02"
                                            "ab\x00\x00\x00",
                                            6)
                              << "ab";
    QTest::newRow("esatto") << "abcde"
                            << QByteArray("\x05"
                                          "abcde",
                                          6)
                            << "abcde";
    QTest::newRow("tagliato") << "abcdefg"
                              << QByteArray("\x05"
                                            "abcde",
                                            6)
                              << "abcde";
    QTest::newRow("spazio interno resta") << "a b"
                                          << QByteArray("\x03"
                                                        "a b\x00\x00",
                                                        6)
                                          << "a b";
    // "abcd ef" is cut to five characters, and the space at the cut is stored. Reading trims it
    // back to "abcd", so the value read is shorter than the bytes stored.
    QTest::newRow("taglio su spazio") << "abcd ef"
                                      << QByteArray("\x05"
                                                    "abcd ",
                                                    6)
                                      << "abcd";
    // è and € take one byte each, 0xE8 and 0x80, so two characters give length 2.
    QTest::newRow("accento") << "è€" << QByteArray("\x02\xE8\x80\x00\x00\x00", 6) << "è€";
    // A character the one-byte encoding cannot hold is written as '?', and it reads back as '?'.
    QTest::newRow("fuori pagina") << "a\u4e2d"
                                  << QByteArray("\x02"
                                                "a?\x00\x00\x00",
                                                6)
                                  << "a?";
}

void TestRecord::scritturaCampo()
{
    QFETCH(QString, valore);
    QFETCH(QByteArray, byte);
    QFETCH(QString, letto);
    QByteArray campo(6, '\x7f'); // leftovers of an earlier record must not survive
    // With capacity 5, the length byte and five text bytes cover the whole 6-byte buffer, so every
    // filler byte must be overwritten.
    ScriviStringaCorta(campo.data(), 5, valore);
    QCOMPARE(campo, byte);
    // Reading back gives the trimmed text, which for "taglio su spazio" differs from what was
    // stored.
    QCOMPARE(LeggiStringaCorta(campo.constData(), 5), letto);
}

void TestRecord::lunghezzaDanneggiata()
{
    // A length byte above the capacity reads as the capacity; never beyond the field.
    QByteArray campo("\xFF"
                     "abcdeXYZ",
                     9);
    // Length 0xFF is read as 5, so the XYZ past the field is never reached.
    QCOMPARE(LeggiStringaCorta(campo.constData(), 5), QStringLiteral("abcde"));
    // Loading trims what was stored with blanks by another program.
    QByteArray sporco("\x04"
                      " ab ",
                      5);
    // Stored " ab " has length 4, and loading returns "ab".
    QCOMPARE(LeggiStringaCorta(sporco.constData(), 4), QStringLiteral("ab"));
}

void TestRecord::flagSiNo()
{
    Scheda s(TCliente());
    s.imposta("Ricontatta", kFlagSi);
    // The offset comes from the layout rather than a fixed number; by the client table it is 1502.
    const int off = TCliente().offset(TCliente().indice("Ricontatta"));
    QCOMPARE(s.dati().mid(off, 3), QByteArray("\x02\x53\xEC", 3));
    s.imposta("Ricontatta", kFlagNo);
    QCOMPARE(s.dati().mid(off, 3), QByteArray("\x02\x4E\x6F", 3));
    s.imposta("Cognome", QStringLiteral("Rossi"));
    QCOMPARE(s.testo("Cognome"), QStringLiteral("Rossi"));
    // Writing a flag and a text field leaves the record at 3011 bytes.
    QCOMPARE(s.dati().size(), 3011);
}

void TestRecord::layoutLavoro_data()
{
    ColonneLayout({
        {"NumScheda", 0, 31, "txtNumScheda"},
        {"Data", 31, 21, "txtData"},
        {"Pagamento", 52, 51, "txtPagamento"},
        {"Veicolo", 103, 51, "txtVeicolo"},
        {"Marca", 154, 51, "txtMarca"},
        {"Telaio", 205, 51, "txtColore"},
        {"Immatricolazione", 256, 31, "txtImmatricolazione"},
        {"Alimentazione", 287, 51, "txtAlimentazione"},
        {"Targa", 338, 31, "txtTarga"},
        {"Carburante", 369, 51, "txtCarburante"},
        {"Km", 420, 31, "txtKm"},
        {"Tagliando", 451, 31, "txtTagliando"},
        {"Olio", 482, 121, "txtOlio"},
        {"Cliente", 603, 51, "txtCliente"},
        {"CodFisc", 654, 17, "txtCodFisc"},
        {"Recapito", 671, 51, "txtRecapito"},
        {"IndirizzoRes", 722, 121, "txtIndirizzoRes"},
        {"DataAccetta", 843, 21, "txtDataAccetta"},
        {"OraAccetta", 864, 6, "txtOraAccetta"},
        {"Luogo", 870, 51, "txtLuogo"},
        {"Meccanico", 921, 51, "txtMeccanico"},
        {"Anomalie", 972, 251, "txtAnomalie"},
        {"Controlli", 1223, 251, "txtControlli"},
        {"Lavori", 1474, 251, "txtLavori"},
        {"Ricambi", 1725, 251, "txtRicambi"},
        {"Raccomandazioni", 1976, 251, "txtRaccomandazioni"},
        {"Stato", 2227, 51, "txtStato"},
        {"Annotazioni", 2278, 251, "txtAnnotazioni"},
        {"Fattura", 2529, 51, "txtFattura"},
        {"TotFattura", 2580, 11, "txtTotFattura"},
        {"DataRiconsegna", 2591, 21, "txtDataRiconsegna"},
        {"OraRiconsegna", 2612, 6, "txtOraRiconsegna"},
        {"Garanzia", 2618, 3, "chkGaranzia"},
        {"Riconsegnato", 2621, 3, "chkRiconsegnato"},
        {"Quant01", 2624, 7, "txtQuant01"},
        {"Quant07", 2666, 7, "txtQuant07"},
        {"Quant20", 2757, 7, "txtQuant20"},
        {"Codice01", 2764, 21, "txtCodice01"},
        {"Codice20", 3163, 21, "txtCodice20"},
        {"Descrizione01", 3184, 56, "txtDescrizione01"},
        {"Descrizione20", 4248, 56, "txtDescrizione20"},
        {"Prezzo01", 4304, 11, "txtPrezzo01"},
        {"Prezzo20", 4513, 11, "txtPrezzo20"},
        {"PercSconto01", 4524, 7, "txtPercSconto01"},
        {"PercSconto20", 4657, 7, "txtPercSconto20"},
        {"Es01", 4664, 3, "chkEs01"},
        {"Es20", 4721, 3, "chkEs20"},
        {"File01", 4724, 251, "lblFile01"},
        {"File03", 5226, 251, "lblFile03"},
        {"Desc01", 5477, 251, "lblDesc01"},
        {"Desc03", 5979, 251, "lblDesc03"},
    });
}

void TestRecord::layoutLavoro()
{
    // 160 fields are the 34 header fields plus the 126 of the row fragment.
    VerificaLayout(TSchedaLavoro(), 6230, 160);
    // A failure inside VerificaLayout returns only from that helper; without this return, a field
    // missing from the layout would reach t.campo with an invalid index.
    if (QTest::currentTestFailed()) return;
    QFETCH(QString, campo);
    const Tracciato &t = TSchedaLavoro();
    const int i = t.indice(campo);
    // Garanzia, Riconsegnato and the Es columns are the flags; no header field name starts with
    // "Es".
    QCOMPARE(t.campo(i).tipo == TipoCampo::Flag,
             campo == "Garanzia" || campo == "Riconsegnato" || campo.startsWith("Es"));
}

// A whole sheet written field by field lands on the stored bytes: header, rows column by
// column, attachments at the end.
void TestRecord::schedaLavoroByteEsatta()
{
    // Only seven fields are set; every other byte of the 6230 must stay zero.
    Scheda s(TSchedaLavoro());
    s.imposta("NumScheda", QStringLiteral("12"));
    s.imposta("Cliente", QString(60, QLatin1Char('X'))); // cut to 50
    s.imposta("Riconsegnato", kFlagSi);
    s.imposta("Quant02", QStringLiteral("1,5"));
    s.imposta("Codice02", QStringLiteral("FLT-9"));
    s.imposta("Es20", kFlagNo);
    s.imposta("Desc03", QStringLiteral("perizia"));
    QByteArray atteso(6230, '\0');
    atteso.replace(0, 3,
                   QByteArray("\x02"
                              "12",
                              3));
    // Cliente at 603 gets length byte 50 followed by fifty X.
    atteso.replace(603, 51, QByteArray(1, char(50)) + QByteArray(50, 'X'));
    atteso.replace(2621, 3, QByteArray("\x02\x53\xEC", 3));
    // Quant02 follows Quant01 at 2624 + 7 = 2631, because all rows of one column are contiguous.
    atteso.replace(2631, 4,
                   QByteArray("\x03"
                              "1,5",
                              4));
    // Codice02 sits at Codice01's 2764 + 21 = 2785.
    atteso.replace(2785, 6,
                   QByteArray("\x05"
                              "FLT-9",
                              6));
    // Es20 is the last flag at 4721, right before File01 at 4724.
    atteso.replace(4721, 3, QByteArray("\x02\x4E\x6F", 3));
    atteso.replace(5979, 8,
                   QByteArray("\x07"
                              "perizia",
                              8));
    // The whole record is compared, so any byte written outside the named fields fails here.
    QCOMPARE(s.dati(), atteso);
    // Reading atteso back confirms that reads and writes agree on the row fields.
    const Scheda letta(TSchedaLavoro(), atteso);
    QCOMPARE(letta.testo("Codice02"), QStringLiteral("FLT-9"));
    QCOMPARE(letta.testo("Quant02"), QStringLiteral("1,5"));
}

void TestRecord::layoutPreventivo_data()
{
    // The rows between Targa at 1055 and TotImponibile at 4566 match RighePreventivo's offsets
    // plus 1055. Sospeso is paired with control chkSaldata.
    ColonneLayout({
        {"NumFatt", 0, 31, "txtNumFatt"},
        {"Data", 31, 21, "txtData"},
        {"Ditta", 52, 51, "txtDitta"},
        {"ViaDitta", 103, 51, "txtViaDitta"},
        {"CapDitta", 154, 13, "txtCapDitta"},
        {"CittaDitta", 167, 51, "txtCittaDitta"},
        {"ProvDitta", 218, 3, "txtProvDitta"},
        {"IvaDitta", 221, 31, "txtIvaDitta"},
        {"CodFiscDitta", 252, 31, "txtCodFiscDitta"},
        {"Libero01", 283, 51, "txtLibero01"},
        {"Libero02", 334, 51, "txtLibero02"},
        {"Cliente", 385, 51, "txtCliente"},
        {"ViaCliente", 436, 51, "txtViaCliente"},
        {"CapCliente", 487, 13, "txtCapCliente"},
        {"CittaCliente", 500, 51, "txtCittaCliente"},
        {"ProvCliente", 551, 3, "txtProvCliente"},
        {"IvaCliente", 554, 31, "txtIvaCliente"},
        {"CodFiscCliente", 585, 31, "txtCodFiscCliente"},
        {"Riferimenti", 616, 51, "txtRiferimenti"},
        {"Pagamento", 667, 51, "txtPagamento"},
        {"Banca", 718, 51, "txtBanca"},
        {"Iban", 769, 51, "txtIban"},
        {"Veicolo", 820, 51, "memVeicolo"},
        {"Marca", 871, 51, "memMarca"},
        {"Telaio", 922, 51, "memColore"},
        {"Immatricolazione", 973, 31, "memImmatricolazione"},
        {"Alimentazione", 1004, 51, "memAlimentazione"},
        {"Targa", 1055, 31, "memTarga"},
        {"Quant01", 1086, 7, "txtQuant01"},
        {"Quant30", 1289, 7, "txtQuant30"},
        {"Codice01", 1296, 21, "txtCodice01"},
        {"Codice30", 1905, 21, "txtCodice30"},
        {"Desc01", 1926, 56, "txtDesc01"},
        {"Desc30", 3550, 56, "txtDesc30"},
        {"Prezzo01", 3606, 11, "txtPrezzo01"},
        {"Prezzo30", 3925, 11, "txtPrezzo30"},
        {"PercSconto01", 3936, 7, "txtPercSconto01"},
        {"PercSconto30", 4139, 7, "txtPercSconto30"},
        {"Importo01", 4146, 11, "txtImporto01"},
        {"Importo30", 4465, 11, "txtImporto30"},
        {"Es01", 4476, 3, "chkEs01"},
        {"Es30", 4563, 3, "chkEs30"},
        {"TotImponibile", 4566, 11, "txtTotImponibile"},
        {"PercIva", 4577, 11, "txtPercIva"},
        {"TotImposta", 4588, 11, "txtTotImposta"},
        {"TotIva", 4599, 11, "txtTotIva"},
        {"TotEsente", 4610, 11, "txtTotEsente"},
        {"TotFattura", 4621, 11, "txtTotFattura"},
        {"Note", 4632, 251, "txtNote"},
        {"Sospeso", 4883, 3, "chkSaldata"},
    });
}

void TestRecord::layoutPreventivo()
{
    // 246 fields are 27 header fields, the 212 from Targa to TotImponibile, and 7 after them.
    VerificaLayout(TPreventivo(), 4886, 246);
    // As in layoutLavoro: this stops the slot before an invalid index reaches t.campo.
    if (QTest::currentTestFailed()) return;
    QFETCH(QString, campo);
    const Tracciato &t = TPreventivo();
    // Sospeso and the Es columns are the only flags.
    QCOMPARE(t.campo(t.indice(campo)).tipo == TipoCampo::Flag,
             campo == "Sospeso" || campo.startsWith("Es"));
}

// A quote written field by field lands on the stored bytes, rows column by column.
void TestRecord::preventivoByteEsatto()
{
    // Writes a header field, a row field, a flag in the last row, a total and the final flag.
    Scheda s(TPreventivo());
    s.imposta("NumFatt", QStringLiteral("107"));
    s.imposta("Cliente", QString(60, QLatin1Char('X'))); // cut to 50
    s.imposta("Prezzo07", QStringLiteral("12,50"));
    s.imposta("Es30", kFlagSi);
    s.imposta("TotFattura", QStringLiteral("1234,00"));
    s.imposta("Sospeso", kFlagNo);
    QByteArray atteso(4886, '\0');
    atteso.replace(0, 4,
                   QByteArray("\x03"
                              "107",
                              4));
    atteso.replace(385, 51, QByteArray(1, char(50)) + QByteArray(50, 'X'));
    // Prezzo07 is Prezzo01's 3606 + 6×11 = 3672.
    atteso.replace(3672, 6,
                   QByteArray("\x05"
                              "12,50",
                              6));
    // Es30 at 4563 is the last row flag, right before TotImponibile at 4566.
    atteso.replace(4563, 3, QByteArray("\x02\x53\xEC", 3));
    atteso.replace(4621, 8,
                   QByteArray("\x07"
                              "1234,00",
                              8));
    atteso.replace(4883, 3, QByteArray("\x02\x4E\x6F", 3));
    // The whole record is compared, so stray writes anywhere in the 4886 bytes fail here.
    QCOMPARE(s.dati(), atteso);
    const Scheda letta(TPreventivo(), atteso);
    QCOMPARE(letta.testo("Prezzo07"), QStringLiteral("12,50"));
    // A flag written as kFlagSi reads back as the same value.
    QCOMPARE(letta.testo("Es30"), kFlagSi);
}

// Builds a main that runs every private slot of TestRecord without a GUI application.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
