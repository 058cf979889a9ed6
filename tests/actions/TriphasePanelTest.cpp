// The three-phase mode's side panel: a coupling chosen selects the mode, the balance hides the
// phases 2 and 3, a field's value goes to its phase's load, a refused one leaves a message.

#include <gtest/gtest.h>

#include <string>

#include "actions/PanneauTriphase.h"
#include "window/FenetreSansAffichage.h"

namespace {

struct PanneauTri : ::testing::Test {
  FenetreSansAffichage sansAffichage{","};
  TForm1& f = sansAffichage.Fenetre();
  PanneauTriphase panneau{f};
  void SetUp() override { sansAffichage.DemarrerCommeLaBoucle(); }
  std::size_t ligne(const std::string& nom) {
    const auto& l = panneau.Lignes();
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i].nom == nom) return i;
    ADD_FAILURE() << nom;
    return l.size();
  }
  VueCommande vue(const std::string& nom) {
    panneau.Suivre();
    return panneau.Vue(ligne(nom));
  }
};

}  // namespace

TEST_F(PanneauTri, ACouplingSelectsTheModeAndTheBalanceHidesPhasesTwoAndThree) {
  EXPECT_FALSE(panneau.Montre());
  EXPECT_FALSE(panneau.Cocher(ligne("Triphasetriangle"), true).empty());
  EXPECT_TRUE(f.TriphaseActif());
  EXPECT_TRUE(panneau.Montre());
  EXPECT_EQ(f.Triphase().Branchement, Couplage::Triangle);
  EXPECT_TRUE(vue("Triphasetriangle").coche);
  EXPECT_FALSE(vue("ChampR2").visible);  // balanced at start
  panneau.Cocher(ligne("TriphaseEquilibre"), false);
  EXPECT_TRUE(vue("ChampR2").visible);
  for (const LigneCommande& l : panneau.Lignes()) EXPECT_FALSE(l.nomAccessible.empty()) << l.nom;
}

TEST_F(PanneauTri, FieldsSetTheirPhasesLoadOrSayWhy) {
  panneau.Cocher(ligne("Triphaseetoile-neutre"), true);
  panneau.Cocher(ligne("TriphaseEquilibre"), false);
  const std::string dit = panneau.Saisir(ligne("ChampR3"), "47");
  EXPECT_EQ(f.Triphase().Charges[2].R, 47);
  EXPECT_NE(dit.find("phase 3"), std::string::npos) << dit;
  EXPECT_NE(vue("LecturesTriphase").texte.find("déséquilibré"), std::string::npos);
  EXPECT_NE(vue("LecturesTriphase").texte.find("I_N = "), std::string::npos);
  const std::string refus = panneau.Saisir(ligne("ChampL1"), "abc");
  EXPECT_FALSE(refus.empty());
  EXPECT_EQ(vue("MessageTriphase").texte, refus);
  // The last component of a phase stays checked.
  EXPECT_FALSE(vue("TriphaseR1").actif);
  EXPECT_TRUE(panneau.Cocher(ligne("TriphaseR1"), false).empty());
}
