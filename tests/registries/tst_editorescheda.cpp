// The record-editor pattern serving another kind of editor: its own layout, access-message
// dialog types per command, an extra check before saving and the hook after a load; an
// editor that builds some fields itself; a form that uses the record logic alone.
#include "BancoEditori.h"

#include "common/StringaCorta.h"
#include "ui/CaricaScheda.h"
#include "ui/LogicaScheda.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <QPushButton>

namespace
{
// Record layout of the test editor. The code field is 5 wide, the description 20 wide and the flag
// 2 wide. The static instance keeps the pointer that Prova() stores in d.tracciato valid for as
// long as the editor lives.
const Tracciato &TProva()
{
    static const Tracciato t{
        {"Codice", 5, "txtCodice"},
        {"Descrizione", 20, "txtDescrizione"},
        {"Attivo", 2, "chkAttivo", TipoCampo::Flag},
    };
    return t;
}

// Editor with no widgets of its own: everything comes from the description. It counts each load in
// its hook and refuses the exact code "0" in its extra check, so a code such as "00" still passes.
class EditorProva : public EditorScheda
{
public:
    // Raised once per load by DopoCaricamento. Tests compare it with a value read just before,
    // because the editor is shared by every test function.
    int caricamenti = 0;

    // Static because the description must be complete before the EditorScheda base is constructed
    // from it in the constructor's initializer.
    static Descrizione Prova()
    {
        Descrizione d;
        d.titoloFinestra = QStringLiteral(" Brennomar - Prova");
        d.tracciato = &TProva();
        d.archivio = QStringLiteral("Prova.pro");
        // One section with default settings, which the three fields below use because none sets
        // sezione.
        d.sezioni = {{}};
        CampoEditor codice;
        codice.controllo = QStringLiteral("txtCodice");
        codice.etichetta = QStringLiteral("Codice:");
        codice.filtro = Filtro::Cifre;
        CampoEditor descrizione;
        descrizione.controllo = QStringLiteral("txtDescrizione");
        descrizione.etichetta = QStringLiteral("Descrizione:");
        // Description and flag share the second row; the code keeps the default row.
        descrizione.riga = 1;
        CampoEditor attivo;
        attivo.controllo = QStringLiteral("chkAttivo");
        attivo.etichetta = QStringLiteral("Attivo");
        attivo.riga = 1;
        d.campi = {codice, descrizione, attivo};
        d.primoCampo = QStringLiteral("txtCodice");
        // Required fields are checked in order before ControlliAggiuntivi. An empty code stops the
        // save with this text, as controlloAggiuntivo shows.
        d.obbligatori = {{QStringLiteral("txtCodice"), QStringLiteral("Manca il codice.")}};
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")},
                     {QStringLiteral("cmdEsci"), QStringLiteral("Esci")}};
        // Only the first-record arrow and the save give a warning-type access message. Commands
        // missing from this table (back, forward, last) get the error type, as tipoDelMessaggio
        // checks row by row.
        d.accesso = {{Comando::Primo, Messaggi::Tipo::Avviso},
                     {Comando::Salva, Messaggi::Tipo::Avviso}};
        // Without duplication the editor builds no cmdDuplica button, which dopoIlCaricamento
        // verifies.
        d.conDuplica = false;
        return d;
    }

    EditorProva() : EditorScheda(Prova()) {}

protected:
    void DopoCaricamento() override { ++caricamenti; }
    // Returning false cancels the save before the archive is opened, so a rejected code leaves no
    // Prova.pro behind.
    bool ControlliAggiuntivi() override
    {
        if (Testo(this, "txtCodice") != "0") return true;
        Messaggi::Avviso(QStringLiteral("Codice non valido."), this);
        return false;
    }
};

// A card editor that builds one field and one record label itself.
const Tracciato &TPropri()
{
    // The third field is a label: it belongs to the record but is not listed in Regole().campi, so
    // the editor supplies the widget itself.
    static const Tracciato t{
        {"Codice", 5, "txtCodice"},
        {"Prezzo", 10, "txtPrezzo"},
        {"Nota", 20, "lblNota"},
    };
    return t;
}

