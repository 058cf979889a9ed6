// The about box and the link label to the author's page.

#include <string>

#include "texts/Textes.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

std::string TexteAPropos() { return catalogue::fenetre::TexteAPropos({.adresse = AdressePageAuteur}); }

// Modal: the platform's own loop goes on painting and ticking while the box is open.
void TForm1::proposde1Click() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "proposde1Click");
  plateforme_.MessageBox(TexteAPropos(), catalogue::fenetre::TitreAPropos(), MB_ICONINFORMATION);
}

// Nothing comes back: if the desktop cannot open the page, the window goes on as before.
void TForm1::Label12Click() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "Label12Click");
  plateforme_.OuvrirAdresse(AdressePageAuteur);
}

void TForm1::Label12MouseEnter() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "Label12MouseEnter");
  Label12.SetFontColor(clBlue);
}

void TForm1::Label12MouseLeave() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "Label12MouseLeave");
  Label12.SetFontColor(clRed);
}
