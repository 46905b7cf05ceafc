#include "common/StringaCorta.h"
#include "common/Tracciati.h"

#include <QtTest>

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
    void scritturaCampo_data();
    void scritturaCampo();
    void lunghezzaDanneggiata();
    void flagSiNo();
};

void TestRecord::layoutCliente_data()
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
    };
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

void TestRecord::layoutCliente()
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    const Tracciato &t = TCliente();
    QCOMPARE(t.dimensione(), 3011);
    QCOMPARE(t.numeroCampi(), 38);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
}

void TestRecord::layoutFornitore_data()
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
    };
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

void TestRecord::layoutFornitore()
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    const Tracciato &t = TFornitore();
    QCOMPARE(t.dimensione(), 3643);
    QCOMPARE(t.numeroCampi(), 30);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
}

void TestRecord::layoutArticolo_data()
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
    };
    for (const auto &r : righe)
        QTest::newRow(r.campo) << r.campo << r.offset << r.byte << r.controllo;
}

void TestRecord::layoutArticolo()
{
    QFETCH(QString, campo);
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(QString, controllo);
    const Tracciato &t = TArticolo();
    QCOMPARE(t.dimensione(), 4805);
    QCOMPARE(t.numeroCampi(), 32);
    const int i = t.indice(campo);
    QVERIFY(i >= 0);
    QCOMPARE(t.offset(i), offset);
    QCOMPARE(t.campo(i).capacita + 1, byte);
    QCOMPARE(t.indiceControllo(controllo), i);
}

void TestRecord::articoloCartellaConservata()
{
    // The folder fields are never filled by the program, but a record that brings text
    // there must give it back unchanged, byte for byte.
    QByteArray dati(4805, '\0');
    const QByteArray cartella = QByteArray(1, '\x06') + "C:\\doc";
    dati.replace(4303, cartella.size(), cartella);
    dati.replace(4554, 4, QByteArray(1, '\x03') + "abc");
    Scheda s(TArticolo(), dati);
    QCOMPARE(s.testo("Cartella"), QStringLiteral("C:\\doc"));
    QCOMPARE(s.testo("CartellaDesc"), QStringLiteral("abc"));
    s.imposta("Codice", QStringLiteral("X1"));
    QCOMPARE(s.dati().mid(0, 3), QByteArray(1, '\x02') + "X1");
    QCOMPARE(s.dati().mid(4303, 7), cartella);
    // The VAT text is cut to its five characters.
    s.imposta("PercIva", QStringLiteral("100,00"));
    QCOMPARE(s.dati().mid(2189, 6), QByteArray(1, '\x05') + "100,0");
    QCOMPARE(s.dati().size(), 4805);
}

void TestRecord::scritturaCampo_data()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<QByteArray>("byte"); // length byte, text, then zeros to capacity 5
    QTest::addColumn<QString>("letto");
    QTest::newRow("vuoto") << "" << QByteArray("\x00\x00\x00\x00\x00\x00", 6) << "";
    QTest::newRow("rifilato") << "  ab  " << QByteArray("\x02" "ab\x00\x00\x00", 6) << "ab";
    QTest::newRow("esatto") << "abcde" << QByteArray("\x05" "abcde", 6) << "abcde";
    QTest::newRow("tagliato") << "abcdefg" << QByteArray("\x05" "abcde", 6) << "abcde";
    QTest::newRow("spazio interno resta") << "a b" << QByteArray("\x03" "a b\x00\x00", 6) << "a b";
    QTest::newRow("taglio su spazio") << "abcd ef" << QByteArray("\x05" "abcd ", 6) << "abcd";
    QTest::newRow("accento") << "è€" << QByteArray("\x02\xE8\x80\x00\x00\x00", 6) << "è€";
    QTest::newRow("fuori pagina") << "a\u4e2d" << QByteArray("\x02" "a?\x00\x00\x00", 6) << "a?";
}

void TestRecord::scritturaCampo()
{
    QFETCH(QString, valore);
    QFETCH(QByteArray, byte);
    QFETCH(QString, letto);
    QByteArray campo(6, '\x7f'); // leftovers of an earlier record must not survive
    ScriviStringaCorta(campo.data(), 5, valore);
    QCOMPARE(campo, byte);
    QCOMPARE(LeggiStringaCorta(campo.constData(), 5), letto);
}

void TestRecord::lunghezzaDanneggiata()
{
    // A length byte above the capacity reads as the capacity; never beyond the field.
    QByteArray campo("\xFF" "abcdeXYZ", 9);
    QCOMPARE(LeggiStringaCorta(campo.constData(), 5), QStringLiteral("abcde"));
    // Loading trims what was stored with blanks by another program.
    QByteArray sporco("\x04" " ab ", 5);
    QCOMPARE(LeggiStringaCorta(sporco.constData(), 4), QStringLiteral("ab"));
}

void TestRecord::flagSiNo()
{
    Scheda s(TCliente());
    s.imposta("Ricontatta", kFlagSi);
    const int off = TCliente().offset(TCliente().indice("Ricontatta"));
    QCOMPARE(s.dati().mid(off, 3), QByteArray("\x02\x53\xEC", 3));
    s.imposta("Ricontatta", kFlagNo);
    QCOMPARE(s.dati().mid(off, 3), QByteArray("\x02\x4E\x6F", 3));
    s.imposta("Cognome", QStringLiteral("Rossi"));
    QCOMPARE(s.testo("Cognome"), QStringLiteral("Rossi"));
    QCOMPARE(s.dati().size(), 3011);
}

QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
