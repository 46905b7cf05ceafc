/*
 * Builds the fleet editor on the generic EditorScheda. Descrizione gathers the vehicle layout and
 * archive, the section images, the editor fields with their input rules, the required fields, the
 * command buttons with their tooltips, and the print rows. The constructor connects the commands
 * that need fleet-specific behaviour to slots. Each slot opens another window: attachments, the
 * fleet search, the list of vehicles for sale, the export grid, help, the customer search that
 * fills in the owner, and the tax-code checker.
 */
#include "fleet/Flotta.h"

#include "common/Testo.h"
#include "common/Tracciati.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "ui/AllegaCartella.h"
#include "ui/ApriModale.h"
#include "ui/ChiaveChiamante.h"
#include "ui/Disegni.h"
#include "ui/Guida.h"
#include "ui/Validatori.h"

// Starts null; nothing in this file assigns it.
TfrmFlotta *frmFlotta = nullptr;

namespace
{
using F = Filtro;
using T = Trasformazione;
using P = EditorScheda::Pezzo;

// An editable combo offering elenco; its selection is cleared on entry, its text stays.
EditorScheda::CampoEditor Combo(EditorScheda::CampoEditor c, const QStringList &elenco)
{
    // Takes the field by value and returns the changed copy, so it can wrap a Voce(...) call
    // inline in the field list.
    c.elenco = elenco;
    c.azzeraScelta = true;
    return c;
}

EditorScheda::CampoEditor Pulsante(EditorScheda::CampoEditor c, const char *nome,
                                   const QPixmap &immagine = {})
{
    // The button name is the one the constructor later connects by ("impAutomezzo", "btnCodFisc")
    // and the one the tooltips refer to. Without an image argument, an empty pixmap is stored.
    c.pulsante = QString::fromLatin1(nome);
    c.immaginePulsante = immagine;
    return c;
}

QPixmap Immagine(Disegni::Soggetto s)
{
    // Both section helpers scale to 56 × 56 while keeping the aspect ratio, so a non-square
    // picture comes out smaller on one side.
    return Disegni::Tessera(s).scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap Simbolo(Disegni::Icona i)
{
    return Disegni::Simbolo(i, 56).scaled(56, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

EditorScheda::Descrizione TfrmFlotta::Descrizione()
{
    // Each call builds a fresh description, which the constructor passes straight to EditorScheda.
    EditorScheda::Descrizione d;
    d.titoloFinestra = QStringLiteral(" Brennomar - Parco Automezzi");
    d.tracciato = &TAutomezzo();
    d.archivio = kFileFlotta;
    d.nomeSezioni = QStringLiteral("shpSezione");
    // Four section images, in this order: fleet picture, info symbol, customer picture, help
    // symbol.
    d.sezioni = {{Immagine(Disegni::Soggetto::Flotta)},
                 {Simbolo(Disegni::Icona::Info)},
                 {Immagine(Disegni::Soggetto::Clienti)},
                 {Simbolo(Disegni::Icona::Guida)}};

    // Only offered choices: as editable combos, Tipo veicolo, Alimentazione and Stato still accept
    // any typed text.
    const QStringList veicoli = {"Autobus",        "Autocarro",     "Autovettura", "Camper",
                                 "Ciclomotore",    "Furgoncino",    "Furgone",     "Imbarcazione",
                                 "Mezzo agricolo", "Motocarro",     "Motociclo",   "Motoscafo",
                                 "Natante",        "Rimorchio",     "Roulotte",    "Scooter",
                                 "Trattore",       "Veicolo edile", "Yacht"};
    const QStringList alimentazioni = {"Benzina", "Diesel", "Elettricità",
                                       "GPL",     "Ibrida", "Metano"};
    const QStringList stati = {"Ottimo",       "Buono",    "Discreto",
                               "Utilizzabile", "Precario", "Da rottamare"};

    // Plate: trimmed and upper-cased after every keystroke. Tax code: on every key release.
    EditorScheda::CampoEditor targa = Voce("txtTarga", "Targa:", 0, 1, 2, F::InsiemeFlotta);
    // Targa is built outside the list so that its per-keystroke transformation can be set before
    // it is added.
    targa.inDigitazione = T::RifilaMaiuscolo;
    EditorScheda::CampoEditor codFisc = Voce("txtCodFisc", "Codice fiscale:", 2, 0, 3);
    codFisc.alRilascio = T::RifilaMaiuscolo;
    // Kilometres per litre: digits only; anything else left in it becomes "0" on leaving.
    EditorScheda::CampoEditor litro = Voce("txtLitro", "Km al litro:", 1, 1, 2, F::Cifre);
    litro.normalizza = Normalizzatore::SoloCifre(QStringLiteral("0"));

    // This list sets the order of the editor's fields. Every text control of TAutomezzo appears
    // here once, plus chkDisponibile; the attachment labels lblFile01..lblDesc03 do not.
    // txtOfficina carries the Libretto field.
    d.campi = {
        Combo(Voce("txtVeicolo", "Tipo veicolo:", 0, 0, 3), veicoli),
        Voce("txtMarca", "Marca:", 0, 0, 3, F::InsiemeFlotta),
        Voce("txtModello", "Modello:", 0, 0, 3, F::InsiemeFlotta),
        Voce("txtColore", "Colore:", 0, 1, 3),
        Combo(Voce("txtAlimentazione", "Alimentazione:", 0, 1, 3), alimentazioni),
        targa,
        Voce("txtImpianti", "Impianti e accessori:", 0, 2, 5),
        Voce("txtTelaio", "Telaio:", 0, 2, 3, F::InsiemeFlotta),
        Voce("txtImmatricolazione", "Data immatricolazione:", 0, 2, 2),
        Voce("txtCilindrata", "Cilindrata:", 0, 3, 2),
        Voce("txtCavalli", "Cavalli fiscali / kW:", 0, 3, 2),
        Voce("txtDataAcq", "Data acquisto:", 0, 3, 2),
        Voce("txtPrezzoAcq", "Prezzo acquisto:", 0, 3, 2),
        Voce("txtTelepass", "Apparato Telepass:", 1, 0, 3),
        Voce("txtPosti", "Numero posti:", 1, 0, 2),
        Voce("txtPeso", "Peso massimo (in t):", 1, 0, 2),
        Voce("txtViacard", "Tessera Viacard:", 1, 1, 3),
        litro,
        Voce("txtUso", "Destinazione ed uso:", 1, 1, 3),
        Voce("txtPneumatici", "Pneumatici:", 1, 2, 5),
        Voce("txtAssi", "Numero assi:", 1, 2, 2),
        Voce("txtAmbientale", "Compatibilità ambientale:", 1, 2, 3),
        Voce("txtOfficina", "Estremi Libretto di circolazione e Certificato di proprietà:", 1, 3,
             6),
        Voce("txtCompagnia", "Compagnia assicurazione:", 1, 3, 3),
        Voce("txtIncidenti", "Incidenti subiti:", 1, 4, 6),
        Combo(Voce("txtStato", "Stato veicolo:", 1, 4, 3), stati),
        Pulsante(Voce("txtConducente", "Proprietario o responsabile:", 2, 0, 4), "impAutomezzo",
                 Disegni::Tessera(Disegni::Soggetto::Clienti)
                     .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
        Pulsante(codFisc, "btnCodFisc"),
        Voce("txtRecapito", "Telefono preferenziale:", 2, 0, 3),
        Voce("txtNote", "Note:", 3, 0, 6),
        // After the notes in the tab order, outside the Return ring.
        Voce("chkDisponibile", "Veicolo in vendita", 3, 0, 2),
    };
    d.primoCampo = QStringLiteral("txtVeicolo");
    d.nascosti = Allegati();
    d.svuotaSceltaAllaMostra = true;
    // Control names are ASCII and read as Latin-1. The message part is read as UTF-8, since these
    // texts may hold accented letters. For txtTarga, the message ends with "indicare la targa del
    // veicolo."
    auto obbligatorio = [](const char *controllo, const char *cosa) {
        return LogicaScheda::Obbligatorio{
            QString::fromLatin1(controllo),
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                QString::fromUtf8(cosa)};
    };
    // Four required controls, each paired with its own message stating that saving the card needs
    // that value.
    d.obbligatori = {obbligatorio("txtVeicolo", "il tipo di veicolo."),
                     obbligatorio("txtMarca", "la marca del veicolo."),
                     obbligatorio("txtModello", "il modello del veicolo."),
                     obbligatorio("txtTarga", "la targa del veicolo.")};
    // Each command pairs a control name with its caption. Of these, only cmdAllega, cmdTrova,
    // cmdDisponibili, cmdEsporta and cmdGuida are connected in this file's constructor.
    d.comandi = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo")},
        {QStringLiteral("cmdDuplica"), QStringLiteral("Duplica")},
        {QStringLiteral("cmdAllega"), QStringLiteral("Allega file")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa")},
        {QStringLiteral("cmdPDF"), QStringLiteral("Crea PDF")},
        {QStringLiteral("cmdDisponibili"), QStringLiteral("In vendita")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta archivio")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Guida")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci")},
    };
    // The shared tooltips come first, built with cmdAllega; the four fleet-specific ones are
    // appended after them.
    d.suggerimenti = EditorScheda::SuggerimentiComuni(QStringLiteral("cmdAllega"));
    d.suggerimenti += QList<Suggerimento>{
        {"cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita."},
        {"impAutomezzo",
         "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkDisponibile",
         "Spunta questa casella per annotare che il veicolo è stato messo in vendita."},
    };
    // Every command that opens the archive reports a failure as an error.

    d.titoloStampa = QStringLiteral("SCHEDA AUTOMEZZO");
    d.filePdf = QStringLiteral("Automezzo.pdf");
    d.anteprima = OpzioniAnteprima::AlNaturale();
    // A print row is a caption plus pieces: c() prints a control's text and t() prints fixed text,
    // so Marca and Modello print joined by one space.
    auto riga = [](const char *titolo, QList<P> valore) {
        return EditorScheda::RigaStampa{QString::fromUtf8(titolo), valore};
    };
    auto c = [](const char *nome) { return P::Campo(QString::fromLatin1(nome)); };
    auto t = [](const char *testo) { return P::Testo(QString::fromUtf8(testo)); };
    // The printout leaves out Peso, Uso, Assi, txtOfficina and the for-sale flag, although the
    // editor shows them.
    d.righeStampa = {
        riga("Tipo veicolo:", {c("txtVeicolo")}),
        riga("Marca e modello:", {c("txtMarca"), t(" "), c("txtModello")}),
        riga("Colore:", {c("txtColore")}),
        riga("Alimentazione:", {c("txtAlimentazione")}),
        riga("Targa:", {c("txtTarga")}),
        riga("Impianti e accessori:", {c("txtImpianti")}),
        riga("Telaio:", {c("txtTelaio")}),
        riga("Data immatricolazione:", {c("txtImmatricolazione")}),
        riga("Cilindrata:", {c("txtCilindrata")}),
        riga("Cavalli fiscali / kW:", {c("txtCavalli")}),
        riga("Data acquisto:", {c("txtDataAcq"), t("  -  Prezzo: "), c("txtPrezzoAcq")}),
        riga("Apparato Telepass:", {c("txtTelepass")}),
        riga("Numero posti:", {c("txtPosti")}),
        riga("Tessera Viacard:", {c("txtViacard")}),
        riga("Km al litro:", {c("txtLitro")}),
        riga("Pneumatici:", {c("txtPneumatici")}),
        riga("Compatibilità ambientale:", {c("txtAmbientale")}),
        riga("Compagnia assicurazione:", {c("txtCompagnia")}),
        riga("Incidenti subiti:", {c("txtIncidenti")}),
        riga("Stato veicolo:", {c("txtStato")}),
        riga("Proprietario o responsabile:", {c("txtConducente")}),
        riga("Codice fiscale:", {c("txtCodFisc")}),
        riga("Telefono preferenziale:", {c("txtRecapito")}),
        riga("Note:", {c("txtNote")}),
    };
    return d;
}

// Connects seven controls by name to slots; the names match entries of d.comandi and the two field
// buttons set with Pulsante.
TfrmFlotta::TfrmFlotta(QWidget *parent) : EditorScheda(Descrizione(), parent)
{
    Collega<TfrmFlotta>(QStringLiteral("cmdAllega"), &TfrmFlotta::cmdAllegaClick);
    Collega<TfrmFlotta>(QStringLiteral("cmdTrova"), &TfrmFlotta::cmdTrovaClick);
    Collega<TfrmFlotta>(QStringLiteral("cmdDisponibili"), &TfrmFlotta::cmdDisponibiliClick);
    Collega<TfrmFlotta>(QStringLiteral("cmdEsporta"), &TfrmFlotta::cmdEsportaClick);
    Collega<TfrmFlotta>(QStringLiteral("cmdGuida"), &TfrmFlotta::cmdGuidaClick);
    Collega<TfrmFlotta>(QStringLiteral("impAutomezzo"), &TfrmFlotta::impAutomezzoClick);
    Collega<TfrmFlotta>(QStringLiteral("btnCodFisc"), &TfrmFlotta::btnCodFiscClick);
}

void TfrmFlotta::cmdAllegaClick()
{
    ApriAllegati(this, QStringLiteral("flotta"));
}

void TfrmFlotta::cmdTrovaClick()
{
    // Opens the fleet search as a modal window, passing "flotta", the same tag given to
    // attachments and help.
    ApriModale<TfrmTrovaFlotta>(this, QStringLiteral("flotta"));
}

void TfrmFlotta::cmdDisponibiliClick()
{
    ApriModale<TfrmDisponibili>(this);
}

void TfrmFlotta::cmdEsportaClick()
{
    ApriModale<TfrmExpFlotta>(this);
}

void TfrmFlotta::cmdGuidaClick()
{
    ApriGuida(this, QStringLiteral("flotta"));
}

void TfrmFlotta::impAutomezzoClick()
{
    // The customer search belongs to the registries: opened by its name, it writes the
    // owner's name, tax code and phone into this editor itself.
    ApriModale(this, QStringLiteral("frmTrovaClienti"), QStringLiteral("flotta"));
}

void TfrmFlotta::btnCodFiscClick()
{
    // Reads the current text of txtCodFisc, passes it through Rifila and opens the tax-code
    // validator with the result. The text is read at click time, so edits not yet saved are what
    // gets checked.
    ApriValidatore(this, Validatore::CodFisc,
                   Rifila(LeggiDalControllo(this, QStringLiteral("txtCodFisc"))));
}
