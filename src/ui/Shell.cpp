/*
 * Turns the caller's text into a URL and opens it on the desktop. While a recorder function is
 * installed, the raw text goes to that function instead and nothing is opened.
 */
#include "ui/Shell.h"

#include <QDesktopServices>
#include <QDir>

namespace
{
std::function<void(const QString &)> &registratore()
{
    static std::function<void(const QString &)> f;
    return f;
}
} // namespace

QUrl Shell::inUrl(const QString &testo)
{
    QString t = testo;
    // Only one pair of surrounding quotes is stripped; a text that is a single quote character
    // fails the size check and is kept as it is.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"')) t = t.mid(1, t.size() - 2);
    if (t.isEmpty()) return QUrl();
    if (QDir::isAbsolutePath(t)) return QUrl::fromLocalFile(t);
    const QUrl url(t, QUrl::TolerantMode);
    // A one-letter scheme, which is how a drive-letter text parses, is not accepted as a URL, so
    // such text goes to fromUserInput as a local file.
    if (url.isValid() && url.scheme().size() > 1) return url;
    return QUrl::fromUserInput(t, QDir::currentPath(), QUrl::AssumeLocalFile);
}

void Shell::apri(const QString &testo)
{
    if (registratore()) {
        registratore()(testo);
        return;
    }
    const QUrl url = inUrl(testo);
    if (url.isValid()) QDesktopServices::openUrl(url);
}

void Shell::impostaRegistratore(std::function<void(const QString &)> f)
{
    registratore() = std::move(f);
}
