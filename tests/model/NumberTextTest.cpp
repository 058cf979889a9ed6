/*
 * Checks how numbers become text: reals in ReelEnTexte, with at most 15 significant digits, an
 * exponent for very large and very small magnitudes and a decimal separator chosen by the caller,
 * and ints in EntierEnTexte. The whole string is compared, so a stray zero or sign fails.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

TEST(ReelEnTexte, GeneralFormWithBothSigns) {
  struct Cas {
    long double x;
    const char* texte;
  };
  const Cas cas[] = {
      {230, "230"},
      {76.7, "76.7"},
      {20, "20"},
      {0.05, "0.05"},
      {0.0001, "0.0001"},
      {1.57L, "1.57"},
      {12.58L, "12.58"},
      {0.01L, "0.01"},
      {19.62, "19.62"},
      {100, "100"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {0.00001L, "1E-5"},
      {1e16L, "1E16"},
      {1.5e20L, "1,5E20"},
      {123456789012345678.0L, "1,23456789012346E17"},
  };
  for (const auto& c : cas) {
    const std::string attendu = c.texte;
    // The expected text picks the separator: "1,5E20" holds a comma, so the call passes ","; an
    // entry without one, such as "1E15", passes ".".
    const bool virgule = attendu.find(',') != std::string::npos;
    const std::string_view sep = virgule ? "," : ".";
    EXPECT_EQ(ReelEnTexte(c.x, sep), attendu) << static_cast<double>(c.x);
    // Negating x may only put a minus in front; zero would break this rule, so it has its own
    // test.
    EXPECT_EQ(ReelEnTexte(-c.x, sep), "-" + attendu) << static_cast<double>(c.x);
  }
}

TEST(ReelEnTexte, ZeroHasNoSignAndNoSeparator) {
  EXPECT_EQ(ReelEnTexte(0.0L), "0");
  EXPECT_EQ(ReelEnTexte(-0.0L), "0");
}

TEST(ReelEnTexte, FifteenDigitsWithCarry) {
  // The 16th digit decides, and a carry may run through every nine into a new leading digit.
  EXPECT_EQ(ReelEnTexte(0.1L + 0.2L), "0.3");
  EXPECT_EQ(ReelEnTexte(9.9999999999999999L), "10");
  EXPECT_EQ(ReelEnTexte(-9.9999999999999999L), "-10");
  EXPECT_EQ(ReelEnTexte(1.23456789012344L), "1.23456789012344");
  EXPECT_EQ(ReelEnTexte(1.234567890123456L), "1.23456789012346");
  EXPECT_EQ(ReelEnTexte(1.234567890123454L), "1.23456789012345");
}

TEST(ReelEnTexte, SeparatorIsAnyOneCharacter) {
  EXPECT_EQ(ReelEnTexte(76.7, ","), "76,7");
  EXPECT_EQ(ReelEnTexte(-1.57L, "?"), "-1?57");
  EXPECT_EQ(ReelEnTexte(0.05, "٫"), "0٫05");
  EXPECT_EQ(ReelEnTexte(230, ","), "230");
}

TEST(EntierEnTexte, DigitsAndMinus) {
  EXPECT_EQ(EntierEnTexte(0), "0");
  EXPECT_EQ(EntierEnTexte(30), "30");
  EXPECT_EQ(EntierEnTexte(-330), "-330");
  EXPECT_EQ(EntierEnTexte(450), "450");
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(EntierEnTexte(-2147483647 - 1), "-2147483648");
}
