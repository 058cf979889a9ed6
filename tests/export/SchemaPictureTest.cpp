// The circuit's schematic in the window's picture: at the right of Panel1 while the circuit and
// the option are on, its arrows in the colours the phasor panel draws their phasors in (high
// contrast too); with the circuit off, or the option off, Panel1 alone, byte for byte.

#include <gtest/gtest.h>

#include <set>

#include "actions/ApplyAction.h"
#include "actions/PanneauxFenetre.h"
#include "export/PanelPicture.h"
#include "panels/CircuitChain.h"
#include "panels/SchemaDessin.h"
#include "window/FenetreSansAffichage.h"
#include "window/SchemaFenetre.h"

namespace {

bool memes(const Raster& a, const Raster& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  return std::equal(a.data(), a.data() + static_cast<std::size_t>(a.Width()) * a.Height(), b.data());
}

Raster image(TForm1& f, const Palette& p) { return ImageFenetre(f, p, PanneauxDeLaFenetre(f)); }

void circuit(TForm1& f, Montage m) {
  EtatCircuit c = f.Circuit();
  c.ChangerMode(m == Montage::Serie ? ModeCircuit::Serie : ModeCircuit::Parallele);
  f.ChangerCircuit(c);
}

}  // namespace

TEST(SchemaPicture, OffTheCircuitOrTheOptionThePicturesArePanel1Alone) {
  FenetreSansAffichage s{","};
  s.DemarrerCommeLaBoucle();
  TForm1& f = s.Fenetre();
  ASSERT_TRUE(f.Options().Schema);  // on at start, with nothing to show
  EXPECT_TRUE(memes(image(f, s.Couleurs()), ImagePanel1(f, s.Couleurs())));
  f.ChangerOption(OptionAffichage::Schema, false);
  EXPECT_TRUE(memes(image(f, s.Couleurs()), ImagePanel1(f, s.Couleurs())));
  circuit(f, Montage::Serie);
  EXPECT_TRUE(memes(image(f, s.Couleurs()), ImagePanel1(f, s.Couleurs())));
  f.ChangerOption(OptionAffichage::Schema, true);
  EXPECT_EQ(image(f, s.Couleurs()).Width(), Panel1Largeur + LargeurSchema + 2 * MargeDessins);
}

// Where the picture puts the schematic, it holds what the schematic's drawing gives for the
// window as it stands; each arrow's colour is one the phasor panel holds, the colour of its
// phasor (v for u(t), i for i, the component's for its own).
TEST(SchemaPicture, ArrowsInTheColoursOfTheirPhasorsOnThePanels) {
  for (const bool contraste : {false, true})
    for (const Montage m : {Montage::Serie, Montage::Parallele}) {
      FenetreSansAffichage s{","};
      s.DemarrerCommeLaBoucle();
      TForm1& f = s.Fenetre();
      f.ChangerOption(OptionAffichage::ContrasteEleve, contraste);
      AppliquerAction(f, Cocher{Case::Courant, true});
      circuit(f, m);
      const Raster img = image(f, s.Couleurs());
      const Schema schema = DisposerSchema(EntreesDuSchema(f));
      Raster seul(LargeurSchema, HauteurSchema);
      TCanvas canvas(seul, s.Couleurs());
      DessinerSchema(canvas, schema);
      const int x0 = Panel1Largeur + MargeDessins, y0 = MargeDessins;
      for (int y = 0; y < HauteurSchema; ++y)
        for (int x = 0; x < LargeurSchema; ++x) ASSERT_EQ(img.at(x0 + x, y0 + y), seul.at(x, y)) << x << "," << y;

      std::set<Pixel> phaseurs;
      const Raster& diagramme = f.PaintBox2.Boite.raster();
      for (int y = 0; y < diagramme.Height(); ++y)
        for (int x = 0; x < diagramme.Width(); ++x) phaseurs.insert(diagramme.at(x, y));
      for (const Fleche& a : schema.fleches) {
        const Pixel p = img.at(x0 + a.tete.x, y0 + a.tete.y);
        const TColor phaseur = !a.composant ? (a.genre == GenreFleche::Courant ? clRed : clBlue) : CouleurComposant(*a.composant);
        EXPECT_EQ(p, PixelDe(s.Couleurs().Resoudre(phaseur))) << a.nom << (contraste ? " high contrast" : "");
        EXPECT_TRUE(phaseurs.count(p)) << a.nom << ": its colour is on no phasor" << (contraste ? " (high contrast)" : "");
      }
    }
}

// The schematic follows every change at once: a component unchecked, a value, the wiring.
TEST(SchemaPicture, FollowsEveryChange) {
  FenetreSansAffichage s{"."};
  s.DemarrerCommeLaBoucle();
  TForm1& f = s.Fenetre();
  circuit(f, Montage::Serie);
  const std::string avant = DescriptionSchema(EntreesDuSchema(f));
  EtatCircuit c = f.Circuit();
  c.AvecC = false;
  c.R = 470;
  f.ChangerCircuit(c);
  const std::string apres = DescriptionSchema(EntreesDuSchema(f));
  EXPECT_NE(avant, apres);
  EXPECT_EQ(apres, "Circuit série : source 230 V, 50 Hz, R = 470 Ω, L = 1 H ; courant i, tensions U_R, U_L");
  const Raster img = image(f, s.Couleurs());
  Raster seul(LargeurSchema, HauteurSchema);
  TCanvas canvas(seul, s.Couleurs());
  DessinerSchema(canvas, DisposerSchema(EntreesDuSchema(f)));
  for (int y = 0; y < HauteurSchema; ++y)
    for (int x = 0; x < LargeurSchema; ++x)
      ASSERT_EQ(img.at(Panel1Largeur + MargeDessins + x, MargeDessins + y), seul.at(x, y)) << x << "," << y;
}
