// The desktop program: one window, the event loop, nothing read or saved.

#include <QApplication>

#include "FenetreDephasage.h"
#include "PlateformeQt.h"
#include "PremiereImage.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dephasage"));
  QApplication::setDesktopFileName(QStringLiteral("dephasage"));

  PlateformeQt plateforme;
  FenetreDephasage fenetre(plateforme);
  plateforme.SetProprietaire(&fenetre);
  if (PremiereImageDemandee()) QuitterApresPremiereImage(fenetre);

  fenetre.CentrerSurEcran();
  fenetre.show();
  return application.exec();
}
