#pragma once
// The toolkit's own texts (a scroll bar's context menu, the message box's and the file dialog's
// buttons) in the program's language, from the translations Qt installs (Debian's
// qt6-translations-l10n).

#include <QLocale>
#include <QTranslator>

// Installs Qt's translation for `langue` in the application, which owns it. Null where there is
// none (English, a language Qt does not translate, the package missing): the texts stay English.
QTranslator* ChargerTraductionsDuToolkit(const QLocale& langue);

// The language of the catalogue's texts, which the toolkit's texts follow whatever the locale.
inline const QLocale LangueDuProgramme{QLocale::French, QLocale::France};
