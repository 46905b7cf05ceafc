#pragma once

#include "common/Numerazione.h"
#include "ui/BloccoRighe.h"
#include "ui/Finestra.h"
#include "ui/LogicaScheda.h"

#include <QString>

#include <memory>

class QLabel;
class QStackedWidget;
class QWidget;

// The job-sheet editor: one sheet of a year's archive (named in the hidden lblFile by the
// year menu), its header fields, the 20 item rows on a panel shown over the header, and the
// launchers of the job-sheet services, which are opened by name.
class TfrmLavoro : public Finestra, public LogicaScheda
{
    Q_OBJECT
public:
    explicit TfrmLavoro(QWidget *parent = nullptr);
    ~TfrmLavoro() override;

    static LogicaScheda::Descrizione Regole();
    // The columns of an item row.
    static QList<BloccoRighe::Colonna> ColonneRighe();

    BloccoRighe &righe() const { return *m_righe; }

    // The item panel over the header.
    void MostraDettagli(bool mostra);
    bool DettagliVisibili() const;

    void btnDettagliClick();
    void btnChiudiClick();
    void ApriMagazzinoRiga(int riga); // the article picker for row riga (1..20)
    void cmdImportaClick();           // customer picker, key "lavoro"
    void cmdNumerazioneClick();
    void cmdAllegaClick();
    void btnCodFiscClick();
    void cmdGuidaClick();

protected:
    void FormShow() override { AllaMostra(); }
    void DopoSvuota() override;
    void DopoNuova() override;
    void PrimaDiSalvare() override;
    bool ControlliAggiuntivi() override;
    void CampoRifiutato(const QString &controllo) override;

private:
    void costruisci();
    QWidget *costruisciIntestazione(QWidget *parent);
    void collegaComandi();
    // Hides the item panel, then opens the registered window nome.
    void apri(const QString &nome, const QString &chiave = QString());

    QStackedWidget *m_corpo = nullptr;
    QWidget *m_intestazione = nullptr;
    QWidget *m_dettagli = nullptr;
    std::unique_ptr<BloccoRighe> m_righe;
};

extern TfrmLavoro *frmLavoro;
