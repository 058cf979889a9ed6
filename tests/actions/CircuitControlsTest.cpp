// The circuit panel's rows, which the desktop and the page build their widgets from: what each
// row shows, what a change on it does and says, and the rule that a field's text refused gives
// way to the circuit's value once its message is gone.

#include <gtest/gtest.h>

#include <string>

#include "actions/CommandesCircuit.h"
#include "controls/SurfaceDessin.h"
#include "panels/ResonanceCurve.h"
#include "model/E12Series.h"
#include "model/SiPrefixes.h"
#include "window/FenetreSansAffichage.h"

namespace {

std::size_t ligne(const std::string& nom) {
  const auto& l = CommandesCircuit::LignesCircuit();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].nom == nom) return i;
  ADD_FAILURE() << nom;
  return l.size();
}

struct Panneau : ::testing::Test {
  FenetreSansAffichage sansAffichage{","};
  TForm1& f = sansAffichage.Fenetre();
  CommandesCircuit commandes{f};
  void SetUp() override {
    sansAffichage.DemarrerCommeLaBoucle();
    EtatCircuit c = f.Circuit();
    c.ChangerMode(ModeCircuit::Serie);
    f.ChangerCircuit(c);
    commandes.Suivre();
  }
  VueCommande vue(const char* nom) { return commandes.Vue(ligne(nom)); }
};

// Every row has a name a screen reader says; units are read as themselves; the sliders span the
// E12 steps of their range.
TEST(LignesCircuit, NamesUnitsAndRanges) {
  for (const LigneCommande& l : CommandesCircuit::LignesCircuit()) EXPECT_FALSE(l.nomAccessible.empty()) << l.nom;
  EXPECT_EQ(CommandesCircuit::LignesCircuit()[ligne("UniteR")].nomAccessible, "Ω");
  EXPECT_EQ(CommandesCircuit::LignesCircuit()[ligne("GlissiereR")].positions, 49);
  EXPECT_EQ(CommandesCircuit::LignesCircuit()[ligne("ChampC")].nomAccessible, "Capacité C en F");
  EXPECT_EQ(LectureParlee("U_R = 12.5 V"), "U R = 12.5 V");
}

TEST_F(Panneau, SlidersSayTheirValueInUnitsAndEachChangeIsAnnounced) {
  EXPECT_EQ(vue("GlissiereC").texteValeur, "10µF");
  const std::string dit = commandes.Glisser(ligne("GlissiereR"), vue("GlissiereR").position + 1);
  EXPECT_EQ(f.Circuit().R, 82);
  EXPECT_EQ(dit.rfind("Résistance R : 82Ω ; ", 0), 0u) << dit;
  EXPECT_NE(dit.find("U L = "), std::string::npos) << dit;
  EXPECT_EQ(dit.find('_'), std::string::npos) << dit;
  EXPECT_EQ(commandes.Glisser(ligne("GlissiereR"), 49), "");  // beyond the range: nothing
  EXPECT_EQ(commandes.Cocher(ligne("CircuitParallele"), true).rfind("Montage en parallèle", 0), 0u);
  EXPECT_EQ(f.Circuit().Branchement, Montage::Parallele);
  EXPECT_EQ(commandes.Cocher(ligne("CircuitParallele"), true), "");  // already so
  EXPECT_EQ(vue("LecturesCircuit").texteValeur.find('_'), std::string::npos);
}

// The coil's resistance: its caption where the others have a box, 0 then the E12 series from 1 Ω
// to 1 kΩ, in the circuit with the coil only, and U_r in the readouts once it is above 0.
TEST_F(Panneau, TheCoilsResistance) {
  const auto& lignes = CommandesCircuit::LignesCircuit();
  EXPECT_EQ(lignes[ligne("LegendeRBobine")].legende, "r (bobine)");
  EXPECT_EQ(lignes[ligne("GlissiereRBobine")].positions, 38);
  EXPECT_EQ(lignes[ligne("ChampRBobine")].nomAccessible, "Résistance de la bobine r en Ω");
  EXPECT_EQ(vue("GlissiereRBobine").position, 0);
  EXPECT_EQ(vue("ChampRBobine").texte, "0");
  EXPECT_EQ(vue("LecturesCircuit").texte.find("U_r"), std::string::npos);
  const std::string dit = commandes.Glisser(ligne("GlissiereRBobine"), 1);
  EXPECT_EQ(f.Circuit().RBobine, 1);
  EXPECT_EQ(dit.rfind("Résistance de la bobine r : 1Ω ; ", 0), 0u) << dit;
  EXPECT_NE(dit.find("U r = "), std::string::npos) << dit;
  EXPECT_EQ(commandes.Saisir(ligne("ChampRBobine"), "22,5").rfind("Résistance de la bobine r : 22,5Ω", 0), 0u);
  EXPECT_EQ(vue("GlissiereRBobine").position, 1 + 12 + 4);  // 22 Ω, the nearest
  EXPECT_EQ(commandes.Saisir(ligne("ChampRBobine"), "1,5k").rfind("r : « 1,5k »", 0), 0u);
  commandes.Glisser(ligne("GlissiereRBobine"), 37);
  EXPECT_EQ(f.Circuit().RBobine, 1000);
  // Without the coil its resistance is kept for its return, and out of the circuit.
  commandes.Cocher(ligne("CircuitL"), false);
  EXPECT_EQ(f.Circuit().RBobine, 1000);
  EXPECT_EQ(vue("LecturesCircuit").texte.find("U_r"), std::string::npos);
}

