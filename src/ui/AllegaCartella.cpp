/*
 * Runs the attachments dialog for record windows: kSlot slots, each with a read-only file name, a
 * description, Sfoglia and Apri buttons and an eraser. ApriAllegati copies the caller's hidden
 * lblFile and lblDesc labels into the dialog fields and opens the dialog modally under a key. On
 * apply, btnApplicaClick collects the fields by object name, and ScriviPerChiave writes them back
 * through TabellaChiavi. Before a slot keeps a name, Sfoglia copies the chosen file into the
 * shared attachments folder. Apri hands only a plain name in that folder to the desktop.
 */
#include "ui/AllegaCartella.h"

#include "common/Ambiente.h"
#include "common/Testo.h"
#include "common/Win1252.h"
#include "ui/ApriModale.h"
#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/DisegniDialoghi.h"
#include "ui/ImmagineCliccabile.h"
#include "ui/Messaggi.h"
#include "ui/Protezione.h"
#include "ui/SceltaFile.h"
#include "ui/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

TfrmAllegaCartella *frmAllegaCartella = nullptr;

namespace
{
const QString kTitoloScelta = QStringLiteral("Selezionare il file da allegare:");
// Qt reads the patterns inside the parentheses and separates them by blanks: "*" is what
// lists every file ("*.*" would hide the names without a dot).
const QString kFiltroScelta = QStringLiteral("Tutti i file (*)");
const QString kSovrascrivere = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso "
    "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");
const QString kCopiaFallita = QStringLiteral(
    "Attenzione: non \u00e8 stato possibile copiare il file nella cartella dei documenti "
    "allegati.");

const QString kNomeNonAmmesso = QStringLiteral(
    "Attenzione: il nome del file scelto non pu\u00f2 essere conservato nella scheda (al "
    "massimo 250 caratteri, senza simboli speciali). Rinominare il file e sceglierlo di nuovo.");

// A record keeps an attachment's name in 250 Windows-1252 characters: a longer name, or one
// with characters the code page lacks, would be stored as a name the folder does not hold.
constexpr int kCapacitaNome = 250;

// Rejects a name longer than kCapacitaNome characters, for example 251, and any character that
// CarattereWin1252 turns into '?'. A literal '?' is let through.
bool NomeConservabile(const QString &nome)
{
    if (nome.size() > kCapacitaNome) return false;
    for (QChar c : nome)
        if (c != u'?' && CarattereWin1252(c) == '?') return false;
    return true;
}

// Only a plain name inside the attachments folder is opened: a damaged or edited record must
// not make "Apri" hand any other file to the desktop.
bool NomeSemplice(const QString &nome)
{
    // Rejects an empty name, "." and "..", and any name with a forward or back slash, such as
    // ..\x.pdf or sub/x.pdf, so the joined path cannot leave the folder.
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/') &&
           !nome.contains(u'\\');
}

QString numero(int i)
{
    // Two-digit slot suffix for control names: i = 0 gives "01" and i = 2 gives "03".
    return QStringLiteral("0%1").arg(i + 1);
}

// Copies sorgente to destinazione through a temporary file in the destination's folder that
// is renamed over it only when complete: a failed copy never damages a copy already kept.
bool CopiaIntera(const QString &sorgente, const QString &destinazione)
{
    // A folder or a missing source fails here, before any temporary file is made.
    if (!QFileInfo(sorgente).isFile()) return false;
    QFile in(sorgente);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // The temporary file is created in the destination folder so the final rename stays within one
    // file system. Its name starts with a dot.
    QTemporaryFile tmp(
        QFileInfo(destinazione).absoluteDir().filePath(QStringLiteral(".allegato-XXXXXX")));
    if (!tmp.open()) return false;
    // The file is copied in blocks of 65536 bytes. A read error or a short write abandons the
    // copy.
    QByteArray blocco(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = in.read(blocco.data(), blocco.size());
        if (letti < 0) return false;
        if (letti == 0) break;
        if (tmp.write(blocco.constData(), letti) != letti) return false;
    }
    // Buffered bytes must reach the file before it is renamed into place.
    if (!tmp.flush()) return false;
    // The folder is shared with other workstations: not the temporary file's private mode.
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code errore;
    // std::filesystem::rename replaces an existing destination file in one step, which the
    // overwrite answer in btnSfogliaClick depends on.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(tmp.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(destinazione).toStdString()),
                            errore);
    if (errore) return false;
    // Auto-removal is switched off only after a successful rename. Every earlier return lets tmp
    // delete its temporary file.
    tmp.setAutoRemove(false);
    return true;
}

