#pragma once

#include <QDate>
#include <QString>

// Dates are text "dd/mm/yyyy". Reading accepts one or two digits for day and month and
// exactly four for the year, and the date must exist.
bool TestoInData(const QString &testo, QDate &data);
bool DataValida(const QString &testo);
QString DataInTesto(const QDate &data); // "dd/mm/yyyy"
QString OraInTesto(const QTime &ora);   // "hh:mm"
