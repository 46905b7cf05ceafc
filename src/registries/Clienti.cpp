/*
 * Describes the customer card as data for the shared registry editor. It lists the five sections
 * and their pictures, about thirty fields with their place, key filter and text transformations,
 * the required fields, commands, hints, and the print layout. TfrmClienti builds on
 * EditorAnagrafica with the key "clienti" and connects the four commands that are specific to
 * customers: search, follow-up list, export and import from the fleet.
 */
#include "registries/Clienti.h"

#include "common/Province.h"
#include "common/Tracciati.h"
#include "registries/CampiAnagrafica.h"
#include "registries/ExpClienti.h"
#include "registries/Ricontatta.h"
#include "registries/TrovaClienti.h"
#include "ui/ApriModale.h"

TfrmClienti *frmClienti = nullptr;

namespace
{
using F = Filtro;
using T = Trasformazione;
using P = EditorScheda::Pezzo;
using CampiAnagrafica::Voce;

// Trimmed and upper-cased after every keystroke.
EditorScheda::CampoEditor InMaiuscolo(EditorScheda::CampoEditor c)
{
    // Only the transformation applied while typing changes. The filter, place and label set by
    // Voce stay as they were.
    c.inDigitazione = T::RifilaMaiuscolo;
    return c;
}

// A province combo: the list, trimmed and upper-cased while typing and on leaving, its
// selection cleared on entry.
EditorScheda::CampoEditor Provincia(EditorScheda::CampoEditor c)
{
    // The province list is the same for residence and birth. Only the residence combo also gets
    // the InsiemeB key filter.
    c.elenco = ElencoProvince();
    c.inDigitazione = T::RifilaMaiuscolo;
    c.inUscita = T::RifilaMaiuscolo;
    c.azzeraScelta = true;
    return c;
}

EditorScheda::CampoEditor Pulsante(EditorScheda::CampoEditor c, const char *nome)
{
    // The picture comes from ImmaginePulsante by button name. btnEmail and impAutomezzo get drawn
    // pictures, and the check buttons get a null pixmap.
    c.pulsante = QString::fromLatin1(nome);
    c.immaginePulsante = CampiAnagrafica::ImmaginePulsante(c.pulsante);
    return c;
}
} // namespace

