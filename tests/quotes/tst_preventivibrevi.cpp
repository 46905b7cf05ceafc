// The quote editor: company settings, numbering, "Calcola" on the form, the save checks,
// append and overwrite, stepping, pages and the keys that empty stale amounts.
#include "BancoEditori.h"

#include "common/FileIni.h"
#include "common/StringaCorta.h"
#include "common/Tracciati.h"
#include "quotes/PreventiviBrevi.h"

#include <QKeyEvent>

namespace
{
const QString kCliente = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                        "il nome o la ragione sociale del cliente.");
const QString kNumero = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare "
                                       "il numero del preventivo.");
const QString kDataVuota = QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                          "indicare la data del preventivo.");
const QString kDataErrata = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                           "Per poter salvare la scheda è necessario indicare "
                                           "una data valida nel formato gg/mm/anno.");
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

QByteArray Preventivi(int n)
{
    QByteArray dati;
    for (int i = 1; i <= n; ++i) {
        Scheda s(TPreventivo());
        s.imposta("NumFatt", QString::number(i));
        s.imposta("Cliente", QStringLiteral("Cliente %1").arg(i));
        s.imposta("Ditta", QStringLiteral("Ditta %1").arg(i));
        s.imposta("TotFattura", QStringLiteral("%1,00").arg(i));
        s.imposta("Es02", kFlagSi);
        dati += s.dati();
    }
    return dati;
}

// A dialog standing in for a window of another application: it notes its key, caption and
// prefilled quantity, then closes.
struct Apertura {
    QString nome, chiave, titolo, quantita, targa;
};

void FintaFinestra(const QString &nome, QList<Apertura> &aperture)
{
    Finestre::registraFabbrica(nome, [nome, &aperture](QWidget *p) -> QDialog * {
        auto *d = new QDialog(p);
        for (const char *c : {"txtQuant", "txtTarga"}) {
            auto *q = new QLineEdit(d);
            q->setObjectName(QString::fromLatin1(c));
        }
        QTimer::singleShot(0, d, [d, nome, &aperture] {
            auto *m = d->findChild<QLabel *>(QStringLiteral("lblMemory"));
            aperture.append({nome, m ? m->text() : QString(), d->windowTitle(),
                             d->findChild<QLineEdit *>("txtQuant")->text(),
                             d->findChild<QLineEdit *>("txtTarga")->text()});
            d->reject();
        });
        return d;
    });
}

QString fuoco()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}
} // namespace

class TestPreventiviBrevi : public QObject
{
    Q_OBJECT
    BancoEditori b;
    TfrmPreventiviBrevi *e = nullptr;

    void compila()
    {
        Imposta(e, "txtCliente", "Rossi Mario");
        Imposta(e, "txtNumFatt", "7");
        Imposta(e, "txtData", "05/03/2024");
    }

private slots:
    void initTestCase()
    {
        e = RegistraEditore<TfrmPreventiviBrevi>("frmPreventiviBrevi", &frmPreventiviBrevi);
        e->mostra();
    }
    void cleanupTestCase() { Finestre::distruggiTutte(); }
    void init()
    {
        b.prepara();
        b.mostra(e);
        QVERIFY(QTest::qWaitForWindowActive(e));
        b.messaggi.clear();
    }
    void cleanup() { b.chiudi(); }

    // Showing reads the company from the settings and clears the quote, keeping the company.
    void mostraLeggeLaDitta()
    {
        FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QVERIFY(ini.scrivi(kSezioneDitta, "Nome", "Officina Città €"));
        QVERIFY(ini.scrivi(kSezioneDitta, "Aliquota Iva", "22"));
        compila();
        Imposta(e, "txtQuant05", "3");
        Imposta(e, "lblPosizione", "4");
        e->MostraPagina(3);
        b.mostra(e);
        QCOMPARE(Testo(e, "txtDitta"), QString("Officina Città €"));
        QCOMPARE(Testo(e, "txtPercIva"), QString("22"));
        QCOMPARE(Testo(e, "txtCliente"), QString());
        QCOMPARE(Testo(e, "txtQuant05"), QString());
        QCOMPARE(Testo(e, "lblPosizione"), QString());
        QCOMPARE(e->righe().paginaCorrente(), 0);
        QCOMPARE(fuoco(), QString("txtCliente"));
        // "Nuovo" leaves the company alone too.
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtDitta"), QString("Officina Città €"));
    }

