#pragma once

#include "reports/EsitoReport.h"
#include "reports/PaginaReport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A help text of resources/guida, as the help window shows it and the manual Guida.pdf
// prints it: the topic line and the paragraphs.
struct TestoGuida {
    QString argomento;
    QStringList paragrafi;
};

namespace Guida
{

inline const QString kFileGenerale = QStringLiteral("avvio.txt"); // the start menu's text

// The one reader of a help text file for the help window and the manual. The file is UTF-8
// (a byte order mark is skipped), lines end with LF, CR LF or CR: line 1 is the topic, then
// one paragraph per line, blank lines between them. Lines are taken as written; a line of
// blanks only is no paragraph.
TestoGuida Leggi(const QByteArray &utf8);

// The manual: the texts printed from them.

// Every *.txt of the folder: the general topic first, then the others by file name. A file
// without a topic line is left out (and named in *scartati); a topic repeated with the same
// text appears once.
QList<TestoGuida> LeggiCartella(const QString &cartella, QStringList *scartati = nullptr);

// A title page, then each topic from a new page with its paragraphs wrapped to the page's
// width, and the page number at the foot of every page but the first.
QList<PaginaReport> Impagina(const QList<TestoGuida> &argomenti);

EsitoReport Scrivi(const QList<TestoGuida> &argomenti, const QString &percorso);

} // namespace Guida
