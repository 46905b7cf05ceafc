#pragma once

#include <QString>

// The maker of the program, as the start menu, the about and the copyright windows show it.
namespace Produttore
{
inline const QString kNome = QStringLiteral("Morvane Software");
inline const QString kSito = QStringLiteral("https://www.morvanesoftware.it");
inline const QString kSitoBreve = QStringLiteral("www.morvanesoftware.it");
inline const QString kEmail = QStringLiteral("info@morvanesoftware.it");
inline const QString kOggettoEmail = QStringLiteral("Richiesta informazioni su Brennomar");
inline const QString kCorpoEmail =
    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
inline const QString kCopyright =
    QStringLiteral("Copyright \u00a9 2024 Morvane Software - www.morvanesoftware.it");
} // namespace Produttore