bool StessoFile(const QString &a, const QString &b)
{
    // A path that does not exist has an empty canonical path, so a missing file never counts as
    // the same file.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

void ApriAllegati(QWidget *editor, const QString &chiave)
{
    QList<ValoreControllo> valori;
    // Slot i reads the caller's lblFileNN and lblDescNN into the values for txtFileNN and
    // txtDescNN. For i = 0 these are lblFile01 and lblDesc01.
    for (int i = 0; i < TfrmAllegaCartella::kSlot; ++i) {
        const QString n = numero(i);
        valori << ValoreControllo{QStringLiteral("txtFile") + n,
                                  Rifila(LeggiDalControllo(editor, QStringLiteral("lblFile") + n))}
               << ValoreControllo{QStringLiteral("txtDesc") + n,
                                  Rifila(LeggiDalControllo(editor, QStringLiteral("lblDesc") + n))};
    }
    // chiave goes to ApriModale together with the values. On apply, ChiaveChiamante() is looked up
    // in TabellaChiavi.
    ApriModale<TfrmAllegaCartella>(editor, chiave, valori);
}

const QList<VoceChiave> &TfrmAllegaCartella::TabellaChiavi()
{
    // Each caller keeps its slots in the same six hidden labels.
    static const QList<ValoreControllo> etichette = {
        {QStringLiteral("lblFile01"), QStringLiteral("txtFile01")},
        {QStringLiteral("lblDesc01"), QStringLiteral("txtDesc01")},
        {QStringLiteral("lblFile02"), QStringLiteral("txtFile02")},
        {QStringLiteral("lblDesc02"), QStringLiteral("txtDesc02")},
        {QStringLiteral("lblFile03"), QStringLiteral("txtFile03")},
        {QStringLiteral("lblDesc03"), QStringLiteral("txtDesc03")},
    };
    // The five keys share one list of label-to-field pairs, and each key also names its record
    // window.
    static const QList<VoceChiave> tabella = {
        {QStringLiteral("clienti"), QStringLiteral("frmClienti"), etichette},
        {QStringLiteral("flotta"), QStringLiteral("frmFlotta"), etichette},
        {QStringLiteral("magazzino"), QStringLiteral("frmMagazzino"), etichette},
        {QStringLiteral("fornitori"), QStringLiteral("frmFornitori"), etichette},
        {QStringLiteral("lavoro"), QStringLiteral("frmLavoro"), etichette},
    };
    return tabella;
}

QString TfrmAllegaCartella::CartellaAllegati()
{
    // Attachments for every key live in one folder under the program path.
    return PercorsoProgramma(QStringLiteral("Documenti_Allegati"));
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *proprietario)
    : Dialogo(proprietario, QSize(634, 534))
{
    setWindowTitle(QStringLiteral(" Allega file"));
    ::Aspetto::Sfumatura(this, QColor(0xD3, 0xD3, 0xD3), Qt::white);

    auto *imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 634, 100);
    imgLogo->setPixmap(DisegniDialoghi::Intestazione(
        QSize(634, 100), DisegniDialoghi::Simbolo::Graffetta, QStringLiteral("Allega file"),
        {QStringLiteral("Scegliere i file da allegare con il pulsante \"Sfoglia...\"."),
         QStringLiteral("Premere poi \"Applica e chiudi\" e salvare la scheda per conservare "
                        "le modifiche."),
         QStringLiteral("Premere \"Apri\" per aprire un file allegato.")}));

    const QFont etichetta = ::Aspetto::Carattere(QStringLiteral("Verdana"), 8, true);
    const QFont nome = ::Aspetto::Carattere(QStringLiteral("Verdana"), 10, true);
    const QFont descrizione = ::Aspetto::Carattere(QStringLiteral("Verdana"), 12, true);
    const QString ordinali[kSlot] = {QStringLiteral("1\u00b0"), QStringLiteral("2\u00b0"),
                                     QStringLiteral("3\u00b0")};
    for (int i = 0; i < kSlot; ++i) {
        const QString n = numero(i);
        // Slots are stacked 126 pixels apart: y is 106, 232 and 358 for the first three.
        const int y = 106 + i * 126;

        auto *shp = new QFrame(this);
        shp->setObjectName(QStringLiteral("shpFile") + n);
        shp->setFrameShape(QFrame::Box);
        shp->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #8C9BAA; border-radius: "
                                          "4px; background: rgba(255,255,255,120); }"));
        shp->setGeometry(10, y, 614, 118);

        auto *lblNome = new QLabel(
            QStringLiteral("Nome ") + ordinali[i] + QStringLiteral(" file allegato:"), this);
        lblNome->setObjectName(QStringLiteral("lblNome") + n);
        lblNome->setFont(etichetta);
        lblNome->setGeometry(22, y + 6, 400, 20);

        txtFile[i] = new QLineEdit(this);
        txtFile[i]->setObjectName(QStringLiteral("txtFile") + n);
        // The name changes only through the values passed in, Sfoglia or the eraser, so it names a
        // kept copy or nothing.
        txtFile[i]->setReadOnly(true);
        txtFile[i]->setFont(nome);
        QPalette grigio = txtFile[i]->palette();
        grigio.setColor(QPalette::Text, QColor(0x70, 0x70, 0x70));
        txtFile[i]->setPalette(grigio);
        txtFile[i]->setGeometry(22, y + 28, 430, 28);

        imgCancella[i] = new ImmagineCliccabile(QStringLiteral("imgCancella") + n,
                                                DisegniDialoghi::Gomma(26), this);
        imgCancella[i]->move(458, y + 29);
        imgCancella[i]->setToolTip(QStringLiteral("Svuota il nome del file"));

        btnSfoglia[i] = new QPushButton(QStringLiteral("Sfoglia..."), this);
        btnSfoglia[i]->setObjectName(QStringLiteral("btnSfoglia") + n);
        btnSfoglia[i]->setGeometry(494, y + 26, 118, 32);

        auto *lblDesc = new QLabel(
            QStringLiteral("Descrizione ") + ordinali[i] + QStringLiteral(" file allegato:"), this);
        lblDesc->setObjectName(QStringLiteral("lblDescrizione") + n);
        lblDesc->setFont(etichetta);
        lblDesc->setGeometry(22, y + 62, 400, 20);

        txtDesc[i] = new QLineEdit(this);
        txtDesc[i]->setObjectName(QStringLiteral("txtDesc") + n);
        txtDesc[i]->setFont(descrizione);
        txtDesc[i]->setGeometry(22, y + 84, 430, 28);

        btnApri[i] = new QPushButton(QStringLiteral("Apri"), this);
        btnApri[i]->setObjectName(QStringLiteral("btnApri") + n);
        btnApri[i]->setGeometry(494, y + 82, 118, 32);
        // Apri starts disabled; txtFileChange enables it once the name is non-empty after Rifila.
        btnApri[i]->setEnabled(false);

        // textChanged also fires on setText and clear, so every name change, a restore after a
        // failed copy included, updates Apri.
        connect(txtFile[i], &QLineEdit::textChanged, this, [this, i] { txtFileChange(i); });
        connect(btnSfoglia[i], &QPushButton::clicked, this,
                [this, i] { Protetto([this, i] { btnSfogliaClick(i); }, this); });
        connect(btnApri[i], &QPushButton::clicked, this,
                [this, i] { Protetto([this, i] { btnApriClick(i); }, this); });
        connect(imgCancella[i], &QAbstractButton::clicked, this,
                [this, i] { Protetto([this, i] { imgCancellaClick(i); }, this); });
    }

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(304, 490, 180, 34);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(494, 490, 130, 34);
    // This runs after every button exists, so no button becomes the default and Return in a
    // description field presses nothing.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    ChiudiModulo(btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnApplicaClick(); }, this); });

    lblMemory();
}