    // Closing writes the thirteen settings; they come back on the next showing.
    void impostazioniAndataERitorno()
    {
        Imposta(e, "txtBanca", "  Banca Popolare dell'Emilia ");
        Imposta(e, "txtCittaDitta", "Forlì");
        Imposta(e, "txtIban", "IT60X0542811101000000123456");
        e->close();
        const FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QCOMPARE(ini.leggi(kSezioneDitta, "Banca Appoggio"), QString("Banca Popolare dell'Emilia"));
        QVERIFY(b.leggi(kFileNumerazionePreventivi).contains("Forl\xEC"));
        Imposta(e, "txtBanca", QString());
        b.mostra(e);
        QCOMPARE(Testo(e, "txtBanca"), QString("Banca Popolare dell'Emilia"));
        QCOMPARE(Testo(e, "txtCittaDitta"), QString("Forlì"));
        QVERIFY(b.messaggi.isEmpty());
    }

    // A settings file that cannot be written: a message, the window still closes.
    void impostazioniNonScrivibili()
    {
        QVERIFY(QDir().mkpath(b.percorso(kFileNumerazionePreventivi)));
        e->close();
        QCOMPARE(b.messaggi.size(), 1);
        QVERIFY(b.messaggi.first().testo.contains("Numerazione.ini"));
        QVERIFY(!e->isVisible());
    }

    // A failed write leaves the old file whole.
    void impostazioniVecchieConservate()
    {
        FileIni ini(b.percorso(kFileNumerazionePreventivi));
        QVERIFY(ini.scrivi(kSezioneDitta, "Nome", "Vecchia"));
        const QByteArray prima = b.leggi(kFileNumerazionePreventivi);
        Imposta(e, "txtDitta", "Nuova");
        FileIni::simulaGuasto(true);
        e->close();
        FileIni::simulaGuasto(false);
        QCOMPARE(b.leggi(kFileNumerazionePreventivi), prima);
        QCOMPARE(b.messaggi.size(), 1);
    }

    void numeroProposto_data()
    {
        QTest::addColumn<QString>("inizio"); // "-": no key
        QTest::addColumn<int>("preventivi");
        QTest::addColumn<QString>("numero");
        QTest::newRow("primo uso") << "-" << 0 << "1";
        QTest::newRow("100 e 7") << "100" << 7 << "107";
        QTest::newRow("zero") << "0" << 0 << "0";
        QTest::newRow("coda incompleta") << "-" << 2 << "3";
    }
    void numeroProposto()
    {
        QFETCH(QString, inizio);
        QFETCH(int, preventivi);
        QFETCH(QString, numero);
        if (inizio != "-")
            QVERIFY(FileIni(b.percorso(kFileNumerazionePreventivi))
                        .scrivi(kSezioneNumerazionePreventivi, "Inizio", inizio));
        QByteArray dati = Preventivi(preventivi);
        if (QTest::currentDataTag() == QLatin1String("coda incompleta")) dati += "abc";
        if (preventivi) QVERIFY(b.scrivi(kFilePreventivi, dati));
        Clic(e, "cmdNuovo");
        QCOMPARE(Testo(e, "txtNumFatt"), numero);
        QCOMPARE(Testo(e, "txtData"), QString("05/03/2024"));
        QVERIFY(QFile::exists(b.percorso(kFilePreventivi)));
        QVERIFY(b.messaggi.isEmpty());
    }

