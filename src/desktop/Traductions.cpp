#include "Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool ChargerTraductionsDuToolkit(const QLocale& langue) {
  auto* traduction = new QTranslator(QCoreApplication::instance());
  // qtbase holds the widgets' texts; the lookup tries fr_FR, then fr.
  if (!traduction->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduction;
    return false;
  }
  return QCoreApplication::installTranslator(traduction);
}
