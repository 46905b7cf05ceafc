/*
 * A dialog for the quote's vehicle data, with six line edits laid out in two columns from the
 * kCampi table. The same table drives the layout, the Return ring, the tab order, the key table
 * and the collected result, so the table's order is the field order everywhere. "Applica e chiudi"
 * reads each edit by its object name and hands the texts to ScriviPerChiave. That call routes them
 * through TabellaChiavi into the matching hidden labels of the caller, then the dialog closes.
 */
#include "quotes/DatiVeicolo_PB.h"

#include "ui/Aspetto.h"
#include "ui/Comportamenti.h"
#include "ui/Disegni.h"
#include "ui/Programma.h"
#include "ui/Protezione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmDatiVeicolo_PB *frmDatiVeicolo_PB = nullptr;

namespace
{
// The dialog's client size in pixels. The panel, the buttons and the instructions' width are all
// derived from these two values.
constexpr int kLarghezza = 640;
constexpr int kAltezza = 330;

// The six fields in Return order: edit, caption, longest text, the editor's hidden label;
// the first three stand in the left column in the order below, the others on the right.
const struct Campo {
    // nome is the edit's object name and etichetta is its caption label's object name.
    const char *nome, *etichetta, *didascalia;
    // The most characters the edit takes, either 50 or 30.
    int capacita;
    // The name of the editor's hidden label that receives this edit's text.
    const char *memoria;
    // Grid place: colonna 0 or 1, riga 0 to 2.
    int colonna, riga;
} kCampi[] = {
    {"txtVeicolo", "lblCampo01", "Tipo veicolo:", 50, "memVeicolo", 0, 0},
    {"txtMarca", "lblCampo02", "Marca e modello:", 50, "memMarca", 1, 0},
    {"txtColore", "lblCampo05", "Telaio:", 50, "memColore", 0, 1},
    {"txtImmatricolazione", "lblCampo04", "Data immatricolazione:", 30, "memImmatricolazione", 1,
     1},
    {"txtAlimentazione", "lblCampo03", "Alimentazione:", 50, "memAlimentazione", 0, 2},
    {"txtTarga", "lblCampo06", "Targa:", 30, "memTarga", 1, 2},
};
} // namespace

// Built once on the first call. It maps each memX label to the txtX edit that supplies its text.
const QList<VoceChiave> &TfrmDatiVeicolo_PB::TabellaChiavi()
{
    static const QList<VoceChiave> tabella = [] {
        VoceChiave v{QStringLiteral("preventivi_pb"), QStringLiteral("frmPreventiviBrevi"), {}};
        // Pairs are added in kCampi order, one per field.
        for (const Campo &c : kCampi)
            v.campi << ValoreControllo{QString::fromLatin1(c.memoria), QString::fromLatin1(c.nome)};
        return QList<VoceChiave>{v};
    }();
    return tabella;
}

