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

// A slider whose value a hidden readout holds says it is to be found: the amplitude with v's
// expression, a phase with its expression's phase.
std::string TForm1::TexteValeur(const TScrollBar& glissiere) const {
  const LecturesCachees l = LecturesMasquees();
  const bool cachee = (&glissiere == &ScrollBar1 && l.Contient(LectureCachee::ExpressionV)) ||
                      (&glissiere == &ScrollBar2 && (l.Contient(LectureCachee::PhaseV) || l.Contient(LectureCachee::ExpressionV))) ||
                      (&glissiere == &ScrollBar3 && (l.Contient(LectureCachee::PhaseI) || l.Contient(LectureCachee::ExpressionI))) ||
                      (&glissiere == &ScrollBar8 && (l.Contient(LectureCachee::Frequence) || l.Contient(LectureCachee::Periode)));
  if (cachee) return std::string(catalogue::exercices::LectureCachee());
  return glissiere.TexteValeur ? glissiere.TexteValeur() : std::to_string(glissiere.Position());
}

double TForm1::FacteurUnite(const TScrollBar& glissiere) const { return glissiere.FacteurUnite; }