// The compensation: its wiring, its target's slider (0,80 … 1,00) and field shown in it only, and
// the button that puts in the capacitor the target needs: the exact value in C's field, C's slider
// at the nearest E12 value, cos φ₂ at the target.
TEST_F(Panneau, TheCompensationsTargetAndButton) {
  EXPECT_FALSE(vue("GlissiereFacteur").visible);
  EXPECT_FALSE(vue("BoutonCapacite").visible);
  EXPECT_EQ(commandes.Cocher(ligne("CircuitCompensation"), true).rfind("Montage charge R-L et condensateur", 0), 0u);
  EXPECT_EQ(f.Circuit().Mode(), ModeCircuit::Compensation);
  EXPECT_TRUE(vue("CircuitCompensation").coche);
  EXPECT_FALSE(vue("CircuitSerie").coche);
  EXPECT_TRUE(vue("GlissiereFacteur").visible);
  EXPECT_EQ(CommandesCircuit::LignesCircuit()[ligne("GlissiereFacteur")].positions, 21);
  EXPECT_EQ(vue("GlissiereFacteur").position, 13);
  EXPECT_EQ(vue("ChampFacteur").texte, "0,93");
  EXPECT_EQ(commandes.Glisser(ligne("GlissiereFacteur"), 15).rfind("Facteur de puissance visé cos φ₂ : 0,95", 0), 0u);
  EXPECT_EQ(f.Circuit().FacteurCible, 0.95);
  EXPECT_EQ(commandes.Saisir(ligne("ChampFacteur"), "0,7").rfind("cos φ₂ : « 0,7 » n'est pas un facteur de puissance de 0,80 à 1,00", 0), 0u);
  commandes.Saisir(ligne("ChampFacteur"), "0.93");
  EXPECT_EQ(f.Circuit().FacteurCible, 0.93);
  EXPECT_EQ(vue("ChampFacteur").texte, "0,93");

  // The classic load: 19,044 Ω and 80,87 mH at 230 V and 314 rad/s.
  EtatCircuit c = f.Circuit();
  c.R = 19.044, c.L = 25.392 / 314;
  f.ChangerCircuit(c);
  f.ScrollBar1.SetPosition(-230);
  commandes.Suivre();
  ASSERT_TRUE(vue("BoutonCapacite").actif);
  const unsigned avant = vue("ChampC").reecriture;
  EXPECT_EQ(commandes.Presser(ligne("BoutonCapacite")).rfind("Capacité C : 56,4", 0), 0u);
  commandes.Suivre();
  EXPECT_NEAR(f.Circuit().C, 56.476e-6, 0.001e-6);
  EXPECT_NE(vue("ChampC").reecriture, avant);
  EXPECT_EQ(vue("ChampC").texte, ValeurSIEnTexte(f.Circuit().C, ","));
  EXPECT_EQ(vue("GlissiereC").texteValeur, vue("ChampC").texte + "F");
  EXPECT_EQ(ValeurE12(PlageCapacite, vue("GlissiereC").position), 56e-6);
  EXPECT_NE(vue("LecturesCircuit").texte.find("cos φ₂ = 0,930"), std::string::npos) << vue("LecturesCircuit").texte;
  EXPECT_EQ(commandes.Presser(ligne("BoutonCapacite")), "");  // already so
  // The power triangle: shown in this wiring, drawn again when its powers change, described.
  const VueCommande triangle = vue("TrianglePuissances");
  EXPECT_TRUE(triangle.visible);
  EXPECT_EQ(triangle.texteValeur.rfind("Triangle des puissances à l'échelle : P = 1000,0 W, Q₁ = 1333,", 0), 0u)
      << triangle.texteValeur;
  EXPECT_NE(triangle.texteValeur.find("10 px : 200 W, var, VA"), std::string::npos) << triangle.texteValeur;
  // A target the capacitor's range cannot reach disables the button.
  c = f.Circuit();
  c.R = 10, c.L = 10e-3;
  f.ChangerCircuit(c);
  EXPECT_FALSE(vue("BoutonCapacite").actif);
  EXPECT_EQ(commandes.Presser(ligne("BoutonCapacite")), "");
  commandes.Suivre();
  EXPECT_NE(vue("TrianglePuissances").reecriture, triangle.reecriture);
  commandes.Cocher(ligne("CircuitSerie"), true);
  EXPECT_FALSE(vue("TrianglePuissances").visible);
}

