#pragma once

#include "reports/EsitoReport.h"
#include "reports/ModelloReport.h"
#include "reports/PaginaReport.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Report;

// The PDF back end (libharu): page streams uncompressed, the document information of the
// template, standard fonts in WinAnsiEncoding (Windows-1252, a character outside it prints
// as "?"), pictures as JPEG of quality 95, no outline, no encryption. Never throws and never
// ends the program: every failure comes back as text.

// The bytes of the document; empty, with *errore set, on failure.
QByteArray GeneraPdf(const QList<PaginaReport> &pagine, const InfoDocumento &info,
                     QString *errore = nullptr);

// Writes the prepared pages to a file, replacing any file of that name.
EsitoReport ScriviPdf(const QList<PaginaReport> &pagine, const InfoDocumento &info,
                      const QString &percorso);
EsitoReport ScriviPdf(const Report &report, const QString &percorso);

// A text as the PDF fonts receive it: Windows-1252 bytes, control characters as blanks.
QByteArray TestoPdf(const QString &testo);