    void inizioNonNumerico()
    {
        QVERIFY(FileIni(b.percorso(kFileNumerazionePreventivi))
                    .scrivi(kSezioneNumerazionePreventivi, "Inizio", "abc"));
        Imposta(e, "txtCliente", "Rossi");
        Clic(e, "cmdNuovo");
        QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioAccesso());
        QCOMPARE(Testo(e, "txtCliente"), QString());
        QCOMPARE(Testo(e, "txtNumFatt"), QString());
        QCOMPARE(Testo(e, "txtData"), QString());
    }

    // "Calcola" on the form: amounts, defaults and totals in their labels.
    void calcolaSulModulo()
    {
        Imposta(e, "txtPercIva", "22");
        Imposta(e, "txtQuant01", "1");
        Imposta(e, "txtPrezzo01", "100");
        Figlio<QCheckBox>(e, "chkEs01")->setChecked(true);
        Imposta(e, "txtPrezzo28", "50");
        QVERIFY(e->cmdCalcolaClick());
        QCOMPARE(Testo(e, "txtQuant28"), QString("1"));
        QCOMPARE(Testo(e, "txtImporto01"), QString("100,00"));
        QCOMPARE(Testo(e, "txtImporto28"), QString("50,00"));
        QCOMPARE(Testo(e, "txtTotImponibile"), QString("50,00"));
        QCOMPARE(Testo(e, "txtTotImposta"), QString("11,00"));
        QCOMPARE(Testo(e, "txtTotIva"), QString("61,00"));
        QCOMPARE(Testo(e, "txtTotEsente"), QString("100,00"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("161,00"));
    }

    // An unreadable value: a warning naming row and field, focus there on its page, the
    // totals kept, and a save stops.
    void valoreIlleggibile()
    {
        compila();
        Imposta(e, "txtPercIva", "22");
        Imposta(e, "txtQuant01", "2");
        Imposta(e, "txtPrezzo01", "10");
        QVERIFY(e->cmdCalcolaClick());
        Imposta(e, "txtPrezzo17", "1,,5");
        b.messaggi.clear();
        QVERIFY(!e->cmdCalcolaClick());
        const Messaggio m = b.ultimo();
        QVERIFY(m.testo.contains("Prezzo"));
        QVERIFY(m.testo.contains("riga 17"));
        QCOMPARE(fuoco(), QString("txtPrezzo17"));
        QCOMPARE(e->righe().paginaCorrente(), 3);
        QCOMPARE(Testo(e, "txtTotFattura"), QString("24,40"));
        QCOMPARE(Testo(e, "txtQuant17"), QString()); // nothing written
        // Leaving the price turns it into "0,00"; a damaged stored amount still stops a save.
        Imposta(e, "txtPrezzo17", QString());
        Imposta(e, "txtImporto09", "1x");
        Clic(e, "cmdSalva");
        QVERIFY(b.ultimo().testo.contains("riga 9"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("24,40"));
        QVERIFY(!QFile::exists(b.percorso(kFilePreventivi)) || b.leggi(kFilePreventivi).isEmpty());
    }

    void controlliInOrdine_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("campo");
        QTest::newRow("tutto vuoto") << ""
                                     << ""
                                     << "" << kCliente << "txtCliente";
        QTest::newRow("cliente di spazi") << "   "
                                          << "1"
                                          << "01/01/2024" << kCliente << "txtCliente";
        QTest::newRow("numero") << "Rossi"
                                << ""
                                << "" << kNumero << "txtNumFatt";
        QTest::newRow("data di spazi") << "Rossi"
                                       << "1"
                                       << "  " << kDataVuota << "txtData";
        QTest::newRow("31 febbraio") << "Rossi"
                                     << "1"
                                     << "31/02/2024" << kDataErrata << "txtData";
    }
    void controlliInOrdine()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, messaggio);
        QFETCH(QString, campo);
        Imposta(e, "txtCliente", cliente);
        Imposta(e, "txtNumFatt", numero);
        Imposta(e, "txtData", data);
        Clic(e, "cmdSalva");
        QCOMPARE(b.messaggi.size(), 1);
        QCOMPARE(b.ultimo().testo, messaggio);
        QCOMPARE(fuoco(), campo);
        QVERIFY(b.leggi(kFilePreventivi).isEmpty());
    }

    // An amount too long for its 10 characters is refused, naming it; nothing written.
    void importoTroppoLungo()
    {
        compila();
        Imposta(e, "txtQuant01", "999999");
        Imposta(e, "txtPrezzo01", "99999");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, LogicaScheda::MessaggioNumeroLungo("Importo della riga 1", 10));
        QVERIFY(b.leggi(kFilePreventivi).isEmpty());
    }

    // Save appends, then overwrites; stepping loads the stored texts as stored.
    void salvaECarica()
    {
        QVERIFY(b.scrivi(kFilePreventivi, Preventivi(2)));
        compila();
        Imposta(e, "txtPercIva", "22");
        Imposta(e, "txtQuant30", "2");
        Imposta(e, "txtPrezzo30", "10,50");
        Imposta(e, "txtPercSconto30", "10");
        Imposta(e, "txtDesc30", "Filtro olio");
        Figlio<QCheckBox>(e, "chkSaldata")->setChecked(true);
        Imposta(e, "memTarga", "AB123CD");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kInserita);
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        QByteArray dati = b.leggi(kFilePreventivi);
        QCOMPARE(dati.size(), 3 * 4886);
        const Scheda s(TPreventivo(), dati.mid(2 * 4886));
        QCOMPARE(s.testo("Importo30"), QString("18,90"));
        QCOMPARE(s.testo("TotFattura"), QString("23,06"));
        QCOMPARE(s.testo("Sospeso"), kFlagSi);
        QCOMPARE(s.testo("Es01"), kFlagNo);
        QCOMPARE(s.testo("Targa"), QString("AB123CD"));
        QCOMPARE(s.testo("Desc30"), QString("Filtro olio"));

        Imposta(e, "txtNote", "seconda");
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        QCOMPARE(b.leggi(kFilePreventivi).size(), 3 * 4886);

        Clic(e, "cmdPrimo");
        QCOMPARE(Testo(e, "lblPosizione"), QString("1"));
        QCOMPARE(Testo(e, "txtCliente"), QString("Cliente 1"));
        QCOMPARE(Testo(e, "txtDitta"), QString("Ditta 1"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString("1,00"));
        QVERIFY(Figlio<QCheckBox>(e, "chkEs02")->isChecked());
        Clic(e, "cmdAvanti");
        QCOMPARE(Testo(e, "txtCliente"), QString("Cliente 2"));
        Clic(e, "cmdUltimo");
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        QCOMPARE(Testo(e, "txtNote"), QString("seconda"));
        QCOMPARE(Testo(e, "txtImporto30"), QString("18,90"));
        QCOMPARE(Testo(e, "memTarga"), QString("AB123CD"));
        Clic(e, "cmdIndietro");
        QCOMPARE(Testo(e, "lblPosizione"), QString("2"));
    }

    // An incomplete tail is no record: the next append writes over it.
    void codaIncompleta()
    {
        QVERIFY(b.scrivi(kFilePreventivi, Preventivi(2) + QByteArray(100, 'x')));
        compila();
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kInserita);
        QCOMPARE(Testo(e, "lblPosizione"), QString("3"));
        QCOMPARE(b.leggi(kFilePreventivi).size(), 3 * 4886);
    }

    // A damaged record loads without a crash and is saved again with sound totals.
    void recordDanneggiato()
    {
        QByteArray dati(4886, '\xFF');
        QVERIFY(b.scrivi(kFilePreventivi, dati));
        Clic(e, "cmdPrimo");
        compila();
        Imposta(e, "txtPercIva", "22");
        for (int r = 1; r <= 30; ++r) {
            Imposta(e, BloccoRighe::Nome("txtQuant", r), QString());
            Imposta(e, BloccoRighe::Nome("txtPrezzo", r), QString());
            Imposta(e, BloccoRighe::Nome("txtImporto", r), QString());
        }
        Clic(e, "cmdSalva");
        QCOMPARE(b.ultimo().testo, kModificata);
        const Scheda s(TPreventivo(), b.leggi(kFilePreventivi));
        QCOMPARE(s.testo("TotFattura"), QString("0,00"));
    }

    // Any key in a row's numbers empties its amount and the totals; the rate the totals.
    void tastiSvuotanoGliImporti()
    {
        Imposta(e, "txtQuant12", "1");
        Imposta(e, "txtPrezzo12", "5");
        Imposta(e, "txtQuant13", "1");
        Imposta(e, "txtPrezzo13", "5");
        QVERIFY(e->cmdCalcolaClick());
        e->MostraPagina(2);
        QTest::keyClick(Figlio<QWidget>(e, "txtPercSconto12"), Qt::Key_5);
        QCOMPARE(Testo(e, "txtImporto12"), QString());
        QCOMPARE(Testo(e, "txtImporto13"), QString("5,00"));
        QCOMPARE(Testo(e, "txtTotFattura"), QString());
        QVERIFY(e->cmdCalcolaClick());
        QTest::keyClick(Figlio<QWidget>(e, "txtPercIva"), Qt::Key_Left);
        QCOMPARE(Testo(e, "txtTotImponibile"), QString());
        QCOMPARE(Testo(e, "txtImporto12"), QString("4,75"));
    }

    // Six pages of five rows; a row's fields are limited as every other row's.
    void pagine()
    {
        QCOMPARE(e->righe().pagine(), 6);
        QCOMPARE(e->righe().paginaDellaRiga(18), 3);
        Clic(e, "btnPaginaAvanti");
        QCOMPARE(e->righe().paginaCorrente(), 1);
        Clic(e, "btnPaginaIndietro");
        QCOMPARE(e->righe().paginaCorrente(), 0);
        const std::pair<const char *, int> limiti[] = {
            {"txtQuant18", 6}, {"txtDesc18", 55}, {"txtPrezzo18", 10}, {"txtPercSconto18", 6}};
        e->MostraPagina(3);
        for (const auto &[nome, limite] : limiti) {
            auto *w = Figlio<QLineEdit>(e, nome);
            w->setFocus();
            Digita(w, QString(70, QLatin1Char('1')));
            QCOMPARE(w->text().size(), limite);
        }
    }

    void cancellaDitta()
    {
        Imposta(e, "txtDitta", "Officina");
        Imposta(e, "txtLibero02", "riga");
        Imposta(e, "txtBanca", "Banca");
        Clic(e, "btnCancDitta");
        QCOMPARE(Testo(e, "txtDitta"), QString());
        QCOMPARE(Testo(e, "txtLibero02"), QString());
        QCOMPARE(Testo(e, "txtBanca"), QString("Banca"));
        QCOMPARE(fuoco(), QString("txtDitta"));
    }

    // The services open by name with their keys; the row picker gets its row and quantity.
    void finestreDeiServizi()
    {
        QList<Apertura> aperture;
        for (const char *n :
             {"frmTrovaPreventivi_PB", "frmSospesi_PB", "frmNumerazione_PB", "frmDatiVeicolo_PB",
              "frmImportaMagazzino_PB", "frmTrovaClienti", "frmExpPreventivi_PB"})
            FintaFinestra(QString::fromLatin1(n), aperture);
        Imposta(e, "txtQuant12", " 3 ");
        Imposta(e, "memTarga", "AB123CD");
        Clic(e, "cmdTrova");
        Clic(e, "cmdSospese");
        Clic(e, "cmdNumerazione");
        Clic(e, "cmdDatiComputer");
        e->MostraPagina(2);
        Clic(e, "impMag12");
        Clic(e, "impCliente");
        Clic(e, "cmdEsporta");
        QCOMPARE(aperture.size(), 7);
        QCOMPARE(aperture[0].chiave, QString("preventivi_pb"));
        QCOMPARE(aperture[1].chiave, QString());
        QCOMPARE(aperture[2].titolo, QString(" Impostazione inizio numerazione preventivi"));
        QCOMPARE(aperture[3].targa, QString("AB123CD"));
        QCOMPARE(aperture[4].chiave, QString("pre_art_12"));
        QCOMPARE(aperture[4].quantita, QString("3"));
        QCOMPARE(aperture[5].chiave, QString("preventivi_pb"));
        QCOMPARE(aperture[6].nome, QString("frmExpPreventivi_PB"));
    }

    void suggerimenti()
    {
        QMouseEvent mossa(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Figlio<QWidget>(e, "cmdCalcola"), &mossa);
        QCOMPARE(Testo(e, "panInfo"), QString("Effettua il calcolo dei totali."));
        QApplication::sendEvent(Figlio<QWidget>(e, "cmdNuovo"), &mossa);
        QCOMPARE(Testo(e, "panInfo"),
                 QString("Predispone la schermata per l'emissione di un nuovo preventivo."));
        QApplication::sendEvent(Figlio<QWidget>(e, "panDitta"), &mossa);
        QCOMPARE(Testo(e, "panInfo"), QString());
    }

    void guida()
    {
        const GuidaLetta g = LeggiGuidaAperta(e);
        QCOMPARE(g.argomento, QString("Emissione di preventivi."));
        QCOMPARE(g.testo.count("\r\n\r\n"), 7);
    }
};

QTEST_MAIN(TestPreventiviBrevi)
#include "tst_preventivibrevi.moc"
