/*
 * Describes the supplier card editor and wires its three extra commands. Descrizione assembles one
 * EditorScheda::Descrizione in stages: five section images, the field list with per-field
 * trimming, case rules, filters and buttons, then the required field, hints and printed-card rows.
 * The anonymous helpers change a CampoEditor returned by Voce before it goes into the list. The
 * constructor gives the description and the key "fornitori" to EditorAnagrafica, then binds the
 * search, recontact and export commands, each of which opens a modal window.
 */
#include "registries/Fornitori.h"

#include "common/Province.h"
#include "common/Tracciati.h"
#include "registries/CampiAnagrafica.h"
#include "registries/ExpFornitori.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaFornitori.h"
#include "ui/ApriModale.h"

// Starts null, and nothing in this file assigns it.
TfrmFornitori *frmFornitori = nullptr;

namespace
{
using F = Filtro;
using T = Trasformazione;
using P = EditorScheda::Pezzo;
using CampiAnagrafica::Voce;

// Trimmed and upper-cased when a key is released.
EditorScheda::CampoEditor MaiuscoloAlRilascio(EditorScheda::CampoEditor c)
{
    c.alRilascio = T::RifilaMaiuscolo;
    return c;
}

// Adds a button named nome to a field and chooses its image from that name. The name is stored
// first because ImmaginePulsante reads c.pulsante.
EditorScheda::CampoEditor Pulsante(EditorScheda::CampoEditor c, const char *nome)
{
    c.pulsante = QString::fromLatin1(nome);
    c.immaginePulsante = CampiAnagrafica::ImmaginePulsante(c.pulsante);
    return c;
}
} // namespace

