#pragma once
// The program's language on the desktop: the catalogue's (texts/Textes.h) and the toolkit's own
// texts (a scroll bar's context menu, the message box's and the file dialog's buttons), which come
// from the translations Qt installs (Debian's qt6-translations-l10n) for that language, whatever
// the locale.
//
// At start the language is the one last chosen in the menu "Langue" (remembered in the user's
// settings), else the first of the locale's (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the
// catalogue has, else French, without a word.

#include <functional>
#include <string>
#include <string_view>

#include <QLocale>
#include <QTranslator>

// The code of the language to start in, from the settings and the environment.
std::string LangueDeDepart();
// The first language of the catalogue that the locale's variables name, or "" for none. `lire`
// gives a variable's value (empty when unset).
std::string LangueDeLEnvironnement(const std::function<std::string(const char*)>& lire);

// Makes `code` the language of the catalogue and of the toolkit's texts; with `retenir`, the
// next start takes it too. False for a code the catalogue lacks (nothing changes).
bool AppliquerLangue(std::string_view code, bool retenir);

// Installs Qt's translation for `langue` in the application in place of the previous one. Null
// where there is none (English, a language Qt does not translate, the package missing): the texts
// stay English.
QTranslator* ChargerTraductionsDuToolkit(const QLocale& langue);
