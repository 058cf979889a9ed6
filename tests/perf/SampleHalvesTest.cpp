// The sines of the sample tables are worked out in double where that cannot change a row, and in
// extended precision where a row sits within a hair of a half pixel. Rows that sit exactly on a
// half do occur, one step of a phase slider away from the start values.

#include <gtest/gtest.h>

#include "model/EtatSignal.h"
#include "model/SampleTables.h"

namespace {

// With PhaseV = 1 the phase term is 0, so at 314 rad/s samples 40 and 200 have the angles π/6
// and 5π/6, whose extended sine is exactly 0.5. With an odd amplitude the row is an exact half,
// 250 − 123.5 = 126.5 for −247, which goes to the even 126. The double sine of 5π/6 is a hair
// below 0.5 and would give 127.
TEST(CalculerTablesHalves, SinesLandingOnAnExactHalfRoundToEven) {
  EtatSignal e;
  e.Amplitude = -247;
  e.PhaseV = 1;
  e.PhaseI = 1;
  e.Pulsation = 314;
  CalculerTables(e);
  EXPECT_EQ(e.TableV[40], 126);
  EXPECT_EQ(e.TableV[200], 126);
  // The peaks: sin = 1 and −1 exactly, rows 250 ∓ 247.
  EXPECT_EQ(e.TableV[120], 3);
  EXPECT_EQ(e.TableV[360], 497);
}

}  // namespace