TfrmDatiVeicolo_PB::TfrmDatiVeicolo_PB(QWidget *proprietario)
    : Dialogo(proprietario, QSize(kLarghezza, kAltezza))
{
    Programma::ImpostaFormati();
    setWindowTitle(QStringLiteral(" Dati veicolo"));
    ::Aspetto::Sfumatura(this, QColor(0xDC, 0xE6, 0xF0), Qt::white);
    // Called before any child is created.
    lblMemory();

    auto *shpSezione = new QLabel(this);
    shpSezione->setObjectName(QStringLiteral("shpSezione"));
    // The white side panel runs from y 16 down to 16 pixels above the bottom, a height of 330 - 32
    // = 298.
    shpSezione->setGeometry(16, 16, 120, kAltezza - 32);
    shpSezione->setStyleSheet(QStringLiteral("background: white;"));
    auto *imgSezione = new QLabel(shpSezione);
    imgSezione->setObjectName(QStringLiteral("imgSezione"));
    imgSezione->setPixmap(
        Disegni::Tessera(Disegni::Soggetto::Flotta).scaledToWidth(104, Qt::SmoothTransformation));
    imgSezione->setGeometry(8, 12, 104, 100);

    lblIstruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e "
                                              "poi sul pulsante Salva per salvare le modifiche."),
                               this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);
    lblIstruzioni->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 8, true));
    lblIstruzioni->setStyleSheet(QStringLiteral("color: #1F4FA8; background: transparent;"));
    lblIstruzioni->setGeometry(152, 16, kLarghezza - 168, 40);

    QList<CampoModulo> anello;
    QLineEdit *campi[6];
    for (int i = 0; i < 6; ++i) {
        const Campo &c = kCampi[i];
        // Column 0 sits at x 152 and column 1 at x 392. Rows are 62 pixels apart from y 70. For
        // example, txtColore in column 0, row 1 gets its caption at (152, 132) and its edit 22
        // pixels lower, at (152, 154).
        const int x = 152 + c.colonna * 240;
        const int y = 70 + c.riga * 62;
        auto *l = new QLabel(QString::fromUtf8(c.didascalia), this);
        l->setObjectName(QString::fromLatin1(c.etichetta));
        l->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 7.5, true));
        l->setStyleSheet(QStringLiteral("background: transparent;"));
        l->setGeometry(x, y, 228, 20);
        campi[i] = new QLineEdit(this);
        campi[i]->setObjectName(QString::fromLatin1(c.nome));
        campi[i]->setFont(::Aspetto::Carattere(QStringLiteral("Verdana"), 8));
        campi[i]->setGeometry(x, y + 22, 228, 28);
        // Tab follows kCampi order, so it alternates left and right columns: vehicle, make,
        // chassis, registration, fuel, plate.
        if (i > 0) setTabOrder(campi[i - 1], campi[i]);

        CampoModulo m;
        m.controllo = campi[i]->objectName();
        // The ring wraps around: for the plate, (5 + 1) % 6 = 0, so Return there goes back to
        // txtVeicolo.
        m.successivo = QString::fromLatin1(kCampi[(i + 1) % 6].nome);
        m.capacita = c.capacita;
        anello << m;
    }
    // The plate is upper-cased as typed, blanks kept.
    anello[5].inDigitazione = Trasformazione::Maiuscolo;
    // These assignments depend on the kCampi order. Reordering the table without changing them
    // would bind the members to the wrong edits.
    txtVeicolo = campi[0];
    txtMarca = campi[1];
    txtColore = campi[2];
    txtImmatricolazione = campi[3];
    txtAlimentazione = campi[4];
    txtTarga = campi[5];

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    // Annulla sits at x = 640 - 16 - 340 - 12 = 272 and Applica at x = 640 - 16 - 170 = 454, both
    // at y = 330 - 54 = 276.
    btnAnnulla->setGeometry(kLarghezza - 16 - 2 * 170 - 12, kAltezza - 54, 170, 38);
    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(kLarghezza - 16 - 170, kAltezza - 54, 170, 38);
    for (QPushButton *b : {btnAnnulla, btnApplica}) {
        // Neither button is auto-default, so a Return in an edit is not taken as a button press.
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
    }
    // Tab continues from the plate to Annulla and then to Applica.
    setTabOrder(txtTarga, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);

    // Takes the ring built above. The edits must exist under their object names before this call.
    ApplicaComportamenti(this, anello);
    ChiudiModulo(btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this,
            [this] { Protetto([this] { btnApplicaClick(); }, this); });
}

void TfrmDatiVeicolo_PB::FormShow()
{
    // Each showing starts at the first field in kCampi order.
    txtVeicolo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiVeicolo_PB::btnApplicaClick()
{
    Risultato r;
    for (const Campo &c : kCampi) {
        const QString nome = QString::fromLatin1(c.nome);
        // The lookup goes by object name, so renaming an edit in the constructor without changing
        // kCampi would make findChild return null here.
        r.insert(nome, findChild<QLineEdit *>(nome)->text());
    }
    // The result is keyed by edit names, which the second member of each TabellaChiavi pair uses.
    // The caller's key picks the entry, and only "preventivi_pb" is listed.
    ScriviPerChiave(ChiaveChiamante(), TabellaChiavi(), r);
    // The dialog closes after the write whatever the caller key was. The quote itself is saved by
    // the user afterwards.
    close();
}
