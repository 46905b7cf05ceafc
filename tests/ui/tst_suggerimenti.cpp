// Every hint of the program reads whole: over the whole program as start-up builds it, each
// window with a hint bar is shown at its normal size, the mouse moves over every control
// that has a hint, and the bar must then show the whole sentence inside its own rectangle.
#include "BancoEditori.h"
#include "TabellaCampi.h"

#include "programma/AvvioProgramma.h"
#include "ui/Aspetto.h"
#include "ui/BarraSuggerimenti.h"
#include "ui/Comportamenti.h"
#include "ui/Cornici.h"
#include "ui/Finestra.h"
#include "ui/Finestre.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// What is wrong with the bar showing testo, or an empty text when it reads whole: the
// sentence must fit the label's contents in the label's font (on its lines when it wraps)
// and no parent may cut the label there.
QString Difetto(QLabel *bar, const QString &testo)
{
    const QFontMetrics fm(bar->font());
    const int m = bar->margin();
    const QRect spazio = bar->contentsRect().adjusted(m, m, -m, -m);
    QRect serve;
    if (bar->wordWrap()) {
        serve = fm.boundingRect(QRect(spazio.topLeft(), QSize(spazio.width(), 100000)),
                                Qt::TextWordWrap, testo);
    } else {
        serve = QRect(spazio.topLeft(), QSize(fm.horizontalAdvance(testo), fm.height()));
    }
    if (serve.width() > spazio.width() || serve.height() > spazio.height())
        return QStringLiteral("%1x%2 in %3x%4")
            .arg(serve.width())
            .arg(serve.height())
            .arg(spazio.width())
            .arg(spazio.height());
    const QRect visibile = bar->visibleRegion().boundingRect();
    if (!visibile.contains(serve.intersected(bar->rect())))
        return QStringLiteral("tagliata: visibile %1,%2 %3x%4")
            .arg(visibile.x())
            .arg(visibile.y())
            .arg(visibile.width())
            .arg(visibile.height());
    return {};
}

// Brings a control on a hidden page or panel into view, as the user reaches it (the page of
// a stack made current, a closed panel opened), and puts everything back when it goes.
class Svela
{
public:
    explicit Svela(QWidget *w)
    {
        for (QWidget *a = w; a && !a->isWindow(); a = a->parentWidget()) {
            if (!a->isHidden()) continue;
            if (auto *pila = qobject_cast<QStackedWidget *>(a->parentWidget())) {
                m_pile.append({pila, pila->currentWidget()});
                pila->setCurrentWidget(a);
            } else {
                m_nascosti << a;
                a->show();
            }
        }
        QApplication::sendPostedEvents();
    }
    ~Svela()
    {
        for (QWidget *a : std::as_const(m_nascosti))
            a->hide();
        for (auto it = m_pile.crbegin(); it != m_pile.crend(); ++it)
            it->first->setCurrentWidget(it->second);
    }

private:
    QList<QWidget *> m_nascosti;
    QList<std::pair<QStackedWidget *, QWidget *>> m_pile;
};
} // namespace

class TestSuggerimenti : public QObject
{
    Q_OBJECT
    BancoEditori banco;
    // The dialogs made by their names' factories, alive for the whole test.
    std::vector<std::unique_ptr<QDialog>> dialoghi;
    // Every window with a hint bar, by name.
    QList<std::pair<QString, QWidget *>> finestre;

private slots:
    void initTestCase()
    {
        banco.prepara();
        AvviaProgramma();
        // The schedule's lists read the year the editor has open.
        Imposta(Finestre::trova(QStringLiteral("frmScadenzario")), QStringLiteral("lblFile"),
                banco.percorso(QStringLiteral("2024.sca")));
        for (const QString &nome : Finestre::nomi()) {
            QWidget *w = nullptr;
            if (const Finestre::Fabbrica crea = Finestre::fabbrica(nome)) {
                dialoghi.emplace_back(crea(nullptr));
                w = dialoghi.back().get();
            } else {
                w = Finestre::trova(nome);
            }
            // An editor attaches the hints of the widgets it builds late when it is shown.
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            if (!w->findChildren<BarraSuggerimenti *>().isEmpty()) finestre.append({nome, w});
            w->hide();
        }
        // The seven record editors and the ten export windows.
        QCOMPARE(finestre.size(), 17);
    }
    void cleanupTestCase()
    {
        dialoghi.clear();
        ChiudiProgramma();
        banco.chiudi();
    }

