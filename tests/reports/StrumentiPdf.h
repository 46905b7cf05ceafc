/*
 * Esegui runs an outside program, waits up to 60 seconds and returns its exit code with its
 * standard output and standard error joined into one text. TestoEstratto, InfoPdf and
 * VERIFICA_PDF_INTEGRO are built on it. Contenuto reads a file's raw bytes so that tests can
 * search them for PDF names.
 */
#pragma once

// Checks of written PDF files through the poppler and qpdf command-line tools.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// codice stays -1 when the program cannot start, times out or crashes, so a check for 0 fails in
// each of those cases.
struct Uscita {
    int codice = -1;
    QString testo;
};

inline Uscita Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    Uscita u;
    // waitForFinished returns false both on timeout and when the program never started, and then u
    // comes back with codice -1 and an empty text.
    if (!p.waitForFinished(60000)) return u;
    u.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Standard output comes first and standard error after it, so a failing tool's message still
    // reaches the QVERIFY2 text.
    u.testo = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return u;
}

// pdftotext of one page (0: the whole file).
inline QString TestoEstratto(const QString &percorso, int pagina = 0)
{
    QStringList a{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (pagina > 0)
        a << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l")
          << QString::number(pagina);
    // The "-" output file makes pdftotext write to standard output, which Esegui captures.
    a << percorso << QStringLiteral("-");
    return Esegui(QStringLiteral("pdftotext"), a).testo;
}

inline QString InfoPdf(const QString &percorso)
{
    return Esegui(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), percorso})
        .testo;
}

inline QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    // A file that cannot be opened gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// qpdf --check passes, and the page streams are plain (no compression filter at all).
#define VERIFICA_PDF_INTEGRO(percorso)                                                             \
    do {                                                                                           \
        const Uscita controllo =                                                                   \
            Esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), (percorso)});               \
        QVERIFY2(controllo.codice == 0, qPrintable(controllo.testo));                              \
        QVERIFY(!Contenuto(percorso).contains("/FlateDecode"));                                    \
    } while (false)
