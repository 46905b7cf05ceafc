// The record-editor pattern serving another kind of editor: its own layout, access-message
// dialog types per command, an extra check before saving and the hook after a load.
#include "BancoEditori.h"

#include "ui/CaricaScheda.h"

#include <QPushButton>

namespace
{
const Tracciato &TProva()
{
    static const Tracciato t{
        {"Codice", 5, "txtCodice"},
        {"Descrizione", 20, "txtDescrizione"},
        {"Attivo", 2, "chkAttivo", TipoCampo::Flag},
    };
    return t;
}

class EditorProva : public EditorScheda
{
public:
    int caricamenti = 0;

    static Descrizione Prova()
    {
        Descrizione d;
        d.titoloFinestra = QStringLiteral(" Brennomar - Prova");
        d.tracciato = &TProva();
        d.archivio = QStringLiteral("Prova.pro");
        d.sezioni = {{}};
        CampoEditor codice;
        codice.controllo = QStringLiteral("txtCodice");
        codice.etichetta = QStringLiteral("Codice:");
        codice.filtro = Filtro::Cifre;
        CampoEditor descrizione;
        descrizione.controllo = QStringLiteral("txtDescrizione");
        descrizione.etichetta = QStringLiteral("Descrizione:");
        descrizione.riga = 1;
        CampoEditor attivo;
        attivo.controllo = QStringLiteral("chkAttivo");
        attivo.etichetta = QStringLiteral("Attivo");
        attivo.riga = 1;
        d.campi = {codice, descrizione, attivo};
        d.primoCampo = QStringLiteral("txtCodice");
        d.obbligatori = {{QStringLiteral("txtCodice"), QStringLiteral("Manca il codice.")}};
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")},
                     {QStringLiteral("cmdEsci"), QStringLiteral("Esci")}};
        d.accesso = {{Comando::Primo, Messaggi::Tipo::Avviso},
                     {Comando::Salva, Messaggi::Tipo::Avviso}};
        d.conDuplica = false;
        return d;
    }

    EditorProva() : EditorScheda(Prova()) {}

protected:
    void DopoCaricamento() override { ++caricamenti; }
    bool ControlliAggiuntivi() override
    {
        if (Testo(this, "txtCodice") != "0") return true;
        Messaggi::Avviso(QStringLiteral("Codice non valido."), this);
        return false;
    }
};
} // namespace

class TestEditorScheda : public QObject
{
    Q_OBJECT
    BancoEditori b;
    EditorProva *e = nullptr;

private slots:
    void initTestCase()
    {
        e = new EditorProva;
        Finestre::registra("frmProva", e);
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        e->hide();
        e->mostra();
        b.messaggi.clear();
    }
    void cleanup() { b.chiudi(); }