EditorScheda::Descrizione TfrmFornitori::Descrizione()
{
    EditorScheda::Descrizione d;
    d.titoloFinestra = QStringLiteral(" Brennomar - Anagrafica Fornitori");
    d.tracciato = &TFornitore();
    d.archivio = kFileFornitori;
    // There are five sections, with indexes 0 to 4. The third number of every Voce below falls in
    // that range.
    for (int s = 0; s < 5; ++s)
        d.sezioni.append({CampiAnagrafica::ImmagineSezione(s, true)});

    // The supplier's province combo keeps its selection on entry.
    EditorScheda::CampoEditor prov = MaiuscoloAlRilascio(Voce("txtProvRes", "Prov.", 0, 1, 2));
    prov.elenco = ElencoProvince();
    // The trim and upper-case run again when the field is left, not only when a key is released.
    prov.inUscita = T::RifilaMaiuscolo;
    // The e-mail is trimmed when a key is released and when the field is left, but its case is
    // never changed.
    EditorScheda::CampoEditor email = Voce("txtEmail", "E-mail:", 1, 1, 5);
    email.alRilascio = T::Rifila;
    email.inUscita = T::Rifila;

    // Five fields carry a button: e-mail, codice fiscale, card, partita IVA and IBAN. Codice
    // fiscale and IBAN are upper-cased on release, and the card and partita IVA fields use the
    // F::Cifre filter.
    d.campi = {
        Voce("txtDitta", "Denominazione Ditta:", 0, 0, 1),
        Voce("txtTitolare", "Titolare o responsabile:", 0, 0, 1),
        Voce("txtRecapito", "Recapito preferenziale:", 0, 1, 5),
        Voce("txtIndirizzoRes", "Via / Piazza e numero civico:", 0, 1, 7),
        prov,
        Voce("txtComuneRes", "Città:", 0, 2, 5),
        Voce("txtCapRes", "CAP:", 0, 2, 2),
        Voce("txtPagamento", "Modalità di pagamento:", 0, 2, 8),
        Voce("txtTelCasa", "Tel. casa:", 1, 0, 1),
        Voce("txtTelUff", "Tel. ufficio:", 1, 0, 1),
        Voce("txtTelCel", "Tel. cellulare:", 1, 0, 1),
        Voce("txtFax", "Fax:", 1, 1, 3),
        Pulsante(email, "btnEmail"),
        Pulsante(MaiuscoloAlRilascio(Voce("txtCodFisc", "Codice fiscale:", 2, 0, 5)), "btnCodFisc"),
        Pulsante(Voce("txtCarta", "Carta di credito n.", 2, 0, 5, F::Cifre), "btnCarta"),
        Voce("txtScadeCarta", "Scadenza:", 2, 0, 3),
        Pulsante(Voce("txtPartitaIva", "Partita IVA:", 2, 1, 4, F::Cifre), "btnPartitaIva"),
        Pulsante(MaiuscoloAlRilascio(Voce("txtIban", "IBAN:", 2, 1, 6)), "btnIban"),
        Voce("txtArticoli", "Articoli forniti:", 3, 0, 1),
        Voce("txtOfferte", "Offerte e sconti:", 3, 0, 1),
        Voce("txtOrdine", "Modalità di ordine merce:", 3, 1, 1),
        Voce("txtQuestioni", "Questioni in sospeso:", 4, 0, 6),
        Voce("chkRicontatta", "Da ricontattare", 4, 0, 2),
        Voce("txtNote", "Note:", 4, 1, 1),
    };
    d.primoCampo = QStringLiteral("txtDitta");
    d.nascosti = Allegati();
    // A card cannot be saved while txtDitta is empty; this message is shown instead.
    d.obbligatori = {
        {QStringLiteral("txtDitta"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione "
                        "della Ditta fornitrice.")},
    };
    d.comandi = CampiAnagrafica::Comandi();
    // The first hint belongs to the recontact-list command, the second to the "Da ricontattare"
    // check box.
    d.suggerimenti = CampiAnagrafica::Suggerimenti(
        QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare."),
        QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso."));
    d.svuotaSceltaAllaMostra = true;
    // Every command that opens the archive reports a failure as an error.

    d.titoloStampa = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");
    d.filePdf = QStringLiteral("Fornitore.pdf");
    // Each printed row has a title and one piece holding the value of the named control. Titles
    // are read as UTF-8 so that accented labels such as "Città:" survive, while control names are
    // read as Latin-1.
    auto riga = [](const char *titolo, const char *controllo) {
        return EditorScheda::RigaStampa{QString::fromUtf8(titolo),
                                        {P::Campo(QString::fromLatin1(controllo))}};
    };
    // The printed order differs from the field order: the city comes before the province here.
    d.righeStampa = {
        riga("Denominazione Ditta:", "txtDitta"),
        riga("Titolare o responsabile:", "txtTitolare"),
        riga("Recapito preferenziale:", "txtRecapito"),
        riga("Indirizzo:", "txtIndirizzoRes"),
        riga("Città:", "txtComuneRes"),
        riga("Provincia:", "txtProvRes"),
        riga("CAP:", "txtCapRes"),
        riga("Modalità pagamento:", "txtPagamento"),
        riga("Tel. casa:", "txtTelCasa"),
        riga("Tel. ufficio:", "txtTelUff"),
        riga("Tel. cellulare:", "txtTelCel"),
        riga("Fax:", "txtFax"),
        riga("E-mail:", "txtEmail"),
        riga("Codice fiscale:", "txtCodFisc"),
        riga("Partita IVA:", "txtPartitaIva"),
        riga("Carta di credito n.", "txtCarta"),
        riga("Scadenza carta di credito:", "txtScadeCarta"),
        riga("IBAN:", "txtIban"),
        riga("Articoli forniti:", "txtArticoli"),
        riga("Offerte e sconti:", "txtOfferte"),
        riga("Modalità di ordine merce:", "txtOrdine"),
        riga("Questioni in sospeso:", "txtQuestioni"),
        riga("Da ricontattare:", "chkRicontatta"), // "Sì" or "No"
        riga("Note:", "txtNote"),
    };
    return d;
}

TfrmFornitori::TfrmFornitori(QWidget *parent)
    : EditorAnagrafica(Descrizione(), QStringLiteral("fornitori"), parent)
{
    // Each Collega binds a command, found by name, to a slot of this class.
    Collega<TfrmFornitori>(QStringLiteral("cmdTrova"), &TfrmFornitori::cmdTrovaClick);
    Collega<TfrmFornitori>(QStringLiteral("cmdRicontatta"), &TfrmFornitori::cmdRicontattaClick);
    Collega<TfrmFornitori>(QStringLiteral("cmdEsporta"), &TfrmFornitori::cmdEsportaClick);
}

void TfrmFornitori::cmdTrovaClick()
{
    // Opens the search with the key "fornitori". TrovaFornitori maps that key to frmFornitori, so
    // a pick there loads the card back into this editor.
    ApriModale<TfrmTrovaFornitori>(this, QStringLiteral("fornitori"));
}

void TfrmFornitori::cmdRicontattaClick()
{
    // Opened without a key, unlike the search.
    ApriModale<TfrmRicontattaFor>(this);
}

void TfrmFornitori::cmdEsportaClick()
{
    ApriModale<TfrmExpFornitori>(this);
}
