// The document fill table: captions chained with controls read by name, conditional texts,
// plain copies and the row block, on a small calling window and template.
#include "reports/ElementoReport.h"
#include "reports/Report.h"
#include "ui/FinestraDocumento.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace
{
using Compilazione = FinestraDocumento::Compilazione;

// A template whose every memo shows its own name until the fill writes it.
ModelloReport Modello(const QStringList &memo)
{
    // Each memo starts out showing its own name, so a memo that the fill never writes still reads
    // as that name. Memos are stacked 5 units apart: the first at y 5, the next at y 10, and so
    // on. The orientation is set to landscape so that the portrait orientation checked after the
    // fill can be seen to come from the fill.
    ModelloReport m;
    m.orientamento = QPageLayout::Landscape;
    double y = 0;
    for (const QString &n : memo)
        m.oggetti.append(ElementoReport::Memo(n, QRectF(0, y += 5, 100, 5), n));
    return m;
}

// One fill table is shared by every row. Its fields are: an empty first member, the caption
// chains, the plain copy of txtCliente, and a row block of txtQuant and txtDesc limited to 3 rows.
// In the cases below, a piece holding only a caption reads the control named by its own entry. So
// "47121 Forlì " is built as "" + "47121", then " " + "Forlì", then " " + the empty txtProv. The
// true flag on txtIva makes that chain empty when the control holds only blanks.
const Compilazione &Tabella()
{
    static const Compilazione t{
        QString(),
        {
            {"txtCitta", {{"", "txtCap"}, {" "}, {" ", "txtProv"}}},
            {"txtIva", {{"P.IVA: "}}, true},
            {"txtGaranzia", {{"Garanzia:  ", "chkGaranzia"}}},
            {"txtAssente", {{"Nota: ", "txtNessuno"}}},
        },
        {"txtCliente"},
        {"txtQuant", "txtDesc"},
        3,
    };
    return t;
}
} // namespace

class TestCompilazioneDocumento : public QObject
{
    Q_OBJECT
    QWidget m_finestra;

    // An existing line edit is reused and a missing one is created. The window outlives each row,
    // so init can reset the fields and every row starts from the same controls.
    void Scrivi(const QString &nome, const QString &testo)
    {
        auto *e = m_finestra.findChild<QLineEdit *>(nome);
        if (!e) {
            e = new QLineEdit(&m_finestra);
            e->setObjectName(nome);
        }
        e->setText(testo);
    }
    // Each call builds a fresh report, so no row sees text written by an earlier fill. txtDesc03
    // gets no memo. A memo that is not found comes back as "(manca)".
    QString Compilato(const QString &memo)
    {
        Report r(Modello({"txtCitta", "txtIva", "txtGaranzia", "txtAssente", "txtCliente",
                          "txtQuant01", "txtDesc01", "txtQuant03", "txtQuant04"}));
        Tabella().Compila(r, &m_finestra);
        // QCOMPARE returns from the function it is written in, and Compilato returns a string, so
        // the comparison runs inside a lambda that returns nothing.
        [&] { QCOMPARE(r.Modello().orientamento, QPageLayout::Portrait); }();
        const OggettoReport *o = r.Modello().Oggetto(memo);
        return o ? o->testo : QStringLiteral("(manca)");
    }

private slots:
    // Every text is emptied and the check box is unchecked before each row. A row that writes
    // nothing then shows only the captions, and the check box reads "No".
    void init()
    {
        for (const char *n : {"txtCap", "txtCitta", "txtProv", "txtIva", "txtCliente", "txtQuant01",
                              "txtDesc01", "txtQuant03", "txtQuant04"})
            Scrivi(QString::fromLatin1(n), QString());
        if (!m_finestra.findChild<QCheckBox *>("chkGaranzia"))
            (new QCheckBox(&m_finestra))->setObjectName("chkGaranzia");
        m_finestra.findChild<QCheckBox *>("chkGaranzia")->setChecked(false);
    }

    void compila_data();
    void compila();
};

void TestCompilazioneDocumento::compila_data()
{
    QTest::addColumn<QStringList>("controlli"); // name, text, name, text...
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("pezzi rifilati in fila")
        << QStringList{"txtCap", " 47121 ", "txtCitta", "Forlì "} << "txtCitta"
        << "47121 Forlì ";
    QTest::newRow("nulla scritto: restano le didascalie") << QStringList{} << "txtCitta"
                                                          << "  ";
    QTest::newRow("graffe scritte restano testo")
        << QStringList{"txtCitta", "{txtCap} [x] & <b>"} << "txtCitta"
        << " {txtCap} [x] & <b> ";
    QTest::newRow("condizionale pieno") << QStringList{"txtIva", " 0123 "} << "txtIva"
                                        << "P.IVA: 0123";
    QTest::newRow("condizionale di soli blank") << QStringList{"txtIva", " \t "} << "txtIva"
                                                << "";
    QTest::newRow("casella di spunta") << QStringList{} << "txtGaranzia"
                                       << "Garanzia:  No";
    QTest::newRow("controllo che non c'è") << QStringList{} << "txtAssente"
                                           << "Nota: ";
    QTest::newRow("copia rifilata") << QStringList{"txtCliente", "  A & B  "} << "txtCliente"
                                    << "A & B";
    QTest::newRow("copia vuota scritta") << QStringList{} << "txtCliente"
                                         << "";
    QTest::newRow("riga nel suo posto") << QStringList{"txtQuant03", " 2 "} << "txtQuant03"
                                        << "2";
    QTest::newRow("riga vuota resta vuota") << QStringList{"txtQuant03", "2"} << "txtQuant01"
                                            << "";
    // The block has only 3 rows, so the memo for row 4 is never written and keeps its own name.
    QTest::newRow("oltre l'ultima riga nulla") << QStringList{"txtQuant04", "9"} << "txtQuant04"
                                               << "txtQuant04";
}

void TestCompilazioneDocumento::compila()
{
    QFETCH(QStringList, controlli);
    QFETCH(QString, memo);
    QFETCH(QString, atteso);
    // The names and texts are taken in pairs. If the list has an odd number of entries, the last
    // name has no text and is skipped.
    for (qsizetype i = 0; i + 1 < controlli.size(); i += 2)
        Scrivi(controlli[i], controlli[i + 1]);
    QCOMPARE(Compilato(memo), atteso);
}

QTEST_MAIN(TestCompilazioneDocumento)
#include "tst_compilazionedocumento.moc"
