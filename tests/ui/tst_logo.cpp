// The company logo: Logo.bmp in the program folder, the logo dialog and CaricaLogo.
#include "common/Ambiente.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Logo.h"
#include "ui/ApriModale.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/SceltaFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace
{
// Builds a solid-colour RGB32 picture of the given size, used as the expected picture in
// comparisons.
QImage tinta(QSize s, QColor c)
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Sizes are compared first, then both pictures are converted to RGB32, so two images that differ
// only in pixel format still compare by their pixels.
bool stesseImmagini(const QImage &a, const QImage &b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// A file that cannot be opened reads as the marker "<assente>" rather than as empty bytes. For
// example, the "vuoto" row expects an empty Logo.bmp, and a missing file would not match it.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<assente>");
    return f.readAll();
}

// Opening WriteOnly replaces whatever the file held, so each case starts from exactly the bytes it
// passes.
void scrivi(const QString &percorso, const QByteArray &contenuto)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}
} // namespace

// Each case runs against a temporary program folder. init clears the recorded dialog traffic and
// removes Logo.bmp, whether it is a file or a folder, and cleanup requires that no message was
// shown.
class TestLogo : public QObject
{
    Q_OBJECT
    QTemporaryDir programma;
    // Pictures the user picks live here, outside the program folder, so a case can check that a
    // chosen file is not copied in under its own name.
    QTemporaryDir esterna;
    // scelte queues the answers the file picker gives, first in first out. titoli and filtri
    // record the title and filter of every picker call.
    QStringList scelte, titoli, filtri;
    // Every message request the dialog makes, collected for the check in cleanup.
    QList<Messaggi::Richiesta> messaggi;

    QString logo() const { return programma.filePath("Logo.bmp"); }

    // The dialog is shown so that a later isVisible check proves a button closed it. The
    // unique_ptr frees it at the end of the case.
    std::unique_ptr<TfrmLogo> dialogo()
    {
        auto d = std::make_unique<TfrmLogo>();
        d->show();
        return d;
    }
    // The format is decided from the bytes, not the extension, so a PNG named Logo.bmp would
    // report "png".
    QByteArray formatoDelFile(const QString &percorso)
    {
        QImageReader r(percorso);
        r.setDecideFormatFromContent(true);
        return r.format();
    }

private slots:
    // The picker responder returns an empty string once the queue is empty, and the dialog treats
    // that as a cancelled choice. The message responder answers Ok to everything.
    void initTestCase()
    {
        QVERIFY(programma.isValid() && esterna.isValid());
        ImpostaCartellaProgramma(programma.path());
        SceltaFile::impostaRisponditore([this](const QString &titolo, const QString &filtro) {
            titoli << titolo;
            filtri << filtro;
            return scelte.isEmpty() ? QString() : scelte.takeFirst();
        });
        Messaggi::impostaRisponditore([this](const Messaggi::Richiesta &r) {
            messaggi << r;
            return QMessageBox::Ok;
        });
    }
    // Restores the real picker, message box and program folder for anything that runs after the
    // suite.
    void cleanupTestCase()
    {
        SceltaFile::impostaRisponditore({});
        Messaggi::impostaRisponditore({});
        ImpostaCartellaProgramma(QString());
    }
    // Both removals are needed because some cases leave a file at the logo path and others leave a
    // folder there.
    void init()
    {
        scelte.clear();
        titoli.clear();
        filtri.clear();
        messaggi.clear();
        QFile::remove(logo());
        QDir(logo()).removeRecursively();
    }
    // Nothing here ever shows a message.
    void cleanup() { QVERIFY(messaggi.isEmpty()); }