// Editor that adds txtPrezzo and lblNota to the card area after the base is built. The flag
// chooses between attaching the behaviours in the constructor and leaving that to the first
// mostra().
class EditorPropri : public EditorScheda
{
public:
    explicit EditorPropri(bool attiva) : EditorScheda(Regole())
    {
        // Created only after the base constructor has run, which is why Regole() marks this field
        // with section -1. The test then expects exactly one widget with this name, and that
        // widget is the one the decimal filter, the save and the load work on.
        auto *prezzo = new QLineEdit(areaScheda());
        prezzo->setObjectName(QStringLiteral("txtPrezzo"));
        areaScheda()->layout()->addWidget(prezzo);
        // Parented to areaScheda(), and the test expects the label's parent to be the child named
        // panScheda. It takes the place of the hidden record label, so only one lblNota exists
        // after showing.
        auto *nota = new QLabel(areaScheda());
        nota->setObjectName(QStringLiteral("lblNota"));
        areaScheda()->layout()->addWidget(nota);
        // Attiva must come after both widgets exist so the filter and the record binding reach
        // them. When the flag is false the work waits for mostra().
        if (attiva) Attiva();
    }

    static Descrizione Regole()
    {
        Descrizione d;
        d.titoloFinestra = QStringLiteral(" Brennomar - Propri");
        d.tracciato = &TPropri();
        d.archivio = QStringLiteral("Propri.pro");
        d.sezioni = {{}};
        CampoEditor codice;
        codice.controllo = QStringLiteral("txtCodice");
        codice.etichetta = QStringLiteral("Codice:");
        CampoEditor prezzo;
        prezzo.controllo = QStringLiteral("txtPrezzo");
        // Section -1 is the field that the constructor builds itself rather than the description.
        prezzo.sezione = -1;
        prezzo.filtro = Filtro::Decimali;
        d.campi = {codice, prezzo};
        d.primoCampo = codice.controllo;
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
        d.conDuplica = false;
        return d;
    }
};

// A form with its own layout on the record logic alone: a header ring and two item rows
// stored column by column, each row a chain that ends on its check box, the archive named in
// a hidden label of the form.
const Tracciato &TRighe()
{
    // ColonnaRighe columns expand into numbered controls: Quant and Es into 01 and 02, File into
    // 01 only. The saved record is read back with names such as "Quant01" and "File01".
    static const Tracciato t{
        {"Numero", 10, "txtNumero"},
        {"Data", 10, "txtData"},
        ColonnaRighe{"Quant", 6, "txtQuant", 2},
        ColonnaRighe{"Es", 2, "chkEs", 2, TipoCampo::Flag},
        ColonnaRighe{"File", 20, "lblFile", 1},
    };
    return t;
}

// Form built on LogicaScheda alone, with its own flat layout. Finestra is listed first, so the
// widget exists before LogicaScheda receives this.
class ModuloRighe : public Finestra, public LogicaScheda
{
public:
    int caricamenti = 0;

    ModuloRighe()
        : Finestra(Finestra::Aspetto::Fissa, QSize(400, 400)), LogicaScheda(this, Regole())
    {
        auto *v = new QVBoxLayout(this);
        // Captions drop the three-letter "cmd" prefix. NoFocus keeps a click from taking focus
        // away from the field being edited.
        for (const char *nome : {"cmdNuovo", "cmdSalva", "cmdDuplica", "cmdPrimo"}) {
            auto *b = new QPushButton(QString::fromLatin1(nome).mid(3), this);
            b->setObjectName(QString::fromLatin1(nome));
            b->setFocusPolicy(Qt::NoFocus);
            v->addWidget(b);
        }
        for (const char *nome : {"lblPosizione", "panInfo"}) {
            auto *l = new QLabel(this);
            l->setObjectName(QString::fromLatin1(nome));
            v->addWidget(l);
        }
        // Kept out of the layout and hidden. Its text is the archive path, read through
        // PercorsoNelControllo, so emptying it makes the archive unreachable.
        auto *archivio = new QLabel(this);
        archivio->setObjectName(QStringLiteral("lblArchivio"));
        archivio->hide();
        // lblFile01 is not created here. The test expects it to exist and be invisible after
        // showing, produced from d.nascosti.
        for (const char *nome :
             {"txtNumero", "txtData", "txtQuant01", "chkEs01", "txtQuant02", "chkEs02"}) {
            // A name starting with 'c' (chkEs01, chkEs02) gets a check box; every other name gets
            // a line edit.
            QWidget *w =
                nome[0] == 'c' ? static_cast<QWidget *>(new QCheckBox(this)) : new QLineEdit(this);
            w->setObjectName(QString::fromLatin1(nome));
            v->addWidget(w);
        }
        // Called last, so every control named in Regole() already exists.
        Attiva();
    }

