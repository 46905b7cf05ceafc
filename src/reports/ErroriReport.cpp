/*
 * Routes report-layer errors to the first display that is set: the installed segnalatore, else the
 * program's default, else a modal critical box. Both slots are function-local statics, built on
 * first use.
 */
#include "reports/ErroriReport.h"

#include <QMessageBox>

namespace
{
SegnalatoreErrori &segnalatore()
{
    static SegnalatoreErrori s;
    return s;
}

SegnalatoreErrori &predefinito()
{
    static SegnalatoreErrori s;
    return s;
}
} // namespace

void ImpostaSegnalatoreErrori(SegnalatoreErrori s)
{
    segnalatore() = std::move(s);
}

void ImpostaSegnalatorePredefinito(SegnalatoreErrori s)
{
    predefinito() = std::move(s);
}

void SegnalaErroreReport(QWidget *finestra, const QString &testo)
{
    if (segnalatore()) {
        segnalatore()(finestra, testo);
        return;
    }
    if (predefinito()) {
        predefinito()(finestra, testo);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Errore"), testo, QMessageBox::Ok,
                    finestra);
    box.exec();
}
