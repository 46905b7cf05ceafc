/*
 * Sets up the list of articles running out on the generic list screen. It scans the warehouse
 * archive with the article layout and keeps each article whose stock does not exceed its
 * threshold. The list is sorted, and a chosen article is handed to the editor named
 * "frmMagazzino".
 */
#include "warehouse/Sottoscorta.h"

#include "common/Elenchi.h"
#include "common/Numeri.h"
#include "common/Tracciati.h"
#include "ui/Disegni.h"

TfrmSottoscorta *frmSottoscorta = nullptr;

QString TfrmSottoscorta::AvvisoIlleggibili()
{
    return QStringLiteral("Attenzione: alcune schede dell'archivio non sono leggibili e non "
                          "compaiono nell'elenco.\r\n\r\nL'elenco mostra i materiali in "
                          "esaurimento tra le altre schede.");
}

ParametriElenco TfrmSottoscorta::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Materiali in esaurimento");
    p.archivio = {kFileMagazzino, &TArticolo(),
                  [](const Scheda &s) { return RigaElencoMagazzino(s); }};
    // Both field positions are looked up once here and captured by value, so the condition does no
    // lookup per record.
    const int giacenza = TArticolo().indice(QStringLiteral("Giacenza"));
    const int sottoscorta = TArticolo().indice(QStringLiteral("Sottoscorta"));
    // Numbers, not texts, are compared: stock 10 with threshold 9 is not running out. A stock
    // or threshold that cannot be read leaves the article out, and the user is told.
    p.condizione = [giacenza, sottoscorta](const Scheda &s) {
        double g = 0, m = 0;
        if (!LeggiNumero(s.testo(giacenza), g) || !LeggiNumero(s.testo(sottoscorta), m))
            return Condizione::Illeggibile;
        // Equality counts as running out: stock 5 with threshold 5 is listed, while stock 6 with
        // threshold 5 is not.
        return g <= m ? Condizione::Si : Condizione::No;
    };
    p.ordinato = true;
    p.titoloStampa = QStringLiteral("Materiali in esaurimento");
    p.editor = QStringLiteral("frmMagazzino");
    // Shown once when the scan skipped records, telling the user the list covers only the readable
    // ones.
    p.avvisoIlleggibili = AvvisoIlleggibili();
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Materiali in esaurimento"),
        {QStringLiteral("Gli articoli la cui giacenza ha raggiunto la soglia di sottoscorta.")},
        QColor(0x2E, 0x8B, 0x57));
    return p;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
