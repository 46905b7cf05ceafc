#include "ui/Protezione.h"

#include "ui/Messaggi.h"

void MostraErroreImprevisto(const QString &dettaglio, QWidget *padre)
{
    QString testo = QStringLiteral("Attenzione: si \u00e8 verificato un errore imprevisto.");
    testo += QStringLiteral("\r\n\r\n");
    testo += dettaglio.isEmpty() ? QStringLiteral("Errore sconosciuto.") : dettaglio;
    try {
        Messaggi::Errore(testo, padre);
    } catch (...) {
        // Nothing more can be done from inside a handler.
    }
}