EditorScheda::Descrizione TfrmClienti::Descrizione()
{
    EditorScheda::Descrizione d;
    d.titoloFinestra = QStringLiteral(" Brennomar - Anagrafica Clienti");
    d.tracciato = &TCliente();
    d.archivio = kFileClienti;
    // Section index s also selects the picture: 0 people, 1 contacts, 2 identifiers, 3 vehicle, 4
    // follow-up. false selects the customer pictures.
    for (int s = 0; s < 5; ++s)
        d.sezioni.append({CampiAnagrafica::ImmagineSezione(s, false)});

    EditorScheda::CampoEditor sesso = Voce("txtSesso", "Sesso:", 0, 1, 1);
    // The sex field is upper-cased when a key is released but not trimmed.
    sesso.alRilascio = T::Maiuscolo;
    EditorScheda::CampoEditor email = Voce("txtEmail", "E-mail:", 1, 1, 5);
    // The e-mail is trimmed on release and on leaving the field but keeps its case, unlike the PEC
    // address, which is upper-cased while typing.
    email.alRilascio = T::Rifila;
    email.inUscita = T::Rifila;

    // Voce takes section, row and width share. For example, row 0 of section 0 holds Cognome, Nome
    // and Ditta with shares 4, 4 and 5. Fields with the same section and row sit on one line in
    // list order.
    d.campi = {
        Voce("txtCognome", "Cognome:", 0, 0, 4, F::InsiemeB),
        Voce("txtNome", "Nome:", 0, 0, 4, F::InsiemeB),
        Voce("txtDitta", "Denominazione Ditta:", 0, 0, 5, F::InsiemeB),
        sesso,
        Voce("txtRecapito", "Telefono preferenziale:", 0, 1, 4, F::InsiemeB),
        Voce("txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 0, 1, 7, F::InsiemeB),
        Provincia(Voce("txtProvRes", "Prov.", 0, 1, 2, F::InsiemeB)),
        Voce("txtComuneRes", "Comune di residenza:", 0, 2, 5, F::InsiemeB),
        InMaiuscolo(Voce("txtCapRes", "CAP:", 0, 2, 2, F::Cifre)),
        Voce("txtDataNasc", "Data di nascita:", 0, 2, 3),
        Voce("txtComuneNasc", "Comune di nascita:", 0, 2, 5),
        Provincia(Voce("txtProvNasc", "Prov.", 0, 2, 2)),
        Voce("txtTelCasa", "Tel. casa:", 1, 0, 1),
        Voce("txtTelUff", "Tel. ufficio:", 1, 0, 1),
        Voce("txtTelCel", "Tel. cellulare:", 1, 0, 1),
        InMaiuscolo(Voce("txtPec", "Indirizzo PEC:", 1, 1, 5, F::InsiemeB)),
        Pulsante(email, "btnEmail"),
        Pulsante(InMaiuscolo(Voce("txtCodFisc", "Codice fiscale:", 2, 0, 5, F::InsiemeB)),
                 "btnCodFisc"),
        Pulsante(Voce("txtCarta", "Carta di credito n.", 2, 0, 5, F::Cifre), "btnCarta"),
        Voce("txtScadeCarta", "Scadenza:", 2, 0, 3),
        Pulsante(Voce("txtPartitaIva", "Partita IVA:", 2, 1, 4, F::Cifre), "btnPartitaIva"),
        Pulsante(InMaiuscolo(Voce("txtIban", "IBAN:", 2, 1, 6, F::InsiemeB)), "btnIban"),
        Voce("txtVeicolo", "Tipo veicolo:", 3, 0, 1),
        Voce("txtMarca", "Marca e modello:", 3, 0, 1, F::InsiemeB),
        Voce("txtColore", "Telaio:", 3, 0, 1, F::InsiemeB),
        Voce("txtImmatricolazione", "Data immatricolazione:", 3, 1, 1),
        Voce("txtAlimentazione", "Alimentazione:", 3, 1, 1),
        Pulsante(InMaiuscolo(Voce("txtTarga", "Targa:", 3, 1, 1, F::InsiemeB)), "impAutomezzo"),
        Voce("txtQuestioni", "Questioni in sospeso:", 4, 0, 6),
        Voce("chkRicontatta", "Da ricontattare", 4, 0, 2),
        Voce("txtNote", "Note:", 4, 1, 6),
        InMaiuscolo(Voce("txtCodiceDest", "Codice Destinatario:", 4, 1, 2, F::InsiemeA)),
    };
    d.primoCampo = QStringLiteral("txtCognome");
    d.nascosti = Allegati();
    // Only surname and name are required. Each is paired with the warning shown when it is missing
    // at save time.
    d.obbligatori = {
        {QStringLiteral("txtCognome"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del "
                        "cliente.")},
        {QStringLiteral("txtNome"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del "
                        "cliente.")},
    };
    d.comandi = CampiAnagrafica::Comandi();
    // The two strings passed in become the hints of the follow-up command and checkbox, worded for
    // customers.
    d.suggerimenti = CampiAnagrafica::Suggerimenti(
        QStringLiteral("Visualizza l'elenco dei clienti da ricontattare."),
        QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));
    // The fleet import button is not in the shared hint list, so its hint is appended here.
    d.suggerimenti.append(
        {QStringLiteral("impAutomezzo"), QStringLiteral("Importa i dati dal parco automezzi.")});
    // Every command that opens the archive reports a failure as an error.

    d.titoloStampa = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
    d.filePdf = QStringLiteral("Cliente.pdf");
    // A print line is a title followed by pieces. c inserts the value of a control, and t inserts
    // fixed text read as UTF-8.
    auto riga = [](const char *titolo, QList<P> valore) {
        return EditorScheda::RigaStampa{QString::fromUtf8(titolo), valore};
    };
    auto c = [](const char *nome) { return P::Campo(QString::fromLatin1(nome)); };
    auto t = [](const char *testo) { return P::Testo(QString::fromUtf8(testo)); };
    // The print order differs from the screen order: for example, Codice Destinatario prints
    // fourth. "Comune di nascita:" prints txtComuneNasc, a space, then txtProvNasc. The vehicle
    // line puts txtColore after the fixed text "  -  Telaio: ".
    d.righeStampa = {
        riga("Cognome e nome:", {c("txtCognome"), t(" "), c("txtNome")}),
        riga("Data di nascita:", {c("txtDataNasc")}),
        riga("Comune di nascita:", {c("txtComuneNasc"), t(" "), c("txtProvNasc")}),
        riga("Codice Destinatario:", {c("txtCodiceDest")}),
        riga("Telefono preferenziale:", {c("txtRecapito")}),
        riga("Indirizzo di residenza:", {c("txtIndirizzoRes")}),
        riga("Comune di residenza:", {c("txtComuneRes"), t(" "), c("txtProvRes")}),
        riga("Denominazione Ditta:", {c("txtDitta")}),
        riga("Tel. casa:", {c("txtTelCasa")}),
        riga("Tel. ufficio:", {c("txtTelUff")}),
        riga("Tel. cellulare:", {c("txtTelCel")}),
        riga("Indirizzo PEC:", {c("txtPec")}),
        riga("E-mail:", {c("txtEmail")}),
        riga("Codice fiscale:", {c("txtCodFisc")}),
        riga("Partita IVA:", {c("txtPartitaIva")}),
        riga("Carta di credito:",
             {t("N. "), c("txtCarta"), t("  -  Scadenza: "), c("txtScadeCarta")}),
        riga("IBAN:", {c("txtIban")}),
        riga("Tipo veicolo:", {c("txtVeicolo")}),
        riga("Marca e modello:", {c("txtMarca")}),
        riga("Targa:", {c("txtTarga")}),
        riga("Data immatricolazione:",
             {c("txtImmatricolazione"), t("  -  Telaio: "), c("txtColore")}),
        riga("Alimentazione:", {c("txtAlimentazione")}),
        riga("Questioni in sospeso:", {c("txtQuestioni")}),
        riga("Note:", {c("txtNote")}),
    };
    return d;
}

