#pragma once

#include "ui/BloccoRighe.h"
#include "ui/Finestra.h"
#include "ui/LogicaScheda.h"

#include <QString>
#include <QStringList>

#include <memory>

// The settings file of the quotes: the numbering start and the issuing company.
inline const QString kFileNumerazionePreventivi = QStringLiteral("Numerazione.ini");
inline const QString kSezioneDitta = QStringLiteral("Ditta Emittente");
inline const QString kSezioneNumerazionePreventivi = QStringLiteral("Numerazione Preventivi Brevi");

// The quote editor: issuing company, customer, 30 item rows on six pages of five, VAT and
// totals, in the single archive Preventivi_30_Voci.pro. The company's data and the default
// VAT rate live in Numerazione.ini: read on showing, written on closing.
class TfrmPreventiviBrevi : public Finestra, public LogicaScheda
{
    Q_OBJECT
public:
    explicit TfrmPreventiviBrevi(QWidget *parent = nullptr);
    ~TfrmPreventiviBrevi() override;

    static LogicaScheda::Descrizione Regole();
    static QList<BloccoRighe::Colonna> ColonneRighe();
    static BloccoRighe::Pagine PagineRighe();
    // The thirteen settings: INI key and control, in file order.
    static const QList<std::pair<QString, QString>> &ImpostazioniDitta();

    BloccoRighe &righe() const { return *m_righe; }

    // "Calcola": false, after a warning naming the field and with the focus there, when a
    // value cannot be read; the amounts and totals shown are then left as they were.
    bool cmdCalcolaClick();
    void btnCancDittaClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnLogoClick();
    void cmdDatiComputerClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void ApriMagazzinoRiga(int riga); // the article picker for row riga (1..30)
    void MostraPagina(int pagina);    // 0..5

    // Writes the company settings; false when the file could not be written.
    bool SalvaImpostazioni();
    void LeggiImpostazioni();

protected:
    void FormShow() override;
    void FormClose() override;
    void DopoSvuota() override;
    void DopoNuova() override;
    void PrimaDiSalvare() override;
    bool PrimaDeiControlli() override;
    bool ControlliAggiuntivi() override;
    void CampoRifiutato(const QString &controllo) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void costruisci();
    void collegaComandi();
    void controllaCodice(const QString &campo);
    void svuotaTotali();

    std::unique_ptr<BloccoRighe> m_righe;
};

extern TfrmPreventiviBrevi *frmPreventiviBrevi;
