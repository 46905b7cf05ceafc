#pragma once

#include <QStringList>

// The 112 two-letter province codes offered by the province combos, in alphabetical order
// ("EE" for abroad among them). A combo's text is not restricted to this list.
const QStringList &ElencoProvince();