    // The dialog type of the access message belongs to each command.
    void tipoDelMessaggio_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("tipo");
        QTest::newRow("primo") << "cmdPrimo" << int(Messaggi::Tipo::Avviso);
        QTest::newRow("indietro") << "cmdIndietro" << int(Messaggi::Tipo::Errore);
        QTest::newRow("avanti") << "cmdAvanti" << int(Messaggi::Tipo::Errore);
        QTest::newRow("ultimo") << "cmdUltimo" << int(Messaggi::Tipo::Errore);
        QTest::newRow("salva") << "cmdSalva" << int(Messaggi::Tipo::Avviso);
    }
    void tipoDelMessaggio()
    {
        QFETCH(QString, comando);
        QFETCH(int, tipo);
        QVERIFY(QDir().mkdir(b.percorso("Prova.pro")));
        Imposta(e, "txtCodice", "12");
        Clic(e, comando);
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(int(b.messaggi[0].tipo), tipo);
        QCOMPARE(b.messaggi[0].testo, EditorScheda::MessaggioAccesso());
    }

    // The editor's own check runs after the required fields and before the archive opens.
    void controlloAggiuntivo()
    {
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("Manca il codice."));
        Imposta(e, "txtCodice", "0");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("Codice non valido."));
        QVERIFY(!QFile::exists(b.percorso("Prova.pro")));
        Imposta(e, "txtCodice", "123456789");
        Imposta(e, "txtDescrizione", "Filtro olio");
        Clic(e, "cmdSalva");
        QCOMPARE(b.leggi("Prova.pro"), QByteArray("\x05"
                                                  "12345"
                                                  "\x0b"
                                                  "Filtro olio") +
                                           QByteArray(9, '\0') + QByteArray("\x02No"));
    }

    // A field's caption never takes the name of a hidden label of the record: the label
    // keeps its value through save and load.
    void didascaliaEEtichettaNascosta()
    {
        static const Tracciato t{
            {"Anno", 4, "txtAnno"},
            {"Archivio", 4, "lblAnno"},
        };
        EditorScheda::Descrizione d;
        d.titoloFinestra = QStringLiteral(" Brennomar - Anni");
        d.tracciato = &t;
        d.archivio = QStringLiteral("Anni.pro");
        d.sezioni = {{}};
        EditorScheda::CampoEditor anno;
        anno.controllo = QStringLiteral("txtAnno");
        anno.etichetta = QStringLiteral("Anno:");
        d.campi = {anno};
        d.primoCampo = anno.controllo;
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
        d.conDuplica = false;
        EditorScheda ed(d);
        QCOMPARE(ed.findChildren<QLabel *>("lblAnno").size(), 1);
        QVERIFY(!Figlio<QLabel>(&ed, "lblAnno")->isVisibleTo(&ed));
        QCOMPARE(Figlio<QLabel>(&ed, "titAnno")->text(), QString("Anno:"));
        Imposta(&ed, "txtAnno", "2024");
        Imposta(&ed, "lblAnno", "2023");
        QCOMPARE(ed.SchedaDaControlli().dati(), QByteArray("\x04"
                                                           "2024"
                                                           "\x04"
                                                           "2023"));
    }

    // A field may carry text buttons and a short text after it, align its text, type past
    // its record capacity or not at all beyond its own, and a duplicate may empty more
    // hidden labels than the attachment slots.
    void estensioniDelCampo()
    {
        static const Tracciato t{
            {"Pezzi", 3, "txtPezzi"},
            {"Nota", 3, "txtNota"},
            {"Cartella", 10, "lblCartella"},
        };
        EditorScheda::Descrizione d;
        d.titoloFinestra = QStringLiteral(" Brennomar - Pezzi");
        d.tracciato = &t;
        d.archivio = QStringLiteral("Pezzi.pro");
        d.sezioni = {{}};
        EditorScheda::CampoEditor pezzi = EditorScheda::Voce("txtPezzi", "Pezzi:", 0, 0, 1);
        pezzi.pulsantiTesto = {{QStringLiteral("btnPiu"), QStringLiteral("+")},
                               {QStringLiteral("btnMeno"), QStringLiteral("-")}};
        pezzi.dopo = QStringLiteral("pezzi rimasti.");
        pezzi.allineamento = Qt::AlignRight;
        pezzi.capacita = 0;
        EditorScheda::CampoEditor nota = EditorScheda::Voce("txtNota", "Nota:", 0, 1, 1);
        nota.capacita = 2;
        d.campi = {pezzi, nota};
        d.primoCampo = pezzi.controllo;
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
        d.svuotaAllaDuplica = {QStringLiteral("lblCartella")};
        EditorScheda ed(d);

        auto *piu = Figlio<QPushButton>(&ed, "btnPiu");
        QVERIFY(piu && Figlio<QPushButton>(&ed, "btnMeno"));
        QCOMPARE(piu->text(), QString("+"));
        QVERIFY(!piu->autoDefault());
        int premuto = 0;
        QObject::connect(piu, &QPushButton::clicked, [&] { ++premuto; });
        piu->click();
        QCOMPARE(premuto, 1);
        QCOMPARE(Figlio<QLabel>(&ed, "titDopoPezzi")->text(), QString("pezzi rimasti."));
        auto *campo = Figlio<QLineEdit>(&ed, "txtPezzi");
        QCOMPARE(campo->alignment(), Qt::AlignRight);
        campo->setFocus();
        QTest::keyClicks(campo, "12345");
        QCOMPARE(campo->text(), QString("12345"));
        auto *campoNota = Figlio<QLineEdit>(&ed, "txtNota");
        QTest::keyClicks(campoNota, "abc");
        QCOMPARE(campoNota->text(), QString("ab"));

        Imposta(&ed, "txtPezzi", "1");
        Clic(&ed, "cmdSalva");
        Imposta(&ed, "lblCartella", "C:\\doc");
        b.messaggi.clear();
        Clic(&ed, "cmdDuplica");
        QCOMPARE(Testo(&ed, "lblCartella"), QString());
        QCOMPARE(Testo(&ed, "txtPezzi"), QString("1"));
    }

    // After every load, by an arrow or by another window, the editor hears of it.
    void dopoIlCaricamento()
    {
        Imposta(e, "txtCodice", "7");
        Clic(e, "cmdSalva");
        const int prima = e->caricamenti;
        Clic(e, "cmdPrimo");
        QCOMPARE(e->caricamenti, prima + 1);
        QVERIFY(CaricaScheda("frmProva", e->SchedaDaControlli(), 1));
        QCOMPARE(e->caricamenti, prima + 2);
        QVERIFY(!e->findChild<QWidget *>("cmdDuplica"));
        QVERIFY(Figlio<QLineEdit>(e, "txtCodice")->hasFocus() || !e->isActiveWindow());
    }
};

QTEST_MAIN(TestEditorScheda)
#include "tst_editorescheda.moc"
