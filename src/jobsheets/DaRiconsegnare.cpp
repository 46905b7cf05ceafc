#include "jobsheets/DaRiconsegnare.h"

#include "common/StringaCorta.h"
#include "common/Testo.h"
#include "common/Tracciato.h"
#include "jobsheets/ElencoLavoro.h"
#include "ui/Disegni.h"

TfrmDaRiconsegnare *frmDaRiconsegnare = nullptr;

ParametriElenco TfrmDaRiconsegnare::Parametri()
{
    ParametriElenco p;
    p.titolo = QStringLiteral(" Riepilogo veicoli non riconsegnati");
    p.archivio = ArchivioLavoro();
    // Only an explicit "No": an empty or damaged flag does not put a vehicle on the list.
    p.condizione = [](const Scheda &s) {
        return Rifila(s.testo(QStringLiteral("Riconsegnato"))) == kFlagNo ? Condizione::Si
                                                                          : Condizione::No;
    };
    // The workshop reads this list in the order the vehicles came in.
    p.ordinato = false;
    p.titoloStampa = QStringLiteral("Riepilogo veicoli non riconsegnati");
    p.editor = QStringLiteral("frmLavoro");
    p.intestazione = Disegni::Intestazione(
        QSize(862, 80), Disegni::Icona::Info, QStringLiteral("Veicoli non riconsegnati"),
        {QStringLiteral("Le schede di lavoro dei veicoli non ancora riconsegnati ai clienti.")},
        QColor(0x43, 0x6C, 0xCA));
    return p;
}

TfrmDaRiconsegnare::TfrmDaRiconsegnare(QWidget *proprietario)
    : TSchermataElenco(proprietario, Parametri())
{
}
