// The desktop program: one window, the event loop, nothing read or saved.

#include <QApplication>

#include "FenetreDephasage.h"
#include "PlateformeQt.h"
#include "PremiereImage.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("dephasage"));
  // The menu entry's name, so a Wayland desktop matches the window with its entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.Dephasage"));

  PlateformeQt plateforme;
  FenetreDephasage fenetre(plateforme);
  plateforme.SetProprietaire(&fenetre);
  if (PremiereImageDemandee()) QuitterApresPremiereImage(fenetre);

  fenetre.CentrerSurEcran();
  fenetre.show();
  return application.exec();
}
