/*
 * Reads, checks and writes the company logo file, and provides the dialog that edits it.
 * LeggiImmagineLogo() is the single reader: it accepts only JPEG or BMP content whose data is
 * complete, and returns a null image otherwise. CaricaLogo() turns a null image into the built-in
 * default, and SalvaLogo() flattens the picture and replaces the file in one step. The dialog
 * shows the logo in imgLogo; its buttons copy an image into that area from a chosen file or from
 * the hidden default and blank areas, and Applica saves whatever imgLogo holds.
 */
#include "ui/Logo.h"

#include "common/Ambiente.h"
#include "ui/DisegniDialoghi.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Protezione.h"
#include "ui/SceltaFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>

// Starts null; nothing in this file assigns it.
TfrmLogo *frmLogo = nullptr;

namespace
{
const QString kTitoloScelta =
    QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
// Qt separates the patterns inside the parentheses by blanks.
const QString kFiltroScelta =
    QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
// A logo file larger than this is not a logo.
constexpr qint64 kDimensioneMassima = 256 * 1024 * 1024;
} // namespace

QString PercorsoLogo()
{
    return PercorsoProgramma(QStringLiteral("Logo.bmp"));
}

namespace
{
// Little-endian reads at byte offset i; the caller has already checked that i+3 (or i+1) lies
// inside the data.
quint32 le32(const QByteArray &b, int i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 |
           quint32(quint8(b[i + 2])) << 16 | quint32(quint8(b[i + 3])) << 24;
}

quint16 le16(const QByteArray &b, int i)
{
    return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8);
}

// Qt's readers return what they could decode of a cut-off file; a damaged logo must give
// the default logo instead, so the data is checked for completeness first.
bool BmpCompleto(const QByteArray &dati)
{
    // 26 bytes reach the end of the smallest (12-byte) info header, which holds the fields read
    // below.
    if (dati.size() < 26) return false;
    // Offset 10 holds where the pixel rows start and offset 14 holds the size of the info header
    // that follows.
    const quint32 inizio = le32(dati, 10);
    const quint32 intestazione = le32(dati, 14);
    qint64 larghezza, altezza;
    quint32 bit, compressione = 0;
    // A 12-byte header stores 16-bit width and height; every larger header stores signed 32-bit
    // ones (negative height means top-down rows) plus the compression field at offset 30, which is
    // why 34 bytes are required.
    if (intestazione == 12) {
        larghezza = le16(dati, 18);
        altezza = le16(dati, 20);
        bit = le16(dati, 24);
    } else {
        if (dati.size() < 34) return false;
        larghezza = qint32(le32(dati, 18));
        altezza = qint32(le32(dati, 22));
        bit = le16(dati, 28);
        compressione = le32(dati, 30);
    }
    if (qAbs(larghezza) > 1000000 || qAbs(altezza) > 1000000 || bit == 0 || bit > 64) return false;
    // Run-length data has no fixed size; the reader copes with it.
    if (compressione == 1 || compressione == 2) return true;
    // Each row is padded to a multiple of 4 bytes, e.g. width 297 at 24 bits: (7128+31)/32*4 = 892
    // bytes, so 184 rows from offset 54 need 54 + 892*184 = 164182 bytes.
    const qint64 riga = (qAbs(larghezza) * bit + 31) / 32 * 4;
    return qint64(inizio) + riga * qAbs(altezza) <= dati.size();
}

bool JpegCompleto(const QByteArray &dati)
{
    // A complete JPEG ends with the end-of-image marker (some writers add bytes after it).
    return dati.lastIndexOf("\xFF\xD9") > 2;
}
} // namespace

QImage LeggiImmagineLogo(const QString &percorso)
{
    // Judged by content, so a renamed file is read for what it is; only JPEG and BMP count.
    QByteArray formato;
    {
        // The probe sits in its own block so its handle on the file is released before the file is
        // opened again below.
        QImageReader prova(percorso);
        prova.setDecideFormatFromContent(true);
        formato = prova.format();
    }
    const bool jpeg = formato == "jpeg" || formato == "jpg";
    if (!jpeg && formato != "bmp") return QImage();
    QFile file(percorso);
    // An unopenable file and an oversized one both give the null image, so the caller falls back
    // to the default logo.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kDimensioneMassima) return QImage();
    const QByteArray dati = file.readAll();
    if (jpeg ? !JpegCompleto(dati) : !BmpCompleto(dati)) return QImage();
    // The bytes already checked for completeness are the ones decoded, read from memory with the
    // format fixed rather than guessed again.
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lettore(&buffer, jpeg ? "jpeg" : "bmp");
    QImage img = lettore.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return QImage();
    return img;
}

QImage CaricaLogo()
{
    const QImage img = LeggiImmagineLogo(PercorsoLogo());
    return img.isNull() ? DisegniDialoghi::LogoPredefinito() : img;
}

void CaricaLogo(QWidget *finestra)
{
    if (!finestra) return;
    QWidget *w = finestra->findChild<QWidget *>(QStringLiteral("imgLogo"));
    // AreaLogo is tried before QLabel; a missing "imgLogo" child or any other widget type is left
    // untouched.
    if (auto *area = qobject_cast<AreaLogo *>(w))
        area->impostaImmagine(CaricaLogo());
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setPixmap(QPixmap::fromImage(CaricaLogo()));
}

