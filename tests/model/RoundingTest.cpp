/*
 * Pins how exact halves and values close to them round, to whole numbers in ArrondiEntier and to a
 * power of ten, given by its exponent, in ArrondiDecimal.
 */
#include "model/Rounding.h"

#include <gtest/gtest.h>

#include "model/NumberText.h"

TEST(ArrondiEntier, ExactHalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(ArrondiEntier(248.5L), 248);
  EXPECT_EQ(ArrondiEntier(249.5L), 250);
  EXPECT_EQ(ArrondiEntier(250.5L), 250);
  EXPECT_EQ(ArrondiEntier(148.5L), 148);
  EXPECT_EQ(ArrondiEntier(42.5L), 42);
  EXPECT_EQ(ArrondiEntier(-0.5L), 0);
  EXPECT_EQ(ArrondiEntier(-1.5L), -2);
  EXPECT_EQ(ArrondiEntier(-2.5L), -2);
}

TEST(ArrondiEntier, AnythingOffTheHalfGoesToTheNearest) {
  EXPECT_EQ(ArrondiEntier(248.5000001L), 249);
  EXPECT_EQ(ArrondiEntier(249.4999999L), 249);
  EXPECT_EQ(ArrondiEntier(-249.5000001L), -250);
}

TEST(ArrondiDecimal, ExactHalvesRoundTowardsZeroBecauseThePowerOfTenIsSlightlyLarge) {
  // The double 0.1 lies slightly above a tenth, so 0.75 / 0.1 falls short of 7.5 and gives 7,
  // where a tie to even would give 8; 19.625 would end at 19.62 either way.
  EXPECT_EQ(ArrondiDecimal(19.625, -2), 19.62);
  EXPECT_EQ(ArrondiDecimal(-19.625, -2), -19.62);
  // 7 × 0.1 is not the double nearest 0.7, but it reads as 0.7 on the screen.
  EXPECT_EQ(ReelEnTexte(ArrondiDecimal(0.75, -1)), "0.7");
  EXPECT_EQ(ReelEnTexte(ArrondiDecimal(-0.75, -1)), "-0.7");
}

TEST(ArrondiDecimal, RoundsToTenthsAndHundredths) {
  EXPECT_EQ(ArrondiDecimal(230.0 / 3, -1), 76.7);
  EXPECT_EQ(ArrondiDecimal(721.1464968152866, -1), 721.1);
  EXPECT_EQ(ArrondiDecimal(-721.1464968152866, -1), -721.1);
  EXPECT_EQ(ArrondiDecimal(34.076433121019107, -2), 34.08);
  // The carry runs through both decimals into a new leading digit.
  EXPECT_EQ(ArrondiDecimal(99.996, -2), 100);
  EXPECT_EQ(ArrondiDecimal(-99.996, -2), -100);
}
