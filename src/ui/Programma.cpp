/*
 * Sets the process-wide Italian locale and Qt's translations, and ends the program through Qt's
 * quit unless a test hook replaces it.
 */
#include "ui/Programma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{
std::function<void()> &terminazione()
{
    // A function-local static, so the hook exists on first use whatever order statics are built
    // in.
    static std::function<void()> f;
    return f;
}
} // namespace

void Programma::ImpostaFormati()
{
    QLocale italiano(QLocale::Italian, QLocale::Italy);
    italiano.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italiano);
}

void Programma::InstallaTraduzioni()
{
    auto *app = QCoreApplication::instance();
    // Without an application object there is nothing to install into.
    if (!app) return;
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *t = new QTranslator(app);
    if (t->load(QStringLiteral("qtbase_it"), cartella))
        QCoreApplication::installTranslator(t);
    else
        delete t;
}

void Programma::Termina()
{
    if (terminazione()) {
        terminazione()();
        return;
    }
    QCoreApplication::quit();
}

void Programma::impostaTerminazione(std::function<void()> f)
{
    terminazione() = std::move(f);
}
