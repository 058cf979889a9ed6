// What the window tells screen readers: what the panels show besides the state, each paint box's
// description and each slider's value, which the controls carry as the layout gave them.

#include "model/Descriptions.h"
#include "window/TForm1.h"

// The mode adds what it shows of its own (the circuit its current).
VuePanneaux TForm1::Vue() const {
  VuePanneaux vue{CheckBoxCourant.Checked(), CheckBoxPuissance.Checked(), CourbesTracees(), CurseurTrace(), options_.Puissances};
  ModeActuel().CompleterVue(vue, Etat);
  return vue;
}

std::string TForm1::DescriptionPanneau(const TPaintBox& boite) const {
  return boite.Description ? boite.Description() : std::string();
}

std::string TForm1::TexteValeur(const TScrollBar& glissiere) const {
  return glissiere.TexteValeur ? glissiere.TexteValeur() : std::to_string(glissiere.Position());
}

double TForm1::FacteurUnite(const TScrollBar& glissiere) const { return glissiere.FacteurUnite; }
