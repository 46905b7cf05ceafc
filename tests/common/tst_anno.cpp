// The year typed to open a year's archive.
#include "common/Anno.h"

#include <QtTest>

class TestAnno : public QObject
{
    Q_OBJECT
private slots:
    void valido_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("valido");
        // After trimming, a text is accepted only as exactly four characters '0' to '9', so "0000"
        // passes too.
        QTest::newRow("quattro cifre") << "2024" << true;
        QTest::newRow("spazi intorno") << " \t2024 " << true;
        QTest::newRow("zeri") << "0000" << true;
        QTest::newRow("tre cifre") << "202" << false;
        QTest::newRow("cinque cifre") << "20245" << false;
        QTest::newRow("segno") << "+202" << false;
        QTest::newRow("spazio dentro") << "20 24" << false;
        // Four characters that are not all digits are refused, so a typed year can never step out
        // of the archive folder.
        QTest::newRow("percorso") << "../1" << false;
        // Arabic-Indic and fullwidth digits are digits to Unicode yet refused: only the ASCII
        // digits make a year.
        QTest::newRow("cifre arabe") << QString::fromUtf8("\u0662\u0660\u0662\u0664") << false;
        QTest::newRow("cifre larghe") << QString::fromUtf8("\uff12\uff10\uff12\uff14") << false;
        QTest::newRow("vuoto") << "" << false;
    }
    void valido()
    {
        QFETCH(QString, testo);
        QFETCH(bool, valido);
        // Each data row pairs a typed text with the verdict AnnoValido must give.
        QCOMPARE(AnnoValido(testo), valido);
    }

    void messaggio()
    {
        QCOMPARE(MessaggioAnnoNonValido(),
                 QString("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    }
};

QTEST_GUILESS_MAIN(TestAnno)
#include "tst_anno.moc"
