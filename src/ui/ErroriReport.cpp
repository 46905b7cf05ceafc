/*
 * Sends report failures to the installed recorder, held in a function-local static, if one is set;
 * otherwise shows an error message.
 */
#include "ui/ErroriReport.h"

#include "ui/Messaggi.h"

namespace
{
SegnalatoreErrori &segnalatore()
{
    static SegnalatoreErrori s;
    return s;
}
} // namespace

void ImpostaSegnalatoreErrori(SegnalatoreErrori s)
{
    segnalatore() = std::move(s);
}

void SegnalaErroreReport(QWidget *finestra, const QString &testo)
{
    if (segnalatore()) {
        segnalatore()(finestra, testo);
        return;
    }
    Messaggi::Errore(testo, finestra);
}
