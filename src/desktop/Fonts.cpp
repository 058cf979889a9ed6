/*
 * Tries both faces even if the first fails: the registration stands left of the &&.
 */
#include "Fonts.h"

#include <QFontDatabase>

bool ChargerPolicesDuProgramme() {
  bool toutes = true;
  for (const char* fichier : {":/fonts/DephasageSans-Regular.ttf", ":/fonts/DephasageSans-Bold.ttf"}) {
    toutes = QFontDatabase::addApplicationFont(QString::fromLatin1(fichier)) >= 0 && toutes;
  }
  return toutes;
}
