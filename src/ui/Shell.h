#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Hands a document, a web address or a mail link to the desktop. The text keeps the form
// the callers build (a full path in double quotes, "mailto:..." text, a web address); one
// pair of surrounding double quotes is dropped, a local path is opened as a file and any
// other text as a URL. The result is not examined and nothing is reported.
class Shell
{
public:
    static void apri(const QString &testo);

    // The URL apri() opens for testo.
    static QUrl inUrl(const QString &testo);

    // Test seam: while set, apri() hands it the text exactly as received and opens nothing.
    static void impostaRegistratore(std::function<void(const QString &)> f);
};

// The name the forms use for the same call.
struct TMisc {
    static void Open(const QString &testo) { Shell::apri(testo); }
};
