/*
 * Describes the fleet export for FinestraEsporta: archive, layout, output file, help topic, sheet
 * name, and one column per exported value, each listing the layout fields it draws from. Peso,
 * Litro and Assi have no column. The Libretto column passes true for read-only and a file width of
 * 300; the tax-code and phone columns pass false.
 */
#include "fleet/ExpFlotta.h"

#include "common/Tracciati.h"

TfrmExpFlotta *frmExpFlotta = nullptr;

FinestraEsporta::Definizione TfrmExpFlotta::DefinizioneFlotta()
{
    Definizione d;
    d.nome = QStringLiteral("frmExpFlotta");
    d.titolo = QStringLiteral(" Esporta archivio parco automezzi in Microsoft Excel");
    d.archivio = kFileFlotta;
    d.tracciato = &TAutomezzo();
    d.file = QStringLiteral("Flotta_Automezzi.xls");
    d.guida = QStringLiteral("expflotta");
    d.foglio = QStringLiteral("Flotta Automezzi");
    // Grid header, file head (when it differs), width, fields, read-only, file width.
    d.colonne = {
        {"Tipo veicolo", {}, 250, {"Veicolo"}},
        {"Marca e modello", {}, 250, {"Marca", "Modello"}},
        {"Colore", {}, 250, {"Colore"}},
        {"Alimentazione", {}, 250, {"Alimentazione"}},
        {"Targa", {}, 250, {"Targa"}},
        {"Impianti e accessori", {}, 300, {"Impianti"}},
        {"Telaio", {}, 250, {"Telaio"}},
        {"Data immatricolazione", {}, 200, {"Immatricolazione"}},
        {"Cilindrata", {}, 200, {"Cilindrata"}},
        {"Cavalli fiscali / kW", {}, 250, {"Cavalli"}},
        {"Acquisto", {}, 250, {"DataAcq", "PrezzoAcq"}},
        {"Apparato Telepass", {}, 250, {"Telepass"}},
        {"Numero posti", {}, 150, {"Posti"}},
        {"Tessera Viacard", {}, 250, {"Viacard"}},
        {"Destinazione ed uso", {}, 250, {"Uso"}},
        {"Pneumatici", {}, 250, {"Pneumatici"}},
        {"Compatibilità ambientale", {}, 200, {"Ambientale"}},
        {"Libretto circolazione e Certificato proprietà", {}, 250, {"Libretto"}, true, 300},
        {"Compagnia assicurazione", {}, 250, {"Compagnia"}},
        {"Incidenti subiti", {}, 300, {"Incidenti"}},
        {"Stato veicolo", {}, 250, {"Stato"}},
        {"Proprietario o responsabile", {}, 250, {"Conducente"}},
        // The owner's tax code and phone may be corrected in the grid before exporting.
        {"Codice fiscale", {}, 200, {"CodFisc"}, false},
        {"Telefono preferenziale", {}, 250, {"Recapito"}, false},
        {"Note", {}, 350, {"Note"}},
    };
    // Index 10 is the Acquisto column, so this composer must move with it if the columns are
    // reordered. It joins the purchase date and price: v = {"A", "B"} gives "Data: A  Prezzo: B".
    // value() yields an empty string for a missing entry instead of failing.
    d.colonne[10].componi = [](const QStringList &v) {
        return QStringLiteral("Data: ") + v.value(0) + QStringLiteral("  Prezzo: ") + v.value(1);
    };
    // The grid starts without rows; an empty archive exports the head row alone.
    d.righeProgetto = 0;
    return d;
}

TfrmExpFlotta::TfrmExpFlotta(QWidget *proprietario)
    : FinestraEsporta(proprietario, DefinizioneFlotta())
{
}