// The last component checked stays so, and its box says it cannot be unchecked.
TEST_F(Panneau, TheLastComponentStaysChecked) {
  EXPECT_EQ(commandes.Cocher(ligne("CircuitR"), false).rfind("Résistance R absente", 0), 0u);
  commandes.Cocher(ligne("CircuitL"), false);
  EXPECT_FALSE(vue("CircuitC").actif);
  EXPECT_TRUE(vue("CircuitR").actif);
  EXPECT_EQ(commandes.Cocher(ligne("CircuitC"), false), "");
  EXPECT_TRUE(f.Circuit().AvecC);
}

// A refused text stays while its message shows (and is what is announced); when the message goes,
// by another change or another refusal, the field is to be written again with the circuit's value.
TEST_F(Panneau, ARefusedTextGivesWayWhenItsMessageGoes) {
  const unsigned avant = vue("ChampL").reecriture;
  const std::string dit = commandes.Saisir(ligne("ChampL"), "68");
  EXPECT_EQ(dit, vue("MessageCircuit").texte);
  EXPECT_EQ(dit.rfind("L : « 68 »", 0), 0u) << dit;
  EXPECT_EQ(vue("ChampL").reecriture, avant);
  EXPECT_EQ(f.Circuit().L, 1);

  commandes.Glisser(ligne("GlissiereR"), 0);
  EXPECT_EQ(vue("MessageCircuit").texte, "");
  EXPECT_NE(vue("ChampL").reecriture, avant);
  EXPECT_EQ(vue("ChampL").texte, "1");

  const unsigned c = vue("ChampC").reecriture;
  commandes.Saisir(ligne("ChampC"), "1kk");
  commandes.Saisir(ligne("ChampR"), "5");
  EXPECT_NE(vue("ChampC").reecriture, c);  // its message gave way to R's
  const unsigned r = vue("ChampR").reecriture;
  EXPECT_EQ(commandes.Saisir(ligne("ChampR"), "4,7k").rfind("Résistance R : 4,7kΩ", 0), 0u);
  EXPECT_NE(vue("ChampR").reecriture, r);
  EXPECT_EQ(f.Circuit().R, 4700);
}

// The fields are written with the window's separator: when it changes (the desktop reads the
// locale's after the panel is built), every field is written again.
TEST(LignesCircuit, FieldsFollowTheWindowsSeparator) {
  FenetreSansAffichage sansAffichage{"."};
  TForm1& f = sansAffichage.Fenetre();
  EtatCircuit c = f.Circuit();
  c.L = 4.7;
  f.ChangerCircuit(c);
  CommandesCircuit commandes{f};
  const unsigned avant = commandes.Vue(ligne("ChampL")).reecriture;
  f.SetSeparateurDecimal(",");
  commandes.Suivre();
  EXPECT_NE(commandes.Vue(ligne("ChampL")).reecriture, avant);
  EXPECT_EQ(commandes.Vue(ligne("ChampL")).texte, "4,7");
  const unsigned apres = commandes.Vue(ligne("ChampL")).reecriture;
  commandes.Suivre();
  EXPECT_EQ(commandes.Vue(ligne("ChampL")).reecriture, apres);  // nothing changed: left alone
}

}  // namespace

