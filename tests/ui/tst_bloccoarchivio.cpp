// A save while another workstation holds the archive's write lock past the wait: the window
// shows its access message, as for any failed write, and the archive keeps its bytes. The
// lock is held here by a second open archive, which excludes a save of this same process
// just as another workstation's would.
#include "ProvaElenchi.h"

#include "common/ArchivioSchede.h"
#include "common/Tracciati.h"
#include "ui/ChiaveChiamante.h"
#include "ui/EditorScheda.h"
#include "ui/ListaRighe.h"
#include "ui/SchermataPrelievo.h"

namespace
{
const Tracciato &TProva()
{
    static const Tracciato t{{"Codice", 5, "txtCodice"}, {"Descrizione", 20, "txtDescrizione"}};
    return t;
}

EditorScheda::Descrizione Prova()
{
    EditorScheda::Descrizione d;
    d.titoloFinestra = QStringLiteral(" Brennomar - Prova");
    d.tracciato = &TProva();
    d.archivio = QStringLiteral("Prova.pro");
    d.sezioni = {{}};
    d.campi = {EditorScheda::Voce("txtCodice", "Codice:", 0, 0, 1),
               EditorScheda::Voce("txtDescrizione", "Descrizione:", 0, 1, 1)};
    d.primoCampo = QStringLiteral("txtCodice");
    d.comandi = {{QStringLiteral("cmdSalva"), QStringLiteral("Salva")}};
    d.accesso = {{LogicaScheda::Comando::Salva, Messaggi::Tipo::Avviso}};
    return d;
}

QByteArray Prodotto(const QString &codice, const QString &descrizione)
{
    return Record(TProva(), {{"Codice", codice}, {"Descrizione", descrizione}});
}

QByteArray Articolo(const QString &codice, const QString &giacenza)
{
    return Record(TArticolo(), {{"Codice", codice},
                                {"Descrizione", "Candela " + codice},
                                {"Prezzo", "4,20"},
                                {"Costo", "2"},
                                {"Giacenza", giacenza}});
}

// The other workstation: the write lock of the archive, held until released.
class AltraPostazione
{
public:
    AltraPostazione(const QString &percorso, int dimensione) : m_archivio(percorso, dimensione)
    {
        QVERIFY(m_archivio.apri());
        QVERIFY(m_archivio.blocca());
    }
    void rilascia() { m_archivio.chiudi(); }

private:
    ArchivioSchede m_archivio;
};
} // namespace

class TestBloccoArchivio : public QObject
{
    Q_OBJECT
    BancoElenchi banco;
    const int m_attesa = ArchivioSchede::attesaBlocco();

private slots:
    void init()
    {
        banco.prepara();
        ArchivioSchede::impostaAttesaBlocco(50);
    }
    void cleanup()
    {
        ArchivioSchede::impostaAttesaBlocco(m_attesa);
        banco.chiudi();
    }

    // A new card and a change of a stored one: neither is written while the lock is held
    // elsewhere, and the same save goes through once it is released.
    void salvataggioEditore()
    {
        const QByteArray primo = Prodotto("1", "Primo");
        banco.scrivi("Prova.pro", {primo});
        EditorScheda e(Prova());
        e.show();
        e.AllaMostra();
        ScriviNelControllo(&e, "txtCodice", "2");
        ScriviNelControllo(&e, "txtDescrizione", "Secondo");

        AltraPostazione altra(banco.percorso("Prova.pro"), TProva().dimensione());
        e.SalvaScheda();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Avviso);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        QCOMPARE(e.lblPosizione()->text(), QString());
        QCOMPARE(banco.contenuto("Prova.pro"), primo);

        e.lblPosizione()->setText("1"); // the stored card shown
        banco.messaggi.clear();
        e.SalvaScheda();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        QCOMPARE(banco.contenuto("Prova.pro"), primo);

        altra.rilascia();
        banco.messaggi.clear();
        e.SalvaScheda();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].tipo, Messaggi::Tipo::Informazione);
        QCOMPARE(banco.contenuto("Prova.pro"), Prodotto("2", "Secondo"));
    }

    // The draw-down of the article picker: no stock drawn, no row filled, the picker stays
    // open for another try.
    void prelievo()
    {
        auto *preventivo = banco.bersaglio(
            "frmPreventiviBrevi", {"txtCodice01", "txtDesc01", "txtPrezzo01", "txtQuant01"});
        const QByteArray prima = Articolo("N1", "8");
        banco.scrivi(kFileMagazzino, {prima});
        ParametriPrelievo p;
        p.chiavi = ChiaviRigheArticolo("pre_art_", 1, "frmPreventiviBrevi", "txtCodice", "txtDesc",
                                       "txtPrezzo");
        TSchermataPrelievo f(nullptr, p);
        f.lblMemory()->setText("pre_art_01");
        f.show();
        QVERIFY(f.CercaInArchivio());
        f.txtTrova->setText("n1");
        f.btnTrovaClick();
        f.txtQuant->setText("3");

        AltraPostazione altra(banco.percorso(kFileMagazzino), TArticolo().dimensione());
        f.btnAggiornaClick();
        QCOMPARE(banco.messaggi.size(), 1);
        QCOMPARE(banco.messaggi[0].testo, EditorScheda::MessaggioAccesso());
        QVERIFY(f.isVisible());
        QCOMPARE(banco.contenuto(kFileMagazzino), prima);
        QCOMPARE(preventivo->testo("txtCodice01"), QStringLiteral("prima"));

        altra.rilascia();
        banco.messaggi.clear();
        f.btnAggiornaClick();
        QVERIFY(banco.messaggi.isEmpty());
        QVERIFY(!f.isVisible());
        QCOMPARE(Scheda(TArticolo(), banco.contenuto(kFileMagazzino)).testo("Giacenza"),
                 QStringLiteral("5"));
        QCOMPARE(preventivo->testo("txtCodice01"), QStringLiteral("N1"));
    }
};

QTEST_MAIN(TestBloccoArchivio)
#include "tst_bloccoarchivio.moc"
