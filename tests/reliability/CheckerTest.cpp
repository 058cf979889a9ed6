// The random test is only as good as its checks: each of these faults, planted in a window that
// was in order, must be reported. And a failure must shrink to the actions that matter.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Reduction.h"
#include "WindowModel.h"
#include "canvas/Colour.h"
#include "window/FenetreSansAffichage.h"

namespace {

// A started window and the model that watches it.
struct FenetreSurveillee {
  FenetreSansAffichage sansAffichage;
  TForm1& f = sansAffichage.Fenetre();
  ModeleFenetre modele{"."};

  FenetreSurveillee() {
    f.TraceGestionnaires = [this](std::string_view nom, int profondeur) { modele.GestionnaireEntre(nom, profondeur); };
    modele.Demarrage();
    sansAffichage.DemarrerCommeLaBoucle();
  }
  void Faire(const Action& a) {
    modele.Prevoir(a);
    Appliquer(f, a);
  }
  std::string Ecarts() const {
    std::string texte;
    for (const std::string& e : modele.Verifier(f)) texte += e + "\n";
    return texte;
  }
};

TEST(Verificateur, ReportsEachPlantedFault) {
  struct Cas {
    const char* faute;
    std::function<void(FenetreSurveillee&)> planter;
    std::string signe;  // a piece of the report
  };
  const std::vector<Cas> cas = {
      {"a box not rewritten", [](FenetreSurveillee& w) { w.f.Edit3_I.SetText("i(t) = ?"); }, "Edit3_I shows"},
      {"a variable out of step with its slider", [](FenetreSurveillee& w) { w.f.Etat.PhaseV = 5; },
       "PhaseV is 5 but ScrollBar2 stands at 0"},
      {"a slider moved without its handler", [](FenetreSurveillee& w) { w.f.ScrollBar8.PositionDeDepart(300); },
       "ScrollBar8 stands at 300, expected 314"},
      {"the animation flag apart from its box", [](FenetreSurveillee& w) { w.f.Etat.AnimationActive = 1; },
       "while CheckBoxAuto is unchecked"},
      {"a stale Dephasage", [](FenetreSurveillee& w) { w.f.Etat.Dephasage = 0; }, "Dephasage is 0"},
      {"a table out of its range", [](FenetreSurveillee& w) { w.f.Etat.TableP[512] = 459; },
       "TableP[512] is 459, outside 42 … 458"},
      {"tables left from an earlier state", [](FenetreSurveillee& w) { w.f.Etat.TableV[7] += 1; },
       "differ from a fresh computation"},
      {"a phasor tip off the panel", [](FenetreSurveillee& w) { w.f.Etat.YPointeI = -1; }, "YPointeI is -1"},
      {"a handler inside itself",
       [](FenetreSurveillee& w) {
         w.modele.GestionnaireEntre("OnTimer", 1);
         w.modele.GestionnaireEntre("OnTimer", 2);
       },
       "OnTimer ran nested inside itself"},
      {"nesting four deep",
       [](FenetreSurveillee& w) {
         int profondeur = 0;
         for (const char* nom : {"Btn_InitClick", "ScrollBar3Change", "CheckBoxCourantClick", "OnPaint"})
           w.modele.GestionnaireEntre(nom, ++profondeur);
       },
       "OnPaint ran at nesting depth 4"},
      {"a handler the event loop should not have run",
       [](FenetreSurveillee& w) { w.modele.GestionnaireEntre("OnTimer", 1); },
       "the event loop ran [ScrollBar3Change, OnTimer], expected [ScrollBar3Change]"},
      // the regional settings changed behind the model's back: the next text has the wrong separator
      {"a box written with another separator",
       [](FenetreSurveillee& w) {
         w.f.SetSeparateurDecimal(",");
         w.Faire({Geste::Glissiere, PhaseV2, 1});
       },
       "Edit1_U shows \"v(t) = 230.Rac(2).sin(314.t+0,01)\", expected \"v(t) = 230.Rac(2).sin(314.t+0.01)\""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.faute);
    FenetreSurveillee w;
    w.Faire({Geste::Glissiere, PhaseI3, 157});  // something to spoil: i shown, a phase shift
    ASSERT_EQ(w.Ecarts(), "");
    c.planter(w);
    const std::string ecarts = w.Ecarts();
    EXPECT_NE(ecarts.find(c.signe), std::string::npos) << ecarts;
  }
}

TEST(Verificateur, FollowsTheSeparatorEachBoxWasWrittenWith) {
  FenetreSurveillee w;
  w.Faire({Geste::Separateur, 0, 0, ","});
  w.Faire({Geste::Glissiere, PhaseV2, -157});  // rewrites Edit1_U and Edit2_Dephasage, not Edit3_I
  EXPECT_EQ(w.f.Edit1_U.Text(), "v(t) = 230.Rac(2).sin(314.t-1,57)");
  EXPECT_EQ(w.f.Edit3_I.Text(), "i(t) = 76.7.Rac(2).sin(314.t+0)");
  EXPECT_EQ(w.Ecarts(), "");
  w.Faire({Geste::Separateur, 0, 0, ""});  // no separator in the settings means "."
  w.Faire({Geste::Glissiere, Amplitude1, -1});
  EXPECT_EQ(w.f.Edit3_I.Text(), "i(t) = 0.3.Rac(2).sin(314.t+0)");
  EXPECT_EQ(w.f.Edit2_Dephasage.Text(), "(-1,57rad) ou (-90°)");
  EXPECT_EQ(w.Ecarts(), "");
}

TEST(Reduction, KeepsOnlyWhatTheFailureNeeds) {
  // fails when a 3 comes before a 7 somewhere
  auto echoue = [](const std::vector<int>& v) {
    bool trois = false;
    for (int x : v) {
      if (x == 3) trois = true;
      if (x == 7 && trois) return true;
    }
    return false;
  };
  EXPECT_EQ(Reduire(std::vector<int>{1, 7, 2, 3, 4, 5, 6, 7, 8, 3, 9}, echoue), (std::vector<int>{3, 7}));
  EXPECT_EQ(Reduire(std::vector<int>{5, 6}, [](const std::vector<int>&) { return true; }), std::vector<int>{});
}

}  // namespace
