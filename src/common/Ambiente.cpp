/*
 * Keeps the program folder and clock overrides in function-local statics; each query returns the
 * override when set, or else the executable's folder or the system clock.
 */
#include "common/Ambiente.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &cartellaFissa()
{
    static QString c;
    return c;
}
QDateTime &orologioFisso()
{
    static QDateTime t;
    return t;
}
} // namespace

QString CartellaProgramma()
{
    if (!cartellaFissa().isEmpty())
        return cartellaFissa();
    return QCoreApplication::applicationDirPath();
}

void ImpostaCartellaProgramma(const QString &cartella)
{
    cartellaFissa() = cartella;
}

QString PercorsoProgramma(const QString &nomeFile)
{
    return QDir(CartellaProgramma()).filePath(nomeFile);
}

QDateTime Adesso()
{
    // A default-constructed QDateTime is invalid, so the system clock is used until a valid time
    // is installed.
    return orologioFisso().isValid() ? orologioFisso() : QDateTime::currentDateTime();
}

QDate Oggi()
{
    return Adesso().date();
}

void ImpostaOrologio(const QDateTime &fisso)
{
    orologioFisso() = fisso;
}
