/*
 * Chooses the language to start in and switches the catalogue and Qt's own texts together.
 * LangueDeDepart only returns a code; AppliquerLangue puts one in force and may save it for the
 * next LangueDeDepart. traductionInstallee holds the Qt translator in use, so that the next change
 * can take it out.
 */
#include "Translations.h"

#include <cstdlib>
#include <functional>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

#include "texts/Textes.h"

namespace {

const QString CleLangue = QStringLiteral("langue");

// The user's settings: ~/.config/dephasage/dephasage.conf.
QSettings reglages() { return QSettings(QStringLiteral("dephasage"), QStringLiteral("dephasage")); }

// "de_CH.UTF-8", "pt_BR", "en", "C": the language's code, lower case, without the territory.
std::string codeDe(std::string_view locale) {
  const auto fin = locale.find_first_of("_.@-");
  std::string code(locale.substr(0, fin));
  for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return code;
}

bool connue(std::string_view code) {
  for (const std::string_view l : catalogue::Langues)
    if (l == code) return true;
  return false;
}

QTranslator* traductionInstallee = nullptr;

}  // namespace

std::string LangueDeLEnvironnement(const std::function<std::string(const char*)>& lire) {
  // gettext's order: LANGUAGE (a list, "de:en") where a locale is set, then the locale's own.
  const std::string toutes = lire("LC_ALL"), messages = lire("LC_MESSAGES"), lang = lire("LANG");
  // The first variable that is not empty decides alone: LC_ALL=C hides LANG=de_DE, and LANGUAGE is
  // then skipped as well.
  const std::string locale = !toutes.empty() ? toutes : !messages.empty() ? messages : lang;
  if (locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) {
    const std::string liste = lire("LANGUAGE");
    std::size_t debut = 0;
    while (debut < liste.size()) {
      // The min turns "not found" into the end of the list. For "xx:de", fin is 2, then 5; debut
      // becomes 6 and the loop ends.
      const std::size_t fin = std::min(liste.find(':', debut), liste.size());
      if (const std::string code = codeDe(std::string_view(liste).substr(debut, fin - debut)); connue(code)) return code;
      debut = fin + 1;
    }
  }
  const std::string code = codeDe(locale);
  return connue(code) ? code : std::string();
}

std::string LangueDeDepart() {
  const QString choisie = reglages().value(CleLangue).toString();
  // A saved code the catalogue does not have is passed over, and the environment decides.
  if (connue(choisie.toStdString())) return choisie.toStdString();
  const std::string code = LangueDeLEnvironnement([](const char* nom) {
    const char* valeur = std::getenv(nom);
    // Building a std::string from a null pointer is undefined, so an unset variable becomes an
    // empty one.
    return valeur ? std::string(valeur) : std::string();
  });
  return code.empty() ? std::string("fr") : code;
}

bool AppliquerLangue(std::string_view code, bool retenir) {
  // Comes first, so that a refused code is neither saved nor passed to Qt.
  if (!catalogue::ChoisirLangue(code)) return false;
  const QString nom = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  if (retenir) reglages().setValue(CleLangue, nom);
  // Qt has Portuguese as spoken in Brazil only; its territory comes first in the lookup.
  ChargerTraductionsDuToolkit(QLocale(nom == QStringLiteral("pt") ? QStringLiteral("pt_BR") : nom));
  // Still true when Qt has no translation to load: only the catalogue decides the result.
  return true;
}

QTranslator* ChargerTraductionsDuToolkit(const QLocale& langue) {
  // The old translator goes before the new one is loaded, so a failed load leaves Qt's texts in
  // English, not in the previous language.
  if (traductionInstallee) {
    QCoreApplication::removeTranslator(traductionInstallee);
    delete traductionInstallee;
    traductionInstallee = nullptr;
  }
  auto* traduction = new QTranslator(QCoreApplication::instance());
  // qtbase holds the widgets' texts; the lookup tries fr_FR, then fr.
  if (!traduction->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduction;
    return nullptr;
  }
  QCoreApplication::installTranslator(traduction);
  return traductionInstallee = traduction;
}
