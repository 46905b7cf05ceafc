#pragma once

#include "ui/ChiaveChiamante.h"
#include "ui/Dialogo.h"

#include <QList>
#include <QString>

class ImmagineCliccabile;
class QLabel;
class QLineEdit;
class QPushButton;

// Opens the attachments dialog for the editor: the caller key in its lblMemory, its six
// slots filled with the trimmed texts of the editor's lblFile01..03 and lblDesc01..03; the
// dialog writes the slots back into those labels by key.
void ApriAllegati(QWidget *editor, const QString &chiave);

// The attachments dialog: up to three files per record, each copied at once into the
// attachments folder of the program folder; "Applica e chiudi" hands the bare names and the
// descriptions back to the caller's hidden labels, chosen by the caller key.
class TfrmAllegaCartella : public Dialogo
{
    Q_OBJECT
public:
    static constexpr int kSlot = 3;

    explicit TfrmAllegaCartella(QWidget *proprietario = nullptr);

    QLineEdit *txtFile[kSlot];
    QLineEdit *txtDesc[kSlot];
    ImmagineCliccabile *imgCancella[kSlot];
    QPushButton *btnSfoglia[kSlot];
    QPushButton *btnApri[kSlot];
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    // Slot handlers, i = 0..2 for the slots 01..03.
    void btnSfogliaClick(int i);
    void btnApriClick(int i);
    void imgCancellaClick(int i);
    void btnApplicaClick();

    // Who receives the slots, by caller key: window and its six labels.
    static const QList<VoceChiave> &TabellaChiavi();
    // The attachments folder of the program folder.
    static QString CartellaAllegati();

private:
    void txtFileChange(int i);
};

extern TfrmAllegaCartella *frmAllegaCartella;
