// What the window tells screen readers, and the "Contraste élevé" option. Nothing here draws
// differently while the option is off.

#include "model/Descriptions.h"
#include "window/TForm1.h"

void TForm1::SetContrasteEleve(bool actif) { ChangerOption(OptionAffichage::ContrasteEleve, actif); }

// The mode adds what it shows of its own (the circuit its current).
VuePanneaux TForm1::Vue() const {
  VuePanneaux vue{CheckBoxCourant.Checked(), CheckBoxPuissance.Checked(), courbesTracees_, curseurTrace_,
                  options_.Puissances};
  ModeActuel().CompleterVue(vue, Etat);
  return vue;
}

// The phasor diagram's description ends with what the mode adds (the circuit its readouts).
std::string TForm1::DescriptionPanneau(const TPaintBox& boite) const {
  if (&boite == &PaintBox1) {
    std::string description = DescriptionOscillogramme(Etat, Vue(), separateur_);
    if (MarqueurAffiche(Courbe::V)) description += " " + PhraseMesure(Mesure(), separateur_);
    return description;
  }
  if (&boite == &PaintBox3) return DescriptionEchelle();
  return DescriptionDiagramme(Etat, Vue(), separateur_) + ModeActuel().SuiteDescriptionDiagramme(Etat, separateur_);
}

std::string TForm1::TexteValeur(const TScrollBar& c) const {
  if (&c == &ScrollBar1) return TexteValeurAmplitude(c.Position());
  if (&c == &ScrollBar4) return TexteValeurInstant(c.Position(), separateur_);
  if (&c == &ScrollBar8) return TexteValeurPulsation(c.Position(), separateur_);
  return TexteValeurPhase(c.Position(), separateur_);
}

// The amplitude slider holds the negated volts; 628 / 100 rad/s make one hertz.
double TForm1::FacteurUnite(const TScrollBar& c) const {
  if (&c == &ScrollBar1) return -1;
  if (&c == &ScrollBar4) return 1.0 / 24;
  if (&c == &ScrollBar8) return 100.0 / 628;
  return 1.0 / 100;
}