    void aspetto()
    {
        TfrmLogo d;
        QCOMPARE(d.windowTitle(), QString(" Impostazione logo Ditta"));
        QCOMPARE(d.size(), QSize(362, 371));
        // The dialog offers no close button, so it can only be left through its own buttons.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.imgLogo->size(), QSize(297, 184));
        QCOMPARE(d.btnSfoglia->text(), QString("Sfoglia..."));
        QCOMPARE(d.btnApplica->text(), QString("Applica e chiudi"));
        QCOMPARE(d.btnAnnulla->text(), QString("Annulla"));
        QVERIFY(d.findChild<ImmagineCliccabile *>("imgEuro"));
        QVERIFY(d.findChild<ImmagineCliccabile *>("btnCancLogo"));
        // imgBianco holds the 2x2 white picture the eraser puts in the area, and imgTemp is a
        // 297x184 work picture. Neither is shown to the user.
        QVERIFY(!d.imgTemp->isVisibleTo(&d));
        QVERIFY(!d.imgBianco->isVisibleTo(&d));
        QCOMPARE(d.imgTemp->immagine().size(), QSize(297, 184));
        QVERIFY(stesseImmagini(d.imgBianco->immagine(), tinta(QSize(2, 2), Qt::white)));

        // A screenshot is written only when the variable names a folder, so normal runs touch
        // nothing outside the temporary folders.
        if (!qEnvironmentVariableIsEmpty("BRENNOMAR_SCHERMATE")) {
            d.show();
            d.grab().save(qEnvironmentVariable("BRENNOMAR_SCHERMATE") + "/logo.png");
        }
    }