    static Descrizione Regole()
    {
        Descrizione d;
        d.tracciato = &TRighe();
        d.percorso = PercorsoNelControllo(QStringLiteral("lblArchivio"));
        d.nascosti = {QStringLiteral("lblFile01")};
        CampoScheda data;
        data.controllo = QStringLiteral("txtData");
        // Return on the date closes the header ring and sends focus back to txtNumero.
        data.invio = Invio::Chiude;
        d.campi = {{QStringLiteral("txtNumero")}, data};
        for (const QString &n : {QStringLiteral("01"), QStringLiteral("02")}) {
            CampoScheda quant;
            quant.controllo = QStringLiteral("txtQuant") + n;
            quant.filtro = Filtro::Decimali;
            quant.allineamento = Qt::AlignRight;
            CampoScheda es;
            es.controllo = QStringLiteral("chkEs") + n;
            // Return on a row's check box keeps focus there, ending that row's chain.
            es.evidenzia = false;
            es.invio = Invio::Ferma;
            d.campi << quant << es;
        }
        d.primoCampo = QStringLiteral("txtNumero");
        d.obbligatori = {{QStringLiteral("txtNumero"), QStringLiteral("Manca il numero.")}};
        // Duplication empties the number and the attached file name but keeps the quantities.
        d.svuotaInDuplica = {QStringLiteral("txtNumero"), QStringLiteral("lblFile01")};
        return d;
    }

protected:
    // Showing runs AllaMostra, after which the test expects focus on txtNumero, the first field.
    void FormShow() override { AllaMostra(); }
    void DopoCaricamento() override { ++caricamenti; }
};
} // namespace

