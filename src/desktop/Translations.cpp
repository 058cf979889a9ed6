#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QTranslator* ChargerTraductionsDuToolkit(const QLocale& langue) {
  auto* traduction = new QTranslator(QCoreApplication::instance());
  // qtbase holds the widgets' texts; the lookup tries fr_FR, then fr.
  if (!traduction->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduction;
    return nullptr;
  }
  QCoreApplication::installTranslator(traduction);
  return traduction;
}
