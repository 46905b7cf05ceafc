// The whole program as start-up builds it: every window and control name it uses by name
// (editors' descriptions, pickers' key tables, launchers, cross-window writes, document fills)
// must name a registered window and a control that window really has.
#include "BancoEditori.h"

#include "jobsheets/DocumentoLavoro.h"
#include "programma/AvvioProgramma.h"
#include "quotes/DatiVeicolo_PB.h"
#include "quotes/DocumentoPreventivo.h"
#include "reports/Report.h"
#include "schedule/GrigliaScadenze.h"
#include "ui/AllegaCartella.h"
#include "ui/ApriModale.h"
#include "ui/ChiaveChiamante.h"
#include "ui/LogicaScheda.h"
#include "ui/SchermataElenco.h"
#include "ui/SchermataPrelievo.h"
#include "ui/SchermataRicerca.h"

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace
{
// The warnings of the by-name helpers, recorded while a case runs.
QStringList avvisi;
QtMessageHandler precedente = nullptr;

void registraAvvisi(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    if (tipo == QtWarningMsg &&
        (testo.startsWith(u"ChiaveChiamante:") || testo.startsWith(u"ApriModale:") ||
         testo.startsWith(u"LogicaScheda:")))
        avvisi << testo;
    if (precedente) precedente(tipo, contesto, testo);
}

bool HaControllo(QWidget *finestra, const QString &nome)
{
    return finestra && (finestra->objectName() == nome || finestra->findChild<QWidget *>(nome));
}

// The names that more than one widget of finestra carries, the window's own name included.
// Qt's inner widgets (a scroll area's viewport and bars, a spin box's edit, a calendar's
// navigation bar) are named "qt_..." and are not the program's controls.
QStringList NomiRipetuti(QWidget *finestra)
{
    QHash<QString, int> conta;
    QList<QWidget *> widget = finestra->findChildren<QWidget *>();
    widget.prepend(finestra);
    for (const QWidget *w : std::as_const(widget)) {
        const QString n = w->objectName();
        if (!n.isEmpty() && !n.startsWith(u"qt_")) ++conta[n];
    }
    QStringList ripetuti;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > 1) ripetuti << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    ripetuti.sort();
    return ripetuti;
}

// Every record editor of the program.
QList<std::pair<QString, LogicaScheda *>> Editori()
{
    QList<std::pair<QString, LogicaScheda *>> editori;
    for (const QString &nome : Finestre::nomi())
        if (auto *l = dynamic_cast<LogicaScheda *>(Finestre::trova(nome)))
            editori.append({nome, l});
    return editori;
}
} // namespace

class TestNomiProgramma : public QObject
{
    Q_OBJECT
    BancoEditori banco;

    // The key tables every picker and search of the program writes by.
    QList<std::pair<QString, VoceChiave>> chiavi;
    // The editors the list windows load a record into.
    QList<std::pair<QString, QString>> editoriDegliElenchi;

    void verificaChiavi(const QString &origine, const QList<VoceChiave> &tabella)
    {
        for (const VoceChiave &v : tabella)
            chiavi.append({origine, v});
    }

private slots:
    void initTestCase()
    {
        banco.prepara();
        AvviaProgramma();
        precedente = qInstallMessageHandler(registraAvvisi);
        // Built whole, as the user first sees them.
        for (const auto &[nome, editor] : Editori())
            editor->Attiva();
        for (const QString &nome : Finestre::nomi()) {
            const Finestre::Fabbrica crea = Finestre::fabbrica(nome);
            if (!crea) continue;
            std::unique_ptr<QDialog> d(crea(nullptr));
            if (auto *p = qobject_cast<TSchermataPrelievo *>(d.get()))
                verificaChiavi(nome, p->Chiavi());
            else if (auto *r = qobject_cast<TSchermataRicerca *>(d.get()))
                verificaChiavi(nome, r->Parametri().chiavi);
            else if (auto *e = qobject_cast<TSchermataElenco *>(d.get()))
                editoriDegliElenchi.append({nome, e->Parametri().editor});
        }
        verificaChiavi(QStringLiteral("frmAllegaCartella"), TfrmAllegaCartella::TabellaChiavi());
        verificaChiavi(QStringLiteral("frmDatiVeicolo_PB"), TfrmDatiVeicolo_PB::TabellaChiavi());
    }
    void init() { avvisi.clear(); }
    void cleanupTestCase()
    {
        qInstallMessageHandler(precedente);
        ChiudiProgramma();
        banco.chiudi();
    }