    // The default logo is a blue sign on white.
    void logoPredefinito()
    {
        const QImage img = DisegniDialoghi::LogoPredefinito();
        QCOMPARE(img.size(), QSize(297, 184));
        QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
        // Counts pixels with strong blue and little red. Over 3000 of the 297 x 184 = 54648 pixels
        // means about 5.5% of the area is the sign.
        int blu = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 80) ++blu;
            }
        QVERIFY(blu > 3000);
    }

    // No Logo.bmp: the default logo, and applying stores it as a BMP file.
    void senzaFileIlPredefinitoChiVieneSalvato()
    {
        auto d = dialogo();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito()));
        d->btnApplica->click();
        QVERIFY(!d->isVisible());
        // "BM" is the signature every BMP file starts with.
        QVERIFY(leggi(logo()).startsWith("BM"));
        QCOMPARE(formatoDelFile(logo()), QByteArray("bmp"));
        QVERIFY(stesseImmagini(QImage(logo()), DisegniDialoghi::LogoPredefinito()));
        QVERIFY(stesseImmagini(CaricaLogo(), DisegniDialoghi::LogoPredefinito()));
    }

    // A stored logo is shown at its own size and loaded by the report windows.
    void logoSalvatoCaricato()
    {
        // 120x40 differs from the 297x184 area, so the checks prove the picture is neither scaled
        // nor padded.
        QVERIFY(tinta(QSize(120, 40), Qt::red).save(logo(), "BMP"));
        auto d = dialogo();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), tinta(QSize(120, 40), Qt::red)));
        QVERIFY(stesseImmagini(CaricaLogo(), tinta(QSize(120, 40), Qt::red)));
        // CaricaLogo with a window looks for a child QLabel named imgLogo and puts the logo in its
        // pixmap.
        QWidget finestra;
        auto *imgLogo = new QLabel(&finestra);
        imgLogo->setObjectName("imgLogo");
        CaricaLogo(&finestra);
        QVERIFY(stesseImmagini(imgLogo->pixmap().toImage(), tinta(QSize(120, 40), Qt::red)));
    }

    // A Logo.bmp that cannot be read as a picture falls back to the default, silently.
    void logoDanneggiato_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QByteArray bmp;
        {
            QBuffer b(&bmp);
            b.open(QIODevice::WriteOnly);
            // A valid 300x200 BMP from which the damaged rows below are cut.
            tinta(QSize(300, 200), Qt::green).save(&b, "BMP");
        }
        QTest::newRow("vuoto") << QByteArray();
        QTest::newRow("testo") << QByteArray("non sono una figura");
        QTest::newRow("solo intestazione") << bmp.left(40);
        // A third of the file keeps the header but loses most of the pixel data.
        QTest::newRow("troncato") << bmp.left(bmp.size() / 3);
        QByteArray enorme = bmp.left(54);
        // Width and height fields claiming a picture of 60000 x 60000.
        enorme[18] = char(0x60), enorme[19] = char(0xEA), enorme[20] = 0, enorme[21] = 0;
        enorme[22] = char(0x60), enorme[23] = char(0xEA), enorme[24] = 0, enorme[25] = 0;
        QTest::newRow("dimensioni assurde") << enorme;
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            tinta(QSize(10, 10), Qt::green).save(&b, "PNG");
        }
        // Real PNG bytes under the .bmp name must also be rejected.
        QTest::newRow("PNG chiamato bmp") << png;
    }
    // After Annulla, the damaged file must still hold exactly the bytes written, even the empty
    // ones. The fallback never overwrites it.
    void logoDanneggiato()
    {
        QFETCH(QByteArray, contenuto);
        scrivi(logo(), contenuto);
        auto d = dialogo();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito()));
        QVERIFY(stesseImmagini(CaricaLogo(), DisegniDialoghi::LogoPredefinito()));
        d->btnAnnulla->click();
        QCOMPARE(leggi(logo()), contenuto);
    }

    // A folder where Logo.bmp should be gives the default logo, just as a damaged file does.
    void cartellaAlPostoDelLogo()
    {
        QDir().mkpath(logo());
        QVERIFY(stesseImmagini(CaricaLogo(), DisegniDialoghi::LogoPredefinito()));
    }

    // A chosen JPEG is shown and stored as a BMP file under the fixed name.
    void jpegSceltoSalvatoComeBmp()
    {
        const QString jpeg = esterna.filePath("marchio.jpg");
        // JPEG is lossy, so the check on the stored file accepts a range of colours around (0, 0,
        // 200) rather than exact equality.
        QVERIFY(tinta(QSize(400, 100), QColor(0, 0, 200)).save(jpeg, "JPG"));
        auto d = dialogo();
        scelte << jpeg;
        d->btnSfoglia->click();
        QCOMPARE(titoli, QStringList{"Selezionare il logo della Ditta in formato Jpeg o Bitmap."});
        QVERIFY(filtri.first().startsWith("Immagine JPEG ("));
        QVERIFY(filtri.first().contains("*.jpeg"));
        QVERIFY(filtri.first().contains(";;Immagine Bitmap (*.bmp)"));
        QCOMPARE(d->imgLogo->immagine().size(), QSize(400, 100));
        d->btnApplica->click();
        QCOMPARE(formatoDelFile(logo()), QByteArray("bmp"));
        const QImage salvato(logo());
        QCOMPARE(salvato.size(), QSize(400, 100));
        const QColor c = salvato.pixelColor(200, 50);
        QVERIFY(c.blue() > 180 && c.red() < 30 && c.green() < 30);
        QVERIFY(!QFileInfo::exists(programma.filePath("marchio.jpg")));
    }

    // BMP is lossless, so the yellow picture round-trips exactly.
    void bmpScelto()
    {
        const QString bmp = esterna.filePath("marchio.bmp");
        QVERIFY(tinta(QSize(297, 184), Qt::yellow).save(bmp, "BMP"));
        auto d = dialogo();
        scelte << bmp;
        d->btnSfoglia->click();
        d->btnApplica->click();
        QVERIFY(stesseImmagini(QImage(logo()), tinta(QSize(297, 184), Qt::yellow)));
    }

    // A file that is not a picture puts the default logo in the area; applying stores it.
    void fileNonImmagine_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("testo") << QByteArray("solo testo, nessuna figura");
        QTest::newRow("vuoto") << QByteArray();
        QTest::newRow("solo inizio JPEG") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            // A varied picture rather than a solid fill, so that cutting the compressed data in
            // half leaves an unreadable image.
            QImage img(200, 120, QImage::Format_RGB32);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    img.setPixel(x, y, qRgb(x, y, (x * y) % 256));
            img.save(&b, "JPG");
        }
        QTest::newRow("JPEG troncato") << jpeg.left(jpeg.size() / 2);
    }
    // A red logo is already stored, so seeing the default afterwards can only come from the failed
    // pick, not from a missing file.
    void fileNonImmagine()
    {
        QFETCH(QByteArray, contenuto);
        QVERIFY(tinta(QSize(50, 50), Qt::red).save(logo(), "BMP"));
        const QString falso = esterna.filePath("falso.jpg");
        scrivi(falso, contenuto);
        auto d = dialogo();
        scelte << falso;
        d->btnSfoglia->click();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito()));
        d->btnApplica->click();
        QVERIFY(stesseImmagini(QImage(logo()), DisegniDialoghi::LogoPredefinito()));
    }

    // The queued empty answer stands for the user closing the picker. The area keeps the stored
    // red picture, and the picker is asked only once.
    void sceltaAnnullataNonCambiaLArea()
    {
        QVERIFY(tinta(QSize(60, 30), Qt::red).save(logo(), "BMP"));
        auto d = dialogo();
        scelte << QString();
        d->btnSfoglia->click();
        QCOMPARE(titoli.size(), 1);
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), tinta(QSize(60, 30), Qt::red)));
    }

    // The eraser stores the blank logo; the euro icon goes back to the default.
    void gommaEEuro()
    {
        QVERIFY(tinta(QSize(60, 30), Qt::red).save(logo(), "BMP"));
        auto d = dialogo();
        d->btnCancLogo->click();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), tinta(QSize(2, 2), Qt::white)));
        d->imgEuro->click();
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito()));
        // Erasing after the euro icon shows that the last action wins: the stored file is the 2x2
        // white BMP.
        d->btnCancLogo->click();
        d->btnApplica->click();
        QVERIFY(stesseImmagini(QImage(logo()), tinta(QSize(2, 2), Qt::white)));
        QCOMPARE(formatoDelFile(logo()), QByteArray("bmp"));
    }

    // "Annulla" after loading a new picture leaves Logo.bmp byte for byte as it was.
    void annullaLasciaIlFile()
    {
        QVERIFY(tinta(QSize(60, 30), Qt::red).save(logo(), "BMP"));
        const QByteArray prima = leggi(logo());
        const QString jpeg = esterna.filePath("nuovo.jpg");
        QVERIFY(tinta(QSize(80, 80), Qt::blue).save(jpeg, "JPG"));
        auto d = dialogo();
        scelte << jpeg;
        d->btnSfoglia->click();
        // Both a new picture and the eraser are undone by Annulla.
        d->btnCancLogo->click();
        d->btnAnnulla->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(leggi(logo()), prima);
    }

    // A save that fails closes the dialog anyway, shows the default and writes nothing.
    void salvataggioFallito()
    {
        // A non-empty folder at the logo path makes writing Logo.bmp fail. init removes it
        // recursively before the next case.
        QDir().mkpath(logo() + "/dentro");
        auto d = dialogo();
        d->btnCancLogo->click();
        d->btnApplica->click();
        QVERIFY(!d->isVisible());
        QVERIFY(stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito()));
        QVERIFY(QFileInfo(logo()).isDir());
        // Hidden files are listed too, so not even a temporary file may be left behind by the
        // failed save.
        QCOMPARE(QDir(programma.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Opened like the quote editor does: no key, nothing prefilled, freed afterwards.
    void apertoComeDalPreventivo()
    {
        // singleShot(0) fires once ApriModale's modal loop is running. If the active modal widget
        // is not a TfrmLogo, visto stays false and the case fails.
        QWidget editor;
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TfrmLogo *>(QApplication::activeModalWidget());
            if (!d) return;
            visto = stesseImmagini(d->imgLogo->immagine(), DisegniDialoghi::LogoPredefinito());
            d->btnApplica->click();
        });
        ApriModale<TfrmLogo>(&editor);
        QVERIFY(visto);
        QVERIFY(QFileInfo::exists(logo()));
        // The dialog opened with the editor as parent must be destroyed once it closes.
        QVERIFY(editor.findChildren<QDialog *>().isEmpty());
    }
};

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
