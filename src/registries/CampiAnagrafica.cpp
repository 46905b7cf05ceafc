/*
 * Shares the card layout of the customer and supplier editors: field descriptions, the command
 * column, the hints and the pictures. EditorAnagrafica adds the behaviour common to both. On
 * construction it wires attachments, help, e-mail and the four check buttons by control name. Each
 * handler reads the current text of a control and passes it, trimmed, to a dialog, a validator or
 * the system opener.
 */
#include "registries/CampiAnagrafica.h"

#include "common/Testo.h"
#include "ui/AllegaCartella.h"
#include "ui/Disegni.h"
#include "ui/Guida.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Shell.h"

#include <QPainter>

// Forwards its arguments unchanged to EditorScheda::Voce. Both editors call this one name, and
// their field lists default the filter to none.
EditorScheda::CampoEditor CampiAnagrafica::Voce(const char *controllo, const char *etichetta,
                                                int sezione, int riga, int peso, Filtro filtro)
{
    return EditorScheda::Voce(controllo, etichetta, sezione, riga, peso, filtro);
}

// Each command is connected by control name. The four check buttons share ApriControllo through
// lambdas that capture this, and each lambda pairs a validator with the field it reads. Handlers
// the derived editors connect later for other names are not affected.
EditorAnagrafica::EditorAnagrafica(const Descrizione &descrizione, const QString &chiave,
                                   QWidget *parent)
    : EditorScheda(descrizione, parent), m_chiave(chiave)
{
    Collega<EditorAnagrafica>(QStringLiteral("cmdFile"), &EditorAnagrafica::cmdFileClick);
    Collega<EditorAnagrafica>(QStringLiteral("cmdGuida"), &EditorAnagrafica::cmdGuidaClick);
    Collega<EditorAnagrafica>(QStringLiteral("btnEmail"), &EditorAnagrafica::btnEmailClick);
    collegaComando(QStringLiteral("btnCodFisc"),
                   [this] { ApriControllo(Validatore::CodFisc, "txtCodFisc"); });
    collegaComando(QStringLiteral("btnPartitaIva"),
                   [this] { ApriControllo(Validatore::PartitaIva, "txtPartitaIva"); });
    collegaComando(QStringLiteral("btnCarta"),
                   [this] { ApriControllo(Validatore::Carta, "txtCarta"); });
    collegaComando(QStringLiteral("btnIban"),
                   [this] { ApriControllo(Validatore::Iban, "txtIban"); });
}

void EditorAnagrafica::cmdFileClick()
{
    // m_chiave picks which attachment set opens, "clienti" for the customer editor.
    ApriAllegati(this, m_chiave);
}

void EditorAnagrafica::cmdGuidaClick()
{
    ApriGuida(this, m_chiave);
}

void EditorAnagrafica::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + Rifila(LeggiDalControllo(this, "txtEmail")) +
                QStringLiteral("\""));
}

void EditorAnagrafica::ApriControllo(Validatore tipo, const char *campo)
{
    // The control is read at click time. The validator therefore checks what is on screen,
    // including unsaved edits, trimmed of surrounding spaces.
    ApriValidatore(this, tipo, Rifila(LeggiDalControllo(this, QString::fromLatin1(campo))));
}

// Twelve commands, each pairing a control name with its caption. The four navigation controls
// cmdPrimo to cmdUltimo have hints in Suggerimenti but no entry in this list.
QList<EditorScheda::ComandoColonna> CampiAnagrafica::Comandi()
{
    return {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
        {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF")},
        {QStringLiteral("cmdRicontatta"), QStringLiteral("Da ricontattare")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Guida")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci")},
    };
}

QList<Suggerimento> CampiAnagrafica::Suggerimenti(const QString &ricontatta,
                                                  const QString &chkRicontatta)
{
    // Every entry is a control name with its hint text. Only cmdRicontatta and chkRicontatta take
    // the caller's strings, so the rest stay worded the same in both editors.
    return {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", ricontatta},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnIban", "Controlla l'IBAN."},
        {"chkRicontatta", chkRicontatta},
    };
}

QPixmap CampiAnagrafica::ImmagineSezione(int tipo, bool fornitori)
{
    // The switch only chooses the source picture. The scaling at the end applies to every branch.
    QPixmap pm;
    switch (tipo) {
    case 0:
        pm =
            Disegni::Tessera(fornitori ? Disegni::Soggetto::Fornitori : Disegni::Soggetto::Clienti);
        break;
    case 1:
        pm = Disegni::Simbolo(Disegni::Icona::Email, 56);
        break;
    case 2:
        pm = Disegni::Simbolo(Disegni::Icona::Lucchetto, 56);
        break;
    case 3:
        // The same section index shows goods for suppliers and the fleet card for customers.
        pm = Disegni::Tessera(fornitori ? Disegni::Soggetto::Magazzino : Disegni::Soggetto::Flotta);
        break;
    default:
        // Any tipo outside 0 to 3, negative ones included, gets the help icon.
        pm = Disegni::Simbolo(Disegni::Icona::Guida, 56);
        break;
    }
    // This keeps the aspect ratio inside 56 by 56. A 112 by 80 card becomes 56 by 40, and the
    // 56-pixel symbols come back at their own size.
    return pm.scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap CampiAnagrafica::ImmaginePulsante(const QString &nome)
{
    if (nome == QLatin1String("btnEmail")) return Disegni::Simbolo(Disegni::Icona::Email, 24);
    // This picture is the fleet card whether the editor is for customers or suppliers, scaled into
    // 24 by 24.
    if (nome == QLatin1String("impAutomezzo"))
        return Disegni::Tessera(Disegni::Soggetto::Flotta)
            .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The four check buttons and any other name get a null pixmap here.
    return {}; // the editor's own check picture
}
