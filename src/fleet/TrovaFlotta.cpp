/*
 * Configures the vehicle search screen: Parametri gathers the title, the vehicle archive with its
 * row formatter, ten search criteria, the print title, the caller keys and the header banner, and
 * the constructor hands that bundle to TSchermataRicerca. Chiavi maps each caller key to a target
 * window and to the control and value pairs copied into it when a vehicle is picked.
 */
#include "fleet/TrovaFlotta.h"

#include "common/Elenchi.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

QList<VoceChiave> TfrmTrovaFlotta::Chiavi()
{
    // Names go through fromLatin1, so control and field names must stay Latin-1 text.
    auto v = [](const char *controllo, const char *valore) {
        return ValoreControllo{QString::fromLatin1(controllo), QString::fromLatin1(valore)};
    };
    // The "flotta" entry is built by VoceScheda from the TAutomezzo layout rather than from listed
    // pairs.
    return {
        VoceScheda(QStringLiteral("flotta"), QStringLiteral("frmFlotta"), TAutomezzo()),
        // A deadline takes the vehicle and its owner, never the deadline's position.
        {QStringLiteral("scadenzario"),
         QStringLiteral("frmScadenzario"),
         {v("txtVeicolo", "Veicolo"), v("txtMarca", "Marca"), v("txtModello", "Modello"),
          v("txtColore", "Colore"), v("txtAlimentazione", "Alimentazione"), v("txtTarga", "Targa"),
          v("txtConducente", "Conducente"), v("txtCodFisc", "CodFisc"),
          v("txtRecapito", "Recapito")}},
        // A customer card has one make-and-model field, and its "txtColore" is the chassis
        // number; the owner stays the customer.
        {QStringLiteral("clienti"),
         QStringLiteral("frmClienti"),
         {v("txtVeicolo", "Veicolo"), v("txtMarca", "Marca+Modello"), v("txtColore", "Telaio"),
          v("txtImmatricolazione", "Immatricolazione"), v("txtAlimentazione", "Alimentazione"),
          v("txtTarga", "Targa")}},
    };
}

ParametriRicerca TfrmTrovaFlotta::Parametri()
{
    ParametriRicerca p;
    p.titolo = QStringLiteral(" Trova automezzi in archivio");
    p.archivio = {kFileFlotta, &TAutomezzo(),
                  [](const Scheda &s) { return RigaElencoAutomezzi(s); }};
    // Each criterion ties a control to its label and the archive field it searches; labels go
    // through fromUtf8 so accented text survives, while names go through fromLatin1.
    auto criterio = [](const char *controllo, const char *etichetta, const char *campo) {
        return CriterioRicerca{QString::fromLatin1(controllo), QString::fromUtf8(etichetta),
                               QString::fromLatin1(campo)};
    };
    // The owner is searched in the Conducente field, the same field the "scadenzario" key copies
    // into txtConducente.
    p.criteri = {
        criterio("txtVeicolo", "Tipo veicolo:", "Veicolo"),
        criterio("txtAlimentazione", "Alimentazione:", "Alimentazione"),
        criterio("txtMarca", "Marca:", "Marca"),
        criterio("txtModello", "Modello:", "Modello"),
        criterio("txtTarga", "Targa:", "Targa"),
        criterio("txtTelaio", "Telaio:", "Telaio"),
        criterio("txtConducente", "Proprietario:", "Conducente"),
        criterio("txtCodFisc", "Codice fiscale:", "CodFisc"),
        criterio("txtIncidenti", "Incidenti subiti:", "Incidenti"),
        criterio("txtNote", "Note:", "Note"),
    };
    p.titoloStampa = QStringLiteral("Riepilogo parco automezzi");
    p.chiavi = Chiavi();
    // Same banner size and colour as the list of vehicles not yet delivered.
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Trova automezzi in archivio"),
        {QStringLiteral("Ricerca delle schede del parco automezzi per contenuto.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *proprietario)
    : TSchermataRicerca(proprietario, Parametri())
{
}
