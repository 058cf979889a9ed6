#include "window/PileGestionnaires.h"

#include <gtest/gtest.h>

namespace {

TEST(PileGestionnaires, CountsDepthAndAHandlerEnteredInsideItself) {
  PileGestionnaires pile;
  EXPECT_EQ(pile.Entrer("Btn_InitClick"), 1);
  EXPECT_EQ(pile.Entrer("ScrollBar3Change"), 2);
  EXPECT_EQ(pile.Entrer("CheckBoxCourantClick"), 3);
  pile.Sortir();
  EXPECT_EQ(pile.Entrer("CheckBoxCourantClick"), 3);  // a sibling, not nested in itself
  pile.Sortir();
  pile.Sortir();
  EXPECT_EQ(pile.Reentrees(), 0);
  EXPECT_EQ(pile.Entrer("Btn_InitClick"), 2);  // inside the first Btn_InitClick
  EXPECT_EQ(pile.Reentrees(), 1);
  EXPECT_EQ(pile.ProfondeurMaximale(), 3);
}

TEST(PileGestionnaires, KeepsCountingBeyondItsCapacity) {
  PileGestionnaires pile;
  for (int i = 0; i < 40; ++i) pile.Entrer(i % 2 ? "A" : "B");
  EXPECT_EQ(pile.Profondeur(), 40);
  EXPECT_EQ(pile.ProfondeurMaximale(), 40);
  EXPECT_EQ(pile.Reentrees(), 38);  // from the third entry on, each name is already running
  for (int i = 0; i < 40; ++i) pile.Sortir();
  EXPECT_EQ(pile.Profondeur(), 0);
}

}  // namespace