    // The pattern on a one-line form: the bar beside the notes. Hints given in two batches
    // (an editor attaches those of its late widgets when shown) join one bar, which even at
    // the form's smallest size shows the longest whole; a shorter hint does not move the
    // notes, and a larger font widens the bar with it.
    void barraLargaQuantoLaFrasePiuLunga()
    {
        const QString lunga = QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente "
                                             "calcolando l'imponibile in base all'aliquota IVA "
                                             "indicata.");
        QWidget modulo;
        auto *riga = new QHBoxLayout(&modulo);
        riga->addWidget(Cornici::BarraInfo(&modulo), 2);
        auto *note = new QLineEdit(&modulo);
        riga->addWidget(note, 3);
        auto *breve = new QPushButton(QStringLiteral("Salva"), &modulo);
        breve->setObjectName(QStringLiteral("cmdSalva"));
        riga->addWidget(breve);
        auto *scorpora = new QPushButton(QStringLiteral("Scorpora"), &modulo);
        scorpora->setObjectName(QStringLiteral("btnScorpora"));
        riga->addWidget(scorpora);
        ApplicaSuggerimenti(&modulo, {{QStringLiteral("cmdSalva"), QStringLiteral("Salva.")}}, {});
        ApplicaSuggerimenti(&modulo, {{QStringLiteral("btnScorpora"), lunga}}, {});
        QCOMPARE(modulo.findChildren<BarraSuggerimenti *>().size(), 1);
        auto *bar = modulo.findChild<QLabel *>(QStringLiteral("panInfo"));

        modulo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modulo));
        const auto piuPiccolo = [&] {
            QApplication::sendPostedEvents();
            modulo.resize(1, 1);
            QApplication::sendPostedEvents();
        };
        piuPiccolo();
        TabellaCampi::Sorvola(scorpora);
        QCOMPARE(bar->text(), lunga);
        QCOMPARE(Difetto(bar, lunga), QString());
        const QRect posto = note->geometry();
        TabellaCampi::Sorvola(breve);
        QApplication::sendPostedEvents();
        QCOMPARE(bar->text(), QStringLiteral("Salva."));
        QCOMPARE(note->geometry(), posto);

        bar->setFont(Aspetto::Carattere(QStringLiteral("Tahoma"), 16));
        piuPiccolo();
        TabellaCampi::Sorvola(scorpora);
        QCOMPARE(Difetto(bar, lunga), QString());
    }

    // A window that opens maximised is tried maximised on the smallest screen the program
    // is used on, 1280 x 800 (a client area of 1280 x 730 under a title bar and a taskbar,
    // larger than the 1016 x 713 the windows are designed for); a window of fixed size at its
    // own size.
    void ogniSuggerimentoSiLeggeIntero()
    {
        const QSize area(1280, 730);
        QStringList difetti;
        int provati = 0;
        for (const auto &[nome, w] : std::as_const(finestre)) {
            auto *f = qobject_cast<Finestra *>(w);
            w->setWindowState(Qt::WindowNoState);
            w->show();
            if (f && f->aspetto() == Finestra::Aspetto::Massimizzata) w->resize(area);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QApplication::sendPostedEvents();
            auto *bar = w->findChild<QLabel *>(QStringLiteral("panInfo"));
            QVERIFY2(bar, qPrintable(nome));
            for (BarraSuggerimenti *b : w->findChildren<BarraSuggerimenti *>()) {
                for (const auto &[controllo, frase] : b->frasi()) {
                    ++provati;
                    const QString chi = nome + QLatin1Char('.') + controllo->objectName();
                    const Svela svela(controllo);
                    bar->clear();
                    QApplication::sendPostedEvents();
                    // What sits beside the bar (the quote's notes) keeps its place whatever
                    // the bar shows.
                    QList<std::pair<QWidget *, QRect>> vicini;
                    for (QWidget *v :
                         bar->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                        vicini.append({v, v->geometry()});
                    TabellaCampi::Sorvola(controllo, std::nullopt);
                    QApplication::sendPostedEvents();
                    QString d;
                    if (bar->text() != frase)
                        d = QStringLiteral("\"%1\"").arg(bar->text());
                    else
                        d = Difetto(bar, frase);
                    for (const auto &[v, posto] : std::as_const(vicini))
                        if (v->geometry() != posto && !v->isAncestorOf(controllo))
                            d += QStringLiteral(" %1 spostato").arg(v->objectName());
                    if (!d.isEmpty()) difetti << chi + QStringLiteral(": ") + d;
                }
            }
            w->hide();
        }
        QVERIFY(provati > 200);
        for (const QString &d : std::as_const(difetti))
            qWarning("%s", qPrintable(d));
        QVERIFY2(difetti.isEmpty(), qPrintable(QString::number(difetti.size())));
    }
};

QTEST_MAIN(TestSuggerimenti)
#include "tst_suggerimenti.moc"