TfrmClienti::TfrmClienti(QWidget *parent)
    : EditorAnagrafica(Descrizione(), QStringLiteral("clienti"), parent)
{
    // These four are connected here rather than in the base, because each opens a customer-only
    // screen.
    Collega<TfrmClienti>(QStringLiteral("cmdTrova"), &TfrmClienti::cmdTrovaClick);
    Collega<TfrmClienti>(QStringLiteral("cmdRicontatta"), &TfrmClienti::cmdRicontattaClick);
    Collega<TfrmClienti>(QStringLiteral("cmdEsporta"), &TfrmClienti::cmdEsportaClick);
    Collega<TfrmClienti>(QStringLiteral("impAutomezzo"), &TfrmClienti::impAutomezzoClick);
}

void TfrmClienti::cmdTrovaClick()
{
    // The search opens modally with the caller key "clienti".
    ApriModale<TfrmTrovaClienti>(this, QStringLiteral("clienti"));
}

void TfrmClienti::cmdRicontattaClick()
{
    // The follow-up list and the export dialog open modally with no caller key.
    ApriModale<TfrmRicontatta>(this);
}

void TfrmClienti::cmdEsportaClick()
{
    ApriModale<TfrmExpClienti>(this);
}

void TfrmClienti::impAutomezzoClick()
{
    // The vehicle picker belongs to the fleet application: opened by its name, it writes the
    // chosen vehicle into this editor itself.
    ApriModale(this, QStringLiteral("frmTrovaFlotta"), QStringLiteral("clienti"));
}