class TestEditorScheda : public QObject
{
    Q_OBJECT
    BancoEditori b;
    // One editor shared by all test functions. It is registered as "frmProva" so that CaricaScheda
    // can reach it by name, and cleanupTestCase destroys it through Finestre.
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
        // Each test gets a fresh bench. Hiding and showing again reruns the showing path, and
        // messages raised while showing are cleared so that counts start at zero.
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
        // A directory with the archive's name makes opening it fail. Code "12" gets cmdSalva past
        // the required check, so every row expects exactly the one access message.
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
        // An empty code stops at the required-field message before the extra check runs.
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("Manca il codice."));
        Imposta(e, "txtCodice", "0");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("Codice non valido."));
        // Code "0" passed the required check but was refused by ControlliAggiuntivi, so no archive
        // was created.
        QVERIFY(!QFile::exists(b.percorso("Prova.pro")));
        Imposta(e, "txtCodice", "123456789");
        Imposta(e, "txtDescrizione", "Filtro olio");
        Clic(e, "cmdSalva");
        // Each field is a length byte followed by text padded with zeros to its width. "123456789"
        // is cut to "12345" (length 5). "Filtro olio" has length 11 and is padded with 20-11 = 9
        // zeros. The unchecked flag is stored as the two bytes "No".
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
        // The caption of txtAnno is named titAnno. The test checks that it never reuses the name
        // lblAnno, which belongs to a hidden record label.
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
        d.nascosti = {QStringLiteral("lblAnno")};
        d.primoCampo = anno.controllo;
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
        d.conDuplica = false;
        // The base editor is used directly, with no subclass, to show that the description alone
        // is enough.
        EditorScheda ed(d);
        QCOMPARE(ed.findChildren<QLabel *>("lblAnno").size(), 1);
        QVERIFY(!Figlio<QLabel>(&ed, "lblAnno")->isVisibleTo(&ed));
        QCOMPARE(Figlio<QLabel>(&ed, "titAnno")->text(), QString("Anno:"));
        Imposta(&ed, "txtAnno", "2024");
        Imposta(&ed, "lblAnno", "2023");
        // Both the field and the hidden label reach the record: 1+4 bytes each, in layout order.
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
        // Capacity 0 lifts the length limit, so "12345" fits although the record stores only 3.
        // The note's capacity of 2 cuts "abc" to "ab".
        pezzi.capacita = 0;
        EditorScheda::CampoEditor nota = EditorScheda::Voce("txtNota", "Nota:", 0, 1, 1);
        nota.capacita = 2;
        d.campi = {pezzi, nota};
        d.primoCampo = pezzi.controllo;
        d.comandi = {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
                     {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica")},
                     {QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
        d.svuotaInDuplica << QStringLiteral("lblCartella");
        d.nascosti = {QStringLiteral("lblCartella")};
        EditorScheda ed(d);

        auto *piu = Figlio<QPushButton>(&ed, "btnPiu");
        QVERIFY(piu && Figlio<QPushButton>(&ed, "btnMeno"));
        QCOMPARE(piu->text(), QString("+"));
        // Not auto-default, so pressing Return in the form does not click this text button.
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
        // Set after the first save, so the duplicate starts from a card whose folder label is
        // filled in.
        Imposta(&ed, "lblCartella", "C:\\doc");
        b.messaggi.clear();
        // lblCartella is emptied because it is listed in svuotaInDuplica; txtPezzi is not listed
        // and stays at "1".
        Clic(&ed, "cmdDuplica");
        QCOMPARE(Testo(&ed, "lblCartella"), QString());
        QCOMPARE(Testo(&ed, "txtPezzi"), QString("1"));
    }

    // After every load, by an arrow or by another window, the editor hears of it.
    void dopoIlCaricamento()
    {
        Imposta(e, "txtCodice", "7");
        Clic(e, "cmdSalva");
        // Read after the save, so that only the two loads below are counted.
        const int prima = e->caricamenti;
        Clic(e, "cmdPrimo");
        QCOMPARE(e->caricamenti, prima + 1);
        // Loads position 1 through the registered name "frmProva", as another window would, and
        // this must also run the hook.
        QVERIFY(CaricaScheda("frmProva", e->SchedaDaControlli(), 1));
        QCOMPARE(e->caricamenti, prima + 2);
        QVERIFY(!e->findChild<QWidget *>("cmdDuplica"));
        // Focus can only be checked while the window is active, so an inactive window is accepted.
        QVERIFY(Figlio<QLineEdit>(e, "txtCodice")->hasFocus() || !e->isActiveWindow());
    }

    // A field the editor builds itself is the one the filter, the save and the load reach,
    // whether the editor attaches its behaviours itself or leaves it to the first showing;
    // a record label it builds replaces the hidden one.
    void campoCostruitoDallEditor_data()
    {
        QTest::addColumn<bool>("attiva");
        QTest::newRow("attiva nel costruttore") << true;
        QTest::newRow("attiva alla mostra") << false;
    }
    void campoCostruitoDallEditor()
    {
        QFETCH(bool, attiva);
        EditorPropri ed(attiva);
        // With activation deferred, this first mostra() attaches the filter.
        if (!attiva) ed.mostra();
        QCOMPARE(ed.findChildren<QWidget *>("txtPrezzo").size(), 1);
        auto *prezzo = Figlio<QLineEdit>(&ed, "txtPrezzo");
        // The decimal filter refuses the letter and the second separator: "1a2,5." becomes "12,5".
        Digita(prezzo, "1a2,5.");
        QCOMPARE(prezzo->text(), QString("12,5"));
        // Showing a second time must not build the label or the field again; the counts stay at
        // one.
        ed.mostra();
        QCOMPARE(ed.findChildren<QWidget *>("lblNota").size(), 1);
        QVERIFY(Figlio<QLabel>(&ed, "lblNota")->parent() == ed.findChild<QWidget *>("panScheda"));

        Imposta(&ed, "txtCodice", "7");
        Imposta(&ed, "txtPrezzo", "");
        Digita(prezzo, "12,5");
        Imposta(&ed, "lblNota", "urgente");
        Clic(&ed, "cmdSalva");
        // Twenty-six bytes: code 1+5, price 1+10, then the note's length byte and "urgente" make
        // 25. The literal's own terminating zero supplies byte 26, the note's first padding byte.
        QCOMPARE(b.leggi("Propri.pro").left(26), QByteArray("\x01"
                                                            "7\0\0\0\0"
                                                            "\x04"
                                                            "12,5\0\0\0\0\0\0"
                                                            "\x07"
                                                            "urgente",
                                                            26));
        // New empties the built field, and the first arrow reloads record 1 into that same widget.
        Clic(&ed, "cmdNuovo");
        QCOMPARE(prezzo->text(), QString());
        Clic(&ed, "cmdPrimo");
        QCOMPARE(prezzo->text(), QString("12,5"));
        QCOMPARE(Testo(&ed, "lblNota"), QString("urgente"));
    }

    void moduloConLaSolaLogica()
    {
        ModuloRighe m;
        // The archive path is set before showing, so the first save goes into 2024.lav inside the
        // bench folder.
        Imposta(&m, "lblArchivio", b.percorso("2024.lav"));
        m.mostra();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QCOMPARE(m.findChildren<QWidget *>("lblPosizione").size(), 1);
        QVERIFY(Figlio<QLabel>(&m, "lblFile01") && !Figlio<QLabel>(&m, "lblFile01")->isVisible());
        auto *numero = Figlio<QLineEdit>(&m, "txtNumero");
        auto *quant = Figlio<QLineEdit>(&m, "txtQuant01");
        auto *es01 = Figlio<QCheckBox>(&m, "chkEs01");
        QVERIFY(numero->hasFocus());

        // Filters and alignment from the table.
        Digita(quant, "2a,5");
        // Digita goes through the decimal filter from the table, which drops the letter.
        QCOMPARE(quant->text(), QString("2,5"));
        QVERIFY(quant->alignment() & Qt::AlignRight);

        // The header ring closes on its first field; a row's chain stops on its check box.
        QTest::keyClick(numero, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Figlio<QWidget>(&m, "txtData"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), numero);
        // Focus is given with a mouse reason, standing in for a click on the field rather than
        // arriving by Return.
        quant->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(quant, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), es01);
        QTest::keyClick(es01, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), es01);

        // Required field, then a save into the year's archive.
        Clic(&m, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("Manca il numero."));
        QVERIFY(!QFile::exists(b.percorso("2024.lav")));
        Imposta(&m, "txtNumero", "12");
        Figlio<QCheckBox>(&m, "chkEs02")->setChecked(true);
        Imposta(&m, "lblFile01", "foto.jpg");
        Clic(&m, "cmdSalva");
        QCOMPARE(b.ultimo().testo, QString("La scheda corrente è stata inserita in archivio."));
        const QByteArray dati = b.leggi("2024.lav");
        // A single record was written, so the file is exactly one layout in size.
        QCOMPARE(dati.size(), TRighe().dimensione());
        const Scheda s(TRighe(), dati);
        QCOMPARE(s.testo("Numero"), QString("12"));
        QCOMPARE(s.testo("Quant01"), QString("2,5"));
        QCOMPARE(s.testo("Es01"), kFlagNo);
        QCOMPARE(s.testo("Es02"), kFlagSi);
        QCOMPARE(s.testo("File01"), QString("foto.jpg"));
        // After inserting, the position label shows the new record's place.
        QCOMPARE(Testo(&m, "lblPosizione"), QString("1"));

        // New empties everything; the first arrow loads it all back and runs the hook.
        Clic(&m, "cmdNuovo");
        QCOMPARE(quant->text(), QString());
        QVERIFY(!Figlio<QCheckBox>(&m, "chkEs02")->isChecked());
        QCOMPARE(Testo(&m, "lblFile01"), QString());
        Clic(&m, "cmdPrimo");
        QCOMPARE(m.caricamenti, 1);
        QCOMPARE(quant->text(), QString("2,5"));
        QVERIFY(Figlio<QCheckBox>(&m, "chkEs02")->isChecked());
        QCOMPARE(Testo(&m, "lblFile01"), QString("foto.jpg"));
        QCOMPARE(Testo(&m, "lblPosizione"), QString("1"));

        // A duplicate empties what the table names and keeps the rest.
        Clic(&m, "cmdDuplica");
        QCOMPARE(Testo(&m, "txtNumero"), QString());
        QCOMPARE(Testo(&m, "lblFile01"), QString());
        QCOMPARE(quant->text(), QString("2,5"));
        // The duplicate is a new, unsaved card, so it has no position.
        QCOMPARE(Testo(&m, "lblPosizione"), QString());

        // Without a year the archive cannot be reached.
        Imposta(&m, "lblArchivio", "");
        Imposta(&m, "txtNumero", "13");
        Clic(&m, "cmdSalva");
        // With the archive label empty, the path is empty and the save gives the access message.
        QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioAccesso());
    }
};

// Runs under QApplication, since the editors and focus checks need widgets.
QTEST_MAIN(TestEditorScheda)
#include "tst_editorescheda.moc"
