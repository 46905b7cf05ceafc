#pragma once

#include "reports/EsitoReport.h"
#include "reports/PaginaReport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The manual Guida.pdf, built from the help texts. A help text file is UTF-8: its first line
// is the topic line, then the paragraphs, each on one line, separated by blank lines.
struct ArgomentoGuida {
    QString titolo;
    QStringList paragrafi;
};

namespace Guida
{

inline const QString kFileGenerale = QStringLiteral("avvio.txt"); // the start menu's text

ArgomentoGuida Leggi(const QByteArray &utf8);

// Every *.txt of the folder: the general topic first, then the others by file name. A file
// without a topic line is left out (and named in *scartati); a topic repeated with the same
// text appears once.
QList<ArgomentoGuida> LeggiCartella(const QString &cartella, QStringList *scartati = nullptr);

// A title page, then each topic from a new page with its paragraphs wrapped to the page's
// width, and the page number at the foot of every page but the first.
QList<PaginaReport> Impagina(const QList<ArgomentoGuida> &argomenti);

EsitoReport Scrivi(const QList<ArgomentoGuida> &argomenti, const QString &percorso);

} // namespace Guida