bool SalvaLogo(const QImage &logo)
{
    if (logo.isNull()) return false;
    // BMP keeps no transparency: flatten it on white, as the logo area shows it.
    QImage piatta(logo.size(), QImage::Format_RGB32);
    piatta.fill(Qt::white);
    {
        QPainter p(&piatta);
        p.drawImage(0, 0, logo);
    }
    // The BMP is encoded in memory first, so the file on disk is never touched when encoding
    // fails.
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&buffer, "bmp");
    if (!scrittore.write(piatta)) return false;

    // QSaveFile writes to a temporary file and only commit() replaces Logo.bmp; on a short write
    // cancelWriting() discards it and leaves the old logo in place.
    QSaveFile file(PercorsoLogo());
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(dati) != dati.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

TfrmLogo::TfrmLogo(QWidget *proprietario) : Dialogo(proprietario, QSize(362, 371))
{
    setWindowTitle(QStringLiteral(" Impostazione logo Ditta"));
    ::Aspetto::Sfumatura(this, QColor(0x46, 0x82, 0xB4), Qt::white);

    imgTitolo = new QLabel(this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setGeometry(0, 0, 362, 88);
    imgTitolo->setPixmap(DisegniDialoghi::Intestazione(
        QSize(362, 88), DisegniDialoghi::Simbolo::Logo, QStringLiteral("Impostazione logo Ditta"),
        {QStringLiteral("Caricare il logo della Ditta come immagine JPEG o Bitmap di 297 x 184 "
                        "pixel.")}));

    imgLogo = new AreaLogo(QStringLiteral("imgLogo"), this);
    imgLogo->setGeometry(32, 92, 297, 184);

    imgEuro = new ImmagineCliccabile(QStringLiteral("imgEuro"), DisegniDialoghi::Euro(24), this);
    // Places the default-logo icon inside the bottom-left corner of the 297 x 184 logo area (y =
    // 92+184-28), and the clear icon below it inside the bottom-right corner (x = 32+297-28).
    imgEuro->move(36, 92 + 184 - 28);
    imgEuro->setToolTip(QStringLiteral("Logo predefinito"));
    btnCancLogo =
        new ImmagineCliccabile(QStringLiteral("btnCancLogo"), DisegniDialoghi::Gomma(24), this);
    btnCancLogo->move(32 + 297 - 28, 92 + 184 - 28);
    btnCancLogo->setToolTip(QStringLiteral("Nessun logo"));

    // These two hidden areas only hold images: the handlers copy the default or the blank logo
    // from them into imgLogo.
    imgTemp = new AreaLogo(QStringLiteral("imgTemp"), this);
    imgTemp->impostaImmagine(DisegniDialoghi::LogoPredefinito());
    imgTemp->hide();
    imgBianco = new AreaLogo(QStringLiteral("imgBianco"), this);
    imgBianco->impostaImmagine(DisegniDialoghi::LogoBianco());
    imgBianco->hide();

    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    btnSfoglia->setGeometry(32, 284, 297, 32);
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(32, 324, 180, 34);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(220, 324, 109, 34);
    // With auto-default off, Return in the dialog does not press one of these buttons.
    for (QPushButton *b : {btnSfoglia, btnApplica, btnAnnulla})
        b->setAutoDefault(false);
    ChiudiModulo(btnAnnulla);

    // Each click runs its handler through Protetto() with the dialog as argument rather than
    // calling it directly.
    connect(btnSfoglia, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnSfogliaClick(); }, this); });
    connect(btnApplica, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnApplicaClick(); }, this); });
    connect(btnCancLogo, &QAbstractButton::clicked, this,
            [this] { Protetto([this] { btnCancLogoClick(); }, this); });
    connect(imgEuro, &QAbstractButton::clicked, this,
            [this] { Protetto([this] { imgEuroClick(); }, this); });
}

void TfrmLogo::FormShow()
{
    const QImage img = LeggiImmagineLogo(PercorsoLogo());
    // A missing or unreadable Logo.bmp shows the default logo, matching what CaricaLogo() prints.
    imgLogo->impostaImmagine(img.isNull() ? imgTemp->immagine() : img);
}

void TfrmLogo::btnSfogliaClick()
{
    const QString scelto = SceltaFile::apri(this, kTitoloScelta, kFiltroScelta);
    if (scelto.isEmpty()) return;
    const QImage img = LeggiImmagineLogo(scelto);
    // A cancelled choice leaves the current picture; a chosen file that fails the checks shows the
    // default logo.
    imgLogo->impostaImmagine(img.isNull() ? imgTemp->immagine() : img);
}

void TfrmLogo::btnCancLogoClick()
{
    imgLogo->impostaImmagine(imgBianco->immagine());
}

void TfrmLogo::imgEuroClick()
{
    imgLogo->impostaImmagine(imgTemp->immagine());
}

void TfrmLogo::btnApplicaClick()
{
    // A failed save resets the area to the default logo; the dialog closes as accepted in both
    // cases.
    if (!SalvaLogo(imgLogo->immagine())) imgLogo->impostaImmagine(imgTemp->immagine());
    done(QDialog::Accepted);
}
