#pragma once

#include "common/Scadenze.h"
#include "ui/Finestra.h"
#include "ui/LogicaScheda.h"

#include <QDate>
#include <QList>
#include <QString>

class QFrame;
class QLabel;

// The maintenance schedule: the start panel (year to open, calendar, imminent notice with
// its sound) and the deadline editor of the opened year, two panels of one window.
class TfrmScadenzario : public Finestra, public LogicaScheda
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    ~TfrmScadenzario() override;

    static LogicaScheda::Descrizione Regole();

    // The card printed by cmdStampa: title and value rows from the controls.
    QList<std::pair<QString, QString>> RigheScheda() const;

    bool EditorVisibile() const;

    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void cmdStampaClick();
    void cmdImportaClick();
    void btnCodFiscClick();
    void imgGuidaClick();
    // The imminent check of the current year's archive, as every showing runs it.
    void ControllaImminenti();

protected:
    void FormShow() override;
    void FormClose() override;
    void DopoSvuota() override;
    void DopoDuplica() override;
    void PrimaDiSalvare() override;
    bool ControlliAggiuntivi() override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void costruisci();
    QFrame *costruisciAvvio();
    QFrame *costruisciEditor();
    void collegaComandi();
    void azzeraDataOra();
    void mostraEditor(bool editor);

    QFrame *m_avvio = nullptr;
    QFrame *m_editor = nullptr;
};

extern TfrmScadenzario *frmScadenzario;