void TfrmAllegaCartella::txtFileChange(int i)
{
    btnApri[i]->setEnabled(!Rifila(txtFile[i]->text()).isEmpty());
}

void TfrmAllegaCartella::imgCancellaClick(int i)
{
    // Empties only this slot's name. The description stays, and the copy in the folder is not
    // deleted.
    txtFile[i]->clear();
}

void TfrmAllegaCartella::btnSfogliaClick(int i)
{
    const QString scelto = SceltaFile::apri(this, kTitoloScelta, kFiltroScelta);
    // An empty result means the choice was cancelled, and the slot is left as it was.
    if (scelto.isEmpty()) return;

    const QString precedente = txtFile[i]->text();
    const QString nome = QFileInfo(scelto).fileName();
    const QString rifilato = Rifila(nome);
    // The name goes in before the copy, and each failure path below puts the previous text back.
    txtFile[i]->setText(nome);
    // Nothing was copied: the slot must not name a file the folder does not hold.
    auto fallita = [&] {
        txtFile[i]->setText(precedente);
        Messaggi::Avviso(kCopiaFallita, this);
    };
    // A blank or dot-only name is reported as a failed copy, not as a name that is not allowed.
    if (rifilato.isEmpty() || rifilato == u"." || rifilato == u"..") return fallita();
    if (!NomeSemplice(rifilato) || !NomeConservabile(rifilato)) {
        txtFile[i]->setText(precedente);
        Messaggi::Avviso(kNomeNonAmmesso, this);
        return;
    }

    const QString cartella = CartellaAllegati();
    // The folder is created on first use. If it cannot be created, the copy is reported as failed.
    if (!QDir().mkpath(cartella)) return fallita();
    const QString destinazione = QDir(cartella).filePath(rifilato);
    const QFileInfo esistente(destinazione);
    // A dangling symbolic link fails exists() but still holds the name, so it also triggers the
    // overwrite question.
    if (esistente.exists() || esistente.isSymLink()) {
        // No: the slot now names the file already kept under that name.
        if (!Messaggi::Domanda(kSovrascrivere, this)) return;
        // If the chosen file is the very file already kept there, nothing needs copying and the
        // slot keeps the name.
        if (StessoFile(scelto, destinazione)) return;
    }
    if (!CopiaIntera(scelto, destinazione)) fallita();
}

void TfrmAllegaCartella::btnApriClick(int i)
{
    const QString nome = Rifila(txtFile[i]->text());
    if (!NomeSemplice(nome)) return;
    const QString percorso = QDir(CartellaAllegati()).filePath(nome);
    // The path is wrapped in double quotes before it reaches TMisc::Open, as the about window's
    // mail link is.
    TMisc::Open(QStringLiteral("\"") + percorso + QStringLiteral("\""));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    Risultato risultato;
    for (int i = 0; i < kSlot; ++i) {
        // Results are keyed by object name, for example "txtFile01", with each field's text as it
        // stands.
        risultato.insert(txtFile[i]->objectName(), txtFile[i]->text());
        risultato.insert(txtDesc[i]->objectName(), txtDesc[i]->text());
    }
    // A key that names no caller writes nothing and keeps the dialog open.
    if (ScriviPerChiave(ChiaveChiamante(), TabellaChiavi(), risultato)) done(QDialog::Accepted);
}
