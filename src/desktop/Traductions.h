#pragma once
// The toolkit's own texts (a scroll bar's context menu, the message box's buttons) in the
// desktop's language, from the translations Qt installs (Debian's qt6-translations-l10n).

#include <QLocale>

// Installs Qt's translation for `langue` in the application. False where there is none (English,
// or a language Qt does not translate, or the package missing): the texts then stay English.
bool ChargerTraductionsDuToolkit(const QLocale& langue);
