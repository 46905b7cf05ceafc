#pragma once

#include <QString>

// The maker of the program, as the start menu, the about and the copyright windows show it.
namespace Produttore
{
inline const QString kNome = QStringLiteral("Nordica Gestionali S.r.l.");
inline const QString kSito = QStringLiteral("https://www.nordicagestionali.it");
inline const QString kSitoBreve = QStringLiteral("www.nordicagestionali.it");
inline const QString kEmail = QStringLiteral("info@nordicagestionali.it");
inline const QString kOggettoEmail = QStringLiteral("Richiesta informazioni su Brennomar");
inline const QString kCorpoEmail =
    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
inline const QString kCopyright =
    QStringLiteral("Copyright \u00a9 2024 Nordica Gestionali S.r.l. - www.nordicagestionali.it");
} // namespace Produttore
