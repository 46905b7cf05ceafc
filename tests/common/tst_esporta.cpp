// The spreadsheet writer's cells: trimming, Windows-1252, escaping, rows of any length.
#include "CelleExcel.h"

#include "common/EsportaExcel.h"
#include "common/Testo.h"
#include "common/Win1252.h"

#include <QRandomGenerator>
#include <QtTest>

namespace
{

// The rule a cell follows, written the plain way.
QByteArray CellaAttesa(const QString &testo)
{
    // The text is trimmed, then encoded to Windows-1252, then escaped; & is replaced before < and
    // > so that the & of each new &lt; and &gt; is not escaped a second time.
    QByteArray b = CodificaWin1252(Rifila(testo));
    b.replace("&", "&amp;");
    b.replace("<", "&lt;");
    b.replace(">", "&gt;");
    return b;
}

} // namespace

class TestEsportaExcel : public QObject
{
    Q_OBJECT
private slots:
    void celle_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QByteArray>("scritto");
        QTest::newRow("vuota") << "" << QByteArray();
        QTest::newRow("solo spazi") << " \t \r\n " << QByteArray();
        // Control characters at the edges are trimmed like blanks, down to the inner "x y".
        QTest::newRow("controlli ai bordi") << "\x01\x1f x y \x20\x0b" << QByteArray("x y");
        // The existing "&amp;" becomes "&amp;amp;": text is escaped as it stands and is never read
        // as an entity.
        QTest::newRow("tutti gli escape")
            << "<a href=\"x\">&amp;</a>" << QByteArray("&lt;a href=\"x\"&gt;&amp;amp;&lt;/a&gt;");
        QTest::newRow("pagina alta")
            << QString::fromUtf8("€ Š œ Ÿ “ ” – — ‰ ™")
            << QByteArray("\x80 \x8A \x9C \x9F \x93 \x94 \x96 \x97 \x89 \x99");
        QTest::newRow("latin-1")
            << QString::fromUtf8("àèéìòù ÀÈ ç ñ ° £ ©")
            << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8 \xE7 \xF1 \xB0 \xA3 \xA9");
        // One "?" per character outside the code page, a surrogate pair being one character.
        QTest::newRow("fuori pagina")
            << QString::fromUtf8("a😀b Łx 東京") << QByteArray("a?b ?x ??");
        // A lone high surrogate with no low half after it still counts as one character and writes
        // one "?".
        QTest::newRow("surrogato isolato") << QString(QChar(0xD800)) + "z" << QByteArray("?z");
        QTest::newRow("spazio non separabile")
            << QString::fromUtf8("\u00A0x\u00A0") << QByteArray("\xA0x\xA0");
    }

    void celle()
    {
        QFETCH(QString, testo);
        QFETCH(QByteArray, scritto);
        const QByteArray c = ContenutoExcel("S", {{"H", 1}}, {{testo}});
        // The data row is the one between the end of the head row and the end of the table.
        QVERIFY2(c.contains("</tr><tr>" + CellaExcel(scritto) + "</tr></table>"), c.constData());
        QCOMPARE(CellaAttesa(testo), scritto);
        // The same text given as the bytes a record stores writes the same file.
        const QByteArray byte = CodificaWin1252(testo);
        // Only text that comes back unchanged from Windows-1252 is tried, since otherwise the
        // bytes would stand for different text; the overload taking a row count and a filler must
        // then give the same bytes.
        if (DecodificaWin1252(byte.constData(), byte.size()) == testo) {
            const QByteArray b =
                ContenutoExcel("S", {{"H", 1}}, 1, [&](qsizetype, CelleRigaExcel &r) {
                    r.Byte(byte.constData(), byte.size());
                });
            QCOMPARE(b, c);
        }
    }

    // Head texts and the sheet name follow the same rule; the width is plain digits.
    void testeEFoglio()
    {
        const QByteArray c = ContenutoExcel(QString::fromUtf8("Città & <dintorni>"),
                                            {{QString::fromUtf8(" Città > 5 "), 1234}}, {});
        QVERIFY(c.contains("<x:Name>Citt\xE0 &amp; &lt;dintorni&gt;</x:Name>"));
        // The head cell is trimmed and escaped, and 1234 appears as plain digits in width.
        QVERIFY(c.contains("<td style=\"text-align: left; font-weight: bold;\" width=1234>"
                           "Citt\xE0 &gt; 5</td></tr></table>"));
    }

    // A short row gets empty cells, a long one is cut to the columns.
    void righeDiOgniLunghezza()
    {
        // Three rows against two columns: an empty one, a short one and a long one.
        const QByteArray c =
            ContenutoExcel("S", {{"A", 1}, {"B", 2}}, {{}, {"uno"}, {"x", "y", "z"}});
        QVERIFY(c.contains("</tr><tr>" + CellaExcel("") + CellaExcel("") + "</tr><tr>" +
                           CellaExcel("uno") + CellaExcel("") + "</tr><tr>" + CellaExcel("x") +
                           CellaExcel("y") + "</tr></table>"));
    }

    // Right-aligned columns change their data cells only; the head row stays left-aligned.
    void allineamento()
    {
        const QByteArray c = ContenutoExcel(
            "S", {{"A", 1}, {"B", 2, Allineamento::Destra}, {"C", 3, Allineamento::Sinistra}},
            {{"x", "1,50", "y"}, {}});
        QVERIFY(
            c.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=1>A</td>"
                       "<td style=\"text-align: left; font-weight: bold;\" width=2>B</td>"
                       "<td style=\"text-align: left; font-weight: bold;\" width=3>C</td></tr>"));
        // The empty second row still writes a right-aligned empty cell in column B, and naming
        // Sinistra gives the same cell as the default.
        QVERIFY(c.endsWith("<tr>" + CellaExcel("x") + kCellaDestra + "1,50</td>" + CellaExcel("y") +
                           "</tr><tr>" + CellaExcel("") + kCellaDestra + "</td>" + CellaExcel("") +
                           "</tr></table></body></html>"));
    }

    // Many random texts over every range of characters: the file equals the plain rule.
    void comeLaRegolaSemplice()
    {
        // The fixed seed makes every run test the same texts.
        QRandomGenerator caso(20240305);
        // The last range is the surrogate block, so both lone surrogates and random surrogate
        // pairs occur.
        const QList<QPair<char16_t, char16_t>> gamme = {
            {0x00, 0x7F}, {0x80, 0xFF}, {0x100, 0x2FF}, {0x2000, 0x20FF}, {0xD800, 0xDFFF}};
        QVector<QStringList> righe;
        QVector<ColonnaExcel> colonne(7, ColonnaExcel{"C", 100});
        for (int r = 0; r < 300; ++r) {
            QStringList riga;
            for (int c = 0; c < 7; ++c) {
                QString t;
                // Each cell gets 0 to 11 characters, so empty cells are included; 300 rows of 7
                // cells give 2100 cells.
                const int n = int(caso.bounded(12));
                for (int i = 0; i < n; ++i) {
                    const auto g = gamme[caso.bounded(int(gamme.size()))];
                    t += QChar(char16_t(g.first + caso.bounded(g.second - g.first + 1)));
                }
                riga.append(t);
            }
            righe.append(riga);
        }
        const QByteArray c = ContenutoExcel("S", colonne, righe);
        QByteArray atteso;
        for (const QStringList &riga : righe) {
            atteso += "<tr>";
            for (const QString &t : riga)
                atteso += CellaExcel(CellaAttesa(t));
            atteso += "</tr>";
        }
        // The expected text comes from CellaAttesa, so this compares the writer with Rifila and
        // CodificaWin1252 combined, not with a separate table.
        QVERIFY(c.endsWith(atteso + "</table></body></html>"));
    }
};

QTEST_GUILESS_MAIN(TestEsportaExcel)
#include "tst_esporta.moc"