    // A description naming a control the form never builds is caught, and only the listed
    // hidden controls are made for the form.
    void descrizioneConNomeSbagliato()
    {
        static const Tracciato t = {{QStringLiteral("Nome"), 10, QStringLiteral("txtNome")},
                                    {QStringLiteral("File"), 10, QStringLiteral("lblFile")},
                                    {QStringLiteral("Nota"), 10, QStringLiteral("memNota")}};
        struct Modulo : QWidget, LogicaScheda {
            explicit Modulo(const Descrizione &d) : LogicaScheda(this, d)
            {
                auto *e = new QLineEdit(this);
                e->setObjectName(QStringLiteral("txtNome"));
                Attiva();
            }
        };
        LogicaScheda::Descrizione d;
        d.tracciato = &t;
        d.campi = {{QStringLiteral("txtNome")}};
        d.nascosti = {QStringLiteral("lblFile")};
        d.conDuplica = false;
        Modulo m(d);
        QCOMPARE(m.NomiSenzaControllo(), QStringList{QStringLiteral("memNota")});
        QVERIFY(!m.findChild<QWidget *>(QStringLiteral("memNota")));
        auto *file = m.findChild<QLabel *>(QStringLiteral("lblFile"));
        QVERIFY(file);
        QVERIFY(file->isHidden());
        QVERIFY(m.lblPosizione());

        // The debug build says so when the incomplete form is first shown, once.
        m.AllaMostra();
        m.AllaMostra();

        // Listed, the note is a hidden label like the path.
        d.nascosti << QStringLiteral("memNota");
        Modulo listato(d);
        QVERIFY(listato.NomiSenzaControllo().isEmpty());
        QVERIFY(listato.findChild<QLabel *>(QStringLiteral("memNota")));
        listato.AllaMostra();
#ifndef NDEBUG
        QCOMPARE(avvisi.size(), 1);
        QVERIFY2(avvisi.first().contains(u"memNota"), qPrintable(avvisi.first()));
#endif
    }

