// The 200 ms tick: the deferred redraw first, otherwise the animation step of the time cursor.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WindowFixture.h"

namespace {

using ::testing::ElementsAre;

class TimerTest : public FenetreTest {
protected:
  std::vector<int> positionsVues;  // ScrollBar4's position each time its handler runs

  void SetUp() override {
    Demarrer();
    f.CheckBoxAuto.Click();
  }
  void PlacerCurseur(int position) {
    f.ScrollBar4.SetPosition(position);
    Enregistrer();
    f.TraceGestionnaires = [this, suivant = f.TraceGestionnaires](std::string_view nom, int p) {
      suivant(nom, p);
      if (nom == "ScrollBar4Change") positionsVues.push_back(f.ScrollBar4.Position());
    };
  }
};

TEST_F(TimerTest, AnimationCheckBoxTogglesTheFlag) {
  EXPECT_EQ(f.Etat.AnimationActive, 1);
  f.CheckBoxAuto.Click();
  EXPECT_EQ(f.Etat.AnimationActive, 0);
}

// The tick that owes a redraw does only that, even with the animation on.
TEST_F(TimerTest, DeferredRedrawComesFirstAndTheCursorWaits) {
  PlacerCurseur(30);
  f.RepeintSysteme();
  f.OnTimer();
  EXPECT_EQ(f.ScrollBar4.Position(), 30);
  EXPECT_EQ(f.Etat.RedessinEnAttente, 0);
  EXPECT_EQ(Redessins(), 2);
  f.OnTimer();
  EXPECT_EQ(f.ScrollBar4.Position(), 33);
  EXPECT_EQ(f.Etat.PositionT, 33);
}

struct CasTick {
  int depart;
  std::vector<int> positions;  // seen by ScrollBar4Change during the one tick
  friend void PrintTo(const CasTick& c, std::ostream* os) { *os << "from " << c.depart; }
};

class TickTest : public TimerTest, public ::testing::WithParamInterface<CasTick> {};

TEST_P(TickTest, OneTickStepsByThreeAndWrapsAtTheEnd) {
  PlacerCurseur(GetParam().depart);
  f.OnTimer();
  EXPECT_EQ(positionsVues, GetParam().positions);
  EXPECT_EQ(f.ScrollBar4.Position(), GetParam().positions.back());
  EXPECT_EQ(f.Etat.PositionT, GetParam().positions.back());
  EXPECT_EQ(Redessins(), static_cast<int>(GetParam().positions.size()));
  EXPECT_EQ(f.ProfondeurMaximale(), 2);  // OnTimer, then ScrollBar4Change
}

INSTANTIATE_TEST_SUITE_P(Positions, TickTest,
                         ::testing::Values(CasTick{0, {3}}, CasTick{10, {13}}, CasTick{474, {477}},
                                           CasTick{477, {480, 0}},  // 480 is reached, then left
                                           CasTick{479, {480, 0}},  // the step is clamped to 480
                                           CasTick{480, {0}}));     // the step changes nothing

TEST_F(TimerTest, CursorKeepsItsRemainderUntilTheWrap) {
  PlacerCurseur(10);
  while (positionsVues.empty() || positionsVues.back() != 0) f.OnTimer();
  f.OnTimer();
  ASSERT_GE(positionsVues.size(), 4u);
  const std::vector<int> fin(positionsVues.end() - 3, positionsVues.end());
  EXPECT_EQ(fin, (std::vector<int>{480, 0, 3}));
  for (std::size_t i = 0; i + 3 < positionsVues.size(); ++i) EXPECT_EQ(positionsVues[i] % 3, 1) << i;
  EXPECT_EQ(positionsVues.size(), 156u + 3u);  // 13, 16 … 478, then 480, 0, 3
}

TEST_F(TimerTest, TickDoesNothingWithTheAnimationOffAndNoRedrawOwed) {
  f.CheckBoxAuto.Click();
  PlacerCurseur(42);
  f.OnTimer();
  EXPECT_THAT(appels, ElementsAre(Appel{"OnTimer", 1, 0}));
  EXPECT_EQ(Redessins(), 0);
  EXPECT_EQ(f.ScrollBar4.Position(), 42);
}

}  // namespace
