// The handlers of the sliders, check boxes and buttons: which handlers each one sets off, in what
// order and how deeply nested, and how many full redraws it costs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "WindowFixture.h"

namespace {

using ::testing::ElementsAre;

// Tests put the window in a state first and call Enregistrer() just before the action, so that
// neither the handlers nor the redraws of the preparation are counted.
class HandlersTest : public FenetreTest {
protected:
  void SetUp() override { Demarrer(); }

  // Every slider away from its start, all three boxes checked, the animation on.
  void Occuper() {
    f.ScrollBar1.SetPosition(-100);
    f.ScrollBar2.SetPosition(50);
    // Leaving 0 also checks "courant i(t)" through the slider's handler, which is why that box is
    // not set explicitly here.
    f.ScrollBar3.SetPosition(-20);
    f.ScrollBar4.SetPosition(90);
    f.ScrollBar8.SetPosition(400);
    f.CheckBoxPuissance.SetChecked(true);
    f.CheckBoxAuto.SetChecked(true);
  }

  // Checks the controls as well as the state and texts derived from them, since a slider put back
  // without its handler would leave the two apart.
  void ExpectStartValues() {
    EXPECT_EQ(f.ScrollBar1.Position(), -230);
    EXPECT_EQ(f.ScrollBar2.Position(), 0);
    EXPECT_EQ(f.ScrollBar3.Position(), 0);
    EXPECT_EQ(f.ScrollBar4.Position(), 0);
    EXPECT_EQ(f.ScrollBar8.Position(), 314);
    EXPECT_FALSE(f.CheckBoxPuissance.Checked());
    EXPECT_FALSE(f.CheckBoxCourant.Checked());
    EXPECT_FALSE(f.CheckBoxAuto.Checked());
    ExpectEtatEtTextesDeDepart();
  }
};

// The current is already checked here, so neither the phase of i nor the power has to check it,
// and every nested handler stays at depth 2.
TEST_F(HandlersTest, InitialisationFromABusyStateRunsEveryHandlerOnce) {
  Occuper();
  Enregistrer();
  f.Btn_Init.Click();

  // Each Appel holds the handler's name, its depth and the full redraws already done when it was
  // entered. Seven are done when CheckBoxAutoClick begins and the total is eight: the last is the
  // button's own, and the automatic box adds none.
  EXPECT_THAT(appels, ElementsAre(Appel{"Btn_InitClick", 1, 0}, Appel{"ScrollBar1Change", 2, 0},
                                  Appel{"ScrollBar2Change", 2, 1}, Appel{"ScrollBar3Change", 2, 2},
                                  Appel{"ScrollBar4Change", 2, 3}, Appel{"ScrollBar8Change", 2, 4},
                                  Appel{"CheckBoxPuissanceClick", 2, 5}, Appel{"CheckBoxCourantClick", 2, 6},
                                  Appel{"CheckBoxAutoClick", 2, 7}));
  EXPECT_EQ(Redessins(), 8);
  ExpectStartValues();
}

// The deepest chains: the phase of i comes back to 0 while "courant i(t)" is off, so its handler
// checks it; or "puissance p(t)" is unchecked while the current is off, which checks it too.
TEST_F(HandlersTest, InitialisationNestsThreeDeepThroughThePhaseOfI) {
  f.ScrollBar3.SetPosition(-20);
  // Must come after the slider's move, which checks the box; in the other order the current would
  // be on and the third level would not be reached.
  f.CheckBoxCourant.SetChecked(false);
  Enregistrer();
  f.Btn_Init.Click();

  // CheckBoxCourantClick runs twice: at depth 3 when the phase handler checks the box, then at
  // depth 2 when Initialisation unchecks it. By then the nested call and the phase handler have
  // each redrawn, hence the 2; this second run and the button bring the total to 4.
  EXPECT_THAT(appels, ElementsAre(Appel{"Btn_InitClick", 1, 0}, Appel{"ScrollBar3Change", 2, 0},
                                  Appel{"CheckBoxCourantClick", 3, 0}, Appel{"CheckBoxCourantClick", 2, 2}));
  EXPECT_EQ(Redessins(), 4);
  EXPECT_EQ(f.ProfondeurMaximale(), 3);
  // Two runs of one handler are not a re-entry, because the first has returned before the second
  // starts.
  EXPECT_EQ(f.ReentreesDetectees(), 0);
  ExpectStartValues();
}

TEST_F(HandlersTest, InitialisationNestsThreeDeepThroughThePower) {
  // Checking the power switches the current on, so the current can only be turned off afterwards.
  f.CheckBoxPuissance.SetChecked(true);
  f.CheckBoxCourant.SetChecked(false);
  Enregistrer();
  f.Btn_Init.Click();

  EXPECT_THAT(appels, ElementsAre(Appel{"Btn_InitClick", 1, 0}, Appel{"CheckBoxPuissanceClick", 2, 0},
                                  Appel{"CheckBoxCourantClick", 3, 0}, Appel{"CheckBoxCourantClick", 2, 2}));
  EXPECT_EQ(Redessins(), 4);
  EXPECT_EQ(f.ProfondeurMaximale(), 3);
  ExpectStartValues();
}

// No setter finds a new value, so no nested handler runs and the one redraw is the button's own.
TEST_F(HandlersTest, InitialisationAtTheStartValuesRedrawsOnce) {
  Enregistrer();
  f.Btn_Init.Click();
  EXPECT_THAT(appels, ElementsAre(Appel{"Btn_InitClick", 1, 0}));
  EXPECT_EQ(Redessins(), 1);
  ExpectStartValues();
}

// One click on a special-case button: the phase of i set beforehand and the phase of v expected
// after it, both in slider units of a hundredth of a radian.
struct CasParticulier {
  std::string bouton;
  int phaseI, phaseV;
  // GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter when
  // a case fails.
  friend void PrintTo(const CasParticulier& c, std::ostream* os) {
    *os << c.bouton << " with p = " << c.phaseI << " -> " << c.phaseV;
  }
};

class CasParticulierTest : public HandlersTest, public ::testing::WithParamInterface<CasParticulier> {
protected:
  TButton& Bouton() {
    const std::string& b = GetParam().bouton;
    if (b == "EnPhase") return f.ButtonEnPhase;
    if (b == "QuadratureAV") return f.ButtonQuadratureAV;
    if (b == "QuadratureAR") return f.ButtonQuadratureAR;
    // Any other name ends up here, so a case for a further button needs its own branch above.
    return f.ButtonEnOppo;
  }
};

// The quadratures add or subtract 157 and the opposition adds 314. From 471, QuadratureAV gives
// 628, which stays; from 472 it gives 629, which becomes 1. EnPhase copies the phase as it is, so
// -629 remains -629 although it is beyond a turn.
TEST_P(CasParticulierTest, SetsThePhaseOfVFromThatOfI) {
  f.ScrollBar3.SetPosition(GetParam().phaseI);
  // Moves the cursor off 0 so that its return to 0 can be seen.
  f.ScrollBar4.SetPosition(200);
  Bouton().Click();
  EXPECT_EQ(f.ScrollBar2.Position(), GetParam().phaseV);
  EXPECT_EQ(f.Etat.PhaseV, GetParam().phaseV);
  EXPECT_EQ(f.Etat.PhaseI, GetParam().phaseI);
  EXPECT_EQ(f.ScrollBar4.Position(), 0);
  EXPECT_TRUE(f.CheckBoxCourant.Checked());
}

// A turn is 628; a sum beyond it is brought back by one turn, exactly ±628 stays.
INSTANTIATE_TEST_SUITE_P(Cibles, CasParticulierTest,
                         ::testing::Values(CasParticulier{"EnPhase", -629, -629}, CasParticulier{"EnPhase", 300, 300},
                                           CasParticulier{"QuadratureAV", 471, 628},
                                           CasParticulier{"QuadratureAV", 472, 1},
                                           CasParticulier{"QuadratureAV", -629, -472},
                                           CasParticulier{"QuadratureAR", -471, -628},
                                           CasParticulier{"QuadratureAR", -472, -1},
                                           CasParticulier{"QuadratureAR", 629, 472}, CasParticulier{"EnOppo", 314, 628},
                                           CasParticulier{"EnOppo", 315, 1}, CasParticulier{"EnOppo", -629, -315}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the sign
                           // is spelled out: EnPhase with -629 becomes EnPhase_moins629.
                           const int p = info.param.phaseI;
                           return info.param.bouton + (p < 0 ? "_moins" : "_") + std::to_string(p < 0 ? -p : p);
                         });

TEST_F(HandlersTest, SpecialCaseMovesCursorThenCurrentThenPhaseThenRedraws) {
  f.ScrollBar4.SetPosition(90);
  Enregistrer();
  f.ButtonQuadratureAV.Click();
  // Each of the three nested handlers redraws once, as the rising last numbers show, and the
  // button adds the fourth redraw at the end. The phase of v moves without setting off the
  // current's handler again.
  EXPECT_THAT(appels, ElementsAre(Appel{"ButtonQuadratureAVClick", 1, 0}, Appel{"ScrollBar4Change", 2, 0},
                                  Appel{"CheckBoxCourantClick", 2, 1}, Appel{"ScrollBar2Change", 2, 2}));
  EXPECT_EQ(Redessins(), 4);
  // The phase of i is still 0, so v goes to 157, shown as 1.57 rad and 90°.
  EXPECT_EQ(f.Edit1_U.Text(), "v(t) = 230.Rac(2).sin(314.t+1.57)");
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(1.57rad) ou (90°)");
}

TEST_F(HandlersTest, SpecialCaseAlreadyInPlaceRedrawsOnceOnly) {
  f.CheckBoxCourant.SetChecked(true);
  // With the phase of i at 0, 314 is exactly the target of EnOppo; the cursor is at 0 since the
  // start, so nothing is left to move.
  f.ScrollBar2.SetPosition(314);
  Enregistrer();
  f.ButtonEnOppo.Click();
  EXPECT_THAT(appels, ElementsAre(Appel{"ButtonEnOppoClick", 1, 0}));
  EXPECT_EQ(Redessins(), 1);
}

// Its own redraw comes after the one of "courant i(t)".
TEST_F(HandlersTest, PhaseOfIChecksTheCurrentFirst) {
  Enregistrer();
  f.ScrollBar3.SetPosition(10);
  EXPECT_THAT(appels, ElementsAre(Appel{"ScrollBar3Change", 1, 0}, Appel{"CheckBoxCourantClick", 2, 0}));
  EXPECT_EQ(Redessins(), 2);
  EXPECT_TRUE(f.CheckBoxCourant.Checked());

  // Starts a fresh record. The current is now checked, so the same slider costs one redraw instead
  // of two.
  Enregistrer();
  f.ScrollBar3.SetPosition(20);
  EXPECT_THAT(appels, ElementsAre(Appel{"ScrollBar3Change", 1, 0}));
  EXPECT_EQ(Redessins(), 1);
}

// Unlike the phase of i, which checks the current on its first move.
TEST_F(HandlersTest, PhaseOfVLeavesTheBoxesAlone) {
  f.ScrollBar2.SetPosition(10);
  EXPECT_FALSE(f.CheckBoxCourant.Checked());
  EXPECT_FALSE(f.CheckBoxPuissance.Checked());
}

// The parameter is the state the power box is switched to.
class PuissanceTest : public HandlersTest, public ::testing::WithParamInterface<bool> {};

// Checked or unchecked, "puissance p(t)" brings "courant i(t)" with it.
TEST_P(PuissanceTest, PowerChecksTheCurrent) {
  const bool cocher = GetParam();
  // Unchecking needs a power that is on and a current that is off. Checking the power turns the
  // current on, so the order of these two lines matters; for the other case the start state, with
  // both boxes off, already fits.
  if (!cocher) {
    f.CheckBoxPuissance.SetChecked(true);
    f.CheckBoxCourant.SetChecked(false);
  }
  Enregistrer();
  f.CheckBoxPuissance.SetChecked(cocher);
  EXPECT_THAT(appels, ElementsAre(Appel{"CheckBoxPuissanceClick", 1, 0}, Appel{"CheckBoxCourantClick", 2, 0}));
  EXPECT_EQ(Redessins(), 2);
  EXPECT_TRUE(f.CheckBoxCourant.Checked());
  EXPECT_EQ(f.CheckBoxPuissance.Checked(), cocher);
}

INSTANTIATE_TEST_SUITE_P(CocheeOuNon, PuissanceTest, ::testing::Bool());

// The link goes one way: the power acts on the current, but the current does not act back on the
// power.
TEST_F(HandlersTest, UncheckingTheCurrentLeavesThePower) {
  f.CheckBoxPuissance.SetChecked(true);
  Enregistrer();
  f.CheckBoxCourant.SetChecked(false);
  EXPECT_THAT(appels, ElementsAre(Appel{"CheckBoxCourantClick", 1, 0}));
  EXPECT_EQ(Redessins(), 1);
  EXPECT_TRUE(f.CheckBoxPuissance.Checked());
}

// Both handlers are recorded, yet the counter of full redraws stays at 0, since each button draws
// only its own part.
TEST_F(HandlersTest, DrawingButtonsAreHalvesNotFullRedraws) {
  Enregistrer();
  f.BtnTracer_Axes.Click();
  f.BtnTracer_Courbes.Click();
  EXPECT_THAT(appels, ElementsAre(Appel{"BtnTracer_AxesClick", 1, 0}, Appel{"BtnTracer_CourbesClick", 1, 0}));
  EXPECT_EQ(Redessins(), 0);
}

TEST_F(HandlersTest, NoHandlerEverRunsInsideItself) {
  Occuper();
  // The clicks follow one another without a reset, so each button starts from what the previous
  // ones left, and the two checks after the loop cover the whole sequence.
  for (TButton* b : {&f.ButtonEnPhase, &f.ButtonQuadratureAV, &f.ButtonQuadratureAR, &f.ButtonEnOppo, &f.Btn_Init,
                     &f.BtnTracer_Axes, &f.BtnTracer_Courbes})
    b->Click();
  EXPECT_EQ(f.ReentreesDetectees(), 0);
  EXPECT_LE(f.ProfondeurMaximale(), 3);
}

}  // namespace
