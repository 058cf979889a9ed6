// The layers with the circuit R, L, C on: a change of the circuit that leaves the phases, the
// amplitude and the pulsation as they were (R alone keeps φ = 0 whatever its value) must still
// redraw what it changes, the current's curve at I / k, the legends' "÷ k", the diagram's circles
// and the powers. Each case keeps its layers first (an animation redraws the same picture at every
// tick), then changes one thing, and the window must show what its twin redrawing from scratch
// shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FromScratchTwin.h"
#include "window/FenetreSansAffichage.h"

namespace {

using Geste = std::function<void(TForm1&)>;

void changerCircuit(TForm1& f, const std::function<void(EtatCircuit&)>& changer) {
  EtatCircuit c = f.Circuit();
  changer(c);
  f.ChangerCircuit(c);
}

Geste circuit(std::function<void(EtatCircuit&)> changer) {
  return [changer](TForm1& f) { changerCircuit(f, changer); };
}

struct CasCalques {
  const char* nom;
  Geste avant, changement;
};

void seriesR(EtatCircuit& c) {
  c.ChangerMode(ModeCircuit::Serie);
  c.AvecL = c.AvecC = false;
}

}  // namespace

TEST(CircuitLayers, EveryChangeOfTheCircuitRedrawsWhatItChanges) {
  const std::vector<CasCalques> cas = {
      {"R alone, its value: the current and k change, φ stays 0", circuit(seriesR),
       circuit([](EtatCircuit& c) { c.R = 4700; })},
      {"R alone, a value within the same k", circuit([](EtatCircuit& c) { seriesR(c), c.R = 1000; }),
       circuit([](EtatCircuit& c) { c.R = 1200; })},
      {"R alone with the powers: their texts and mean line",
       [](TForm1& f) {
         changerCircuit(f, seriesR);
         f.ChangerOption(OptionAffichage::Puissances, true);
         f.CheckBoxPuissance.SetChecked(true);
       },
       circuit([](EtatCircuit& c) { c.R = 330; })},
      {"R alone, series to parallel: the same current, the chain in mA", circuit(seriesR),
       circuit([](EtatCircuit& c) { c.ChangerMode(ModeCircuit::Parallele); })},
      {"parallel R, L, C near resonance, C: the diagram's scale",
       circuit([](EtatCircuit& c) { c.ChangerMode(ModeCircuit::Parallele), c.R = 100, c.L = 0.47, c.C = 10e-6; }),
       circuit([](EtatCircuit& c) { c.C = 22e-6; })},
      {"series L and C into a short circuit at 250 rad/s",
       [](TForm1& f) {
         f.ScrollBar8.SetPosition(250);
         changerCircuit(
             f, [](EtatCircuit& c) { c.ChangerMode(ModeCircuit::Serie), c.AvecR = false, c.L = 1, c.C = 15e-6; });
       },
       circuit([](EtatCircuit& c) { c.C = 16e-6; })},
      {"the circuit off again", circuit(seriesR), circuit([](EtatCircuit& c) { c.ChangerMode(ModeCircuit::Eteint); })},
      {"the circuit on over kept layers of the original", [](TForm1&) {},
       circuit([](EtatCircuit& c) { c.ChangerMode(ModeCircuit::Serie); })},
  };
  for (const CasCalques& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreSansAffichage fenetre, jumeau;
    jumeau.Fenetre().ReutiliserCalques = false;
    const auto tous = [&](const Geste& g) {
      g(fenetre.Fenetre());
      g(jumeau.Fenetre());
      const auto ecarts = EcartsAvecLeJumeau(fenetre.Fenetre(), jumeau.Fenetre());
      std::string texte;
      for (const std::string& e : ecarts) texte += "\n  " + e;
      return texte;
    };
    fenetre.DemarrerCommeLaBoucle();
    jumeau.DemarrerCommeLaBoucle();
    ASSERT_EQ(tous([&](TForm1& f) {
                c.avant(f);
                f.CheckBoxCourant.SetChecked(true);
                f.CheckBoxAuto.SetChecked(true);
                for (int k = 0; k < 8; ++k) f.Timer1.Tick();  // the same picture, kept by then
              }),
              "");
    EXPECT_EQ(tous(c.changement), "");
    EXPECT_EQ(tous([](TForm1& f) { f.Timer1.Tick(); }), "");
  }
}