    void ogniEditoreHaTuttiISuoiControlli()
    {
        const auto editori = Editori();
        QVERIFY2(editori.size() >= 7, qPrintable(QString::number(editori.size())));
        QStringList errori;
        for (const auto &[nome, editor] : editori) {
            const QStringList mancanti = editor->NomiSenzaControllo();
            if (!mancanti.isEmpty())
                errori << nome + QStringLiteral(": ") + mancanti.join(QStringLiteral(", "));
            // A hidden control is never shown: it stands for a field the form does not lay out.
            for (const QString &n : editor->logica().nascosti) {
                auto *w = Finestre::trova(nome)->findChild<QWidget *>(n);
                if (!w || !w->isHidden()) errori << nome + QStringLiteral(": visibile ") + n;
            }
        }
        QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));
    }

    void chiaviDeiSelettori()
    {
        QVERIFY(chiavi.size() > 10);
        QStringList errori;
        for (const auto &[origine, v] : std::as_const(chiavi)) {
            const QString voce =
                origine + QStringLiteral(": ") + v.chiave + QStringLiteral(" -> ") + v.finestra;
            QWidget *bersaglio = Finestre::trova(v.finestra);
            if (!bersaglio) errori << voce;
            for (const ValoreControllo &c : v.campi)
                if (bersaglio && !HaControllo(bersaglio, c.controllo))
                    errori << voce + QStringLiteral(".") + c.controllo;
        }
        errori.removeDuplicates();
        QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));
        QVERIFY(!editoriDegliElenchi.isEmpty());
        for (const auto &[elenco, editor] : std::as_const(editoriDegliElenchi))
            QVERIFY2(editor.isEmpty() || Finestre::trova(editor),
                     qPrintable(elenco + QStringLiteral(" -> ") + editor));
    }

    // A name finds one control: no window, as start-up builds it or as a dialog is opened
    // by name, holds two widgets of one name.
    void nomiUniciInOgniFinestra()
    {
        QStringList errori;
        int dialoghi = 0;
        const auto verifica = [&errori](const QString &nome, QWidget *w) {
            const QStringList ripetuti = NomiRipetuti(w);
            if (!ripetuti.isEmpty())
                errori << nome + QStringLiteral(": ") + ripetuti.join(QStringLiteral(", "));
        };
        for (const QString &nome : Finestre::nomi()) {
            verifica(nome, Finestre::trova(nome));
            if (const Finestre::Fabbrica crea = Finestre::fabbrica(nome)) {
                std::unique_ptr<QDialog> d(crea(nullptr));
                verifica(nome + QStringLiteral(" (aperta per nome)"), d.get());
                ++dialoghi;
            }
        }
        QVERIFY(Finestre::nomi().size() > 50);
        QVERIFY(dialoghi > 20);
        QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));
    }

    // Every window name the code spells out (launchers, start-menu tiles, writes, reads) is a
    // window start-up registers.
    void nomiDiFinestraNelCodice()
    {
        const QStringList registrate = Finestre::nomi();
        const QRegularExpression nome(QStringLiteral("\"(frm[A-Za-z0-9_]+)\""));
        int trovati = 0;
        QDirIterator it(QStringLiteral(BRENNOMAR_SORGENTI),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::ReadOnly));
            int riga = 0;
            for (const QByteArray &linea : f.readAll().split('\n')) {
                ++riga;
                const QString testo = QString::fromUtf8(linea).trimmed();
                // A comment, or a name a window gives itself, is not a look-up.
                if (testo.startsWith(u"//") || testo.contains(u"setObjectName(")) continue;
                for (const auto &m : nome.globalMatch(testo)) {
                    ++trovati;
                    QVERIFY2(registrate.contains(m.captured(1)),
                             qPrintable(QStringLiteral("%1:%2: %3")
                                            .arg(percorso)
                                            .arg(riga)
                                            .arg(m.captured(1))));
                }
            }
        }
        QVERIFY(trovati > 50);
    }

    // The year menus write the archive path and the year into the windows they open.
    void scrittureTraFinestre()
    {
        auto *menu = Finestre::trova(QStringLiteral("frmMenuLavoro"));
        QVERIFY(menu);
        for (const char *campo : {"txtAnnoLavoro", "txtAnnoRiepLavoro"})
            ScriviNelControllo(menu, QString::fromLatin1(campo), QStringLiteral("2024"));
        for (const char *pulsante : {"btnApriLavoro", "btnApriRiepLavoro"}) {
            auto *b = menu->findChild<QPushButton *>(QString::fromLatin1(pulsante));
            QVERIFY2(b, pulsante);
            b->click();
        }
        QVERIFY(
            !LeggiDallaFinestra(QStringLiteral("frmLavoro"), QStringLiteral("lblFile")).isEmpty());
        QCOMPARE(LeggiDallaFinestra(QStringLiteral("frmLavoro"), QStringLiteral("lblAnno")),
                 QStringLiteral("2024"));
        QCOMPARE(
            LeggiDallaFinestra(QStringLiteral("frmMenuRiepLavoro"), QStringLiteral("lblAnnoFine")),
            QStringLiteral("2024"));
        // The deadline grids read the schedule's calendar.
        TGrigliaScadenze::DataRiferimento(TGrigliaScadenze::Variante::Giornaliere);
        QVERIFY2(avvisi.isEmpty(), qPrintable(avvisi.join(QLatin1Char('\n'))));
    }

    // The documents read the editors' controls by name: every name they read is there.
    void riempimentoDeiDocumenti()
    {
        for (auto v : {DocumentoLavoro::Variante::Stampa, DocumentoLavoro::Variante::Schermo,
                       DocumentoLavoro::Variante::Dettaglio}) {
            Report r(DocumentoLavoro::Modello(v));
            DocumentoLavoro::Compila(r, v);
        }
        for (auto c : {DocumentoPreventivo::Copia::Anteprima, DocumentoPreventivo::Copia::Stampa,
                       DocumentoPreventivo::Copia::Pdf}) {
            Report r(DocumentoPreventivo::Modello(c));
            DocumentoPreventivo::CompilaPreventivo(r);
        }
        QVERIFY2(avvisi.isEmpty(), qPrintable(avvisi.join(QLatin1Char('\n'))));
    }

    // Opening by an unknown name stays silent for the user and warns while developing.
    void nomeSconosciutoAvvisa()
    {
        QWidget *menu = Finestre::trova(QStringLiteral("frmAvvio"));
        QVERIFY(!ApriModale(menu, QStringLiteral("frmTrovaClient")));
        QVERIFY(!ScriviNellaFinestra(QStringLiteral("frmClient"), QStringLiteral("txtCognome"),
                                     QStringLiteral("x")));
        QVERIFY(!ScriviNellaFinestra(QStringLiteral("frmClienti"), QStringLiteral("txtCognom"),
                                     QStringLiteral("x")));
        QVERIFY(!ControlloDellaFinestra(QStringLiteral("frmClienti"), QStringLiteral("txtNom")));
        QVERIFY(banco.messaggi.isEmpty());
#ifndef NDEBUG
        QCOMPARE(avvisi.size(), 4);
        QVERIFY(avvisi[0].contains(u"frmTrovaClient"));
        QVERIFY(avvisi[1].contains(u"frmClient"));
        QVERIFY(avvisi[2].contains(u"txtCognom"));
        QVERIFY(avvisi[3].contains(u"txtNom"));
#endif
    }
};

QTEST_MAIN(TestNomiProgramma)
#include "tst_nomiprogramma.moc"
