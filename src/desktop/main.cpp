// The desktop program: one window, the event loop; only the language chosen is remembered.

#include <cstdio>
#include <string>

#include <QApplication>

#include "DemandeAffichage.h"
#include "FenetreDephasage.h"
#include "Fonts.h"
#include "PlateformeQt.h"
#include "PremiereImage.h"
#include "Translations.h"
#include "texts/Textes.h"

int main(int argc, char** argv) {
  NoterEtapeDemarrage("main");
  // Qt would abort without a display; say so plainly, before it starts.
  if (const auto absence = AbsenceDAffichage(DemandeDepuis(argc, argv))) {
    std::fputs(absence->c_str(), stderr);
    return 1;
  }

  QApplication application(argc, argv);
  NoterEtapeDemarrage("application");
  QApplication::setApplicationName(QStringLiteral("dephasage"));
  // The menu entry's name, so a Wayland desktop matches the window with its entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("org.example.Dephasage"));
  if (!ChargerPolicesDuProgramme()) std::fputs(std::string(catalogue::bureau::PolicesAbsentes()).c_str(), stderr);
  // The language last chosen, else the locale's, else French; the toolkit's dialogs speak it too.
  AppliquerLangue(LangueDeDepart(), false);
  NoterEtapeDemarrage("faces");

  PlateformeQt plateforme;
  FenetreDephasage fenetre(plateforme);
  NoterEtapeDemarrage("window");
  plateforme.SetProprietaire(&fenetre);
  if (PremiereImageDemandee()) QuitterApresPremiereImage(fenetre);

  fenetre.AjusterALEcran();
  fenetre.CentrerSurEcran();
  fenetre.show();
  NoterEtapeDemarrage("shown");
  return application.exec();
}
