// Changing a display option: the panels are drawn again with it, as a check box's handler does,
// and the front-ends are told so that their menu items and toggles show it. "Initialisation"
// leaves the options as they are: they choose what the window shows, not the setting it shows.

#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

OptionsAffichage TForm1::Options() const {
  OptionsAffichage options = options_;
  options.ContrasteEleve = palette_.ContrasteEleve;
  return options;
}

// "Contraste élevé" changes the colours of every control too, so each is told to show itself
// again; the full redraw erases the whole of each panel in the new face.
void TForm1::ChangerOption(OptionAffichage option, bool active) {
  if (Options().Active(option) == active) return;
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChangerOption");
  if (option == OptionAffichage::ContrasteEleve) {
    palette_.ContrasteEleve = active;
    for (TControl* c : controles_)
      if (c->Vue) c->Vue();
  } else {
    options_.Activer(option, active);
  }
  RedessinComplet();
  if (VueOptions) VueOptions();
}

void TForm1::SetContrasteEleve(bool actif) { ChangerOption(OptionAffichage::ContrasteEleve, actif); }