namespace {

// The resonance curve's drawing as DessinsPanneau asks for it, and as it is drawn from nothing.
Raster dessinerCourbe(const CommandesCircuit& commandes, const Palette& palette) {
  SurfaceDessin surface(LargeurCourbeResonance, HauteurCourbeResonance, palette);
  commandes.Dessiner(ligne("CourbeResonance"), surface.Canvas);
  return surface.raster();
}
Raster courbeNeuve(const TForm1& f, const Palette& palette) {
  SurfaceDessin surface(LargeurCourbeResonance, HauteurCourbeResonance, palette);
  TracerCourbeResonance(surface.Canvas, EntreesDeLaCourbe(f));
  return surface.raster();
}

// Hidden until the option is on, in series and in parallel only; drawn again at every step of
// the pulsation, over its kept background, as it would be drawn from nothing; described.
TEST_F(Panneau, TheResonanceCurveFollowsTheOptionThePulsationAndTheComponents) {
  EXPECT_FALSE(vue("CourbeResonance").visible);
  f.ChangerOption(OptionAffichage::CourbeResonance, true);
  commandes.Suivre();
  const VueCommande v = vue("CourbeResonance");
  EXPECT_TRUE(v.visible);
  EXPECT_EQ(v.texteValeur.rfind("Courbe de résonance, I en fonction de f de 16,78 à 151,0 Hz en échelle logarithmique, "
                                "plage du curseur de 34,06 à 65,89 Hz : f 0 = 50,33 Hz, I 0 = ",
                                0),
            0u)
      << v.texteValeur;
  EXPECT_NE(v.texteValeur.find("Q = f 0/(f 2−f 1) = 4,650 ; formule 4,650"), std::string::npos) << v.texteValeur;
  const Palette palette;
  Palette contraste;
  contraste.ContrasteEleve = true;
  EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette));
  for (const int pas : {1, 2, -40}) {
    f.ScrollBar8.SetPosition(f.ScrollBar8.Position() + pas);
    commandes.Suivre();
    EXPECT_NE(vue("CourbeResonance").reecriture, v.reecriture);
    EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette)) << pas;
  }
  EXPECT_EQ(dessinerCourbe(commandes, contraste), courbeNeuve(f, contraste));
  EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette));
  commandes.Glisser(ligne("GlissiereC"), vue("GlissiereC").position - 3);
  commandes.Suivre();
  EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette));
  f.ScrollBar1.SetPosition(f.ScrollBar1.Position() + 10);  // the voltage: the scale changes
  commandes.Suivre();
  EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette));
  commandes.Cocher(ligne("CircuitParallele"), true);
  commandes.Suivre();
  EXPECT_TRUE(vue("CourbeResonance").visible);
  EXPECT_EQ(dessinerCourbe(commandes, palette), courbeNeuve(f, palette));
  // An exercise that hides the circuit's readouts hides the curve, whose peak would answer it.
  f.CacherLectures(OrigineMasque::Exercice, {LectureCachee::Circuit});
  commandes.Suivre();
  EXPECT_FALSE(vue("CourbeResonance").visible);
  f.CacherLectures(OrigineMasque::Exercice, {});
  commandes.Suivre();
  EXPECT_TRUE(vue("CourbeResonance").visible);
  commandes.Cocher(ligne("CircuitCompensation"), true);
  EXPECT_FALSE(vue("CourbeResonance").visible);
}

}  // namespace

// In the panel's drawing areas, the curve is drawn over its last picture, not wiped first: after
// every step, change of the components and of the contrast, the area holds what drawing it from
// nothing gives.
TEST_F(Panneau, TheResonanceCurveDrawnOverItsLastPictureIsTheSameAsAnew) {
  f.ChangerOption(OptionAffichage::CourbeResonance, true);
  Palette palette;
  PanneauCircuit panneau(f);
  DessinsPanneau dessins(panneau, palette);
  const std::size_t i = ligne("CourbeResonance");
  const auto memeQueNeuve = [&](const char* cas) {
    panneau.Suivre();
    dessins.Actualiser();
    EXPECT_EQ(dessins.Surface(i)->raster(), courbeNeuve(f, palette)) << cas;
  };
  memeQueNeuve("start");
  for (const int position : {315, 316, 214, 414, 300}) {
    f.ScrollBar8.SetPosition(position);
    memeQueNeuve("pulsation");
  }
  commandes.Glisser(ligne("GlissiereR"), vue("GlissiereR").position + 4);
  memeQueNeuve("R");
  f.ScrollBar8.SetPosition(320);
  memeQueNeuve("pulsation after R");
  palette.ContrasteEleve = true;
  memeQueNeuve("contrast");
  f.ScrollBar8.SetPosition(330);
  memeQueNeuve("pulsation in contrast");
}
